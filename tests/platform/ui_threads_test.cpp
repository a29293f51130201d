// The thread rules of the window layer: state calls from another thread run
// on the window's own thread, invalidation is queued, focus and drawing are
// refused; and the program's own faults (unknown class, template, bitmap,
// menu) are reported as debug checks.
#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/testing/debug_checks.h"
#include "platform/thread.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"
#include "tests/platform/ui_fixture.h"

namespace {

using fixture::UiTest;
using platform::testing::CaptureDebugChecks;

// Records which thread each message reached the window on.
std::mutex g_seenMutex;
// Every ProbeProc call, from any thread, appends here. For that reason each access is made under
// g_seenMutex.
std::vector<std::pair<UINT, std::thread::id>> g_seen;

// This is the window procedure of the ThreadProbe class. It notes each message with the thread it
// arrived on, then leaves the real work to DefWindowProcW.
LRESULT ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  {
    std::lock_guard lock(g_seenMutex);
    g_seen.emplace_back(message, std::this_thread::get_id());
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

class ThreadRulesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    WNDCLASSW wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.lpszClassName = L"ThreadProbe";
    RegisterClassW(&wc);  // a second registration is refused, the first stays
    MakeWindows();
  }
  // Destroying the top-level window also destroys its child.
  void TearDown() override { DestroyWindow(top); }

  // A visible top-level window with one child, id 77; forgets what was seen.
  void MakeWindows() {
    // On the first call top is still nullptr, so this call fails and does nothing. Later calls
    // remove the previous pair, so each case starts with fresh windows.
    DestroyWindow(top);
    top = CreateWindowExW(0, L"ThreadProbe", L"top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                          nullptr, nullptr);
    // A child window's id goes in the HMENU parameter. GetDlgItem and GWL_ID read it back as 77.
    child = CreateWindowExW(0, L"ThreadProbe", L"child", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, top,
                            reinterpret_cast<HMENU>(77), nullptr, nullptr);
    // Clearing after creation drops the creation messages. ThreadsOf then reports only what the
    // test itself caused.
    std::lock_guard lock(g_seenMutex);
    g_seen.clear();
  }

  // Runs call on a worker while this (the UI) thread keeps its messages flowing.
  void OnWorker(const std::function<void()>& call) {
    std::atomic<bool> done{false};
    // done is set only after call returns. Until then RunUntil keeps this thread dispatching,
    // which is what a call that waits on the window's thread needs in order to finish. A failed
    // ASSERT here returns from OnWorker only, not from the test.
    auto worker = platform::StartThread([&] {
      call();
      done = true;
    });
    ASSERT_TRUE(driver.RunUntil([&] { return done.load(); }, 5000));
    ASSERT_TRUE(platform::WaitForThread(worker, 1000));
  }

  // The threads a message reached the probe windows on since SetUp.
  std::vector<std::thread::id> ThreadsOf(UINT message) {
    std::lock_guard lock(g_seenMutex);
    std::vector<std::thread::id> threads;
    // The threads are returned in the order the messages were recorded.
    for (const auto& [seen, thread] : g_seen) {
      if (seen == message) threads.push_back(thread);
    }
    return threads;
  }

  HWND top = nullptr;
  HWND child = nullptr;
};

TEST_F(ThreadRulesTest, StateCallsFromAWorkerRunOnTheWindowsThread) {
  struct Case {
    const char* name;
    std::function<void(HWND)> call;
    UINT message;                       // what the window sees
    std::function<bool(HWND)> outcome;  // checked on the UI thread afterwards
  };
  const Case cases[] = {
      {"hide", [](HWND w) { ShowWindow(w, SW_HIDE); }, WM_SHOWWINDOW, [](HWND w) { return !IsWindowVisible(w); }},
      {"disable", [](HWND w) { EnableWindow(w, FALSE); }, WM_ENABLE, [](HWND w) { return !IsWindowEnabled(w); }},
      {"style", [](HWND w) { SetWindowLongPtrW(w, GWL_STYLE, GetWindowLongPtrW(w, GWL_STYLE) | WS_DISABLED); },
       WM_ENABLE, [](HWND w) { return !IsWindowEnabled(w); }},
      {"move", [](HWND w) { MoveWindow(w, 30, 40, 60, 25, TRUE); }, WM_WINDOWPOSCHANGED,
       [](HWND w) {
         RECT r;
         GetClientRect(w, &r);
         // The child has no border, so its client size equals the 60 by 25 given to MoveWindow.
         return r.right == 60 && r.bottom == 25;
       }},
      {"text", [](HWND w) { SetWindowTextW(w, L"from a worker"); }, WM_SETTEXT,
       [](HWND w) {
         wchar_t text[32];
         GetWindowTextW(w, text, 32);
         return std::wstring(text) == L"from a worker";
       }},
      {"destroy", [](HWND w) { DestroyWindow(w); }, WM_DESTROY, [](HWND w) { return !IsWindow(w); }},
  };
  // Each case runs on fresh windows, and its call always targets the child, never the top-level
  // window.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWindows();
    OnWorker([&] { c.call(child); });
    // The expected vector has exactly one id: a second delivery, or a delivery on the worker,
    // fails the check.
    EXPECT_EQ(std::vector<std::thread::id>{std::this_thread::get_id()}, ThreadsOf(c.message));
    EXPECT_TRUE(c.outcome(child));
  }
}

// A worker has no input of its own: the held state is the user's, whereas
// GetKeyState on the worker knows nothing of it.
TEST_F(ThreadRulesTest, AWorkerSeesTheMouseButtonAsTheUserHoldsIt) {
  const auto seenOnWorker = [&] {
    SHORT async = 0;
    SHORT own = 0;
    OnWorker([&] {
      async = GetAsyncKeyState(VK_LBUTTON);
      own = GetKeyState(VK_LBUTTON);
    });
    // The worker has no input state of its own, so GetKeyState there must read 0. A negative
    // GetAsyncKeyState value means the button is down right now.
    EXPECT_EQ(own, 0);
    return async < 0;
  };
  driver.PostMouse(WM_LBUTTONDOWN, POINT{50, 50}, MK_LBUTTON);
  driver.RunUntilIdle();
  // Once this thread has dispatched the button-down message, its own key state shows the button as
  // held.
  EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
  EXPECT_TRUE(seenOnWorker());
  driver.PostMouse(WM_LBUTTONUP, POINT{50, 50});
  driver.RunUntilIdle();
  EXPECT_FALSE(seenOnWorker());
}

TEST_F(ThreadRulesTest, AWorkerReadsWhatTheWindowsThreadSet) {
  MoveWindow(child, 5, 6, 70, 30, TRUE);
  RECT rect{};
  HWND found = nullptr;
  LONG_PTR id = 0;
  BOOL visible = FALSE;
  OnWorker([&] {
    GetWindowRect(child, &rect);
    found = GetDlgItem(top, 77);
    id = GetWindowLongPtrW(child, GWL_ID);
    visible = IsWindowVisible(child);
  });
  RECT expected{};
  GetWindowRect(child, &expected);
  EXPECT_EQ(expected.left, rect.left);
  EXPECT_EQ(expected.bottom, rect.bottom);
  EXPECT_EQ(child, found);
  EXPECT_EQ(77, id);
  EXPECT_TRUE(visible);
}

TEST_F(ThreadRulesTest, InvalidatingFromAWorkerIsQueuedWithoutWaiting) {
  // Flushing the paints left from creation and then clearing g_seen means that any WM_PAINT seen
  // later comes from the worker's invalidation.
  driver.RunUntilIdle();
  {
    std::lock_guard lock(g_seenMutex);
    g_seen.clear();
  }
  // The worker finishes while this thread runs no messages at all.
  std::atomic<BOOL> invalidated{FALSE};
  auto worker = platform::StartThread([&] {
    const RECT part{1, 2, 30, 12};
    invalidated = InvalidateRect(child, &part, TRUE);
  });
  // Nothing is dispatched while waiting here. If InvalidateRect waited for this thread, the worker
  // would not finish within 5000.
  ASSERT_TRUE(platform::WaitForThread(worker, 5000));
  EXPECT_TRUE(invalidated.load());
  EXPECT_TRUE(ThreadsOf(WM_PAINT).empty());
  driver.RunUntilIdle();
  const std::vector<std::thread::id> painted = ThreadsOf(WM_PAINT);
  EXPECT_FALSE(painted.empty());
  // Every paint was delivered on this thread when the count of this thread's id equals the number
  // of paints.
  EXPECT_EQ(std::ptrdiff_t(painted.size()), std::count(painted.begin(), painted.end(), std::this_thread::get_id()));
}

TEST_F(ThreadRulesTest, AWorkersCallToAWindowThatGoesAwayFailsWithoutRunning) {
  // Starting at TRUE makes a FALSE from ShowWindow visible to the check.
  std::atomic<BOOL> shown{TRUE};
  auto worker = platform::StartThread([&] { shown = ShowWindow(child, SW_HIDE); });
  // The child dies with its parent before any dispatching happens. The worker's ShowWindow is
  // therefore never run, and it must return FALSE.
  DestroyWindow(top);  // before this thread ever runs the worker's call
  ASSERT_TRUE(platform::WaitForThread(worker, 5000));
  EXPECT_FALSE(shown.load());
}

TEST_F(ThreadRulesTest, FocusAndDrawingFromAWorkerAreRefusedAndReported) {
  CaptureDebugChecks checks;
  // Starting at child shows that SetFocus actually returned nullptr.
  HWND focused = child;
  OnWorker([&] {
    focused = SetFocus(child);
    // The refusal is checked only through the report, and whatever GetDC returns is passed back to
    // ReleaseDC.
    HDC dc = GetDC(child);
    ReleaseDC(child, dc);
  });
  EXPECT_EQ(nullptr, focused);
  EXPECT_TRUE(checks.Reported("SetFocus on a window of another thread"));
  EXPECT_TRUE(checks.Reported("GetDC on a window of another thread"));
  EXPECT_TRUE(ThreadsOf(WM_SETFOCUS).empty());
}

TEST_F(UiTest, TheProgramsOwnFaultsAreReportedAndFailAsBefore) {
  struct Case {
    const char* report;
    std::function<bool()> fails;
  };
  const Case cases[] = {
      {"unknown window class NoSuchClass",
       [] {
         return CreateWindowExW(0, L"NoSuchClass", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                nullptr) == nullptr;
       }},
      {"missing dialog template 4711",
       [] {
         CDialog dialog(4711);
         return !dialog.Create(4711);
       }},
      {"missing dialog template 4712",
       [] {
         CDialog dialog(4712);
         // A modal dialog with no template is expected to fail with -1.
         return dialog.DoModal() == -1;
       }},
      {"unknown bitmap id 9402", [] { return LoadBitmapW(nullptr, MAKEINTRESOURCEW(9402)) == nullptr; }},
      {"missing menu template 4242",
       [] {
         CMenu menu;
         return !menu.LoadMenu(4242);
       }},
  };
  // Each case gets its own CaptureDebugChecks, so reports from one case do not carry over into the
  // next. If the expected report is missing, the first captured report is printed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    CaptureDebugChecks checks;
    EXPECT_TRUE(c.fails());
    EXPECT_TRUE(checks.Reported(c.report)) << (checks.Reports().empty() ? "" : checks.Reports().front());
  }
}

TEST_F(UiTest, ATemplateControlOfAnUnknownClassIsReportedAndLeftOut) {
  static const platform::ui::DialogItemTemplate kItems[] = {
      {L"Button", 1, WS_VISIBLE, 0, 0, 10, 10, L"ok"},
      {L"NoSuchControl", 2, WS_VISIBLE, 0, 12, 10, 10},
  };
  // Control 1 has a known class and control 2 does not. The dialog must still be created, holding
  // only control 1.
  platform::ui::RegisterDialogTemplate({4713, WS_POPUP, 0, 0, 40, 40, L"Arial", 10, L"", kItems});
  CaptureDebugChecks checks;
  CDialog dialog(4713);
  ASSERT_TRUE(dialog.Create(4713));
  EXPECT_NE(nullptr, ::GetDlgItem(dialog.m_hWnd, 1));
  EXPECT_EQ(nullptr, ::GetDlgItem(dialog.m_hWnd, 2));
  EXPECT_TRUE(checks.Reported("dialog template 4713: control 2 has the unknown class NoSuchControl"));
}

}  // namespace
