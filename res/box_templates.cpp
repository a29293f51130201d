// The program's own boxes: message box, about box and language chooser. All
// are caption-less pop-ups with a modal frame.
#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/messages.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"

namespace res::detail {

namespace {

using platform::ui::DialogItemTemplate;
using platform::ui::DialogTemplate;

constexpr DWORD kBoxStyle = WS_POPUP | DS_MODALFRAME;

// Placed and sized at run time from the caller's size.
const DialogItemTemplate kMessageItems[] = {
    {L"Static", IDC_MESSAGE_SYMBOL, WS_VISIBLE | SS_BITMAP, 10, 10, 32, 32},
    {L"Static", IDC_MESSAGE_TEXT, WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 52, 10, 140, 40},
    {L"Button", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140, 60, 56, 12, L"OK"},
    {L"Button", IDCANCEL, WS_VISIBLE | WS_TABSTOP, 80, 60, 56, 12, L"Cancel"},
};

const DialogItemTemplate kAboutItems[] = {
    {L"Static", IDC_ABOUT_PICTURE, WS_VISIBLE | SS_BITMAP, 12, 10, 32, 32},
    {L"Static", IDC_ABOUT_TITLE, WS_VISIBLE | SS_CENTER | SS_NOPREFIX, 55, 9, 243, 8},
    {L"Static", IDC_ABOUT_TEXT, WS_VISIBLE | SS_CENTER | SS_NOPREFIX, 55, 20, 243, 8},
    {L"Button", IDOK, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 225, 32, 62, 12, L"OK"},
};

// The new-firmware prompt; the picture is set at run time. YES comes first,
// so it takes the focus; the list and NO follow it, so Tab goes round the
// three as they stand: list, NO, YES.
const DialogItemTemplate kNewUpdateItems[] = {
    {L"Static", 1025, WS_VISIBLE | SS_BITMAP, 12, 10, 37, 32},
    {L"Static", 1026, WS_VISIBLE | SS_LEFT | SS_NOPREFIX | WS_GROUP, 56, 8, 172, 24,
     L"New firmware is now available.\nWould you like to download it from the server\nand update to it?"},
    {L"Button", IDOK, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 176, 66, 50, 12, L"YES"},
    {L"Static", 1027, WS_VISIBLE | SS_RIGHT | SS_NOPREFIX | WS_GROUP, 51, 37, 89, 8, L"Current version : v"},
    {L"Static", 1028, WS_VISIBLE | SS_RIGHT | SS_NOPREFIX | WS_GROUP, 59, 45, 81, 8, L"New version : v"},
    {L"Static", 1029, WS_VISIBLE | SS_LEFT | SS_NOPREFIX | WS_GROUP, 142, 37, 32, 8, L"3.3"},
    {L"Static", 1030, WS_VISIBLE | SS_LEFT | SS_NOPREFIX | WS_GROUP, 142, 45, 23, 8, L"4.1.1"},
    {L"Static", 1168, WS_VISIBLE | SS_RIGHT | WS_GROUP, 64, 54, 100, 8, L"Voice Prompt :"},
    {L"ComboBox", 1032, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 167, 52, 58, 30},
    {L"Button", IDCANCEL, WS_VISIBLE | WS_GROUP | WS_TABSTOP, 123, 66, 50, 12, L"NO"},
};

// One row of the language chooser: radio button, flag and name.
#define LANGUAGE_ROW(radio, flag, name, top, text)                                          \
  {L"Button", radio, WS_VISIBLE | BS_AUTORADIOBUTTON, 15, top, 11, 10},                    \
      {L"Static", flag, WS_VISIBLE | SS_BITMAP | SS_NOTIFY, 29, top, 12, 8},           \
      {L"Static", name, WS_VISIBLE | SS_LEFT | SS_NOTIFY | SS_NOPREFIX, 44, top, 75, 8, text}

const DialogItemTemplate kLanguageItems[] = {
    {L"Button", 1143, WS_VISIBLE | BS_GROUPBOX, 7, 7, 127, 146, L"Manager Software Language"},
    LANGUAGE_ROW(1144, 1151, 1152, 18, L"English"),
    LANGUAGE_ROW(1145, 1153, 1154, 28, L"French"),
    LANGUAGE_ROW(1150, 1163, 1164, 38, L"Spanish"),
    LANGUAGE_ROW(1147, 1157, 1158, 48, L"Italian"),
    LANGUAGE_ROW(1146, 1155, 1156, 58, L"German"),
    LANGUAGE_ROW(1148, 1159, 1160, 69, L"Dutch"),
    LANGUAGE_ROW(1149, 1161, 1162, 79, L"Russian"),
    LANGUAGE_ROW(1166, 1167, 1168, 90, L"Chinese"),
    LANGUAGE_ROW(1169, 1170, 1171, 100, L"Korean"),
    LANGUAGE_ROW(1172, 1173, 1174, 110, L"Japanese"),
    LANGUAGE_ROW(1175, 1176, 1177, 120, L"Finnish"),
    LANGUAGE_ROW(1178, 1179, 1180, 130, L"Czech"),
    LANGUAGE_ROW(1181, 1182, 1183, 140, L"Polish"),
    // CANCEL stands left of OK, and Tab reaches them in that order.
    {L"Button", IDCANCEL, WS_VISIBLE | WS_TABSTOP | WS_GROUP, 9, 158, 58, 12, L"CANCEL"},
    {L"Button", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 72, 158, 58, 12, L"OK"},
};
#undef LANGUAGE_ROW

const DialogTemplate kBoxes[] = {
    {IDD_MESSAGE_BOX, kBoxStyle, 0, 0, 200, 80, L"Arial", 10, L"", kMessageItems},
    {IDD_ABOUT_BOX, kBoxStyle, 0, 0, 305, 50, L"Arial", 10, L"", kAboutItems},
    {IDD_NEW_UPDATE_FOUND, kBoxStyle | WS_SYSMENU, 0, 0, 235, 85, L"Arial", 10, L"", kNewUpdateItems},
    {IDD_LANGUAGE_MANAGER, kBoxStyle, 0, 0, 143, 178, L"Arial", 10, L"", kLanguageItems},
};

}  // namespace

void RegisterBoxTemplates() {
  for (const DialogTemplate& box : kBoxes) platform::ui::RegisterDialogTemplate(box);
}

}  // namespace res::detail
