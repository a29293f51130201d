// Internal: the UI thread's focus, capture, active window and key state.
#pragma once

#include "platform/types.h"
#include "platform/ui/messages.h"

namespace platform::ui {

// Forgets a window that is being destroyed (focus, capture, active).
void ForgetInputWindow(HWND hwnd);
// Updates GetKeyState from a key or mouse message taken from the queue.
void TrackKeyState(UINT message, WPARAM wParam);
void SetKeyDown(UINT vk, bool down);
void SetCursorPosition(POINT screen);

struct RawInput;
// Set in a key message's flags by a display that delivers the typed
// characters itself as WM_CHAR, so TranslateMessage adds none.
constexpr LPARAM kCharsDelivered = 0x02000000;
// A top-level window moved by the user through the display.
void NoteTopLevelMoved(HWND hwnd, POINT topLeft);
// Queues user input for the calling (UI) thread: a mouse message at a screen
// point (for WM_MOUSEWHEEL, keys holds the whole wParam: keys and delta), or
// a key message for the focused window.
void QueueMouseInput(UINT message, POINT screen, WPARAM keys);
void QueueKeyInput(UINT message, WPARAM virtualKey, LPARAM flags);
// Chooses the input's window and builds its message; false when no window
// takes it (a disabled window, or nothing under the point).
bool ResolveInput(const RawInput& raw, MSG* msg);

}  // namespace platform::ui
