// The recognition's frame and outcome through the wizard: status line,
// colour, message box and the page the wizard moves to, for every result with
// and without messages; the return pages; the quiet run's retries.
#include <optional>
#include <string>
#include <vector>

#include "pages/message_box.h"
#include "pages/recognition/recognition_outcome.h"
#include "pages/recognition/recognition_page.h"
#include "platform/system/shell.h"
#include "tests/system/wizard_fixture.h"
#include "text/common_words.h"
#include "text/recognition_texts.h"
#include "text/status_texts.h"
#include "text/support_contact.h"

namespace wizard_test {
namespace {

using platform::testing::ModalDialog;

// A copy of a message box's fields taken in AnswerBox before the click, so the test can check them
// after the dialog has closed.
struct Box {
  CString text;
  int type;
  bool hasCancel;
  CString cancel;
  CString ok;
  SIZE size;
};

class RecognitionOutcomeTest : public WizardTest {
 protected:
  // Order matters: the base setup runs first, then the wizard starts, then the hook records every
  // shell open into `opened` instead of performing it.
  void SetUp() override {
    WizardTest::SetUp();
    // A list without an offer: fetched once, so WELCOME is not busy again later.
    StartWizardWithoutProgramUpdate();
    platform::SetShellOpenHookForTests(
        [this](const platform::ShellOpenRequest& request) { opened.push_back(request.target.str()); });
  }
  void TearDown() override {
    // The hook captures `this`, so it is cleared before this fixture goes away.
    platform::SetShellOpenHookForTests(nullptr);
    // A box that no AnswerBox was registered for is counted here and fails the test.
    EXPECT_EQ(driver.UnansweredModals(), 0) << "a box showed that the test did not expect";
    WizardTest::TearDown();
  }

  // The wizard on DEVICE RECOGNITION for a target, with the paths giving result.
  void OnRecognitionPage(int result, int productId = 0x4D10, int returnPage = 0) {
    // The product is set before GoToPage, so the page is entered with this target.
    wizard->m_productId = productId;
    wizard->GoToPage(PAGE_RECOGNITION);
    ASSERT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
    Page().m_returnPage = returnPage;
    // Replaces the recognition routine. result and productId are captured by value, but usbStatus
    // is read when the routine runs, so a later change to it still counts. With usbStatus unset,
    // OnRecognitionPage(RECOGNITION_OK) passes 0x4D10 as both the first and the last argument of
    // Recognize.
    Page().m_pathsForTests = [this, result, productId](CDeviceSettings*) {
      if (result == RECOGNITION_OK || result == RECOGNITION_BOOT_FORM) {
        Recognize(productId, 1, 0, usbStatus.value_or(productId));
      }
      return result;
    };
  }

  // Answers the next box with its OK or its Cancel slot, keeping what it showed.
  void AnswerBox(int button) {
    // Answers only the next modal, so it must be called before the action that shows the box. The
    // reference dynamic_cast throws std::bad_cast if that modal is not a CDialogMessageBox.
    driver.OnNextModal([this, button](ModalDialog& modal) {
      auto& box = dynamic_cast<CDialogMessageBox&>(modal.Dialog());
      boxes.push_back({box.m_text, box.m_type, box.m_hasCancel != FALSE, box.m_cancelText, box.m_okText, box.m_size});
      modal.Click(button);
    });
  }

  CDialogDeviceRecognition& Page() { return wizard->m_recognitionPage; }
  CString Status(int language) const { return wizard->m_statusText[language]; }

  // When this is empty, Recognize receives the product id as its last argument.
  std::optional<int> usbStatus;
  std::vector<Box> boxes;
  std::vector<std::wstring> opened;
};

TEST(RecognitionOutcomeTexts, StatusTextsOfEveryResult) {
  struct Case {
    int result;
    const wchar_t* english;
  };
  // Results 3, 11 and 0 have no status text in English, and must have none in German either.
  const Case cases[] = {
      {2, L"Failed to recognize device. Cannot open USB"},
      {10, L"Failed to recognize device. Check your SD Card."},
      {5, L"Failed to recognize device. less USB interface(s)"},
      {6, L"Failed to recognize device. more USB interface(s)"},
      {7, L"Failed to recognize device. less USB interface(s) [2]"},
      {8, L"Failed to recognize device. more USB interface(s) [2]"},
      {9, L"Failed to recognize device. odd USB interface(s)"},
      {3, L""},
      {11, L""},
      {0, L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutcomeStatusText(c.result, PAGE_RECOGNITION, 0x4D10, kLanguageEnglish), CString(c.english)) << c.result;
    // Another language: its own failure heading and parts, the same shape.
    const CString german = OutcomeStatusText(c.result, PAGE_RECOGNITION, 0x4D10, kLanguageGerman);
    // The first character is zero only for the empty literal.
    if (*c.english == 0) {
      EXPECT_TRUE(german.IsEmpty()) << c.result;
      continue;
    }
    // Find returns 0 only when the German text starts with the German failure heading.
    EXPECT_EQ(german.Find(StatusTextFailed(PAGE_RECOGNITION, 0x4D10, kLanguageGerman)), 0) << c.result;
    // Right(4) takes the last four characters; only results 7 and 8 carry the " [2]" suffix.
    EXPECT_EQ(german.Right(4) == L" [2]", c.result == 7 || c.result == 8) << c.result;
  }
  // Result 4 is not a failure: its text is "Device activated. " followed by the ready text.
  EXPECT_EQ(OutcomeStatusText(4, PAGE_RECOGNITION, 0, kLanguageEnglish),
            CString(L"Device activated. ") + StatusTextReady(PAGE_RECOGNITION, 1, kLanguageEnglish));
  // For result 5 in German the text is the failure heading, ". ", and then the interface-count
  // part.
  EXPECT_EQ(OutcomeStatusText(5, PAGE_RECOGNITION, 0, kLanguageGerman),
            CString::Formatted(L"%s. %s", StatusTextFailed(PAGE_RECOGNITION, 0, kLanguageGerman),
                               TextUsbInterfaceCount(5, kLanguageGerman)));
}

// The whole table: result × messages → what the user sees.
TEST_F(RecognitionOutcomeTest, EveryResultWithAndWithoutMessages) {
  enum class Shown { None, Activation, CountObtained, CountFound, Problem, OtherDevice };
  struct Case {
    int result;
    BOOL showMessages;
    Shown box;
    int page;        // where the wizard is afterwards
    bool warning;    // the colour of the status line afterwards
    bool ownStatus;  // the status line shows the outcome's own text (else: the page's)
  };
  const Case cases[] = {
      {2, TRUE, Shown::None, PAGE_RECOGNITION, true, true},
      {2, FALSE, Shown::None, PAGE_RECOGNITION, true, true},
      {10, TRUE, Shown::None, PAGE_RECOGNITION, true, true},
      {10, FALSE, Shown::None, PAGE_RECOGNITION, true, true},
      {4, TRUE, Shown::Activation, PAGE_RECOGNITION, false, true},
      {4, FALSE, Shown::None, PAGE_RECOGNITION, false, false},
      {5, TRUE, Shown::CountObtained, PAGE_WELCOME, false, false},
      {6, TRUE, Shown::CountObtained, PAGE_WELCOME, false, false},
      {7, TRUE, Shown::CountFound, PAGE_WELCOME, false, false},
      {8, TRUE, Shown::CountFound, PAGE_WELCOME, false, false},
      {5, FALSE, Shown::None, PAGE_RECOGNITION, false, false},
      {8, FALSE, Shown::None, PAGE_RECOGNITION, false, false},
      {9, TRUE, Shown::Problem, PAGE_WELCOME, false, false},
      {9, FALSE, Shown::Problem, PAGE_WELCOME, false, false},
      {3, TRUE, Shown::OtherDevice, PAGE_WELCOME, false, false},
      {3, FALSE, Shown::OtherDevice, PAGE_WELCOME, false, false},
      {11, TRUE, Shown::OtherDevice, PAGE_WELCOME, false, false},
  };
  // All cases run on one fixture. Each case re-enters the page and clears boxes, so a box from one
  // case is never counted in the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "result " << c.result << " messages " << c.showMessages);
    OnRecognitionPage(c.result);
    boxes.clear();
    // Only cases that expect a box answer one. An unexpected box stays unanswered, and TearDown
    // reports it.
    if (c.box != Shown::None) AnswerBox(IDOK);
    EXPECT_EQ(Page().RecognizeDevice(nullptr, c.showMessages), c.result);
    EXPECT_FALSE(wizard->m_busy);
    EXPECT_EQ(wizard->m_currentPage, c.page);
    // A zero m_statusNormal means the status line shows the warning colour.
    EXPECT_EQ(wizard->m_statusNormal == 0, c.warning);
    if (c.ownStatus) {
      // Checked in both English and French against OutcomeStatusText with product 0.
      for (int language : {kLanguageEnglish, kLanguageFrench}) {
        EXPECT_EQ(Status(language), OutcomeStatusText(c.result, PAGE_RECOGNITION, 0, language));
      }
    } else if (c.page == PAGE_WELCOME) {
      // Moving to WELCOME leaves that page's ready text on the status line.
      EXPECT_EQ(Status(kLanguageEnglish), StatusTextReady(PAGE_WELCOME, 0, kLanguageEnglish));
    } else {
      // A quiet run leaves the status line as the run's start set it.
      EXPECT_EQ(Status(kLanguageEnglish), StatusTextInProgress(PAGE_RECOGNITION, 0, kLanguageEnglish));
    }
    if (c.box == Shown::None) {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    const Box& box = boxes[0];
    EXPECT_EQ(box.ok, TextOk(kLanguageEnglish));
    // Only the three USB-interface boxes have a second button, and it is labelled Send Email.
    const bool email = c.box == Shown::CountObtained || c.box == Shown::CountFound || c.box == Shown::Problem;
    EXPECT_EQ(box.hasCancel, email);
    if (email) {
      EXPECT_EQ(box.cancel, TextSendEmail(kLanguageEnglish));
    }
    switch (c.box) {
      case Shown::Activation:
        EXPECT_EQ(box.text, MessageTextDeviceActivated(kLanguageEnglish));
        EXPECT_EQ(box.type, 0);
        EXPECT_EQ(box.size.cx, 550);
        EXPECT_EQ(box.size.cy, 290);
        break;
      case Shown::CountObtained:
      case Shown::CountFound:
        EXPECT_EQ(box.text, MessageTextUsbInterfaceCount(c.box == Shown::CountObtained, c.result, kLanguageEnglish));
        EXPECT_EQ(box.size.cx, 520);
        EXPECT_EQ(box.size.cy, 180);
        break;
      case Shown::Problem:
        EXPECT_EQ(box.text, MessageTextUsbInterfaceProblem(kLanguageEnglish));
        EXPECT_EQ(box.size.cx, 520);
        break;
      case Shown::OtherDevice:
        EXPECT_TRUE(box.text.Find(L"A device other than the ") == 0);
        // No "%" may remain, so every placeholder in the text was filled.
        EXPECT_EQ(box.text.Find(L"%"), -1);
        EXPECT_EQ(box.size.cx, 440);
        EXPECT_EQ(box.size.cy, 130);
        break;
      case Shown::None: break;
    }
    // The activation box has type 0; every other box has type 1.
    if (c.box != Shown::Activation) {
      EXPECT_EQ(box.type, 1);
    }
  }
  // No case clicked Cancel, so nothing was opened.
  EXPECT_TRUE(opened.empty());
}

TEST_F(RecognitionOutcomeTest, SendEmailOpensTheSupportAddressAndStillGoesToWelcome) {
  OnRecognitionPage(RECOGNITION_ODD_INTERFACES);
  AnswerBox(IDCANCEL);
  Page().RecognizeDevice(nullptr, TRUE);
  ASSERT_EQ(opened.size(), 1u);
  // The Cancel slot opens a mailto target built from kSupportEmailAddress, and the wizard still
  // moves on to WELCOME.
  EXPECT_EQ(opened[0], std::wstring(L"mailto:") + kSupportEmailAddress);
  EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME);
}

TEST_F(RecognitionOutcomeTest, TheBoxesSpeakTheInterfaceLanguage) {
  // Set before the run, so the box texts follow the wizard's language and not English.
  wizard->m_language = kLanguageJapanese;
  OnRecognitionPage(RECOGNITION_TOO_MANY_INTERFACES);
  AnswerBox(IDOK);
  Page().RecognizeDevice(nullptr, TRUE);
  ASSERT_EQ(boxes.size(), 1u);
  // For result 6 the box shows the obtained-count message with the number 6.
  EXPECT_EQ(boxes[0].text, MessageTextUsbInterfaceCount(TRUE, 6, kLanguageJapanese));
  EXPECT_EQ(boxes[0].cancel, TextSendEmail(kLanguageJapanese));
}

TEST_F(RecognitionOutcomeTest, SuccessGoesByTheReturnPage) {
  struct Case {
    int result;
    int returnPage;
    int usbStatus;
    int page;
    bool warning;
    const wchar_t* english;  // nullptr: the entered page's own status stays
  };
  // Return page 0 leads to the firmware update page with the outcome's own text. With result 1 and
  // 0xC210, the page shows "Firmware management mode. " followed by the ready text, in the warning
  // colour.
  const Case cases[] = {
      {0, 0, 0x4210, PAGE_FIRMWARE_UPDATE, false, L"Device recognized successfully. %s"},
      {1, 0, 0xC210, PAGE_FIRMWARE_UPDATE, true, L"Firmware management mode. %s"},
      {0, 4, 0x4210, PAGE_FIRMWARE_RESTORE, false, nullptr},
      {0, 105, 0x4210, PAGE_SETTING_BASIC, false, nullptr},
      {0, 103, 0xC210, PAGE_FIRMWARE_UPDATE, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "return page " << c.returnPage << " usb " << std::hex << c.usbStatus);
    // Set before OnRecognitionPage; the routine reads it when it runs.
    usbStatus = c.usbStatus;
    OnRecognitionPage(c.result, 0x4210, c.returnPage);
    EXPECT_EQ(Page().RecognizeDevice(nullptr, FALSE), c.result);
    EXPECT_EQ(wizard->m_currentPage, c.page);
    EXPECT_EQ(wizard->m_statusNormal == 0, c.warning);
    if (c.english != nullptr) {
      EXPECT_EQ(Status(kLanguageEnglish),
                CString::Formatted(c.english, StatusTextReady(PAGE_FIRMWARE_UPDATE, 0, kLanguageEnglish)));
    } else if (c.returnPage < 100) {
      EXPECT_EQ(Status(kLanguageEnglish), StatusTextSucceeded(c.returnPage, c.usbStatus, kLanguageEnglish));
    } else if (c.warning) {
      EXPECT_EQ(Status(kLanguageEnglish),
                CString::Formatted(StatusTextSucceeded(c.page, c.usbStatus, kLanguageEnglish),
                                   StatusTextReady(c.page + 1, c.usbStatus, kLanguageEnglish)));
    }
  }
}

TEST_F(RecognitionOutcomeTest, NothingFoundWithoutADevice) {
  // m_pathsForTests is never set here. The run reports RECOGNITION_NOTHING_FOUND and stays on the
  // page with the "Cannot open USB" text.
  wizard->m_productId = 0x4D10;
  wizard->GoToPage(PAGE_RECOGNITION);
  EXPECT_EQ(Page().RecognizeDevice(nullptr, TRUE), RECOGNITION_NOTHING_FOUND);
  EXPECT_EQ(Status(kLanguageEnglish), CString(L"Failed to recognize device. Cannot open USB"));
  EXPECT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
  EXPECT_FALSE(wizard->m_busy);
}

TEST_F(RecognitionOutcomeTest, TheRoutineRunsBusyWithTheBusyStatus) {
  OnRecognitionPage(RECOGNITION_NO_CAMERA_MARKER);
  bool busyDuringRun = false;
  CString statusDuringRun;
  // Replaces the routine installed by OnRecognitionPage so it can sample the busy flag and the
  // status line while the run is in progress.
  Page().m_pathsForTests = [&](CDeviceSettings*) {
    busyDuringRun = wizard->m_busy != 0;
    statusDuringRun = Status(kLanguageEnglish);
    return RECOGNITION_NO_CAMERA_MARKER;
  };
  Page().RecognizeDevice(nullptr, TRUE);
  EXPECT_TRUE(busyDuringRun);
  EXPECT_EQ(statusDuringRun, StatusTextInProgress(PAGE_RECOGNITION, 0, kLanguageEnglish));
  EXPECT_FALSE(wizard->m_busy);
}

// Entered from a save or an update, a quiet run that needs the user runs again
// with messages; result 9 has already moved to WELCOME, where the posted NEXT
// sets the default target and shows DEVICE RECOGNITION without recognising.
TEST_F(RecognitionOutcomeTest, AQuietRunAsksForASecondRunWithMessages) {
  // Each run appends one entry, so the size of runs counts how often recognition ran.
  std::vector<BOOL> runs;
  wizard->m_productId = 0x4D10;
  Page().m_pathsForTests = [&](CDeviceSettings*) {
    runs.push_back(TRUE);
    return RECOGNITION_TOO_FEW_INTERFACES;
  };
  // One answer is registered; only the run with messages shows a box.
  AnswerBox(IDOK);
  wizard->EnterDeviceRecognitionPage(1, nullptr, 3);
  // Processes the posted NEXT, which starts the second run.
  driver.RunUntilIdle();
  EXPECT_EQ(runs.size(), 2u);  // the quiet run and the one the posted NEXT made
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME);

  runs.clear();
  boxes.clear();
  // With another product and result 9, only the quiet run happens. The wizard ends on DEVICE
  // RECOGNITION with the default target.
  wizard->m_productId = 0x5060;
  Page().m_pathsForTests = [&](CDeviceSettings*) {
    runs.push_back(TRUE);
    return RECOGNITION_ODD_INTERFACES;
  };
  AnswerBox(IDOK);
  wizard->EnterDeviceRecognitionPage(1, nullptr, 3);
  driver.RunUntilIdle();
  EXPECT_EQ(runs.size(), 1u);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
  EXPECT_EQ(wizard->m_productId, kDefaultTargetProduct);
}

TEST_F(RecognitionOutcomeTest, NextIsInertWhileBusy) {
  OnRecognitionPage(RECOGNITION_NOTHING_FOUND);
  int runs = 0;
  Page().m_pathsForTests = [&](CDeviceSettings*) {
    ++runs;
    return RECOGNITION_NOTHING_FOUND;
  };
  // The busy flag is set directly, so NEXT must not start a run.
  wizard->m_busy = 1;
  Click(IDC_NEXT);
  driver.RunUntilIdle();
  EXPECT_EQ(runs, 0);
  wizard->m_busy = 0;
  // Once the flag is cleared, the same click starts exactly one run.
  Click(IDC_NEXT);
  driver.RunUntilIdle();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace wizard_test
