// The menu table, menu templates, item operations and CMenu.
#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/diagnostics.h"
#include "platform/ui/menu_internal.h"

namespace platform::ui {

namespace {

// Keeps every live menu in a process-wide table keyed by handle value, and builds the menu API and
// CMenu on top of it. NewMenu makes handles, FindMenu looks them up, and DestroyMenu removes them
// along with the pop-ups a menu holds. Each item operation first resolves its target through
// Locate, either by position in the given menu or by command id searched through the pop-up tree.
// LoadMenuW turns registered templates into menu trees. CMenu wraps one handle, and FromHandle
// hands out a wrapper cached on the menu's data.
std::mutex g_menuMutex;
// The table is allocated once and never deleted, so it stays usable while other static objects,
// such as a CMenu, are destroyed at exit.
std::unordered_map<std::uintptr_t, std::shared_ptr<MenuData>>& Menus() {
  static auto* menus = new std::unordered_map<std::uintptr_t, std::shared_ptr<MenuData>>;
  return *menus;
}
// The counter is raised by 2 before each use, so the first handle is 0x40000002 and every handle
// is even and non-zero.
std::uintptr_t g_nextMenu = 0x40000000;  // apart from window handles, for reading traces

std::mutex g_templateMutex;
std::map<UINT, MenuTemplate>& Templates() {
  static auto* templates = new std::map<UINT, MenuTemplate>;
  return *templates;
}

// MakeItem uses these masks to split the incoming flags into an item's type and state. Other bits,
// such as MF_BYPOSITION, are dropped.
constexpr UINT kTypeFlags = MF_SEPARATOR | MF_POPUP | MF_OWNERDRAW | MF_BITMAP | MF_MENUBREAK | MF_MENUBARBREAK;
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT;
constexpr UINT kNoItem = 0xFFFFFFFFu;

HMENU NewMenu() {
  auto menu = std::make_shared<MenuData>();
  std::lock_guard lock(g_menuMutex);
  g_nextMenu += 2;
  menu->handle = reinterpret_cast<HMENU>(g_nextMenu);
  Menus()[g_nextMenu] = menu;
  return menu->handle;
}

// An item found by command id (searching pop-ups too) or by position.
struct ItemRef {
  // Holding the shared_ptr keeps the menu's data alive while the item is in use, even if the
  // handle is destroyed in the meantime.
  std::shared_ptr<MenuData> menu;
  std::size_t index = 0;
  MenuItem& Item() const { return menu->items[index]; }
};

// Searches depth-first in item order, entering each pop-up before looking at later items, and
// returns the first match. For example, if a pop-up at position 0 holds command 100 and a plain
// item 100 sits at position 1, the pop-up's item wins. Pop-up items are never matched by id, and
// pop-ups whose handle is gone are passed over.
std::optional<ItemRef> FindCommand(const std::shared_ptr<MenuData>& menu, UINT_PTR id, int depth) {
  if (depth > 16) return std::nullopt;  // a menu holding itself
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (item.IsPopup()) {
      if (auto sub = FindMenu(item.popup)) {
        if (auto found = FindCommand(sub, id, depth + 1)) return found;
      }
    } else if (!item.IsSeparator() && item.id == id) {
      return ItemRef{menu, i};
    }
  }
  return std::nullopt;
}

// With MF_BYPOSITION, item indexes only the given menu's own items. Otherwise it is a command id
// looked up in the whole tree.
std::optional<ItemRef> Locate(HMENU handle, UINT item, UINT flags) {
  auto menu = FindMenu(handle);
  if (!menu) return std::nullopt;
  if (flags & MF_BYPOSITION) {
    if (item >= menu->items.size()) return std::nullopt;
    return ItemRef{menu, item};
  }
  return FindCommand(menu, item, 0);
}

// Text is copied only for string items that pass a non-null pointer. A pop-up item keeps the
// handle in popup and leaves id untouched.
MenuItem MakeItem(UINT flags, UINT_PTR newItem, const wchar_t* text) {
  MenuItem item;
  item.type = flags & kTypeFlags;
  item.state = flags & kStateFlags;
  if (flags & MF_POPUP) {
    item.popup = reinterpret_cast<HMENU>(newItem);
  } else {
    item.id = newItem;
  }
  if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text) item.text = text;
  return item;
}

bool CanHold(const MenuItem& item) { return !item.IsPopup() || FindMenu(item.popup) != nullptr; }

void FillFromTemplate(HMENU menu, std::span<const MenuItemTemplate> items) {
  for (const MenuItemTemplate& t : items) {
    if (t.flags & MF_POPUP) {
      HMENU popup = CreatePopupMenu();
      FillFromTemplate(popup, t.items);
      AppendMenuW(menu, t.flags, reinterpret_cast<UINT_PTR>(popup), t.text);
    } else {
      AppendMenuW(menu, t.flags, t.id, t.text);
    }
  }
}

// Changes the state bits in mask of an item; returns the old ones.
UINT ChangeState(HMENU menu, UINT item, UINT flags, UINT mask) {
  auto ref = Locate(menu, item, flags);
  if (!ref) return kNoItem;
  MenuItem& it = ref->Item();
  const UINT old = it.state & mask;
  // flags may also carry MF_BYPOSITION for Locate, but only the bits in mask are stored. For
  // example, with an item holding MF_GRAYED, CheckMenuItem(MF_CHECKED) returns 0 and leaves the
  // state as MF_GRAYED | MF_CHECKED.
  it.state = (it.state & ~mask) | (flags & mask);
  return old;
}

BOOL TakeItem(HMENU menu, UINT position, UINT flags, bool destroyPopup) {
  auto ref = Locate(menu, position, flags);
  if (!ref) return FALSE;
  // The pop-up handle is read before erase, because erase invalidates the item reference.
  // RemoveMenu passes false, so the pop-up stays alive for the caller.
  const HMENU popup = ref->Item().popup;
  ref->menu->items.erase(ref->menu->items.begin() + static_cast<std::ptrdiff_t>(ref->index));
  if (destroyPopup && popup) DestroyMenu(popup);
  return TRUE;
}

}  // namespace

// Returns a copy of the table's pointer, so the data stays valid after the lock is released.
std::shared_ptr<MenuData> FindMenu(HMENU menu) {
  if (!menu) return nullptr;
  std::lock_guard lock(g_menuMutex);
  auto it = Menus().find(reinterpret_cast<std::uintptr_t>(menu));
  return it == Menus().end() ? nullptr : it->second;
}

void RegisterMenuTemplate(const MenuTemplate& menuTemplate) {
  std::lock_guard lock(g_templateMutex);
  Templates().insert_or_assign(menuTemplate.id, menuTemplate);
}

std::vector<UINT> RegisteredMenuTemplateIds() {
  std::lock_guard lock(g_templateMutex);
  std::vector<UINT> ids;
  for (const auto& [id, menuTemplate] : Templates()) ids.push_back(id);
  return ids;  // the map keeps them ascending
}

}  // namespace platform::ui

using namespace platform::ui;

HMENU CreateMenu() { return NewMenu(); }
HMENU CreatePopupMenu() { return NewMenu(); }

BOOL DestroyMenu(HMENU menu) {
  std::shared_ptr<MenuData> data;
  {
    std::lock_guard lock(g_menuMutex);
    auto it = Menus().find(reinterpret_cast<std::uintptr_t>(menu));
    if (it == Menus().end()) return FALSE;
    data = std::move(it->second);
    // Pop-ups are destroyed only after the lock is released, because the recursive calls take the
    // same non-recursive mutex. Removing the entry first also ends recursion through a menu that
    // holds itself. A second destroy of the same handle, for example a pop-up held by two menus,
    // returns FALSE.
    Menus().erase(it);
  }
  data->destroyed = true;
  for (const MenuItem& item : data->items) {
    if (item.popup) DestroyMenu(item.popup);
  }
  return TRUE;
}

BOOL IsMenu(HMENU menu) { return FindMenu(menu) ? TRUE : FALSE; }

HMENU LoadMenuW(HINSTANCE, const wchar_t* name) {
  const auto id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
  std::span<const MenuItemTemplate> items;
  {
    std::lock_guard lock(g_templateMutex);
    auto it = Templates().find(id);
    if (!VARLO_DEBUG_CHECK(it != Templates().end(), "missing menu template " + std::to_string(id))) return nullptr;
    items = it->second.items;
  }
  HMENU menu = CreateMenu();
  FillFromTemplate(menu, items);
  return menu;
}

HMENU GetSubMenu(HMENU menu, int position) {
  auto data = FindMenu(menu);
  if (!data || position < 0 || static_cast<std::size_t>(position) >= data->items.size()) return nullptr;
  return data->items[static_cast<std::size_t>(position)].popup;
}

int GetMenuItemCount(HMENU menu) {
  auto data = FindMenu(menu);
  return data ? static_cast<int>(data->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  auto data = FindMenu(menu);
  if (!data || position < 0 || static_cast<std::size_t>(position) >= data->items.size()) return kNoItem;
  const MenuItem& item = data->items[static_cast<std::size_t>(position)];
  return item.IsPopup() ? kNoItem : static_cast<UINT>(item.id);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  auto ref = Locate(menu, item, flags);
  if (!ref) return kNoItem;
  const MenuItem& it = ref->Item();
  const UINT bits = it.state | it.type;
  if (!it.IsPopup()) return bits;
  auto popup = FindMenu(it.popup);
  const UINT count = popup ? static_cast<UINT>(popup->items.size()) : 0;
  // For a pop-up, the item count goes in bits 8 and up, and only the low byte of type and state is
  // kept. For example, a pop-up with 3 items returns 0x300 | low bits | MF_POPUP.
  return (count << 8) | (bits & 0xFF) | MF_POPUP;
}

int GetMenuStringW(HMENU menu, UINT item, wchar_t* buffer, int size, UINT flags) {
  auto ref = Locate(menu, item, flags);
  if (!ref) return 0;
  const std::wstring& text = ref->Item().text;
  // A null buffer or a size of 0 or less asks for the length only. Otherwise the text is cut to
  // size - 1 characters and terminated. For example, "Open" with size 3 copies "Op" and returns 2.
  if (!buffer || size <= 0) return static_cast<int>(text.size());
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::copy_n(text.begin(), n, buffer);
  buffer[n] = 0;
  return static_cast<int>(n);
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR newItem, const wchar_t* text) {
  auto data = FindMenu(menu);
  MenuItem item = MakeItem(flags, newItem, text);
  if (!data || !CanHold(item)) return FALSE;
  data->items.push_back(std::move(item));
  return TRUE;
}

BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, const wchar_t* text) {
  auto data = FindMenu(menu);
  MenuItem item = MakeItem(flags, newItem, text);
  if (!data || !CanHold(item)) return FALSE;
  if (flags & MF_BYPOSITION) {
    const std::size_t at = std::min<std::size_t>(position, data->items.size());  // -1 appends
    data->items.insert(data->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    return TRUE;
  }
  // By command, the new item goes before the found one, in whichever menu holds it. That menu may
  // be a pop-up rather than menu itself.
  auto ref = Locate(menu, position, flags);
  if (!ref) return FALSE;
  ref->menu->items.insert(ref->menu->items.begin() + static_cast<std::ptrdiff_t>(ref->index), std::move(item));
  return TRUE;
}

BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, const wchar_t* text) {
  auto ref = Locate(menu, position, flags);
  MenuItem item = MakeItem(flags, newItem, text);
  if (!ref || !CanHold(item)) return FALSE;
  const HMENU oldPopup = ref->Item().popup;
  // The whole item is replaced, so state bits not given in flags are cleared. The old pop-up is
  // destroyed unless the new item names the same one.
  ref->Item() = std::move(item);
  if (oldPopup && oldPopup != ref->Item().popup) DestroyMenu(oldPopup);
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return TakeItem(menu, position, flags, true); }
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return TakeItem(menu, position, flags, false); }

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  return ChangeState(menu, item, enable, MF_GRAYED | MF_DISABLED);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) { return ChangeState(menu, item, check, MF_CHECKED); }

// CMenu.

CMenu::~CMenu() {
  // Wrappers handed out by FromHandle are temporary and leave the menu alive.
  if (!m_temporary) DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
  auto data = FindMenu(menu);
  if (!data) return nullptr;
  // At most one wrapper is cached per menu. MenuData owns it, so the pointer stays valid as long
  // as that data does.
  if (!data->wrapper) {
    auto wrapper = std::make_unique<CMenu>();
    wrapper->m_hMenu = menu;
    wrapper->m_temporary = true;
    data->wrapper = std::move(wrapper);
  }
  return data->wrapper.get();
}

BOOL CMenu::Attach(HMENU menu) {
  if (m_hMenu || !IsMenu(menu)) return FALSE;
  m_hMenu = menu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU menu = m_hMenu;
  m_hMenu = nullptr;
  return menu;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
BOOL CMenu::LoadMenu(UINT id) {
  // The id is cut to 16 bits and carried in the pointer value, so 0x10065 becomes 0x65.
  return LoadMenu(reinterpret_cast<const wchar_t*>(static_cast<std::uintptr_t>(static_cast<WORD>(id))));
}
BOOL CMenu::LoadMenu(const wchar_t* name) {
  HMENU menu = ::LoadMenuW(nullptr, name);
  if (Attach(menu)) return TRUE;
  // When Attach refuses, the freshly loaded menu is destroyed so that it does not stay in the
  // table.
  if (menu) ::DestroyMenu(menu);
  return FALSE;
}
BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  return ::DestroyMenu(Detach());
}

CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }
int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
UINT CMenu::GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
int CMenu::GetMenuString(UINT item, wchar_t* buffer, int size, UINT flags) const {
  return ::GetMenuStringW(m_hMenu, item, buffer, size, flags);
}
int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  // Reads the item's text directly, with no length limit. An unknown item yields an empty string
  // and 0.
  auto ref = Locate(m_hMenu, item, flags);
  text = ref ? CString(ref->Item().text.c_str()) : CString();
  return text.GetLength();
}
BOOL CMenu::AppendMenu(UINT flags, UINT_PTR newItem, const wchar_t* text) {
  return ::AppendMenuW(m_hMenu, flags, newItem, text);
}
BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR newItem, const wchar_t* text) {
  return ::InsertMenuW(m_hMenu, position, flags, newItem, text);
}
BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR newItem, const wchar_t* text) {
  return ::ModifyMenuW(m_hMenu, position, flags, newItem, text);
}
BOOL CMenu::DeleteMenu(UINT position, UINT flags) { return ::DeleteMenu(m_hMenu, position, flags); }
BOOL CMenu::RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
UINT CMenu::EnableMenuItem(UINT item, UINT enable) { return ::EnableMenuItem(m_hMenu, item, enable); }
UINT CMenu::CheckMenuItem(UINT item, UINT check) { return ::CheckMenuItem(m_hMenu, item, check); }
BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect) {
  return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, rect);
}
