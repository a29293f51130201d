// The window table, window classes, creation and destruction, and the tree.
#include "platform/ui/window.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/cstring.h"
#include "platform/diagnostics.h"
#include "platform/gdi/surface.h"
#include "platform/ui/display.h"
#include "platform/ui/input_state.h"
#include "platform/ui/thread_queue.h"
#include "platform/ui/window_data.h"
#include "platform/ui/wnd.h"

namespace platform::ui {

namespace {

// Guards the window table, the top-level list, g_nextHandle and every WindowData's children
// vector; all changes to those children lists happen under it.
std::mutex g_tableMutex;
// Keyed by the handle's numeric value. Entries are shared_ptr, so a WindowData that Find returned
// stays alive after DestroyWindow erases it. The map is heap-allocated and never freed, so it
// stays usable during static teardown.
std::unordered_map<std::uintptr_t, std::shared_ptr<WindowData>>& Table() {
  static auto* table = new std::unordered_map<std::uintptr_t, std::shared_ptr<WindowData>>;
  return *table;
}
std::vector<HWND>& TopLevels() {
  static auto* list = new std::vector<HWND>;
  return *list;
}
// Raised by 2 before each use, so the first handle is 0x10002, every handle is even, and none is
// handed out twice.
std::uintptr_t g_nextHandle = 0x10000;

// Compares character by character after towlower, so "Button" and "BUTTON" name one class.
struct NoCaseLess {
  bool operator()(const std::wstring& a, const std::wstring& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
      return std::towlower(x) < std::towlower(y);
    });
  }
};
// Separate from g_tableMutex; no code here holds both at once.
std::mutex g_classMutex;
// Values are unique_ptr, so a WindowClass pointer from FindClass or stored in WindowData stays at
// one address while other classes are added. It changes only when RegisterBuiltinClass replaces
// that name.
std::map<std::wstring, std::unique_ptr<WindowClass>, NoCaseLess>& Classes() {
  static auto* classes = new std::map<std::wstring, std::unique_ptr<WindowClass>, NoCaseLess>;
  return *classes;
}

// Handed from SetCreatingObject and SetCreationFont to the next CreateWindowExW on the same
// thread. That call clears both first, so a failed create does not pass them on to a later one.
thread_local CWnd* t_creatingObject = nullptr;
thread_local HFONT t_creationFont = nullptr;

void RemoveFromList(std::vector<HWND>& list, HWND hwnd) { std::erase(list, hwnd); }

}  // namespace

// Null for a null handle, an unknown handle, or a window already marked destroyed.
std::shared_ptr<WindowData> Find(HWND hwnd) {
  if (!hwnd) return nullptr;
  std::lock_guard lock(g_tableMutex);
  auto it = Table().find(reinterpret_cast<std::uintptr_t>(hwnd));
  if (it == Table().end() || it->second->destroyed) return nullptr;
  return it->second;
}

// The pointer outlives the temporary shared_ptr only while the table or another holder still owns
// the entry.
WindowData* Get(HWND hwnd) { return Find(hwnd).get(); }

// Returns a copy taken under the lock, so callers can destroy children while walking it.
std::vector<HWND> ChildrenOf(HWND hwnd) {
  std::lock_guard lock(g_tableMutex);
  auto it = Table().find(reinterpret_cast<std::uintptr_t>(hwnd));
  if (it == Table().end() || it->second->destroyed) return {};
  return it->second->children;
}

// The front of a parent's children list is the top of the z-order. HWND_TOP and HWND_TOPMOST
// insert at the front and HWND_BOTTOM appends. An unknown insertAfter also appends. Example:
// [A,B,C] with MoveInZOrder(C, A) erases C to give [A,B], then inserts after A to give [A,C,B]. A
// top-level window has no parent entry, so nothing changes.
void MoveInZOrder(HWND child, HWND insertAfter) {
  std::lock_guard lock(g_tableMutex);
  auto c = Table().find(reinterpret_cast<std::uintptr_t>(child));
  if (c == Table().end()) return;
  auto p = Table().find(reinterpret_cast<std::uintptr_t>(HWND{c->second->parent}));
  if (p == Table().end()) return;
  auto& list = p->second->children;
  std::erase(list, child);
  if (insertAfter == HWND_BOTTOM) {
    list.push_back(child);
  } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST) {
    list.insert(list.begin(), child);
  } else {
    auto it = std::find(list.begin(), list.end(), insertAfter);
    list.insert(it == list.end() ? list.end() : it + 1, child);
  }
}

// The queue records its thread id when it is created, so this tests whether the caller is the
// thread that created the window.
bool IsOwnerThread(const WindowData& w) { return w.queue->thread == std::this_thread::get_id(); }

// Callers abandon the operation when this returns false.
bool CheckOwnerThread(const WindowData& w, const char* call) {
  return VARLO_DEBUG_CHECK(IsOwnerThread(w), std::string(call) + " on a window of another thread");
}

// Unlike RegisterClassW, replaces any class already registered under the name.
void RegisterBuiltinClass(const WindowClass& wc) {
  std::lock_guard lock(g_classMutex);
  Classes()[wc.name] = std::make_unique<WindowClass>(wc);
}

// Built-in classes are registered before the lookup, even when name is null.
const WindowClass* FindClass(const wchar_t* name) {
  EnsureBuiltinClasses();
  if (!name) return nullptr;
  std::lock_guard lock(g_classMutex);
  auto it = Classes().find(name);
  return it == Classes().end() ? nullptr : it->second.get();
}

void SetCreatingObject(CWnd* obj) { t_creatingObject = obj; }
void SetCreationFont(HFONT font) { t_creationFont = font; }

// Pop-ups and owned windows count as top-level too.
bool IsTopLevel(const WindowData& w) { return !(w.style & WS_CHILD); }

// For a top-level window this returns the window itself. It returns null if the chain reaches a
// window that is gone.
HWND TopLevelOf(HWND hwnd) {
  for (auto w = Find(hwnd); w; w = Find(w->parent)) {
    if (IsTopLevel(*w)) return w->handle;
  }
  return nullptr;
}

// AdjustWindowRectEx grows an empty rectangle by the frame, so negating its left and top gives the
// client area's offset inside the window. Example: an adjusted rectangle {-4,-23,4,4} gives
// (4,23).
POINT ClientOffset(const WindowData& w) {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, w.style, FALSE, w.exStyle);
  return POINT{-frame.left, -frame.top};
}

// A child's rect is relative to its parent's client area, and a top-level rect is in screen
// coordinates. Summing rect plus client offset up to and including the top-level window therefore
// reaches the screen. Example: a top-level at (100,50) with offset (4,23), holding a borderless
// child at (10,10), gives (114,83).
POINT ClientOriginOnScreen(HWND hwnd) {
  POINT p{0, 0};
  for (auto w = Find(hwnd); w; w = IsTopLevel(*w) ? nullptr : Find(w->parent)) {
    const POINT off = ClientOffset(*w);
    p.x += w->rect.left + off.x;
    p.y += w->rect.top + off.y;
  }
  return p;
}

// Every window from hwnd up to its top-level must carry WS_VISIBLE; a null handle is not visible.
bool IsReallyVisible(HWND hwnd) {
  for (auto w = Find(hwnd); w; w = IsTopLevel(*w) ? nullptr : Find(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return false;
  }
  return hwnd != nullptr;
}

// A copy in creation order, so callers may create or destroy windows while iterating.
std::vector<HWND> TopLevelWindows() {
  std::lock_guard lock(g_tableMutex);
  return TopLevels();
}

// An attached CWnd takes precedence over the class procedure. Without either, DefWindowProcW
// handles the message.
LRESULT CallWindow(WindowData& w, UINT message, WPARAM wParam, LPARAM lParam) {
  if (CWnd* object = w.object) return object->WindowProc(message, wParam, lParam);
  return w.proc ? w.proc(w.handle, message, wParam, lParam) : DefWindowProcW(w.handle, message, wParam, lParam);
}

}  // namespace platform::ui

using namespace platform::ui;

// A class without a procedure gets DefWindowProcW. The return is 0 when the name exists in any
// letter case. Otherwise the atom counts every registered class, built-ins included: with 12
// classes after this insertion it is 0xC00C.
ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc || !wc->lpszClassName) return 0;
  WindowClass c;
  c.name = wc->lpszClassName;
  c.style = wc->style;
  c.proc = wc->lpfnWndProc ? wc->lpfnWndProc : DefWindowProcW;
  c.background = wc->hbrBackground;
  c.cursor = wc->hCursor;
  EnsureBuiltinClasses();
  std::lock_guard lock(g_classMutex);
  if (Classes().count(c.name)) return 0;
  Classes()[c.name] = std::make_unique<WindowClass>(c);
  return static_cast<ATOM>(0xC000 + Classes().size());
}

// The instance is ignored. lpszClassName points into the stored class, not into a copy.
BOOL GetClassInfoW(HINSTANCE, const wchar_t* className, WNDCLASSW* wc) {
  const WindowClass* c = FindClass(className);
  if (!c || !wc) return FALSE;
  *wc = WNDCLASSW{};
  wc->style = c->style;
  wc->lpfnWndProc = c->proc;
  wc->hbrBackground = c->background;
  wc->hCursor = c->cursor;
  wc->lpszClassName = c->name.c_str();
  return TRUE;
}

// The name is cut to size-1 characters and always terminated. Example: size 4 with class "Button"
// writes "But" and returns 3.
int GetClassNameW(HWND hwnd, wchar_t* buffer, int size) {
  auto w = Find(hwnd);
  if (!w || !buffer || size <= 0) return 0;
  const std::wstring& name = w->wndClass->name;
  const int n = std::min<int>(static_cast<int>(name.size()), size - 1);
  std::copy_n(name.begin(), n, buffer);
  buffer[n] = 0;
  return n;
}

HWND CreateWindowExW(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
  // Taken before any check so that every early return below still leaves the thread's creation
  // state cleared.
  CWnd* object = t_creatingObject;
  t_creatingObject = nullptr;
  const HFONT font = std::exchange(t_creationFont, nullptr);
  const WindowClass* wc = FindClass(className);
  if (!VARLO_DEBUG_CHECK(wc != nullptr, "unknown window class " + platform::EncodeUtf8(className ? className : L""))) {
    return nullptr;
  }
  std::shared_ptr<WindowData> parentData;
  // A missing parent fails the call, and so does a parent owned by another thread.
  if (parent) {
    parentData = Find(parent);
    if (!parentData) return nullptr;
    // A window lives on its parent's or owner's thread.
    if (!CheckOwnerThread(*parentData, "CreateWindowEx")) return nullptr;
  } else if (style & WS_CHILD) {
    return nullptr;  // a child needs a parent
  }

  auto w = std::make_shared<WindowData>();
  w->wndClass = wc;
  w->proc = wc->proc;
  w->style = style;
  w->exStyle = exStyle;
  w->text = text ? text : L"";
  w->font = font;
  w->rect = RECT{x, y, x + width, y + height};
  w->queue = ThreadQueue::Current();
  // For a child, menuOrId becomes its control id. A top-level window given a parent is owned by
  // that parent's top-level window instead.
  if (style & WS_CHILD) {
    w->parent = parent;
    w->id = static_cast<LONG_PTR>(reinterpret_cast<std::uintptr_t>(menuOrId));
  } else if (parentData) {
    w->owner = TopLevelOf(parent);
  }
  {
    // The handle is allocated and the window registered under one lock. A new child is appended at
    // the bottom of its parent's z-order.
    std::lock_guard lock(g_tableMutex);
    g_nextHandle += 2;
    w->handle = reinterpret_cast<HWND>(g_nextHandle);
    Table()[g_nextHandle] = w;
    if (style & WS_CHILD) {
      parentData->children.push_back(w->handle);
    } else {
      TopLevels().push_back(w->handle);
    }
  }
  HWND hwnd = w->handle;
  // Only top-level windows get a surface, at least 1x1; children draw into their top-level
  // window's surface.
  if (!(style & WS_CHILD)) {
    CurrentDisplay().TopLevelCreated(hwnd);
    w->surface = CurrentDisplay().MakeSurface(hwnd, std::max(1, width), std::max(1, height));
  }
  // Linked before WM_NCCREATE so the object's WindowProc receives the creation messages.
  if (object) {
    object->m_hWnd = hwnd;
    w->object = object;
  }

  CREATESTRUCTW cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hwndParent = parent;
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = text;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  // Created hidden; WS_VISIBLE is applied after WM_CREATE.
  w->style &= ~WS_VISIBLE;
  // WM_NCCREATE returning 0 or WM_CREATE returning -1 destroys the half-made window.
  if (!CallWindow(*w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
      CallWindow(*w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  // A creation handler may have destroyed the window itself.
  if (!IsWindow(hwnd)) return nullptr;
  // Passes the requested window size, each part cut to 16 bits.
  CallWindow(*w, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
  // Runs after WM_CREATE on the hidden window. SW_SHOW also activates a top-level window.
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

// The destroying flag makes re-entrant calls, such as one from a WM_DESTROY handler, return FALSE.
// WM_DESTROY reaches the parent before its children, and WM_NCDESTROY reaches it after them.
// Pending sends are failed so that threads waiting on this window return. The window is then
// marked destroyed and unlinked, and PostNcDestroy comes last, when the handle no longer resolves.
BOOL DestroyWindow(HWND hwnd) {
  auto w = Find(hwnd);
  if (!w) return FALSE;
  // Ends on its own thread, so a C++ object may be destroyed on any thread.
  if (!IsOwnerThread(*w)) return CallOnOwnerThread(hwnd, [hwnd] { return DestroyWindow(hwnd); });
  if (w->destroying) return FALSE;
  w->destroying = true;

  // Owned pop-ups go first, as their owner's end ends them.
  for (HWND top : TopLevelWindows()) {
    auto t = Find(top);
    if (t && t->owner == hwnd) DestroyWindow(top);
  }
  if (w->style & WS_VISIBLE) ShowWindow(hwnd, SW_HIDE);
  ForgetInputWindow(hwnd);

  CallWindow(*w, WM_DESTROY, 0, 0);
  for (HWND child : ChildrenOf(hwnd)) DestroyWindow(child);
  CallWindow(*w, WM_NCDESTROY, 0, 0);

  KillWindowTimers(hwnd);
  {
    std::lock_guard q(w->queue->mutex);
    w->queue->FailSentLocked(hwnd);
  }
  w->destroyed = true;
  {
    std::lock_guard lock(g_tableMutex);
    Table().erase(reinterpret_cast<std::uintptr_t>(hwnd));
    RemoveFromList(TopLevels(), hwnd);
    if (w->parent) {
      auto it = Table().find(reinterpret_cast<std::uintptr_t>(w->parent.load()));
      if (it != Table().end()) RemoveFromList(it->second->children, hwnd);
    }
  }
  if (IsTopLevel(*w)) CurrentDisplay().TopLevelDestroyed(hwnd);
  if (CWnd* obj = w->object) {
    w->object = nullptr;
    obj->m_hWnd = nullptr;
    obj->PostNcDestroy();
  }
  return TRUE;
}

// Null for a top-level window without an owner.
HWND GetParent(HWND hwnd) {
  auto w = Find(hwnd);
  if (!w) return nullptr;
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

// Only WS_CHILD windows can be reparented, and the new parent must belong to the window's thread.
// The child is appended at the bottom of the new parent's z-order. Only the new parent is
// invalidated.
HWND SetParent(HWND hwnd, HWND newParent) {
  auto w = Find(hwnd);
  auto p = Find(newParent);
  if (!w || !p || !(w->style & WS_CHILD)) return nullptr;
  if (!IsOwnerThread(*w)) return CallOnOwnerThread(hwnd, [=] { return SetParent(hwnd, newParent); });
  if (!CheckOwnerThread(*p, "SetParent")) return nullptr;
  HWND old = w->parent;
  {
    std::lock_guard lock(g_tableMutex);
    auto it = Table().find(reinterpret_cast<std::uintptr_t>(old));
    if (it != Table().end()) RemoveFromList(it->second->children, hwnd);
    p->children.push_back(hwnd);
    w->parent = newParent;
  }
  InvalidateRect(newParent, nullptr, TRUE);
  return old;
}

// Walks a snapshot, skipping windows destroyed during the walk. The result is TRUE even when proc
// stops it early.
BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  if (!proc) return FALSE;
  for (HWND hwnd : TopLevelWindows()) {
    if (IsWindow(hwnd) && !proc(hwnd, lParam)) break;
  }
  return TRUE;
}

namespace {

// Null when hwnd is not in the list. Example: with [A,B,C], B gives NEXT C and PREV A, C gives
// NEXT null, and FIRST or LAST give A or C from any member.
HWND Sibling(const std::vector<HWND>& siblings, HWND hwnd, UINT relation) {
  auto it = std::find(siblings.begin(), siblings.end(), hwnd);
  if (it == siblings.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return (it + 1 < siblings.end()) ? *(it + 1) : nullptr;
    case GW_HWNDPREV: return it > siblings.begin() ? *(it - 1) : nullptr;
    default: return nullptr;
  }
}

}  // namespace

// A child's siblings are read in place under the table's lock: walking a
// dialog's controls with GW_HWNDNEXT copies nothing.
HWND GetWindow(HWND hwnd, UINT relation) {
  // GW_CHILD yields the topmost child. Top-level siblings follow creation order.
  auto w = Find(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) {
    std::lock_guard lock(g_tableMutex);
    return w->children.empty() ? nullptr : w->children.front();
  }
  if (relation == GW_OWNER) return w->owner;
  if (!(w->style & WS_CHILD)) return Sibling(TopLevelWindows(), hwnd, relation);
  std::lock_guard lock(g_tableMutex);
  const auto parent = Table().find(reinterpret_cast<std::uintptr_t>(HWND{w->parent}));
  if (parent == Table().end() || parent->second->destroyed) return nullptr;
  return Sibling(parent->second->children, hwnd, relation);
}

HWND GetTopWindow(HWND hwnd) { return GetWindow(hwnd, GW_CHILD); }
HWND GetAncestorTopLevel(HWND hwnd) { return TopLevelOf(hwnd); }

// Walks up only through WS_CHILD links, so it matches descendants at any depth but never through
// an owner.
BOOL IsChild(HWND parent, HWND hwnd) {
  for (auto w = Find(hwnd); w && (w->style & WS_CHILD); w = Find(w->parent)) {
    if (w->parent == parent) return TRUE;
  }
  return FALSE;
}

// One pass over the children under the table's lock: pages look their
// controls up by id on every refresh.
HWND GetDlgItem(HWND dialog, int id) {
  std::lock_guard lock(g_tableMutex);
  const auto& table = Table();
  const auto parent = table.find(reinterpret_cast<std::uintptr_t>(dialog));
  if (parent == table.end() || parent->second->destroyed) return nullptr;
  for (HWND child : parent->second->children) {
    const auto c = table.find(reinterpret_cast<std::uintptr_t>(child));
    if (c != table.end() && !c->second->destroyed && static_cast<int>(c->second->id) == id) return child;
  }
  return nullptr;
}

// A top-level window gives 0 even if GWL_ID was set on it.
int GetDlgCtrlID(HWND hwnd) {
  auto w = Find(hwnd);
  return w && (w->style & WS_CHILD) ? static_cast<int>(w->id) : 0;
}

// Returns the previous visibility, and any command other than SW_HIDE shows. An unchanged state
// returns before any message. WM_SHOWWINDOW comes before the style changes. Hiding moves focus
// from the window or its descendants to the parent, which is null for a top-level window. Only a
// top-level window shown without a no-activate command or WS_EX_NOACTIVATE is activated.
BOOL ShowWindow(HWND hwnd, int command) {
  auto w = Find(hwnd);
  if (!w) return FALSE;
  if (!IsOwnerThread(*w)) return CallOnOwnerThread(hwnd, [=] { return ShowWindow(hwnd, command); });
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool show = command != SW_HIDE;
  if (wasVisible == show) return wasVisible;
  if (!show) InvalidateRect(hwnd, nullptr, TRUE);  // the area it covered
  CallWindow(*w, WM_SHOWWINDOW, show, 0);
  if (!IsWindow(hwnd)) return wasVisible;
  if (show) {
    w->style |= WS_VISIBLE;
    InvalidateRect(hwnd, nullptr, TRUE);
  } else {
    w->style &= ~WS_VISIBLE;
    HWND focus = GetFocus();
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(w->parent);
  }
  if (IsTopLevel(*w)) CurrentDisplay().TopLevelShown(hwnd, show);
  if (show && IsTopLevel(*w) && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
      !(w->exStyle & WS_EX_NOACTIVATE)) {
    SetActiveWindow(hwnd);
  }
  return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) { return IsReallyVisible(hwnd) ? TRUE : FALSE; }

// Returns the previous disabled state. Disabling clears focus inside the window and releases
// capture it holds. WM_ENABLE follows the style change, then a repaint is requested.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  auto w = Find(hwnd);
  if (!w) return FALSE;
  if (!IsOwnerThread(*w)) return CallOnOwnerThread(hwnd, [=] { return EnableWindow(hwnd, enable); });
  const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    HWND focus = GetFocus();
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  CallWindow(*w, WM_ENABLE, enable ? TRUE : FALSE, 0);
  InvalidateRect(hwnd, nullptr, TRUE);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  auto w = Find(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

// Unknown indexes give 0; GWL_HWNDPARENT answers as GetParent does.
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  auto w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWL_ID: return w->id;
    case GWL_USERDATA: return w->userData;
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
    default: return 0;
  }
}

// The old value is read before writing. Indexes not handled here, GWL_HWNDPARENT among them,
// change nothing and return 0.
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  auto w = Find(hwnd);
  if (!w) return 0;
  if (!IsOwnerThread(*w)) return CallOnOwnerThread(hwnd, [=] { return SetWindowLongPtrW(hwnd, index, value); });
  LONG_PTR old = GetWindowLongPtrW(hwnd, index);
  switch (index) {
    case GWL_STYLE: {
      // Visibility and enabling keep their own paths.
      const DWORD keep = w->style & (WS_VISIBLE | WS_DISABLED);
      // Example: a visible window given a style without WS_VISIBLE keeps the bit here, then
      // ShowWindow(SW_HIDE) below clears it with the usual messages. Showing through a style uses
      // SW_SHOWNA, so it does not activate.
      w->style = (static_cast<DWORD>(value) & ~(WS_VISIBLE | WS_DISABLED)) | keep;
      if ((static_cast<DWORD>(value) & WS_DISABLED) != (keep & WS_DISABLED))
        EnableWindow(hwnd, !(static_cast<DWORD>(value) & WS_DISABLED));
      if ((static_cast<DWORD>(value) & WS_VISIBLE) != (keep & WS_VISIBLE))
        ShowWindow(hwnd, (static_cast<DWORD>(value) & WS_VISIBLE) ? SW_SHOWNA : SW_HIDE);
      break;
    }
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    case GWL_ID: w->id = value; break;
    case GWL_USERDATA: w->userData = value; break;
    default: return 0;
  }
  return old;
}

BOOL SetWindowTextW(HWND hwnd, const wchar_t* text) {
  // A null text is sent as an empty string; the result is the WM_SETTEXT handler's.
  return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")) ? TRUE : FALSE;
}

int GetWindowTextW(HWND hwnd, wchar_t* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Emptied first so the buffer is a terminated string even if the handler writes nothing.
  buffer[0] = 0;
  return static_cast<int>(SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND hwnd) { return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

BOOL SetDlgItemTextW(HWND dialog, int id, const wchar_t* text) { return SetWindowTextW(GetDlgItem(dialog, id), text); }

UINT GetDlgItemTextW(HWND dialog, int id, wchar_t* buffer, int size) {
  return static_cast<UINT>(GetWindowTextW(GetDlgItem(dialog, id), buffer, size));
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageW(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  // Returns TRUE whatever the button answers.
  return SendDlgItemMessageW(dialog, id, 0x00F1 /* BM_SETCHECK */, check, 0), TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessageW(dialog, id, 0x00F0 /* BM_GETCHECK */, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  // Every id from first to last is set, and only the one equal to check is checked; first greater
  // than last does nothing.
  for (int id = first; id <= last; ++id) CheckDlgButton(dialog, id, id == check ? 1 : 0);
  return TRUE;
}

int GetSystemMetrics(int index) {
  struct Metric {
    int index;
    int value;
  };
  // Classic (pre-theme) Windows values at 96 dpi.
  static constexpr Metric kMetrics[] = {
      {SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 17}, {SM_CYCAPTION, 19}, {SM_CXBORDER, 1},  {SM_CYBORDER, 1},
      {SM_CXDLGFRAME, 3}, {SM_CYDLGFRAME, 3}, {SM_CYVTHUMB, 17},  {SM_CXHTHUMB, 17}, {SM_CXICON, 32},
      {SM_CYICON, 32},    {SM_CYVSCROLL, 17}, {SM_CXHSCROLL, 17}, {SM_CXFRAME, 4},   {SM_CYFRAME, 4},
      {SM_CXSMICON, 16},  {SM_CYSMICON, 16},  {SM_CXEDGE, 2},     {SM_CYEDGE, 2},
  };
  // Screen sizes come from the display. Example: a 768-pixel-high screen gives SM_CYFULLSCREEN
  // 768-19-40 = 709. Indexes found neither here nor in the table give 0.
  const SIZE screen = CurrentDisplay().ScreenSize();
  switch (index) {
    case SM_CXSCREEN: return screen.cx;
    case SM_CYSCREEN: return screen.cy;
    case SM_CXFULLSCREEN: return screen.cx;
    case SM_CYFULLSCREEN: return screen.cy - GetSystemMetrics(SM_CYCAPTION) - 40;  // less caption and task bar
    default: break;
  }
  for (const Metric& m : kMetrics) {
    if (m.index == index) return m.value;
  }
  return 0;
}
