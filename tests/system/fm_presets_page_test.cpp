// The FM radio presets page: its rows for six- and ten-preset products, the
// region, the spins' snapping and wrapping, typed frequencies, the gate of
// the FM Radio feature, DEFAULT, and SAVE with its failure.
#include <gtest/gtest.h>

#include <vector>

#include "model/fm_presets.h"
#include "platform/ui/common_controls.h"
#include "res/resource_ids.h"
#include "tests/system/wizard_fixture.h"
#include "text/fm_preset_texts.h"
#include "text/radio_page_texts.h"
#include "text/status_texts.h"

namespace fm_presets_page_test {
namespace {

using wizard_test::StartedWizardTest;

constexpr int kAmericas = 1, kAsia = 2, kEurope = 4, kJapan = 5;

class FmPageTest : public StartedWizardTest {
 protected:
  CDialogDeviceSettingSecond& Page() { return wizard->m_fmPage; }

  // Recognised as this product and firmware with these FM words (region,
  // then presets from 1 on), then the page entered.
  // The page for a device just recognised (the recognition's page comes
  // between, so changes left on the page shown are not asked about).
  void EnterFor(int productId, int region, std::vector<int> presets, int major = 1, int minor = 0) {
    wizard->m_currentPage = PAGE_RECOGNITION;
    Recognize(productId, major, minor);
    CDeviceSettings& record = wizard->m_deviceSettings;
    record.m_words[kWordFmRegion] = region;
    for (int i = 0; i < kFmPresetCount; ++i) {
      record.m_words[kWordFmFirstPreset + i] = i < static_cast<int>(presets.size()) ? presets[i] : 0;
    }
    wizard->EnterDeviceSettingSecondPage(0);
    driver.RunUntilIdle();
  }

  CWnd* Item(int id) { return Page().GetDlgItem(id); }
  bool Shown(int id) { return (Item(id)->GetStyle() & WS_VISIBLE) != 0; }
  bool Usable(int id) { return Shown(id) && Item(id)->IsWindowEnabled(); }
  int Preset(int row) { return Page().m_settings.m_words[kWordFmFirstPreset + row]; }
  CString Shown(const FmPresetRowIds& row) { return platform::testing::Driver::Text(Item(row.text)->GetSafeHwnd()); }
  CString ShownRow(int row) { return Shown(kFmPresetRowIds[row]); }

  // The spin of a row stepped to this position, as its arrows do.
  void Spin(int row, int position) {
    Item(kFmPresetRowIds[row].spin)->SendMessage(UDM_SETPOS32, 0, position);
    driver.RunUntilIdle();
  }
  // The text typed into a row's field, then the field left for another
  // control.
  void Type(int row, const wchar_t* text) {
    CWnd* field = Item(kFmPresetRowIds[row].text);
    field->SetFocus();
    field->SetWindowText(text);
    Item(IDC_FM_RDS_ENABLE)->SetFocus();
    driver.RunUntilIdle();
  }
  void Command(int id, UINT code) {
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(Item(id)->GetSafeHwnd()));
    driver.RunUntilIdle();
  }
  void CheckRow(int row, bool check) {
    Page().CheckDlgButton(kFmPresetRowIds[row].check, check ? BST_CHECKED : BST_UNCHECKED);
    Command(kFmPresetRowIds[row].check, BN_CLICKED);
  }
  // The next message box's text, answered with OK.
  void ExpectBox(CString* text) {
    driver.OnNextModal([text](platform::testing::ModalDialog& box) {
      *text = box.Text(IDC_MESSAGE_TEXT);
      box.End(IDOK);
    });
  }
};

TEST_F(FmPageTest, SixPresetProductsShowSixRowsAndTenPresetProductsAllTen) {
  EnterFor(0x6010, kEurope, {8750});
  for (int r = 0; r < 10; ++r) EXPECT_EQ(Shown(kFmPresetRowIds[r].check), r < 6) << r;
  EnterFor(0x3110, kEurope, {8750});
  for (int r = 0; r < 10; ++r) {
    EXPECT_TRUE(Shown(kFmPresetRowIds[r].check)) << r;
    EXPECT_TRUE(Shown(kFmPresetRowIds[r].spin)) << r;
    EXPECT_FALSE(Shown(kFmPresetRowIds[r].value)) << "the spin's value field never shows";
  }
}

TEST_F(FmPageTest, ValuesRegionAndWhatTakesInput) {
  EnterFor(0x3110, kAmericas, {8750, 8760, 10790});  // 87.6 is off the Americas grid
  EXPECT_EQ(ShownRow(0), L"87.5");
  EXPECT_EQ(Preset(1), 0) << "a preset the region does not accept is emptied";
  EXPECT_EQ(ShownRow(1), L"Empty");
  EXPECT_EQ(ShownRow(2), L"107.9");
  EXPECT_TRUE(Usable(kFmPresetRowIds[0].text));
  EXPECT_FALSE(Usable(kFmPresetRowIds[1].text)) << "an empty row takes no value";
  EXPECT_TRUE(Usable(kFmPresetRowIds[1].check));
  EXPECT_EQ(static_cast<CComboBox*>(Item(IDC_FM_REGION_LIST))->GetCurSel(), kAmericas);
  EXPECT_TRUE(Shown(IDC_FM_REGION_LABEL));
  EXPECT_EQ(platform::testing::Driver::Text(Item(IDC_FM_NOTE)->GetSafeHwnd()), L"");

  // A region word outside the six reads as Worldwide.
  EnterFor(0x3110, 9, {7600, 10800});
  EXPECT_EQ(static_cast<CComboBox*>(Item(IDC_FM_REGION_LIST))->GetCurSel(), 0);
  EXPECT_EQ(ShownRow(0), L"76.0");
  EXPECT_EQ(ShownRow(1), L"108.0");

  // The product with a fixed region shows no region list.
  EnterFor(0x3128, kEurope, {8750});
  EXPECT_FALSE(Shown(IDC_FM_REGION_LIST));
  EXPECT_FALSE(Shown(IDC_FM_REGION_LABEL));
  EXPECT_EQ(ShownRow(0), L"87.5");

  // A product without the page ends on DEVICE SETTING.
  EnterFor(0x4D10, kEurope, {8750});
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
}

TEST_F(FmPageTest, SpinStepsSnapAndWrapInTheAmericas) {
  EnterFor(0x3110, kAmericas, {8750, 10790});
  Spin(0, 8760);
  EXPECT_EQ(Preset(0), 8770);
  EXPECT_EQ(ShownRow(0), L"87.7");
  EXPECT_EQ(platform::testing::Driver::Text(Item(kFmPresetRowIds[0].value)->GetSafeHwnd()), L"8770");
  Spin(1, 10800);
  EXPECT_EQ(Preset(1), 8750) << "up from 107.9";
  Spin(1, 8740);
  EXPECT_EQ(Preset(1), 10790) << "down from 87.5";
  EXPECT_EQ(ShownRow(1), L"107.9");
  EXPECT_TRUE(Page().IsModified());
}

TEST_F(FmPageTest, TypedFrequenciesAreRoundedOrRefusedWithTheBand) {
  EnterFor(0x3110, kJapan, {9000});
  CString text;
  ExpectBox(&text);
  Type(0, L"96.0");
  EXPECT_EQ(text, CString::Formatted(TextFmPresetRange(kLanguageEnglish), 76.0, 95.0));
  EXPECT_NE(text.Find(L"76.0 MHz and 95.0 MHz"), -1);
  EXPECT_EQ(Preset(0), 9000) << "the refused value is not stored";
  EXPECT_EQ(ShownRow(0), L"90.0");
  for (const wchar_t* never : {L"1e40", L"nan", L"-3"}) {
    ExpectBox(&text);
    Type(0, never);
    EXPECT_NE(text.Find(L"should be between"), -1) << CString(never).ToUtf8();
    EXPECT_EQ(Preset(0), 9000);
  }

  EnterFor(0x3110, kEurope, {9000});
  Type(0, L"87.55");
  EXPECT_EQ(Preset(0), 8760);
  EXPECT_EQ(ShownRow(0), L"87.6");
  EXPECT_EQ(driver.UnansweredModals(), 0);

  EnterFor(0x3110, kAmericas, {9010});
  ExpectBox(&text);
  Type(0, L"87.55");
  EXPECT_EQ(text, TextFmPresetInvalid(kLanguageEnglish));
  EXPECT_EQ(Preset(0), 9010);
}

// Typing refuses at once what cannot be part of a frequency, so no letter
// ever meets the band's warning; the caret stays where the letter was typed.
TEST_F(FmPageTest, LettersAreRefusedAsTheyAreTyped) {
  EnterFor(0x3110, kEurope, {9000});
  CWnd* field = Item(kFmPresetRowIds[0].text);
  field->SetFocus();
  static_cast<CEdit*>(field)->SetSel(0, -1);
  driver.TypeText(L"8a7.5.x");
  EXPECT_EQ(ShownRow(0), L"87.5");
  int start = 0;
  int end = 0;
  static_cast<CEdit*>(field)->GetSel(start, end);
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 4);
  Item(IDC_FM_RDS_ENABLE)->SetFocus();
  driver.RunUntilIdle();
  EXPECT_EQ(driver.UnansweredModals(), 0) << "no warning";
  EXPECT_EQ(Preset(0), 8750);
}

TEST_F(FmPageTest, ACheckedRowStartsFromTheNearestPresetAboveThenBelowThenTheBand) {
  EnterFor(0x3110, kAsia, {9000, 10110, 0, 0, 9500});
  CheckRow(2, true);
  EXPECT_EQ(Preset(2), 10110) << "the row above";
  EXPECT_EQ(ShownRow(2), L"101.1");
  CheckRow(2, false);
  EXPECT_EQ(Preset(2), 0);
  EXPECT_EQ(ShownRow(2), L"Empty");
  EXPECT_FALSE(Usable(kFmPresetRowIds[2].text));

  EnterFor(0x3110, kJapan, {0, 0, 0, 9000});
  CheckRow(0, true);
  EXPECT_EQ(Preset(0), 9000) << "the row below";
  EnterFor(0x3110, kJapan, {});
  CheckRow(3, true);
  EXPECT_EQ(Preset(3), 7600) << "the band's lowest";
  CheckRow(3, false);
  CheckRow(3, true);
  EXPECT_EQ(Preset(3), 7600) << "checked again on the same position";
}

TEST_F(FmPageTest, ANewRegionEmptiesThePresetsItDoesNotAccept) {
  EnterFor(0x3110, 0, {7600, 9500, 9510, 10800});
  auto* list = static_cast<CComboBox*>(Item(IDC_FM_REGION_LIST));
  list->SetCurSel(kJapan);
  Command(IDC_FM_REGION_LIST, CBN_SELCHANGE);
  EXPECT_EQ(Page().m_settings.m_words[kWordFmRegion], kJapan);
  EXPECT_EQ(std::vector<int>({Preset(0), Preset(1), Preset(2), Preset(3)}), std::vector<int>({7600, 9500, 0, 0}));
  EXPECT_EQ(ShownRow(3), L"Empty");
}

TEST_F(FmPageTest, TheFmRadioFeatureGatesThePageOfItsProducts) {
  Recognize(0x3136, 1, 2);
  wizard->m_deviceSettings.m_words[kWordFmRadioFeature] = 0;
  wizard->EnterDeviceSettingSecondPage(0);
  driver.RunUntilIdle();
  EXPECT_EQ(platform::testing::Driver::Text(Item(IDC_FM_NOTE)->GetSafeHwnd()),
            g_textFmPresetsInactiveNote.At(kLanguageEnglish, 0));
  for (const int id : {IDC_FM_REGION_LIST, IDC_FM_DEFAULT, IDC_FM_CANCEL, IDC_FM_RDS_ENABLE, IDC_FM_TITLE,
                       kFmPresetRowIds[0].check, kFmPresetRowIds[9].unit}) {
    EXPECT_FALSE(Item(id)->IsWindowEnabled()) << id;
  }
}

TEST_F(FmPageTest, RdsDefaultAndCancel) {
  Recognize(0x4210, 1, 1);
  wizard->m_deviceSettings.m_words[kWordFmRegion] = kEurope;
  wizard->m_deviceSettings.m_words[kWordFmFirstPreset] = 9000;
  wizard->EnterDeviceSettingSecondPage(0);
  driver.RunUntilIdle();
  Command(IDC_FM_RDS_ENABLE, BN_CLICKED);
  EXPECT_EQ(Page().m_settings.m_words[kWordFmRds], 1);
  EXPECT_EQ(Page().IsDlgButtonChecked(IDC_FM_RDS_DISABLE), BST_UNCHECKED);
  Command(IDC_FM_DEFAULT, BN_CLICKED);
  EXPECT_EQ(Page().m_settings.m_words[kWordFmRegion], kAmericas) << "0x4210 from firmware 1.1";
  EXPECT_EQ(Preset(0), 0);
  EXPECT_EQ(Page().m_settings.m_words[kWordFmRds], 0);
  Command(IDC_FM_CANCEL, BN_CLICKED);
  EXPECT_FALSE(Page().IsModified());
  EXPECT_EQ(ShownRow(0), L"90.0");
  EXPECT_EQ(static_cast<CComboBox*>(Item(IDC_FM_REGION_LIST))->GetCurSel(), kEurope);
}

// A product the store route cannot write: the save says so and keeps the
// record.
TEST_F(FmPageTest, ASaveThatWritesNothingIsAFailure) {
  EnterFor(0x5630, kEurope, {9000});
  Spin(0, 9010);
  ASSERT_TRUE(Page().IsModified());
  CString text;
  CString status;
  int recorded = 0;
  int shown = 0;
  driver.OnNextModal([&](platform::testing::ModalDialog& box) {
    text = box.Text(IDC_MESSAGE_TEXT);
    status = wizard->GetStatusText();
    recorded = wizard->m_deviceSettings.m_words[kWordFmFirstPreset];
    shown = Preset(0);
    box.End(IDOK);
  });
  Page().WriteToDevice();
  driver.RunUntilIdle();
  EXPECT_EQ(text, MessageTextDeviceNotConnected(kLanguageEnglish));
  EXPECT_EQ(status, L"Failed to save device setting. Not the recognized device");
  EXPECT_EQ(recorded, 9000) << "the record is kept";
  EXPECT_EQ(shown, 9000) << "the page is back on the record";
  EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME);
}

}  // namespace
}  // namespace fm_presets_page_test
