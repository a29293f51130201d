// Mouse cursors: the stock shapes by their Windows ids, the current cursor and
// the wait cursor. The cursor is chosen the Windows way: before each mouse
// message the window under the mouse gets WM_SETCURSOR, and its default
// processing (after asking its parents) sets the class cursor. The display
// hears of every change through Display::CursorChanged.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Stock cursor names, MAKEINTRESOURCE of their ids as on Windows.
inline const wchar_t* const IDC_ARROW = reinterpret_cast<const wchar_t*>(std::uintptr_t{32512});
inline const wchar_t* const IDC_IBEAM = reinterpret_cast<const wchar_t*>(std::uintptr_t{32513});
inline const wchar_t* const IDC_WAIT = reinterpret_cast<const wchar_t*>(std::uintptr_t{32514});
inline const wchar_t* const IDC_CROSS = reinterpret_cast<const wchar_t*>(std::uintptr_t{32515});
inline const wchar_t* const IDC_UPARROW = reinterpret_cast<const wchar_t*>(std::uintptr_t{32516});
inline const wchar_t* const IDC_SIZENWSE = reinterpret_cast<const wchar_t*>(std::uintptr_t{32642});
inline const wchar_t* const IDC_SIZENESW = reinterpret_cast<const wchar_t*>(std::uintptr_t{32643});
inline const wchar_t* const IDC_SIZEWE = reinterpret_cast<const wchar_t*>(std::uintptr_t{32644});
inline const wchar_t* const IDC_SIZENS = reinterpret_cast<const wchar_t*>(std::uintptr_t{32645});
inline const wchar_t* const IDC_SIZEALL = reinterpret_cast<const wchar_t*>(std::uintptr_t{32646});
inline const wchar_t* const IDC_NO = reinterpret_cast<const wchar_t*>(std::uintptr_t{32648});
inline const wchar_t* const IDC_HAND = reinterpret_cast<const wchar_t*>(std::uintptr_t{32649});
inline const wchar_t* const IDC_APPSTARTING = reinterpret_cast<const wchar_t*>(std::uintptr_t{32650});
inline const wchar_t* const IDC_HELP = reinterpret_cast<const wchar_t*>(std::uintptr_t{32651});

// A stock cursor by its IDC_ name; the instance is ignored. Null for a name
// that is no stock cursor (the program has no cursor resources).
HCURSOR LoadCursorW(HINSTANCE instance, const wchar_t* name);
inline HCURSOR LoadCursor(HINSTANCE instance, const wchar_t* name) { return LoadCursorW(instance, name); }

// Makes cursor the current one (null hides it); returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// Shows the wait cursor for its lifetime, like CWnd::BeginWaitCursor and
// EndWaitCursor.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  // Shows the wait cursor again after something (a dialog) changed it.
  void Restore();
};

namespace platform::ui {

// The cursor's name as the freedesktop cursor themes (and CSS) call it:
// "default", "wait", "text", ...; "none" for a hidden cursor.
const char* CursorName(HCURSOR cursor);

// The calling thread's wait cursor: while the count is above zero every
// WM_SETCURSOR shows the wait cursor.
void BeginWaitCursor();
void EndWaitCursor();
void RestoreWaitCursor();
int WaitCursorCount();

}  // namespace platform::ui
