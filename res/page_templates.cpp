// The seven wizard pages: child dialogs shown one at a time in the page frame.
#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/messages.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"

namespace res::detail {

namespace {

using platform::ui::DialogItemTemplate;
using platform::ui::DialogTemplate;

constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL;

const DialogItemTemplate kWelcomeItems[] = {
    {L"Button", IDC_START_BUTTON, WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 312, 138},
};

// Only the instruction static (1024) is ever seen: the page hides the others
// before it is first shown.
const DialogItemTemplate kRecognitionItems[] = {
    {L"Static", 1024, WS_VISIBLE, 2, 1, 310, 140, L"Static"},
    {L"Static", 1184, WS_VISIBLE, 0, 4, 300, 79},
    {L"Button", 1203, WS_VISIBLE | WS_TABSTOP, 21, 52, 117, 54, L"Zolta Products"},
    {L"Button", 1204, WS_VISIBLE | WS_TABSTOP, 167, 52, 117, 54, L"OEM Products by Zolta"},
    {L"Edit", 1215, WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 4, 0, 308, 135},
    {L"RICHEDIT50W", 1206, ES_MULTILINE, 3, 3, 309, 138, L"Custom1"},
    {L"{8856F961-340A-11D0-A96B-00C04FD705A2}", 1220, WS_VISIBLE, 1, 0, 311, 141},
};

const DialogItemTemplate kUpdateItems[] = {
    {L"Static", 1027, WS_VISIBLE | SS_LEFT, 6, 10, 222, 8, L"Firmware To Update :"},
    {L"Edit", IDC_FIRMWARE_FILE, WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL, 6, 20, 222, 12},
    {L"Button", 1029, WS_VISIBLE | WS_TABSTOP, 234, 20, 68, 12, L"Browse..."},
    {L"Static", 1030, WS_VISIBLE | SS_LEFT, 6, 35, 222, 8, L"Latest Version : v1.0.0.0"},
    {L"ComboBox", IDC_VOICE_PROMPT_LIST, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 235, 33, 67, 30},
    {L"Button", 1031, WS_VISIBLE | WS_TABSTOP, 234, 46, 68, 12, L"Download..."},
    {L"Static", 1035, SS_RIGHT, 141, 35, 87, 8, L"Voice Prompt :"},
    {L"Static", IDC_UPDATE_INSTRUCTIONS, WS_VISIBLE | SS_LEFT, 17, 63, 270, 60},
};

// Labels in a right-aligned left column, values beside them; while an image
// is offered in named languages the version label carries the whole version
// line, centred in its column. The settings list takes the rows' place.
const DialogItemTemplate kRestoreItems[] = {
    {L"Static", IDC_RESTORE_TITLE, WS_VISIBLE | SS_CENTER, 0, 3, 315, 10},
    {L"Static", IDC_RESTORE_VERSION_LABEL, SS_RIGHT, 0, 17, 150, 8},
    {L"Static", IDC_RESTORE_VERSION, SS_LEFT, 156, 17, 150, 8},
    {L"Static", IDC_RESTORE_LANGUAGE_LABEL, SS_RIGHT, 0, 31, 150, 8},
    {L"ComboBox", IDC_RESTORE_LANGUAGE_LIST, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 156, 29, 70, 30},
    {L"Static", IDC_RESTORE_DATE_LABEL, SS_RIGHT, 0, 45, 150, 8},
    {L"Static", IDC_RESTORE_DATE, SS_LEFT, 156, 45, 150, 8},
    {L"Static", 1017, SS_RIGHT, 0, 57, 150, 8},  {L"Static", 1018, SS_LEFT, 156, 57, 150, 8},
    {L"Static", 1019, SS_RIGHT, 0, 69, 150, 8},  {L"Static", 1020, SS_LEFT, 156, 69, 150, 8},
    {L"Static", 1021, SS_RIGHT, 0, 81, 150, 8},  {L"Static", 1022, SS_LEFT, 156, 81, 150, 8},
    {L"Static", 1023, SS_RIGHT, 0, 93, 150, 8},  {L"Static", 1024, SS_LEFT, 156, 93, 150, 8},
    {L"Static", 1025, SS_RIGHT, 0, 105, 150, 8}, {L"Static", 1026, SS_LEFT, 156, 105, 150, 8},
    {L"Static", 1027, SS_RIGHT, 0, 117, 150, 8}, {L"Static", 1028, SS_LEFT, 156, 117, 150, 8},
    {L"SysListView32", IDC_RESTORE_SETTING_LIST,
     WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_ALIGNLEFT | LVS_SINGLESEL |
         LVS_SHOWSELALWAYS,
     4, 56, 307, 84},
};

const DialogItemTemplate kSettingItems[] = {
    {L"SysListView32", IDC_SETTINGS_GRID, WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER, 0, 0, 315, 141},
};

const DialogTemplate kPages[] = {
    {IDD_WELCOME_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", kWelcomeItems},
    {IDD_RECOGNITION_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", kRecognitionItems},
    {IDD_FIRMWARE_UPDATE_PAGE, kPageStyle, 0, 0, 303, 123, L"Arial", 10, L"", kUpdateItems},
    {IDD_FIRMWARE_RESTORE_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", kRestoreItems},
    {IDD_DEVICE_SETTING_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", kSettingItems},
    {IDD_FM_RADIO_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", {}},
    {IDD_SPEED_DIAL_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", {}},
};

}  // namespace

void RegisterPageTemplates() {
  for (const DialogTemplate& page : kPages) platform::ui::RegisterDialogTemplate(page);
}

}  // namespace res::detail
