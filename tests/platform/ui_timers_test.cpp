// Timers and the virtual clock.
#include <atomic>
#include <chrono>

#include "platform/thread.h"
#include "platform/ui/display.h"
#include "platform/ui/thread_queue.h"
#include "tests/platform/ui_fixture.h"

namespace {

using fixture::UiTest;

// The dialog logs each tick as an id with the clock time of that moment, runs the optional onTick
// hook, and then calls the base handling.
class TimerDialog : public CDialog {
 public:
  TimerDialog() : CDialog(fixture::kSampleTemplate) {}
  std::vector<std::pair<UINT_PTR, std::uint64_t>> ticks;  // id, clock time
  std::function<void(UINT_PTR)> onTick;
  void OnTimer(UINT_PTR id) override {
    ticks.emplace_back(id, platform::Now());
    if (onTick) onTick(id);
    CDialog::OnTimer(id);
  }
  // This counts only the ticks whose id matches.
  int Count(UINT_PTR id) const {
    return static_cast<int>(std::count_if(ticks.begin(), ticks.end(), [id](auto& t) { return t.first == id; }));
  }
};

TEST_F(UiTest, ATimerArmedFromAWorkerTicksOnTheUiThread) {
  TimerDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  const auto uiThread = std::this_thread::get_id();
  std::thread::id tickThread;
  dlg.onTick = [&](UINT_PTR) { tickThread = std::this_thread::get_id(); };
  HWND hwnd = dlg.m_hWnd;
  const std::uint64_t start = platform::Now();
  // The worker arms the timer and is joined before this thread dispatches anything. Only then does
  // the UI thread run, and the ticks must arrive there at start+500 and one period later at
  // start+1000.
  auto worker = platform::StartThread([hwnd] { ::SetTimer(hwnd, 205, 500, nullptr); });
  ASSERT_TRUE(platform::WaitForThread(worker, 1000));
  EXPECT_TRUE(driver.RunUntil([&] { return dlg.Count(205) == 2; }, 5000));
  EXPECT_EQ(uiThread, tickThread);
  ASSERT_EQ(2u, dlg.ticks.size());
  EXPECT_EQ(start + 500, dlg.ticks[0].second);
  EXPECT_EQ(start + 1000, dlg.ticks[1].second);
}

TEST_F(UiTest, ArmingARunningTimerReplacesItsPeriodAndKillStopsIt) {
  TimerDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  const std::uint64_t start = platform::Now();
  dlg.SetTimer(201, 500);
  // Re-arming id 201 replaces the 500 period, so the single timer first ticks at start+10 rather
  // than start+500.
  dlg.SetTimer(201, 10);
  driver.RunUntil([&] { return dlg.Count(201) == 1; }, 1000);
  ASSERT_EQ(1, dlg.Count(201));
  EXPECT_EQ(start + 10, dlg.ticks[0].second);
  dlg.KillTimer(201);
  // A second tick at start+20 or later would raise the count, so staying at 1 shows that KillTimer
  // stopped it.
  driver.RunFor(1000);
  EXPECT_EQ(1, dlg.Count(201));
}

// A display that holds timers until a clock time, or until it lifts the hold
// (as the GTK display does once its first frame is on the screen).
class HoldingDisplay : public platform::ui::Display {
 public:
  explicit HoldingDisplay(std::uint64_t until) : heldUntil(until) {}
  std::uint64_t TimersHeldUntil() override { return heldUntil.load(); }
  // The field is atomic because the lifter thread writes it while the UI thread reads it through
  // TimersHeldUntil.
  std::atomic<std::uint64_t> heldUntil;
};

// A timer under a hold until 1000 first ticks at the hold's end, at
// the lift when it was due before it, and at its own time when due after.
TEST_F(UiTest, HeldTimersTickOnceTheHoldEndsOrIsLifted) {
  struct Case {
    UINT period;
    std::uint64_t liftAt;  // 0: never lifted
    std::uint64_t tickAt;
  };
  // Period 100, never lifted: due at 100 but held to 1000, so it ticks at 1000. Period 100, lifted
  // at 300: it was due before the lift, so it ticks at 300. Period 500, lifted at 300: the hold is
  // gone before it is due, so it ticks at 500.
  for (const Case c : {Case{100, 0, 1000}, Case{100, 300, 300}, Case{500, 300, 500}}) {
    SCOPED_TRACE(testing::Message() << "period " << c.period << ", lifted at " << c.liftAt);
    TimerDialog dlg;
    ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
    const std::uint64_t start = platform::Now();
    // The hold's end is set relative to this case's start, so it lands at start+1000 in every
    // case.
    auto display = std::make_shared<HoldingDisplay>(start + 1000);
    platform::ui::SetDisplay(display);
    dlg.SetTimer(1, c.period);
    std::shared_ptr<platform::ThreadRecord> lifter;
    if (c.liftAt) {
      lifter = platform::StartThread([display, c] {
        Sleep(static_cast<DWORD>(c.liftAt));
        display->heldUntil = 0;
        // Clearing the hold and then calling Wake lets the waiting loop notice the lift. Case two
        // expects the tick at exactly start+300.
        display->Wake();
      });
    }
    // The application's own loop: it waits as long as nothing is due.
    MSG msg{};
    // The loop dispatches every other message and stops at the first WM_TIMER, or when
    // FetchMessage gives something other than a message, for example at the start+5000 limit.
    while (platform::ui::FetchMessage(&msg, start + 5000) == platform::ui::FetchResult::Message &&
           msg.message != WM_TIMER) {
      platform::ui::DispatchLoopMessage(msg);
    }
    const std::uint64_t tickAt = platform::Now();
    EXPECT_TRUE(!lifter || platform::WaitForThread(lifter, 1000));
    // The display is reset before the checks, so the next case starts without the hold.
    platform::ui::SetDisplay(nullptr);
    EXPECT_EQ(static_cast<UINT>(WM_TIMER), msg.message);
    EXPECT_EQ(start + c.tickAt, tickAt);
    dlg.DestroyWindow();
  }
}

// A modal box that stays up for a second of clock time.
class SlowBox : public CDialog {
 public:
  SlowBox(CWnd* parent) : CDialog(fixture::kSampleTemplate, parent) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetTimer(77, 1000);
    return TRUE;
  }
  void OnTimer(UINT_PTR id) override {
    // Timer 77 closes the box with IDOK after 1000 of clock time, and any other id is ignored.
    if (id == 77) EndDialog(IDOK);
  }
};

TEST_F(UiTest, TimersKeepFiringWhileAModalBoxRunsInsideATimerHandler) {
  TimerDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  INT_PTR modalResult = 0;
  int ticksDuringModal = -1;
  dlg.onTick = [&](UINT_PTR id) {
    // Timer 2 kills itself on its first tick at 50, so only one modal box is opened.
    if (id != 2) return;
    dlg.KillTimer(2);
    const int before = dlg.Count(1);
    SlowBox box(&dlg);
    modalResult = box.DoModal();
    // Timer 1 (period 100) runs while the box is up from 50 to 1050. It ticks at 100 through 1000,
    // about ten times, and the 9 to 11 range allows for where the ticks fall.
    ticksDuringModal = dlg.Count(1) - before;
  };
  // The empty handler answers nothing and lets the box run on its own timer. UnansweredModals
  // later confirms this handler was used up.
  driver.OnNextModal([](platform::testing::ModalDialog&) {});  // lets it run
  dlg.SetTimer(1, 100);
  dlg.SetTimer(2, 50);
  driver.RunUntil([&] { return ticksDuringModal >= 0; }, 5000);
  EXPECT_EQ(IDOK, modalResult);
  EXPECT_GE(ticksDuringModal, 9);
  EXPECT_LE(ticksDuringModal, 11);
  EXPECT_EQ(0, driver.UnansweredModals());
}

TEST_F(UiTest, AWorkerSleeping65SecondsFinishesAtOnceOnTheVirtualClock) {
  const auto wallStart = std::chrono::steady_clock::now();
  const std::uint64_t start = platform::Now();
  std::atomic<std::uint64_t> woke{0};
  auto worker = platform::StartThread([&] {
    Sleep(65000);
    for (int i = 0; i < 200; ++i) Sleep(5);  // a tight poll
    woke = platform::Now();
  });
  EXPECT_TRUE(driver.RunUntil([&] { return woke.load() != 0; }, 70000));
  EXPECT_TRUE(platform::WaitForThread(worker, 1000));
  // 65000 plus 200 sleeps of 5 gives at least start+66000. The wall-time limit below shows the
  // clock jumped ahead instead of waiting.
  EXPECT_GE(woke.load(), start + 66000);
  EXPECT_LT(std::chrono::steady_clock::now() - wallStart, std::chrono::seconds(1));
}

// A real clock that runs ten times faster: its time and its waits are a
// tenth as long in real time.
TEST(Clocks, AFasterRealClockShortensEveryWait) {
  const auto clock = platform::MakeRealClock(10);
  EXPECT_EQ(clock->RealMilliseconds(1000), 100u);
  // At factor 10, 5 clock ms becomes 1 real ms, not 0.
  EXPECT_EQ(clock->RealMilliseconds(5), 1u);
  EXPECT_EQ(platform::MakeRealClock()->RealMilliseconds(1000), 1000u);
  const auto wallStart = std::chrono::steady_clock::now();
  const std::uint64_t start = clock->Now();
  // 2000 clock ms is about 200 real ms at factor 10. The bounds of 190 and 1500 leave room for
  // scheduling.
  clock->WaitUntil(nullptr, start + 2000);
  const auto wall = std::chrono::steady_clock::now() - wallStart;
  EXPECT_GE(clock->Now(), start + 2000);
  EXPECT_GE(wall, std::chrono::milliseconds(190));
  EXPECT_LT(wall, std::chrono::milliseconds(1500));
}

TEST(Threads, ShutdownEndsSleepingWorkersAndWaitsForThem) {
  std::atomic<bool> finished{false};
  // The returned record is dropped. ShutdownThreads must still find the thread, end its 600000
  // sleep so the body runs to the end, and leave the running count at 0.
  platform::StartThread([&] {
    Sleep(600000);
    finished = true;
  });
  EXPECT_TRUE(platform::ShutdownThreads(5000));
  EXPECT_TRUE(finished.load());
  EXPECT_EQ(0, platform::RunningThreadCount());
  // This undoes the shutdown so that threads can be started again.
  platform::ResetShutdown();
}

TEST(Threads, CreateThreadHandleWaitsAndGivesTheExitCode) {
  platform::VirtualClockScope clock;
  // The value is static, so the address handed to the thread stays valid for as long as the thread
  // reads it.
  static DWORD seven = 7;
  HANDLE h = CreateThread(nullptr, 0, [](void* p) -> DWORD {
    Sleep(1000);
    return *static_cast<DWORD*>(p);
  }, &seven, 0, nullptr);
  ASSERT_NE(nullptr, h);
  // The thread sleeps for 1000, so a wait of 10 times out.
  EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(h, 10));
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(h, INFINITE));
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(h, &code));
  EXPECT_EQ(7u, code);
  EXPECT_TRUE(CloseHandle(h));
  // After CloseHandle the handle no longer refers to the thread, so even a zero wait fails.
  EXPECT_EQ(WAIT_FAILED, WaitForSingleObject(h, 0));
}

}  // namespace
