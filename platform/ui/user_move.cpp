// Moving a window with the mouse on the headless display: the window follows
// the mouse input already queued, up to the release of the button.
#include "platform/ui/display.h"
#include "platform/ui/input_state.h"
#include "platform/ui/thread_queue.h"
#include "platform/ui/window.h"

namespace platform::ui {

namespace {

// Takes the next queued mouse move or left-button release; false for anything
// else (left in the queue) or nothing.
bool TakeMoveInput(ThreadQueue& q, RawInput* raw) {
  std::lock_guard lock(q.mutex);
  if (q.input.empty()) return false;
  const RawInput& next = q.input.front();
  if (!next.mouse || (next.message != WM_MOUSEMOVE && next.message != WM_LBUTTONUP)) return false;
  *raw = next;
  q.input.pop_front();
  return true;
}

std::size_t PendingInput(ThreadQueue& q) {
  std::lock_guard lock(q.mutex);
  return q.input.size();
}

}  // namespace

void Display::BeginUserMove(HWND topLevel, POINT screen) {
  ThreadQueue* q = ThreadQueue::CurrentIfAny();
  RECT start;
  if (!q || !GetWindowRect(topLevel, &start)) return;
  // Bounded by the input there is now: the move ends when it runs out.
  for (std::size_t n = PendingInput(*q); n > 0; --n) {
    RawInput raw;
    if (!TakeMoveInput(*q, &raw)) return;
    SetCursorPosition(raw.screen);
    TrackKeyState(raw.message, raw.wParam);
    if (!IsWindow(topLevel)) return;
    SetWindowPos(topLevel, nullptr, start.left + raw.screen.x - screen.x, start.top + raw.screen.y - screen.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (raw.message == WM_LBUTTONUP) return;
  }
}

}  // namespace platform::ui
