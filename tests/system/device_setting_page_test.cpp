// The DEVICE SETTING page: which presentation each product gets (its fixed
// rows, the grid, or nothing), the rows' captions, values and places, what
// their buttons change, the help boxes, and the busy state.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "grid/cell_buttons.h"
#include "grid/cell_drop_down.h"
#include "model/legacy_layouts.h"
#include "model/legacy_switches.h"
#include "model/product_catalogue.h"
#include "pages/settings/legacy_row_controls.h"
#include "platform/system/shell.h"
#include "platform/ui/paint_dc.h"
#include "res/resource_ids.h"
#include "tests/system/wizard_fixture.h"
#include "text/common_words.h"
#include "text/help_texts_1.h"

namespace device_setting_page_test {
namespace {

using wizard_test::StartedWizardTest;

// Fixture on top of the started wizard. Its helpers recognise a product, enter the settings page
// and read the page's controls by id, so each test talks in control ids and not in window handles.
class SettingPageTest : public StartedWizardTest {
 protected:
  // Every helper below goes through this reference, so they all read the single page object that
  // EnterDeviceSettingPage fills.
  CDialogDeviceSetting& Page() { return wizard->m_settingPage; }

  // Recognised as this product and firmware, the record changed by edit,
  // then the page entered.
  template <class Edit>
  void EnterFor(int productId, int major, int minor, Edit edit) {
    // The steps run in a fixed order: recognition, then the caller's edit, then entering the page.
    // This way the page is built from the edited record, and the tests' expected checks depend on
    // that.
    Recognize(productId, major, minor);
    edit(wizard->m_deviceSettings);
    wizard->EnterDeviceSettingPage(0);
    // Lets the messages queued by entering the page run before the assert checks the current page
    // and before callers read any control.
    driver.RunUntilIdle();
    // This fatal assert sits inside a helper, so it only leaves EnterFor. The calling test carries
    // on, and its later expectations then report the failure.
    ASSERT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  }
  // Overload for callers that take the record exactly as recognition left it. It passes an edit
  // that does nothing.
  void EnterFor(int productId, int major, int minor) {
    EnterFor(productId, major, minor, [](CDeviceSettings&) {});
  }

  CWnd* Item(int id) { return Page().GetDlgItem(id); }
  // Reads only the control's own WS_VISIBLE style bit, not the visibility of its parents. A
  // control therefore counts as shown by what the page set on it.
  bool Shown(int id) { return (Item(id)->GetStyle() & WS_VISIBLE) != 0; }
  // A control counts as usable only if it is both shown and enabled. A control that is shown but
  // disabled is not usable.
  bool Usable(int id) { return Shown(id) && Item(id)->IsWindowEnabled(); }
  // Only BST_CHECKED counts as checked. An indeterminate state reads as not checked.
  bool Checked(int id) { return Page().IsDlgButtonChecked(id) == BST_CHECKED; }
  // Converts the control's screen rectangle to page client coordinates. The placement tests can
  // then compare it with page-relative margins and row pitches.
  CRect PlaceOf(int id) {
    CRect r;
    Item(id)->GetWindowRect(&r);
    Page().ScreenToClient(&r);
    return r;
  }
  // The rows whose label shows.
  std::set<LegacyRow> ShownRows() {
    // A row counts as shown by its label alone. LegacyRowControlTable maps each row to its label
    // id.
    std::set<LegacyRow> rows;
    for (const LegacyRowControls& row : LegacyRowControlTable()) {
      if (Shown(row.label)) rows.insert(row.row);
    }
    return rows;
  }
  void ClickButton(int id) {
    // Sends the same WM_COMMAND/BN_CLICKED notification a real click would send, with the button's
    // handle as lParam. It reaches the page's handler directly, even when the button itself is
    // disabled, so busy tests exercise the handler's own refusal.
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)->GetSafeHwnd()));
    // Lets any work the handler queued finish before the caller reads the page.
    driver.RunUntilIdle();
  }
};

using R = LegacyRow;

// No product is both: the two presentations' lists never meet.
TEST(SettingPresentation, NoProductHasBothTheFixedRowsAndTheGrid) {
  // One record is reused for every id. Only its firmware changes, because FindLegacyLayout can
  // choose a layout by the record's firmware.
  CDeviceSettings record;
  // Scans every 16-bit product id at four major versions. A failure prints the id in hex.
  for (int id = 0; id <= 0xFFFF; ++id) {
    for (const int major : {1, 3, 4, 5}) {
      record.m_firmware = FirmwareVersion{major, 1, 0, 0, 0};
      EXPECT_FALSE(FindLegacyLayout(id, record) != nullptr && IsSettingsGridProduct(id)) << std::hex << id;
    }
  }
  // 0x682A lies numerically between two listed ids but is not listed. The grid list is therefore
  // not a plain numeric hex range.
  EXPECT_TRUE(IsSettingsGridProduct(0x6829)) << "the grid list's 0x6828 to 0x6831 are four ids";
  EXPECT_TRUE(IsSettingsGridProduct(0x6830));
  EXPECT_FALSE(IsSettingsGridProduct(0x682A));
}

// Over the catalogue: every product that offers the DEVICE SETTING page shows
// its fixed rows or the grid there, at every firmware, but for two that
// neither list names; they show the grid once it has rows for them.
TEST(SettingPresentation, EveryProductWithThePageHasSomethingToShow) {
  // The only products expected to offer the page while neither presentation names them.
  const std::set<int> outsideBothLists{0x3010, 0x3020};
  std::set<int> withNothing;
  for (const ModelNames& model : CatalogueModelNames()) {
    for (const int major : {0, 1, 2, 3, 4, 5, 6}) {
      for (const int minor : {0, 1, 2, 5, 9}) {
        int count = 0;
        // GetSettingsPages fills the first count entries of kinds. The array is sized for the
        // largest possible number of sub-pages.
        int kinds[kMaxSubPages] = {};
        int selected = 0;
        GetSettingsPages(model.productId, major, minor, &count, kinds, &selected, 0);
        // std::find returns kinds + count when SUBPAGE_BASIC is absent. Products whose page list
        // lacks the DEVICE SETTING page are skipped at that firmware.
        if (std::find(kinds, kinds + count, SUBPAGE_BASIC) == kinds + count) continue;
        CDeviceSettings record;
        record.m_firmware = FirmwareVersion{major, minor, 0, 0, 0};
        // A product lands in withNothing if, at any tried firmware, it is neither a grid product
        // nor has a fixed layout.
        if (!IsSettingsGridProduct(model.productId) && FindLegacyLayout(model.productId, record) == nullptr) {
          withNothing.insert(model.productId);
        }
      }
    }
  }
  // Comparing the whole set checks two things: no other product is left with nothing, and both
  // expected ids really do reach the page.
  EXPECT_EQ(withNothing, outsideBothLists);
}

TEST_F(SettingPageTest, EachProductShowsItsRowsTheGridOrNothing) {
  struct Case {
    const char* name;
    int productId;
    int major, minor;
    std::set<LegacyRow> rows;
    bool grid;
  };
  // The two 0x4D10 cases differ only in minor version. At 4.1 the EDR note and packet-loss
  // concealment rows appear; at 4.2 they do not. The fixed rows therefore depend on firmware as
  // well as product.
  const Case cases[] = {
      {"0x4D10 at 4.1",
       0x4D10,
       4,
       1,
       {R::VoxPhone, R::VoxIntercom, R::Edr, R::EdrNote, R::PacketLossConcealment, R::HighQualityA2dp,
        R::MicrophoneBoosting},
       false},
      {"0x4D10 at 4.2",
       0x4D10,
       4,
       2,
       {R::VoxPhone, R::VoxIntercom, R::Edr, R::HighQualityA2dp, R::MicrophoneBoosting},
       false},
      {"0x2020 at 1.1",
       0x2020,
       1,
       1,
       {R::VoxPhone, R::VoxIntercom, R::Edr, R::HighQualityA2dp, R::Sidetone, R::HushmarkControl},
       false},
      {"0x4120",
       0x4120,
       1,
       0,
       {R::Edr, R::HighQualityA2dp, R::Sidetone, R::HushmarkControl, R::AutoGainControl},
       false},
      {"0x5210", 0x5210, 1, 0, {R::RadioTransmitGain, R::AudioChannelTimeout}, false},
      {"0x5070 at 4.2", 0x5070, 4, 2, {R::VoxPhone, R::VoxIntercom, R::Edr, R::HighQualityA2dp}, false},
      {"a grid product", 0x6042, 1, 0, {}, true},
      {"in neither list", 0x5345, 1, 0, {}, false},
  };
  // Every case re-enters the page on the same fixture. Each check must therefore hold whatever
  // product was shown before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterFor(c.productId, c.major, c.minor);
    EXPECT_EQ(ShownRows(), c.rows);
    EXPECT_EQ(Shown(IDC_SETTINGS_GRID), c.grid);
    // Ties the restart note to having fixed rows. The grid case and the "neither" case both expect
    // it hidden.
    EXPECT_EQ(Shown(IDC_RESTART_NOTE), !c.rows.empty()) << "the restart note comes with every set of rows";
    EXPECT_FALSE(Shown(IDC_SETTING_MORE));
    EXPECT_TRUE(Shown(IDC_SETTING_DEFAULT));
    EXPECT_TRUE(Shown(IDC_SETTING_CANCEL));
    EXPECT_FALSE(Page().IsModified()) << "nothing changed yet";
    // SAVE stays disabled until the working copy differs from the record.
    EXPECT_FALSE(Enabled(IDC_ACTION)) << "SAVE";
  }
}

// Busy: what shows stays, and nothing of the page takes a click.
TEST_F(SettingPageTest, BusyDisablesWithoutHiding) {
  // One fixed-row product and one grid product. Both are entered at 4.1, which gives 0x4D10 its
  // packet-loss concealment row.
  for (const int productId : {0x4D10, 0x6042}) {
    EnterFor(productId, 4, 1);
    wizard->m_busy = 1;
    // The page is refreshed after the flag is set, so the controls' enabled state reflects the
    // busy flag before it is checked.
    Page().RefreshControls();
    if (productId == 0x6042) {
      EXPECT_TRUE(Shown(IDC_SETTINGS_GRID));
      EXPECT_FALSE(Page().m_grid.IsWindowEnabled());
    } else {
      for (const int id : {IDC_EDR_ENABLE, IDC_EDR_DISABLE, IDC_EDR_HELP, IDC_PLC_ENABLE}) {
        EXPECT_TRUE(Shown(id)) << id;
        EXPECT_FALSE(Item(id)->IsWindowEnabled()) << id;
      }
      // ClickButton sends the notification past the disabled button. This checks that the page's
      // handler itself ignores the press while busy.
      ClickButton(IDC_EDR_DISABLE);
      EXPECT_EQ(Page().m_settings.m_edr, wizard->m_deviceSettings.m_edr) << "a click while busy changes nothing";
    }
    // Cleared again so that the next product is entered and refreshed as not busy.
    wizard->m_busy = 0;
  }
}

TEST_F(SettingPageTest, TheRestartNoteButtonAndTheGridColumnsFollowTheLanguage) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    wizard->m_language = language;
    EnterFor(0x4D10, 4, 2);
    // Only these three languages make the restart note's button usable on the fixed-row page.
    const bool wanted = language == kLanguageFrench || language == kLanguageDutch || language == kLanguageRussian;
    EXPECT_EQ(Usable(IDC_RESTART_NOTE_BUTTON), wanted) << language;
    EnterFor(0x6042, 1, 0);
    // The grid product hides this button in every language, including the three above.
    EXPECT_FALSE(Shown(IDC_RESTART_NOTE_BUTTON)) << "only with the fixed rows";
  }
  // The grid's columns take their usual widths where the texts fit them,
  // and the value column grows where a language's options need more ("Выключить").
  struct Widths {
    int productId;
    int language;
    bool wider;
  };
  // Each product is checked in a language where its options fit the usual value width and in one
  // where they need more.
  for (const Widths& w : {Widths{0x5510, kLanguageEnglish, false}, Widths{0x5510, kLanguageRussian, true},
                          Widths{0x6042, kLanguageGerman, true}, Widths{0x6042, kLanguageEnglish, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << w.productId << std::dec << " in language " << w.language);
    wizard->m_language = w.language;
    EnterFor(w.productId, 1, 0);
    CRect grid;
    Page().m_grid.GetClientRect(&grid);
    const int name = Page().m_grid.GetColumnWidth(1);
    const int value = Page().m_grid.GetColumnWidth(2);
    // The help, name and value columns start at 30, 310 and 170. Only the value column may grow
    // past its usual width.
    EXPECT_EQ(Page().m_grid.GetColumnWidth(0), 30);
    EXPECT_EQ(name, 310);
    if (w.wider) {
      EXPECT_GT(value, 170);
    } else {
      EXPECT_EQ(value, 170);
    }
    // With a vertical bar shown, the client rectangle already excludes it. Without one, the bar's
    // width is kept free anyway. For example, English on 0x5510 needs 30 + 310 + 170 = 510 to fit
    // within the client width minus SM_CXVSCROLL, so a bar that appears later does not force a
    // horizontal scroll.
    const bool barShown = (Page().m_grid.GetStyle() & WS_VSCROLL) != 0;
    EXPECT_LE(30 + name + value, grid.Width() - (barShown ? 0 : GetSystemMetrics(SM_CXVSCROLL))) << "beside the scroll bar";
  }
}

// A fixed row's label stands on the line of its buttons' captions: the
// lowest dark pixel row of each (no letter of these rows reaches below it).
TEST_F(SettingPageTest, AFixedRowsLabelStandsOnItsButtonsLine) {
  EnterFor(0x4D10, 4, 2);
  wizard->m_aboutButton.SetFocus();  // off the rows: a focus mark is no letter
  // Invalidate and run until idle, so the page is repainted without a focus mark before its pixels
  // are read.
  Page().Invalidate();
  driver.RunUntilIdle();
  // Scans the control's rectangle from its bottom row upwards and returns the first row that holds
  // a dark pixel. A pixel is dark when its R, G and B sum to less than 300: (99, 99, 99) sums to
  // 297 and counts, (100, 100, 100) sums to 300 and does not. Returns -1 if no pixel is dark.
  const auto baseline = [&](int id, int skipLeft) {
    const CRect r = PlaceOf(id);
    for (int y = r.bottom - 1; y >= r.top; --y) {
      for (int x = r.left + skipLeft; x < r.right; ++x) {
        const COLORREF c = driver.PixelAt(Page().GetSafeHwnd(), CPoint(x, y));
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 300) return y;
      }
    }
    return -1;
  };
  // Skips the radio's circle at the left of each button, so only caption letters set the buttons'
  // baseline.
  constexpr int kPastTheCircle = 18;
  for (const LegacyRow row : {R::VoxPhone, R::VoxIntercom}) {
    const LegacyRowControls& controls = ControlsOf(row);
    const int label = baseline(controls.label, 0);
    // Without this, a label with no dark pixel (-1) would match buttons that also return -1, and
    // the test would pass with nothing drawn.
    ASSERT_GE(label, 0) << controls.label;
    EXPECT_EQ(label, baseline(controls.enable, kPastTheCircle)) << "label " << controls.label;
    EXPECT_EQ(label, baseline(controls.disable, kPastTheCircle)) << "label " << controls.label;
  }
}

// DEFAULT and CANCEL stand in one place on the three settings pages of a
// product; a product whose page names no place for them has them at the
// template's place, whatever product came before.
TEST_F(SettingPageTest, DefaultAndCancelStayPutBetweenTheSubPages) {
  // Same conversion as PlaceOf, but for any of the three settings pages.
  const auto placeOn = [&](CDialog& page, int id) {
    CRect r;
    page.GetDlgItem(id)->GetWindowRect(&r);
    page.ScreenToClient(&r);
    return r;
  };
  // Filled from the first product entered, 0x6838, while it is still empty.
  CRect home[2];
  // 0x6838 comes back last, after 0x6042 and 0x4D10. The return visit checks that its places do
  // not depend on the product shown before.
  for (const int productId : {0x6838, 0x6042, 0x4D10, 0x6838}) {
    SCOPED_TRACE(testing::Message() << std::hex << productId);
    // 0x4D10 is entered at firmware 4.3; the others at 1.6.
    EnterFor(productId, productId == 0x4D10 ? 4 : 1, productId == 0x4D10 ? 3 : 6);
    const CRect basic[2] = {placeOn(Page(), IDC_SETTING_DEFAULT), placeOn(Page(), IDC_SETTING_CANCEL)};
    // Takes the basic page's places only on the first pass, when home is still empty.
    if (home[0].IsRectEmpty()) std::copy(std::begin(basic), std::end(basic), std::begin(home));
    if (productId == 0x6838) {
      EXPECT_EQ(basic[0], home[0]);
      EXPECT_EQ(basic[1], home[1]);
    }
    // The speed dial page must put its DEFAULT and CANCEL where the basic page has them, for every
    // product in the list.
    wizard->EnterDeviceSettingSpeedDialPage(0);
    driver.RunUntilIdle();
    ASSERT_EQ(wizard->m_currentPage, PAGE_SETTING_SPEED_DIAL);
    EXPECT_EQ(placeOn(wizard->m_speedDialPage, IDC_SPEED_DIAL_DEFAULT), basic[0]);
    EXPECT_EQ(placeOn(wizard->m_speedDialPage, IDC_SPEED_DIAL_CANCEL), basic[1]);
    // Only 0x6042 also goes to the second page, whose buttons must sit at the same places.
    if (productId == 0x6042) {
      wizard->EnterDeviceSettingSecondPage(0);
      driver.RunUntilIdle();
      ASSERT_EQ(wizard->m_currentPage, PAGE_SETTING_SECOND);
      EXPECT_EQ(placeOn(wizard->m_fmPage, IDC_FM_DEFAULT), basic[0]);
      EXPECT_EQ(placeOn(wizard->m_fmPage, IDC_FM_CANCEL), basic[1]);
    }
  }
}

// The rows go one under the other: the band (the page) less its margins in
// at least 8 rows, each control centred in its row.
TEST_F(SettingPageTest, RowsArePlacedByTheirLayout) {
  // Divides the page's height, less a margin at top and bottom, into rows of equal pitch, counting
  // at least 8 rows. It then centres the control within its row. For example, a page 400 high with
  // margin 5 and 6.5 rows gives a pitch of 390 / 8 = 48.75. Row 4 with a control 20 high then
  // gives 5 + 195 + 14.375, truncated to 214.
  const auto expectedTop = [&](float rowCount, int margin, float row, int id) {
    CRect page;
    Page().GetWindowRect(&page);
    const double pitch = (page.Height() - 2.0 * margin) / std::max(rowCount, 8.0F);
    const int height = PlaceOf(id).Height();
    // static_cast truncates the fractional top towards zero. When the control is taller than the
    // pitch, no centring offset is added.
    return static_cast<int>(margin + pitch * row + (pitch > height ? (pitch - height) / 2 : 0));
  };
  struct Case {
    int major, minor;
    float rowCount;
    int margin;
    int id;
    float row;
  };
  // Every case uses 0x4D10. The firmware picks the layout, which sets the row count and the
  // margin; the row can be a half row.
  const Case cases[] = {
      {3, 9, 6.5F, 5, IDC_EDR_NOTE, 4},        {3, 9, 6.5F, 5, IDC_SETTING_DEFAULT, 0},
      {4, 0, 7.5F, 5, IDC_PLC_LABEL, 5.5F},    {4, 1, 9.5F, 2, IDC_MIC_BOOST_ENABLE, 7.5F},
      {4, 1, 9.5F, 2, IDC_RESTART_NOTE, 8.5F}, {4, 2, 8, 5, IDC_MIC_BOOST_HELP, 5},
  };
  for (const Case& c : cases) {
    EnterFor(0x4D10, c.major, c.minor);
    EXPECT_EQ(PlaceOf(c.id).top, expectedTop(c.rowCount, c.margin, c.row, c.id))
        << c.major << "." << c.minor << " " << c.id;
  }
  // The gain and time-out rows keep their places in the template.
  EnterFor(0x5210, 1, 0);
  // 0x5210 is not spread by a row count. Its controls keep their template places, checked here
  // only by their order from top to bottom.
  EXPECT_LT(PlaceOf(IDC_GAIN_LABEL).bottom, PlaceOf(IDC_TIMEOUT_LABEL).top);
  EXPECT_LT(PlaceOf(IDC_SETTING_DEFAULT).bottom, PlaceOf(IDC_GAIN_LOW).top);
}

TEST_F(SettingPageTest, PairsShowTheWorkingCopy) {
  struct Case {
    const char* name;
    int productId;
    int major, minor;
    // A plain function pointer, which the captureless lambdas in the table convert to.
    void (*edit)(CDeviceSettings&);
    std::vector<int> checked;
    std::vector<int> unchecked;
  };
  const Case cases[] = {
      {"EDR off below 4.0", 0x4D10, 3, 9, [](CDeviceSettings& s) { s.m_edr = 1; }, {IDC_EDR_DISABLE}, {IDC_EDR_ENABLE}},
      {"EDR off at 4.0", 0x4D10, 4, 0, [](CDeviceSettings& s) { s.m_edr = 1; }, {IDC_EDR_DISABLE}, {IDC_EDR_ENABLE}},
      {"word 0 of 0x4D16",
       0x4D16,
       1,
       0,
       [](CDeviceSettings& s) {
         // The separate fields are set against the checks the case expects. The case passes only
         // if 0x4D16's pairs read word 0 rather than those fields.
         s.m_words[0] = 0x0104;
         s.m_handsfreeVox = 1;
         s.m_edr = 0;
         s.m_bitpoolRate = 1;
         s.m_sidetone = 0;
       },
       {IDC_VOX_PHONE_DISABLE, IDC_EDR_DISABLE, IDC_A2DP_DISABLE, IDC_SIDETONE_ENABLE},
       {IDC_VOX_PHONE_ENABLE, IDC_EDR_ENABLE, IDC_A2DP_ENABLE, IDC_SIDETONE_DISABLE}},
      {"0x4120's inverted pairs",
       0x4120,
       1,
       0,
       [](CDeviceSettings& s) {
         // 0x4120 shows these pairs inverted: a stored 0 checks Enable, and a stored 1 checks
         // Disable.
         s.m_hushmarkControl = 0;
         s.m_autoGainControl = 1;
       },
       {IDC_HUSHMARK_ENABLE, IDC_AGC_DISABLE},
       {IDC_HUSHMARK_DISABLE, IDC_AGC_ENABLE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterFor(c.productId, c.major, c.minor, c.edit);
    for (const int id : c.checked) EXPECT_TRUE(Checked(id)) << id;
    for (const int id : c.unchecked) EXPECT_FALSE(Checked(id)) << id;
  }
}

TEST_F(SettingPageTest, GainAndTimeoutOf0x5210) {
  // Each stored gain maps to its button: 12 to low, 15 to medium, 17 to high. A stored 0, which
  // matches none of them, shows as medium.
  for (const auto& [stored, button] : {std::pair{12, IDC_GAIN_LOW}, std::pair{15, IDC_GAIN_MEDIUM},
                                       std::pair{17, IDC_GAIN_HIGH}, std::pair{0, IDC_GAIN_MEDIUM}}) {
    const int gain = stored;
    // The lambda captures gain by value. EnterFor is a template, so the capturing lambda needs no
    // conversion to a function pointer.
    EnterFor(0x5210, 1, 0, [gain](CDeviceSettings& s) {
      s.m_radioTransmitGain = gain;
      s.m_audioChannelTimeout = 30;
    });
    // Exactly one gain button is checked, and it is the expected one.
    for (const GainButton& other : kGainButtons) EXPECT_EQ(Checked(other.id), other.id == button) << gain;
  }
  // The page read here is the last one from the loop, entered with a stored gain of 0 and a
  // time-out of 30.
  CString text;
  Page().GetDlgItemText(IDC_TIMEOUT_EDIT, text);
  EXPECT_EQ(text, L"30");
  EXPECT_EQ(Page().m_settings.m_audioChannelTimeout, 30) << "the field's round trip keeps it";
  // Entering the page, including filling the time-out field and reading it back, does not count as
  // a change.
  EXPECT_FALSE(Page().IsModified());

  ClickButton(IDC_GAIN_HIGH);
  // Pressing the high button stores 17 in the working copy.
  EXPECT_EQ(Page().m_settings.m_radioTransmitGain, 17);
  EXPECT_TRUE(Checked(IDC_GAIN_HIGH));
  EXPECT_FALSE(Checked(IDC_GAIN_MEDIUM));
  EXPECT_TRUE(Enabled(IDC_ACTION)) << "SAVE follows the change";

  // A stored time-out the field cannot take is kept within 3 to 60.
  EnterFor(0x5210, 1, 0, [](CDeviceSettings& s) { s.m_audioChannelTimeout = 75; });
  // A stored 75 is brought down to the top of the 3 to 60 range.
  EXPECT_EQ(Page().m_settings.m_audioChannelTimeout, 60);
}

// Enable then Disable on every pair a product shows: the record changes only
// at the pair's own place, and the page shows what was stored.
TEST_F(SettingPageTest, EveryPairStoresWhatItShows) {
  struct Case {
    int productId;
    int major, minor;
  };
  for (const Case& c : {Case{0x4D76, 1, 0}, Case{0x4D16, 1, 0}, Case{0x4D10, 4, 1}, Case{0x4D10, 3, 0},
                        Case{0x4120, 1, 0}, Case{0x2020, 1, 1}}) {
    EnterFor(c.productId, c.major, c.minor);
    // The layout is looked up again from the same record the page was entered with, so the loop
    // walks exactly the rows the page placed.
    const LegacyLayout* layout = FindLegacyLayout(c.productId, wizard->m_deviceSettings);
    ASSERT_NE(layout, nullptr);
    for (const LegacyPlacement& placement : layout->rows) {
      const LegacyRowControls& row = ControlsOf(placement.row);
      // Rows with no Enable button, such as notes, have nothing to press.
      if (row.enable == 0) continue;
      SCOPED_TRACE(testing::Message() << std::hex << c.productId << " row " << row.label);
      // Pressing Enable, then Disable, then Enable changes the state at least once and is checked
      // in both directions, whatever state the row started in.
      for (const bool enable : {true, false, true}) {
        const CDeviceSettings before = Page().m_settings;
        ClickButton(enable ? row.enable : row.disable);
        EXPECT_EQ(Checked(row.enable), enable);
        EXPECT_EQ(Checked(row.disable), !enable);
        // Refilling the controls from the working copy must show the same choice, so the press was
        // stored and not just drawn.
        Page().RefreshValues();
        EXPECT_EQ(Checked(row.enable), enable) << "shown again from the working copy";
        CDeviceSettings reverted = Page().m_settings;
        // Sets only this row's switch back to its earlier value. Any difference that remains after
        // that must lie somewhere else in the record.
        SetLegacySwitch(*FindLegacySwitch(placement.row, c.productId), reverted,
                        IsLegacySwitchEnabled(*FindLegacySwitch(placement.row, c.productId), before));
        EXPECT_FALSE(reverted.IsDifferentFrom(before, TRUE)) << "nothing else changed";
      }
    }
  }
}

// Unit test of SetLegacySwitch without the page. The same row stores into a different field or bit
// depending on the product.
TEST(LegacySwitches, EachProductGroupStoresItsOwnWay) {
  struct Case {
    const char* name;
    LegacyRow row;
    int productId;
    bool enable;
    bool (*check)(const CDeviceSettings&);
  };
  const Case cases[] = {
      {"0x4D76 intercom in word 0", R::VoxIntercom, 0x4D76, true,
       [](const CDeviceSettings& s) { return (s.m_words[0] & 2) != 0 && s.m_intercomVox == 0; }},
      {"0x4D16 intercom flag", R::VoxIntercom, 0x4D16, true,
       [](const CDeviceSettings& s) { return s.m_intercomVox == 1 && s.m_words[0] == 0; }},
      {"0x4D76 A2DP off", R::HighQualityA2dp, 0x4D76, false,
       [](const CDeviceSettings& s) { return (s.m_words[0] & 0x20) == 0; }},
      {"0x4210 EDR on", R::Edr, 0x4210, true, [](const CDeviceSettings& s) { return s.m_edr == 0; }},
      {"0x4D16 EDR on", R::Edr, 0x4D16, true,
       [](const CDeviceSettings& s) { return (s.m_words[0] & 4) == 0 && s.m_edr == 1; }},
      {"0x4210 VOX phone in word 2", R::VoxPhone, 0x4210, true,
       [](const CDeviceSettings& s) { return s.GetVoxPhoneW2At15() != 0 && s.m_handsfreeVox == 0; }},
      {"Audio Boost on stores 0", R::AudioBoost, 0x4D10, true,
       [](const CDeviceSettings& s) { return s.m_words[18] == 0; }},
  };
  for (const Case& c : cases) {
    CDeviceSettings s;
    // Each case starts from the state opposite its target. m_edr starts at 1 and word 18 at 1.
    // Word 0 starts with bit 0x20 set for the A2DP case, bit 4 set for 0x4D16's EDR case, and 0
    // otherwise.
    s.m_edr = 1;
    s.m_words[0] = c.row == R::HighQualityA2dp ? 0x20 : (c.productId == 0x4D16 && c.row == R::Edr ? 4 : 0);
    s.m_words[18] = 1;
    // Dereferences the lookup without checking it, so every case must name a row that the product
    // has a switch for.
    SetLegacySwitch(*FindLegacySwitch(c.row, c.productId), s, c.enable);
    EXPECT_TRUE(c.check(s)) << c.name;
  }
}

TEST_F(SettingPageTest, HelpBoxesShowTheirTextAndOnlySendEmailOpensTheAddress) {
  std::vector<CString> opened;
  // Records each target the shell would open, so no address is actually opened.
  platform::SetShellOpenHookForTests([&](const platform::ShellOpenRequest& r) { opened.push_back(r.target); });
  EnterFor(0x4D10, 4, 1);
  CString text;
  SIZE size{};
  // The handling of the next modal box is set up before the click. ClickButton's SendMessage does
  // not return until the modal help box closes.
  const auto answer = [&](UINT key, bool pressSecond) {
    // key and pressSecond are copied into the handler, while text and size are written back
    // through references.
    driver.OnNextModal([&, key, pressSecond](platform::testing::ModalDialog& box) {
      text = box.Text(IDC_MESSAGE_TEXT);
      size = box.WindowSize();
      if (pressSecond) {
        // The box's second button has the id IDCANCEL. Clicking it is what opens the support
        // address.
        box.Click(IDCANCEL);
      } else {
        driver.KeyPress(key);
      }
    });
  };
  answer(VK_ESCAPE, false);
  ClickButton(IDC_EDR_HELP);
  EXPECT_EQ(text, help::HelpTextEdr(kLanguageEnglish));
  // The English help box is 510 by 200.
  EXPECT_EQ(size.cx, 510);
  EXPECT_EQ(size.cy, 200);
  EXPECT_TRUE(opened.empty()) << "Escape only closes the box";
  answer(0, true);
  ClickButton(IDC_EDR_HELP);
  // Exactly one shell request was made, and it came from the second button.
  EXPECT_EQ(opened.size(), 1u) << "SEND Email opens the support address";

  // The model's name goes into the text; Japanese boxes may be larger.
  wizard->m_language = kLanguageJapanese;
  answer(VK_RETURN, false);
  ClickButton(IDC_MIC_BOOST_HELP);
  // In Japanese the same kind of box is 550 by 250.
  EXPECT_EQ(size.cx, 550);
  EXPECT_EQ(size.cy, 250);
  wizard->m_language = kLanguageEnglish;
  answer(VK_RETURN, false);
  ClickButton(IDC_GAIN_HELP);
  CString model;
  // Fetches 0x4D10's model name, which the gain help text must contain.
  GetModelName(model, 0x4D10, FALSE);
  EXPECT_NE(text.Find(model), -1) << "the model's name";
  // An empty hook puts the shell back for the tests that follow.
  platform::SetShellOpenHookForTests({});
}

TEST_F(SettingPageTest, JapaneseDrawsTheEdrNoteOneUnitLarger) {
  const auto heightOf = [&](int id) {
    LOGFONTW font{};
    Item(id)->GetFont()->GetLogFont(&font);
    // With the usual negative lfHeight, a value one lower means a font one unit larger.
    return font.lfHeight;
  };
  EnterFor(0x4D10, 3, 9);
  EXPECT_EQ(heightOf(IDC_EDR_NOTE), heightOf(IDC_EDR_LABEL));
  EXPECT_TRUE(wizard_test::IsBold(Item(IDC_EDR_NOTE)->GetSafeHwnd()));
  wizard->m_language = kLanguageJapanese;
  // Only the fonts are applied again after the language changes. The page is not re-entered.
  Page().ApplyBoldFont();
  EXPECT_EQ(heightOf(IDC_EDR_NOTE), heightOf(IDC_EDR_LABEL) - 1);
}

TEST_F(SettingPageTest, EnteringAgainShowsTheRecordNotTheEarlierEdits) {
  EnterFor(0x4D10, 4, 2);
  // Presses whichever VOX phone button is not checked, so a change is made whatever the starting
  // state.
  ClickButton(Checked(IDC_VOX_PHONE_ENABLE) ? IDC_VOX_PHONE_DISABLE : IDC_VOX_PHONE_ENABLE);
  ASSERT_TRUE(Page().IsModified());
  // Moving the current page away makes the following EnterDeviceSettingPage a fresh entry that
  // reloads from the record.
  wizard->m_currentPage = PAGE_FIRMWARE_UPDATE;  // left without saving
  wizard->EnterDeviceSettingPage(0);
  driver.RunUntilIdle();
  EXPECT_FALSE(Page().IsModified());
  // The pair shows the stored field again, not the earlier unsaved press.
  EXPECT_EQ(Checked(IDC_VOX_PHONE_ENABLE), wizard->m_deviceSettings.m_handsfreeVox != 0);
}

// Every caption the page shows fits its control, in every language.
TEST_F(SettingPageTest, CaptionsFitTheirControlsInEveryLanguage) {
  constexpr int kRadioMark = 16;  // the radio's circle and the gap after it
  const auto fits = [&](int id) {
    CWnd* control = Item(id);
    CString caption;
    control->GetWindowText(caption);
    CClientDC dc(control);
    CFont* old = dc.SelectObject(control->GetFont());
    CRect room;
    control->GetClientRect(&room);
    // The low four style bits hold the button type. Only radios lose room to their circle.
    const bool radio = (control->GetStyle() & 0x0F) == BS_AUTORADIOBUTTON;
    if (radio) room.left += kRadioMark;
    CRect needed = room;
    // DT_CALCRECT with DT_WORDBREAK keeps the width and grows the height for wrapped lines. A
    // single word wider than the room widens the rectangle, and that fails the check.
    dc.DrawText(caption, &needed, DT_CALCRECT | DT_WORDBREAK);
    dc.SelectObject(old);
    // The caption must fit in both width and height, after the radio mark is taken off.
    return needed.Width() <= room.Width() && needed.Height() <= room.Height();
  };
  int measured = 0;
  for (int language = 0; language < kUiLanguageCount; ++language) {
    wizard->m_language = language;
    for (const auto& [productId, major, minor] :
         {std::tuple{0x4D10, 4, 1}, std::tuple{0x4120, 1, 0}, std::tuple{0x5210, 1, 0}}) {
      EnterFor(productId, major, minor);
      for (CWnd* child = Page().GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        const int id = child->GetDlgCtrlID();
        // The grid, the time-out edit and its spin carry no caption to measure.
        if (!Shown(id) || id == IDC_SETTINGS_GRID || id == IDC_TIMEOUT_EDIT || id == IDC_TIMEOUT_SPIN) continue;
        // Help buttons are skipped.
        if (FindLegacyHelp(id) != nullptr) continue;
        EXPECT_TRUE(fits(id)) << "language " << language << ", control " << id;
        ++measured;
      }
    }
  }
  // More than 30 measured controls per language on average, so a layout that shows nothing cannot
  // pass unnoticed.
  EXPECT_GT(measured, kUiLanguageCount * 30) << "labels, pairs, notes and buttons of three layouts";
}

// A grid product's rows in the page's grid: help buttons, names, switches
// with their captions and combo boxes with their options; a press on a
// switch's free option writes the working copy, a help button shows its text.
TEST_F(SettingPageTest, TheGridShowsTheProductsRowsAndTakesPresses) {
  EnterFor(0x6042, 1, 6, [](CDeviceSettings& s) {
    s.m_handsfreeVox = 1;
    // The word 24 value makes rows 3 to 5 show as disabled.
    s.m_words[24] = 1;  // the audio mix locks three rows
  });
  CConfigListCtrl& grid = Page().m_grid;
  // 0x6042 has 11 rows: row 0 is the equaliser, row 1 VOX Phone, and so on.
  ASSERT_EQ(grid.GetItemCount(), 11);
  EXPECT_EQ(grid.GetItemText(1, 1), L"VOX Phone");
  auto* box = dynamic_cast<CCellCheckBox*>(grid.GetCell(1, 2));
  ASSERT_NE(box, nullptr);
  // Unchecked means the Enable caption is chosen, so an unchecked box reads as VOX on.
  EXPECT_FALSE(box->GetCheck()) << "on: Enable chosen";
  EXPECT_EQ(box->GetUncheckedLabel(), L"Enable");
  EXPECT_EQ(box->GetCheckedLabel(), L"Disable");
  auto* equalizer = dynamic_cast<CCellComboBox*>(grid.GetCell(0, 2));
  ASSERT_NE(equalizer, nullptr);
  EXPECT_EQ(equalizer->GetOptionCount(), 5);
  // The combo's selection is the equaliser value read from word 1 of the working copy.
  EXPECT_EQ(equalizer->GetCurSel(), Page().m_settings.GetAudioEqualizerW1At5To8());
  for (const int locked : {3, 4, 5}) {
    EXPECT_TRUE(grid.GetCell(locked, 2)->GetStyle() & CCellCtrl::kStyleDisabled) << locked;
  }
  EXPECT_NE(dynamic_cast<CCellPushButton*>(grid.GetCell(10, 0)), nullptr) << "every row's help button";

  // VOX Phone: Disable is the free half.
  driver.RunUntilIdle();
  const RECT* free = box->GetButtonRect();
  // Clicks the centre of the unchosen half, Disable. That turns VOX phone off in the working copy.
  driver.ClickAt(grid.GetSafeHwnd(), POINT{(free->left + free->right) / 2, (free->top + free->bottom) / 2});
  driver.RunUntilIdle();
  EXPECT_EQ(Page().m_settings.m_handsfreeVox, 0);
  EXPECT_TRUE(Enabled(IDC_ACTION)) << "SAVE";

  CString text;
  SIZE size{};
  driver.OnNextModal([&](platform::testing::ModalDialog& helpBox) {
    text = helpBox.Text(IDC_MESSAGE_TEXT);
    size = helpBox.WindowSize();
    helpBox.End(IDOK);
  });
  CRect help;
  // Row 2, column 0 is VOX Intercom's help button, whose text starts with its bracketed name.
  grid.GetSubItemRect(2, 0, LVIR_LABEL, help);
  driver.ClickAt(grid.GetSafeHwnd(), help.CenterPoint());
  driver.RunUntilIdle();
  EXPECT_EQ(text.Left(14), L"[VOX Intercom]");
  EXPECT_EQ(size.cx, 520);
  EXPECT_EQ(size.cy, 230);
}

// 0x5552 keeps HD Voice, the voice prompt and the FM Station Guide in w0,
// which the page's change test and DEFAULT know: a press makes SAVE usable,
// and DEFAULT shows its defaults there.
TEST_F(SettingPageTest, The5552SwitchesLiveWhereSaveAndDefaultLookForThem) {
  // With bit 3 of word 0 set and bits 12 and 13 clear, all three switches show Disable.
  EnterFor(0x5552, 1, 0, [](CDeviceSettings& s) { s.m_words[0] = 0x0008; });  // all three off
  CConfigListCtrl& grid = Page().m_grid;
  ASSERT_EQ(grid.GetItemCount(), 5);
  const auto shown = [&grid](int row) {
    auto* box = dynamic_cast<CCellCheckBox*>(grid.GetCell(row, 2));
    // The conditional operator binds looser than &&. A missing or checked box reads as "Disable".
    return box != nullptr && !box->GetCheck() ? "Enable" : "Disable";
  };
  const struct {
    int row;
    int bit;
  } switches[] = {{1, 13}, {3, 3}, {4, 12}};
  for (const auto& s : switches) {
    SCOPED_TRACE(s.row);
    EXPECT_STREQ(shown(s.row), "Disable");
    driver.RunUntilIdle();
    auto* box = dynamic_cast<CCellCheckBox*>(grid.GetCell(s.row, 2));
    ASSERT_NE(box, nullptr);
    const RECT* free = box->GetButtonRect();
    driver.ClickAt(grid.GetSafeHwnd(), POINT{(free->left + free->right) / 2, (free->top + free->bottom) / 2});
    driver.RunUntilIdle();
    // Shift binds tighter than &. The switch's bit in the working copy must now differ from the
    // device's record.
    EXPECT_NE(Page().m_settings.m_words[0] & 1 << s.bit, wizard->m_deviceSettings.m_words[0] & 1 << s.bit);
    EXPECT_STREQ(shown(s.row), "Enable");
    EXPECT_TRUE(Page().IsModified());
    EXPECT_TRUE(Enabled(IDC_ACTION)) << "SAVE";
    // CANCEL puts the record back before the next switch, so each press is judged on its own.
    ClickButton(IDC_SETTING_CANCEL);
  }
  // DEFAULT must also turn all three rows to Enable and leave the page modified.
  ClickButton(IDC_SETTING_DEFAULT);
  for (const auto& s : switches) EXPECT_STREQ(shown(s.row), "Enable") << s.row;
  EXPECT_TRUE(Page().IsModified());
}

// A click, a pick or a cancel in the grid leaves the focus in the grid, on
// the cell used: Space then acts on that cell or on nothing (never on
// DEFAULT, which follows the grid in the page and would put the factory
// values back).
TEST_F(SettingPageTest, TheFocusStaysOnTheGridCellUsed) {
  EnterFor(0x6042, 1, 6, [](CDeviceSettings& s) { s.m_words[1] = 0x1FFF; });
  CConfigListCtrl& grid = Page().m_grid;
  // Requires all four to agree: window focus on the grid, the active row and column, and the
  // active cell pointer.
  const auto focusOn = [&](int row, int col) {
    return ::GetFocus() == grid.GetSafeHwnd() && grid.m_activeRow == row && grid.m_activeCol == col &&
           grid.m_activeCell == grid.GetCell(row, col);
  };
  // Compares the whole working copy before and after Space.
  const auto spaceChangesNothing = [&] {
    const CDeviceSettings before = Page().m_settings;
    driver.KeyPress(VK_SPACE);
    return !Page().m_settings.IsDifferentFrom(before, TRUE);
  };
  const auto clickAt = [&](const RECT& r) {
    driver.ClickAt(grid.GetSafeHwnd(), POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  };
  const auto cellRect = [&](int row, int col) {
    CRect r;
    grid.GetSubItemRect(row, col, LVIR_LABEL, r);
    return r;
  };
  EXPECT_TRUE(focusOn(0, 0)) << "the page opens with the focus on the grid's first cell";

  // VOX Phone (row 1): a click on its free option; Space then presses the
  // switch it left the focus on, and nothing else.
  driver.RunUntilIdle();
  // Clicks the free option of VOX Phone, which modifies the page.
  clickAt(*grid.GetCell(1, 2)->GetButtonRect());
  ASSERT_TRUE(Page().IsModified());
  EXPECT_TRUE(focusOn(1, 2));
  driver.KeyPress(VK_SPACE);
  // Space on the focused switch takes back the other option, so the working copy matches the
  // record again.
  EXPECT_FALSE(Page().IsModified()) << "Space took the switch's other option back";
  EXPECT_TRUE(focusOn(1, 2));
  // A held key repeats KeyDown. The switch must change only on KeyUp, and only once.
  driver.KeyDown(VK_SPACE);
  driver.KeyDown(VK_SPACE);  // held: it presses once, when let go
  EXPECT_FALSE(Page().IsModified());
  driver.KeyUp(VK_SPACE);
  EXPECT_TRUE(Page().IsModified());
  EXPECT_TRUE(focusOn(1, 2));

  // The equaliser (row 0): a pick with the mouse, a cancel with Escape, a
  // click beside the open list.
  auto* equalizer = dynamic_cast<CCellComboBox*>(grid.GetCell(0, 2));
  ASSERT_NE(equalizer, nullptr);
  // Picks option 2 if 1 is current, and 1 otherwise, so the pick always changes the selection.
  const int wanted = equalizer->GetCurSel() == 1 ? 2 : 1;
  clickAt(cellRect(0, 2));
  CWnd* list = equalizer->m_popup;
  ASSERT_TRUE(list->IsWindowVisible());
  CRect listArea;
  list->GetClientRect(&listArea);
  // Rows are taken as equal in height, with the list unscrolled. The height is divided by the
  // number of rows the list shows, for example 5 options in a list that shows more give 5 rows.
  const int rowHeight = listArea.Height() / std::min(equalizer->GetOptionCount(), equalizer->m_visibleItems);
  // The centre of the wanted option's row, in the list's client coordinates.
  const POINT option{listArea.Width() / 2, wanted * rowHeight + rowHeight / 2};
  // The mouse is moved onto the option before the click, the way a real pointer would arrive
  // there.
  driver.MoveMouse(list->GetSafeHwnd(), option);
  driver.ClickAt(list->GetSafeHwnd(), option);
  EXPECT_EQ(dynamic_cast<CCellComboBox*>(grid.GetCell(0, 2))->GetCurSel(), wanted);
  EXPECT_TRUE(focusOn(0, 2));
  EXPECT_TRUE(spaceChangesNothing());
  // Space on the combo opened its list and changed no value.
  EXPECT_TRUE(Page().m_dropDownOpen) << "Space opened the list of the cell it was on";
  driver.KeyPress(VK_ESCAPE);

  clickAt(cellRect(0, 2));
  ASSERT_TRUE(Page().m_dropDownOpen);
  driver.KeyPress(VK_ESCAPE);
  EXPECT_TRUE(focusOn(0, 2));
  clickAt(cellRect(0, 2));
  ASSERT_TRUE(Page().m_dropDownOpen);
  // A click outside the grid, on the status line, closes the open list.
  Click(IDC_STATUS_LINE);
  EXPECT_FALSE(Page().m_dropDownOpen);
  EXPECT_TRUE(focusOn(0, 2)) << "the click beside the list only closed it";
  EXPECT_TRUE(spaceChangesNothing());
  EXPECT_TRUE(Page().m_dropDownOpen);
  driver.KeyPress(VK_ESCAPE);

  // A help button: the focus comes back to it when its box closes; Space on
  // it opens the box again.
  driver.OnNextModal([](platform::testing::ModalDialog& box) { box.End(IDOK); });
  clickAt(cellRect(2, 0));
  // No answer is left waiting, which shows the help box really opened and was answered.
  EXPECT_EQ(driver.PendingAnswers(), 0);
  EXPECT_TRUE(focusOn(2, 0));
  driver.OnNextModal([](platform::testing::ModalDialog& box) { box.End(IDOK); });
  driver.KeyPress(VK_SPACE);
  EXPECT_EQ(driver.PendingAnswers(), 0) << "Space opened the help box";
  EXPECT_TRUE(focusOn(2, 0));
  // Space has not moved on to DEFAULT, which would have reset the values.
  EXPECT_NE(::GetFocus(), Control(IDC_SETTING_DEFAULT));
}

// DEFAULT gives the factory snapshot (twice the same as once); CANCEL the
// device's record; neither while the wizard is busy.
TEST_F(SettingPageTest, DefaultAndCancel) {
  // Word 1 is set away from the defaults, so DEFAULT has something to change.
  EnterFor(0x6042, 1, 6, [](CDeviceSettings& s) { s.m_words[1] = 0x1FFF; });
  ClickButton(IDC_SETTING_DEFAULT);
  const CDeviceSettings once = Page().m_settings;
  ClickButton(IDC_SETTING_DEFAULT);
  // A second DEFAULT gives the same working copy as the first.
  EXPECT_FALSE(Page().m_settings.IsDifferentFrom(once, TRUE));
  // After DEFAULT, 0x6042's VOX sensitivity reads 3.
  EXPECT_EQ(Page().m_settings.GetVoxSensitivityW1At9To11(), 3) << "0x6042's default VOX sensitivity";
  EXPECT_TRUE(Page().IsModified());
  ClickButton(IDC_SETTING_CANCEL);
  EXPECT_FALSE(Page().IsModified());
  // While busy, DEFAULT is ignored, so CANCEL's unmodified state stays.
  wizard->m_busy = 1;
  ClickButton(IDC_SETTING_DEFAULT);
  EXPECT_FALSE(Page().IsModified()) << "ignored while busy";
  wizard->m_busy = 0;
}

TEST_F(SettingPageTest, TheSecondsLabelKeepsItsRange) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    wizard->m_language = language;
    const CString range = Page().TextSecondsRange();
    // Nine characters: a space, the bracketed range and its spaces, the same in every language.
    EXPECT_EQ(range.Right(9), L" (3 ~ 60)") << language;
    // Only the word before the range follows the language; the range itself never changes.
    EXPECT_EQ(range, TextSeconds(language) + L" (3 ~ 60)");
  }
  wizard->m_language = kLanguageEnglish;
  EXPECT_EQ(Page().TextSecondsRange(), L"seconds (3 ~ 60)");
}

}  // namespace
}  // namespace device_setting_page_test
