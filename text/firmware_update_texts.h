// The texts of the FIRMWARE UPDATE page and of the prompt that offers new
// firmware: the page's labels, button captions and hints, the message boxes
// after an update and the version labels of the prompt. Every getter that
// takes the interface language shows English for any value outside 1..12.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "text/common_words.h"

// The Open filter of a firmware file, "Firmware Files(*.img)|": the same text
// in every language.
CString TextFirmwareFilesFilter();

// Button captions; short enough for the page's narrow buttons.
CString TextBrowseButton(int language);    // "Browse..."
CString TextDownloadButton(int language);  // "Download..."

// Labels of the page.
CString TextFirmwareToUpdate(int language);  // "Firmware To Update"
CString TextLatestVersion(int language);     // "Latest Version"

// "Press [UPDATE] to proceed with the firmware update.", with the language's
// UPDATE caption.
CString TextPressUpdateHint(int language);

// The three steps of a voice-prompt firmware: choose the language, press
// [DOWNLOAD], press [UPDATE]; the last step is TextPressUpdateHint. Steps 1
// and 2 go on in a line indented by four blanks.
CString TextVoicePromptHint(int language);

// After an update that loses the pairing: clear the phone's pairing, pair
// again and set the device up again.
CString MessageTextPairAgain(int language);

// After a LUMAK update: four numbered lines, each ending in "\n", the last
// one naming the language's OK caption.
CString MessageTextCameraReconnect(int language);

// "%s.\nPower off and power on KJ2T to apply new firmware."; the caller fills
// the %s with the sentence that comes first.
CString MessageTextPowerCycle(int language);

// "New firmware is now available.\nWould you like to download it from the
// server and update onto it?"
CString MessageTextNewFirmware(int language);

// Version labels of the new-firmware prompt; the version number follows the
// closing "v" directly.
CString TextCurrentVersion(int language);  // "Current version: v"
CString TextNewVersion(int language);      // "New version: v"

// The translated texts behind the getters, for the checks over all texts.
std::vector<NamedTranslations> FirmwareUpdateTexts();
