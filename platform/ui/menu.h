// Menus: menu resources as C++ data registered by id, HMENU handles in a table
// of the layer, CMenu, pop-up menus tracked at a screen point, and the system
// menu of a window. A tracked menu runs its own message loop until an item is
// chosen (WM_COMMAND, or WM_SYSCOMMAND for a system menu, is then posted to the
// owner) or the menu is cancelled.
#pragma once

#include <vector>
#include <functional>
#include <span>

#include "platform/cstring.h"
#include "platform/ui/wnd.h"

// Item flags.
constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_USECHECKBITMAPS = 0x0200;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_UNHILITE = 0x0000;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_DEFAULT = 0x1000;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_HELP = 0x4000;
constexpr UINT MF_RIGHTJUSTIFY = 0x4000;
constexpr UINT MF_MOUSESELECT = 0x8000;

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;
constexpr UINT TPM_RECURSE = 0x0001;
constexpr UINT TPM_NOANIMATION = 0x4000;

// System commands besides SC_MOVE and SC_CLOSE (platform/ui/messages.h).
constexpr UINT SC_SIZE = 0xF000;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_MOUSEMENU = 0xF090;
constexpr UINT SC_KEYMENU = 0xF100;
constexpr UINT SC_RESTORE = 0xF120;

// Menu and non-client mouse messages, and the keys that open menus.
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT MN_GETHMENU = 0x01E1;
constexpr UINT VK_APPS = 0x5D;
constexpr UINT VK_F10 = 0x79;

namespace platform::ui {

// A menu resource as C++ data: MF_STRING items with their command ids and
// texts, MF_SEPARATOR lines and MF_POPUP items holding their own items; state
// flags (MF_GRAYED, MF_CHECKED...) may be added to an item's flags.
struct MenuItemTemplate {
  UINT flags;
  UINT id = 0;
  const wchar_t* text = L"";
  std::span<const MenuItemTemplate> items = {};
};

struct MenuTemplate {
  UINT id;
  std::span<const MenuItemTemplate> items;
};

// Registers a template under its id (a later registration replaces it). The
// items must outlive the registration (static data).
void RegisterMenuTemplate(const MenuTemplate& menuTemplate);
// The ids of every registered menu template, ascending.
std::vector<UINT> RegisteredMenuTemplateIds();

// Called once a tracked pop-up menu shows and its loop starts, with the menu's
// window (tests answer menus with it).
using MenuHook = std::function<void(HWND menuWindow)>;
void SetMenuHook(MenuHook hook);

// The screen rectangle of an item, by position, of a menu window that is
// open; false for another window or position.
bool MenuItemScreenRect(HWND menuWindow, int position, RECT* rect);
// The item under the mouse or keyboard in an open menu window, -1 when none.
int MenuHotItem(HWND menuWindow);

}  // namespace platform::ui

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys a menu with the pop-ups its items hold.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// A new menu built from the registered template (instance ignored, name is
// MAKEINTRESOURCE of the id). Null when no template has that id.
HMENU LoadMenuW(HINSTANCE instance, const wchar_t* name);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// The command id of the item at position; -1 (as UINT) for a pop-up or none.
UINT GetMenuItemID(HMENU menu, int position);
// The item's state and type flags; a pop-up has its item count in bits 8-15.
// -1 (as UINT) when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuStringW(HMENU menu, UINT item, wchar_t* buffer, int size, UINT flags);

// With MF_POPUP, newItem is the HMENU of the pop-up, which then belongs to menu.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR newItem, const wchar_t* text);
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, const wchar_t* text);
// Replaces the item (found by command id or position) with a new one.
BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, const wchar_t* text);
// DeleteMenu destroys a pop-up the item holds; RemoveMenu keeps it.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
// Return the previous state (MF_GRAYED/MF_DISABLED or MF_CHECKED), -1 (as UINT)
// when there is no such item.
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);

// Shows a pop-up menu at a screen point and runs its loop. With TPM_RETURNCMD
// returns the chosen command (0 when cancelled) and posts nothing; otherwise
// posts the command to owner and returns TRUE once the menu was shown.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);
// Closes the menu being tracked on this thread, as cancelled.
BOOL EndMenu();
// The window's system menu; revert drops the window's own copy (returns null).
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

inline HMENU LoadMenu(HINSTANCE instance, const wchar_t* name) { return LoadMenuW(instance, name); }
inline int GetMenuString(HMENU menu, UINT item, wchar_t* buffer, int size, UINT flags) {
  return GetMenuStringW(menu, item, buffer, size, flags);
}
inline BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR newItem, const wchar_t* text) {
  return AppendMenuW(menu, flags, newItem, text);
}
inline BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, const wchar_t* text) {
  return InsertMenuW(menu, position, flags, newItem, text);
}
inline BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, const wchar_t* text) {
  return ModifyMenuW(menu, position, flags, newItem, text);
}

// The MFC wrapper. A CMenu that holds a menu destroys it with itself; the
// temporary objects of FromHandle (GetSubMenu, GetSystemMenu) never do.
class CMenu {
 public:
  CMenu() = default;
  virtual ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  HMENU m_hMenu = nullptr;

  static CMenu* FromHandle(HMENU menu);
  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return m_hMenu; }
  BOOL Attach(HMENU menu);
  HMENU Detach();

  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  BOOL LoadMenu(UINT id);
  BOOL LoadMenu(const wchar_t* name);
  BOOL DestroyMenu();

  CMenu* GetSubMenu(int position) const;
  int GetMenuItemCount() const;
  UINT GetMenuItemID(int position) const;
  UINT GetMenuState(UINT item, UINT flags) const;
  int GetMenuString(UINT item, wchar_t* buffer, int size, UINT flags) const;
  int GetMenuString(UINT item, CString& text, UINT flags) const;

  BOOL AppendMenu(UINT flags, UINT_PTR newItem = 0, const wchar_t* text = nullptr);
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR newItem = 0, const wchar_t* text = nullptr);
  BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR newItem = 0, const wchar_t* text = nullptr);
  BOOL DeleteMenu(UINT position, UINT flags);
  BOOL RemoveMenu(UINT position, UINT flags);
  UINT EnableMenuItem(UINT item, UINT enable);
  UINT CheckMenuItem(UINT item, UINT check);

  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect = nullptr);

 private:
  bool m_temporary = false;
};
