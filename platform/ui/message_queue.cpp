// Message queues of UI threads: sending, posting, fetching, dispatching, timers.
#include <algorithm>

#include "platform/clock.h"
#include "platform/thread.h"
#include "platform/ui/display.h"
#include "platform/ui/input_state.h"
#include "platform/ui/paint_internal.h"
#include "platform/ui/thread_queue.h"
#include "platform/ui/window.h"
#include "platform/ui/window_data.h"
#include "platform/ui/wnd.h"

namespace platform::ui {

namespace {

// Closes the queue when its thread ends, so senders waiting on it return.
struct QueueHolder {
  // QueueHolder is thread-local, so its destructor runs when the thread ends. After that, closed
  // makes PostMessageW and SendMessageW refuse the queue, and every pending sent message is
  // completed with result 0.
  std::shared_ptr<ThreadQueue> queue;
  ~QueueHolder() {
    if (!queue) return;
    {
      std::lock_guard lock(queue->mutex);
      queue->closed = true;
      queue->FailSentLocked(nullptr);
    }
    CurrentDisplay().Wake();
  }
};
thread_local QueueHolder t_queue;

// SetTimer raises any shorter period to this value.
constexpr UINT kMinimumTimerPeriod = 10;

// A posted invalidation carries its rectangle as four 16-bit coordinates;
// one that does not fit invalidates the whole window.
constexpr WPARAM kInvalidateWithRect = 1;

// Each packed coordinate must fit in a signed 16-bit field.
bool FitsInt16(LONG v) { return v >= -32768 && v <= 32767; }

void RunPostedInvalidate(const MSG& msg) {
  if (!(msg.wParam & kInvalidateWithRect)) {
    InvalidateRect(msg.hwnd, nullptr, TRUE);
    return;
  }
  const auto packed = static_cast<std::uint64_t>(msg.lParam);
  const auto coordinate = [packed](int index) {
    // Each 16-bit field is read back through int16_t, so negative coordinates come back intact: -1
    // was stored as 0xFFFF and is read as -1 again.
    return static_cast<LONG>(static_cast<std::int16_t>((packed >> (16 * index)) & 0xFFFF));
  };
  const RECT rect{coordinate(0), coordinate(1), coordinate(2), coordinate(3)};
  InvalidateRect(msg.hwnd, &rect, TRUE);
}

}  // namespace

BOOL PostInvalidate(HWND hwnd, const RECT* rect) {
  WPARAM flags = 0;
  std::uint64_t packed = 0;
  // Worked example: {-1, 2, 300, 40} is packed as 0xFFFF in bits 0-15, 2 in bits 16-31, 300 in
  // bits 32-47 and 40 in bits 48-63. A null rectangle, or a coordinate outside -32768..32767,
  // sends flags 0, which invalidates the whole window.
  if (rect && FitsInt16(rect->left) && FitsInt16(rect->top) && FitsInt16(rect->right) && FitsInt16(rect->bottom)) {
    flags = kInvalidateWithRect;
    int index = 0;
    for (const LONG v : {rect->left, rect->top, rect->right, rect->bottom}) {
      packed |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)) << (16 * index++);
    }
  }
  return PostMessageW(hwnd, kInvalidateMessage, flags, static_cast<LPARAM>(packed));
}

bool RunOnOwnerThread(HWND hwnd, const std::function<void()>& call) {
  auto w = Find(hwnd);
  if (!w) return false;
  // On the owner thread the call runs at once. Otherwise the function travels by address in a sent
  // message, and ProcessSentMessages on the owner thread runs it and answers 1.
  if (IsOwnerThread(*w)) {
    call();
    return true;
  }
  // The result is false when the window is unknown, its queue is closed, or the send was
  // withdrawn, because each of these gives 0.
  return SendMessageW(hwnd, kRunOnOwnerThreadMessage, 0, reinterpret_cast<LPARAM>(&call)) != 0;
}

std::shared_ptr<ThreadQueue> ThreadQueue::Current() {
  // The queue is made on a thread's first use, and that is also the only time the paint hook for
  // waits is registered.
  if (!t_queue.queue) {
    t_queue.queue = std::make_shared<ThreadQueue>();
    // A thread with windows keeps them painted through a call that holds it
    // in a loop of waits (a download on the UI thread).
    platform::SetBetweenWaits(&PaintWaitingWindows);
  }
  return t_queue.queue;
}

// Unlike Current, this never creates a queue, so it is null on a thread that has none.
ThreadQueue* ThreadQueue::CurrentIfAny() { return t_queue.queue.get(); }

// The caller holds mutex. A timer counts as work only when the earliest one is due and no hold is
// in force.
bool ThreadQueue::HasWorkLocked(std::uint64_t now, std::uint64_t timersHeldUntil) const {
  return !sent.empty() || !posted.empty() || !input.empty() || quit || paintPending ||
         (NextTimerDueLocked() <= now && timersHeldUntil <= now);
}

std::uint64_t ThreadQueue::NextTimerDueLocked() const {
  // With no timers the result is kForever.
  std::uint64_t next = kForever;
  for (const TimerEntry& t : timers) next = std::min(next, t.due);
  return next;
}

void ThreadQueue::FailSentLocked(HWND hwnd) {
  for (auto it = sent.begin(); it != sent.end();) {
    // A null hwnd fails every pending message; otherwise only those for that window fail. Each
    // sender sees done with result 0.
    if (!hwnd || (*it)->hwnd == hwnd) {
      (*it)->result = 0;
      (*it)->done = true;
      it = sent.erase(it);
    } else {
      ++it;
    }
  }
}

void RequestPaint(ThreadQueue& q) {
  {
    std::lock_guard lock(q.mutex);
    // Only the first request wakes the display. FetchMessage clears the flag once no top-level
    // window is left to paint.
    if (q.paintPending) return;
    q.paintPending = true;
  }
  CurrentDisplay().Wake();
}

void ProcessSentMessages(ThreadQueue& q) {
  for (;;) {
    SentMessage* m = nullptr;
    {
      std::lock_guard lock(q.mutex);
      if (q.sent.empty()) return;
      m = q.sent.front();
      // The lock is released while the window runs, so its handler can send or post, even to this
      // same queue.
      q.sent.pop_front();
    }
    LRESULT result = 0;
    if (auto w = Find(m->hwnd)) {
      if (m->message == kRunOnOwnerThreadMessage) {
        (*reinterpret_cast<const std::function<void()>*>(m->lParam))();
        result = 1;
      } else {
        // A message for a window that is gone is answered with 0.
        result = CallWindow(*w, m->message, m->wParam, m->lParam);
      }
    }
    {
      std::lock_guard lock(q.mutex);
      m->result = result;
      // done is set under the same mutex the sender reads it with. After this, m may no longer
      // exist, because the sender's stack frame can end, so only the clock is touched.
      m->done = true;
    }
    GetClock().Notify();
  }
}

FetchResult FetchMessage(MSG* msg, std::uint64_t deadline, bool remove) {
  ThreadQueue& q = *ThreadQueue::Current();
  Clock& clock = GetClock();
  for (;;) {
    // Sent messages are run here and never returned. The order of the rest is: posted messages,
    // raw input, quit, paint, then timers.
    ProcessSentMessages(q);
    const std::uint64_t now = clock.Now();
    std::uint64_t generation = 0;
    std::uint64_t nextTimer = kForever;
    {
      std::unique_lock lock(q.mutex);
      // A message sent while the lock was released is run before anything else.
      if (!q.sent.empty()) continue;
      // Posted invalidations are carried out inline, so no caller ever receives
      // kInvalidateMessage.
      if (!q.posted.empty() && q.posted.front().message == kInvalidateMessage) {
        const MSG invalidate = q.posted.front();
        q.posted.pop_front();
        lock.unlock();
        RunPostedInvalidate(invalidate);
        continue;
      }
      if (!q.posted.empty()) {
        *msg = q.posted.front();
        // With remove false the posted message stays queued, and key state is tracked only when it
        // is removed.
        if (remove) q.posted.pop_front();
        lock.unlock();
        if (remove) TrackKeyState(msg->message, msg->wParam);
        return FetchResult::Message;
      }
      if (!q.input.empty()) {
        const RawInput raw = q.input.front();
        if (remove) q.input.pop_front();
        lock.unlock();
        // Raw input that no window takes is skipped, and the fetch goes on.
        if (!ResolveInput(raw, msg)) continue;  // no window takes it
        if (remove) TrackKeyState(msg->message, msg->wParam);
        return FetchResult::Message;
      }
      if (q.quit) {
        *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, static_cast<DWORD>(now), {}};
        // Quit is reported only after posted messages and input are drained.
        if (remove) q.quit = false;
        return FetchResult::Quit;
      }
      if (q.paintPending) {
        HWND top = nullptr;
        // The queue lock is released while the next top-level window to paint is looked up.
        lock.unlock();
        top = NextTopLevelToPaint(q);
        lock.lock();
        if (top) {
          *msg = MSG{top, WM_PAINT, kPaintTopLevel, 0, static_cast<DWORD>(now), {}};
          return FetchResult::Message;
        }
        q.paintPending = false;
        continue;
      }
      const std::uint64_t heldUntil = CurrentDisplay().TimersHeldUntil();
      auto due = std::min_element(q.timers.begin(), q.timers.end(),
                                  [](const TimerEntry& a, const TimerEntry& b) { return a.due < b.due; });
      if (due != q.timers.end() && due->due <= now && heldUntil <= now) {
        *msg = MSG{due->hwnd, WM_TIMER, due->id, 0, static_cast<DWORD>(now), {}};
        // The next tick counts from this one, as a late tick is not repeated.
        if (remove) due->due = now + due->period;
        return FetchResult::Message;
      }
      // A held timer that is due waits for the hold to end (the wait below
      // also ends when the display lifts it).
      nextTimer = due == q.timers.end() ? kForever : due->due <= now ? heldUntil : due->due;
      // SetTimer and KillTimer bump the generation, which ends the wait below so that nextTimer is
      // recomputed.
      generation = q.timerGeneration;
    }
    // A deadline of 0, as PeekMessageW passes, gives one pass and then Timeout.
    if (now >= deadline) return FetchResult::Timeout;
    const std::uint64_t until = std::min(deadline, nextTimer);
    CurrentDisplay().WaitForWork(
        [&q, &clock, generation] {
          std::lock_guard lock(q.mutex);
          return q.timerGeneration != generation || q.HasWorkLocked(clock.Now(), CurrentDisplay().TimersHeldUntil());
        },
        until);
  }
}

// A top-level paint goes straight to dispatch. Any other message is translated and dispatched
// unless the pre-translate walk consumes it.
void DispatchLoopMessage(MSG& msg) {
  if (msg.message == WM_PAINT && msg.wParam == kPaintTopLevel) {
    DispatchMessageW(&msg);
    return;
  }
  if (!WalkPreTranslateTree(nullptr, &msg)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void KillWindowTimers(HWND hwnd) {
  auto w = Find(hwnd);
  // When the window is already gone from the table, the current thread's queue is searched
  // instead.
  ThreadQueue* q = w ? w->queue.get() : ThreadQueue::CurrentIfAny();
  if (!q) return;
  std::lock_guard lock(q->mutex);
  std::erase_if(q->timers, [hwnd](const TimerEntry& t) { return t.hwnd == hwnd; });
  ++q->timerGeneration;
}

}  // namespace platform::ui

using namespace platform::ui;

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  // On the window's own thread the window is called directly. An unknown window answers 0.
  if (w->queue->thread == std::this_thread::get_id()) return CallWindow(*w, message, wParam, lParam);

  // Another thread's window: hand the message over and wait for the answer,
  // running messages sent to this thread meanwhile.
  SentMessage sent{hwnd, message, wParam, lParam};
  ThreadQueue& target = *w->queue;
  {
    std::lock_guard lock(target.mutex);
    if (target.closed) return 0;
    // The message lives on this stack frame, and only its address is queued, so this call must not
    // return while the receiver can still reach it.
    target.sent.push_back(&sent);
  }
  CurrentDisplay().Wake();
  ThreadQueue* own = ThreadQueue::CurrentIfAny();
  platform::Clock& clock = platform::GetClock();
  // A sender asked to stop withdraws its message, as at shutdown: the
  // receiver may be waiting for the sender to end.
  const std::function<bool()> stop = platform::StopCondition();
  for (;;) {
    clock.WaitUntil(
        [&] {
          {
            std::lock_guard lock(target.mutex);
            if (sent.done) return true;
          }
          // Messages sent to this thread are run while it waits, so two threads that send to each
          // other can both make progress.
          if (own) {
            std::lock_guard lock(own->mutex);
            if (!own->sent.empty()) return true;
          }
          return stop();
        },
        platform::kForever);
    {
      std::lock_guard lock(target.mutex);
      if (sent.done) return sent.result;
      if (stop()) {
        // The UI is going away, or the sender is to stop: withdraw the message.
        std::erase(target.sent, &sent);
        return 0;
      }
    }
    if (own) ProcessSentMessages(*own);
  }
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<ThreadQueue> queue;
  if (!hwnd) {
    // A null hwnd posts a thread message to the caller's own queue, creating that queue if needed.
    queue = ThreadQueue::Current();
  } else {
    auto w = Find(hwnd);
    if (!w) return FALSE;
    queue = w->queue;
  }
  {
    std::lock_guard lock(queue->mutex);
    // A queue whose thread has ended refuses new messages.
    if (queue->closed) return FALSE;
    queue->posted.push_back(MSG{hwnd, message, wParam, lParam, GetTickCount(), {}});
  }
  CurrentDisplay().Wake();
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  auto q = ThreadQueue::Current();
  {
    std::lock_guard lock(q->mutex);
    // Quit is a flag, not a queued message, so a repeated call only replaces the exit code.
    q->quit = true;
    q->quitCode = exitCode;
  }
  CurrentDisplay().Wake();
}

// The filter arguments are ignored. The result is FALSE once WM_QUIT is fetched.
BOOL GetMessageW(MSG* msg, HWND, UINT, UINT) {
  return FetchMessage(msg, platform::kForever) == FetchResult::Message ? TRUE : FALSE;
}

BOOL PeekMessageW(MSG* msg, HWND, UINT, UINT, UINT remove) {
  const FetchResult r = FetchMessage(msg, 0, (remove & PM_REMOVE) != 0);
  // Both a message and WM_QUIT give TRUE; only an empty queue gives FALSE. The filter arguments
  // are ignored.
  return r == FetchResult::Timeout ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  // When this flag is set in lParam, characters for the key arrive by another path, so none are
  // made here.
  if (msg->lParam & kCharsDelivered) return FALSE;
  const UINT vk = static_cast<UINT>(msg->wParam);
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  wchar_t ch = 0;
  if (vk >= 'A' && vk <= 'Z') {
    // Worked example: 'A' (0x41) without Shift becomes 'a' (0x61), and with Shift stays 'A'. A
    // digit with Shift yields nothing, and Return becomes '\r'.
    ch = static_cast<wchar_t>(shift ? vk : vk + ('a' - 'A'));
  } else if (vk >= '0' && vk <= '9' && !shift) {
    ch = static_cast<wchar_t>(vk);
  } else if (vk == VK_SPACE || vk == VK_RETURN || vk == VK_BACK || vk == VK_TAB || vk == VK_ESCAPE) {
    ch = static_cast<wchar_t>(vk == VK_RETURN ? L'\r' : vk);
  }
  if (!ch) return FALSE;
  // The character is posted, so it arrives after any messages already queued, with the key-down's
  // lParam.
  PostMessageW(msg->hwnd, msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, ch, msg->lParam);
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_PAINT && msg->wParam == kPaintTopLevel) {
    PaintTopLevel(msg->hwnd);
    return 0;
  }
  auto w = Find(msg->hwnd);
  if (!w) return 0;  // the window is gone: the message is dropped
  const bool key = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
  // A key watch on the window can swallow key messages before the window sees them, and the result
  // is then 0.
  if (key && w->keyWatch && w->keyWatch(w->keyWatcher, *msg)) return 0;
  return CallWindow(*w, msg->message, msg->wParam, msg->lParam);
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC) {
  auto w = Find(hwnd);
  if (!w) return 0;
  const UINT period = std::max(elapse, kMinimumTimerPeriod);
  const std::uint64_t due = platform::Now() + period;
  {
    std::lock_guard lock(w->queue->mutex);
    auto& timers = w->queue->timers;
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const TimerEntry& t) { return t.hwnd == hwnd && t.id == id; });
    // Setting an existing window/id pair again restarts it with the new period. A timer id of 0 is
    // reported back as 1.
    if (it != timers.end()) {
      it->period = period;
      it->due = due;
    } else {
      timers.push_back(TimerEntry{hwnd, id, period, due});
    }
    // Bumping the generation and waking the display make a waiting FetchMessage recompute its next
    // timer.
    ++w->queue->timerGeneration;
  }
  CurrentDisplay().Wake();
  return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto w = Find(hwnd);
  if (!w) return FALSE;
  bool found = false;
  {
    std::lock_guard lock(w->queue->mutex);
    auto& timers = w->queue->timers;
    const auto before = timers.size();
    std::erase_if(timers, [&](const TimerEntry& t) { return t.hwnd == hwnd && t.id == id; });
    found = timers.size() != before;
    // The generation is bumped even when no timer matched. The result is FALSE for an unknown
    // window or a timer that does not exist.
    ++w->queue->timerGeneration;
  }
  return found ? TRUE : FALSE;
}
