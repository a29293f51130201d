// The system menu of a window: a menu of its own per window with the standard
// commands, which the program may extend; its choices arrive as WM_SYSCOMMAND.
#include <map>
#include <mutex>

#include "platform/ui/menu_internal.h"

namespace platform::ui {

namespace {

struct StandardItem {
  UINT command;  // 0: a separator
  const wchar_t* text;
  DWORD enabledBy;  // the item is enabled when the window has one of these styles; 0: always
};

constexpr StandardItem kStandardItems[] = {
    {SC_RESTORE, L"&Restore", WS_MINIMIZE | WS_MAXIMIZE},
    {SC_MOVE, L"&Move", 0},
    {SC_SIZE, L"&Size", WS_THICKFRAME},
    {SC_MINIMIZE, L"Mi&nimize", WS_MINIMIZEBOX},
    {SC_MAXIMIZE, L"Ma&ximize", WS_MAXIMIZEBOX},
    {0, nullptr, 0},
    {SC_CLOSE, L"&Close\tAlt+F4", 0},
};

HMENU BuildSystemMenu(HWND hwnd) {
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  HMENU menu = CreatePopupMenu();
  for (const StandardItem& item : kStandardItems) {
    if (!item.command) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const bool enabled = item.enabledBy == 0 || (style & item.enabledBy) != 0;
    AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), item.command, item.text);
  }
  if (auto data = FindMenu(menu)) data->systemOf = hwnd;
  return menu;
}

std::mutex g_systemMutex;
std::map<HWND, HMENU>& SystemMenus() {
  static auto* menus = new std::map<HWND, HMENU>;
  return *menus;
}

// Destroys the menus of windows that are gone (handles are never reused, so a
// stale entry is only memory).
void DropMenusOfDeadWindows() {
  std::vector<HMENU> dead;
  {
    std::lock_guard lock(g_systemMutex);
    std::erase_if(SystemMenus(), [&dead](const auto& entry) {
      if (IsWindow(entry.first)) return false;
      dead.push_back(entry.second);
      return true;
    });
  }
  for (HMENU menu : dead) DestroyMenu(menu);
}

}  // namespace

void ShowSystemMenu(HWND topLevel, POINT screen) {
  if (HMENU menu = GetSystemMenu(topLevel, FALSE)) {
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, topLevel, nullptr);
  }
}

}  // namespace platform::ui

using namespace platform::ui;

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  DropMenusOfDeadWindows();
  if (!IsWindow(hwnd) || !(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_SYSMENU)) return nullptr;
  HMENU old = nullptr;
  {
    std::lock_guard lock(g_systemMutex);
    auto it = SystemMenus().find(hwnd);
    if (it != SystemMenus().end()) {
      if (!revert && IsMenu(it->second)) return it->second;
      old = it->second;
      SystemMenus().erase(it);
    }
  }
  if (old) DestroyMenu(old);
  if (revert) return nullptr;
  HMENU menu = BuildSystemMenu(hwnd);
  std::lock_guard lock(g_systemMutex);
  SystemMenus()[hwnd] = menu;
  return menu;
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert)); }
