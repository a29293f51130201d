// The speed-dial page: what the fields keep while typing and pasting,
// DEFAULT and CANCEL, the gate of the Smartphone Connection feature, and
// what counts as a change.
#include <gtest/gtest.h>

#include "res/resource_ids.h"
#include "tests/system/wizard_fixture.h"
#include "text/radio_page_texts.h"

namespace speed_dial_page_test {
namespace {

using wizard_test::StartedWizardTest;

class SpeedDialPageTest : public StartedWizardTest {
 protected:
  // The wizard owns the page as a member, so every helper reaches controls and settings through
  // the same object the wizard itself drives.
  CDialogDeviceSettingSpeedDial& Page() { return wizard->m_speedDialPage; }

  // Seeds the wizard's numbers before entering, so the page starts from them; numbers is indexed
  // up to kSpeedDialCount without a check and must hold that many entries. The page must be
  // current after the message pump, or the test stops here.
  void EnterFor(int productId, int major, int minor, std::vector<CString> numbers) {
    Recognize(productId, major, minor);
    for (int i = 0; i < kSpeedDialCount; ++i) wizard->m_deviceSettings.m_speedDial[i] = numbers[i];
    wizard->EnterDeviceSettingSpeedDialPage(0);
    driver.RunUntilIdle();
    ASSERT_EQ(wizard->m_currentPage, PAGE_SETTING_SPEED_DIAL);
  }
  // Row i's number field is looked up through kSpeedDialRowIds rather than a fixed control id, so
  // rows follow the resource table.
  CEdit* Field(int i) { return static_cast<CEdit*>(Page().GetDlgItem(kSpeedDialRowIds[i].number)); }
  // Reads the text through the test driver from the window handle, which is what the user sees,
  // not the page's copy in m_settings.
  CString FieldText(int i) { return platform::testing::Driver::Text(Field(i)->GetSafeHwnd()); }
  CString TextOf(int id) { return platform::testing::Driver::Text(Page().GetDlgItem(id)->GetSafeHwnd()); }
  bool Enabled(int id) { return Page().GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  // Sends the WM_COMMAND with BN_CLICKED that a real button press produces, with the button's own
  // window as lParam. It then pumps messages so the handler's effects can be checked.
  void Click(int id) {
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Page().GetDlgItem(id)->GetSafeHwnd()));
    driver.RunUntilIdle();
  }
};

// Typing "123a" drops the letter and keeps the caret after the 3, at position 3 with an empty
// selection. That is why the next typed "4" lands at the end as "1234" rather than before the kept
// text.
TEST_F(SpeedDialPageTest, TypingKeepsOnlyWhatANumberHoldsAndTheCaretStays) {
  EnterFor(0x6042, 1, 6, {L"", L"", L""});
  EXPECT_EQ(TextOf(kSpeedDialRowIds[1].label), L"Speed Dial 2");
  Field(0)->SetFocus();
  driver.TypeText(L"123a");
  driver.RunUntilIdle();
  EXPECT_EQ(FieldText(0), L"123");
  // The filtered text reaches the page's settings as well as the field, so what is saved matches
  // what is shown.
  EXPECT_EQ(Page().m_settings.m_speedDial[0], L"123");
  int start = 0;
  int end = 0;
  Field(0)->GetSel(start, end);
  EXPECT_EQ(start, 3);
  EXPECT_EQ(end, 3);
  driver.TypeText(L"4");
  EXPECT_EQ(FieldText(0), L"1234") << "typing goes on after the 3";

  // Pasted text: blanks and brackets dropped, more than 20 characters cut.
  Field(1)->SetWindowText(L"+12 (3) 4");
  // Setting the window text stands in for a paste: once the change notification is pumped, it is
  // filtered like typed text.
  driver.RunUntilIdle();
  EXPECT_EQ(Page().m_settings.m_speedDial[1], L"+1234");
  // 25 digits go in, and only the first 20 are kept, in the field and in the settings alike.
  Field(2)->SetWindowText(L"1234567890123456789012345");
  driver.RunUntilIdle();
  EXPECT_EQ(Page().m_settings.m_speedDial[2], L"12345678901234567890");
  EXPECT_EQ(FieldText(2), L"12345678901234567890");
  EXPECT_TRUE(Page().IsModified());
}

TEST_F(SpeedDialPageTest, DefaultEmptiesCancelRestoresAndOnlyTheNumbersCount) {
  // Rows 0 and 1 hold numbers on entry and row 2 is empty, so DEFAULT later has real values to
  // clear.
  EnterFor(0x6042, 1, 6, {L"111", L"222", L""});
  EXPECT_EQ(FieldText(1), L"222");
  // Flipping a bit in another settings word leaves IsModified false, so only the numbers take part
  // in the comparison.
  Page().m_settings.m_words[3] ^= 1;
  EXPECT_FALSE(Page().IsModified()) << "nothing but the numbers is compared";
  // "1119" followed by "111" ends on the entry value; the page compares values with those on entry
  // instead of remembering that an edit happened.
  Field(0)->SetWindowText(L"1119");
  Field(0)->SetWindowText(L"111");
  driver.RunUntilIdle();
  EXPECT_FALSE(Page().IsModified()) << "a character added and removed again";
  // DEFAULT empties all three fields, which differs from "111" and "222" on entry, so the page now
  // counts as changed.
  Click(IDC_SPEED_DIAL_DEFAULT);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FieldText(i), L"") << i;
  EXPECT_TRUE(Page().IsModified());
  // CANCEL brings back the values seen on entry and clears the change state again.
  Click(IDC_SPEED_DIAL_CANCEL);
  EXPECT_EQ(FieldText(0), L"111");
  EXPECT_FALSE(Page().IsModified());
}

TEST_F(SpeedDialPageTest, TheSmartphoneConnectionFeatureGatesOneProductFromAFirmwareOn) {
  // Product 0x3136 at firmware 1.2 with the Smartphone Connection word at 0 is the gated case.
  Recognize(0x3136, 1, 2);
  wizard->m_deviceSettings.m_words[kWordSmartphoneConnection] = 0;
  wizard->EnterDeviceSettingSpeedDialPage(0);
  driver.RunUntilIdle();
  // The note shows the English inactive text, and the first row's label and field and both buttons
  // are disabled.
  EXPECT_EQ(TextOf(IDC_SPEED_DIAL_NOTE), g_textSpeedDialInactiveNote.At(kLanguageEnglish, 0));
  for (const int id :
       {kSpeedDialRowIds[0].label, kSpeedDialRowIds[0].number, IDC_SPEED_DIAL_DEFAULT, IDC_SPEED_DIAL_CANCEL}) {
    EXPECT_FALSE(Enabled(id)) << id;
  }
  // Setting the word in the page's own settings and calling RefreshControls lifts the gate without
  // entering the page again: the note empties and even the last row's field is enabled.
  Page().m_settings.m_words[kWordSmartphoneConnection] = 1;
  Page().RefreshControls();
  EXPECT_EQ(TextOf(IDC_SPEED_DIAL_NOTE), L"");
  EXPECT_TRUE(Enabled(kSpeedDialRowIds[2].number));

  // At firmware 1.1 the same product with the word at 0 keeps its fields enabled and disables the
  // note control instead.
  Recognize(0x3136, 1, 1);
  wizard->m_deviceSettings.m_words[kWordSmartphoneConnection] = 0;
  wizard->EnterDeviceSettingSpeedDialPage(0);
  driver.RunUntilIdle();
  EXPECT_FALSE(Enabled(IDC_SPEED_DIAL_NOTE)) << "firmware 1.1 has no gate";
  EXPECT_TRUE(Enabled(kSpeedDialRowIds[0].number));
}

}  // namespace
}  // namespace speed_dial_page_test
