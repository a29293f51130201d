// List view items and columns: storage, state changes and the notifications
// the parent hears of them.
#include <algorithm>

#include "platform/ui/controls/listview_state.h"

namespace platform::ui::listview {

namespace {

// pszText value that asks the parent for the text; this list keeps no
// callback items and shows it as empty.
const LPWSTR kTextCallback = reinterpret_cast<LPWSTR>(static_cast<std::intptr_t>(-1));

// A null pointer and the callback value both give an empty string, so neither is ever
// dereferenced.
std::wstring TextOf(LPCWSTR text) { return text && text != kTextCallback ? std::wstring(text) : std::wstring(); }

// Copies text into a caller's buffer of size characters; returns the count copied.
int CopyOut(const std::wstring& text, LPWSTR buffer, int size) {
  // Writes nothing and returns 0 for a null or callback buffer or a size of zero or less; a size
  // of 1 writes only the terminator.
  if (!buffer || buffer == kTextCallback || size <= 0) return 0;
  // Leaves room for the terminator: "abcdef" into a buffer of 4 copies "abc", puts the terminator
  // at index 3 and returns 3.
  const int n = std::min(static_cast<int>(text.size()), size - 1);
  std::copy_n(text.begin(), n, buffer);
  buffer[n] = 0;
  return n;
}

int Count(const WindowData& w) { return static_cast<int>(StateOf(w).items.size()); }
bool ValidItem(const WindowData& w, int index) { return index >= 0 && index < Count(w); }

// lParam is filled only for a valid index, so the -1 of LVN_DELETEALLITEMS leaves it unset; the
// parent's answer is returned so callers can treat it as a veto.
LRESULT NotifyItem(HWND hwnd, UINT code, int index, UINT newState = 0, UINT oldState = 0, UINT changed = 0) {
  auto w = Find(hwnd);
  NMLISTVIEW nm;
  nm.iItem = index;
  nm.uNewState = newState;
  nm.uOldState = oldState;
  nm.uChanged = changed;
  if (w && ValidItem(*w, index)) nm.lParam = StateOf(*w).items[static_cast<std::size_t>(index)].param;
  return Notify(hwnd, nm.hdr, code);
}

// Takes `bits` away from every item but keep, as only one item may hold them.
void ClearOthers(HWND hwnd, int keep, UINT bits) {
  // The window data is looked up again on every pass, because each ChangeState notifies the
  // parent, which may delete items or destroy the list; the loop ends as soon as the window is
  // gone or the index passes the current count.
  for (int i = 0;; ++i) {
    auto w = Find(hwnd);
    if (!w || i >= Count(*w)) return;
    if (i != keep && (StateOf(*w).items[static_cast<std::size_t>(i)].state & bits)) ChangeState(hwnd, i, 0, bits);
  }
}

// Focus may sit on one item only; selection is exclusive only with LVS_SINGLESEL, so a
// multi-select list keeps other selections.
UINT ExclusiveBits(const WindowData& w) {
  return LVIS_FOCUSED | ((w.style & LVS_SINGLESEL) ? LVIS_SELECTED : 0);
}

// Does nothing when the window is gone or has no header.
void SendToHeader(HWND hwnd, UINT message, WPARAM wParam, HDITEMW* item) {
  auto w = Find(hwnd);
  if (w && StateOf(*w).header) SendMessageW(StateOf(*w).header, message, wParam, reinterpret_cast<LPARAM>(item));
}

// pszText points into the column's own string, so the item is usable only while that string is
// unchanged.
HDITEMW HeaderItemOf(const Column& c) {
  HDITEMW item;
  item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
  item.cxy = c.width;
  item.pszText = const_cast<LPWSTR>(c.text.c_str());
  item.fmt = c.fmt | HDF_STRING;
  return item;
}

// Tells the header of a column's new look; it answers with HDN_ITEMCHANGED,
// which changes nothing more here.
void MirrorColumn(HWND hwnd, int index) {
  // The column is copied before the message goes out: the header answers with HDN_ITEMCHANGED, and
  // HeaderItemChanged may rewrite the stored column's text, which would move the string the item
  // points into.
  auto w = Find(hwnd);
  if (!w || index >= static_cast<int>(StateOf(*w).columns.size())) return;
  const Column column = StateOf(*w).columns[static_cast<std::size_t>(index)];
  HDITEMW item = HeaderItemOf(column);
  SendToHeader(hwnd, HDM_SETITEMW, static_cast<WPARAM>(index), &item);
}

// LVSCW_AUTOSIZE: the widest text of the column; with the header's text too
// for LVSCW_AUTOSIZE_USEHEADER, whose last column also fills the client area.
int AutoWidth(HWND hwnd, const WindowData& w, int index, bool useHeader) {
  // Measures the text of sub-item index in every item, so the cost grows with the item count.
  const State& s = StateOf(w);
  int width = 0;
  for (const Item& item : s.items) width = std::max(width, TextWidth(w, item.Text(index)));
  if (!useHeader) return width + 2 * kTextMargin;
  width = std::max(width, TextWidth(w, s.columns[static_cast<std::size_t>(index)].text));
  width += 2 * kTextMargin;
  if (index + 1 == static_cast<int>(s.columns.size())) {
    RECT client;
    GetClientRect(hwnd, &client);
    // The last column stretches to the client's right edge: with the client right at 500, the
    // column's left at 320 and a measured width of 120, it becomes 180.
    width = std::max(width, static_cast<int>(client.right) - ColumnSpan(s, index).left);
  }
  return width;
}

}  // namespace

// A sub-item beyond the stored texts, or a negative one, reads as empty, so items need not hold a
// text for every column.
std::wstring Item::Text(int subItem) const {
  return subItem >= 0 && subItem < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(subItem)]
                                                                   : std::wstring();
}

void Item::SetText(int subItem, std::wstring text) {
  // Grows the text list with empty strings: setting sub-item 3 on an item with one text makes
  // four, with 1 and 2 empty.
  if (subItem >= static_cast<int>(texts.size())) texts.resize(static_cast<std::size_t>(subItem) + 1);
  texts[static_cast<std::size_t>(subItem)] = std::move(text);
}

// Fills in the sender, its control id and the code, then sends WM_NOTIFY with the id as wParam;
// without a parent nothing is sent, hdr is left untouched and 0 is returned.
LRESULT Notify(HWND hwnd, NMHDR& hdr, UINT code) {
  HWND parent = GetParent(hwnd);
  if (!parent) return 0;
  hdr.hwndFrom = hwnd;
  hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
  hdr.code = code;
  return SendMessageW(parent, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

bool ChangeState(HWND hwnd, int index, UINT state, UINT mask) {
  auto w = Find(hwnd);
  if (!w || !ValidItem(*w, index)) return false;
  const UINT old = StateOf(*w).items[static_cast<std::size_t>(index)].state;
  // Only the bits in mask change: old SELECTED|FOCUSED with mask FOCUSED and state 0 gives
  // SELECTED alone.
  const UINT updated = (old & ~mask) | (state & mask);
  // No change means no notifications and success.
  if (updated == old) return true;
  // Exclusive bits this item newly gains are taken from the other items before this item's own
  // notifications; a veto of LVN_ITEMCHANGING below leaves those other items already cleared.
  const UINT gained = updated & ~old & ExclusiveBits(*w);
  if (gained) ClearOthers(hwnd, index, gained);
  // ClearOthers may have let the parent destroy the list or remove this item, so both are checked
  // again.
  if (!IsWindow(hwnd) || !ValidItem(*w, index)) return false;
  // A nonzero answer to LVN_ITEMCHANGING keeps the old state and returns false.
  if (NotifyItem(hwnd, LVN_ITEMCHANGING, index, updated, old, LVIF_STATE)) return false;
  if (!IsWindow(hwnd) || !ValidItem(*w, index)) return false;
  State& s = StateOf(*w);
  s.items[static_cast<std::size_t>(index)].state = updated;
  // The first selected item becomes the selection mark only when no mark is set yet.
  if ((updated & LVIS_SELECTED) && s.selectionMark < 0) s.selectionMark = index;
  InvalidateItem(hwnd, *w, index);
  NotifyItem(hwnd, LVN_ITEMCHANGED, index, updated, old, LVIF_STATE);
  return true;
}

// Selection is taken from every other item first; an index of -1 therefore leaves nothing
// selected.
void SelectOnly(HWND hwnd, int index) {
  ClearOthers(hwnd, index, LVIS_SELECTED);
  if (index < 0) return;
  // Going through ChangeState also moves the focus, since focus is exclusive.
  ChangeState(hwnd, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // The mark is set to index here even when one was already set, unlike in ChangeState.
  if (auto w = Find(hwnd); w && ValidItem(*w, index)) StateOf(*w).selectionMark = index;
}

int InsertItem(HWND hwnd, const LVITEMW& in) {
  auto w = Find(hwnd);
  // Only sub-item 0 may be inserted and a negative index fails; an index past the end appends, so
  // with 5 items an iItem of 99 inserts at 5.
  if (!w || in.iItem < 0 || in.iSubItem != 0) return -1;
  State& s = StateOf(*w);
  const int index = std::min(in.iItem, Count(*w));
  Item item;
  if (in.mask & LVIF_TEXT) item.SetText(0, TextOf(in.pszText));
  if (in.mask & LVIF_PARAM) item.param = in.lParam;
  // Only the state bits named in stateMask are kept.
  if (in.mask & LVIF_STATE) item.state = in.state & in.stateMask;
  if (in.mask & LVIF_IMAGE) item.image = in.iImage;
  if (in.mask & LVIF_INDENT) item.indent = in.iIndent;
  const UINT exclusive = item.state & ExclusiveBits(*w);
  s.items.insert(s.items.begin() + index, std::move(item));
  // A mark at or after the new row moves down one so it still names the same item.
  if (s.selectionMark >= index) ++s.selectionMark;
  UpdateScrollBar(hwnd, *w);
  InvalidateRect(hwnd, nullptr, TRUE);
  // The new item keeps its exclusive bits and the others lose them, after the item is already in
  // the list; the new item itself gets no LVN_ITEMCHANGING.
  if (exclusive) ClearOthers(hwnd, index, exclusive);
  NotifyItem(hwnd, LVN_INSERTITEM, index);
  // The inserted index is returned even if the parent's notifications changed the list meanwhile.
  return index;
}

bool SetItem(HWND hwnd, const LVITEMW& in) {
  auto w = Find(hwnd);
  if (!w || !ValidItem(*w, in.iItem) || in.iSubItem < 0) return false;
  Item& item = StateOf(*w).items[static_cast<std::size_t>(in.iItem)];
  // Text may be set for any sub-item; image, lParam, indent and state apply only to sub-item 0.
  if (in.mask & LVIF_TEXT) {
    item.SetText(in.iSubItem, TextOf(in.pszText));
    InvalidateItem(hwnd, *w, in.iItem);
  }
  if (in.iSubItem != 0) return true;
  if (in.mask & LVIF_PARAM) item.param = in.lParam;
  if (in.mask & LVIF_IMAGE) item.image = in.iImage;
  if (in.mask & LVIF_INDENT) item.indent = in.iIndent;
  // State goes through ChangeState so exclusivity and the change notifications apply, and its
  // result becomes the result here.
  if (in.mask & LVIF_STATE) return ChangeState(hwnd, in.iItem, in.state, in.stateMask);
  return true;
}

bool GetItem(const WindowData& w, LVITEMW& out) {
  if (!ValidItem(w, out.iItem) || out.iSubItem < 0) return false;
  const Item& item = StateOf(w).items[static_cast<std::size_t>(out.iItem)];
  // Text is truncated to the caller's buffer by CopyOut; the state returned holds only the bits
  // the caller named in stateMask.
  if (out.mask & LVIF_TEXT) CopyOut(item.Text(out.iSubItem), out.pszText, out.cchTextMax);
  if (out.mask & LVIF_STATE) out.state = item.state & out.stateMask;
  if (out.mask & LVIF_PARAM) out.lParam = item.param;
  if (out.mask & LVIF_IMAGE) out.iImage = item.image;
  if (out.mask & LVIF_INDENT) out.iIndent = item.indent;
  return true;
}

bool DeleteItem(HWND hwnd, int index) {
  auto w = Find(hwnd);
  if (!w || !ValidItem(*w, index)) return false;
  // The parent hears of the deletion while the item is still present, so it can still read the
  // item's lParam; it may also change the list, hence the check that follows.
  NotifyItem(hwnd, LVN_DELETEITEM, index);
  if (!IsWindow(hwnd) || !ValidItem(*w, index)) return false;
  State& s = StateOf(*w);
  s.items.erase(s.items.begin() + index);
  // The mark follows the items: with the mark at 4, deleting 2 moves it to 3, and deleting 4
  // clears it to -1.
  if (s.selectionMark == index) {
    s.selectionMark = -1;
  } else if (s.selectionMark > index) {
    --s.selectionMark;
  }
  UpdateScrollBar(hwnd, *w);
  InvalidateRect(hwnd, nullptr, TRUE);
  return true;
}

void DeleteAllItems(HWND hwnd) {
  // A parent that answers LVN_DELETEALLITEMS with TRUE needs no
  // LVN_DELETEITEM for each item.
  if (!NotifyItem(hwnd, LVN_DELETEALLITEMS, -1)) {
    // Each item is announced by ascending index, looking the window up again each time since the
    // parent may destroy it.
    for (int i = 0;; ++i) {
      auto w = Find(hwnd);
      if (!w || i >= Count(*w)) break;
      NotifyItem(hwnd, LVN_DELETEITEM, i);
    }
  }
  auto w = Find(hwnd);
  if (!w) return;
  // The list is emptied even when the parent changed it during the notifications, and the scroll
  // position returns to the top.
  State& s = StateOf(*w);
  s.items.clear();
  s.selectionMark = -1;
  s.top = 0;
  UpdateScrollBar(hwnd, *w);
  InvalidateRect(hwnd, nullptr, TRUE);
}

int GetNextItem(const WindowData& w, int start, UINT flags) {
  const State& s = StateOf(w);
  // An item matches only when it holds every wanted bit; flags naming none of these bits make
  // wanted 0, so the very next item matches.
  UINT wanted = 0;
  if (flags & LVNI_SELECTED) wanted |= LVIS_SELECTED;
  if (flags & LVNI_FOCUSED) wanted |= LVIS_FOCUSED;
  if (flags & LVNI_CUT) wanted |= LVIS_CUT;
  if (flags & LVNI_DROPHILITED) wanted |= LVIS_DROPHILITED;
  const int step = (flags & LVNI_ABOVE) ? -1 : 1;
  // A negative start searches forward from item 0, but with LVNI_ABOVE it starts at -1 and finds
  // nothing; from start 3 with LVNI_ABOVE, items 2, 1 and 0 are checked.
  int i = start < 0 ? (step > 0 ? 0 : -1) : start + step;
  for (; i >= 0 && i < static_cast<int>(s.items.size()); i += step) {
    if ((s.items[static_cast<std::size_t>(i)].state & wanted) == wanted) return i;
  }
  return -1;
}

// Inserting before column 0 leaves the item texts where they are, as the
// Windows list view does; inserting elsewhere moves the texts of that column
// and those right of it one column to the right.
int InsertColumn(HWND hwnd, int index, const LVCOLUMNW& in) {
  auto w = Find(hwnd);
  if (!w || index < 0) return -1;
  State& s = StateOf(*w);
  // An index past the end appends the column.
  index = std::min(index, static_cast<int>(s.columns.size()));
  Column column;
  // Only the justification bits of the format are kept, and a negative width is stored as 0.
  if (in.mask & LVCF_FMT) column.fmt = in.fmt & LVCFMT_JUSTIFYMASK;
  if (in.mask & LVCF_WIDTH) column.width = std::max(0, in.cx);
  if (in.mask & LVCF_TEXT) column.text = TextOf(in.pszText);
  // Without LVCF_SUBITEM the column shows the sub-item equal to its position.
  column.subItem = (in.mask & LVCF_SUBITEM) ? in.iSubItem : index;
  s.columns.insert(s.columns.begin() + index, column);
  if (index > 0) {
    for (Item& item : s.items) {
      // Items whose texts stop before index need no shift, since missing texts already read as
      // empty.
      if (index < static_cast<int>(item.texts.size())) item.texts.insert(item.texts.begin() + index, std::wstring());
    }
  }
  HDITEMW headerItem = HeaderItemOf(column);
  // The header gets the same column at the same position so both stay in step.
  SendToHeader(hwnd, HDM_INSERTITEMW, static_cast<WPARAM>(index), &headerItem);
  InvalidateRect(hwnd, nullptr, TRUE);
  return index;
}

bool DeleteColumn(HWND hwnd, int index) {
  auto w = Find(hwnd);
  if (!w) return false;
  State& s = StateOf(*w);
  if (index < 0 || index >= static_cast<int>(s.columns.size())) return false;
  s.columns.erase(s.columns.begin() + index);
  for (Item& item : s.items) {
    // Texts right of the removed column move one column left, and items too short to hold it are
    // left alone.
    if (index < static_cast<int>(item.texts.size())) item.texts.erase(item.texts.begin() + index);
  }
  SendToHeader(hwnd, HDM_DELETEITEM, static_cast<WPARAM>(index), nullptr);
  InvalidateRect(hwnd, nullptr, TRUE);
  return true;
}

bool GetColumn(const WindowData& w, int index, LVCOLUMNW& out) {
  const State& s = StateOf(w);
  if (index < 0 || index >= static_cast<int>(s.columns.size())) return false;
  const Column& c = s.columns[static_cast<std::size_t>(index)];
  if (out.mask & LVCF_FMT) out.fmt = c.fmt;
  if (out.mask & LVCF_WIDTH) out.cx = c.width;
  if (out.mask & LVCF_TEXT) CopyOut(c.text, out.pszText, out.cchTextMax);
  if (out.mask & LVCF_SUBITEM) out.iSubItem = c.subItem;
  // Columns are never reordered here, so the order reported is the position.
  if (out.mask & LVCF_ORDER) out.iOrder = index;
  return true;
}

bool SetColumn(HWND hwnd, int index, const LVCOLUMNW& in) {
  auto w = Find(hwnd);
  if (!w) return false;
  State& s = StateOf(*w);
  if (index < 0 || index >= static_cast<int>(s.columns.size())) return false;
  Column& c = s.columns[static_cast<std::size_t>(index)];
  if (in.mask & LVCF_FMT) c.fmt = in.fmt & LVCFMT_JUSTIFYMASK;
  if (in.mask & LVCF_WIDTH) c.width = std::max(0, in.cx);
  if (in.mask & LVCF_TEXT) c.text = TextOf(in.pszText);
  if (in.mask & LVCF_SUBITEM) c.subItem = in.iSubItem;
  InvalidateRect(hwnd, nullptr, TRUE);
  // The header is told after the change so it shows the new width, text and format.
  MirrorColumn(hwnd, index);
  return true;
}

bool SetColumnWidth(HWND hwnd, int index, int width) {
  auto w = Find(hwnd);
  if (!w) return false;
  State& s = StateOf(*w);
  if (index < 0 || index >= static_cast<int>(s.columns.size())) return false;
  // The two autosize codes are turned into a pixel width by measuring; any other width is taken as
  // given.
  if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
    width = AutoWidth(hwnd, *w, index, width == LVSCW_AUTOSIZE_USEHEADER);
  }
  int& stored = s.columns[static_cast<std::size_t>(index)].width;
  const int before = stored;
  // A negative width is stored as 0; the list is redrawn only when the width changed, while the
  // header is always told.
  stored = std::max(0, width);
  if (stored != before) InvalidateRect(hwnd, nullptr, TRUE);
  MirrorColumn(hwnd, index);
  return true;
}

// Takes the width, text and format the header now holds into the stored column. Nothing is sent
// back to the header, so a change that MirrorColumn started ends here.
void HeaderItemChanged(HWND hwnd, const NMHEADERW& nm) {
  auto w = Find(hwnd);
  if (!w || !nm.pitem) return;
  State& s = StateOf(*w);
  if (nm.iItem < 0 || nm.iItem >= static_cast<int>(s.columns.size())) return;
  Column& c = s.columns[static_cast<std::size_t>(nm.iItem)];
  const Column before = c;
  if (nm.pitem->mask & HDI_WIDTH) c.width = std::max(0, nm.pitem->cxy);
  if (nm.pitem->mask & HDI_TEXT) c.text = TextOf(nm.pitem->pszText);
  if (nm.pitem->mask & HDI_FORMAT) c.fmt = nm.pitem->fmt & LVCFMT_JUSTIFYMASK;
  // Redraws only when the column really changed, so the header's answer to MirrorColumn costs no
  // extra paint.
  if (c.width != before.width || c.text != before.text || c.fmt != before.fmt) InvalidateRect(hwnd, nullptr, TRUE);
}

}  // namespace platform::ui::listview
