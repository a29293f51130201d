// Focus, activation, mouse capture and the keyboard state of the UI thread.
#include <array>
#include <atomic>

#include "platform/ui/input_state.h"
#include "platform/clock.h"
#include "platform/ui/display.h"
#include "platform/ui/thread_queue.h"
#include "platform/ui/window.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

struct InputState {
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
  std::array<BYTE, 256> keys{};  // bit 7 down, bit 0 toggled
  POINT cursor;
};
thread_local InputState t_input;
// The keys and buttons as the user holds them, for any thread to read.
std::array<std::atomic<bool>, 256> g_physicallyDown{};

}  // namespace

void ForgetInputWindow(HWND hwnd) {
  InputState& s = t_input;
  if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) {
    HWND old = s.focus;
    s.focus = nullptr;
    SendMessageW(old, WM_KILLFOCUS, 0, 0);
  }
  if (s.capture && (s.capture == hwnd || IsChild(hwnd, s.capture))) {
    HWND old = s.capture;
    s.capture = nullptr;
    SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
  }
  if (s.active == hwnd) {
    // Activation returns to the owner, as when a dialog closes.
    auto w = Find(hwnd);
    s.active = nullptr;
    if (w && w->owner && IsWindowEnabled(w->owner)) SetActiveWindow(w->owner);
  }
}

void SetKeyDown(UINT vk, bool down) {
  BYTE& k = t_input.keys[vk & 0xFF];
  if (down && !(k & 0x80)) k ^= 0x01;
  k = static_cast<BYTE>(down ? (k | 0x80) : (k & ~0x80));
  g_physicallyDown[vk & 0xFF].store(down);
}

void TrackKeyState(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: SetKeyDown(static_cast<UINT>(wParam), true); break;
    case WM_KEYUP:
    case WM_SYSKEYUP: SetKeyDown(static_cast<UINT>(wParam), false); break;
    case WM_LBUTTONDOWN: SetKeyDown(VK_LBUTTON, true); break;
    case WM_LBUTTONUP: SetKeyDown(VK_LBUTTON, false); break;
    case WM_RBUTTONDOWN: SetKeyDown(VK_RBUTTON, true); break;
    case WM_RBUTTONUP: SetKeyDown(VK_RBUTTON, false); break;
    default: break;
  }
}

void SetCursorPosition(POINT screen) { t_input.cursor = screen; }

void QueueMouseInput(UINT message, POINT screen, WPARAM keys) {
  auto q = ThreadQueue::Current();
  {
    std::lock_guard lock(q->mutex);
    q->input.push_back(RawInput{message, keys, 0, screen, true});
  }
  CurrentDisplay().Wake();
}

void QueueKeyInput(UINT message, WPARAM virtualKey, LPARAM flags) {
  auto q = ThreadQueue::Current();
  {
    std::lock_guard lock(q->mutex);
    q->input.push_back(RawInput{message, virtualKey, flags, POINT{}, false});
  }
  CurrentDisplay().Wake();
}

namespace {

// The wheel turns the window under the pointer, wherever the focus is (as
// GTK does); a window that does not scroll hands it to its parent. Its point
// stays in screen coordinates.
bool ResolveWheel(const RawInput& raw, MSG* msg) {
  SetCursorPosition(raw.screen);
  HWND capture = GetCapture();
  int hit = HTCLIENT;
  HWND target = capture ? capture : HitTest(raw.screen, &hit);
  if (!target || hit == HTERROR) return false;  // nothing there, or a disabled window
  *msg = MSG{target, raw.message, raw.wParam,
             MAKELPARAM(static_cast<WORD>(raw.screen.x), static_cast<WORD>(raw.screen.y)), GetTickCount(), raw.screen};
  return true;
}

bool ResolveMouse(const RawInput& raw, MSG* msg) {
  if (raw.message == WM_MOUSEWHEEL) return ResolveWheel(raw, msg);
  SetCursorPosition(raw.screen);
  HWND capture = GetCapture();
  int hit = HTCLIENT;
  HWND target = capture ? capture : HitTest(raw.screen, &hit);
  if (!target) return false;
  if (!capture) {
    HWND top = TopLevelOf(target);
    const bool press = raw.message == WM_LBUTTONDOWN || raw.message == WM_RBUTTONDOWN;
    if (hit != HTERROR && press && top != GetActiveWindow() && IsWindowEnabled(top)) SetActiveWindow(top);
    // A disabled window is asked too: its parent may show a cursor over it.
    SendMessageW(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                 MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(raw.message)));
    if (!IsWindow(target)) return false;
  }
  if (hit == HTERROR) return false;  // a disabled window takes no mouse input
  *msg = MSG{target, raw.message, raw.wParam, 0, GetTickCount(), raw.screen};
  if (hit == HTCLIENT || capture) {
    POINT client = raw.screen;
    ScreenToClient(target, &client);
    msg->lParam = MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y));
    return true;
  }
  // Outside the client area: the left press (moving by the caption) and the
  // right button (the system menu) as non-client messages.
  constexpr UINT kToNonClient = 0x0200 - 0x00A0;  // WM_MOUSEMOVE - WM_NCMOUSEMOVE
  if (raw.message != WM_LBUTTONDOWN && raw.message != WM_RBUTTONDOWN && raw.message != WM_RBUTTONUP) return false;
  msg->message = raw.message - kToNonClient;
  msg->wParam = static_cast<WPARAM>(hit);
  msg->lParam = MAKELPARAM(static_cast<WORD>(raw.screen.x), static_cast<WORD>(raw.screen.y));
  return true;
}

}  // namespace

bool ResolveInput(const RawInput& raw, MSG* msg) {
  if (raw.mouse) return ResolveMouse(raw, msg);
  HWND target = t_input.focus ? t_input.focus : t_input.active;
  if (!target || !IsWindow(target)) return false;
  *msg = MSG{target, raw.message, raw.wParam, raw.lParam, GetTickCount(), t_input.cursor};
  return true;
}

}  // namespace platform::ui

using namespace platform::ui;

namespace {

// Focus, activation and capture are the calling thread's: a window of another
// thread cannot take them (as with windows of unattached input queues).
bool RefusedForThisThread(HWND hwnd, const char* call) {
  auto w = Find(hwnd);
  return w && !CheckOwnerThread(*w, call);
}

}  // namespace

HWND SetFocus(HWND hwnd) {
  InputState& s = t_input;
  HWND old = s.focus;
  if (hwnd == old) return old;
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  if (RefusedForThisThread(hwnd, "SetFocus")) return nullptr;
  if (hwnd) {
    HWND top = TopLevelOf(hwnd);
    if (top != s.active) SetActiveWindow(top);
    if (auto t = Find(top)) t->lastFocus = hwnd;
  }
  s.focus = hwnd;
  if (old && IsWindow(old)) SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // A WM_KILLFOCUS handler may have moved the focus elsewhere.
  if (hwnd && s.focus == hwnd && IsWindow(hwnd)) SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() { return t_input.focus; }

HWND GetActiveWindow() { return t_input.active; }

HWND SetActiveWindow(HWND hwnd) {
  InputState& s = t_input;
  HWND old = s.active;
  if (hwnd == old) return old;
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  if (RefusedForThisThread(hwnd, "SetActiveWindow")) return nullptr;
  s.active = hwnd;
  if (old && IsWindow(old)) SendMessageW(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
  if (hwnd && s.active == hwnd) {
    SendMessageW(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
    // The focus follows activation back to the control that last had it.
    if (s.focus == nullptr || TopLevelOf(s.focus) != hwnd) {
      auto w = Find(hwnd);
      HWND last = w ? w->lastFocus : nullptr;
      if (last && IsWindow(last) && IsWindowVisible(last) && IsWindowEnabled(last)) SetFocus(last);
    }
  }
  return old;
}

HWND SetCapture(HWND hwnd) {
  InputState& s = t_input;
  HWND old = s.capture;
  if (old == hwnd) return old;
  if (RefusedForThisThread(hwnd, "SetCapture")) return nullptr;
  s.capture = IsWindow(hwnd) ? hwnd : nullptr;
  if (old && IsWindow(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  InputState& s = t_input;
  HWND old = s.capture;
  s.capture = nullptr;
  if (old && IsWindow(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return t_input.capture; }

SHORT GetKeyState(int virtualKey) {
  const BYTE k = t_input.keys[static_cast<unsigned>(virtualKey) & 0xFF];
  return static_cast<SHORT>(((k & 0x80) ? 0xFF80 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int virtualKey) {
  return g_physicallyDown[static_cast<unsigned>(virtualKey) & 0xFF].load() ? static_cast<SHORT>(0x8000) : 0;
}

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  *point = t_input.cursor;
  return TRUE;
}
