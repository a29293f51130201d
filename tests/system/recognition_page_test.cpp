// The DEVICE RECOGNITION page: its instructions in every language, in bold,
// fitting the page, and the template's other controls kept out of sight.
#include "app/dialogs/language_manager.h"
#include "pages/recognition/recognition_page.h"
#include "platform/gdi/dc.h"
#include "platform/ui/paint_dc.h"
#include "tests/system/wizard_fixture.h"
#include "text/common_words.h"
#include "text/recognition_texts.h"

namespace wizard_test {
namespace {

// Opens the wizard on the recognition page before each test; the target product id is set before
// navigating, and the ASSERT_EQ ends the test early if GoToPage left the wizard on another page.
class RecognitionPageTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    StartWizard();
    wizard->m_productId = 0x4D10;
    wizard->GoToPage(PAGE_RECOGNITION);
    ASSERT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
  }
  CDialogDeviceRecognition& Page() { return wizard->m_recognitionPage; }
  // Reads the text the static control's window actually holds, through the test driver, so the
  // checks see what the page put into the control.
  CString Instructions() const { return platform::testing::Driver::Text(wizard->m_recognitionPage.m_instructions.GetSafeHwnd()); }
};

TEST_F(RecognitionPageTest, TheInstructionsShowInTheChosenLanguageAndFollowAChange) {
  EXPECT_EQ(Instructions(), CString(L"1. Power off your product and connect it to your PC using the supplied USB "
                                    L"cable.\n\n2. Press the [NEXT >] button.\r\n"));
  for (int language : {kLanguageFrench, kLanguageKorean, kLanguagePolish}) {
    CDialogLanguageManager chooser(nullptr);
    chooser.m_language = language;
    wizard->ApplyLanguageChoice(chooser);
    EXPECT_EQ(Instructions(), TextConnectInstructions(language)) << language;
    EXPECT_NE(Instructions().Find(TextNext(language)), -1) << language;
  }
  // The expectation below shows that a language value of 13 falls back to the English
  // instructions.
  wizard->m_language = 13;
  Page().ShowConnectInstructions();
  EXPECT_EQ(Instructions(), TextConnectInstructions(kLanguageEnglish));
}

TEST_F(RecognitionPageTest, OnlyTheInstructionStaticIsSeenAndItIsBold) {
  EXPECT_TRUE(platform::testing::Driver::IsVisible(Page().m_instructions.GetSafeHwnd()));
  // The template's other controls stay in the dialog but must not be visible; the control id
  // labels any failure.
  for (CWnd* hidden : std::initializer_list<CWnd*>{&Page().m_panel, &Page().m_productsButton, &Page().m_oemButton,
                                                    &Page().m_detailsEdit, &Page().m_richEdit}) {
    EXPECT_FALSE(hidden->IsWindowVisible()) << hidden->GetDlgCtrlID();
  }
  // These two buttons must also be disabled, not only hidden.
  EXPECT_FALSE(Page().m_productsButton.IsWindowEnabled());
  EXPECT_FALSE(Page().m_oemButton.IsWindowEnabled());
  LOGFONTW bold{}, dialog{};
  Page().m_instructions.GetFont()->GetLogFont(&bold);
  Page().GetFont()->GetLogFont(&dialog);
  EXPECT_EQ(bold.lfWeight, FW_BOLD);
  // The bold font's lfHeight is the dialog font's plus one: a dialog lfHeight of -11 expects -10.
  EXPECT_EQ(bold.lfHeight, dialog.lfHeight + 1);
}

TEST_F(RecognitionPageTest, TheInstructionsFitThePageInEveryLanguage) {
  CStatic& instructions = Page().m_instructions;
  CRect client;
  instructions.GetClientRect(&client);
  for (int language = 0; language < kUiLanguageCount; ++language) {
    CClientDC dc(&instructions);
    CFont* old = dc.SelectObject(instructions.GetFont());
    CRect needed(0, 0, client.Width(), 0);
    // DT_CALCRECT with DT_WORDBREAK keeps the given width and only measures: the rectangle's
    // bottom grows to the wrapped text's height, which must fit the control's client height.
    dc.DrawText(TextConnectInstructions(language), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    // The previous font is selected back before the DC is released at the end of each pass.
    dc.SelectObject(old);
    EXPECT_LE(needed.Width(), client.Width()) << language;
    EXPECT_LE(needed.Height(), client.Height()) << language;
  }
}

TEST_F(RecognitionPageTest, ResettingHidesTheProgress) {
  wizard->m_progress = 40;
  Page().ResetPage();
  EXPECT_EQ(wizard->m_progress, -1);
}

}  // namespace
}  // namespace wizard_test
