// Sending, posting, cross-thread sends, message maps and dead handles.
#include <atomic>
#include <thread>

#include "platform/thread.h"
#include "tests/platform/ui_fixture.h"

namespace {

using fixture::RecordingDialog;
using fixture::UiTest;

// The send is synchronous: by the time SendMessage returns, the handler has already logged "custom
// 3", and its result of 42 comes back as the return value.
TEST_F(UiTest, SendRunsTheHandlerAtOnceAndReturnsItsResult) {
  RecordingDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  EXPECT_EQ(42, dlg.SendMessage(WM_USER + 7, 3));
  EXPECT_EQ((std::vector<std::string>{"custom 3"}), dlg.log);
}

TEST_F(UiTest, PostedMessagesArriveInOrderAfterTheCurrentHandler) {
  RecordingDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  // Posting only queues the message. The log stays empty until RunUntilIdle dispatches the three
  // messages in posting order 1, 2, 3.
  for (WPARAM i = 1; i <= 3; ++i) dlg.PostMessage(WM_USER + 7, i);
  EXPECT_TRUE(dlg.log.empty());
  driver.RunUntilIdle();
  EXPECT_EQ((std::vector<std::string>{"custom 1", "custom 2", "custom 3"}), dlg.log);
}

TEST_F(UiTest, SendFromAWorkerRunsOnTheWindowsThreadAndWaitsForTheAnswer) {
  RecordingDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  const auto uiThread = std::this_thread::get_id();
  std::atomic<LRESULT> answer{0};
  std::atomic<bool> done{false};
  HWND hwnd = dlg.m_hWnd;
  // The worker's SendMessageW blocks until this thread dispatches the message. RunUntil keeps this
  // thread dispatching, and done turns true only after the answer has arrived, so the 5000 bound
  // catches a send that never completes.
  auto worker = platform::StartThread([&] {
    answer = ::SendMessageW(hwnd, WM_USER + 7, 9, 0);
    done = true;
  });
  EXPECT_TRUE(driver.RunUntil([&] { return done.load(); }, 5000));
  EXPECT_EQ(42, answer.load());
  EXPECT_EQ((std::vector<std::string>{"custom 9"}), dlg.log);
  EXPECT_EQ(uiThread, std::this_thread::get_id());
  EXPECT_TRUE(platform::WaitForThread(worker, 1000));
}

TEST_F(UiTest, AWorkersSendToAWindowThatGoesAwayReturnsZero) {
  auto* dlg = new RecordingDialog;
  ASSERT_TRUE(dlg->Create(fixture::kSampleTemplate));
  HWND hwnd = dlg->m_hWnd;
  // Starting at -1 tells a send that never returned apart from one that returned 0.
  std::atomic<LRESULT> answer{-1};
  auto worker = platform::StartThread([&] { answer = ::SendMessageW(hwnd, WM_USER + 7, 1, 0); });
  // No messages are pumped between the start and the delete. Whether the worker's send is already
  // waiting or arrives later, it meets a destroyed window, and WaitForThread shows the worker is
  // not left blocked.
  delete dlg;
  EXPECT_TRUE(platform::WaitForThread(worker, 5000));
  EXPECT_EQ(0, answer.load());
}

TEST_F(UiTest, MessagesToADestroyedWindowAreDroppedSafely) {
  auto* dlg = new RecordingDialog;
  ASSERT_TRUE(dlg->Create(fixture::kSampleTemplate));
  HWND hwnd = dlg->m_hWnd;
  ::PostMessageW(hwnd, WM_CLOSE, 0, 0);
  ::PostMessageW(hwnd, WM_USER + 7, 1, 0);
  delete dlg;  // destroys the window with messages still queued
  EXPECT_FALSE(::IsWindow(hwnd));
  // The WM_CLOSE and custom message are still queued for the dead handle. Running the queue must
  // not reach the deleted dialog, and the checks after it show that the stale handle answers
  // nothing and maps to no CWnd.
  driver.RunUntilIdle();
  EXPECT_EQ(0, ::SendMessageW(hwnd, WM_USER + 7, 1, 0));
  EXPECT_FALSE(::PostMessageW(hwnd, WM_CLOSE, 0, 0));
  EXPECT_EQ(nullptr, CWnd::FromHandle(hwnd));
}

TEST_F(UiTest, UnhandledMessagesReachTheDefaultProcessing) {
  RecordingDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  dlg.SetWindowText(L"Title");
  EXPECT_EQ(CString(L"Title"), dlg.GetWindowText());
  // The dialog's default handling turns WM_CLOSE into IDCANCEL, which ends it.
  dlg.SendMessage(WM_CLOSE);
  driver.RunUntilIdle();
  EXPECT_FALSE(dlg.IsWindowVisible());
}

}  // namespace
