// Every caption the wizard frame draws fits its control in every interface
// language: each caption is measured with its control's own font against the
// room the owner drawing leaves for text.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/paint_dc.h"
#include "tests/system/wizard_fixture.h"
#include "text/common_captions.h"
#include "text/common_words.h"
#include "text/label_texts.h"
#include "text/radio_page_texts.h"
#include "text/settings_page_names.h"

namespace wizard_test {
namespace {

// How a control's drawing narrows the room for its single-line caption.
enum class Room {
  PageBox,  // page button: its raised or sunken 3D edge
  Pill,     // command button: the pill 5 px inside the item, less each
            // rounded end the caption does not keep clear with its own blanks
  Tab,      // sub-page tab: its frame on both sides
  Line,     // header static: the whole client width
};
constexpr int kEdgeWidth = 2;
constexpr int kPillMargin = 5;
constexpr int kPillEllipseShrink = 3;
constexpr int kTabFrameWidth = 2;
// Room a caption keeps clear on its two sides together: a substituted font
// a little wider must not clip it.
constexpr int kFitMargin = 4;

struct ControlRoom {
  int id;
  Room room;
};
constexpr ControlRoom kRooms[] = {
    {IDC_DEVICE_NAME, Room::Line},       {IDC_DEVICE_VERSION, Room::Line}, {IDC_PAGE_WELCOME, Room::PageBox},
    {IDC_PAGE_RECOGNITION, Room::PageBox}, {IDC_PAGE_UPDATE, Room::PageBox}, {IDC_PAGE_RESTORE, Room::PageBox},
    {IDC_PAGE_SETTING, Room::PageBox},   {IDC_BACK, Room::Pill},           {IDC_NEXT, Room::Pill},
    {IDC_TO_UPDATE, Room::Pill},         {IDC_TO_RESTORE, Room::Pill},     {IDC_ACTION, Room::Pill},
    {IDC_SUBPAGE_1, Room::Tab},          {IDC_SUBPAGE_2, Room::Tab},
};

bool IsBlank(wchar_t c) { return c == L' '; }

// The width the control's drawing leaves for this caption.
int RoomFor(const CWnd& control, const CString& caption) {
  CRect client;
  control.GetClientRect(&client);
  Room room = Room::Line;
  for (const ControlRoom& row : kRooms) {
    if (row.id == control.GetDlgCtrlID()) room = row.room;
  }
  switch (room) {
    case Room::PageBox: return client.Width() - 2 * kEdgeWidth;
    case Room::Tab: return client.Width() - 2 * kTabFrameWidth;
    case Room::Line: return client.Width();
    case Room::Pill: {
      const int inside = client.Width() - 2 * kPillMargin;
      const int endRadius = (client.Height() - 2 * kPillMargin - kPillEllipseShrink) / 2;
      const bool guardedLeft = !caption.IsEmpty() && IsBlank(caption[0]);
      const bool guardedRight = !caption.IsEmpty() && IsBlank(caption[caption.GetLength() - 1]);
      return inside - (guardedLeft ? 0 : endRadius) - (guardedRight ? 0 : endRadius);
    }
  }
  return client.Width();
}

int TextWidth(CWnd& control, const CString& caption) {
  CClientDC dc(&control);
  CFont* old = dc.SelectObject(control.GetFont());
  const int width = dc.GetTextExtent(caption).cx;
  dc.SelectObject(old);
  return width;
}

CString SubPageName(int kind, int language) {
  CString name;
  GetSettingsPageName(name, kind, language);
  return name;
}

// A caption a state puts on a control: what it must read, in a language.
struct Shown {
  int id;
  CString (*expected)(int language);
};

// The wizard states that between them put every caption variant on the frame.
struct FrameState {
  const char* name;
  int page;
  bool recognized;
  bool updateMode;
  int subPageCount;
  int subPageKinds[3];
  int subPageIndex;
  std::initializer_list<Shown> captions;
};
const FrameState kStates[] = {
    {"welcome, no device",
     PAGE_WELCOME,
     false,
     false,
     0,
     {0, 0, 0},
     0,
     {{IDC_DEVICE_NAME, [](int l) { return g_textTitleNoDevice.At(l, 0); }},
      {IDC_DEVICE_VERSION, [](int l) { return g_textTitleRecognized.At(l, 0); }},
      {IDC_PAGE_WELCOME, [](int l) { return TextPageTitle(PAGE_WELCOME, l); }},
      {IDC_PAGE_RECOGNITION, [](int l) { return TextPageTitle(PAGE_RECOGNITION, l); }},
      {IDC_PAGE_UPDATE, [](int l) { return TextPageTitle(PAGE_FIRMWARE_UPDATE, l); }},
      {IDC_PAGE_RESTORE, [](int l) { return TextPageTitle(PAGE_FIRMWARE_RESTORE, l); }},
      {IDC_PAGE_SETTING, [](int l) { return TextPageTitle(PAGE_SETTING_BASIC, l); }},
      {IDC_BACK, TextBackButton},
      {IDC_NEXT, TextNextButton},
      {IDC_TO_UPDATE, TextToFirmwareUpdateButton},
      {IDC_TO_RESTORE, TextToFirmwareRestoreButton}}},
    {"firmware update, device in its update mode",
     PAGE_FIRMWARE_UPDATE,
     true,
     true,
     0,
     {0, 0, 0},
     0,
     {{IDC_DEVICE_NAME, [](int l) { return g_textTitleFirmware.At(l, 0); }},
      {IDC_DEVICE_VERSION, [](int l) { return g_textTitleManagement.At(l, 0); }},
      {IDC_NEXT, TextNewDeviceButton},
      {IDC_ACTION, TextUpdateButton}}},
    {"firmware restore", PAGE_FIRMWARE_RESTORE, true, false, 0, {0, 0, 0}, 0, {{IDC_ACTION, TextRestoreButton}}},
    {"settings, three sub-pages, basic",
     PAGE_SETTING_BASIC,
     true,
     false,
     3,
     {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND},
     0,
     {{IDC_ACTION, TextSaveButton},
      {IDC_SUBPAGE_1, [](int l) { return SubPageName(SUBPAGE_BASIC, l); }},
      {IDC_SUBPAGE_2, [](int l) { return g_textMore.At(l, 0); }}}},
    {"settings, three sub-pages, speed dial",
     PAGE_SETTING_SPEED_DIAL,
     true,
     false,
     3,
     {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND},
     1,
     {{IDC_SUBPAGE_1, [](int l) { return SubPageName(SUBPAGE_SPEED_DIAL, l); }}}},
    {"settings, three sub-pages, FM radio",
     PAGE_SETTING_SECOND,
     true,
     false,
     3,
     {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND},
     2,
     {{IDC_SUBPAGE_1, [](int l) { return SubPageName(SUBPAGE_SECOND, l); }}}},
    {"settings, basic and speed dial",
     PAGE_SETTING_BASIC,
     true,
     false,
     2,
     {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_NONE},
     0,
     {{IDC_SUBPAGE_2, [](int l) { return SubPageName(SUBPAGE_SPEED_DIAL, l); }}}},
    {"settings, basic and FM radio",
     PAGE_SETTING_BASIC,
     true,
     false,
     2,
     {SUBPAGE_BASIC, SUBPAGE_SECOND, SUBPAGE_NONE},
     0,
     {{IDC_SUBPAGE_2, [](int l) { return SubPageName(SUBPAGE_SECOND, l); }}}},
};

constexpr const char* kLanguageNames[kUiLanguageCount] = {
    "English", "French", "German",  "Italian", "Japanese", "Korean", "Spanish",
    "Dutch",   "Russian", "Chinese", "Finnish", "Czech",    "Polish"};

class CaptionFitTest : public WizardTest, public ::testing::WithParamInterface<int> {
 protected:
  void Put(const FrameState& state) {
    wizard->m_currentPage = state.page;
    wizard->m_busy = 0;
    wizard->m_recognized = state.recognized ? 1 : 0;
    wizard->m_productId = state.recognized ? 0x4310 : 0;
    wizard->m_usbStatus = state.updateMode ? kUsbStatusUpdateMode | 0x0123 : 0x4310;
    wizard->m_subPageCount = state.subPageCount;
    for (int i = 0; i < 3; ++i) wizard->m_subPageKinds[i] = state.subPageKinds[i];
    wizard->m_subPageIndex = state.subPageIndex;
    wizard->RefreshControls();
    driver.RunUntilIdle();
  }
};

TEST_P(CaptionFitTest, EveryCaptionFitsItsControl) {
  const int language = GetParam();
  StartWizard();
  wizard->m_language = language;
  wizard->ApplyBoldFonts();

  std::vector<std::string> overflows;
  for (const FrameState& state : kStates) {
    Put(state);
    for (const Shown& shown : state.captions) {
      CWnd* control = wizard->GetDlgItem(shown.id);
      ASSERT_NE(control, nullptr) << shown.id;
      const CString caption = control->GetWindowText();
      // The state shows the variant it is meant to show.
      ASSERT_EQ(caption, shown.expected(language)) << state.name << ", control " << shown.id;
      const int width = TextWidth(*control, caption);
      const int room = RoomFor(*control, caption) - kFitMargin;
      if (width > room) {
        overflows.push_back(std::string(kLanguageNames[language]) + ", control " + std::to_string(shown.id) +
                            " (" + state.name + "): \"" + caption.ToUtf8() + "\" needs " +
                            std::to_string(width) + " px of " + std::to_string(room));
      }
    }
  }
  std::string report;
  for (const std::string& line : overflows) report += "\n  " + line;
  EXPECT_TRUE(overflows.empty()) << "captions that do not fit:" << report;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, CaptionFitTest, ::testing::Range(0, kUiLanguageCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(kLanguageNames[info.param]);
                         });

}  // namespace
}  // namespace wizard_test
