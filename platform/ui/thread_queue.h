// Internal: the message queue of one UI thread, with its timers and the
// messages other threads send to it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ui/messages.h"

namespace platform::ui {

struct SentMessage {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;
  bool done = false;  // guarded by the target queue's mutex
};

// Mouse and keyboard input as it comes from the user; its target window is
// chosen when the input is taken from the queue (capture and focus may have
// changed since it arrived).
struct RawInput {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;  // keys: as in the message; mouse: unused
  POINT screen;       // mouse only
  bool mouse = false;
};

struct TimerEntry {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT period = 0;
  std::uint64_t due = 0;
};

class ThreadQueue {
 public:
  // The calling thread's queue, created on first use.
  static std::shared_ptr<ThreadQueue> Current();
  // Null when the calling thread has none yet.
  static ThreadQueue* CurrentIfAny();

  std::mutex mutex;
  std::deque<MSG> posted;
  std::deque<SentMessage*> sent;
  std::deque<RawInput> input;
  std::vector<TimerEntry> timers;
  std::uint64_t timerGeneration = 0;
  bool paintPending = false;
  bool quit = false;
  int quitCode = 0;
  bool closed = false;  // the thread ended: sends to it fail at once
  std::thread::id thread = std::this_thread::get_id();

  // Work at now; a timer counts only once timers are no longer held
  // (Display::TimersHeldUntil, 0 when they are not).
  bool HasWorkLocked(std::uint64_t now, std::uint64_t timersHeldUntil = 0) const;
  std::uint64_t NextTimerDueLocked() const;
  // Completes every sent message, for windows being destroyed or a closing queue.
  void FailSentLocked(HWND hwnd);
};

// Runs the messages other threads sent to this thread.
void ProcessSentMessages(ThreadQueue& q);

// Fetches the next message for this thread: sent messages are run first, then
// posted ones, then paint, then due timers (while the display holds timers,
// they wait). Waits until deadline (clock ms).
enum class FetchResult { Message, Quit, Timeout };
FetchResult FetchMessage(MSG* msg, std::uint64_t deadline, bool remove = true);

// Dispatches a message a loop fetched: through PreTranslateMessage, then
// translated and dispatched unless consumed.
void DispatchLoopMessage(MSG& msg);

// Marks the thread's paint work and wakes its loop.
void RequestPaint(ThreadQueue& q);
// Drops the window's timers.
void KillWindowTimers(HWND hwnd);

// Marker in wParam of the queue's own WM_PAINT for a top-level window.
constexpr WPARAM kPaintTopLevel = 0x5041494E;

// The layer's own messages between threads; no window procedure sees them.
// Sent: lParam points to a std::function<void()> to run on the window's thread.
constexpr UINT kRunOnOwnerThreadMessage = 0x03F0;
// Posted: InvalidateRect from another thread (see PostInvalidate).
constexpr UINT kInvalidateMessage = 0x03F1;

// Queues an invalidation for the window's own thread and returns at once,
// as invalidating does not wait for the window.
BOOL PostInvalidate(HWND hwnd, const RECT* rect);

}  // namespace platform::ui
