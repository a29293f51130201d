// The wizard window's own captions and its save-changes question. The wizard
// calls these with its current interface language; like every getter they
// show English for any value outside 1..12.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "text/common_words.h"

// Navigation captions: the word with its arrow, spaced as the buttons expect.
CString TextNextButton(int language);               // "NEXT        >  "
CString TextBackButton(int language);               // "  <       BACK"
CString TextNewDeviceButton(int language);          // "NEW DEVICE  >  "
CString TextToFirmwareUpdateButton(int language);   // "  <  FIRMWARE UPDATE"
CString TextToFirmwareRestoreButton(int language);  // "FIRMWARE RESTORE  >  "

// ACTION button captions.
CString TextUpdateButton(int language);   // "UPDATE"
CString TextRestoreButton(int language);  // "RESTORE"
CString TextSaveButton(int language);     // "SAVE"

// Context-menu items and tooltips.
CString TextAbout(int language);          // "About..."
CString TextDiagnosticLog(int language);  // "Diagnostic Log"
CString TextClose(int language);          // "Close"

// "Would you like to save DEVICE SETTING changes?", naming the settings page
// in the same language.
CString MessageTextSaveSettingChanges(int language);

// Every translated text of the captions above (the navigation captions are
// built from the shared words).
std::vector<NamedTranslations> CommonCaptionTexts();
