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

const DialogItemTemplate kRestoreItems[] = {
    {L"ComboBox", IDC_RESTORE_LANGUAGE_LIST, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 235, 33, 67, 30},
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
