/*
 * Keeps one caret record per thread, with its owner window, size and a hide count, and ThreadCaret
 * resets the record once the owner window is gone. A caret is created hidden at count 1; HideCaret
 * adds one, ShowCaret takes one away, and the caret is shown only at 0.
 */
#include "platform/ui/caret.h"

#include "platform/ui/window.h"

namespace {

struct Caret {
  HWND owner = nullptr;
  SIZE size{0, 0};
  int hideCount = 1;  // shown while 0
};

thread_local Caret t_caret;

// The thread's caret, forgotten once its window is gone.
Caret& ThreadCaret() {
  if (t_caret.owner != nullptr && !IsWindow(t_caret.owner)) t_caret = Caret{};
  return t_caret;
}

}  // namespace

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
  if (!IsWindow(hwnd)) return FALSE;
  ThreadCaret() = Caret{hwnd, SIZE{width, height}, 1};
  return TRUE;
}

BOOL DestroyCaret() {
  Caret& caret = ThreadCaret();
  if (caret.owner == nullptr) return FALSE;
  caret = Caret{};
  return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
  Caret& caret = ThreadCaret();
  // Showing a caret that is already shown fails instead of going below 0. A null hwnd matches
  // whichever window owns the caret.
  if (caret.owner == nullptr || (hwnd != nullptr && hwnd != caret.owner) || caret.hideCount == 0) return FALSE;
  --caret.hideCount;
  return TRUE;
}

BOOL HideCaret(HWND hwnd) {
  Caret& caret = ThreadCaret();
  if (caret.owner == nullptr || (hwnd != nullptr && hwnd != caret.owner)) return FALSE;
  ++caret.hideCount;
  return TRUE;
}

namespace platform::ui {

HWND CaretWindow() { return ThreadCaret().owner; }
SIZE CaretSize() { return ThreadCaret().size; }
bool CaretShown() { return ThreadCaret().owner != nullptr && ThreadCaret().hideCount == 0; }

}  // namespace platform::ui
