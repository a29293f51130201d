// Internal record of one window. Only the layer's own sources include this.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/ui/window.h"

class CWnd;
namespace platform {
class Surface;
}

namespace platform::ui {

class ThreadQueue;

// Per-control state kept by a class procedure (button state, edit selection...).
struct ControlState {
  virtual ~ControlState() = default;
};

struct WindowClass {
  std::wstring name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HBRUSH background = nullptr;
  HCURSOR cursor = nullptr;
  // Builds the C++ object that CWnd::FromHandle hands out for a window of this
  // class that has no object of its own (a CButton for "Button", ...).
  CWnd* (*makeWrapper)() = nullptr;
};

// A window's state belongs to the thread that created it (its queue's thread).
// Other threads may read the atomic fields and, under the table lock, the
// child list; every other access from another thread goes through
// CallOnOwnerThread (see window.h for which calls do).
struct WindowData {
  HWND handle = nullptr;
  const WindowClass* wndClass = nullptr;
  WNDPROC proc = nullptr;  // current procedure (the class's unless subclassed)
  std::atomic<DWORD> style{0};
  std::atomic<DWORD> exStyle{0};
  std::atomic<HWND> parent{nullptr};  // child windows
  std::atomic<HWND> owner{nullptr};   // pop-up and top-level windows
  std::vector<HWND> children;  // z-order, topmost first; changed under the table lock
  RECT rect;  // window rectangle: parent's client coordinates, or screen for top-level windows
  std::wstring text;
  std::atomic<LONG_PTR> id{0};
  std::atomic<LONG_PTR> userData{0};
  HFONT font = nullptr;
  std::atomic<CWnd*> object{nullptr};   // the C++ object bound to the window
  std::unique_ptr<CWnd> wrapper;        // FromHandle's object when none is bound (made under a lock)
  std::unique_ptr<ControlState> state;  // control procedure state
  std::shared_ptr<ThreadQueue> queue;
  bool redraw = true;  // WM_SETREDRAW
  // Sees the window's queued keyboard messages before the window does (an
  // up-down control watching its buddy's arrow keys); true consumes one.
  HWND keyWatcher = nullptr;
  bool (*keyWatch)(HWND watcher, const MSG& msg) = nullptr;
  std::atomic<bool> destroyed{false};
  bool destroying = false;

  // Top-level windows only.
  std::unique_ptr<Surface> surface;
  // Areas to repaint, window coordinates: a few apart (a changed cell and a
  // changed button far from it are repainted alone), more merged.
  std::vector<RECT> dirty;
  HWND lastFocus = nullptr;  // restored when the window is activated again
};

// Looks up a live window; null when the handle is unknown or destroyed.
std::shared_ptr<WindowData> Find(HWND hwnd);
// Same, without the shared ownership, for the window's own thread.
WindowData* Get(HWND hwnd);

// A copy of the window's children, taken under the table lock (any thread).
std::vector<HWND> ChildrenOf(HWND hwnd);
// Moves a child in its parent's z-order: after insertAfter, or to the top or
// bottom (HWND_TOP, HWND_TOPMOST, HWND_BOTTOM).
void MoveInZOrder(HWND child, HWND insertAfter);

// True on the thread that owns the window.
bool IsOwnerThread(const WindowData& w);
// Runs call on the window's thread, as a sent message runs, and waits for it;
// on the owner thread it runs at once. False when the window or its thread
// is gone, in which case call did not run.
bool RunOnOwnerThread(HWND hwnd, const std::function<void()>& call);
// The same for a call with a result, which is R{} when it did not run.
template <class F>
auto CallOnOwnerThread(HWND hwnd, F&& f) {
  decltype(f()) result{};
  RunOnOwnerThread(hwnd, [&] { result = f(); });
  return result;
}
// Reports (and in checked builds stops at) a call made from a thread that the
// thread rules refuse for it; false when refused.
bool CheckOwnerThread(const WindowData& w, const char* call);

// Finds a class by name (case-insensitive); the built-in classes are
// registered on first use.
const WindowClass* FindClass(const wchar_t* name);
void EnsureBuiltinClasses();
void RegisterBuiltinClass(const WindowClass& wc);

// Calls the window's object or procedure.
LRESULT CallWindow(WindowData& w, UINT message, WPARAM wParam, LPARAM lParam);

// Binds the next window created on this thread to obj (set by CWnd::CreateEx).
void SetCreatingObject(CWnd* obj);
// The font the next window created on this thread has from its first
// message on (a dialog's controls, which get it again with WM_SETFONT): a
// control that measures its font when created measures the one it shows.
void SetCreationFont(HFONT font);

bool IsTopLevel(const WindowData& w);
HWND TopLevelOf(HWND hwnd);
// Offset of the client area's origin from the window rectangle's top-left.
POINT ClientOffset(const WindowData& w);
// The client area within the window rectangle (window coordinates).
RECT ClientRectInWindow(const WindowData& w);
// Client area origin in screen coordinates.
POINT ClientOriginOnScreen(HWND hwnd);
// True when the window and all its ancestors are visible.
bool IsReallyVisible(HWND hwnd);

// The window under a screen point, with its hit-test code: HTERROR for a
// disabled top-level window, which gets no mouse input; over a disabled
// child, its parent is the window found.
HWND HitTest(POINT screenPoint, int* hitCode);

// All top-level windows, oldest first.
std::vector<HWND> TopLevelWindows();

}  // namespace platform::ui
