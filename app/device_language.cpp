// The wizard's two voice-prompt language writes, which firmware routes call
// on the handle they have open; they use nothing of the wizard itself.
#include "app/updater_dlg.h"
#include "device/voice_prompt_language.h"

BOOL CUpdaterDlg::SetDeviceLanguageOverHid(HANDLE* h, int languageCode) {
  return WriteVoicePromptLanguage(h, languageCode);
}

BOOL CUpdaterDlg::SetDeviceLanguageOverHidV5(HANDLE* h, int languageCode) {
  return WriteVoicePromptLanguageV5(h, languageCode);
}
