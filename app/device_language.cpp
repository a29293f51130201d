// The wizard's two voice-prompt language writes. They use nothing of the
// wizard: the routes, on their own threads, call the device functions they
// stand for directly (device/voice_prompt_language.h).
#include "app/updater_dlg.h"
#include "device/voice_prompt_language.h"

BOOL CUpdaterDlg::SetDeviceLanguageOverHid(HANDLE* h, int languageCode) {
  return WriteVoicePromptLanguage(h, languageCode);
}

BOOL CUpdaterDlg::SetDeviceLanguageOverHidV5(HANDLE* h, int languageCode) {
  return WriteVoicePromptLanguageV5(h, languageCode);
}
