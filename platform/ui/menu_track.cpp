// Tracking a pop-up menu: its windows (the menu and the cascades opened from
// it), the nested message loop, mouse and keyboard choice, and the command
// that reaches the owner.
#include <algorithm>
#include <cwctype>

#include "platform/clock.h"
#include "platform/ui/menu_internal.h"
#include "platform/ui/thread_queue.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

// The hook object is never destroyed, so a call made while the program exits still finds it.
MenuHook& Hook() {
  static auto* hook = new MenuHook;
  return *hook;
}

// Where a menu of this size goes for a point and the TPM_ alignment: kept on
// the screen, flipped to the other side of the point when it would leave it.
LONG PlaceAlong(LONG at, LONG size, LONG screen, bool centre, bool far) {
  // Worked numbers on an 800-wide screen with a menu 50 wide: left-aligned at 100 gives 100; at
  // 780 it would end at 830, so it flips to 730, left of the point; right-aligned at 30 starts at
  // -20 and is pushed to 0. A menu wider than the screen ends at 0.
  LONG start = at - (centre ? size / 2 : 0) - (far ? size : 0);
  if (start + size > screen) start = (centre || far) ? screen - size : at - size;
  if (start < 0) start = (centre || far) ? 0 : at;
  return std::max<LONG>(0, std::min(start, screen - size));
}

// With no alignment flags the point is the menu's top-left corner; the horizontal and vertical
// TPM_ bits are read separately.
POINT PlacePopup(POINT at, SIZE size, UINT flags) {
  return POINT{PlaceAlong(at.x, size.cx, GetSystemMetrics(SM_CXSCREEN), (flags & TPM_CENTERALIGN) != 0,
                          (flags & TPM_RIGHTALIGN) != 0),
               PlaceAlong(at.y, size.cy, GetSystemMetrics(SM_CYSCREEN), (flags & TPM_VCENTERALIGN) != 0,
                          (flags & TPM_BOTTOMALIGN) != 0)};
}

// A cascade opens to the right of its parent item, or to the left when the
// screen ends first.
POINT PlaceCascade(HWND parentWindow, const RECT& parentItem, SIZE size) {
  RECT frame;
  GetWindowRect(parentWindow, &frame);
  const LONG screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const LONG screenHeight = GetSystemMetrics(SM_CYSCREEN);
  // The cascade overlaps its parent's frame by 3 pixels on whichever side it opens. Its top sits 3
  // pixels above the parent item, moved up when it would pass the bottom of the screen.
  LONG x = frame.right - 3;
  if (x + size.cx > screenWidth) x = frame.left - size.cx + 3;
  LONG y = parentItem.top - 3;
  if (y + size.cy > screenHeight) y = screenHeight - size.cy;
  return POINT{std::max<LONG>(0, x), std::max<LONG>(0, y)};
}

// The range includes WM_CHAR and WM_SYSCHAR, so Run hands every key and character message to Key
// and none of them reach a window while a menu is tracked.
bool IsKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

// The item's mnemonic: the character after a single '&', lower-cased.
wchar_t Mnemonic(const std::wstring& text) {
  // Example: in "&&Save &As" the first pair is skipped as a literal '&' and the result is 'a'. A
  // '&' in the last position has nothing after it and is ignored; a text with no mnemonic gives 0.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != L'&') continue;
    if (text[i + 1] != L'&') return static_cast<wchar_t>(std::towlower(text[i + 1]));
    ++i;  // "&&" is a plain '&'
  }
  return 0;
}

// m_levels is a stack: level 0 is the menu passed to Open, and each deeper level is a cascade
// opened from the hot item of the level above it.
class MenuTracker {
 public:
  MenuTracker(HWND owner, UINT flags) : m_owner(owner), m_flags(flags) {}
  ~MenuTracker() { CloseFrom(0); }
  MenuTracker(const MenuTracker&) = delete;
  MenuTracker& operator=(const MenuTracker&) = delete;

  bool Open(const std::shared_ptr<MenuData>& menu, POINT at) {
    // WM_INITMENUPOPUP is sent before the layout is computed, so items that the owner enables,
    // checks or adds in its handler are measured. If the handler destroys the menu, opening fails.
    Notify(menu, 0);
    if (menu->destroyed) return false;
    const MenuLayout layout = LayoutMenu(*menu);
    HWND window = CreateMenuWindow(menu, layout, PlacePopup(at, layout.size, m_flags), m_owner);
    if (!window) return false;
    m_levels.push_back(Level{menu, window});
    return true;
  }

  void Run() {
    HWND first = m_levels.front().window;
    // Capture sends mouse input to the first menu window, where it reaches Mouse through
    // TrackerMouse. Losing capture to another window ends tracking as a cancel.
    SetCapture(first);
    if (Hook()) Hook()(first);
    MSG msg;
    while (!m_done) {
      // Checked on every pass: the tracking is cancelled when the root menu window or the owner is
      // gone, when capture has moved, or when the root menu is destroyed.
      if (!IsWindow(first) || !IsWindow(m_owner) || GetCapture() != first || m_levels.front().menu->destroyed) {
        Cancel();
        break;
      }
      const FetchResult r = FetchMessage(&msg, platform::kForever);
      if (r == FetchResult::Quit) {
        // The fetched WM_QUIT is consumed here, so it is posted again for the outer loop to see
        // after the menu closes.
        PostQuitMessage(static_cast<int>(msg.wParam));
        Cancel();
        break;
      }
      // A timeout or any other result only loops back to recheck the exit conditions.
      if (r != FetchResult::Message) continue;
      if (IsKeyMessage(msg.message)) {
        Key(msg);
      } else {
        DispatchLoopMessage(msg);  // not the menu's: as the modal loops do
      }
    }
    if (GetCapture() == first) ReleaseCapture();
    CloseFrom(0);
  }

  bool Owns(HWND window) const {
    for (const Level& level : m_levels) {
      if (level.window == window) return true;
    }
    return false;
  }

  void Mouse(UINT message, POINT screen) {
    const int level = LevelAt(screen);
    // level is the deepest menu window under the point, or -1 when the point is outside all of
    // them. Presses only move the hot item, and a choice is made on button release.
    const int item = level >= 0 ? MenuItemAtPoint(m_levels[Index(level)].window, screen) : -1;
    switch (message) {
      case WM_MOUSEMOVE:
        if (level >= 0) Hover(level, item);
        return;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONDBLCLK:
        if (level < 0) {
          Cancel();  // a press outside every menu window
          return;
        }
        Hover(level, item);
        return;
      case WM_LBUTTONUP:
      case WM_RBUTTONUP:
        // A right-button release is ignored unless TPM_RIGHTBUTTON was given. A release over a
        // separator, a pop-up item or a disabled item chooses nothing.
        if (message == WM_RBUTTONUP && !(m_flags & TPM_RIGHTBUTTON)) return;
        if (level >= 0) {
          const MenuItem* it = ItemOf(level, item);
          if (it && it->CanChoose()) Choose(level, item);
        }
        return;
      default: return;
    }
  }

  void Key(const MSG& msg) {
    if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
      ChooseByMnemonic(static_cast<wchar_t>(std::towlower(static_cast<wint_t>(msg.wParam))));
      return;
    }
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return;
    const int deepest = Deepest();
    // Keys act on the deepest level only. hot may be -1, which ItemOf turns into null.
    const int hot = MenuHotItem(m_levels[Index(deepest)].window);
    const UINT key = static_cast<UINT>(msg.wParam);
    switch (key) {
      case VK_UP: Step(-1); return;
      case VK_DOWN: Step(1); return;
      case VK_RIGHT:
        if (const MenuItem* it = ItemOf(deepest, hot); it && it->IsPopup()) Activate(deepest, hot);
        return;
      case VK_LEFT:
        if (deepest > 0) CloseFrom(deepest);
        return;
      case VK_ESCAPE:
        if (deepest > 0) {
          CloseFrom(deepest);
        } else {
          Cancel();
        }
        return;
      case VK_RETURN: Activate(deepest, hot); return;
      case VK_MENU:
      case VK_F10: Cancel(); return;
      default: break;
    }
    // A letter or digit key-down also tries the mnemonics, because Run never translates key-downs
    // into WM_CHAR.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
      ChooseByMnemonic(static_cast<wchar_t>(std::towlower(static_cast<wint_t>(key))));
    }
  }

  void Cancel() {
    m_done = true;
    // Clearing m_chosen makes TrackPopupMenu return 0 or post nothing, even after an item was
    // chosen earlier in the same pass.
    m_chosen = 0;
  }

  HWND FirstWindow() const { return m_levels.empty() ? nullptr : m_levels.front().window; }
  UINT Chosen() const { return m_chosen; }
  bool ChosenFromSystemMenu() const { return m_chosenSystem; }

 private:
  struct Level {
    std::shared_ptr<MenuData> menu;
    HWND window = nullptr;
  };

  static std::size_t Index(int level) { return static_cast<std::size_t>(level); }
  int Deepest() const { return static_cast<int>(m_levels.size()) - 1; }

  const MenuItem* ItemOf(int level, int item) const {
    const auto& items = m_levels[Index(level)].menu->items;
    // A null result for -1 or an index past the end lets callers pass MenuHotItem's -1 straight
    // in.
    return item >= 0 && static_cast<std::size_t>(item) < items.size() ? &items[static_cast<std::size_t>(item)]
                                                                        : nullptr;
  }

  void Notify(const std::shared_ptr<MenuData>& menu, int index) {
    if (m_flags & TPM_NONOTIFY) return;
    // The low word of lParam is the item's index in its parent (0 for the root menu) and the high
    // word is 1 for a system menu. The message is sent, so the handler runs before the window
    // exists.
    SendMessageW(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu->handle),
                 MAKELPARAM(static_cast<WORD>(index), menu->systemOf ? 1 : 0));
  }

  // The deepest menu window under a screen point, or -1.
  int LevelAt(POINT screen) const {
    // The search starts from the deepest level, so a cascade that overlaps its parent wins where
    // they overlap.
    for (int level = Deepest(); level >= 0; --level) {
      RECT r;
      if (GetWindowRect(m_levels[Index(level)].window, &r) && CRect(r).PtInRect(screen)) return level;
    }
    return -1;
  }

  // The mouse is over item of level: that item becomes hot, deeper cascades
  // close unless they belong to it, and a pop-up item opens its cascade.
  void Hover(int level, int item) {
    const MenuItem* it = ItemOf(level, item);
    if (it && it->IsSeparator()) it = nullptr;
    // When the mouse moves within a pop-up item whose cascade is already open at level+1, ownsNext
    // keeps that cascade open instead of closing and reopening it. A disabled pop-up item becomes
    // hot but opens nothing.
    const bool ownsNext = it && it->IsPopup() && level < Deepest() &&
                          m_levels[Index(level) + 1].menu->handle == it->popup;
    if (!ownsNext) CloseFrom(level + 1);
    SetMenuHotItem(m_levels[Index(level)].window, it ? item : -1);
    if (it && it->IsPopup() && it->IsEnabled() && !ownsNext) OpenCascade(level, item);
  }

  bool OpenCascade(int level, int item) {
    const MenuItem* it = ItemOf(level, item);
    auto menu = it ? FindMenu(it->popup) : nullptr;
    if (!menu) return false;
    Notify(menu, item);
    RECT parentItem;
    HWND parentWindow = m_levels[Index(level)].window;
    // The handler notified above may destroy the menu. The parent item's screen rectangle is
    // needed to place the cascade.
    if (menu->destroyed || !MenuItemScreenRect(parentWindow, item, &parentItem)) return false;
    const MenuLayout layout = LayoutMenu(*menu);
    HWND window = CreateMenuWindow(menu, layout, PlaceCascade(parentWindow, parentItem, layout.size), m_owner);
    if (!window) return false;
    m_levels.push_back(Level{menu, window});
    return true;
  }

  void CloseFrom(int level) {
    // Windows are destroyed from the deepest level up until only levels below level remain.
    // CloseFrom(0) closes them all, and a negative level closes none.
    while (Deepest() >= level && level >= 0) {
      HWND window = m_levels.back().window;
      m_levels.pop_back();
      DestroyWindow(window);
    }
  }

  // Enter, Right or a mnemonic on an item: a pop-up opens with its first item
  // hot, an enabled command is chosen.
  void Activate(int level, int item) {
    const MenuItem* it = ItemOf(level, item);
    if (!it || !it->IsEnabled()) return;
    if (it->IsPopup()) {
      SetMenuHotItem(m_levels[Index(level)].window, item);
      CloseFrom(level + 1);
      // The cascade is reopened fresh, and Step(1) then makes its first non-separator item hot.
      if (OpenCascade(level, item)) Step(1);
      return;
    }
    if (it->CanChoose()) Choose(level, item);
  }

  // Moves the hot item of the deepest menu, skipping separators.
  void Step(int delta) {
    const Level& level = m_levels.back();
    const int count = static_cast<int>(level.menu->items.size());
    const int hot = MenuHotItem(level.window);
    // Worked numbers for 5 items: hot 4 with delta 1 gives (5 % 5 + 5) % 5 = 0, wrapping to the
    // top. With no hot item, delta 1 starts at 0 and delta -1 starts at 4. The double modulo keeps
    // negative values in range. An empty menu runs no iterations, so there is no modulo by zero,
    // and a menu of separators only changes nothing.
    for (int i = 1; i <= count; ++i) {
      const int start = hot < 0 ? (delta > 0 ? -1 : count) : hot;
      const int candidate = ((start + delta * i) % count + count) % count;
      if (!level.menu->items[static_cast<std::size_t>(candidate)].IsSeparator()) {
        SetMenuHotItem(level.window, candidate);
        return;
      }
    }
  }

  void ChooseByMnemonic(wchar_t key) {
    const int deepest = Deepest();
    const auto& items = m_levels[Index(deepest)].menu->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The first enabled, non-separator item of the deepest level whose mnemonic matches wins,
      // even when later items share the same letter.
      if (!items[i].IsSeparator() && items[i].IsEnabled() && Mnemonic(items[i].text) == key) {
        Activate(deepest, static_cast<int>(i));
        return;
      }
    }
  }

  void Choose(int level, int item) {
    const MenuItem* it = ItemOf(level, item);
    if (!it) return;
    m_chosen = static_cast<UINT>(it->id);
    // Whether the command goes out as WM_SYSCOMMAND depends on the menu of the level that holds
    // the item.
    m_chosenSystem = m_levels[Index(level)].menu->systemOf != nullptr;
    m_done = true;
  }

  HWND m_owner;
  UINT m_flags;
  std::vector<Level> m_levels;
  bool m_done = false;
  UINT m_chosen = 0;
  bool m_chosenSystem = false;
};

// Each thread has at most one tracking, because TrackPopupMenu refuses to start while this is set.
thread_local MenuTracker* t_tracker = nullptr;

// Marks the thread's tracking for as long as it runs.
struct TrackingScope {
  // The scope clears the pointer on every exit path, including the early return when Open fails.
  explicit TrackingScope(MenuTracker& tracker) { t_tracker = &tracker; }
  ~TrackingScope() { t_tracker = nullptr; }
  TrackingScope(const TrackingScope&) = delete;
  TrackingScope& operator=(const TrackingScope&) = delete;
};

}  // namespace

void SetMenuHook(MenuHook hook) { Hook() = std::move(hook); }

void TrackerMouse(HWND menuWindow, UINT message, POINT screen) {
  // Mouse input on a window that is not part of the current tracking is ignored.
  if (t_tracker && t_tracker->Owns(menuWindow)) t_tracker->Mouse(message, screen);
}

}  // namespace platform::ui

using namespace platform::ui;

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  auto data = FindMenu(menu);
  // The call fails for an unknown or empty menu, an invalid owner, or a thread that is already
  // tracking a menu.
  if (!data || data->items.empty() || !IsWindow(owner) || t_tracker) return FALSE;
  UINT chosen = 0;
  bool system = false;
  {
    // The block ends before anything is posted, so the menu windows are destroyed and t_tracker is
    // cleared before the owner handles the command.
    MenuTracker tracker(owner, flags);
    TrackingScope scope(tracker);
    if (!tracker.Open(data, POINT{x, y})) return FALSE;
    tracker.Run();
    chosen = tracker.Chosen();
    system = tracker.ChosenFromSystemMenu();
  }
  // With TPM_RETURNCMD a system command is returned as well, not posted.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  if (chosen) {
    if (system) {
      PostMessageW(owner, WM_SYSCOMMAND, chosen, 0);
    } else {
      // Only the low 16 bits of the command id fit into WM_COMMAND, and the high word of 0 marks
      // the message as coming from a menu.
      PostMessageW(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), 0), 0);
    }
  }
  return TRUE;
}

BOOL EndMenu() {
  if (!t_tracker) return FALSE;
  t_tracker->Cancel();
  // Cancel only sets a flag, while Run may be blocked in FetchMessage with no deadline. The posted
  // message wakes it to see m_done.
  PostMessageW(t_tracker->FirstWindow(), WM_NULL, 0, 0);  // wakes the loop
  return TRUE;
}
