// Every caption the wizard frame draws, and the settings pages' DEFAULT and
// CANCEL, fits its control in every interface language: each caption is
// measured with its control's own font against the room the drawing leaves
// for text, and a pill's caption also against the pill's height. So does
// every name and option of every product's settings grid, against the column
// the page gives it, every label of every older product's fixed rows and of
// the FM radio and speed-dial pages; and every name and value of the restore
// page's list of archived settings against its columns.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "grid/cell_buttons.h"
#include "grid/cell_drop_down.h"
#include "model/settings/backup_rows.h"
#include "model/legacy_layouts.h"
#include "model/settings/grid_rows.h"
#include "pages/settings/legacy_row_controls.h"
#include "platform/ui/paint_dc.h"
#include "res/resource_ids.h"
#include "tests/system/settings_rules_fixture.h"
#include "tests/system/wizard_fixture.h"
#include "text/common_captions.h"
#include "text/common_words.h"
#include "text/label_texts.h"
#include "text/radio_page_texts.h"
#include "text/settings_page_names.h"
#include "text/text_lookup.h"

namespace wizard_test {
namespace {

// How a control's drawing narrows the room for its single-line caption.
enum class Room {
  Box,   // page button or push button: its edge and, inside it, the focus
         // rectangle, which the caption keeps clear of
  Pill,  // command button: the pill inside the item, less each rounded end
         // the caption does not keep clear with its own blanks
  Tab,   // sub-page tab: its frame on both sides
  Line,  // header static: the whole client width
};
constexpr int kFocusInset = 3;
constexpr int kFocusClear = 1;
constexpr int kPillMarginX = 5;
constexpr int kPillMarginY = 2;
constexpr int kPillPenWidth = 3;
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
    {IDC_DEVICE_NAME, Room::Line},         {IDC_DEVICE_VERSION, Room::Line}, {IDC_PAGE_WELCOME, Room::Box},
    {IDC_PAGE_RECOGNITION, Room::Box},     {IDC_PAGE_UPDATE, Room::Box},     {IDC_PAGE_RESTORE, Room::Box},
    {IDC_PAGE_SETTING, Room::Box},         {IDC_BACK, Room::Pill},           {IDC_NEXT, Room::Pill},
    {IDC_TO_UPDATE, Room::Pill},           {IDC_TO_RESTORE, Room::Pill},     {IDC_ACTION, Room::Pill},
    {IDC_SUBPAGE_1, Room::Tab},            {IDC_SUBPAGE_2, Room::Tab},       {IDC_SETTING_DEFAULT, Room::Box},
    {IDC_SETTING_CANCEL, Room::Box},       {IDC_FM_DEFAULT, Room::Box},      {IDC_FM_CANCEL, Room::Box},
    {IDC_SPEED_DIAL_DEFAULT, Room::Box},   {IDC_SPEED_DIAL_CANCEL, Room::Box},
};

bool IsBlank(wchar_t c) { return c == L' '; }

Room RoomOf(const CWnd& control) {
  for (const ControlRoom& row : kRooms) {
    if (row.id == control.GetDlgCtrlID()) return row.room;
  }
  return Room::Line;
}

// The width the control's drawing leaves for this caption; in a pill, the
// caption's ink takes rows inkTop to inkBottom.
int RoomFor(const CWnd& control, const CString& caption, int inkTop, int inkBottom) {
  CRect client;
  control.GetClientRect(&client);
  switch (RoomOf(control)) {
    case Room::Box: return client.Width() - 2 * (kFocusInset + 1 + kFocusClear);
    case Room::Tab: return client.Width() - 2 * kTabFrameWidth;
    case Room::Line: return client.Width();
    case Room::Pill: {
      // At the ink's outermost row a rounded end lies this far inside the
      // pill's straight sides, and its pen inside that.
      const double radius = (client.Height() - 2 * kPillMarginY - kPillEllipseShrink) / 2.0;
      const double middle = client.Height() / 2.0;
      const double reach = std::max(middle - inkTop, inkBottom + 1 - middle);
      const double arc = reach < radius ? radius - std::sqrt(radius * radius - reach * reach) : radius;
      const int end = static_cast<int>(std::ceil(arc)) + kPillPenWidth;
      const bool guardedLeft = !caption.IsEmpty() && IsBlank(caption[0]);
      const bool guardedRight = !caption.IsEmpty() && IsBlank(caption[caption.GetLength() - 1]);
      return client.Width() - 2 * kPillMarginX - (guardedLeft ? 0 : end) - (guardedRight ? 0 : end);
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

// The first and last rows of the caption's ink, drawn as the pill's owner
// draws it: one line, centred in the pill; -1, -1 for a caption without ink.
std::pair<int, int> PillInkRows(CWnd& control, const CString& caption) {
  CRect client;
  control.GetClientRect(&client);
  CClientDC screen(&control);
  CDC memory;
  memory.CreateCompatibleDC(&screen);
  CBitmap canvas;
  canvas.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
  CBitmap* oldCanvas = memory.SelectObject(&canvas);
  memory.FillSolidRect(&client, RGB(255, 255, 255));
  CFont* oldFont = memory.SelectObject(control.GetFont());
  memory.SetTextColor(RGB(0, 0, 0));
  memory.SetBkMode(TRANSPARENT);
  CRect text = client;
  text.DeflateRect(kPillMarginX, kPillMarginY);
  memory.DrawText(caption, &text, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  std::pair<int, int> rows{-1, -1};
  for (int y = 0; y < client.Height(); ++y) {
    for (int x = 0; x < client.Width(); ++x) {
      if (memory.GetPixel(x, y) == RGB(255, 255, 255)) continue;
      if (rows.first < 0) rows.first = y;
      rows.second = y;
      break;
    }
  }
  memory.SelectObject(oldFont);
  memory.SelectObject(oldCanvas);
  return rows;
}

// Records a caption wider than its room less the margin, or, in a pill,
// whose ink comes nearer than a row to its pen above or below.
void FitCaption(CWnd& control, const CString& caption, const std::string& where, std::vector<std::string>& overflows) {
  const bool pill = RoomOf(control) == Room::Pill;
  const auto [inkTop, inkBottom] = pill ? PillInkRows(control, caption) : std::pair<int, int>{-1, -1};
  const int width = TextWidth(control, caption);
  const int room = RoomFor(control, caption, inkTop, inkBottom) - kFitMargin;
  if (width > room) {
    overflows.push_back(where + ": \"" + caption.ToUtf8() + "\" needs " + std::to_string(width) + " px of " +
                        std::to_string(room));
  }
  CRect client;
  control.GetClientRect(&client);
  const int faceTop = kPillMarginY + kPillPenWidth;
  const int faceBottom = client.Height() - kPillMarginY - kPillPenWidth - 1;
  if (pill && inkTop >= 0 && (inkTop <= faceTop || inkBottom >= faceBottom)) {
    overflows.push_back(where + ": \"" + caption.ToUtf8() + "\" has ink in rows " + std::to_string(inkTop) + " to " +
                        std::to_string(inkBottom) + " of a face from row " + std::to_string(faceTop) + " to " +
                        std::to_string(faceBottom));
  }
}

std::string Report(const std::vector<std::string>& overflows) {
  std::string report;
  for (const std::string& line : overflows) report += "\n  " + line;
  return report;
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
      FitCaption(*control, caption,
                 std::string(kLanguageNames[language]) + ", control " + std::to_string(shown.id) + " (" + state.name +
                     ")",
                 overflows);
    }
  }
  EXPECT_TRUE(overflows.empty()) << "captions that do not fit:" << Report(overflows);
}

// The DEFAULT and CANCEL buttons of the three settings pages.
TEST_P(CaptionFitTest, EverySettingsPageButtonFitsItsCaption) {
  const int language = GetParam();
  StartWizard();
  wizard->m_language = language;
  Recognize(0x4D10, 4, 1);
  struct PageButton {
    CDialog* page;
    int id;
    CString (*caption)(int language);
  };
  const PageButton buttons[] = {
      {&wizard->m_settingPage, IDC_SETTING_DEFAULT, TextDefault},
      {&wizard->m_settingPage, IDC_SETTING_CANCEL, TextCancel},
      {&wizard->m_fmPage, IDC_FM_DEFAULT, TextDefault},
      {&wizard->m_fmPage, IDC_FM_CANCEL, TextCancel},
      {&wizard->m_speedDialPage, IDC_SPEED_DIAL_DEFAULT, TextDefault},
      {&wizard->m_speedDialPage, IDC_SPEED_DIAL_CANCEL, TextCancel},
  };
  wizard->m_settingPage.RefreshControls();
  wizard->m_fmPage.RefreshControls();
  wizard->m_speedDialPage.RefreshControls();
  std::vector<std::string> overflows;
  for (const PageButton& b : buttons) {
    CWnd* button = b.page->GetDlgItem(b.id);
    ASSERT_NE(button, nullptr) << b.id;
    const CString caption = button->GetWindowText();
    ASSERT_EQ(caption, b.caption(language)) << b.id;
    FitCaption(*button, caption, std::string(kLanguageNames[language]) + ", button " + std::to_string(b.id), overflows);
  }
  EXPECT_TRUE(overflows.empty()) << "captions that do not fit:" << Report(overflows);
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, CaptionFitTest, ::testing::Range(0, kUiLanguageCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(kLanguageNames[info.param]);
                         });

// --- the settings grid ------------------------------------------------------------------

using settings_fixture::Device;

int TextWidth(HWND window, CFont* font, const CString& text) {
  CClientDC dc(CWnd::FromHandle(window));
  CFont* old = dc.SelectObject(font);
  const int width = dc.GetTextExtent(text).cx;
  dc.SelectObject(old);
  return width;
}

// One recognised device for each table of grid rows: the contexts the rules
// tell apart, and each again with a language list beyond those they name.
std::vector<Device> OneDevicePerTable() {
  std::vector<Device> devices;
  std::set<const GridTable*> seen;
  for (const Device& found : settings_fixture::GridProductContexts()) {
    for (const int languageSet : {found.record.m_identityBytes[0], 2}) {
      Device device = found;
      device.record.m_identityBytes[0] = languageSet;
      const GridTable* table = FindGridTable(device.Context());
      if (table != nullptr && seen.insert(table).second) devices.push_back(device);
    }
  }
  return devices;
}

class GridCaptionFitTest : public WizardTest, public ::testing::WithParamInterface<int> {
 protected:
  // The page's grid built for the device, its columns set as the page sets them.
  void BuildFor(const Device& device) {
    wizard->m_productId = device.base.productId;
    wizard->m_deviceVariant = device.base.variant;
    wizard->m_deviceState = device.base.state;
    wizard->m_deviceState2 = device.base.state2;
    wizard->m_speakerAccessory = device.base.accessory;
    wizard->m_deviceSettings = device.record;
    wizard->m_settingPage.m_settings = device.record;
    wizard->m_settingPage.BuildSettingsGrid();
  }

  // Records a text wider than its room less the margin.
  void Fit(const CString& text, int width, int room, const std::string& where) {
    if (width <= room - kFitMargin) return;
    overflows.push_back(std::string(kLanguageNames[GetParam()]) + ", " + where + ": \"" + text.ToUtf8() + "\" needs " +
                        std::to_string(width) + " px of " + std::to_string(room - kFitMargin));
  }

  void ExpectNoOverflow(const char* what) { EXPECT_TRUE(overflows.empty()) << what << ":" << Report(overflows); }

  std::vector<std::string> overflows;
};

// The names are measured with the grid's font against their column; a
// switch's captions against their half of the value column less the radio
// image; a choice's options, and those it shows while another setting holds
// a value, against the box less its frame and drop button, and against its
// list less the list's frame and, with more options than it shows, its
// scroll bar.
TEST_P(GridCaptionFitTest, EveryNameAndOptionFitsItsColumn) {
  const int language = GetParam();
  StartWizard();
  wizard->m_language = language;
  CConfigListCtrl& grid = wizard->m_settingPage.m_grid;
  const std::vector<Device> devices = OneDevicePerTable();
  std::set<const GridTable*> tables;
  for (const GridGroupRow& group : GridGroupChain()) tables.insert(group.table);
  EXPECT_EQ(devices.size(), tables.size()) << "a table of grid rows that no device reaches";

  const int frameX = GetSystemMetrics(SM_CXDLGFRAME);
  const int border = GetSystemMetrics(SM_CXBORDER);
  const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
  for (const Device& device : devices) {
    BuildFor(device);
    const GridTable* table = FindGridTable(device.Context());
    const std::string product = "0x" + CString::Formatted(L"%04X", device.base.productId).ToUtf8();
    const int nameColumn = grid.GetColumnWidth(1);
    const int valueColumn = grid.GetColumnWidth(2);
    ASSERT_EQ(grid.GetItemCount(), static_cast<int>(table->rows.size())) << product;
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      const std::string where = product + " (" + table->name + ") row " + std::to_string(row);
      const CString name = grid.GetItemText(row, 1);
      Fit(name, TextWidth(grid.GetSafeHwnd(), grid.GetFont(), name), nameColumn, where + " name");
      CCellCtrl* cell = grid.GetCell(row, 2);
      ASSERT_NE(cell, nullptr) << where;
      if (auto* box = dynamic_cast<CCellCheckBox*>(cell)) {
        for (const CString& caption : {box->GetUncheckedLabel(), box->GetCheckedLabel()}) {
          Fit(caption, TextWidth(grid.GetSafeHwnd(), &box->m_font, caption),
              valueColumn / 2 - CCellCheckBox::kImageSize, where + " switch");
        }
        continue;
      }
      auto* combo = dynamic_cast<CCellComboBox*>(cell);
      ASSERT_NE(combo, nullptr) << where;
      std::vector<CString> options = combo->m_options;
      if (const AlternativeOptions* other = table->rows[static_cast<std::size_t>(row)].alternative) {
        for (const TextRef& option : other->options) options.push_back(TextOf(option, language));
      }
      const int inBox = valueColumn - 2 * frameX - scrollBar;
      const bool listScrolls = combo->GetOptionCount() > combo->m_visibleItems;
      const int inList = valueColumn - 2 * (border + frameX) - (listScrolls ? scrollBar : 0);
      for (const CString& option : options) {
        const int width = TextWidth(grid.GetSafeHwnd(), &combo->m_font, option);
        Fit(option, width, inBox, where + " option");
        Fit(option, width, inList, where + " option in the list");
      }
    }
  }
  ExpectNoOverflow("grid texts that do not fit");
}

// A firmware at which the page of the layout's first product takes that
// layout.
std::optional<FirmwareVersion> FirmwareIn(const LegacyLayout& layout) {
  CDeviceSettings device;
  device.m_recognizedId = *layout.products.begin();
  std::vector<FirmwareVersion> tries = layout.firmware.Edges();
  tries.push_back(FirmwareVersion{});
  for (const FirmwareVersion& version : tries) {
    device.m_firmware = version;
    if (FindLegacyLayout(device.m_recognizedId, device) == &layout) return version;
  }
  return std::nullopt;
}

// The fixed rows of every older product's DEVICE SETTING page (the EDR note
// aside): each label whole in its static, the static clear of its row's
// values, and the values within the page.
TEST_P(GridCaptionFitTest, EveryFixedRowFitsThePage) {
  const int language = GetParam();
  StartWizard();
  wizard->m_language = language;
  CDialogDeviceSetting& page = wizard->m_settingPage;
  CRect client;
  page.GetClientRect(&client);
  const auto placeOf = [&](int id) {
    CRect r;
    page.GetDlgItem(id)->GetWindowRect(&r);
    page.ScreenToClient(&r);
    return r;
  };
  for (const LegacyLayout& layout : LegacyLayoutList()) {
    const std::optional<FirmwareVersion> firmware = FirmwareIn(layout);
    const std::string product = "0x" + CString::Formatted(L"%04X", *layout.products.begin()).ToUtf8();
    ASSERT_TRUE(firmware.has_value()) << product << " " << layout.firmware.Text();
    wizard->m_productId = *layout.products.begin();
    wizard->m_deviceSettings.m_recognizedId = wizard->m_productId;
    wizard->m_deviceSettings.m_firmware = *firmware;
    page.m_settings = wizard->m_deviceSettings;
    page.RefreshControls();
    page.RefreshValues();
    for (const LegacyPlacement& placement : layout.rows) {
      if (placement.row == LegacyRow::EdrNote) continue;  // a note of two lines
      const LegacyRowControls& row = ControlsOf(placement.row);
      const std::string where = product + " firmware " + layout.firmware.Text() + ", static " + std::to_string(row.label);
      CWnd* label = page.GetDlgItem(row.label);
      const CString caption = label->GetWindowText();
      ASSERT_EQ(caption, row.caption(language)) << where;
      const CRect place = placeOf(row.label);
      Fit(caption, TextWidth(label->GetSafeHwnd(), label->GetFont(), caption), place.Width(), where);
      for (const int id : {row.enable, row.disable, row.values[0], row.values[1], row.values[2]}) {
        if (id == 0) continue;
        const CRect value = placeOf(id);
        if (value.left < place.right || value.right > client.right) {
          overflows.push_back(std::string(kLanguageNames[language]) + ", " + where + ": control " +
                              std::to_string(id) + " from " + std::to_string(value.left) + " to " +
                              std::to_string(value.right) + " beside a label to " + std::to_string(place.right) +
                              " in a page " + std::to_string(client.right) + " wide");
        }
      }
    }
  }
  ExpectNoOverflow("fixed rows that do not fit");
}

// The labels of the FM radio and speed-dial pages, each a single line in its
// static.
TEST_P(GridCaptionFitTest, EveryRadioAndSpeedDialLabelFitsItsStatic) {
  const int language = GetParam();
  StartWizard();
  wizard->m_language = language;
  Recognize(0x4D10, 4, 1);
  std::vector<std::pair<CDialog*, int>> labels;
  wizard->m_fmPage.RefreshControls();
  labels.emplace_back(&wizard->m_fmPage, IDC_FM_RDS_LABEL);
  labels.emplace_back(&wizard->m_fmPage, IDC_FM_REGION_LABEL);
  wizard->m_speedDialPage.RefreshControls();
  for (const SpeedDialRowIds& row : kSpeedDialRowIds) labels.emplace_back(&wizard->m_speedDialPage, row.label);
  for (const auto& [page, id] : labels) {
    CWnd* label = page->GetDlgItem(id);
    ASSERT_NE(label, nullptr) << id;
    const CString caption = label->GetWindowText();
    CRect client;
    label->GetClientRect(&client);
    Fit(caption, TextWidth(label->GetSafeHwnd(), label->GetFont(), caption), client.Width(),
        "static " + std::to_string(id));
  }
  ExpectNoOverflow("labels that do not fit");
}

// The restore page's list of archived settings: every name and every value
// text any product's rows may show, with the list's font, against the
// list's name and value columns.
TEST_P(GridCaptionFitTest, EveryArchivedSettingFitsTheRestoreList) {
  const int language = GetParam();
  StartWizard();
  CConfigListCtrl& list = wizard->m_restorePage.m_settingList;
  const int names = list.GetColumnWidth(0);
  const int values = list.GetColumnWidth(2);
  std::set<std::string> measured;
  const auto value = [&](const CString& text, const std::string& where) {
    if (!measured.insert(text.ToUtf8()).second) return;
    Fit(text, TextWidth(list.GetSafeHwnd(), list.GetFont(), text), values, where + " value");
  };
  for (const BackupGroup& group : BackupGroupChain()) {
    for (const BackupCase& branch : group.cases) {
      const std::string where = std::string("list ") + branch.table->name;
      for (const BackupRow& row : branch.table->rows) {
        const CString name = TextOf(row.label, language);
        Fit(name, TextWidth(list.GetSafeHwnd(), list.GetFont(), name), names, where + " name");
        const BackupValue& v = row.value;
        value(TextEnabled(language), where);
        value(TextDisabled(language), where);
        for (const BackupChoice& choice : v.choices) value(TextOf(choice.text, language), where);
        if (v.kind == BackupValue::Kind::Choice) value(TextOf(v.other, language), where);
        if (v.alternative != nullptr) {
          for (const TextRef& option : v.alternative->options) value(TextOf(option, language), where);
        }
        if (v.kind == BackupValue::Kind::Level) {
          for (int i = 0; i <= v.last - v.first; ++i) value(TextOf(TextRef{v.other.name, i}, language), where);
        }
        if (v.kind == BackupValue::Kind::Language) {
          for (int i = 0; i <= v.last; ++i) value(TextOf(TextRef{v.other.name, i}, language), where);
        }
      }
    }
  }
  ExpectNoOverflow("archived settings that do not fit");
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, GridCaptionFitTest, ::testing::Range(0, kUiLanguageCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(kLanguageNames[info.param]);
                         });

}  // namespace
}  // namespace wizard_test
