// The firmware job record: its resets, the editions it holds, the offered
// version it reads and the text mailbox a worker thread fills.
#include <gtest/gtest.h>

#include <thread>

#include "pages/message_box.h"
#include "firmware/job_context.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {
namespace {

// A record as a finished job leaves it.
void FillAsAfterAJob(CFirmwareJobContext& job) {
  // Every field is set away from its fresh value, so each reset case can tell which fields a reset
  // clears and which it leaves.
  job.m_state = JOB_WRITTEN;
  job.m_serverImagePath = L"fw/a.img";
  // One edition is added so that a reset has a choice count to bring back to 0.
  job.AddFileChoice(L"fw/en.img", L"English");
  job.m_offeredMajor = 2;
  job.m_offeredMinor = 1;
  job.m_offeredType = 3;
  job.m_offeredNumber = 4;
  // m_restoreReady is 0 here, the opposite of a fresh record's 1, so the cases can see whether a
  // reset sets it.
  job.m_restoreReady = 0;
  job.m_progress = 100;
  job.m_finished = 1;
  // m_failed and m_dfuImagePath are filled as well; both resets are expected to leave them as they
  // are.
  job.m_failed = 1;
  job.m_dfuImagePath = L"/tmp/a.img";
  // A French text in the mailbox lets both reset cases check that it is emptied.
  job.m_messages.Set(kLanguageFrench, L"texte");
}

TEST(JobContext, AFreshRecordIsIdleAndEmpty) {
  CFirmwareJobContext job;
  EXPECT_EQ(job.m_state, JOB_IDLE);
  // A fresh record already holds one block of 50 path slots while it counts no editions.
  EXPECT_EQ(job.m_choiceCapacity, 50);
  EXPECT_EQ(job.m_choicePaths.size(), 50u);
  EXPECT_EQ(job.m_choiceCount, 0);
  EXPECT_EQ(job.m_restoreReady, 1);
  // Progress starts at -10, the same value both resets bring back below.
  EXPECT_EQ(job.m_progress, -10);
  EXPECT_EQ(job.m_finished, 0);
  EXPECT_EQ(job.m_progressPopup, nullptr);
  // Each of the kUiLanguageCount mailbox slots starts empty.
  for (int language = 0; language < kUiLanguageCount; ++language) EXPECT_TRUE(job.m_messages.Get(language).IsEmpty());
}

TEST(JobContext, ResetForTheUpdatePageForgetsTheOfferAndTheRestoreResetKeepsIt) {
  // Each case gives a reset mode and what it must leave: mode 3 expects the server-check state, an
  // offered major of 0 and restore not ready; mode 4 expects idle, keeps the major of 2 and sets
  // restore ready to 1.
  struct Case {
    int mode;
    int state, major, restoreReady;
  };
  for (const Case c : {Case{3, JOB_SERVER_CHECK, 0, 0}, Case{4, JOB_IDLE, 2, 1}}) {
    SCOPED_TRACE(c.mode);
    CFirmwareJobContext job;
    FillAsAfterAJob(job);
    job.Reset(c.mode);
    EXPECT_EQ(job.m_state, c.state);
    EXPECT_EQ(job.m_offeredMajor, c.major);
    // The offered number goes with the major: 0 where the major was cleared, otherwise the 4 that
    // FillAsAfterAJob wrote.
    EXPECT_EQ(job.m_offeredNumber, c.major == 0 ? 0 : 4);
    EXPECT_EQ(job.m_restoreReady, c.restoreReady);
    // From here on both modes clear the same fields.
    EXPECT_TRUE(job.m_serverImagePath.IsEmpty());
    EXPECT_EQ(job.m_choiceCount, 0);
    EXPECT_EQ(job.m_progress, -10);
    EXPECT_EQ(job.m_finished, 0);
    EXPECT_TRUE(job.m_messages.Get(kLanguageFrench).IsEmpty());
    // The dispatcher sets these before each job.
    EXPECT_EQ(job.m_failed, 1);
    EXPECT_STREQ(job.m_dfuImagePath, L"/tmp/a.img");
  }
}

TEST(JobContext, EditionsGrowInBlocksOfFiftyAndAreFoundByLanguageIgnoringCase) {
  CFirmwareJobContext job;
  EXPECT_EQ(job.FindLanguageCode(L"English"), -1);
  // 51 additions, one past the first block: entry 0 is English and entries 1 to 50 are French, so
  // index 50 needs a second block.
  for (int i = 0; i < 51; ++i) job.AddFileChoice(CString::Formatted(L"fw/%d.img", i), i == 0 ? L"English" : L"French");
  EXPECT_EQ(job.m_choiceCount, 51);
  // Passing 50 grows the capacity by a whole block to 100, and the path and language arrays both
  // grow with it.
  EXPECT_EQ(job.m_choiceCapacity, 100);
  EXPECT_EQ(job.m_choicePaths.size(), 100u);
  EXPECT_EQ(job.m_choiceLanguages.size(), 100u);
  // Entries 49 and 50 sit on either side of the block boundary; both must survive the growth.
  EXPECT_STREQ(job.m_choicePaths[49], L"fw/49.img");
  EXPECT_STREQ(job.m_choicePaths[50], L"fw/50.img");
  // The lookup ignores case and returns the index of the first entry in that language, so "FRENCH"
  // gives 1 although 50 entries match.
  EXPECT_EQ(job.FindLanguageCode(L"english"), 0);
  EXPECT_EQ(job.FindLanguageCode(L"FRENCH"), 1);  // the first of many
  EXPECT_EQ(job.FindLanguageCode(L"German"), -1);
  // Reset(3) drops the editions but keeps the grown capacity of 100.
  job.Reset(3);
  EXPECT_EQ(job.FindLanguageCode(L"English"), -1);
  EXPECT_EQ(job.m_choiceCapacity, 100);
}

TEST(JobContext, OfferedVersionsAreRead) {
  CFirmwareJobContext job;
  // ParseVersion reads "major.minor" and returns 1; text without a dot returns 0 and zeroes both
  // fields.
  EXPECT_EQ(job.ParseVersion(L"4.1"), 1);
  EXPECT_EQ(job.m_offeredMajor, 4);
  EXPECT_EQ(job.m_offeredMinor, 1);
  EXPECT_EQ(job.ParseVersion(L"41"), 0);
  EXPECT_EQ(job.m_offeredMajor, 0);
  EXPECT_EQ(job.m_offeredMinor, 0);

  // ParseVersion4 fills type, number, major and minor from the four dotted parts in that order;
  // three parts return 0 and zero the fields, which the sum of 0 checks.
  EXPECT_EQ(job.ParseVersion4(L"1.2.3.4"), 1);
  EXPECT_EQ(job.m_offeredType, 1);
  EXPECT_EQ(job.m_offeredNumber, 2);
  EXPECT_EQ(job.m_offeredMajor, 3);
  EXPECT_EQ(job.m_offeredMinor, 4);
  EXPECT_EQ(job.ParseVersion4(L"1.2.3"), 0);
  EXPECT_EQ(job.m_offeredType + job.m_offeredNumber + job.m_offeredMajor + job.m_offeredMinor, 0);
}

// A worker fills the texts before it sets the finished flag; the watch that
// sees the flag finds them all, and taking a text empties it.
TEST(JobContext, TextsWrittenBeforeTheFinishedFlagAreSeenWithIt) {
  CFirmwareJobContext job;
  // The worker overwrites every language's text 200 times, round r writing "r/language", and only
  // after the last round sets m_finished.
  std::thread worker([&job] {
    for (int round = 0; round < 200; ++round) {
      job.m_messages.SetAll([round](int language) { return CString::Formatted(L"%d/%d", round, language); });
    }
    job.m_finished = 1;
  });
  // The watch takes the German text while the worker writes.
  CString lastGerman;
  // Take returns the German text and empties its slot; only non-empty takes are kept, since the
  // slot is empty after each take until the worker writes again.
  const auto takeGerman = [&] {
    const CString text = job.m_messages.Take(kLanguageGerman);
    if (!text.IsEmpty()) lastGerman = text;
  };
  while (!job.m_finished) takeGerman();
  // One more take after the flag shows catches a text written after the last take in the loop.
  takeGerman();
  worker.join();
  // The last round is 199 and the German slot is language 2, so the final kept text must be
  // "199/2", and the slot is then empty.
  EXPECT_STREQ(lastGerman, L"199/2");
  EXPECT_TRUE(job.m_messages.Get(kLanguageGerman).IsEmpty());
  // Texts that were never taken keep the last round's value.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    if (language == kLanguageGerman) continue;
    EXPECT_STREQ(job.m_messages.Get(language), CString::Formatted(L"199/%d", language)) << language;
  }
}

class JobPopupTest : public WizardTest {};

TEST_F(JobPopupTest, ClosingThePopupDestroysItOnceAndAResetClosesIt) {
  CreateWizard();
  CFirmwareJobContext& job = wizard->m_updatePage.m_job;
  // open makes a modeless box of 400 by 110 and creates its window under the wizard; the ASSERT
  // inside the lambda returns only from the lambda.
  const auto open = [&] {
    job.m_progressPopup = NewModelessMessageBox();
    const SIZE size{400, 110};
    job.m_progressPopup->SetMessage(L"Hold", 1, nullptr, nullptr, &size);
    ASSERT_TRUE(job.m_progressPopup->Create(IDD_MESSAGE_BOX, wizard.get()));
  };
  open();
  const HWND window = job.m_progressPopup->GetSafeHwnd();
  // Closing destroys the window and sets the pointer to null; the second close, on a null pointer,
  // must do nothing.
  job.CloseProgressPopup();
  EXPECT_EQ(job.m_progressPopup, nullptr);
  EXPECT_FALSE(::IsWindow(window));
  job.CloseProgressPopup();
  open();
  // Reset(3) with a pop-up open must close it as well.
  job.Reset(3);
  EXPECT_EQ(job.m_progressPopup, nullptr);
}

}  // namespace
}  // namespace wizard_test
