/*
 * Lets tests act as a user on the UI thread. Input is queued through QueueMouseInput and
 * QueueKeyInput; the non-Post forms then pump pending messages so the effects are visible when
 * they return. The Driver constructor installs modal, menu and file-dialog hooks that take answers
 * from FIFO queues, cancelling and counting when none is queued; the destructor sets all three
 * hooks back to null. ModalDialog and TrackedMenu are the views handed to those answers while the
 * dialog's or menu's own loop runs, so they only post input. The reads walk child windows, and
 * snapshots paint before returning the window's surface.
 */
#include "platform/testing/driver.h"

#include <chrono>

#include "platform/clock.h"
#include "platform/gdi/surface.h"
#include "platform/ui/controls.h"
#include "platform/ui/display.h"
#include "platform/ui/input_state.h"
#include "platform/ui/menu.h"
#include "platform/ui/paint_internal.h"
#include "platform/ui/thread_queue.h"
#include "platform/ui/window_data.h"

namespace platform::testing {

using namespace platform::ui;

namespace {

// Returns screen coordinates, which is what PostMouse expects.
POINT CentreOnScreen(HWND hwnd) {
  RECT rc;
  GetWindowRect(hwnd, &rc);
  return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// Depth-first: each child's text comes before its descendants, with siblings in GW_HWNDNEXT order.
void CollectTexts(HWND parent, std::vector<CString>& out) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    out.push_back(Driver::Text(child));
    CollectTexts(child, out);
  }
}

// A wall-clock guard so a test that waits for something that never comes
// fails instead of hanging.
constexpr auto kWallLimit = std::chrono::seconds(30);

}  // namespace

CString ModalDialog::Text(int id) const { return Driver::Text(Driver::FindControl(Hwnd(), id)); }

std::vector<CString> ModalDialog::Texts() const {
  std::vector<CString> texts;
  CollectTexts(Hwnd(), texts);
  return texts;
}

bool ModalDialog::HasVisible(int id) const {
  HWND control = Driver::FindControl(Hwnd(), id);
  return control && IsWindowVisible(control);
}

SIZE ModalDialog::WindowSize() const {
  RECT rc;
  GetWindowRect(Hwnd(), &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

// If no control has this id, PostClick receives null and posts nothing.
void ModalDialog::Click(int id) const { Driver::PostClick(Driver::FindControl(Hwnd(), id)); }

HMENU TrackedMenu::Menu() const {
  return reinterpret_cast<HMENU>(SendMessageW(m_window, MN_GETHMENU, 0, 0));
}

std::vector<CString> TrackedMenu::Texts() const {
  std::vector<CString> texts;
  HMENU menu = Menu();
  // Texts longer than the 256-wide buffer are cut short by GetMenuStringW.
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[256];
    GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
    texts.emplace_back(text);
  }
  return texts;
}

RECT TrackedMenu::ItemRect(int position) const {
  RECT r{};
  MenuItemScreenRect(m_window, position, &r);
  return r;
}

// Only this menu's own items are searched; an unknown id posts no click.
void TrackedMenu::Choose(UINT id) const {
  HMENU menu = Menu();
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    if (GetMenuItemID(menu, i) == id) {
      ClickItem(i);
      return;
    }
  }
}

void TrackedMenu::ClickItem(int position) const {
  const CRect r(ItemRect(position));
  Driver::PostMouse(WM_LBUTTONDOWN, r.CenterPoint(), MK_LBUTTON);
  Driver::PostMouse(WM_LBUTTONUP, r.CenterPoint(), 0);
}

void TrackedMenu::ClickOutside() const {
  RECT r;
  GetWindowRect(m_window, &r);
  // The point is 5 px left of the menu, or 5 px right of it when the left edge is under 10, so x
  // never goes negative. For example, left=3 uses right+5.
  const POINT outside{r.left >= 10 ? r.left - 5 : r.right + 5, r.top};
  Driver::PostMouse(WM_LBUTTONDOWN, outside, MK_LBUTTON);
  Driver::PostMouse(WM_LBUTTONUP, outside, 0);
}

void TrackedMenu::Key(UINT virtualKey) const {
  Driver::PostKey(WM_KEYDOWN, virtualKey);
  Driver::PostKey(WM_KEYUP, virtualKey);
}

Driver::Driver() {
  SetModalHook([this](CDialog& dialog) {
    if (m_answers.empty()) {
      ++m_unanswered;
      dialog.EndDialog(IDCANCEL);
      return;
    }
    // The answer is removed before it runs, so a modal opened from inside it finds the next queued
    // answer rather than this one.
    auto answer = std::move(m_answers.front());
    m_answers.pop_front();
    ModalDialog view(dialog);
    answer(view);
  });
  SetMenuHook([this](HWND menuWindow) {
    if (m_menuAnswers.empty()) {
      ++m_unansweredMenus;
      EndMenu();
      return;
    }
    auto answer = std::move(m_menuAnswers.front());
    m_menuAnswers.pop_front();
    TrackedMenu view(menuWindow);
    answer(view);
  });
  // Returning false cancels the file dialog, the same as when no answer is queued.
  SetFileDialogAnswerer([this](const FileDialogRequest& request, std::wstring* path) {
    if (m_fileAnswers.empty()) {
      ++m_unansweredFiles;
      return false;
    }
    auto answer = std::move(m_fileAnswers.front());
    m_fileAnswers.pop_front();
    return answer(request, path);
  });
}

// The hooks capture this, so they are removed before the Driver goes away. This clears them
// whichever Driver installed them.
Driver::~Driver() {
  SetModalHook(nullptr);
  SetMenuHook(nullptr);
  SetFileDialogAnswerer(nullptr);
}

void Driver::PostMouse(UINT message, POINT screen, WPARAM keys) { QueueMouseInput(message, screen, keys); }

void Driver::PostClick(HWND control) {
  if (!control) return;
  const POINT p = CentreOnScreen(control);
  PostMouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
  PostMouse(WM_LBUTTONUP, p, 0);
}

void Driver::PostClickAt(HWND window, POINT client) {
  ClientToScreen(window, &client);
  PostMouse(WM_LBUTTONDOWN, client, MK_LBUTTON);
  PostMouse(WM_LBUTTONUP, client, 0);
}

void Driver::Click(HWND control) {
  if (!control) return;
  const POINT p = CentreOnScreen(control);
  PostMouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
  RunUntilIdle();
  PostMouse(WM_LBUTTONUP, p, 0);
  RunUntilIdle();
}

void Driver::ClickAt(HWND window, POINT client) {
  ClientToScreen(window, &client);
  PostMouse(WM_LBUTTONDOWN, client, MK_LBUTTON);
  RunUntilIdle();
  PostMouse(WM_LBUTTONUP, client, 0);
  RunUntilIdle();
}

void Driver::RightClickAt(HWND window, POINT client) {
  ClientToScreen(window, &client);
  PostMouse(WM_RBUTTONDOWN, client, MK_RBUTTON);
  RunUntilIdle();
  PostMouse(WM_RBUTTONUP, client, 0);
  RunUntilIdle();
}

void Driver::MoveMouse(HWND window, POINT client) {
  ClientToScreen(window, &client);
  PostMouse(WM_MOUSEMOVE, client, 0);
  RunUntilIdle();
}

void Driver::Wheel(HWND window, POINT client, short delta) {
  ClientToScreen(window, &client);
  PostMouse(WM_MOUSEWHEEL, client, MAKEWPARAM(0, static_cast<WORD>(delta)));
  RunUntilIdle();
}

void Driver::PostKey(UINT message, UINT virtualKey) {
  // In the lParam, bit 0 carries a repeat count of 1 for both. Key-ups also set bits 30 and 31,
  // the previous-state and transition flags.
  const bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
  QueueKeyInput(message, virtualKey, up ? static_cast<LPARAM>(0xC0000001u) : 1);
}

void Driver::KeyDown(UINT virtualKey) {
  // A negative GetKeyState means Alt is held, so the key is sent as a system key.
  PostKey(GetKeyState(VK_MENU) < 0 ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey);
  RunUntilIdle();
}

void Driver::KeyUp(UINT virtualKey) {
  // Releasing Alt itself is sent as WM_KEYUP, even though Alt is still down at that point.
  PostKey(GetKeyState(VK_MENU) < 0 && virtualKey != VK_MENU ? WM_SYSKEYUP : WM_KEYUP, virtualKey);
  RunUntilIdle();
}

void Driver::KeyPress(UINT virtualKey) {
  KeyDown(virtualKey);
  KeyUp(virtualKey);
}

void Driver::TypeText(const wchar_t* text) {
  // A null text is accepted. Each character is queued as a WM_CHAR alone, with no key-down or
  // key-up, and a single pump follows all of them.
  for (const wchar_t* p = text; p && *p; ++p) QueueKeyInput(WM_CHAR, static_cast<WPARAM>(*p), 1);
  RunUntilIdle();
}

void Driver::RunUntilIdle() { platform::PumpPendingMessages(); }

bool Driver::RunUntil(const std::function<bool()>& done, DWORD maxMs) {
  Clock& clock = GetClock();
  // The deadline is measured on the layer's clock, which may be virtual. The 30 s wall limit
  // separately guards against a real hang.
  const std::uint64_t deadline = clock.Now() + maxMs;
  const auto wallStart = std::chrono::steady_clock::now();
  for (;;) {
    RunUntilIdle();
    if (done && done()) return true;
    const std::uint64_t now = clock.Now();
    // On timeout, done is checked once more, so a condition met during the last slice still counts
    // as success.
    if (now >= deadline || std::chrono::steady_clock::now() - wallStart > kWallLimit) return done ? done() : false;
    // Small slices: a worker thread may make done() true without a message.
    platform::PumpMessages(static_cast<DWORD>(std::min<std::uint64_t>(deadline - now, 10)));
  }
}

// With no condition, RunUntil runs to the deadline and returns false, which is ignored here.
void Driver::RunFor(DWORD ms) { RunUntil(nullptr, ms); }

void Driver::OnNextModal(std::function<void(ModalDialog&)> answer) { m_answers.push_back(std::move(answer)); }

void Driver::OnNextMenu(std::function<void(TrackedMenu&)> answer) { m_menuAnswers.push_back(std::move(answer)); }

void Driver::OnNextFileDialog(FileAnswer answer) { m_fileAnswers.push_back(std::move(answer)); }

CString Driver::Text(HWND hwnd) {
  CWnd* w = CWnd::FromHandle(hwnd);
  return w ? w->GetWindowText() : CString();
}

bool Driver::IsVisible(HWND hwnd) { return IsWindowVisible(hwnd) != FALSE; }
bool Driver::IsEnabled(HWND hwnd) { return IsWindowEnabled(hwnd) != FALSE; }
int Driver::Checked(HWND hwnd) { return static_cast<int>(SendMessageW(hwnd, BM_GETCHECK, 0, 0)); }

// Depth-first in z-order; the first match wins, and null means none exists.
HWND Driver::FindControl(HWND root, int id) {
  for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) == id) return child;
    if (HWND deeper = FindControl(child, id)) return deeper;
  }
  return nullptr;
}

// Pending messages are run before painting, so the snapshot reflects the latest state.
const Surface& Driver::Snapshot(HWND topLevel) {
  RunUntilIdle();
  PaintTopLevelNow(topLevel);
  // A window the layer does not know, or one without a surface, gets a shared 1x1 surface instead
  // of a null reference.
  static Surface empty(1, 1);
  auto w = Find(topLevel);
  return w && w->surface ? *w->surface : empty;
}

bool Driver::SavePng(HWND topLevel, const std::string& path) { return Snapshot(topLevel).WritePng(path); }

COLORREF Driver::PixelAt(HWND window, POINT client) {
  HWND top = TopLevelOf(window);
  const Surface& surface = Snapshot(top);
  RECT topRect;
  GetWindowRect(top, &topRect);
  ClientToScreen(window, &client);
  // The surface is indexed from the top-level window's top-left corner, so the client point is
  // converted to screen coordinates and then offset by the window rectangle.
  return surface.GetPixel(client.x - topRect.left, client.y - topRect.top);
}

}  // namespace platform::testing
