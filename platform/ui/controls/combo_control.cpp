// The combo box, drop-down list style (CBS_DROPDOWN and CBS_SIMPLE behave the
// same: there is no edit field). The closed box shows the selection; its list
// drops down in a pop-up window of class "ComboLBox" (see combo_list.h).
//
// Heights: the selection field is the font's line height (tmHeight) + 2 and
// the closed window 6 more, i.e. tmHeight + 8 (a 2-pixel sunken edge and a
// 1-pixel gap round the field on each side). A list item is tmHeight high.
// The height the window is created or moved with is the height with the list
// dropped: the list gets what lies below the closed box, in whole items, and
// shrinks to the number of items when they are fewer.
//
// Colours: the selection field asks the parent with WM_CTLCOLOREDIT
// (WM_CTLCOLORSTATIC when disabled, with grey text); the dropped list asks it
// with WM_CTLCOLORLISTBOX.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls/combo_list.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/controls/listbox_items.h"
#include "platform/ui/controls/listbox_scrollbar.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

constexpr int kEdge = 2;        // the sunken edge round the box
constexpr int kFieldGap = 1;    // between the edge (and the button) and the field
constexpr int kListBorder = 2;  // WS_BORDER of the list, top and bottom together
constexpr int kTextIndent = 2;

struct ComboState : ControlState {
  ItemList items;
  HWND list = nullptr;  // the drop-down list, made when first needed
  bool dropped = false;
  bool pressed = false;  // the arrow button shows pushed
  bool focused = false;
  bool listScrolls = false;  // created with WS_VSCROLL
  int fieldHeight = 1;
  int itemHeight = 1;
  int droppedHeight = 0;  // window height with the list down
  int droppedWidth = 0;
};

ComboState& StateOf(WindowData& w) {
  if (!w.state) w.state = std::make_unique<ComboState>();
  return static_cast<ComboState&>(*w.state);
}

constexpr ItemMessage kItemMessages[] = {
    {CB_ADDSTRING, ItemOp::Add, ItemEffect::Content},
    {CB_INSERTSTRING, ItemOp::Insert, ItemEffect::Content},
    {CB_DELETESTRING, ItemOp::Delete, ItemEffect::Content},
    {CB_RESETCONTENT, ItemOp::Reset, ItemEffect::Content},
    {CB_GETCOUNT, ItemOp::Count, ItemEffect::None},
    {CB_GETLBTEXT, ItemOp::GetText, ItemEffect::None},
    {CB_GETLBTEXTLEN, ItemOp::GetTextLength, ItemEffect::None},
    {CB_FINDSTRING, ItemOp::FindPrefix, ItemEffect::None},
    {CB_FINDSTRINGEXACT, ItemOp::FindExact, ItemEffect::None},
    {CB_SELECTSTRING, ItemOp::SelectPrefix, ItemEffect::Selection},
    {CB_GETITEMDATA, ItemOp::GetData, ItemEffect::None},
    {CB_SETITEMDATA, ItemOp::SetData, ItemEffect::None},
    {CB_GETCURSEL, ItemOp::GetSelection, ItemEffect::None},
    {CB_SETCURSEL, ItemOp::SetSelection, ItemEffect::Selection},
};

int ClosedHeight(const ComboState& s) { return s.fieldHeight + 2 * (kEdge + kFieldGap); }

// Items the dropped list shows at once.
int ListRows(const ComboState& s) {
  const int room = std::max(1, (s.droppedHeight - ClosedHeight(s) - kListBorder) / s.itemHeight);
  return std::clamp(s.items.Count(), 1, room);
}

struct ComboLayout {
  RECT field;   // the selection, highlighted when focused
  RECT button;  // the drop-down arrow
};

ComboLayout LayoutOf(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  const RECT inner{client.left + kEdge, client.top + kEdge, client.right - kEdge, client.bottom - kEdge};
  const LONG buttonLeft = std::max<LONG>(inner.left, inner.right - GetSystemMetrics(SM_CXVSCROLL));
  return ComboLayout{RECT{inner.left + kFieldGap, inner.top + kFieldGap, buttonLeft - kFieldGap, inner.bottom - kFieldGap},
                     RECT{buttonLeft, inner.top, inner.right, inner.bottom}};
}

void Paint(HWND hwnd, WindowData& w, ComboState& s, CDC& dc) {
  const bool enabled = !(w.style & WS_DISABLED);
  HBRUSH brush = ControlColor(hwnd, dc, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
  const COLORREF normal = enabled ? dc.GetTextColor() : GetSysColor(COLOR_GRAYTEXT);
  RECT inner;
  GetClientRect(hwnd, &inner);
  dc.DrawEdge(&inner, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  dc.FillRect(&inner, brush);
  const ComboLayout l = LayoutOf(hwnd);
  DrawArrowButton(dc, l.button, false, s.pressed, enabled);
  if (s.focused) dc.FillSolidRect(&l.field, GetSysColor(COLOR_HIGHLIGHT));
  const int selection = s.items.Selection();
  if (selection >= 0) {
    CFont* old = SelectControlFont(dc, w);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(s.focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normal);
    RECT text{l.field.left + kTextIndent, l.field.top, l.field.right, l.field.bottom};
    dc.DrawText(s.items.At(selection).text.c_str(), -1, &text,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    dc.SelectObject(old);
  }
  if (s.focused) dc.DrawFocusRect(&l.field);
}

// Keeps the window at its closed height; a height given from outside is the
// new height with the list dropped.
void KeepClosedHeight(HWND hwnd, ComboState& s) {
  RECT r;
  GetWindowRect(hwnd, &r);
  if (r.bottom - r.top == ClosedHeight(s)) return;
  SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, ClosedHeight(s), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MeasureFromFont(HWND hwnd, const WindowData& w, ComboState& s) {
  s.itemHeight = FontLineHeight(w);
  s.fieldHeight = s.itemHeight + 2;
  KeepClosedHeight(hwnd, s);
}

HWND EnsureList(HWND hwnd, ComboState& s) {
  // The list is owned by the combo's top-level window; a combo moved to
  // another one gets a new list.
  if (IsWindow(s.list) && GetParent(s.list) == TopLevelOf(hwnd)) return s.list;
  if (IsWindow(s.list)) DestroyWindow(s.list);
  const DWORD style = WS_POPUP | WS_BORDER | (s.listScrolls ? WS_VSCROLL : 0);
  s.list = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"ComboLBox", L"", style, 0, 0, 1, 1, hwnd, nullptr,
                           nullptr, hwnd);
  return s.list;
}

// Below the box, or above it when it would leave the screen; as wide as the
// box or the dropped width.
void PlaceList(HWND hwnd, const WindowData& w, const ComboState& s) {
  SendMessageW(s.list, WM_SETFONT, reinterpret_cast<WPARAM>(w.font), FALSE);
  SendMessageW(s.list, LB_SETITEMHEIGHT, 0, MAKELPARAM(static_cast<WORD>(s.itemHeight), 0));
  RECT box;
  GetWindowRect(hwnd, &box);
  const int width = std::max<int>(box.right - box.left, s.droppedWidth);
  const int height = ListRows(s) * s.itemHeight + kListBorder;
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  int x = box.left;
  if (x + width > screenWidth) x = std::max(0, screenWidth - width);
  int y = box.bottom;
  if (y + height > screenHeight && box.top - height >= 0) y = box.top - height;
  SetWindowPos(s.list, HWND_TOP, x, y, width, height, SWP_NOACTIVATE);
}

void Open(HWND hwnd, WindowData& w, ComboState& s, bool held) {
  if (s.dropped) return;
  NotifyParent(hwnd, CBN_DROPDOWN);  // the parent may still fill the list
  if (!IsWindow(hwnd) || s.dropped || !EnsureList(hwnd, s)) return;
  PlaceList(hwnd, w, s);
  s.dropped = true;
  s.pressed = held;
  SendMessageW(s.list, kComboListOpen, held ? TRUE : FALSE, reinterpret_cast<LPARAM>(&s.items));
  ShowWindow(s.list, SW_SHOWNA);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Closes the list, taking choice when accepted (an index outside the items
// keeps the selection), and tells the parent.
void Close(HWND hwnd, ComboState& s, bool accept, int choice = -1) {
  if (!s.dropped) return;
  s.dropped = false;
  s.pressed = false;
  ShowWindow(s.list, SW_HIDE);
  if (GetCapture() == s.list) ReleaseCapture();
  InvalidateRect(hwnd, nullptr, TRUE);
  const bool changed = accept && s.items.IsValid(choice) && choice != s.items.Selection();
  if (changed) s.items.Select(choice);
  NotifyParent(hwnd, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
  if (!IsWindow(hwnd)) return;
  if (changed) {
    NotifyParent(hwnd, CBN_SELCHANGE);
    if (!IsWindow(hwnd)) return;
  }
  NotifyParent(hwnd, CBN_CLOSEUP);
}

// The item under the mouse (or moved to by keys) in the open list.
int Highlighted(const ComboState& s) {
  return IsWindow(s.list) ? static_cast<int>(SendMessageW(s.list, LB_GETCARETINDEX, 0, 0)) : -1;
}

void Toggle(HWND hwnd, WindowData& w, ComboState& s) {
  if (s.dropped) {
    Close(hwnd, s, true, Highlighted(s));
  } else {
    Open(hwnd, w, s, false);
  }
}

// A choice the user makes on the closed box.
void SelectByUser(HWND hwnd, ComboState& s, int index) {
  if (index < 0 || index == s.items.Selection()) return;
  s.items.Select(index);
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyParent(hwnd, CBN_SELCHANGE);
}

void KeyDown(HWND hwnd, WindowData& w, ComboState& s, UINT key) {
  if (key == VK_F4) {
    Toggle(hwnd, w, s);
    return;
  }
  if (!s.dropped) {
    SelectByUser(hwnd, s, IndexAfterKey(key, s.items.Selection(), s.items.Count(), ListRows(s)));
    return;
  }
  switch (key) {
    case VK_RETURN: Close(hwnd, s, true, Highlighted(s)); break;
    case VK_ESCAPE: Close(hwnd, s, false); break;
    default: SendMessageW(s.list, WM_KEYDOWN, key, 0); break;
  }
}

void Char(HWND hwnd, ComboState& s, WPARAM ch) {
  if (ch < 0x20) return;
  if (s.dropped) {
    SendMessageW(s.list, WM_CHAR, ch, 0);
    return;
  }
  SelectByUser(hwnd, s, s.items.Find(s.items.Selection(), std::wstring(1, static_cast<wchar_t>(ch)), false));
}

// Enter and Escape belong to the open list, not to the dialog. The key comes
// with its message, or alone in wParam from a filter that asks before the
// message reaches the dialog (the wizard's, for Enter).
UINT DialogCode(const ComboState& s, WPARAM wParam, LPARAM lParam) {
  const UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
  const auto* msg = reinterpret_cast<const MSG*>(lParam);
  const bool keyDown = msg == nullptr || msg->message == WM_KEYDOWN;
  const WPARAM key = msg != nullptr ? msg->wParam : wParam;
  const bool listKey = keyDown && (key == VK_RETURN || key == VK_ESCAPE);
  return s.dropped && listKey ? code | DLGC_WANTMESSAGE : code;
}

void ItemsChanged(HWND hwnd, WindowData& w, ComboState& s, ItemEffect effect) {
  if (effect == ItemEffect::None) return;
  InvalidateRect(hwnd, nullptr, TRUE);
  if (!s.dropped) return;
  PlaceList(hwnd, w, s);
  SendMessageW(s.list, kComboListOpen, s.pressed ? TRUE : FALSE, reinterpret_cast<LPARAM>(&s.items));
}

LRESULT GetText(const ComboState& s, WPARAM size, LPARAM buffer) {
  auto* out = reinterpret_cast<wchar_t*>(buffer);
  if (!out || size == 0) return 0;
  const int selection = s.items.Selection();
  const std::wstring text = selection >= 0 ? s.items.At(selection).text : std::wstring();
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::copy_n(text.begin(), n, out);
  out[n] = 0;
  return static_cast<LRESULT>(n);
}

void FillInfo(HWND hwnd, ComboState& s, COMBOBOXINFO* info) {
  const ComboLayout l = LayoutOf(hwnd);
  info->rcItem = l.field;
  info->rcButton = l.button;
  info->stateButton = s.pressed ? STATE_SYSTEM_PRESSED : 0;
  info->hwndCombo = hwnd;
  info->hwndItem = hwnd;
  info->hwndList = EnsureList(hwnd, s);
}

int DroppedWidth(HWND hwnd, const ComboState& s) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return std::max<int>(s.droppedWidth, r.right - r.left);
}

LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  ComboState& s = StateOf(*w);
  if (const ItemMessage* m = FindItemMessage(kItemMessages, message)) {
    const LRESULT result = RunItemOp(m->op, s.items, wParam, lParam, (w->style & CBS_SORT) != 0);
    ItemsChanged(hwnd, *w, s, m->effect);
    return result;
  }
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  switch (message) {
    case WM_NCCREATE: {
      // The scroll bar style belongs to the list; the box has none.
      s.listScrolls = (w->style & WS_VSCROLL) != 0;
      w->style &= ~(WS_VSCROLL | WS_HSCROLL);
      const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      s.droppedHeight = cs ? cs->cy : 0;
      return TRUE;
    }
    case WM_CREATE: MeasureFromFont(hwnd, *w, s); return 0;
    case WM_SETFONT:
      DefWindowProcW(hwnd, message, wParam, lParam);
      MeasureFromFont(hwnd, *w, s);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_WINDOWPOSCHANGED: {
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (pos && !(pos->flags & SWP_NOSIZE) && pos->cy != ClosedHeight(s)) {
        s.droppedHeight = pos->cy;
        KeepClosedHeight(hwnd, s);
      }
      return 0;
    }
    case WM_GETDLGCODE: return DialogCode(s, wParam, lParam);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { Paint(hwnd, *w, s, dc); });
    case WM_GETTEXT: return GetText(s, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return s.items.Selection() >= 0 ? static_cast<LRESULT>(s.items.At(s.items.Selection()).text.size()) : 0;
    case WM_SETTEXT: {
      const int found = s.items.Find(-1, lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"", true);
      if (found < 0) return CB_ERR;
      s.items.Select(found);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (GetFocus() != hwnd) SetFocus(hwnd);
      if (!IsWindow(hwnd)) return 0;
      if (s.dropped) {
        Close(hwnd, s, false);
      } else {
        Open(hwnd, *w, s, true);
      }
      return 0;
    case WM_LBUTTONUP:
    case kComboListReleased:
      if (s.pressed) {
        s.pressed = false;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case kComboListChosen: {
      const bool accept = index >= 0;
      Close(hwnd, s, accept, index);
      return 0;
    }
    case WM_KEYDOWN: KeyDown(hwnd, *w, s, static_cast<UINT>(wParam)); return 0;
    case WM_SYSKEYDOWN:
      if (wParam != VK_DOWN && wParam != VK_UP) return DefWindowProcW(hwnd, message, wParam, lParam);
      Toggle(hwnd, *w, s);
      return 0;
    case WM_CHAR: Char(hwnd, s, wParam); return 0;
    case WM_SETFOCUS:
      s.focused = true;
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      Close(hwnd, s, false);
      if (!IsWindow(hwnd)) return 0;
      s.focused = false;
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, CBN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      if (!wParam) Close(hwnd, s, false);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SHOWWINDOW:
      if (!wParam) Close(hwnd, s, false);
      return 0;
    case WM_CANCELMODE: Close(hwnd, s, false); return 0;
    case WM_DESTROY:
      s.dropped = false;
      if (IsWindow(s.list)) DestroyWindow(s.list);
      s.list = nullptr;
      return 0;
    case CB_SHOWDROPDOWN:
      if (wParam) {
        Open(hwnd, *w, s, false);
      } else {
        Close(hwnd, s, false);
      }
      return TRUE;
    case CB_GETDROPPEDSTATE: return s.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (!rect) return FALSE;
      GetWindowRect(hwnd, rect);
      rect->bottom = rect->top + std::max(s.droppedHeight, ClosedHeight(s));
      return TRUE;
    }
    case CB_GETDROPPEDWIDTH: return DroppedWidth(hwnd, s);
    case CB_SETDROPPEDWIDTH:
      s.droppedWidth = std::max(0, index);
      return DroppedWidth(hwnd, s);
    case CB_GETITEMHEIGHT: return index == -1 ? s.fieldHeight : s.itemHeight;
    case CB_SETITEMHEIGHT: {
      const int height = static_cast<int>(lParam);
      if (height <= 0 || height > 255) return CB_ERR;
      if (index == -1) {
        s.fieldHeight = height;
        KeepClosedHeight(hwnd, s);
      } else {
        s.itemHeight = height;
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return CB_OKAY;
    }
    case CB_GETCOMBOBOXINFO: {
      auto* info = reinterpret_cast<COMBOBOXINFO*>(lParam);
      if (!info) return FALSE;
      FillInfo(hwnd, s, info);
      return TRUE;
    }
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterComboBoxClass() {
  WindowClass wc;
  wc.name = L"ComboBox";
  wc.style = CS_DBLCLKS;
  wc.proc = ComboProc;
  wc.makeWrapper = [] { return static_cast<CWnd*>(new CComboBox); };
  RegisterBuiltinClass(wc);
}

}  // namespace platform::ui
