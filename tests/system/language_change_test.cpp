// The language chooser and what a confirmed language change re-renders.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "app/dialogs/language_manager.h"
#include "grid/config_list_ctrl.h"
#include "platform/ui/menu.h"
#include "platform/gdi/gdi_classes.h"
#include "text/common_captions.h"
#include "text/common_words.h"
#include "text/language_names.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {
namespace {

using platform::testing::Driver;
using platform::testing::ModalDialog;

// Ids of the timers the update page and the restore page arm when a language change makes them
// fetch their catalogue again; the tests look for these exact ids.
constexpr UINT_PTR kUpdatePageCatalogueTimer = 201;
constexpr UINT_PTR kRestorePanelCatalogueTimer = 202;

// Whether a window's font is bold.
class LanguageChangeTest : public WizardTest {
 protected:
  // The global firmware-offer setting is saved before each test because tests set it and a
  // language change can clear it.
  void SetUp() override {
    WizardTest::SetUp();
    m_savedOfferNewFirmware = g_offerNewFirmware;
  }
  void TearDown() override {
    WizardTest::TearDown();
    // Restored after the base teardown, so a value a test left behind never reaches the next test.
    g_offerNewFirmware = m_savedOfferNewFirmware;
  }

  // Opens the chooser from the wizard's language icon; answer runs inside it.
  void OpenChooser(std::function<void(ModalDialog&)> answer) {
    // The answer is registered before the click because the click starts the chooser's modal loop
    // and returns only once that loop ends. RunUntilIdle then drains what the closing chooser
    // queued on the wizard.
    driver.OnNextModal(std::move(answer));
    Click(IDC_LANGUAGE_ICON);
    driver.RunUntilIdle();
  }

  // Every caption of the chooser in language, and only its radio checked.
  static void ExpectChooserIn(const ModalDialog& chooser, int language) {
    // Checks every row: its name must read as in the given interface language, and its radio must
    // be checked only for that language. A preview that rendered some captions but not others
    // fails here.
    SCOPED_TRACE(testing::Message() << "language " << language);
    EXPECT_EQ(chooser.Text(IDC_LANGUAGE_GROUP), TextManagerLanguage(language));
    for (const LanguageRow& row : kLanguageRows) {
      EXPECT_EQ(chooser.Text(row.nameId), TextLanguageName(row.language, language)) << row.nameId;
      EXPECT_EQ(Driver::Checked(::GetDlgItem(chooser.Hwnd(), row.radioId)), row.language == language ? 1 : 0)
          << row.radioId;
    }
    EXPECT_EQ(chooser.Text(IDOK), TextOk(language));
    EXPECT_EQ(chooser.Text(IDCANCEL), TextCancel(language));
  }

  // Page 3 offering voice-prompt languages (the state a catalogue fetch leaves).
  void FillUpdatePageList() {
    // State 7 is a marker: a catalogue fetch started again replaces the job, so the tests see 1
    // instead, while a page only relabelled keeps 7.
    wizard->m_updatePage.m_comboVoicePrompt.AddString(L"English");
    wizard->m_updatePage.m_comboVoicePrompt.AddString(L"French");
    wizard->m_updatePage.m_job.m_state = 7;
  }
  // The restore page's job gets the same marker 7 with the restore flag 0; a fetch started again
  // leaves state 0 and the flag 1.
  void FillRestorePanelList() {
    wizard->m_restorePage.m_languageCombo.AddString(L"English");
    wizard->m_restorePage.m_job.m_state = 7;
    wizard->m_restorePage.m_job.m_restoreReady = 0;
  }

  // Applies a confirmed choice of language, as OK in the chooser does.
  void Apply(int language) {
    // Skips the dialog: a chooser object is built only to carry the language, then handed to the
    // wizard as OK would hand it.
    CDialogLanguageManager chooser(nullptr);
    chooser.m_language = language;
    wizard->ApplyLanguageChoice(chooser);
  }

  // Whether the page had the timer armed (it is stopped by asking).
  static bool TimerArmed(CWnd& page, UINT_PTR id) { return ::KillTimer(page.GetSafeHwnd(), id) != FALSE; }

 private:
  // Holds the global setting between SetUp and TearDown.
  int m_savedOfferNewFirmware = 1;
};

TEST_F(LanguageChangeTest, RowClicksPreviewTheirLanguageAndCancelChangesNothing) {
  StartWizard();
  // Starts in Finnish so the chooser has to open in a language other than English.
  wizard->m_language = kLanguageFinnish;
  for (int language = 0; language < kUiLanguageCount; ++language) {
    // A distinct text per language, so any rewrite of a status text by Cancel would show.
    wizard->m_statusText[language] = CString::Formatted(L"status %d", language);
  }
  wizard->m_currentPage = PAGE_FIRMWARE_UPDATE;
  // Fills the update page as a fetch would, so a wrongly started refetch would empty the list and
  // change job state 7.
  FillUpdatePageList();
  g_offerNewFirmware = 1;

  bool answered = false;
  OpenChooser([&](ModalDialog& chooser) {
    answered = true;
    EXPECT_EQ(chooser.TemplateId(), IDD_LANGUAGE_MANAGER);
    ExpectChooserIn(chooser, kLanguageFinnish);  // opens in the wizard's language
    // Index 12 is the last of the 13 rows, so the first and last names are both checked for bold.
    for (int id : {IDC_LANGUAGE_GROUP, kLanguageRows[0].nameId, kLanguageRows[12].nameId, IDOK, IDCANCEL}) {
      EXPECT_TRUE(IsBold(::GetDlgItem(chooser.Hwnd(), id))) << id;
    }
    // The chooser's background, 3 pixels in from its top-left corner, must be white.
    EXPECT_EQ(driver.PixelAt(chooser.Hwnd(), POINT{3, 3}), RGB(255, 255, 255));

    // Radio button, flag and name of every row, each after another row's click.
    for (std::size_t i = 0; i < kLanguageRows.size(); ++i) {
      const LanguageRow& row = kLanguageRows[i];
      // The next row, wrapping to row 0 after the last one. Clicking it first makes each following
      // click an actual change of language, not a click on a row already chosen.
      const LanguageRow& other = kLanguageRows[(i + 1) % kLanguageRows.size()];
      for (int id : {row.radioId, row.flagId, row.nameId}) {
        driver.Click(::GetDlgItem(chooser.Hwnd(), other.nameId));
        driver.Click(::GetDlgItem(chooser.Hwnd(), id));
        SCOPED_TRACE(testing::Message() << "clicked " << id);
        ExpectChooserIn(chooser, row.language);
      }
    }
    // A flag click alone must also switch the chooser, here to Korean.
    driver.Click(::GetDlgItem(chooser.Hwnd(), LanguageRowOf(kLanguageKorean).flagId));
    ExpectChooserIn(chooser, kLanguageKorean);
    // The wizard's own language stays Finnish until OK.
    EXPECT_EQ(wizard->m_language, kLanguageFinnish);  // a preview only
    chooser.Click(IDCANCEL);
  });
  ASSERT_TRUE(answered);

  EXPECT_EQ(wizard->m_language, kLanguageFinnish);
  for (int language = 0; language < kUiLanguageCount; ++language) {
    EXPECT_EQ(wizard->m_statusText[language], CString::Formatted(L"status %d", language));
  }
  EXPECT_EQ(wizard->m_updatePage.m_comboVoicePrompt.GetCount(), 2);
  EXPECT_EQ(wizard->m_updatePage.m_job.m_state, 7);
  EXPECT_EQ(g_offerNewFirmware, 1);
  // TimerArmed stops the timer as it checks (KillTimer succeeds only for an armed timer), so each
  // check reads it just once. Here it must not have been armed.
  EXPECT_FALSE(TimerArmed(wizard->m_updatePage, kUpdatePageCatalogueTimer));
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

// Each row's radio button, flag and name sit on one line, and the rows run
// English, French, Spanish, Italian, German, Dutch, Russian, Chinese, Korean,
// Japanese, Finnish, Czech, Polish from the top.
TEST_F(LanguageChangeTest, ChooserRowsLineUpInTheirOrder) {
  // Only the placement is checked, so the chooser is cancelled without choosing.
  StartWizard();
  std::vector<std::pair<LONG, int>> rowsByTop;
  OpenChooser([&](ModalDialog& chooser) {
    for (const LanguageRow& row : kLanguageRows) {
      RECT radio{}, flag{}, name{};
      ::GetWindowRect(::GetDlgItem(chooser.Hwnd(), row.radioId), &radio);
      ::GetWindowRect(::GetDlgItem(chooser.Hwnd(), row.flagId), &flag);
      ::GetWindowRect(::GetDlgItem(chooser.Hwnd(), row.nameId), &name);
      EXPECT_LT(radio.right, flag.left) << row.language;
      // The name may start up to 3 pixels left of the flag's right edge and still pass.
      EXPECT_LT(flag.right, name.left + 4) << row.language;
      // All three controls of a row may differ by up to 2 pixels vertically.
      EXPECT_LE(std::abs(flag.top - radio.top), 2) << row.language;
      EXPECT_LE(std::abs(name.top - radio.top), 2) << row.language;
      rowsByTop.emplace_back(radio.top, row.language);
    }
    chooser.Click(IDCANCEL);
  });
  // Sorting the (top, language) pairs by top turns screen order into language order.
  std::sort(rowsByTop.begin(), rowsByTop.end());
  std::vector<int> order;
  for (const auto& [top, language] : rowsByTop) order.push_back(language);
  EXPECT_EQ(order, (std::vector<int>{kLanguageEnglish, kLanguageFrench, kLanguageSpanish, kLanguageItalian,
                                     kLanguageGerman, kLanguageDutch, kLanguageRussian, kLanguageChinese,
                                     kLanguageKorean, kLanguageJapanese, kLanguageFinnish, kLanguageCzech,
                                     kLanguagePolish}));
}

// By keys alone: the chooser opens on the wizard's language, each arrow
// goes to the next row's radio button and shows the chooser in its language,
// Tab goes to CANCEL, then OK, as they stand left to right, and Enter on OK
// takes the language.
TEST_F(LanguageChangeTest, TheChooserByKeysAlone) {
  StartWizard();
  const auto radioOf = [](const ModalDialog& chooser, int language) {
    return ::GetDlgItem(chooser.Hwnd(), LanguageRowOf(language).radioId);
  };
  bool answered = false;
  driver.OnNextModal([&](ModalDialog& chooser) {
    answered = true;
    // StartWizard leaves the wizard in English, so focus opens on the English radio.
    EXPECT_EQ(::GetFocus(), radioOf(chooser, kLanguageEnglish));
    struct Step {
      UINT key;
      int language;
    };
    // The arrows wrap around: Up from English reaches Polish, the last row, and Right from Polish
    // comes back to English. Each step must move both the focus and the chooser's captions.
    for (const Step step : {Step{VK_DOWN, kLanguageFrench}, Step{VK_DOWN, kLanguageSpanish},
                            Step{VK_UP, kLanguageFrench}, Step{VK_UP, kLanguageEnglish},
                            Step{VK_UP, kLanguagePolish}, Step{VK_RIGHT, kLanguageEnglish},
                            Step{VK_DOWN, kLanguageFrench}}) {
      driver.KeyPress(step.key);
      SCOPED_TRACE(testing::Message() << "key " << step.key << " to language " << step.language);
      EXPECT_EQ(::GetFocus(), radioOf(chooser, step.language));
      ExpectChooserIn(chooser, step.language);
    }
    // From the focused radio, Tab reaches CANCEL first, then OK.
    for (const int id : {IDCANCEL, IDOK}) {
      driver.KeyPress(VK_TAB);
      EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), id);
    }
    // The Enter is posted, not pressed, so the chooser's own loop handles it after this answer
    // returns, with OK focused.
    Driver::PostKey(WM_KEYDOWN, VK_RETURN);
    Driver::PostKey(WM_KEYUP, VK_RETURN);
  });
  ::SetFocus(Control(IDC_LANGUAGE_ICON));
  // The chooser is opened by keyboard too, with Enter on the focused language icon.
  driver.KeyPress(VK_RETURN);
  driver.RunUntilIdle();
  ASSERT_TRUE(answered);
  EXPECT_EQ(wizard->m_language, kLanguageFrench);
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

TEST_F(LanguageChangeTest, OkOnTheCurrentLanguageOnlySetsTheTooltipsAgain) {
  StartWizard();
  wizard->m_language = kLanguageGerman;
  wizard->m_currentPage = PAGE_FIRMWARE_UPDATE;
  FillUpdatePageList();
  // The stale markers show whether OK rewrites the tooltip, the frame's button and the status
  // line.
  wizard->m_toolTip.UpdateTipText(L"stale", &wizard->m_languageIcon);
  wizard->m_backButton.SetWindowText(L"stale");
  wizard->m_statusLine.SetWindowText(L"stale");

  // OK on the language already current (German) counts as no change.
  OpenChooser([&](ModalDialog& chooser) { chooser.Click(IDOK); });

  CString tip;
  wizard->m_toolTip.GetText(tip, &wizard->m_languageIcon);
  EXPECT_EQ(tip, TextManagerLanguage(kLanguageGerman));
  EXPECT_EQ(wizard->m_language, kLanguageGerman);
  // The tooltip is set again but the frame keeps its stale caption, so no re-render happened.
  EXPECT_EQ(Text(IDC_BACK), L"stale");  // the frame is not rendered again
  EXPECT_EQ(Text(IDC_STATUS_LINE), L"stale");
  EXPECT_EQ(wizard->m_updatePage.m_comboVoicePrompt.GetCount(), 2);
  EXPECT_FALSE(TimerArmed(wizard->m_updatePage, kUpdatePageCatalogueTimer));
}

TEST_F(LanguageChangeTest, OkOnAnotherLanguageRendersTheFrameStatusAndTooltipsInIt) {
  StartWizard();
  // Each status text differs, so the line shows which language's text was picked.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    wizard->m_statusText[language] = CString::Formatted(L"status %d", language);
  }
  // Set to 0 to show that the colour choice survives the change.
  wizard->m_statusNormal = 0;
  wizard->m_backButton.SetWindowText(L"stale");

  OpenChooser([&](ModalDialog& chooser) {
    driver.Click(::GetDlgItem(chooser.Hwnd(), LanguageRowOf(kLanguageRussian).nameId));
    chooser.Click(IDOK);
  });

  EXPECT_EQ(wizard->m_language, kLanguageRussian);
  EXPECT_EQ(Text(IDC_BACK), wizard->TextBackButton());
  // The status texts of all languages are kept; the line shows the new one's.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    EXPECT_EQ(wizard->m_statusText[language], CString::Formatted(L"status %d", language));
  }
  // Russian is index 8 in the interface languages, so the status line shows the text stored at
  // index 8.
  EXPECT_EQ(Text(IDC_STATUS_LINE), L"status 8");
  EXPECT_EQ(wizard->m_statusNormal, 0);  // the colour stays
  CString tip;
  wizard->m_toolTip.GetText(tip, &wizard->m_aboutButton);
  EXPECT_EQ(tip, TextAbout(kLanguageRussian));
}

// Which page hook runs for which page: only the firmware pages fetch their
// catalogue again, and only when they offer languages and the setting asks;
// otherwise they are relabelled, which keeps their job.
TEST_F(LanguageChangeTest, EachPageIsRenderedAgainByItsOwnHook) {
  // Each case names the page shown, the apply-to-firmware setting, and whether each firmware page
  // should fetch again. Only the update page with the setting on, and the restore page with it on,
  // fetch again.
  StartWizard();
  const struct {
    int page;
    BOOL apply;
    bool updateRefetch;
    bool restoreRefetch;
  } cases[] = {
      {PAGE_NONE, 1, false, false},
      {PAGE_WELCOME, 1, false, false},
      {PAGE_RECOGNITION, 1, false, false},
      {PAGE_FIRMWARE_UPDATE, 1, true, false},
      {PAGE_FIRMWARE_UPDATE, 0, false, false},
      {PAGE_FIRMWARE_RESTORE, 1, false, true},
      {PAGE_FIRMWARE_RESTORE, 0, false, false},
      {PAGE_SETTING_BASIC, 1, false, false},
      {PAGE_SETTING_SECOND, 1, false, false},
      {PAGE_SETTING_SPEED_DIAL, 1, false, false},
  };
  // The language alternates between English and Italian, so every Apply is a real change; OK on
  // the current language would only reset tooltips.
  int language = kLanguageEnglish;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " apply " << c.apply);
    wizard->m_currentPage = c.page;
    wizard->m_applyToFirmwareLanguage = c.apply;
    // Both lists are emptied and filled again, so each case starts from two update entries, one
    // restore entry and job state 7.
    wizard->m_updatePage.m_comboVoicePrompt.ResetContent();
    wizard->m_restorePage.m_languageCombo.ResetContent();
    FillUpdatePageList();
    FillRestorePanelList();
    g_offerNewFirmware = 1;

    language = language == kLanguageEnglish ? kLanguageItalian : kLanguageEnglish;
    Apply(language);

    EXPECT_EQ(wizard->m_language, language);
    EXPECT_EQ(TimerArmed(wizard->m_updatePage, kUpdatePageCatalogueTimer), c.updateRefetch);
    if (c.updateRefetch) {
      EXPECT_EQ(wizard->m_updatePage.m_comboVoicePrompt.GetCount(), 0);
    }
    // A fetch on the update page also clears the global firmware-offer setting; every other case
    // leaves it at 1.
    EXPECT_EQ(g_offerNewFirmware, c.updateRefetch ? 0 : 1);
    // A new job shows as state 1, and a kept job as the marker 7.
    EXPECT_EQ(wizard->m_updatePage.m_job.m_state, c.updateRefetch ? 1 : 7);  // a new job
    EXPECT_EQ(TimerArmed(wizard->m_restorePage, kRestorePanelCatalogueTimer), c.restoreRefetch);
    if (c.restoreRefetch) {
      EXPECT_EQ(wizard->m_restorePage.m_languageCombo.GetCount(), 0);
    }
    // The restore page's job is made idle (state 0) and marked ready only when its catalogue is
    // fetched again.
    EXPECT_EQ(wizard->m_restorePage.m_job.m_state, c.restoreRefetch ? 0 : 7);  // made idle
    EXPECT_EQ(wizard->m_restorePage.m_job.m_restoreReady, c.restoreRefetch ? 1 : 0);
  }
}

// No list is filled here, so with nothing offered the firmware pages are only relabelled, whatever
// the setting.
TEST_F(LanguageChangeTest, EmptyVoicePromptListIsOnlyRelabelled) {
  StartWizard();
  for (int page : {PAGE_FIRMWARE_UPDATE, PAGE_FIRMWARE_RESTORE}) {
    wizard->m_currentPage = page;
    g_offerNewFirmware = 1;
    // Switches between Czech and English so each pass is a real change.
    Apply(wizard->m_language == kLanguageEnglish ? kLanguageCzech : kLanguageEnglish);
    EXPECT_FALSE(TimerArmed(wizard->m_updatePage, kUpdatePageCatalogueTimer)) << page;
    EXPECT_FALSE(TimerArmed(wizard->m_restorePage, kRestorePanelCatalogueTimer)) << page;
    EXPECT_EQ(g_offerNewFirmware, 1) << page;
  }
}

// A new language, by the flag or by the wizard's menu, leaves the focus where
// it was and seen: on a control of the page, or in the grid on the cell that
// was active, drawn with its focus mark.
TEST_F(LanguageChangeTest, ANewLanguageLeavesTheFocusWhereItWas) {
  StartWizard();
  // Builds an answer that picks the given language by its name and confirms with OK.
  const auto choose = [this](int language) {
    return [this, language](ModalDialog& chooser) {
      driver.Click(::GetDlgItem(chooser.Hwnd(), LanguageRowOf(language).nameId));
      chooser.Click(IDOK);
    };
  };
  struct Way {
    const char* name;
    std::function<void(std::function<void(ModalDialog&)>)> change;
  };
  const Way ways[] = {
      {"the flag", [this](auto answer) { OpenChooser(std::move(answer)); }},
      {"the menu",
       [this](auto answer) {
         // The menu path: the Apps key opens the wizard's menu, and its language item opens the
         // chooser. Both answers are registered before the key.
         driver.OnNextMenu([](platform::testing::TrackedMenu& menu) { menu.Choose(ID_MENU_LANGUAGE); });
         driver.OnNextModal(std::move(answer));
         driver.KeyPress(VK_APPS);
         driver.RunUntilIdle();
       }},
  };
  struct Place {
    const char* name;
    int productId, major, minor;
    int page;
    std::function<HWND()> focus;
  };
  CConfigListCtrl& grid = wizard->m_settingPage.m_grid;
  // Each place gives the page, the product id and version to reach it, and how to put the focus
  // there.
  const Place places[] = {
      {"NEXT", 0, 0, 0, PAGE_WELCOME, [this] { return Control(IDC_NEXT); }},
      {"the FM region list", 0x4D15, 1, 0, PAGE_SETTING_SECOND,
       [this] { return wizard->m_fmPage.GetDlgItem(IDC_FM_REGION_LIST)->GetSafeHwnd(); }},
      {"a fixed row's radio button", 0x4D10, 4, 2, PAGE_SETTING_BASIC,
       [this] { return wizard->m_settingPage.GetDlgItem(IDC_VOX_PHONE_ENABLE)->GetSafeHwnd(); }},
      {"a grid cell far down", 0x6838, 1, 6, PAGE_SETTING_BASIC,
       [&grid] {
         grid.SetFocus();
         // Activates the last enabled cell, skipping disabled ones from the end, so the grid has
         // to be scrolled to show it. This is what the top index check guards.
         grid.ActivateCell(grid.SkipDisabledBackward(grid.LastCellKey()));
         return grid.GetSafeHwnd();
       }},
  };
  // The focus mark's line, 2 pixels inside the active cell's top edge.
  const auto markLine = [&] {
    // Reads the row 2 pixels below the active cell's top, leaving out 4 pixels at each end. The
    // pixels are read only after the pending paints have run.
    CRect rect;
    grid.GetSubItemRect(grid.m_activeRow, grid.m_activeCol, LVIR_LABEL, rect);
    driver.RunUntilIdle();
    std::vector<COLORREF> line;
    for (int x = rect.left + 4; x < rect.right - 4; ++x) {
      line.push_back(driver.PixelAt(grid.GetSafeHwnd(), CPoint(x, rect.top + 2)));
    }
    return line;
  };
  int language = kLanguageEnglish;
  for (const Place& place : places) {
    for (const Way& way : ways) {
      SCOPED_TRACE(testing::Message() << place.name << ", by " << way.name);
      GoToPageFor(place.page, place.productId, place.major, place.minor);
      const HWND focus = place.focus();
      ::SetFocus(focus);
      // The grid cell and the scroll position are recorded only when the focus is in the grid.
      const bool inGrid = focus == grid.GetSafeHwnd();
      const DWORD cell = inGrid ? CConfigListCtrl::KeyOf(grid.m_activeRow, grid.m_activeCol) : 0;
      const int top = inGrid ? grid.GetTopIndex() : 0;

      // Alternates German and French, so each of the eight runs changes the language.
      language = language == kLanguageGerman ? kLanguageFrench : kLanguageGerman;
      way.change(choose(language));
      ASSERT_EQ(wizard->m_language, language);
      EXPECT_EQ(::GetFocus(), focus);
      if (!inGrid) continue;
      EXPECT_EQ(CConfigListCtrl::KeyOf(grid.m_activeRow, grid.m_activeCol), cell);
      EXPECT_NE(grid.m_activeCell, nullptr);
      // The top visible row must not move, so the active cell stays where it was on screen.
      EXPECT_EQ(grid.GetTopIndex(), top) << "the cell stays in view";
      const std::vector<COLORREF> marked = markLine();
      // With the focus moved away the mark is no longer drawn, so the two lines must differ if the
      // mark was there.
      wizard->m_aboutButton.SetFocus();
      EXPECT_NE(markLine(), marked) << "the mark shows on the cell";
    }
  }
  EXPECT_EQ(driver.UnansweredModals(), 0);
  EXPECT_EQ(driver.UnansweredMenus(), 0);
}

TEST_F(LanguageChangeTest, ChooserStaysShutWhileBusyOrWithTheSubPageListOpen) {
  StartWizard();
  // State 0 is busy and state 1 is the sub-page list open. Each state tries both the icon's click
  // notification and the menu command.
  for (int state = 0; state < 2; ++state) {
    wizard->m_busy = state == 0;
    wizard->m_subPageListOpen = state == 1;
    wizard->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LANGUAGE_ICON, STN_CLICKED),
                        reinterpret_cast<LPARAM>(Control(IDC_LANGUAGE_ICON)));
    wizard->SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_LANGUAGE, 0), 0);
    driver.RunUntilIdle();
    EXPECT_EQ(driver.UnansweredModals(), 0) << state;
  }
  // Idle, the same command opens it.
  wizard->m_busy = 0;
  wizard->m_subPageListOpen = 0;
  // No answer is registered, so the chooser that opens here counts as the one unanswered modal.
  wizard->SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_LANGUAGE, 0), 0);
  driver.RunUntilIdle();
  EXPECT_EQ(driver.UnansweredModals(), 1);
}

}  // namespace
}  // namespace wizard_test
