// The LVM_ messages of the list view.
#include <algorithm>

#include "platform/ui/controls/listview_state.h"

namespace platform::ui::listview {

namespace {

// wParam passes through INT_PTR, so a -1 index sent as wParam stays -1 rather than a large
// unsigned value.
int Index(WPARAM wParam) { return static_cast<int>(static_cast<INT_PTR>(wParam)); }

template <class T>
T* Pointer(LPARAM lParam) {
  return reinterpret_cast<T*>(lParam);
}

// The colour settings: one message sets, one reads each.
bool ColorMessage(State& s, UINT message, LPARAM lParam, LRESULT* result) {
  struct Row {
    UINT set;
    UINT get;
    COLORREF State::*color;
  };
  static constexpr Row kColors[] = {
      {LVM_SETBKCOLOR, LVM_GETBKCOLOR, &State::bkColor},
      {LVM_SETTEXTCOLOR, LVM_GETTEXTCOLOR, &State::textColor},
      {LVM_SETTEXTBKCOLOR, LVM_GETTEXTBKCOLOR, &State::textBkColor},
  };
  for (const Row& r : kColors) {
    if (message == r.get) {
      *result = static_cast<LRESULT>(s.*r.color);
      return true;
    }
    if (message == r.set) {
      s.*r.color = static_cast<COLORREF>(lParam);
      *result = TRUE;
      return true;
    }
  }
  return false;
}

LRESULT SetItemState(HWND hwnd, WindowData& w, int index, const LVITEMW* item) {
  if (!item) return FALSE;
  // A non-negative index changes one item; any negative index changes every item in turn.
  if (index >= 0) return ChangeState(hwnd, index, item->state, item->stateMask) ? TRUE : FALSE;
  // The item count is read again on each pass, and the loop stops if the window has been destroyed
  // during a change; the result is TRUE whatever each change returned.
  for (int i = 0; IsWindow(hwnd) && i < static_cast<int>(StateOf(w).items.size()); ++i) {
    ChangeState(hwnd, i, item->state, item->stateMask);
  }
  return TRUE;
}

LRESULT GetItemText(WindowData& w, int index, LVITEMW* item) {
  if (!item) return 0;
  // The copy keeps the caller's buffer pointer and size but asks only for text, and the wParam
  // index overrides iItem.
  LVITEMW query = *item;
  query.mask = LVIF_TEXT;
  query.iItem = index;
  if (!GetItem(w, query) || !item->pszText || item->cchTextMax <= 0) return 0;
  const std::wstring text = StateOf(w).items[static_cast<std::size_t>(index)].Text(item->iSubItem);
  // The count leaves room for the terminator: a 10-character text and cchTextMax 5 give 4. A null
  // item or buffer, a size below 1, or a failed GetItem gives 0.
  return std::min(static_cast<int>(text.size()), item->cchTextMax - 1);
}

LRESULT SetItemText(HWND hwnd, int index, const LVITEMW* item) {
  if (!item) return FALSE;
  // Only the text changes, whatever mask the caller set, and the wParam index overrides iItem.
  LVITEMW change = *item;
  change.mask = LVIF_TEXT;
  change.iItem = index;
  return SetItem(hwnd, change) ? TRUE : FALSE;
}

LRESULT SelectedCount(const State& s) {
  return std::count_if(s.items.begin(), s.items.end(), [](const Item& i) { return (i.state & LVIS_SELECTED) != 0; });
}

LRESULT Rect(bool ok) { return ok ? TRUE : FALSE; }

LRESULT HitTestMessage(HWND hwnd, WindowData& w, LVHITTESTINFO* info, bool subItems) {
  if (!info) return -1;
  HitTest(hwnd, w, *info, subItems);
  // The result is the hit item, or -1 for a miss or a null info.
  return info->iItem;
}

LRESULT ExtendedStyle(HWND hwnd, State& s, WPARAM mask, LPARAM style) {
  const DWORD old = s.exStyle;
  // A zero mask means every bit: with old 0x21, mask 0x1 and style 0, the new style is 0x20.
  const DWORD bits = mask ? static_cast<DWORD>(mask) : 0xFFFFFFFFu;
  s.exStyle = (s.exStyle & ~bits) | (static_cast<DWORD>(style) & bits);
  if (s.exStyle != old) InvalidateRect(hwnd, nullptr, TRUE);
  // The old style is returned, and the list repaints only when a bit changed.
  return static_cast<LRESULT>(old);
}

void InvalidateItems(HWND hwnd, const WindowData& w, int first, int last) {
  const int count = static_cast<int>(StateOf(w).items.size());
  // The range is clamped to the existing items and includes both ends; if first is past last, or
  // the list is empty, nothing is invalidated.
  for (int i = std::max(0, first); i <= std::min(last, count - 1); ++i) InvalidateItem(hwnd, w, i);
}

}  // namespace

// false means the message is not a list message and result is left untouched; true means result
// holds the answer.
bool ListMessage(HWND hwnd, WindowData& w, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  State& s = StateOf(w);
  // Both get and set colour messages end here with a full repaint.
  if (ColorMessage(s, message, lParam, result)) {
    InvalidateRect(hwnd, nullptr, TRUE);
    return true;
  }
  const int index = Index(wParam);
  LRESULT r = 0;
  switch (message) {
    case LVM_GETITEMCOUNT: r = static_cast<LRESULT>(s.items.size()); break;
    case LVM_INSERTITEMW: r = lParam ? InsertItem(hwnd, *Pointer<LVITEMW>(lParam)) : -1; break;
    // The && makes the result 1 or 0 and keeps a null lParam from being dereferenced.
    case LVM_SETITEMW: r = lParam && SetItem(hwnd, *Pointer<LVITEMW>(lParam)); break;
    case LVM_GETITEMW: r = lParam && GetItem(w, *Pointer<LVITEMW>(lParam)); break;
    case LVM_SETITEMTEXTW: r = SetItemText(hwnd, index, Pointer<LVITEMW>(lParam)); break;
    case LVM_GETITEMTEXTW: r = GetItemText(w, index, Pointer<LVITEMW>(lParam)); break;
    case LVM_DELETEITEM: r = DeleteItem(hwnd, index); break;
    case LVM_DELETEALLITEMS: DeleteAllItems(hwnd); r = TRUE; break;
    case LVM_SETITEMSTATE: r = SetItemState(hwnd, w, index, Pointer<LVITEMW>(lParam)); break;
    case LVM_GETITEMSTATE:
      // lParam is the mask of state bits the caller asks for.
      r = index >= 0 && index < static_cast<int>(s.items.size())
              ? static_cast<LRESULT>(s.items[static_cast<std::size_t>(index)].state & static_cast<UINT>(lParam))
              : 0;
      break;
    // Only the low word of lParam carries the LVNI_ flags.
    case LVM_GETNEXTITEM: r = GetNextItem(w, index, LOWORD(static_cast<std::uintptr_t>(lParam))); break;
    case LVM_GETSELECTEDCOUNT: r = SelectedCount(s); break;
    case LVM_GETSELECTIONMARK: r = s.selectionMark; break;
    case LVM_SETSELECTIONMARK:
      // The previous mark is returned.
      r = s.selectionMark;
      s.selectionMark = static_cast<int>(lParam);
      break;
    case LVM_GETITEMRECT:
      // The rectangle passes the LVIR_ code in through its left field and gets the result back in
      // the same RECT.
      r = lParam && Rect(ItemRect(w, index, Pointer<RECT>(lParam)->left, Pointer<RECT>(lParam)));
      break;
    case LVM_GETSUBITEMRECT:
      // In the subitem's case, top carries the subitem index and left the LVIR_ code.
      r = lParam && Rect(SubItemRect(w, index, Pointer<RECT>(lParam)->top, Pointer<RECT>(lParam)->left,
                                     Pointer<RECT>(lParam)));
      break;
    case LVM_HITTEST: r = HitTestMessage(hwnd, w, Pointer<LVHITTESTINFO>(lParam), false); break;
    case LVM_SUBITEMHITTEST: r = HitTestMessage(hwnd, w, Pointer<LVHITTESTINFO>(lParam), true); break;
    case LVM_ENSUREVISIBLE: EnsureVisible(hwnd, w, index, lParam != 0); r = TRUE; break;
    // lParam is taken as a pixel distance.
    case LVM_SCROLL: ScrollByPixels(hwnd, w, static_cast<int>(lParam)); r = TRUE; break;
    case LVM_GETTOPINDEX: r = s.top; break;
    case LVM_GETCOUNTPERPAGE: r = CountPerPage(hwnd, w); break;
    // wParam and lParam give the first and last rows, inclusive.
    case LVM_REDRAWITEMS: InvalidateItems(hwnd, w, index, static_cast<int>(lParam)); r = TRUE; break;
    case LVM_UPDATE: InvalidateItems(hwnd, w, index, index); r = TRUE; break;
    case LVM_INSERTCOLUMNW: r = lParam ? InsertColumn(hwnd, index, *Pointer<LVCOLUMNW>(lParam)) : -1; break;
    case LVM_DELETECOLUMN: r = DeleteColumn(hwnd, index); break;
    case LVM_GETCOLUMNW: r = lParam && GetColumn(w, index, *Pointer<LVCOLUMNW>(lParam)); break;
    case LVM_SETCOLUMNW: r = lParam && SetColumn(hwnd, index, *Pointer<LVCOLUMNW>(lParam)); break;
    case LVM_GETCOLUMNWIDTH:
      r = index >= 0 && index < static_cast<int>(s.columns.size())
              ? s.columns[static_cast<std::size_t>(index)].width
              : 0;
      break;
    case LVM_SETCOLUMNWIDTH:
      // The low word is read as a signed short, so small negative widths such as -1 and -2 stay
      // negative.
      r = SetColumnWidth(hwnd, index, static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))));
      break;
    case LVM_GETSTRINGWIDTHW: r = lParam ? TextWidth(w, Pointer<const wchar_t>(lParam)) : 0; break;
    case LVM_GETHEADER: r = reinterpret_cast<LRESULT>(s.header); break;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: r = ExtendedStyle(hwnd, s, wParam, lParam); break;
    case LVM_GETEXTENDEDLISTVIEWSTYLE: r = static_cast<LRESULT>(s.exStyle); break;
    default: return false;
  }
  *result = r;
  return true;
}

}  // namespace platform::ui::listview
