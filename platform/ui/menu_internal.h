// Internal: the menu table, the layout of menu windows and the tracking of
// pop-up menus. Only the layer's own sources include this.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/menu.h"

namespace platform::ui {

struct MenuItem {
  UINT type = MF_STRING;  // MF_SEPARATOR, MF_POPUP and the other type bits
  UINT state = 0;         // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_DEFAULT
  UINT_PTR id = 0;
  std::wstring text;
  HMENU popup = nullptr;  // owned by the menu holding the item

  bool IsSeparator() const { return (type & MF_SEPARATOR) != 0; }
  bool IsPopup() const { return popup != nullptr; }
  bool IsEnabled() const { return !(state & (MF_GRAYED | MF_DISABLED)); }
  bool CanChoose() const { return !IsSeparator() && !IsPopup() && IsEnabled(); }
};

struct MenuData {
  HMENU handle = nullptr;
  std::vector<MenuItem> items;
  HWND systemOf = nullptr;  // the window whose system menu this is
  bool destroyed = false;
  std::unique_ptr<CMenu> wrapper;  // FromHandle's temporary object
};

// A live menu; null for an unknown or destroyed handle.
std::shared_ptr<MenuData> FindMenu(HMENU menu);

// Where the items of a menu window lie, in client coordinates.
struct MenuLayout {
  SIZE size;
  std::vector<RECT> items;
};
MenuLayout LayoutMenu(const MenuData& menu);

// A menu window (class "#32768") showing menu at a screen point, owned by
// owner, shown without activation.
HWND CreateMenuWindow(const std::shared_ptr<MenuData>& menu, const MenuLayout& layout, POINT topLeft,
                      HWND owner);
// The item of a menu window under a screen point (separators included), or -1.
int MenuItemAtPoint(HWND menuWindow, POINT screen);
void SetMenuHotItem(HWND menuWindow, int item);

// Mouse input that reached a menu window while its menu is tracked.
void TrackerMouse(HWND menuWindow, UINT message, POINT screen);

// Opens the system menu of a top-level window at a screen point.
void ShowSystemMenu(HWND topLevel, POINT screen);

}  // namespace platform::ui
