// The page machine: entries with their guards and resets, the save question,
// the return-page protocol, NEXT, BACK, ACTION, the page buttons, the
// sub-pages with their pop-up list and the wizard's message filter.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "pages/message_box.h"
#include "pages/settings/settings_page_base.h"
#include "platform/gdi/dc.h"
#include "platform/handles.h"
#include "platform/thread.h"
#include "tests/system/wizard_fixture.h"
#include "text/common_captions.h"
#include "text/common_words.h"
#include "text/settings_page_names.h"
#include "text/status_texts.h"

namespace wizard_test {
namespace {

using platform::testing::ModalDialog;

// Products with known settings sub-pages and a compared basic group.
constexpr int kThreeSubPages = 0x3350;   // basic, speed dial, FM radio presets
constexpr int kBasicAndSpeedDial = 0x3300;
constexpr int kBasicAndFm = 0x3142;

// One call of the recognition routine.
struct RecognitionCall {
  CDeviceSettings* target;
  BOOL showMessages;
  int returnPage;
};

// What the save question was built with.
struct Question {
  CString text;
  int type;
  BOOL hasCancel;
  CString cancelCaption;
  BOOL hasOk;
  CString okCaption;
  SIZE size;
  HWND owner;
};

enum class Answer { Yes, No, Closed };

class NavigationTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    StartWizard();
    // Replaces the device recognition with a recorder. Each call is logged, and the result comes
    // from `onRecognize`, or is RECOGNITION_NOTHING_FOUND when no test set one. So no recognition
    // reaches a device, and `calls` shows how often and with which arguments the wizard started
    // one.
    wizard->m_recognitionPage.m_recognizeForTests = [this](CDeviceSettings* target, BOOL showMessages) {
      // The return page is read from the recognition page at the moment of the call. It shows
      // where the wizard meant to go once the recognition finished.
      calls.push_back({target, showMessages, wizard->m_recognitionPage.m_returnPage});
      return onRecognize ? onRecognize() : RECOGNITION_NOTHING_FOUND;
    };
    // The settings pages' saves reach no device here: they succeed.
    for (const int page : {PAGE_SETTING_BASIC, PAGE_SETTING_SECOND, PAGE_SETTING_SPEED_DIAL}) {
      // All three settings pages get a write that always succeeds. A save therefore goes on to its
      // silent recognition instead of showing a failure box.
      wizard->SettingsPage(page)->m_writeForTests = [](const CDeviceSettings&) { return true; };
    }
  }

  void TearDown() override {
    // Every modal must have been taken by an `OnNextModal` handler. A question that shows without
    // one fails the test here.
    EXPECT_EQ(driver.UnansweredModals(), 0) << "a box showed that the test did not expect";
    WizardTest::TearDown();
  }

  // A recognised device, its record carrying the product and firmware.
  // Lets work that an entry started (a page's server contact) finish.
  void WaitIdle() { ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 20000)); }

  // Page `page` entered as by the user with a recognised device.
  void OnPage(int page, int productId = kThreeSubPages, int major = 1, int minor = 0, int usbStatus = -1) {
    // Leave a settings page without changes first, so that the new device
    // record does not count as unsaved changes there.
    if (CSettingsPageBase* settingsPage = wizard->SettingsPage(wizard->m_currentPage)) {
      // Copying the wizard's record into the page's working copy leaves nothing unsaved. Leaving
      // through GoToPage(PAGE_WELCOME) then asks no question that TearDown would count as
      // unexpected.
      settingsPage->m_settings = wizard->m_deviceSettings;
      wizard->GoToPage(PAGE_WELCOME);
    }
    // WELCOME and DEVICE RECOGNITION need only a target product. Every later page needs a
    // recognised device, which `Recognize` sets up with this product, firmware and USB status.
    if (page <= PAGE_RECOGNITION) {
      wizard->m_productId = productId;
      wizard->GoToPage(page);
    } else {
      Recognize(productId, major, minor, usbStatus);
      wizard->GoToPage(page);
    }
    // Entering a page can start work that keeps `m_busy` set. The page check only holds once that
    // work is done.
    WaitIdle();
    ASSERT_EQ(wizard->m_currentPage, page);
  }

  // A click on a frame control as its parent receives it.
  void Press(int id) {
    // WM_COMMAND with BN_CLICKED and the control's window as lParam is what the frame gets from a
    // real click. Sent straight to the frame, it reaches the handler whatever state the button is
    // in. Running until idle then lets posted work and modals run.
    wizard->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                        reinterpret_cast<LPARAM>(::GetDlgItem(wizard->GetSafeHwnd(), id)));
    driver.RunUntilIdle();
  }

  void ChooseInList(int index) {
    // SetCurSel sends no LBN_SELCHANGE, so the notification is sent by hand below. An index of -1
    // clears the selection.
    wizard->m_subPageList.SetCurSel(index);
    wizard->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SUBPAGE_LIST, LBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(wizard->m_subPageList.GetSafeHwnd()));
    driver.RunUntilIdle();
  }

  // Unsaved changes on a settings page.
  // A change the page counts (the speed-dial page counts only its numbers).
  void Edit(int page) {
    CDeviceSettings& working = wizard->SettingsPage(page)->m_settings;
    if (page == PAGE_SETTING_SPEED_DIAL) {
      // Appending a digit to the first speed-dial number is the smallest change that page counts.
      working.m_speedDial[0] += L"1";
    } else {
      // Flipping the lowest bit of word 0 lets the tests recover the edited value as `saved ^
      // 0x1`.
      working.m_words[0] ^= 0x1;
    }
    // The edit must count as unsaved, or none of the save-question tests would see a question.
    ASSERT_EQ(wizard->SettingsPage(page)->HasUnsavedChanges(), 1);
  }

  void AnswerNextQuestion(Answer answer) {
    // The handler serves only the next modal. Message boxes are recorded before the answer is
    // given; any other modal is answered without a record.
    driver.OnNextModal([this, answer](ModalDialog& modal) {
      if (auto* box = dynamic_cast<CDialogMessageBox*>(&modal.Dialog())) {
        questions.push_back({box->m_text, box->m_type, box->m_hasCancel, box->m_cancelText, box->m_hasOk,
                             box->m_okText, box->m_size, ::GetParent(modal.Hwnd())});
      }
      switch (answer) {
        // Yes presses OK and No presses Cancel. Closed ends the box with IDABORT, which is neither
        // of its buttons, as Escape or the box's own close would.
        case Answer::Yes: modal.Click(IDOK); break;
        case Answer::No: modal.Click(IDCANCEL); break;
        case Answer::Closed: modal.End(IDABORT); break;
      }
    });
  }

  // A recognition that finds `productId` and then moves on by its return
  // page as the real one does, with its own status.
  void SucceedWith(int productId) {
    // Replaces the recorder's result with one that acts like the real routine: it records the
    // device, sets its own status and then moves on as the return page says.
    onRecognize = [this, productId] {
      Recognize(productId);
      // The same "found" text in every UI language keeps the status check valid whatever language
      // the test switched to.
      for (int language = 0; language < kUiLanguageCount; ++language) wizard->SetStatusText(L"found", language);
      wizard->ShowStatus(wizard->GetStatusText(), 0);
      const int code = wizard->m_recognitionPage.m_returnPage;
      // Codes 0 and 3 both enter FIRMWARE UPDATE, and 4 to 7 use the page's own entry routine. Any
      // other code is taken as 100 plus a page and goes through GoToPage; for example, 105 enters
      // page 5, the basic settings.
      switch (code) {
        case 0: wizard->EnterFirmwareUpdatePage(0); break;
        case 3: wizard->EnterFirmwareUpdatePage(0); break;
        case 4: wizard->EnterFirmwareRestorePage(0); break;
        case 5: wizard->EnterDeviceSettingPage(0); break;
        case 6: wizard->EnterDeviceSettingSecondPage(0); break;
        case 7: wizard->EnterDeviceSettingSpeedDialPage(0); break;
        default: wizard->GoToPage(code - 100); break;
      }
      return RECOGNITION_OK;
    };
  }

  bool PageShown(int page) const {
    // Shown means both visible and enabled. An open sub-page list hides and disables the page
    // under it, so visibility alone would not tell.
    return platform::testing::Driver::IsVisible(wizard->PageDialog(page)->GetSafeHwnd()) &&
           platform::testing::Driver::IsEnabled(wizard->PageDialog(page)->GetSafeHwnd());
  }

  std::vector<RecognitionCall> calls;
  // Left empty, the recorder returns RECOGNITION_NOTHING_FOUND.
  std::function<int()> onRecognize;
  // Filled only by `AnswerNextQuestion`; cleared by tests that check more than one question.
  std::vector<Question> questions;
};

// --- NEXT, BACK, ACTION and the page buttons -------------------------------------------

struct NextCase {
  const char* name;
  int page;
  int productId;
  int major, minor;
  int usbStatus;  // -1: the product id
  // The page NEXT must lead to.
  int expected;
};

TEST_F(NavigationTest, NextFollowsThePageAndTheSettingsEntryRule) {
  // On pages 3 and 4, NEXT enters a settings page only where the product has one at its firmware.
  // Speed-dial-only products get the speed-dial page, and a USB status from 0x8000 up goes to
  // WELCOME, but 0x7FFF does not. On pages 5 to 7, NEXT always goes to WELCOME.
  const NextCase cases[] = {
      {"no settings 0x3010", 3, 0x3010, 1, 0, -1, PAGE_WELCOME},
      {"no settings 0x5345", 3, 0x5345, 9, 9, -1, PAGE_WELCOME},
      {"0x3500 below 2.2", 3, 0x3500, 2, 1, -1, PAGE_WELCOME},
      {"0x3500 at 2.2", 3, 0x3500, 2, 2, -1, PAGE_SETTING_BASIC},
      {"0x3560 below 1.1", 3, 0x3560, 1, 0, -1, PAGE_WELCOME},
      {"0x3570 at 1.1", 3, 0x3570, 1, 1, -1, PAGE_SETTING_BASIC},
      {"speed dial only 0x4111", 3, 0x4111, 1, 0, -1, PAGE_SETTING_SPEED_DIAL},
      {"speed dial only 0x6700", 3, 0x6700, 5, 0, -1, PAGE_SETTING_SPEED_DIAL},
      {"0x6480 below 1.1", 3, 0x6480, 1, 0, -1, PAGE_SETTING_SPEED_DIAL},
      {"0x6491 at 1.1", 3, 0x6491, 1, 1, -1, PAGE_SETTING_BASIC},
      {"0x6460 at 2.0", 3, 0x6460, 2, 0, -1, PAGE_SETTING_SPEED_DIAL},
      {"0x6461 at 2.1", 3, 0x6461, 2, 1, -1, PAGE_SETTING_BASIC},
      {"other product", 3, 0x4D10, 1, 0, -1, PAGE_SETTING_BASIC},
      {"update mode 0x8000", 3, 0x4D10, 1, 0, 0x8000, PAGE_WELCOME},
      {"update mode above 0x8000", 3, 0x6600, 1, 0, 0x8123, PAGE_WELCOME},
      {"just below update mode", 3, 0x4D10, 1, 0, 0x7FFF, PAGE_SETTING_BASIC},
      {"restore page, speed dial", 4, 0x6600, 1, 0, -1, PAGE_SETTING_SPEED_DIAL},
      {"restore page, 0x3500 below 2.2", 4, 0x3500, 2, 1, -1, PAGE_WELCOME},
      {"restore page, update mode", 4, 0x3350, 1, 0, 0x9000, PAGE_WELCOME},
      {"basic settings", 5, kThreeSubPages, 1, 0, -1, PAGE_WELCOME},
      {"FM radio presets", 6, kThreeSubPages, 1, 0, -1, PAGE_WELCOME},
      {"speed dial", 7, kThreeSubPages, 1, 0, -1, PAGE_WELCOME},
  };
  for (const NextCase& c : cases) {
    SCOPED_TRACE(c.name);
    OnPage(c.page, c.productId, c.major, c.minor, c.usbStatus);
    // NextLeadsToWelcome is compared only where NEXT can lead to settings. It must agree with
    // where the press actually goes.
    if (c.page <= PAGE_FIRMWARE_RESTORE) {
      EXPECT_EQ(wizard->NextLeadsToWelcome(), c.expected == PAGE_WELCOME);
    }
    Press(IDC_NEXT);
    WaitIdle();
    EXPECT_EQ(wizard->m_currentPage, c.expected);
    EXPECT_TRUE(PageShown(c.expected));
  }
  // None of these NEXT presses may start a recognition.
  EXPECT_TRUE(calls.empty());
}

TEST_F(NavigationTest, NextOnWelcomeTargetsTheDefaultProductWithoutRecognising) {
  OnPage(PAGE_WELCOME);
  // The product set before the press is overwritten. NEXT on WELCOME always targets 0x4D10.
  wizard->m_productId = 0x3010;
  Press(IDC_NEXT);
  EXPECT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
  EXPECT_EQ(wizard->m_productId, 0x4D10);
  // Return page 0 means the recognition page waits for NEXT instead of recognising at once.
  EXPECT_EQ(wizard->m_recognitionPage.m_returnPage, 0);
  EXPECT_TRUE(calls.empty());
}

TEST_F(NavigationTest, NextOnRecognitionRecognisesWithMessagesOnce) {
  OnPage(PAGE_RECOGNITION, 0x4D10);
  Press(IDC_NEXT);
  // Half a second is enough for a second, unwanted recognition to show up in `calls`.
  driver.RunFor(500);
  ASSERT_EQ(calls.size(), 1u);
  // A recognition started by NEXT gets no target record and shows its messages.
  EXPECT_EQ(calls[0].target, nullptr);
  EXPECT_TRUE(calls[0].showMessages);
  EXPECT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);

  // A success moves on by itself: to FIRMWARE UPDATE with its own status.
  SucceedWith(0x4D10);
  Press(IDC_NEXT);
  WaitIdle();
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
  EXPECT_EQ(wizard->GetStatusText(), CString(L"found"));
}

struct MoveCase {
  int from;
  int expected;
};

TEST_F(NavigationTest, BackGoesOnePageBackAndForgetsTheDeviceOnRecognition) {
  // BACK from any settings sub-page goes to FIRMWARE UPDATE, not to the previous sub-page. From
  // FIRMWARE RESTORE it goes to DEVICE RECOGNITION, and on WELCOME it stays.
  const MoveCase cases[] = {
      {PAGE_WELCOME, PAGE_WELCOME},
      {PAGE_RECOGNITION, PAGE_WELCOME},
      {PAGE_FIRMWARE_UPDATE, PAGE_RECOGNITION},
      {PAGE_FIRMWARE_RESTORE, PAGE_RECOGNITION},
      {PAGE_SETTING_BASIC, PAGE_FIRMWARE_UPDATE},
      {PAGE_SETTING_SECOND, PAGE_FIRMWARE_UPDATE},
      {PAGE_SETTING_SPEED_DIAL, PAGE_FIRMWARE_UPDATE},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.from);
    OnPage(c.from);
    Press(IDC_BACK);
    WaitIdle();
    EXPECT_EQ(wizard->m_currentPage, c.expected);
    EXPECT_TRUE(PageShown(c.expected));
    // Arriving on DEVICE RECOGNITION drops the recognised device and the return page, but keeps
    // the target product.
    if (c.expected == PAGE_RECOGNITION) {
      EXPECT_FALSE(wizard->m_recognized);
      EXPECT_EQ(wizard->m_productId, kThreeSubPages);  // the target stays
      EXPECT_EQ(wizard->m_recognitionPage.m_returnPage, 0);
    }
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(NavigationTest, ActionSavesOnSettingsPagesAndDoesNothingOnTheFirstTwo) {
  onRecognize = [] { return RECOGNITION_UNSUPPORTED; };  // no retry
  for (const int page : {PAGE_SETTING_BASIC, PAGE_SETTING_SECOND, PAGE_SETTING_SPEED_DIAL}) {
    SCOPED_TRACE(page);
    calls.clear();
    OnPage(page);
    Edit(page);
    // The edit makes the save write something before the silent recognition.
    Press(IDC_ACTION);
    // The save writes the working copy and recognises the device again,
    // silently, to come back to this page.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].showMessages);
    // The return page equals the settings page number, so the recognition comes back through that
    // page's own entry routine.
    EXPECT_EQ(calls[0].returnPage, page);
  }
  calls.clear();
  for (const int page : {PAGE_WELCOME, PAGE_RECOGNITION}) {
    OnPage(page);
    Press(IDC_ACTION);
    // On the first two pages, ACTION neither moves nor recognises.
    EXPECT_EQ(wizard->m_currentPage, page);
  }
  EXPECT_TRUE(calls.empty());
}

// The wizard destroyed while a failed save's box is up: the box goes with it
// and the way back to WELCOME finds nothing left to do.
TEST_F(NavigationTest, AWizardDestroyedUnderAFailedSavesBoxIsLeftAlone) {
  OnPage(PAGE_SETTING_BASIC);
  Edit(PAGE_SETTING_BASIC);
  // The basic page's write now fails, so the save shows a box instead of recognising.
  wizard->m_settingPage.m_writeForTests = [](const CDeviceSettings&) { return false; };
  bool boxShown = false;
  driver.OnNextModal([&](ModalDialog&) {
    boxShown = true;
    // Destroying the wizard from inside the box's handler tests a save that must cope with its
    // window vanishing under it.
    wizard->DestroyWindow();
  });
  Press(IDC_ACTION);
  EXPECT_TRUE(boxShown);
  // The window is gone, but the object still holds its last page and has started no recognition.
  EXPECT_EQ(wizard->GetSafeHwnd(), nullptr);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  EXPECT_TRUE(calls.empty());
}

struct ButtonCase {
  const char* name;
  int button;
  int from;
  int productId;
  int major, minor;
  int usbStatus;
  int expected;
};

TEST_F(NavigationTest, PageButtonsEnterTheirPages) {
  const ButtonCase cases[] = {
      {"WELCOME", IDC_PAGE_WELCOME, 3, 0x4D10, 1, 0, -1, PAGE_WELCOME},
      {"DEVICE RECOGNITION", IDC_PAGE_RECOGNITION, 3, 0x4D10, 1, 0, -1, PAGE_RECOGNITION},
      {"FIRMWARE UPDATE", IDC_PAGE_UPDATE, 4, 0x4D10, 1, 0, -1, PAGE_FIRMWARE_UPDATE},
      {"back to FIRMWARE UPDATE", IDC_TO_UPDATE, 4, 0x4D10, 1, 0, -1, PAGE_FIRMWARE_UPDATE},
      {"FIRMWARE RESTORE", IDC_PAGE_RESTORE, 3, 0x4D10, 1, 0, -1, PAGE_FIRMWARE_RESTORE},
      {"on to FIRMWARE RESTORE", IDC_TO_RESTORE, 3, 0x4D10, 1, 0, -1, PAGE_FIRMWARE_RESTORE},
      {"DEVICE SETTING, other product", IDC_PAGE_SETTING, 3, 0x4D10, 1, 0, -1, PAGE_SETTING_BASIC},
      {"DEVICE SETTING ignores update mode", IDC_PAGE_SETTING, 3, 0x4D10, 1, 0, 0x8000, PAGE_SETTING_BASIC},
      {"DEVICE SETTING, 0x5345", IDC_PAGE_SETTING, 3, 0x5345, 1, 0, -1, PAGE_FIRMWARE_UPDATE},
      {"DEVICE SETTING, 0x3550", IDC_PAGE_SETTING, 4, 0x3550, 1, 0, -1, PAGE_FIRMWARE_RESTORE},
      {"DEVICE SETTING, 0x3500 below 2.2", IDC_PAGE_SETTING, 3, 0x3500, 2, 1, -1, PAGE_FIRMWARE_UPDATE},
      {"DEVICE SETTING, 0x3500 at 2.2", IDC_PAGE_SETTING, 3, 0x3500, 2, 2, -1, PAGE_SETTING_BASIC},
      {"DEVICE SETTING, 0x3560 below 1.1", IDC_PAGE_SETTING, 3, 0x3560, 1, 0, -1, PAGE_FIRMWARE_UPDATE},
      {"DEVICE SETTING, speed dial only", IDC_PAGE_SETTING, 3, 0x6610, 1, 0, -1, PAGE_SETTING_SPEED_DIAL},
      {"DEVICE SETTING, 0x6460 at 2.0", IDC_PAGE_SETTING, 3, 0x6460, 2, 0, -1, PAGE_SETTING_SPEED_DIAL},
      {"DEVICE SETTING, 0x6490 at 1.1", IDC_PAGE_SETTING, 3, 0x6490, 1, 1, -1, PAGE_SETTING_BASIC},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    OnPage(c.from, c.productId, c.major, c.minor, c.usbStatus);
    Press(c.button);
    WaitIdle();
    EXPECT_EQ(wizard->m_currentPage, c.expected);
    EXPECT_TRUE(PageShown(c.expected));
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(NavigationTest, DeviceSettingButtonPutsTheFocusOnTheGrid) {
  CDialogDeviceSetting& page = wizard->m_settingPage;
  if (page.m_grid.GetSafeHwnd() == nullptr) {
    // The grid may have no window in this build of the page. Subclassing it from IDC_SETTINGS_GRID
    // gives it one whose focus can be compared.
    ASSERT_TRUE(page.m_grid.SubclassDlgItem(IDC_SETTINGS_GRID, &page));
  }

  OnPage(PAGE_FIRMWARE_UPDATE, 0x6838, 1, 6);
  // The focus starts on NEXT, so a move to the page's own control is visible.
  wizard->m_nextButton.SetFocus();
  Press(IDC_PAGE_SETTING);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  EXPECT_EQ(::GetFocus(), page.m_grid.GetSafeHwnd());

  // A product with fixed rows shows no grid: its first row takes the focus.
  OnPage(PAGE_FIRMWARE_UPDATE, 0x4D10, 4, 2);
  wizard->m_nextButton.SetFocus();
  Press(IDC_PAGE_SETTING);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  EXPECT_EQ(::GetFocus(), page.GetDlgItem(IDC_VOX_PHONE_ENABLE)->GetSafeHwnd());

  // An entry that falls back to another page leaves the focus to that page.
  OnPage(PAGE_FIRMWARE_UPDATE, 0x4D10, 4, 2);
  // Target product 0 sends the settings entry to WELCOME, as the entries test shows.
  wizard->m_productId = 0;
  wizard->m_nextButton.SetFocus();
  Press(IDC_PAGE_SETTING);
  EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME);
  EXPECT_NE(::GetFocus(), page.m_grid.GetSafeHwnd());
}

// --- entries ------------------------------------------------------------------------

TEST_F(NavigationTest, EntriesWithoutATargetOrARecognisedDeviceFallBack) {
  // The loop covers pages 3 to 7, every page that needs a recognised device.
  for (int page = PAGE_FIRMWARE_UPDATE; page <= PAGE_SETTING_SPEED_DIAL; ++page) {
    SCOPED_TRACE(page);
    OnPage(PAGE_WELCOME);
    // Without a target product, even a recognised device gives WELCOME.
    wizard->m_productId = 0;
    wizard->m_recognized = 1;
    wizard->GoToPage(page);
    EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME);
    EXPECT_TRUE(PageShown(PAGE_WELCOME));

    // With a target but no recognised device, the entry lands on DEVICE RECOGNITION with return
    // page 0, waiting for NEXT.
    wizard->m_productId = 0x4D10;
    wizard->m_recognized = 0;
    wizard->GoToPage(page);
    EXPECT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
    EXPECT_TRUE(PageShown(PAGE_RECOGNITION));
    EXPECT_EQ(wizard->m_recognitionPage.m_returnPage, 0);
  }
  // DEVICE RECOGNITION itself needs a target product.
  wizard->m_productId = 0;
  wizard->GoToPage(PAGE_RECOGNITION);
  EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME);
  // Other page numbers lead nowhere.
  for (const int page : {0, 8, -1, 105}) {
    wizard->GoToPage(page);
    EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME);
  }
  EXPECT_TRUE(calls.empty());
}

// A handle whose closing the test sees.
class ProbeHandle : public platform::HandleObject {
 public:
  explicit ProbeHandle(int* closed) : m_closed(closed) {}
  // Counts closes through a pointer to a counter that outlives the handle. The test can thus see
  // one handle closed twice as well as none.
  void OnClose() override { ++*m_closed; }

 private:
  int* m_closed;
};

TEST_F(NavigationTest, WelcomeAndRecognitionForgetTheDevice) {
  for (const int page : {PAGE_WELCOME, PAGE_RECOGNITION}) {
    SCOPED_TRACE(page);
    OnPage(PAGE_FIRMWARE_UPDATE, kThreeSubPages);
    int closed = 0;
    // Two handles, so that both must be closed.
    wizard->m_hidHandle = platform::RegisterHandle(std::make_shared<ProbeHandle>(&closed));
    wizard->m_hidHandle2 = platform::RegisterHandle(std::make_shared<ProbeHandle>(&closed));
    wizard->m_subPageListOpen = 1;
    wizard->m_usbStatus = 0x8001;
    for (int& word : wizard->m_deviceSettings.m_words) word = 0x7777;
    wizard->m_deviceSettings.m_recognizedId = kThreeSubPages;
    wizard->m_deviceSettings.m_firmware.major = 3;
    wizard->m_deviceSettings.m_deviceName = L"Old device";

    wizard->GoToPage(page);
    EXPECT_EQ(wizard->m_currentPage, page);
    // Each of the two handles is closed exactly once.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(wizard->m_hidHandle, nullptr);
    EXPECT_EQ(wizard->m_hidHandle2, nullptr);
    EXPECT_FALSE(wizard->m_recognized);
    EXPECT_EQ(wizard->m_usbStatus, 0);
    EXPECT_EQ(wizard->m_subPageCount, 0);
    EXPECT_EQ(wizard->m_subPageKinds[0] | wizard->m_subPageKinds[1] | wizard->m_subPageKinds[2], 0);
    EXPECT_EQ(wizard->m_subPageIndex, 0);
    EXPECT_FALSE(wizard->m_subPageListOpen);
    // Nothing of the old device stays in the record.
    CDeviceSettings noProduct;
    // A record set to defaults for no product is the baseline. The wizard's record must match it
    // word by word after forgetting the device.
    noProduct.SetDefaults(0, 0, 0);
    for (int i = 0; i < kConfigWordCount; ++i) EXPECT_EQ(wizard->m_deviceSettings.m_words[i], noProduct.m_words[i]) << i;
    EXPECT_EQ(wizard->m_deviceSettings.m_recognizedId, 0);
    EXPECT_EQ(wizard->m_deviceSettings.m_firmware.major, 0);
    EXPECT_TRUE(wizard->m_deviceSettings.m_deviceName.IsEmpty());
    EXPECT_EQ(wizard->m_productId, kThreeSubPages);
  }
}

TEST_F(NavigationTest, CloseDeviceHandlesClosesWhatIsOpen) {
  int closed = 0;
  // A null handle is skipped: only the second one is closed.
  wizard->m_hidHandle = nullptr;
  wizard->m_hidHandle2 = platform::RegisterHandle(std::make_shared<ProbeHandle>(&closed));
  wizard->CloseDeviceHandles();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(wizard->m_hidHandle2, nullptr);
  // A second call finds both handles null and closes nothing, so the count stays at one.
  wizard->CloseDeviceHandles();
  EXPECT_EQ(closed, 1);
}

// A worker closing the handles while the user goes back to WELCOME: each
// handle is closed once (the thread sanitizer build also sees no race).
TEST_F(NavigationTest, AWorkerClosesTheHandlesWhileThePageForgetsThem) {
  // Atomic because the worker thread and the UI thread both increment it.
  std::atomic<int> closed{0};
  class CountingHandle : public platform::HandleObject {
   public:
    explicit CountingHandle(std::atomic<int>* closed) : m_closed(closed) {}
    void OnClose() override { ++*m_closed; }

   private:
    std::atomic<int>* m_closed;
  };
  // Twenty rounds give the two threads repeated chances to overlap.
  for (int round = 0; round < 20; ++round) {
    OnPage(PAGE_FIRMWARE_UPDATE, kThreeSubPages);
    // Handles left from the round's setup are closed before the count is reset. Only the two probe
    // handles are counted.
    wizard->CloseDeviceHandles();
    closed = 0;
    wizard->m_hidHandle = platform::RegisterHandle(std::make_shared<CountingHandle>(&closed));
    wizard->m_hidHandle2 = platform::RegisterHandle(std::make_shared<CountingHandle>(&closed));
    // The raw pointer stays valid because the worker is joined before the round ends.
    CUpdaterDlg* dialog = wizard.get();
    auto worker = platform::StartThread([dialog] { dialog->CloseDeviceHandles(); });
    // Entering WELCOME closes the same handles on the UI thread while the worker may be doing so.
    wizard->GoToPage(PAGE_WELCOME);
    ASSERT_TRUE(platform::WaitForThread(worker, 5000));
    // However the threads interleave, the two handles must be closed exactly once each.
    EXPECT_EQ(closed.load(), 2);
  }
}

TEST_F(NavigationTest, FindSubPageIndexLooksOnlyAtTheListedEntries) {
  struct Case {
    int count;
    int kinds[3];
    int page;
    int expected;
  };
  // Kind 1 maps to basic, 2 to speed dial and 3 to the second page, and only the first `count`
  // kinds are searched. For example, count 1 with kinds {1,2,3} finds no speed dial, giving -1.
  // Non-settings pages always give -1.
  const Case cases[] = {
      {3, {1, 2, 3}, PAGE_SETTING_BASIC, 0},        {3, {1, 2, 3}, PAGE_SETTING_SPEED_DIAL, 1},
      {3, {1, 2, 3}, PAGE_SETTING_SECOND, 2},       {2, {1, 3, 0}, PAGE_SETTING_SECOND, 1},
      {1, {2, 0, 0}, PAGE_SETTING_SPEED_DIAL, 0},   {1, {1, 2, 3}, PAGE_SETTING_SPEED_DIAL, -1},
      {0, {1, 2, 3}, PAGE_SETTING_BASIC, -1},       {3, {1, 2, 3}, PAGE_FIRMWARE_UPDATE, -1},
      {3, {1, 2, 3}, PAGE_WELCOME, -1},
  };
  for (const Case& c : cases) {
    wizard->m_subPageCount = c.count;
    for (int i = 0; i < 3; ++i) wizard->m_subPageKinds[i] = c.kinds[i];
    EXPECT_EQ(wizard->FindSubPageIndex(c.page), c.expected) << c.count << " entries, page " << c.page;
  }
}

// --- the save question -------------------------------------------------------------------

TEST_F(NavigationTest, SaveQuestionYesSavesRecognisesAndThenEntersTheRequestedPage) {
  OnPage(PAGE_SETTING_BASIC);
  // German language makes the captions checks language specific.
  wizard->m_language = kLanguageGerman;
  Edit(PAGE_SETTING_BASIC);
  SucceedWith(kThreeSubPages);
  AnswerNextQuestion(Answer::Yes);

  // BACK from the basic page asks first because of the edit.
  Press(IDC_BACK);
  WaitIdle();

  ASSERT_EQ(questions.size(), 1u);
  const Question& q = questions[0];
  EXPECT_EQ(q.text, MessageTextSaveSettingChanges(kLanguageGerman));
  // A type 0 box, with Cancel captioned No and OK captioned Yes, 400 by 130 and owned by the
  // wizard.
  EXPECT_EQ(q.type, 0);
  EXPECT_TRUE(q.hasCancel);
  EXPECT_EQ(q.cancelCaption, TextNo(kLanguageGerman));
  EXPECT_TRUE(q.hasOk);
  EXPECT_EQ(q.okCaption, TextYes(kLanguageGerman));
  EXPECT_EQ(q.size.cx, 400);
  EXPECT_EQ(q.size.cy, 130);
  EXPECT_EQ(q.owner, wizard->GetSafeHwnd());

  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].showMessages);
  // The requested page is passed as 100 + 3. After the silent recognition, FIRMWARE UPDATE is
  // therefore entered through GoToPage and shows its ready text instead of the stub's "found".
  EXPECT_EQ(calls[0].returnPage, 100 + PAGE_FIRMWARE_UPDATE);
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
  // GoToPage enters as the user would: the page's own ready status.
  EXPECT_EQ(wizard->GetStatusText(), StatusTextReady(PAGE_FIRMWARE_UPDATE, kThreeSubPages, kLanguageGerman));
}

// NO drops the changes and moves on; a question closed without an answer
// (Escape, the box's own close) cancels the move and keeps them.
TEST_F(NavigationTest, SaveQuestionNoDropsTheChangesAndNoAnswerKeepsThem) {
  struct Case {
    const char* name;
    Answer answer;
    int page;
    bool kept;
  };
  const Case cases[] = {
      {"NO", Answer::No, PAGE_FIRMWARE_UPDATE, false},
      {"closed", Answer::Closed, PAGE_SETTING_BASIC, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    questions.clear();
    OnPage(PAGE_SETTING_BASIC);
    // The device record before the edit. Neither NO nor a closed box writes to it.
    const int saved = wizard->m_deviceSettings.m_words[0];
    Edit(PAGE_SETTING_BASIC);
    AnswerNextQuestion(c.answer);

    Press(IDC_BACK);
    WaitIdle();

    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(wizard->m_currentPage, c.page);
    EXPECT_TRUE(PageShown(c.page));
    EXPECT_EQ(wizard->m_deviceSettings.m_words[0], saved);
    // NO drops the working copy's change, while a closed box leaves the flipped bit in place.
    EXPECT_EQ(wizard->m_settingPage.m_settings.m_words[0], c.kept ? saved ^ 0x1 : saved);
    if (c.kept) {
      EXPECT_EQ(wizard->m_settingPage.m_pendingPage, 0) << "the move is forgotten";
    }
    // The answer was used, so the box did show.
    EXPECT_EQ(driver.PendingAnswers(), 0);
  }
  EXPECT_TRUE(calls.empty());
}

// Escape on the question, from the keyboard: the page stays as it was, with
// its changes, the sub-page it shows and the focus where the user left it;
// the next move asks again.
TEST_F(NavigationTest, EscapeOnTheSaveQuestionLeavesThePageAsItWas) {
  struct Case {
    const char* name;
    std::function<void()> leave;
    int focus;  // the control the focus returns to; 0: none to check
  };
  const Case cases[] = {
      {"BACK by Enter",
       [this] {
         wizard->m_backButton.SetFocus();
         // Enter on the focused BACK button, from the keyboard rather than as a command.
         driver.KeyPress(VK_RETURN);
       },
       IDC_BACK},
      {"another sub-page from the list",
       [this] {
         Press(IDC_SUBPAGE_2);  // three sub-pages: the list opens
         ASSERT_TRUE(wizard->m_subPageListOpen);
         // Entry 2 is the second settings page, which would need leaving the basic page.
         ChooseInList(2);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnPage(PAGE_SETTING_BASIC, kThreeSubPages);
    const int index = wizard->m_subPageIndex;
    Edit(PAGE_SETTING_BASIC);
    const int edited = wizard->m_settingPage.m_settings.m_words[0];
    driver.OnNextModal([](ModalDialog&) {
      // Posting the keys puts Escape into the box's own message loop, as a key press from the user
      // would.
      platform::testing::Driver::PostKey(WM_KEYDOWN, VK_ESCAPE);
      platform::testing::Driver::PostKey(WM_KEYUP, VK_ESCAPE);
    });
    c.leave();
    driver.RunUntilIdle();
    EXPECT_EQ(driver.PendingAnswers(), 0);
    EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
    EXPECT_TRUE(PageShown(PAGE_SETTING_BASIC));
    EXPECT_FALSE(wizard->m_subPageListOpen);
    // The sub-page index, the edit and the pending page are all as before the move.
    EXPECT_EQ(wizard->m_subPageIndex, index);
    EXPECT_EQ(wizard->m_settingPage.m_settings.m_words[0], edited);
    EXPECT_EQ(wizard->m_settingPage.m_pendingPage, 0);
    const HWND focus = ::GetFocus();
    // The focus must be on a visible, enabled control of the wizard, not lost to a hidden page or
    // the closed box.
    EXPECT_TRUE(::IsWindowVisible(focus) && ::IsWindowEnabled(focus) && ::IsChild(wizard->GetSafeHwnd(), focus));
    if (c.focus != 0) {
      EXPECT_EQ(focus, ::GetDlgItem(wizard->GetSafeHwnd(), c.focus));
    }

    // Escape forgot the move but not the changes, so the next move asks again. NO then lets it
    // through.
    AnswerNextQuestion(Answer::No);
    Press(IDC_BACK);
    WaitIdle();
    EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE) << "the next move asks again";
  }
}

TEST_F(NavigationTest, SaveQuestionGuardsEveryWayOffASettingsPage) {
  // Each listed move off an edited settings page must ask exactly once, whatever the target.
  const MoveCase moves[] = {
      {PAGE_SETTING_BASIC, PAGE_WELCOME},          {PAGE_SETTING_BASIC, PAGE_RECOGNITION},
      {PAGE_SETTING_BASIC, PAGE_FIRMWARE_RESTORE}, {PAGE_SETTING_BASIC, PAGE_SETTING_SECOND},
      {PAGE_SETTING_BASIC, PAGE_SETTING_SPEED_DIAL}, {PAGE_SETTING_SECOND, PAGE_SETTING_BASIC},
      {PAGE_SETTING_SECOND, PAGE_SETTING_SPEED_DIAL}, {PAGE_SETTING_SPEED_DIAL, PAGE_SETTING_BASIC},
      {PAGE_SETTING_SPEED_DIAL, PAGE_SETTING_SECOND}, {PAGE_SETTING_SPEED_DIAL, PAGE_FIRMWARE_UPDATE},
  };
  for (const MoveCase& m : moves) {
    SCOPED_TRACE(testing::Message() << m.from << " -> " << m.expected);
    questions.clear();
    OnPage(m.from);
    Edit(m.from);
    AnswerNextQuestion(Answer::No);
    wizard->GoToPage(m.expected);
    WaitIdle();
    EXPECT_EQ(questions.size(), 1u);
    // After NO, the page remembers the move it asked about.
    EXPECT_EQ(wizard->SettingsPage(m.from)->m_pendingPage, m.expected);
    EXPECT_EQ(wizard->m_currentPage, m.expected);
    EXPECT_TRUE(PageShown(m.expected));
  }
}

TEST_F(NavigationTest, SubPageButtonFromBasicToFmRadioAsksTheQuestion) {
  OnPage(PAGE_SETTING_BASIC, kBasicAndFm);
  Edit(PAGE_SETTING_BASIC);
  AnswerNextQuestion(Answer::No);
  // With basic and FM radio presets, the second button goes straight to the second page, index 1,
  // after the question.
  Press(IDC_SUBPAGE_2);
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_SECOND);
  EXPECT_EQ(wizard->m_subPageIndex, 1);
}

// Entering the settings page shown again reloads the record: with changes
// it asks first; only NO reloads over them, no answer keeps them.
TEST_F(NavigationTest, EnteringTheShownSettingsPageAgainAsksBeforeReloading) {
  OnPage(PAGE_SETTING_BASIC, kThreeSubPages);
  Edit(PAGE_SETTING_BASIC);
  // DEVICE SETTING on the basic page re-enters the shown page, which reloads the record. With
  // changes it asks first.
  AnswerNextQuestion(Answer::Closed);
  Press(IDC_PAGE_SETTING);
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  EXPECT_EQ(wizard->m_settingPage.HasUnsavedChanges(), 1) << "no answer keeps the changes";
  EXPECT_EQ(wizard->m_settingPage.m_pendingPage, 0);
  AnswerNextQuestion(Answer::No);
  // NO lets the reload replace the working copy, leaving nothing unsaved.
  Press(IDC_PAGE_SETTING);
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  EXPECT_EQ(wizard->m_settingPage.HasUnsavedChanges(), 0);

  OnPage(PAGE_SETTING_SPEED_DIAL, kThreeSubPages);
  Edit(PAGE_SETTING_SPEED_DIAL);
  AnswerNextQuestion(Answer::No);
  // The speed-dial entry routine called with 1 on the shown speed-dial page asks in the same way.
  wizard->EnterDeviceSettingSpeedDialPage(1);
  EXPECT_EQ(questions.size(), 3u);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_SPEED_DIAL);
  EXPECT_EQ(wizard->m_speedDialPage.HasUnsavedChanges(), 0);
  EXPECT_EQ(wizard->m_speedDialPage.m_pendingPage, 0);

  questions.clear();
  OnPage(PAGE_SETTING_BASIC, kThreeSubPages);
  // Without changes, re-entering reloads without a question.
  Press(IDC_PAGE_SETTING);
  EXPECT_TRUE(questions.empty()) << "nothing to lose: no question";
  EXPECT_EQ(driver.PendingAnswers(), 0);
}

// --- the return-page protocol -----------------------------------------------------------

TEST_F(NavigationTest, ReturnPageZeroWaitsForNext) {
  OnPage(PAGE_FIRMWARE_UPDATE);
  // Return page 0: the recognition page is shown but recognises only on NEXT.
  wizard->EnterDeviceRecognitionPage(1, nullptr, 0);
  driver.RunFor(500);
  EXPECT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
  EXPECT_TRUE(calls.empty());
}

TEST_F(NavigationTest, ReturnPagesRecogniseSilentlyAndComeBack) {
  struct Case {
    int code;
    int expected;
    bool readyStatus;  // entered as by the user (GoToPage), else the recognition's status stays
  };
  // Codes 3 to 7 come back through the page's entry routine and keep the recognition's status.
  // Codes 101 to 107 come back through GoToPage and show the page's ready text.
  const Case cases[] = {
      {3, PAGE_FIRMWARE_UPDATE, false},        {4, PAGE_FIRMWARE_RESTORE, false},
      {5, PAGE_SETTING_BASIC, false},          {6, PAGE_SETTING_SECOND, false},
      {7, PAGE_SETTING_SPEED_DIAL, false},     {101, PAGE_WELCOME, true},
      {102, PAGE_RECOGNITION, true},           {103, PAGE_FIRMWARE_UPDATE, true},
      {104, PAGE_FIRMWARE_RESTORE, true},      {105, PAGE_SETTING_BASIC, true},
      {106, PAGE_SETTING_SECOND, true},        {107, PAGE_SETTING_SPEED_DIAL, true},
  };
  CDeviceSettings archived;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    OnPage(PAGE_FIRMWARE_UPDATE);
    SucceedWith(kThreeSubPages);
    calls.clear();
    // The target record is passed through to the recognition, which runs silently.
    wizard->EnterDeviceRecognitionPage(0, &archived, c.code);
    WaitIdle();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].target, &archived);
    EXPECT_FALSE(calls[0].showMessages);
    EXPECT_EQ(calls[0].returnPage, c.code);
    EXPECT_EQ(wizard->m_currentPage, c.expected);
    EXPECT_TRUE(PageShown(c.expected));
    const CString ready = StatusTextReady(c.expected, wizard->m_usbStatus, wizard->m_language);
    // FIRMWARE RESTORE looks for the device's archive at once and says it has none.
    const CString noArchive = CString::Formatted(
        L"%s. %s", StatusTextFailed(PAGE_FIRMWARE_RESTORE, wizard->m_usbStatus, wizard->m_language),
        StatusTextNoBackupFirmware(wizard->m_language));
    EXPECT_EQ(wizard->GetStatusText(),
              c.expected == PAGE_FIRMWARE_RESTORE ? noArchive : (c.readyStatus ? ready : CString(L"found")));
  }
}

TEST_F(NavigationTest, FailedSilentRecognitionRetriesOnceByNext) {
  // Every result from RECOGNITION_OK to RECOGNITION_NO_CAMERA_MARKER is tried in turn.
  for (int result = RECOGNITION_OK; result <= RECOGNITION_NO_CAMERA_MARKER; ++result) {
    SCOPED_TRACE(result);
    // Results 2 and 5 to 9 lead to a single retry as by NEXT; the others do not.
    const bool retried = result == 2 || (result >= 5 && result <= 9);
    OnPage(PAGE_FIRMWARE_UPDATE);
    calls.clear();
    onRecognize = [result] { return result; };
    wizard->EnterDeviceRecognitionPage(0, nullptr, PAGE_FIRMWARE_UPDATE);
    // The silent recognition runs inside the entry call itself.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].showMessages);
    // Time for a retry to be posted and run.
    driver.RunFor(1000);
    ASSERT_EQ(calls.size(), retried ? 2u : 1u);
    if (retried) {
      EXPECT_TRUE(calls[1].showMessages);  // NEXT shows the recognition's messages
      EXPECT_EQ(calls[1].target, nullptr);
    }
    // The stub moves no page, so each result leaves the wizard on DEVICE RECOGNITION.
    EXPECT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
  }
}

// --- the inert rule ------------------------------------------------------------------------

TEST_F(NavigationTest, NavigationIsInertWhileBusyOrWhileTheListIsOpen) {
  const int buttons[] = {IDC_PAGE_WELCOME, IDC_PAGE_RECOGNITION, IDC_PAGE_UPDATE, IDC_TO_UPDATE,
                         IDC_PAGE_RESTORE, IDC_TO_RESTORE,       IDC_PAGE_SETTING, IDC_BACK,
                         IDC_NEXT,         IDC_ACTION};
  for (const bool busy : {true, false}) {
    for (const int button : buttons) {
      SCOPED_TRACE(testing::Message() << (busy ? "busy, " : "list open, ") << button);
      OnPage(PAGE_SETTING_BASIC);
      Edit(PAGE_SETTING_BASIC);  // leaving would ask, re-entering would reload
      (busy ? wizard->m_busy : wizard->m_subPageListOpen) = 1;
      Press(button);
      EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
      // Nothing moved, asked, reloaded or saved.
      EXPECT_EQ(wizard->m_settingPage.HasUnsavedChanges(), 1);
      EXPECT_EQ(wizard->m_settingPage.m_pendingPage, 0);
      // Both flags are cleared before the next case's OnPage, which would otherwise be inert too.
      wizard->m_busy = 0;
      wizard->m_subPageListOpen = 0;
    }
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(NavigationTest, SubPageButtonsAreInertWhileBusy) {
  OnPage(PAGE_SETTING_BASIC, kBasicAndSpeedDial);
  wizard->m_busy = 1;
  // With two sub-pages the button would switch pages; busy, it does not.
  Press(IDC_SUBPAGE_2);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  EXPECT_EQ(wizard->m_subPageIndex, 0);
  wizard->m_busy = 0;

  OnPage(PAGE_SETTING_SPEED_DIAL, kBasicAndSpeedDial);
  wizard->m_busy = 1;
  Press(IDC_SUBPAGE_1);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_SPEED_DIAL);
  wizard->m_busy = 0;

  OnPage(PAGE_SETTING_BASIC, kThreeSubPages);
  wizard->m_busy = 1;
  // With three sub-pages the button would open the list; busy, it does not.
  Press(IDC_SUBPAGE_2);
  EXPECT_FALSE(wizard->m_subPageListOpen);
  wizard->m_busy = 0;
}

// --- sub-pages ------------------------------------------------------------------------------

TEST_F(NavigationTest, TwoSubPagesSwitchByTheirButtons) {
  OnPage(PAGE_SETTING_BASIC, kBasicAndSpeedDial);
  // The first button on the first entry is a no-op.
  Press(IDC_SUBPAGE_1);  // already the first entry
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  EXPECT_EQ(wizard->m_subPageIndex, 0);

  Press(IDC_SUBPAGE_2);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_SPEED_DIAL);
  EXPECT_EQ(wizard->m_subPageIndex, 1);
  EXPECT_TRUE(PageShown(PAGE_SETTING_SPEED_DIAL));

  Press(IDC_SUBPAGE_1);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  EXPECT_EQ(wizard->m_subPageIndex, 0);
  EXPECT_FALSE(wizard->m_subPageListOpen);
}

TEST_F(NavigationTest, SubPageListOpensOverAStillPictureOfThePageAndCloses) {
  OnPage(PAGE_SETTING_BASIC, kThreeSubPages);
  wizard->m_language = kLanguageFrench;
  HWND page = wizard->m_settingPage.GetSafeHwnd();
  // A pixel of the page is sampled before the list covers it.
  const COLORREF pagePixel = driver.PixelAt(page, POINT{20, 20});

  Press(IDC_SUBPAGE_2);
  ASSERT_TRUE(wizard->m_subPageListOpen);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  // While the list is open, the page is hidden and disabled.
  EXPECT_FALSE(platform::testing::Driver::IsVisible(page));
  EXPECT_FALSE(platform::testing::Driver::IsEnabled(page));
  ASSERT_EQ(wizard->m_subPageList.GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    CString shown;
    wizard->m_subPageList.GetText(i, shown);
    CString expected;
    // Each entry is the name of its sub-page kind in the wizard's language.
    GetSettingsPageName(expected, wizard->m_subPageKinds[i], kLanguageFrench);
    EXPECT_EQ(shown, expected) << i;
  }
  // The selection starts on the shown sub-page, index 0.
  EXPECT_EQ(wizard->m_subPageList.GetCurSel(), 0);

  // The frame shows a picture as large as its client area, with the page in it.
  HBITMAP picture = wizard->m_pageFrame.GetBitmap();
  ASSERT_NE(picture, nullptr);
  // The frame holds a picture other than its usual image while the list is open.
  EXPECT_NE(picture, static_cast<HBITMAP>(wizard->m_frameImage));
  BITMAP info{};
  CBitmap::FromHandle(picture)->GetBitmap(&info);
  RECT frameArea;
  wizard->m_pageFrame.GetClientRect(&frameArea);
  // GetClientRect starts at 0,0, so right and bottom are the client width and height.
  EXPECT_EQ(info.bmWidth, frameArea.right);
  EXPECT_EQ(info.bmHeight, frameArea.bottom);
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  // The picture is selected into a memory DC to read its pixel.
  CBitmap* old = memory.SelectObject(CBitmap::FromHandle(picture));
  // The picture shows the page at the same place it had on screen.
  EXPECT_EQ(memory.GetPixel(20, 20), pagePixel);
  // The old bitmap goes back before the DC is destroyed, so the picture is not left selected in
  // it.
  memory.SelectObject(old);

  Press(IDC_SUBPAGE_2);
  EXPECT_FALSE(wizard->m_subPageListOpen);
  // Closing the list puts the frame's own image back and shows the page again.
  EXPECT_EQ(wizard->m_pageFrame.GetBitmap(), static_cast<HBITMAP>(wizard->m_frameImage));
  EXPECT_TRUE(PageShown(PAGE_SETTING_BASIC));
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
}

TEST_F(NavigationTest, ChoosingInTheListEntersThatSubPage) {
  struct Case {
    int choice;
    int expectedPage;
    int expectedIndex;
  };
  // Choosing the shown entry, or none at all, returns to the same page.
  const Case cases[] = {
      {1, PAGE_SETTING_SPEED_DIAL, 1},
      {2, PAGE_SETTING_SECOND, 2},
      {0, PAGE_SETTING_BASIC, 0},   // the shown one: the page comes back
      {-1, PAGE_SETTING_BASIC, 0},  // nothing chosen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    OnPage(PAGE_SETTING_BASIC, kThreeSubPages);
    Press(IDC_SUBPAGE_2);
    ASSERT_TRUE(wizard->m_subPageListOpen);
    ChooseInList(c.choice);
    EXPECT_FALSE(wizard->m_subPageListOpen);
    EXPECT_EQ(wizard->m_currentPage, c.expectedPage);
    EXPECT_EQ(wizard->m_subPageIndex, c.expectedIndex);
    EXPECT_TRUE(PageShown(c.expectedPage));
    // Any choice closes the list and restores the frame's image.
    EXPECT_EQ(wizard->m_pageFrame.GetBitmap(), static_cast<HBITMAP>(wizard->m_frameImage));
  }
}

TEST_F(NavigationTest, OnTheRestorePageTheButtonsDriveThePanelsList) {
  OnPage(PAGE_FIRMWARE_RESTORE, kThreeSubPages);
  CDialogFirmwareRestore& panel = wizard->m_restorePage;
  // The restore page's panel keeps its own sub-page list, set by hand here.
  panel.m_subPageCount = 2;
  panel.m_subPageKinds[0] = SUBPAGE_BASIC;
  panel.m_subPageKinds[1] = SUBPAGE_SECOND;
  panel.m_subPageIndex = 0;

  Press(IDC_SUBPAGE_2);
  // On the restore page the buttons move the panel's index; the wizard's own index and page stay.
  EXPECT_EQ(panel.m_subPageIndex, 1);
  Press(IDC_SUBPAGE_1);
  EXPECT_EQ(panel.m_subPageIndex, 0);
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_RESTORE);
  EXPECT_EQ(wizard->m_subPageIndex, 0);

  panel.m_subPageCount = 3;
  panel.m_subPageKinds[2] = SUBPAGE_SPEED_DIAL;
  // With three kinds on the panel, the button opens the wizard's list over the panel.
  Press(IDC_SUBPAGE_2);
  ASSERT_TRUE(wizard->m_subPageListOpen);
  EXPECT_FALSE(platform::testing::Driver::IsVisible(panel.GetSafeHwnd()));
  ASSERT_EQ(wizard->m_subPageList.GetCount(), 3);
  CString shown;
  wizard->m_subPageList.GetText(2, shown);
  CString expected;
  GetSettingsPageName(expected, SUBPAGE_SPEED_DIAL, wizard->m_language);
  EXPECT_EQ(shown, expected);

  ChooseInList(2);
  EXPECT_FALSE(wizard->m_subPageListOpen);
  // The choice goes to the panel, not to a settings page.
  EXPECT_EQ(panel.m_subPageIndex, 2);
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_RESTORE);
  EXPECT_TRUE(PageShown(PAGE_FIRMWARE_RESTORE));
}

TEST_F(NavigationTest, ListChoiceOnAnotherPageOnlyClosesTheList) {
  OnPage(PAGE_FIRMWARE_UPDATE);
  // The list is marked open by hand on a page without sub-pages.
  wizard->m_subPageListOpen = 1;
  ChooseInList(1);
  EXPECT_FALSE(wizard->m_subPageListOpen);
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
}

// --- the message filter ---------------------------------------------------------------------

class MessageFilterTest : public NavigationTest {
 protected:
  // Page 5 of a product with three sub-pages, its list open and, as the
  // frame shows them, the list and its button on screen.
  void OpenList() {
    OnPage(PAGE_SETTING_BASIC, kThreeSubPages);
    Press(IDC_SUBPAGE_2);
    ASSERT_TRUE(wizard->m_subPageListOpen);
    // The driver's clicks hit only visible, enabled controls, so both are shown on screen.
    for (CWnd* control : {static_cast<CWnd*>(&wizard->m_subPageButton2), static_cast<CWnd*>(&wizard->m_subPageList)}) {
      control->ShowWindow(SW_SHOW);
      control->EnableWindow(TRUE);
    }
    driver.RunUntilIdle();
  }
};

TEST_F(MessageFilterTest, AClickOutsideTheOpenListOnlyClosesIt) {
  for (CWnd* target : {static_cast<CWnd*>(&wizard->m_pageButtons[0]), static_cast<CWnd*>(&wizard->m_pageButtons[2]),
                       static_cast<CWnd*>(&wizard->m_statusLine)}) {
    SCOPED_TRACE(target->GetDlgCtrlID());
    OpenList();
    // The filter takes the click outside the list: it closes the list and the button's page is not
    // entered.
    driver.Click(target->GetSafeHwnd());
    EXPECT_FALSE(wizard->m_subPageListOpen);
    EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
    EXPECT_TRUE(PageShown(PAGE_SETTING_BASIC));
  }
}

TEST_F(MessageFilterTest, ClicksOnTheListAndItsButtonReachThem) {
  OpenList();
  driver.Click(wizard->m_subPageButton2.GetSafeHwnd());
  // The button's click closes the open list once and does not reopen it.
  EXPECT_FALSE(wizard->m_subPageListOpen);  // closed once, not reopened

  OpenList();
  RECT item;
  ASSERT_NE(wizard->m_subPageList.GetItemRect(2, &item), LB_ERR);
  // A click at the centre of entry 2 chooses the second page.
  driver.ClickAt(wizard->m_subPageList.GetSafeHwnd(), POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
  EXPECT_FALSE(wizard->m_subPageListOpen);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_SECOND);

  // A click on the entry of the shown sub-page closes the list over the same page.
  OnPage(PAGE_SETTING_BASIC, kThreeSubPages);
  OpenList();
  // The entry of the shown sub-page, index 0 after OnPage.
  ASSERT_NE(wizard->m_subPageList.GetItemRect(wizard->m_subPageIndex, &item), LB_ERR);
  driver.ClickAt(wizard->m_subPageList.GetSafeHwnd(), POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
  EXPECT_FALSE(wizard->m_subPageListOpen);
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  EXPECT_TRUE(PageShown(PAGE_SETTING_BASIC));
}

TEST_F(MessageFilterTest, AClickWithAnOpenDropDownOnlyClosesTheDropDown) {
  OnPage(PAGE_SETTING_BASIC, 0x4D10);
  // Marked open by hand; the click on the WELCOME button must be used up by closing it.
  wizard->m_settingPage.m_dropDownOpen = 1;
  driver.Click(wizard->m_pageButtons[0].GetSafeHwnd());
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);

  wizard->m_settingPage.m_dropDownOpen = 0;
  // With no drop-down and no edits, the same click navigates without a question.
  driver.Click(wizard->m_pageButtons[0].GetSafeHwnd());
  EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME);
}

}  // namespace
}  // namespace wizard_test
