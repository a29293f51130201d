// The job watch, one tick at a time: the progress it estimates by product and
// state, the pop-ups and boxes it shows, and how it ends a job.
#include <functional>
#include <vector>

#include "pages/message_box.h"
#include "tests/system/wizard_fixture.h"
#include "text/common_words.h"
#include "text/firmware_update_texts.h"
#include "text/status_texts.h"

namespace wizard_test {
namespace {

using platform::testing::ModalDialog;

// Puts a started wizard into a running firmware job on the update page and drives the job watch by
// hand.
class JobWatchTest : public StartedWizardTest {
 protected:
  // A job running on FIRMWARE UPDATE for this product.
  void Running(int productId, int state, int ticks = 0, int progress = 0) {
    // The product is recognized first; the job's product, state, ticks and progress then stand for
    // a job in flight, with finished and failed cleared so a tick neither ends nor fails it.
    Recognize(productId);
    wizard->m_currentPage = PAGE_FIRMWARE_UPDATE;
    wizard->m_busy = 1;
    Job().SetProduct(productId);
    Job().m_state = state;
    Job().m_ticks = ticks;
    Job().m_progress = progress;
    Job().m_finished = 0;
    Job().m_failed = 0;
  }
  // Calls the page's timer handler with the watch timer's id directly, so each call is exactly one
  // tick, with no real timer to wait for.
  void Tick() { Page().OnTimer(CDialogFirmwareUpdate::kJobWatchTimer); }

  CDialogFirmwareUpdate& Page() { return wizard->m_updatePage; }
  CFirmwareJobContext& Job() { return Page().m_job; }
};

TEST_F(JobWatchTest, TheEstimateFollowsTheProductsBudget) {
  struct Case {
    const char* name;
    int productId, state, ticks, progressBefore;
    int progress, ticksAfter;
  };
  // Each case runs one tick from the given ticks and progress and checks the new progress and tick
  // count, which the wizard's progress must match. The expected values are written as the formulas
  // they follow: in the first writing case tick 99 becomes 100, 100 * 100 / 285 is 35, plus 2
  // gives 37; in the DFU case tick 0 becomes 1, 100 / 440 is 0, plus 15 gives 15.
  const Case cases[] = {
      {"checking", 0x4310, JOB_IMAGE_READ, 0, 0, 1, 0},
      {"checked, HID image route", 0x4310, JOB_IMAGE_CHECKED, 0, 0, 2, 0},
      {"checked, other routes", 0x6042, JOB_IMAGE_CHECKED, 0, 0, 5, 0},
      {"writing, HID image route", 0x4310, JOB_WRITING, 99, 0, 100 * 100 / 285 + 2, 100},
      {"writing never passes 77", 0x4310, JOB_WRITING, 244, 0, 77, 245},
      {"restarting jumps to the writing budget", 0x4310, JOB_WRITTEN, 10, 0, 245 * 100 / 285 + 2, 245},
      {"restarting stops at 98", 0x4310, JOB_WRITTEN, 285, 0, 98, 285},
      {"writing, long routes up to their writing budget", 0x6042, JOB_WRITING, 700, 0, 700 * 100 / 765 + 2, 700},
      {"reconfiguring, default budget", 0x4D10, JOB_RECONFIGURING, 19, 0, 20 * 100 / 460 + 5, 20},
      {"reconfiguring at most the pre budget", 0x4D10, JOB_RECONFIGURING, 20, 0, 20 * 100 / 460 + 5, 20},
      {"DFU writing", 0x4D10, JOB_WRITING, 0, 0, 100 / 440 + 15, 1},
      {"DFU writing at most 90", 0x4D10, JOB_WRITING, 419, 0, 90, 420},
      {"identity-checked route restarts at 98", 0x5410, JOB_WRITTEN, 250, 0, 98, 10},
      {"loader counts a percent a tick", 0x5345, JOB_WRITING, 0, 30, 31, 0},
  };
  // The caps show in the cases: one route's writing stays at 77 at tick 245 and its restart at 98,
  // DFU writing stops at 90 at tick 420, and the 0x5410 case drops its ticks from 250 to 10 while
  // showing 98.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Running(c.productId, c.state, c.ticks, c.progressBefore);
    // The estimate flag is set for every case, since all cases run on one wizard.
    Page().m_estimateRunning = 1;
    Tick();
    EXPECT_EQ(Job().m_progress, c.progress);
    EXPECT_EQ(Job().m_ticks, c.ticksAfter);
    EXPECT_EQ(wizard->m_progress, c.progress);
  }
}

TEST_F(JobWatchTest, AfterElevenTicksAt98TheDfuRestartEndsAsASuccess) {
  Running(0x5410, JOB_WRITTEN, 0);
  Page().m_settleTicks = 0;
  // From tick 0, ten ticks hold the restart at 98 without finishing; the eleventh finishes it and
  // raises the progress to 100.
  for (int tick = 0; tick < 10; ++tick) Tick();
  EXPECT_EQ(Job().m_finished, 0);
  EXPECT_EQ(Job().m_progress, 98);
  Tick();
  EXPECT_EQ(Job().m_finished, 1);
  EXPECT_EQ(Job().m_progress, 100);
}

TEST_F(JobWatchTest, AStalledLoaderJobFailsAtFiftyPercent) {
  Running(0x5345, JOB_WRITING, 0, 49);
  Job().m_loaderProgressSeen = 1;
  // With loader progress seen, a tick at 49 moves on without finishing the job.
  Tick();
  EXPECT_EQ(Job().m_finished, 0);
  // Progress is set back to 49 and the seen flag cleared, so the second tick finds no loader
  // progress and ends the job as failed.
  Job().m_progress = 49;
  Job().m_loaderProgressSeen = 0;
  Tick();
  EXPECT_EQ(Job().m_finished, 1);
  EXPECT_EQ(Job().m_failed, 1);
  // The next tick ends it and shows why.
  Tick();
  // Only the tick after the failure writes the failure text, and the status is marked not normal.
  EXPECT_STREQ(wizard->m_statusText[kLanguageEnglish], L"Failed to update firmware. Cannot get status[26]");
  EXPECT_FALSE(wizard->m_statusNormal);
}

TEST_F(JobWatchTest, TheHoldPopupShowsWhileTheDeviceWaitsForTheUser) {
  Running(0x4D16, JOB_WRITING, 5);
  // A pending user action shows the hold pop-up for this product, with the product's hold text, no
  // OK button, and the tick count held at 5.
  Job().m_userActionPending = 1;
  Job().m_actionVariant = 1;
  Tick();
  ASSERT_NE(Job().m_progressPopup, nullptr);
  EXPECT_STREQ(Job().m_progressPopup->m_text, MessageTextHoldButton(0x4D16, kLanguageEnglish));
  EXPECT_FALSE(Job().m_progressPopup->m_hasOk);
  EXPECT_EQ(Job().m_ticks, 5);  // held
  // Once the action is cleared, the next tick closes the pop-up and the count goes on to 6.
  Job().m_userActionPending = 0;
  Tick();
  EXPECT_EQ(Job().m_progressPopup, nullptr);
  EXPECT_EQ(Job().m_ticks, 6);
}

TEST_F(JobWatchTest, TheEndOfAJobShowsItsBoxAndLeadsOn) {
  struct Case {
    const char* name;
    int productId, progress, failed;
    CString (*text)(int language);
    int symbol;
    SIZE size;
    int page;  // the page after the job
    int recognitions;
  };
  // Each case ends a job with the given progress and failed value and checks the box (text,
  // symbol, size), the page after the job and how many recognitions ran: failed 2 goes back to
  // WELCOME without recognizing, failed 1 stays without a box or recognition, and success
  // recognizes once.
  const Case cases[] = {
      {"pair again after success", 0x4D10, 100, 0, MessageTextPairAgain, 1, {530, 160}, PAGE_FIRMWARE_UPDATE, 1},
      {"no box for most products", 0x4310, 100, 0, nullptr, 0, {0, 0}, PAGE_FIRMWARE_UPDATE, 1},
      {"another device", 0x4310, 20, 2, MessageTextDeviceNotConnected, 1, {400, 165}, PAGE_WELCOME, 0},
      {"a failure stays", 0x4310, 20, 1, nullptr, 0, {0, 0}, PAGE_FIRMWARE_UPDATE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int recognitions = 0;
    // The recognition hook counts its calls, recognizes the case's product and re-enters the
    // update page.
    wizard->m_recognitionPage.m_recognizeForTests = [&](CDeviceSettings*, BOOL) {
      ++recognitions;
      Recognize(c.productId);
      wizard->EnterFirmwareUpdatePage(FALSE);
      return 0;
    };
    std::vector<CString> texts;
    std::vector<int> symbols;
    std::vector<SIZE> sizes;
    if (c.text != nullptr) {
      // The box handler is set only when a box is expected; it records the text, symbol and size
      // and clicks OK so the modal returns.
      driver.OnNextModal([&](ModalDialog& modal) {
        auto& box = dynamic_cast<CDialogMessageBox&>(modal.Dialog());
        texts.push_back(box.m_text);
        symbols.push_back(box.m_type);
        sizes.push_back(box.m_size);
        modal.Click(IDOK);
      });
    }
    Running(c.productId, JOB_WRITTEN, 0, c.progress);
    Job().m_failed = c.failed;
    Job().m_finished = 1;
    // The watch timer is set as during a job before the tick handles the finished flag.
    Page().SetTimer(CDialogFirmwareUpdate::kJobWatchTimer, 1000);
    Tick();
    // (Back on FIRMWARE UPDATE the page checks the server first.)
    EXPECT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 1000));
    EXPECT_EQ(recognitions, c.recognitions);
    EXPECT_EQ(wizard->m_currentPage, c.page);
    if (c.text != nullptr) {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_STREQ(texts[0], c.text(kLanguageEnglish));
      EXPECT_EQ(symbols[0], c.symbol);
      EXPECT_EQ(sizes[0].cx, c.size.cx);
      EXPECT_EQ(sizes[0].cy, c.size.cy);
    }
    // No box may be left unanswered, and pending work is drained so the next case starts idle.
    EXPECT_EQ(driver.UnansweredModals(), 0);
    driver.RunUntilIdle();
  }
}

// A job that ends at 100 % hands its success to the status line, whether
// the recognition that follows writes a status of its own or none; the
// job's progress text never outlives the job.
TEST_F(JobWatchTest, ASucceededJobEndsWithItsSuccessWhateverTheRecognitionWrites) {
  // How the stubbed recognition ends: it writes nothing, enters the page and writes its own
  // success, or leaves the busy status.
  enum class After { Nothing, ItsOwnSuccess, Quietly };
  struct Case {
    const char* name;
    int productId;
    bool box;  // the job's end shows a box first
    After after;
  };
  const Case cases[] = {
      {"no box, the recognition writes nothing", 0x4310, false, After::Nothing},
      {"no box, the recognition shows its success", 0x4310, false, After::ItsOwnSuccess},
      {"no box, the recognition ends on its busy text", 0x6042, false, After::Quietly},
      {"pair again, the recognition writes nothing", 0x4D10, true, After::Nothing},
      {"power cycle, the recognition shows its success", 0x5310, true, After::ItsOwnSuccess},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // As the routine ends: a silent outcome writes nothing, or leaves its
    // busy text; a success enters the page (which resets its job) and
    // writes its own.
    wizard->m_recognitionPage.m_recognizeForTests = [&](CDeviceSettings*, BOOL) {
      if (c.after == After::Quietly) wizard->ShowStatus(wizard->MakeBusyStatus(), FALSE);
      if (c.after == After::ItsOwnSuccess) {
        Recognize(c.productId);
        wizard->EnterFirmwareUpdatePage(FALSE);
        for (int language = 0; language < kUiLanguageCount; ++language) {
          wizard->SetStatusText(StatusTextSucceeded(PAGE_FIRMWARE_UPDATE, c.productId, language), language);
        }
        wizard->ShowStatus(wizard->GetStatusText(), FALSE);
      }
      return 0;
    };
    // Products whose end shows a box get it answered with OK.
    if (c.box) driver.OnNextModal([](ModalDialog& modal) { modal.Click(IDOK); });
    Running(c.productId, JOB_WRITTEN, 0, 100);
    // The in-progress text is shown in every language first, so the test can see it replaced.
    for (int language = 0; language < kUiLanguageCount; ++language) {
      wizard->SetStatusText(StatusTextInProgress(PAGE_FIRMWARE_UPDATE, c.productId, language), language);
    }
    wizard->ShowStatus(wizard->GetStatusText(), FALSE);
    Job().m_finished = 1;
    Page().SetTimer(CDialogFirmwareUpdate::kJobWatchTimer, 1000);
    Tick();
    EXPECT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 1000));
    // Whatever the recognition wrote, the English status must be this product's success text, and
    // the status normal.
    EXPECT_STREQ(wizard->GetStatusText(), StatusTextSucceeded(PAGE_FIRMWARE_UPDATE, c.productId, kLanguageEnglish));
    EXPECT_EQ(wizard->m_statusNormal, 1);
    EXPECT_EQ(driver.UnansweredModals(), 0);
    driver.RunUntilIdle();
  }
}

TEST_F(JobWatchTest, ThePowerCycleBoxNamesTheSuccess) {
  wizard->m_recognitionPage.m_recognizeForTests = [](CDeviceSettings*, BOOL) { return 0; };
  CString text;
  driver.OnNextModal([&](ModalDialog& modal) {
    text = dynamic_cast<CDialogMessageBox&>(modal.Dialog()).m_text;
    modal.Click(IDOK);
  });
  Running(0x5310, JOB_WRITTEN, 0, 100);
  Job().m_finished = 1;
  Tick();
  // The box text is the power-cycle message formatted with the success text for product 0x5310.
  EXPECT_STREQ(text, CString::Formatted(MessageTextPowerCycle(kLanguageEnglish),
                                        StatusTextSucceeded(PAGE_FIRMWARE_UPDATE, 0x5310, kLanguageEnglish)));
}

}  // namespace
}  // namespace wizard_test
