// A frequency typed into an FM preset field and not yet left is an unsaved
// change: SAVE follows it, every way of closing the program or leaving the
// page asks about it, YES saves it (or refuses it with the page's message and
// stays), NO drops it; Enter in the field takes it and closes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/fm_presets.h"
#include "platform/ui/menu.h"
#include "res/resource_ids.h"
#include "tests/system/wizard_fixture.h"
#include "text/fm_preset_texts.h"

namespace fm_typed_frequency_test {
namespace {

using platform::testing::Driver;
using platform::testing::ModalDialog;
using wizard_test::StartedWizardTest;

constexpr int kEurope = 4;
constexpr int kProduct = 0x4D15;

class FmTypedFrequencyTest : public StartedWizardTest {
 protected:
  CDialogDeviceSettingSecond& Page() { return wizard->m_fmPage; }
  HWND Field() { return Page().GetDlgItem(kFmPresetRowIds[0].text)->GetSafeHwnd(); }
  bool Open() const { return wizard->GetSafeHwnd() != nullptr && ::IsWindowVisible(wizard->GetSafeHwnd()); }

  // A fresh wizard on the FM Radio page of a device whose first preset is
  // 90.0 MHz (Europe), its saves recorded; then `typed` typed into that
  // preset's field, which keeps the focus.
  void TypeOnFreshPage(const wchar_t* typed) {
    if (wizard->GetSafeHwnd() != nullptr) wizard->DestroyWindow();
    StartWizard();
    wizard->m_recognitionPage.m_recognizeForTests = [](CDeviceSettings*, BOOL) { return RECOGNITION_NOTHING_FOUND; };
    Recognize(kProduct, 1, 0);
    wizard->m_deviceSettings.m_words[kWordFmRegion] = kEurope;
    wizard->m_deviceSettings.m_words[kWordFmFirstPreset] = 9000;
    wizard->EnterDeviceSettingPage(0);  // where the recognition leads, then the FM tab
    wizard->EnterDeviceSettingSecondPage(0);
    driver.RunUntilIdle();
    ASSERT_EQ(wizard->m_currentPage, PAGE_SETTING_SECOND);
    ASSERT_FALSE(Page().IsModified());
    written.clear();
    Page().m_writeForTests = [this](const CDeviceSettings& settings) {
      written.push_back(settings.m_words[kWordFmFirstPreset]);
      return true;
    };
    ::SetFocus(Field());  // the field selects its text
    driver.TypeText(typed);
    ASSERT_EQ(Driver::Text(Field()), CString(typed));
    ASSERT_EQ(::GetFocus(), Field());
  }

  // A command as a key that moves no focus would give it.
  void Command(int id) {
    wizard->PostMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Control(id)));
    driver.RunUntilIdle();
  }

  // Every way of closing the program or leaving the page that leaves the
  // focus in the field.
  struct Way {
    const char* name;
    bool closes;  // else it leaves the page
    std::function<void()> go;
  };
  std::vector<Way> Ways() {
    return {
        {"Alt+F4", true, [this] { AltF4(); }},
        {"the window manager's close", true,
         [this] {
           wizard->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
           driver.RunUntilIdle();
         }},
        {"the menu's Close", true,
         [this] {
           driver.OnNextMenu([](platform::testing::TrackedMenu& menu) { menu.Choose(ID_MENU_CLOSE); });
           driver.KeyPress(VK_APPS);
           driver.RunUntilIdle();
         }},
        {"BACK", false, [this] { Command(IDC_BACK); }},
        {"a page button", false, [this] { Command(IDC_PAGE_UPDATE); }},
        {"the other sub-page's tab", false, [this] { Command(IDC_SUBPAGE_1); }},
    };
  }

  std::vector<int> written;  // the first preset of each save
};

TEST_F(FmTypedFrequencyTest, SaveFollowsTheTypingAndEveryWayOutAsksYesSavesTheTypedValueNoDropsIt) {
  for (const Way& way : Ways()) {
    for (const bool yes : {true, false}) {
      SCOPED_TRACE(testing::Message() << way.name << (yes ? ", YES" : ", NO"));
      TypeOnFreshPage(L"93.3");
      EXPECT_TRUE(Enabled(IDC_ACTION)) << "SAVE as soon as it is typed";
      int asked = 0;
      driver.OnNextModal([&](ModalDialog& box) {
        ++asked;
        box.Click(yes ? IDOK : IDCANCEL);
      });
      way.go();
      EXPECT_EQ(asked, 1);
      EXPECT_EQ(written, yes ? std::vector<int>{9330} : std::vector<int>{});
      if (way.closes) {
        EXPECT_FALSE(Open());
      } else {
        EXPECT_TRUE(Open());
        EXPECT_NE(wizard->m_currentPage, PAGE_SETTING_SECOND);
      }
      EXPECT_EQ(driver.PendingAnswers(), 0);
      EXPECT_EQ(driver.UnansweredModals(), 0);
    }
  }
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

// YES on a typed value the page refuses: the page's own message, then the
// page, the program and the field's focus stay, nothing written; the field
// shows the stored preset again, as leaving the field would.
TEST_F(FmTypedFrequencyTest, YesOnARefusedValueShowsThePagesMessageAndGoesNoFurther) {
  struct Typed {
    const wchar_t* text;
    const wchar_t* message;  // a part of the message
  };
  const Typed typed[] = {{L"120", L"87.5 MHz and 108.0 MHz"}, {L".", L"87.5 MHz and 108.0 MHz"}};
  for (const Way& way : Ways()) {
    for (const Typed& t : typed) {
      SCOPED_TRACE(testing::Message() << way.name << ", " << CString(t.text).ToUtf8());
      TypeOnFreshPage(t.text);
      CString message;
      driver.OnNextModal([](ModalDialog& box) { box.Click(IDOK); });  // YES
      driver.OnNextModal([&](ModalDialog& box) {
        message = box.Text(IDC_MESSAGE_TEXT);
        box.Click(IDOK);
      });
      way.go();
      EXPECT_NE(message.Find(t.message), -1) << message.ToUtf8();
      EXPECT_TRUE(Open());
      EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_SECOND);
      EXPECT_TRUE(written.empty());
      EXPECT_EQ(Driver::Text(Field()), L"90.0");
      EXPECT_EQ(::GetFocus(), Field());
      EXPECT_EQ(driver.PendingAnswers(), 0);
    }
  }
}

// Escape on the question keeps everything as typed; the field has the focus
// again and the value is still to be saved.
TEST_F(FmTypedFrequencyTest, NoAnswerKeepsTheTypedValueInItsField) {
  TypeOnFreshPage(L"120");
  driver.OnNextModal([](ModalDialog&) {
    Driver::PostKey(WM_KEYDOWN, VK_ESCAPE);
    Driver::PostKey(WM_KEYUP, VK_ESCAPE);
  });
  AltF4();
  EXPECT_EQ(driver.PendingAnswers(), 0);
  EXPECT_EQ(driver.UnansweredModals(), 0) << "no band message behind the question";
  EXPECT_TRUE(Open());
  EXPECT_EQ(Driver::Text(Field()), L"120");
  EXPECT_EQ(::GetFocus(), Field());
  EXPECT_TRUE(Page().IsModified());
}

// Enter takes the typed value as leaving the field does, and closes nothing.
TEST_F(FmTypedFrequencyTest, EnterInTheFieldTakesTheTypedValue) {
  TypeOnFreshPage(L"93.34");
  driver.KeyPress(VK_RETURN);
  EXPECT_TRUE(Open());
  EXPECT_EQ(Page().m_settings.m_words[kWordFmFirstPreset], 9330);
  EXPECT_EQ(Driver::Text(Field()), L"93.3") << "rounded as leaving does";
  EXPECT_EQ(::GetFocus(), Field());
  int start = -1;
  int end = -1;
  static_cast<CEdit*>(CWnd::FromHandle(Field()))->GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 4) << "the value taken shows selected";
  EXPECT_TRUE(written.empty());

  TypeOnFreshPage(L"200");
  CString message;
  driver.OnNextModal([&](ModalDialog& box) {
    message = box.Text(IDC_MESSAGE_TEXT);
    box.Click(IDOK);
  });
  driver.KeyPress(VK_RETURN);
  EXPECT_NE(message.Find(L"87.5 MHz and 108.0 MHz"), -1);
  EXPECT_EQ(Page().m_settings.m_words[kWordFmFirstPreset], 9000);
  EXPECT_EQ(Driver::Text(Field()), L"90.0");
  EXPECT_EQ(::GetFocus(), Field());
  EXPECT_TRUE(Open());
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

}  // namespace
}  // namespace fm_typed_frequency_test
