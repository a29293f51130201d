// The status line: its text kept in thirteen languages and its colour flag.
#include "text/status_texts.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {
namespace {

// Adds readers for the status line and the status box, and a filler for the per-language status
// store.
class StatusTest : public WizardTest {
 protected:
  CString Line() const { return wizard->m_statusLine.GetWindowText(); }
  CString Box() const { return wizard->m_statusBox.GetWindowText(); }

  // Stores "prefix N" for each language index N from 0 to kUiLanguageCount - 1, for example
  // "failed 3" for index 3, so a read-back shows which language's slot answered.
  void StoreInAllLanguages(const wchar_t* prefix) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      CString text;
      text.Format(L"%s %d", prefix, language);
      wizard->SetStatusText(text, language);
    }
  }
};

// ShowStatus with warning 1 shows the slot of the current language, English ("failed 0"), in the
// warning colour and empties the box; after each language change RedrawStatus must show that
// language's slot, keep the warning colour and empty the box again.
TEST_F(StatusTest, ALanguageChangeShowsTheStoredTextInTheSameColour) {
  StartWizard();
  StoreInAllLanguages(L"failed");
  // The box is filled first, so finding it empty afterwards proves that ShowStatus clears it.
  wizard->m_statusBox.SetWindowText(L"left over");
  wizard->ShowStatus(wizard->GetStatusText(), 1);
  EXPECT_FALSE(wizard->m_statusNormal);
  EXPECT_EQ(Line(), CString(L"failed 0"));
  EXPECT_EQ(Box(), CString());

  for (const int language : {kLanguageCzech, kLanguageJapanese, kLanguageEnglish}) {
    SCOPED_TRACE(language);
    wizard->m_language = language;
    wizard->m_statusBox.SetWindowText(L"left over");
    wizard->RedrawStatus();
    CString expected;
    expected.Format(L"failed %d", language);
    EXPECT_EQ(Line(), expected);
    EXPECT_EQ(Box(), CString());
    EXPECT_FALSE(wizard->m_statusNormal);
  }
}

TEST_F(StatusTest, TheStoreKeepsThirteenTextsAndRefusesOtherLanguages) {
  CreateWizard();
  StoreInAllLanguages(L"text");
  // Indices -1 and kUiLanguageCount lie outside the thirteen slots; the loop then finds every slot
  // still reading "text N", so neither call overwrote one.
  wizard->SetStatusText(L"outside", -1);
  wizard->SetStatusText(L"outside", kUiLanguageCount);
  for (int language = 0; language < kUiLanguageCount; ++language) {
    wizard->m_language = language;
    CString expected;
    expected.Format(L"text %d", language);
    EXPECT_EQ(wizard->GetStatusText(), expected);
  }
}

TEST_F(StatusTest, ShowStatusTakesAnyNonzeroWarningAndStoresNothing) {
  CreateWizard();
  StoreInAllLanguages(L"stored");
  struct Case {
    BOOL warning;
    BOOL normal;
  };
  // Any nonzero warning, 2 and -1 included, clears m_statusNormal and zero sets it; the zero cases
  // that follow nonzero ones show the flag comes back.
  for (const Case c : {Case{2, 0}, Case{0, 1}, Case{1, 0}, Case{-1, 0}, Case{0, 1}}) {
    SCOPED_TRACE(c.warning);
    wizard->ShowStatus(L"shown only", c.warning);
    EXPECT_EQ(wizard->m_statusNormal, c.normal);
    EXPECT_EQ(Line(), CString(L"shown only"));
  }
  // ShowStatus changed only the line: the store still holds the slot filled before the loop.
  EXPECT_EQ(wizard->GetStatusText(), CString(L"stored 0"));
}

using Composer = CString (CUpdaterDlg::*)();
using TextOf = CString (*)(int page, int usbStatus, int language);

// Pairs a composing member with the text function its results must equal for each page, USB status
// and language.
struct ComposeCase {
  const char* name;
  Composer compose;
  TextOf expectedText;
};

const ComposeCase kComposers[] = {
    {"ready", &CUpdaterDlg::MakeReadyStatus, StatusTextReady},
    {"busy", &CUpdaterDlg::MakeBusyStatus, StatusTextInProgress},
};

// Each composer must fill every language's slot with its expected text and return the Spanish one,
// while the line and its warning colour set by ShowStatus("before", 1) stay as they were.
TEST_F(StatusTest, ComposedStatusesFillEveryLanguageWithoutShowingThem) {
  StartWizard();
  for (const ComposeCase& c : kComposers) {
    SCOPED_TRACE(c.name);
    wizard->m_currentPage = PAGE_FIRMWARE_RESTORE;
    wizard->m_usbStatus = 0x4D10;
    wizard->m_language = kLanguageSpanish;
    wizard->ShowStatus(L"before", 1);
    // Calls the member through the pointer-to-member held in the case, on the raw wizard pointer.
    const CString current = (wizard.get()->*c.compose)();
    EXPECT_EQ(current, c.expectedText(PAGE_FIRMWARE_RESTORE, 0x4D10, kLanguageSpanish));
    for (int language = 0; language < kUiLanguageCount; ++language) {
      wizard->m_language = language;
      EXPECT_EQ(wizard->GetStatusText(), c.expectedText(PAGE_FIRMWARE_RESTORE, 0x4D10, language)) << language;
      EXPECT_FALSE(wizard->GetStatusText().IsEmpty()) << language;
    }
    EXPECT_EQ(Line(), CString(L"before"));
    EXPECT_FALSE(wizard->m_statusNormal);
  }
}

// With m_usbStatus 0x8000 the update page's ready text must be the text for 0x4D10 with more
// appended, in every language: it is longer and starts with that text.
TEST_F(StatusTest, ReadyStatusOfTheUpdatePageInUpdateModeWarnsAboutTheBackup) {
  StartWizard();
  wizard->m_currentPage = PAGE_FIRMWARE_UPDATE;
  wizard->m_usbStatus = 0x8000;
  wizard->MakeReadyStatus();
  for (int language = 0; language < kUiLanguageCount; ++language) {
    wizard->m_language = language;
    const CString text = wizard->GetStatusText();
    const CString plain = StatusTextReady(PAGE_FIRMWARE_UPDATE, 0x4D10, language);
    EXPECT_EQ(text, StatusTextReady(PAGE_FIRMWARE_UPDATE, 0x8000, language)) << language;
    EXPECT_GT(text.GetLength(), plain.GetLength()) << language;
    EXPECT_EQ(text.Left(plain.GetLength()), plain) << language;
  }
}

// With no page yet, each composer returns an empty text and also empties all thirteen slots that
// were just filled with "old".
TEST_F(StatusTest, ComposingBeforeTheFirstPageLeavesEveryTextEmpty) {
  CreateWizard();
  ASSERT_EQ(wizard->m_currentPage, PAGE_NONE);
  for (const ComposeCase& c : kComposers) {
    SCOPED_TRACE(c.name);
    StoreInAllLanguages(L"old");
    EXPECT_TRUE((wizard.get()->*c.compose)().IsEmpty());
    for (int language = 0; language < kUiLanguageCount; ++language) {
      wizard->m_language = language;
      EXPECT_TRUE(wizard->GetStatusText().IsEmpty()) << language;
    }
    // Resets the language that the inner loop left at the last index.
    wizard->m_language = kLanguageEnglish;
  }
}

// Recognition with 0x4D10 and an update-page entry with 1, then a wait of up to 20000 ms for the
// wizard to become free, put it on PAGE_FIRMWARE_UPDATE in Italian.
TEST_F(StatusTest, AUserEntryShowsTheReadyStatusInTheNormalColourAfterAFailure) {
  StartWizard();
  wizard->m_language = kLanguageItalian;
  Recognize(0x4D10, 1, 0);
  wizard->EnterFirmwareUpdatePage(1);
  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 20000));
  ASSERT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);

  StoreInAllLanguages(L"failed");
  wizard->ShowStatus(wizard->GetStatusText(), 1);
  // Over a stored failure shown as a warning, UpdatePageStatus must show the Italian ready text in
  // the normal colour and refill the store for every language, as the Korean read-back shows.
  wizard->UpdatePageStatus();
  EXPECT_TRUE(wizard->m_statusNormal);
  EXPECT_EQ(Line(), StatusTextReady(PAGE_FIRMWARE_UPDATE, 0x4D10, kLanguageItalian));
  wizard->m_language = kLanguageKorean;
  EXPECT_EQ(wizard->GetStatusText(), StatusTextReady(PAGE_FIRMWARE_UPDATE, 0x4D10, kLanguageKorean));

  // An entry made for the recognition's return path leaves the line alone.
  wizard->m_language = kLanguageItalian;
  // Italian is index 3, so the stored slot reads "recognised 3"; EnterFirmwareRestorePage(0) must
  // change neither the line nor the store.
  StoreInAllLanguages(L"recognised");
  wizard->ShowStatus(wizard->GetStatusText(), 0);
  wizard->EnterFirmwareRestorePage(0);
  EXPECT_EQ(Line(), CString(L"recognised 3"));
  EXPECT_EQ(wizard->GetStatusText(), CString(L"recognised 3"));
}

}  // namespace
}  // namespace wizard_test
