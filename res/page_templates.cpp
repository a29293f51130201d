// The seven wizard pages: child dialogs shown one at a time in the page frame.
#include <array>
#include <iterator>

#include "platform/ui/common_controls.h"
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

// No WS_VISIBLE, so each page is created hidden and appears only when shown. WS_CHILD with
// DS_CONTROL lets a page sit inside another dialog as one of its controls, so Tab and the dialog
// keys move between the page's controls and the frame's own.
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL;

// The one control, an owner-drawn button, fills 312 by 138 of the 315 by 141 page, so its owner
// paints the whole page and a click anywhere on it presses the start button. Its id 1032 is also
// the voice-prompt list of FIRMWARE UPDATE; ids need only differ within one template.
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

// This page alone is 303 by 123. The voice-prompt list and its label (1035) lack WS_VISIBLE, so
// they stay hidden until the page shows them; the label sits on the Latest Version line, whose 222
// width runs under it. The user cannot type into the read-only file field. A combo box's height of
// 30 is that of its opened list.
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

// Labels in a right-aligned left column, values beside them. The settings
// list takes the rows' place, its columns on the same two lines; it ends
// above the wizard's FIRMWARE UPDATE button, which stands over the page's
// bottom left corner.
const DialogItemTemplate kRestoreItems[] = {
    {L"Static", IDC_RESTORE_TITLE, WS_VISIBLE | SS_CENTER, 0, 3, 315, 10},
    {L"Static", IDC_RESTORE_VERSION_LABEL, SS_RIGHT, 0, 16, 168, 8},
    {L"Static", IDC_RESTORE_VERSION, SS_LEFT, 174, 16, 138, 8},
    {L"Static", IDC_RESTORE_LANGUAGE_LABEL, SS_RIGHT, 0, 29, 168, 8},
    {L"ComboBox", IDC_RESTORE_LANGUAGE_LIST, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 174, 27, 70, 30},
    {L"Static", IDC_RESTORE_DATE_LABEL, SS_RIGHT, 0, 42, 168, 8},
    {L"Static", IDC_RESTORE_DATE, SS_LEFT, 174, 42, 138, 8},
    {L"Static", 1017, SS_RIGHT, 0, 54, 168, 8},  {L"Static", 1018, SS_LEFT, 174, 54, 138, 8},
    {L"Static", 1019, SS_RIGHT, 0, 66, 168, 8},  {L"Static", 1020, SS_LEFT, 174, 66, 138, 8},
    {L"Static", 1021, SS_RIGHT, 0, 78, 168, 8},  {L"Static", 1022, SS_LEFT, 174, 78, 138, 8},
    {L"Static", 1023, SS_RIGHT, 0, 90, 168, 8},  {L"Static", 1024, SS_LEFT, 174, 90, 138, 8},
    {L"Static", 1025, SS_RIGHT, 0, 102, 168, 8}, {L"Static", 1026, SS_LEFT, 174, 102, 138, 8},
    {L"Static", 1027, SS_RIGHT, 0, 114, 168, 8}, {L"Static", 1028, SS_LEFT, 174, 114, 138, 8},
    {L"SysListView32", IDC_RESTORE_SETTING_LIST,
     WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_ALIGNLEFT | LVS_SINGLESEL |
         LVS_SHOWSELALWAYS,
     4, 51, 307, 72},
};

// DEVICE SETTING: the grid, and the fixed rows of the older products, one
// column of help buttons, labels and Enable/Disable pairs. The page moves
// each product's rows one under the other; their places here overlap. The
// gain and time-out rows stay where they are, in the second and third rows.
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
// WS_GROUP on a row's first radio starts a new group, so checking an auto radio button clears only
// the others of its own row; WS_TABSTOP on that one alone makes Tab enter the row once, and the
// arrow keys move within it.
constexpr DWORD kFirstRadio = kRadio | WS_GROUP | WS_TABSTOP;
// Help buttons are 12 by 12, captionless and owner-drawn, so their owner paints them; each stands
// at x 4, one unit above its label's line.
constexpr DWORD kHelp = WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
// Plain top-aligned text, for notes that may wrap, such as the 18-high EDR note.
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
// A row's label: one line, centred in its height as the buttons beside it
// centre their captions.
constexpr DWORD kRowLabel = kLabel | SS_CENTERIMAGE;
// A drop-down list: the user can only pick an entry, not type one. The height given with it (60)
// is that of the opened list.
constexpr DWORD kChoiceList = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;

// Template order is the Tab order and bounds the radio groups: Audio Tandrel and Navigation list
// Disable first, so Disable heads those groups. MORE SETTINGS starts hidden. Four rows share y 92
// (PLC, Microphone Boosting, Hushmark, Veilmix), three share y 58 and y 109, and two share y 75,
// so at most one of each set can show there without overlap. The time-out spin must directly
// follow its edit, because UDS_AUTOBUDDY takes the control before it as buddy.
const DialogItemTemplate kSettingItems[] = {
    {L"Button", IDC_SETTING_MORE, WS_TABSTOP, 4, 2, 80, 12, L"MORE SETTINGS"},
    {L"Button", IDC_SETTING_DEFAULT, WS_VISIBLE | WS_TABSTOP, 172, 2, 66, 12, L"DEFAULT"},
    {L"Button", IDC_SETTING_CANCEL, WS_VISIBLE | WS_TABSTOP, 242, 2, 66, 12, L"CANCEL"},
    {L"Static", IDC_VOX_PHONE_LABEL, kRowLabel, 20, 24, 150, 10, L"VOX Phone"},
    {L"Button", IDC_VOX_PHONE_ENABLE, kFirstRadio, 175, 24, 62, 10, L"Enable"},
    {L"Button", IDC_VOX_PHONE_DISABLE, kRadio, 240, 24, 70, 10, L"Disable"},
    {L"Static", IDC_VOX_INTERCOM_LABEL, kRowLabel, 20, 41, 150, 10, L"VOX Intercom"},
    {L"Button", IDC_VOX_INTERCOM_ENABLE, kFirstRadio, 175, 41, 62, 10, L"Enable"},
    {L"Button", IDC_VOX_INTERCOM_DISABLE, kRadio, 240, 41, 70, 10, L"Disable"},
    {L"Static", IDC_EDR_LABEL, kRowLabel, 20, 58, 150, 10, L"EDR (Enhanced Data Rate)"},
    {L"Button", IDC_EDR_HELP, kHelp, 4, 57, 12, 12},
    {L"Button", IDC_EDR_ENABLE, kFirstRadio, 175, 58, 62, 10, L"Enable"},
    {L"Button", IDC_EDR_DISABLE, kRadio, 240, 58, 70, 10, L"Disable"},
    {L"Static", IDC_EDR_NOTE, kLabel, 20, 74, 290, 18, L"EDR note"},
    {L"Static", IDC_PLC_LABEL, kRowLabel, 20, 92, 150, 10, L"PLC (Packet Loss Concealment)"},
    {L"Button", IDC_PLC_HELP, kHelp, 4, 91, 12, 12},
    {L"Button", IDC_PLC_ENABLE, kFirstRadio, 175, 92, 62, 10, L"Enable"},
    {L"Button", IDC_PLC_DISABLE, kRadio, 240, 92, 70, 10, L"Disable"},
    {L"Static", IDC_A2DP_LABEL, kRowLabel, 20, 75, 150, 10, L"High Quality A2DP"},
    {L"Button", IDC_A2DP_HELP, kHelp, 4, 74, 12, 12},
    {L"Button", IDC_A2DP_ENABLE, kFirstRadio, 175, 75, 62, 10, L"Enable"},
    {L"Button", IDC_A2DP_DISABLE, kRadio, 240, 75, 70, 10, L"Disable"},
    {L"Static", IDC_MIC_BOOST_LABEL, kRowLabel, 20, 92, 150, 10, L"Microphone Boosting"},
    {L"Button", IDC_MIC_BOOST_HELP, kHelp, 4, 91, 12, 12},
    {L"Button", IDC_MIC_BOOST_ENABLE, kFirstRadio, 175, 92, 62, 10, L"Enable"},
    {L"Button", IDC_MIC_BOOST_DISABLE, kRadio, 240, 92, 70, 10, L"Disable"},
    {L"Static", IDC_SIDETONE_LABEL, kRowLabel, 20, 109, 150, 10, L"Side Tone"},
    {L"Button", IDC_SIDETONE_HELP, kHelp, 4, 108, 12, 12},
    {L"Button", IDC_SIDETONE_ENABLE, kFirstRadio, 175, 109, 62, 10, L"Enable"},
    {L"Button", IDC_SIDETONE_DISABLE, kRadio, 240, 109, 70, 10, L"Disable"},
    {L"Static", IDC_HUSHMARK_LABEL, kRowLabel, 20, 92, 150, 10, L"Hushmark Control"},
    {L"Button", IDC_HUSHMARK_HELP, kHelp, 4, 91, 12, 12},
    {L"Button", IDC_HUSHMARK_ENABLE, kFirstRadio, 175, 92, 62, 10, L"Enable"},
    {L"Button", IDC_HUSHMARK_DISABLE, kRadio, 240, 92, 70, 10, L"Disable"},
    {L"Static", IDC_AGC_LABEL, kRowLabel, 20, 109, 150, 10, L"Auto Gain Control"},
    {L"Button", IDC_AGC_HELP, kHelp, 4, 108, 12, 12},
    {L"Button", IDC_AGC_ENABLE, kFirstRadio, 175, 109, 62, 10, L"Enable"},
    {L"Button", IDC_AGC_DISABLE, kRadio, 240, 109, 70, 10, L"Disable"},
    {L"Static", IDC_GAIN_LABEL, kRowLabel, 20, 25, 150, 10, L"Radio Transmit Gain"},
    {L"Button", IDC_GAIN_HELP, kHelp, 4, 24, 12, 12},
    {L"Button", IDC_GAIN_LOW, kFirstRadio, 175, 25, 42, 10, L"Low"},
    {L"Button", IDC_GAIN_MEDIUM, kRadio, 218, 25, 48, 10, L"Medium"},
    {L"Button", IDC_GAIN_HIGH, kRadio, 267, 25, 43, 10, L"High"},
    {L"Static", IDC_TIMEOUT_LABEL, kRowLabel, 20, 43, 150, 10, L"Audio Channel Timeout"},
    {L"Button", IDC_TIMEOUT_HELP, kHelp, 4, 42, 12, 12},
    {L"Edit", IDC_TIMEOUT_EDIT, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_NUMBER, 175, 41, 24, 12},
    {L"msctls_updown32", IDC_TIMEOUT_SPIN,
     WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 199, 41, 10, 12},
    {L"Static", IDC_TIMEOUT_UNIT, kLabel, 214, 43, 96, 10, L"seconds (3 ~ 60)"},
    {L"Static", IDC_AUDIO_BOOST_LABEL, kRowLabel, 20, 58, 150, 10, L"Audio Boost"},
    {L"Button", IDC_AUDIO_BOOST_HELP, kHelp, 4, 57, 12, 12},
    {L"Button", IDC_AUDIO_BOOST_ENABLE, kFirstRadio, 175, 58, 62, 10, L"Enable"},
    {L"Button", IDC_AUDIO_BOOST_DISABLE, kRadio, 240, 58, 70, 10, L"Disable"},
    {L"Static", IDC_MOTION_LABEL, kRowLabel, 20, 58, 150, 10, L"Motion Sensor Sensitivity"},
    {L"Button", IDC_MOTION_HELP, kHelp, 4, 57, 12, 12},
    {L"ComboBox", IDC_MOTION_LIST, kChoiceList, 175, 57, 80, 60},
    {L"Static", IDC_TANDREL_LABEL, kRowLabel, 20, 75, 150, 10, L"Audio Tandrel"},
    {L"Button", IDC_TANDREL_HELP, kHelp, 4, 74, 12, 12},
    {L"Button", IDC_TANDREL_DISABLE, kFirstRadio, 240, 75, 70, 10, L"Disable"},
    {L"Button", IDC_TANDREL_ENABLE, kRadio, 175, 75, 62, 10, L"Enable"},
    {L"Static", IDC_VEILMIX_LABEL, kRowLabel, 20, 92, 150, 10, L"Intercom-audio Veilmix Sensitivity"},
    {L"Button", IDC_VEILMIX_HELP, kHelp, 4, 91, 12, 12},
    {L"ComboBox", IDC_VEILMIX_LIST, kChoiceList, 175, 91, 80, 60},
    {L"Static", IDC_NAVIGATION_LABEL, kRowLabel, 20, 109, 150, 10, L"Navigation App Support"},
    {L"Button", IDC_NAVIGATION_HELP, kHelp, 4, 108, 12, 12},
    {L"Button", IDC_NAVIGATION_DISABLE, kFirstRadio, 240, 109, 70, 10, L"Disable"},
    {L"Button", IDC_NAVIGATION_ENABLE, kRadio, 175, 109, 62, 10, L"Enable"},
    {L"Static", IDC_RESTART_NOTE, kLabel, 4, 127, 288, 10, L"NOTE : Changes will be applied after device restarts."},
    {L"Button", IDC_RESTART_NOTE_BUTTON, WS_VISIBLE | WS_TABSTOP, 294, 126, 16, 11, L"..."},
    {L"SysListView32", IDC_SETTINGS_GRID,
     WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_SINGLESEL |
         LVS_SHOWSELALWAYS,
     4, 16, 308, 122},
};

// The ten preset rows in two columns of five: check box, frequency field,
// the spin's hidden value field under it (one spin wider, so that the spin
// aligned to its right edge sits beside the frequency), the spin, "MHz".
constexpr wchar_t const* kPresetCaptions[] = {L" 1", L" 2", L" 3", L" 4", L" 5", L" 6", L" 7", L" 8", L" 9", L"10"};
// One per items[at++] in the loop below (check, text, value, spin, unit); the two must change
// together.
constexpr int kPresetItemsPerRow = 5;
// Matches the five controls in the brace list of FmRadioItems.
constexpr std::size_t kFmHeadItems = 5;
// Matches the five items appended after the loop: the four of the RDS row and the note.
constexpr std::size_t kFmTailItems = 5;
// 5 + 10 × 5 + 5 = 60 items. It must not fall short of what FmRadioItems writes, or items[at++]
// runs past the array's end; rows past ten would also need more kPresetCaptions, which is indexed
// by row.
constexpr std::size_t kFmItemCount = kFmHeadItems + std::size(kFmPresetRowIds) * kPresetItemsPerRow + kFmTailItems;

// Fills the array slot by slot through at: the head, then five items per preset row, then the
// tail.
constexpr std::array<DialogItemTemplate, kFmItemCount> FmRadioItems() {
  std::array<DialogItemTemplate, kFmItemCount> items{{
      {L"Static", IDC_FM_TITLE, WS_VISIBLE | SS_LEFT, 6, 4, 160, 10, L"FM Radio Presets"},
      {L"Button", IDC_FM_DEFAULT, WS_VISIBLE | WS_TABSTOP, 172, 2, 66, 12, L"DEFAULT"},
      {L"Button", IDC_FM_CANCEL, WS_VISIBLE | WS_TABSTOP, 242, 2, 66, 12, L"CANCEL"},
      {L"Static", IDC_FM_REGION_LABEL, WS_VISIBLE | SS_RIGHT, 6, 22, 64, 8, L"Region"},
      {L"ComboBox", IDC_FM_REGION_LIST, WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 76, 20, 100, 80},
  }};
  // at is the next free slot. After the ten rows it stands at 55, and the tail brings it to 60.
  std::size_t at = kFmHeadItems;
  for (std::size_t r = 0; r < std::size(kFmPresetRowIds); ++r) {
    const FmPresetRowIds& row = kFmPresetRowIds[r];
    // Rows 0 to 4 go in the left column at x 12, rows 5 to 9 in the right one at x 166.
    const short x = static_cast<short>(r < 5 ? 12 : 166);
    // Each column steps 14 down from y 38. Row 7 is at 38 + 14 × 2 = 66; row 4, the lowest, is at
    // 94, above the RDS row at 112.
    const short y = static_cast<short>(38 + 14 * (r % 5));
    // The 24-wide check box leaves 2 units before the field at x + 26.
    items[at++] = {L"Button", row.check, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, x, y, 24, 10, kPresetCaptions[r]};
    // One unit above the check box's line, so the 12-high field centres on the 10-high box.
    items[at++] = {L"Edit", row.text, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL,
                   static_cast<short>(x + 26), static_cast<short>(y - 1), 50, 12};
    // A hidden field in the same place, 60 wide against the text field's 50. It must come directly
    // before the spin: UDS_AUTOBUDDY makes it the buddy, and UDS_ALIGNRIGHT narrows it by the
    // spin's width and sets the spin at its right edge. With x 12 it spans 38 to 98 and shrinks to
    // 38 to 88, and the spin takes 88 to 98, just right of the frequency field.
    items[at++] = {L"Edit", row.value, ES_READONLY | ES_NUMBER | ES_CENTER, static_cast<short>(x + 26),
                   static_cast<short>(y - 1), 60, 12};
    // Placed at 0, 0 because the buddy alignment moves it. UDS_SETBUDDYINT writes its position
    // into the hidden field as digits.
    items[at++] = {L"msctls_updown32", row.spin,
                   WS_VISIBLE | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_SETBUDDYINT, 0, 0, 10, 12};
    // x + 90 leaves 4 units after the spin's right edge at x + 86.
    items[at++] = {L"Static", row.unit, WS_VISIBLE | SS_LEFT, static_cast<short>(x + 90), static_cast<short>(y + 1),
                   30, 8, L"MHz"};
  }
  // The RDS row copies DEVICE SETTING's row layout (label at 20, Enable at 175, Disable at 240)
  // and its kRowLabel and kFirstRadio styles.
  items[at++] = {L"Static", IDC_FM_RDS_LABEL, kRowLabel, 20, 112, 150, 10, L"RDS AF"};
  items[at++] = {L"Button", IDC_FM_RDS_HELP, WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 4, 111, 12, 12};
  items[at++] = {L"Button", IDC_FM_RDS_ENABLE, kFirstRadio, 175, 112, 62, 10, L"Enable"};
  items[at++] = {L"Button", IDC_FM_RDS_DISABLE, kRadio, 240, 112, 70, 10, L"Disable"};
  items[at++] = {L"Static", IDC_FM_NOTE, WS_VISIBLE | SS_LEFT, 6, 126, 304, 14, L""};
  return items;
}
// Being constexpr, FmRadioItems runs while compiling; kPages then uses this array like the plain
// item arrays.
constexpr std::array<DialogItemTemplate, kFmItemCount> kFmRadioItems = FmRadioItems();

// The three numbers, each a label and its field.
const DialogItemTemplate kSpeedDialItems[] = {
    {L"Button", IDC_SPEED_DIAL_DEFAULT, WS_VISIBLE | WS_TABSTOP, 172, 2, 66, 12, L"DEFAULT"},
    {L"Button", IDC_SPEED_DIAL_CANCEL, WS_VISIBLE | WS_TABSTOP, 242, 2, 66, 12, L"CANCEL"},
    {L"Static", kSpeedDialRowIds[0].label, WS_VISIBLE | SS_LEFT, 20, 32, 120, 10, L"Speed Dial 1"},
    {L"Edit", kSpeedDialRowIds[0].number, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 145, 30, 150, 13},
    {L"Static", kSpeedDialRowIds[1].label, WS_VISIBLE | SS_LEFT, 20, 54, 120, 10, L"Speed Dial 2"},
    {L"Edit", kSpeedDialRowIds[1].number, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 145, 52, 150, 13},
    {L"Static", kSpeedDialRowIds[2].label, WS_VISIBLE | SS_LEFT, 20, 76, 120, 10, L"Speed Dial 3"},
    {L"Edit", kSpeedDialRowIds[2].number, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 145, 74, 150, 13},
    {L"Static", IDC_SPEED_DIAL_NOTE, WS_VISIBLE | SS_LEFT, 6, 110, 304, 26, L""},
};

// One template per page, each with kPageStyle, Arial 10 and no caption.
const DialogTemplate kPages[] = {
    {IDD_WELCOME_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", kWelcomeItems},
    {IDD_RECOGNITION_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", kRecognitionItems},
    {IDD_FIRMWARE_UPDATE_PAGE, kPageStyle, 0, 0, 303, 123, L"Arial", 10, L"", kUpdateItems},
    {IDD_FIRMWARE_RESTORE_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", kRestoreItems},
    {IDD_DEVICE_SETTING_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", kSettingItems},
    {IDD_FM_RADIO_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", kFmRadioItems},
    {IDD_SPEED_DIAL_PAGE, kPageStyle, 0, 0, 315, 141, L"Arial", 10, L"", kSpeedDialItems},
};

}  // namespace

// Registers the seven pages in kPages order; RegisterDialogTemplates calls it after the wizard
// template and before the boxes.
void RegisterPageTemplates() {
  for (const DialogTemplate& page : kPages) platform::ui::RegisterDialogTemplate(page);
}

}  // namespace res::detail
