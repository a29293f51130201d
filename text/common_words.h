// The words the whole program shares: button captions, page titles, the names
// of the device's controls, value words of the settings lists, the date format
// of each language and the product name. Every getter takes the interface
// language last and shows English for any value outside 1..12.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "text/text_scheme.h"

// Button words.
CString TextOk(int language);      // "OK" in every language but Korean
CString TextCancel(int language);  // "CANCEL"
CString TextYes(int language);     // "YES"
CString TextNo(int language);      // "NO"
CString TextSendEmail(int language);  // "SEND Email"
CString TextBack(int language);       // "BACK"
CString TextNext(int language);       // "NEXT"
CString TextNewDevice(int language);  // "NEW DEVICE"
CString TextUpdate(int language);     // "UPDATE"
CString TextRestore(int language);    // "RESTORE"
CString TextDefault(int language);    // "DEFAULT"
CString TextMoreSettings(int language);  // "MORE SETTINGS"; English in Czech and Polish
CString TextManagerLanguage(int language);  // "Manager Software Language"

// The device's controls, as the hold-button messages name them.
CString TextJogDial(int language);        // "Jog Dial"
CString TextPhoneButton(int language);    // "Phone Button"
CString TextCenterButton(int language);   // "Center Button"
CString TextPlusButton(int language);     // "[+] Button"
CString TextMinusButton(int language);    // "[-] Button"
CString TextLButton(int language);        // "[L] Button"
CString TextRButton(int language);        // "[R] Button"
CString TextPttButton(int language);      // "PTT Button"
CString TextPairingButton(int language);  // "Pairing Button"

// Value words of the settings lists.
CString TextFirmware(int language);  // "firmware", as in "the previous firmware file"
CString TextEnable(int language);    // "Enable", check-box caption
CString TextDisable(int language);   // "Disable", check-box caption
CString TextEnabled(int language);   // "Enabled", value of a setting that is on
CString TextDisabled(int language);  // "Disabled", value of a setting that is off
CString TextSeconds(int language);   // "seconds"
CString TextVersion(int language);   // "Version"

// The title of wizard page 1..7 ("WELCOME" … "DEVICE SETTING"; pages 5 to 7
// share one title); "MODE NOT AVAILABLE", in English, for any other page.
CString TextPageTitle(int page, int language);

// The wcsftime format of a language's time stamps, e.g. "%m/%d/%Y %H:%M:%S".
CString TextDateTimeFormat(int language);
// The format of every time stamp written to a file: always the English one,
// since readers take the stamp apart at fixed positions.
CString TextFileDateTimeFormat();

// "VARLO Helmets Device Manager" and the about box's copyright line; the same
// in every language.
CString TextProductName(int language);
CString TextCopyright(int language);

// A translated text with its name, for the checks that run over all texts.
struct NamedTranslations {
  const char* name;
  const Translations* text;
};
// Every translated text of the shared words above.
std::vector<NamedTranslations> CommonWordTexts();
