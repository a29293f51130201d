// The demonstration's settings journey on the devices it plugs, driven as a
// user drives it: recognition from WELCOME, each settings page the device
// offers opened by its button, one change made there, SAVE, and the change
// back on the page once the device is recognised again. The server's offer
// of newer firmware, accepted, installs it. With --restore the
// demonstration's settings archive fills the FIRMWARE RESTORE page, and
// RESTORE writes the archived version from the demonstration's server back.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/main_demo_firmware.h"
#include "app/main_demo_restore.h"
#include "grid/cell_buttons.h"
#include "grid/cell_drop_down.h"
#include "grid/cell_popup.h"
#include "model/legacy_layouts.h"
#include "pages/settings/legacy_row_controls.h"
#include "sim/block_family_device.h"
#include "sim/command_family_device.h"
#include "sim/dfu_function.h"
#include "sim/example_device.h"
#include "sim/ps_devices.h"
#include "tests/system/firmware_route_fixture.h"

namespace demo_journey_test {
namespace {

using platform::testing::Driver;
using platform::testing::ModalDialog;
using wizard_test::FirmwareRouteTest;
using wizard_test::kJobLimitMs;

constexpr int kValueColumn = 2;  // the settings grid's value cells

// What a device holds of its settings, block by block or key by key.
using Stored = std::map<int, std::vector<int>>;

// A device as the demonstration plugs it, with a look at what it stores.
struct Plugged {
  std::shared_ptr<sim::UsbDevice> device;
  std::function<Stored()> stored;
};

template <class Personality>
Plugged HidDevice(std::shared_ptr<Personality> personality, std::vector<BYTE> blocks) {
  return {sim::MakeFamilyDevice(personality), [personality, blocks] {
            Stored stored;
            for (const BYTE block : blocks) {
              const std::vector<WORD> words = personality->Block(block).value_or(std::vector<WORD>{});
              stored[block] = std::vector<int>(words.begin(), words.end());
            }
            return stored;
          }};
}

Plugged PsDevice(const sim::PsDeviceParams& params) {
  std::shared_ptr<sim::UsbDevice> device = sim::MakePsDevice(params);
  return {device, [device] {
            namespace key = sim::pskey;
            Stored stored;
            for (const WORD k : {key::kFeatures, key::kIntercomVox, key::kHandsfreeVox, key::kEdr, key::kFmBlock,
                                 key::kSpeedDial, WORD(key::kSpeedDial + 1), WORD(key::kSpeedDial + 2)}) {
              const std::vector<BYTE> bytes = device->Dfu()->Ps().Get(k).value_or(std::vector<BYTE>{});
              stored[k] = std::vector<int>(bytes.begin(), bytes.end());
            }
            return stored;
          }};
}

// The headsets as app/main_demo.cpp makes them; Kelvo17 and Caldro43 as
// --restore plugs them, after an update.
Plugged Kelvo(std::array<BYTE, 5> version) {
  return HidDevice(std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{.version = version}),
                   {0x36, 0x37, 0x38, 0x39, 0x44});
}
Plugged Kelvo16() { return Kelvo(kKelvoVersion); }
Plugged Kelvo17() { return Kelvo(kKelvoVersionAfterUpdate); }
Plugged Ondrel38() { return HidDevice(std::make_shared<sim::CommandFamilyPersonality>(), {3, 5, 6, 7}); }
Plugged Caldro42() { return PsDevice(sim::Family4D10(0x4D10, kHelmetCode)); }
Plugged Caldro43() { return PsDevice(sim::Family4D10(0x4D10, kHelmetCodeAfterUpdate)); }
Plugged Radio15() { return PsDevice(sim::HelmetPs(0x4D15, 12)); }

// The demonstration's devices (app/main_demo.cpp), each at the firmware it
// starts with, and the one --restore starts with where its pages differ.
struct DemoDevice {
  const char* name;
  int productId;
  Plugged (*plug)();
  std::vector<int> pages;  // the settings pages recognition offers, in order
  bool offered;            // the server offers newer firmware: its prompt shows on recognition
};
void PrintTo(const DemoDevice& d, std::ostream* os) { *os << d.name; }

const DemoDevice kDemoDevices[] = {
    {"Kelvo12", 0x6042, Kelvo16, {PAGE_SETTING_BASIC, PAGE_SETTING_SPEED_DIAL}, true},
    {"Ondrel38", 0x6838, Ondrel38, {PAGE_SETTING_BASIC, PAGE_SETTING_SPEED_DIAL}, true},
    {"Caldro10", 0x4D10, Caldro42, {PAGE_SETTING_BASIC}, true},
    {"Caldro10AfterUpdate", 0x4D10, Caldro43, {PAGE_SETTING_BASIC, PAGE_SETTING_SPEED_DIAL}, false},
    {"Radio15", 0x4D15, Radio15, {PAGE_SETTING_BASIC, PAGE_SETTING_SECOND}, false},
};

class DemoJourneyTest : public FirmwareRouteTest {
 protected:
  void SetUp() override {
    FirmwareRouteTest::SetUp();
    bus->Plug(sim::MakeExampleDevice());
    OfferDemoFirmware(server);
  }
  void TearDown() override {
    EXPECT_EQ(driver.UnansweredModals(), 0) << "a box the journey did not expect";
    EXPECT_EQ(driver.PendingAnswers(), 0) << "a box the journey expected did not show";
    FirmwareRouteTest::TearDown();
  }

  // The server's offer of newer firmware, which recognition brings, answered so.
  void AnswerTheOffer(int answer) {
    driver.OnNextModal([answer](ModalDialog& prompt) {
      EXPECT_EQ(prompt.TemplateId(), IDD_NEW_UPDATE_FOUND);
      prompt.Click(answer);
    });
  }
  // WELCOME, its start button, then NEXT with the device connected.
  void PressNextToRecognise() {
    if (wizard->m_currentPage != PAGE_WELCOME) Click(IDC_PAGE_WELCOME);
    ASSERT_EQ(wizard->m_currentPage, PAGE_WELCOME);
    driver.Click(wizard->m_welcomePage.GetDlgItem(IDC_START_BUTTON)->GetSafeHwnd());
    ASSERT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
    Click(IDC_NEXT);
  }
  // The offer, where it comes, declined.
  void RecogniseAsAUser(int productId, bool offered) {
    if (offered) AnswerTheOffer(IDCANCEL);
    ASSERT_NO_FATAL_FAILURE(PressNextToRecognise());
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 30000));
    ASSERT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
    ASSERT_EQ(wizard->m_productId, productId);
  }
};

// --- the settings pages -------------------------------------------------------------

class DemoSettingsJourney : public DemoJourneyTest, public testing::WithParamInterface<DemoDevice> {
 protected:
  // A change made on a settings page, and the check that the page shows it.
  struct Change {
    int page;
    std::function<void()> expectShown;
  };

  CDialogDeviceSetting& SettingPage() { return wizard->m_settingPage; }
  CConfigListCtrl& Grid() { return SettingPage().m_grid; }
  template <class Cell>
  Cell* GridCell(int row) {
    return dynamic_cast<Cell*>(Grid().GetCell(row, kValueColumn));
  }

  // The page at this index of the device's list: the DEVICE SETTING button
  // from the firmware pages, a sub-page button from a settings page.
  void OpenSettingsPage(std::size_t index) {
    const DemoDevice& d = GetParam();
    ASSERT_LE(d.pages.size(), 2u) << "two sub-pages at most: their buttons, not the list";
    if (wizard->m_currentPage < PAGE_SETTING_BASIC) {
      ASSERT_EQ(index, 0u);
      Click(IDC_PAGE_SETTING);
    } else {
      Click(index == 0 ? IDC_SUBPAGE_1 : IDC_SUBPAGE_2);
    }
    ASSERT_EQ(wizard->m_currentPage, d.pages[index]);
    EXPECT_TRUE(Driver::IsVisible(wizard->SettingsPage(d.pages[index])->GetSafeHwnd()));
    EXPECT_FALSE(Enabled(IDC_ACTION)) << "SAVE before any change";
  }

  // A click on the switch's free half.
  void PressSwitch(int row) {
    auto* box = GridCell<CCellCheckBox>(row);
    ASSERT_NE(box, nullptr) << "row " << row;
    driver.RunUntilIdle();
    const RECT* r = box->GetButtonRect();
    driver.ClickAt(Grid().GetSafeHwnd(), POINT{(r->left + r->right) / 2, (r->top + r->bottom) / 2});
  }
  // The cell's list opened by a click on the cell, then an option clicked in it.
  void PickOption(int row, int option) {
    auto* combo = GridCell<CCellComboBox>(row);
    ASSERT_NE(combo, nullptr) << "row " << row;
    driver.RunUntilIdle();
    CRect cell;
    ASSERT_TRUE(Grid().GetSubItemRect(row, kValueColumn, LVIR_LABEL, cell));
    driver.ClickAt(Grid().GetSafeHwnd(), cell.CenterPoint());
    auto* list = static_cast<CPopUpScrollList*>(combo->m_popup);
    ASSERT_TRUE(list != nullptr && list->IsWindowVisible()) << "the list opens";
    const int rows = std::min(combo->GetOptionCount(), combo->m_visibleItems);
    ASSERT_LT(option, rows) << "an option the list shows without scrolling";
    RECT client;
    list->GetClientRect(&client);
    const int border = GetSystemMetrics(SM_CYBORDER);
    const int height = (client.bottom - client.top - 2 * border) / rows;
    const POINT p{20, border + option * height + height / 2};
    driver.MoveMouse(list->GetSafeHwnd(), p);
    driver.ClickAt(list->GetSafeHwnd(), p);
  }

  // The grid's row with this name; -1 when it has none.
  int GridRow(const char* name) {
    for (int row = 0; row < Grid().GetItemCount(); ++row) {
      if (Grid().GetItemText(row, 1).ToUtf8() == name) return row;
    }
    return -1;
  }

  // The grid: VOX Phone pressed the other way and another Audio Equalizer
  // preset picked (both grid headsets have the two rows).
  Change ChangeGrid() {
    const int switchRow = GridRow("VOX Phone");
    const int choiceRow = GridRow("Audio Equalizer");
    auto* box = GridCell<CCellCheckBox>(switchRow);
    auto* combo = GridCell<CCellComboBox>(choiceRow);
    EXPECT_TRUE(box != nullptr && combo != nullptr) << "VOX Phone and Audio Equalizer";
    if (box == nullptr || combo == nullptr) return {PAGE_SETTING_BASIC, [] {}};
    const BOOL pressed = !box->GetCheck();
    const int option = (combo->GetCurSel() + 1) % 3;
    PressSwitch(switchRow);
    PickOption(choiceRow, option);
    return {PAGE_SETTING_BASIC, [this, pressed, option] {
              auto* box = GridCell<CCellCheckBox>(GridRow("VOX Phone"));
              auto* combo = GridCell<CCellComboBox>(GridRow("Audio Equalizer"));
              ASSERT_TRUE(box != nullptr && combo != nullptr);
              EXPECT_EQ(box->GetCheck(), pressed) << "VOX Phone";
              EXPECT_EQ(combo->GetCurSel(), option) << "Audio Equalizer";
            }};
  }

  // The fixed rows: the first Enable/Disable pair set the other way.
  Change ChangeFixedRows() {
    const LegacyLayout* layout = FindLegacyLayout(wizard->m_productId, wizard->m_deviceSettings);
    int pressed = 0;
    for (const LegacyPlacement& placement : layout != nullptr ? layout->rows : std::span<const LegacyPlacement>{}) {
      const LegacyRowControls& row = ControlsOf(placement.row);
      if (row.enable == 0) continue;
      pressed = SettingPage().IsDlgButtonChecked(row.enable) == BST_CHECKED ? row.disable : row.enable;
      break;
    }
    EXPECT_NE(pressed, 0) << "fixed rows with a pair";
    if (pressed == 0) return {PAGE_SETTING_BASIC, [] {}};
    driver.Click(SettingPage().GetDlgItem(pressed)->GetSafeHwnd());
    return {PAGE_SETTING_BASIC,
            [this, pressed] { EXPECT_EQ(SettingPage().IsDlgButtonChecked(pressed), BST_CHECKED) << pressed; }};
  }

  // Focus, then typing: a field's text replaced by what is typed.
  void TypeInto(CWnd* field, const wchar_t* text) {
    field->SetFocus();
    field->SendMessage(EM_SETSEL, 0, -1);
    driver.TypeText(text);
  }

  // The speed dials: the third number typed over.
  Change ChangeSpeedDial() {
    CWnd* field = wizard->m_speedDialPage.GetDlgItem(kSpeedDialRowIds[2].number);
    TypeInto(field, L"0612345678");
    return {PAGE_SETTING_SPEED_DIAL, [field] { EXPECT_EQ(Driver::Text(field->GetSafeHwnd()).ToUtf8(), "0612345678"); }};
  }

  // The FM presets: the first one typed over, then the field left.
  Change ChangeFmPreset() {
    CDialogDeviceSettingSecond& page = wizard->m_fmPage;
    CWnd* field = page.GetDlgItem(kFmPresetRowIds[0].text);
    EXPECT_TRUE(field->IsWindowEnabled()) << "the first preset is set";
    TypeInto(field, L"99.9");
    page.GetDlgItem(IDC_FM_RDS_ENABLE)->SetFocus();
    driver.RunUntilIdle();
    return {PAGE_SETTING_SECOND, [field] { EXPECT_EQ(Driver::Text(field->GetSafeHwnd()).ToUtf8(), "99.9"); }};
  }

  Change MakeChange(int page) {
    switch (page) {
      case PAGE_SETTING_SPEED_DIAL:
        return ChangeSpeedDial();
      case PAGE_SETTING_SECOND:
        return ChangeFmPreset();
      default:
        return IsSettingsGridProduct(GetParam().productId) ? ChangeGrid() : ChangeFixedRows();
    }
  }
};

// Each settings page of the device: a change enables SAVE, SAVE writes it to
// the device, and the page shows it after the save's own recognition and
// again after the user has had the device recognised anew.
TEST_P(DemoSettingsJourney, EachSettingsPageSavesAChangeThatComesBack) {
  const DemoDevice& d = GetParam();
  const Plugged plugged = d.plug();
  bus->Plug(plugged.device);
  RecogniseAsAUser(d.productId, d.offered);
  ASSERT_EQ(wizard->m_subPageCount, static_cast<int>(d.pages.size()));

  std::vector<Change> changes;
  for (std::size_t i = 0; i < d.pages.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "page " << d.pages[i]);
    OpenSettingsPage(i);
    changes.push_back(MakeChange(d.pages[i]));
    changes.back().expectShown();
    ASSERT_TRUE(Enabled(IDC_ACTION)) << "SAVE follows the change";
    const Stored before = plugged.stored();
    Click(IDC_ACTION);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 30000));
    ASSERT_EQ(wizard->m_currentPage, d.pages[i]) << "back on the page after the save";
    EXPECT_NE(plugged.stored(), before) << "the device took the change";
    EXPECT_FALSE(Enabled(IDC_ACTION)) << "nothing left to save";
    changes.back().expectShown();
  }

  RecogniseAsAUser(d.productId, d.offered);
  for (std::size_t i = 0; i < d.pages.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "page " << d.pages[i] << " after recognising the device anew");
    OpenSettingsPage(i);
    changes[i].expectShown();
  }
}

INSTANTIATE_TEST_SUITE_P(DemoJourney, DemoSettingsJourney, testing::ValuesIn(kDemoDevices),
                         [](const testing::TestParamInfo<DemoDevice>& info) { return std::string(info.param.name); });

// --- FIRMWARE UPDATE from the demonstration's server ---------------------------------------

// A headset the demonstration's server offers newer firmware for, and the
// version it runs after the update.
struct UpdateCase {
  const char* name;
  int productId;
  Plugged (*plug)();
  int major, minor;
  bool boxAfterUpdate;  // a box follows the update's success, answered OK
};
void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

const UpdateCase kUpdateCases[] = {
    {"Kelvo12", 0x6042, Kelvo16, 1, 7, false},
    {"Ondrel38", 0x6838, Ondrel38, 2, 4, false},
    {"Caldro10", 0x4D10, Caldro42, 4, 3, true},
};

class DemoUpdateJourney : public DemoJourneyTest, public testing::WithParamInterface<UpdateCase> {};

// The offer accepted on recognition: the offered image is downloaded to the
// file the user chooses and written by the update that starts by itself, and
// the device recognised again runs the offered version.
TEST_P(DemoUpdateJourney, TheAcceptedOfferRunsTheOfferedVersion) {
  const UpdateCase& c = GetParam();
  bus->Plug(c.plug().device);
  driver.OnNextFileDialog([this](const platform::ui::FileDialogRequest& request, std::wstring* path) {
    *path = platform::DecodeUtf8((programFolder / "IMG" / request.fileName).string());
    return true;
  });
  AnswerTheOffer(IDOK);
  if (c.boxAfterUpdate) driver.OnNextModal([](ModalDialog& box) { box.Click(IDOK); });
  ASSERT_NO_FATAL_FAILURE(PressNextToRecognise());
  ASSERT_TRUE(driver.RunUntil(
      [&] { return !wizard->m_busy && wizard->m_deviceSettings.m_firmware.minor == c.minor; }, kJobLimitMs))
      << English().ToUtf8();
  EXPECT_EQ(English().ToUtf8(), "Firmware updated successfully");
  EXPECT_EQ(wizard->m_productId, c.productId);
  EXPECT_EQ(wizard->m_deviceSettings.m_firmware.major, c.major);
  EXPECT_EQ(driver.UnansweredFileDialogs(), 0);
}

INSTANTIATE_TEST_SUITE_P(DemoJourney, DemoUpdateJourney, testing::ValuesIn(kUpdateCases),
                         [](const testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

// --- FIRMWARE RESTORE with the demonstration's archive -------------------------------------

// A device as --restore plugs it (after an update), the archive the
// demonstration writes for it, and what the restore page shows of that.
struct RestoreCase {
  const char* name;
  int productId;
  Plugged (*plug)();
  int archivedMajor, archivedMinor;
  const char* version;  // the archived version shown
  bool inList;          // the settings in the list (1202), or in the six rows (1017 to 1028)
  std::vector<std::pair<const char*, const char*>> settings;  // label and value, a few of them
  bool boxAfterRestore = false;  // a box follows the restore's success, answered OK
};
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

const RestoreCase kRestoreCases[] = {
    {"Kelvo12",
     0x6042,
     Kelvo17,
     1,
     6,
     "v1.6",
     true,
     {{"Audio Equalizer", "Off"}, {"VOX Phone", "Enabled"}, {"Headset Language", "English"}}},
    {"Caldro10",
     0x4D10,
     Caldro43,
     4,
     2,
     "v4.2",
     false,
     {{"VOX Phone:", "Enabled"},
      {"VOX Intercom:", "Disabled"},
      {"EDR (Enhanced Data Rate):", "Enabled"},
      {"High Quality A2DP:", "Enabled"},
      {"Microphone Boosting:", "Enabled"}},
     true},
};

class DemoRestoreJourney : public DemoJourneyTest, public testing::WithParamInterface<RestoreCase> {
 protected:
  CDialogFirmwareRestore& Panel() { return wizard->m_restorePage; }
  std::string PanelText(int id) { return Driver::Text(Panel().GetDlgItem(id)->GetSafeHwnd()).ToUtf8(); }
  bool PanelShows(int id) { return Panel().GetDlgItem(id)->IsWindowVisible() != FALSE; }

  // The archive written as the demonstration writes it, the device
  // recognised, and the page entered by the page button the demonstration
  // presses.
  void EnterRestorePageAsTheDemonstrationDoes() {
    const RestoreCase& c = GetParam();
    bus->Plug(c.plug().device);
    WriteDemoSettingsArchive(c.productId, c.archivedMajor, c.archivedMinor);
    ASSERT_NO_FATAL_FAILURE(RecogniseAsAUser(c.productId, false));
    wizard->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PAGE_RESTORE, BN_CLICKED),
                        reinterpret_cast<LPARAM>(::GetDlgItem(wizard->GetSafeHwnd(), IDC_PAGE_RESTORE)));
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 30000));
    ASSERT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_RESTORE);
  }
};

// The archived version is offered and its settings fill the list or the rows.
TEST_P(DemoRestoreJourney, TheArchiveFillsTheRestorePage) {
  const RestoreCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterRestorePageAsTheDemonstrationDoes());
  EXPECT_EQ(Panel().m_job.m_restoreReady, 1) << "the archived version is offered";
  EXPECT_EQ(PanelText(IDC_RESTORE_VERSION), c.version);

  EXPECT_EQ(PanelShows(IDC_RESTORE_SETTING_LIST), c.inList);
  if (c.inList) {
    std::map<std::string, std::string> listed;
    const CConfigListCtrl& list = Panel().m_settingList;
    for (int row = 0; row < list.GetItemCount(); ++row) {
      listed[list.GetItemText(row, 0).ToUtf8()] = list.GetItemText(row, 2).ToUtf8();
    }
    for (const auto& [label, value] : c.settings) EXPECT_EQ(listed[label], value) << label;
    for (int id = IDC_RESTORE_ROW_LABEL; id < IDC_RESTORE_ROW_LABEL + 12; ++id) EXPECT_FALSE(PanelShows(id)) << id;
  } else {
    for (std::size_t i = 0; i < 6; ++i) {
      const int label = IDC_RESTORE_ROW_LABEL + 2 * static_cast<int>(i);
      const bool shown = i < c.settings.size();
      EXPECT_EQ(PanelShows(label), shown) << label;
      EXPECT_EQ(PanelShows(label + 1), shown) << label + 1;
      if (!shown) continue;
      EXPECT_EQ(PanelText(label), c.settings[i].first);
      EXPECT_EQ(PanelText(label + 1), c.settings[i].second);
    }
  }
}

// RESTORE, pressed as a user presses it, downloads the archived version the
// demonstration's server keeps and writes it to the device, which runs it
// when it is recognised again, back on FIRMWARE RESTORE.
TEST_P(DemoRestoreJourney, RestoreWritesTheArchivedVersionBack) {
  const RestoreCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterRestorePageAsTheDemonstrationDoes());
  ASSERT_TRUE(Enabled(IDC_ACTION)) << "RESTORE";
  if (c.boxAfterRestore) driver.OnNextModal([](ModalDialog& box) { box.Click(IDOK); });
  Click(IDC_ACTION);
  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs));
  EXPECT_EQ(English().ToUtf8(), "Firmware restored successfully");
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_RESTORE);
  EXPECT_EQ(wizard->m_productId, c.productId);
  EXPECT_EQ(wizard->m_deviceSettings.m_firmware.major, c.archivedMajor);
  EXPECT_EQ(wizard->m_deviceSettings.m_firmware.minor, c.archivedMinor);
}

INSTANTIATE_TEST_SUITE_P(DemoJourney, DemoRestoreJourney, testing::ValuesIn(kRestoreCases),
                         [](const testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace demo_journey_test
