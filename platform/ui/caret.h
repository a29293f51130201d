// The caret: one per thread, owned by one of the thread's windows. The layer
// keeps who owns it, its size and whether it is shown; it draws none (the
// system uses a caret only as a window's record of holding the focus).
#pragma once

#include "platform/types.h"

// Creates the thread's caret for the window (replacing the one it had), hidden.
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
// Destroys the thread's caret; FALSE when the thread has none.
BOOL DestroyCaret();
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);

namespace platform::ui {

// The window that owns the calling thread's caret (null: none, or its window
// is gone), and its size.
HWND CaretWindow();
SIZE CaretSize();
bool CaretShown();

}  // namespace platform::ui
