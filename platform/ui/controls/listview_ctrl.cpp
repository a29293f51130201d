// CListCtrl: the MFC wrapper of the list view, each call one message.
#include <vector>

#include "platform/ui/list_view.h"

namespace {

// Passes any pointer, const or not, as the LPARAM of a message.
template <class T>
LPARAM Param(T* p) {
  return reinterpret_cast<LPARAM>(p);
}

// Widens through INT_PTR so a negative index keeps its sign: -1 becomes a WPARAM with every bit
// set, which is what messages taking "no item" or "from the start" expect.
WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<INT_PTR>(index)); }

}  // namespace

// Creates a window of the "SysListView32" class, the name the list view registers under.
BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SysListView32", L"", style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* info) {
  return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, Index(column), Param(info)));
}

// A width or sub-item of -1 is left out, as MFC does.
int CListCtrl::InsertColumn(int column, LPCWSTR heading, int format, int width, int subItem) {
  // Starts with text and format only; the width and sub-item bits join the mask only when a value
  // is given.
  LVCOLUMN info;
  info.mask = LVCF_TEXT | LVCF_FMT;
  info.pszText = const_cast<LPWSTR>(heading);
  info.fmt = format;
  if (width != -1) {
    info.mask |= LVCF_WIDTH;
    info.cx = width;
  }
  if (subItem != -1) {
    info.mask |= LVCF_SUBITEM;
    info.iSubItem = subItem;
  }
  return InsertColumn(column, &info);
}

BOOL CListCtrl::DeleteColumn(int column) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, Index(column))); }
BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
  return static_cast<BOOL>(SendMessage(LVM_GETCOLUMNW, Index(column), Param(info)));
}
BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* info) {
  return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNW, Index(column), Param(info)));
}
int CListCtrl::GetColumnWidth(int column) const {
  return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, Index(column)));
}
BOOL CListCtrl::SetColumnWidth(int column, int width) {
  return static_cast<BOOL>(
      SendMessage(LVM_SETCOLUMNWIDTH, Index(column), MAKELPARAM(static_cast<WORD>(width), 0)));
}
int CListCtrl::GetStringWidth(LPCWSTR text) const {
  return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTHW, 0, Param(text)));
}
// The header's handle comes back as the message result and is mapped to its CWnd object through
// FromHandle, then cast to CHeaderCtrl.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  return static_cast<CHeaderCtrl*>(FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER))));
}

int CListCtrl::InsertItem(const LVITEM* item) { return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, Param(item))); }
// Only LVIF_TEXT is in the mask, so the zero state, image and lParam that follow are not asked
// for.
int CListCtrl::InsertItem(int index, LPCWSTR text) { return InsertItem(LVIF_TEXT, index, text, 0, 0, 0, 0); }
// Fills an LVITEM from the arguments and sends it through the pointer overload; iSubItem is left
// unset here.
int CListCtrl::InsertItem(UINT mask, int index, LPCWSTR text, UINT state, UINT stateMask, int image, LPARAM lParam) {
  LVITEM item;
  item.mask = mask;
  item.iItem = index;
  item.pszText = const_cast<LPWSTR>(text);
  item.state = state;
  item.stateMask = stateMask;
  item.iImage = image;
  item.lParam = lParam;
  return InsertItem(&item);
}
BOOL CListCtrl::GetItem(LVITEM* item) const { return static_cast<BOOL>(SendMessage(LVM_GETITEMW, 0, Param(item))); }
BOOL CListCtrl::SetItem(const LVITEM* item) { return static_cast<BOOL>(SendMessage(LVM_SETITEMW, 0, Param(item))); }
// Mask, index, sub-item, text, image, state and lParam are all copied in; the mask decides which
// of them the list view reads.
BOOL CListCtrl::SetItem(int index, int subItem, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask,
                        LPARAM lParam) {
  LVITEM item;
  item.mask = mask;
  item.iItem = index;
  item.iSubItem = subItem;
  item.pszText = const_cast<LPWSTR>(text);
  item.iImage = image;
  item.state = state;
  item.stateMask = stateMask;
  item.lParam = lParam;
  return SetItem(&item);
}
// The item index goes in wParam, and the LVITEM carries only the sub-item and the text.
BOOL CListCtrl::SetItemText(int index, int subItem, LPCWSTR text) {
  LVITEM item;
  item.iSubItem = subItem;
  item.pszText = const_cast<LPWSTR>(text);
  return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTW, Index(index), Param(&item)));
}

// Asks with a growing buffer until the text fits.
CString CListCtrl::GetItemText(int index, int subItem) const {
  constexpr int kMaxLength = 1 << 20;
  // Tries buffers of 256, 1024, 4096 and so on up to 1048576 characters, seven tries in all. A
  // result shorter than size - 1 cannot have been cut off and is taken; a result of size - 1 may
  // be truncated, so the next buffer, four times larger, is tried. When even the largest fills up,
  // an empty string comes back.
  for (int size = 256; size <= kMaxLength; size *= 4) {
    std::vector<wchar_t> buffer(static_cast<std::size_t>(size), L'\0');
    const int length = GetItemText(index, subItem, buffer.data(), size);
    if (length < size - 1) return CString(buffer.data(), length);
  }
  return CString();
}

// Returns the count of characters copied, as the message result reports it.
int CListCtrl::GetItemText(int index, int subItem, LPWSTR buffer, int length) const {
  LVITEM item;
  item.iSubItem = subItem;
  item.pszText = buffer;
  item.cchTextMax = length;
  return static_cast<int>(SendMessage(LVM_GETITEMTEXTW, Index(index), Param(&item)));
}

BOOL CListCtrl::DeleteItem(int index) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, Index(index))); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
// Stores data as the lParam of sub-item 0, the only field LVIF_PARAM asks for.
BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
  return SetItem(index, 0, LVIF_PARAM, nullptr, 0, 0, 0, static_cast<LPARAM>(data));
}
// Returns 0 when the item cannot be read, which a caller cannot tell apart from stored data of 0.
DWORD_PTR CListCtrl::GetItemData(int index) const {
  LVITEM item;
  item.mask = LVIF_PARAM;
  item.iItem = index;
  return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

// LVM_GETITEMRECT takes its LVIR_ code in rect->left, so the code is written there first; a null
// rect returns FALSE and sends nothing.
BOOL CListCtrl::GetItemRect(int index, RECT* rect, UINT code) const {
  if (!rect) return FALSE;
  rect->left = static_cast<LONG>(code);
  return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, Index(index), Param(rect)));
}
// LVM_GETSUBITEMRECT reads the code from left and the sub-item from top of the same rectangle it
// then fills.
BOOL CListCtrl::GetSubItemRect(int index, int subItem, int code, CRect& rect) const {
  rect.left = code;
  rect.top = subItem;
  return static_cast<BOOL>(SendMessage(LVM_GETSUBITEMRECT, Index(index), Param(static_cast<RECT*>(&rect))));
}
int CListCtrl::HitTest(LVHITTESTINFO* info) const { return static_cast<int>(SendMessage(LVM_HITTEST, 0, Param(info))); }
// flags is written only when non-null, with the flags the hit test left in info.
int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  LVHITTESTINFO info;
  info.pt = point;
  const int index = HitTest(&info);
  if (flags) *flags = info.flags;
  return index;
}
int CListCtrl::SubItemHitTest(LPLVHITTESTINFO info) {
  return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, Param(info)));
}

// The index goes in wParam; the LVITEM supplies the new state and the mask of bits to change.
BOOL CListCtrl::SetItemState(int index, LVITEM* item) {
  return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, Index(index), Param(item)));
}
// Only state and stateMask are set, as those are the fields LVM_SETITEMSTATE reads.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
  LVITEM item;
  item.state = state;
  item.stateMask = mask;
  return SetItemState(index, &item);
}
UINT CListCtrl::GetItemState(int index, UINT mask) const {
  return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, Index(index), static_cast<LPARAM>(mask)));
}
// flags travels in the low word of lParam; Index keeps -1 as "start before the first item".
int CListCtrl::GetNextItem(int index, int flags) const {
  return static_cast<int>(SendMessage(LVM_GETNEXTITEM, Index(index), MAKELPARAM(static_cast<WORD>(flags), 0)));
}
UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
int CListCtrl::GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
// The index goes in lParam, with wParam 0.
int CListCtrl::SetSelectionMark(int index) {
  return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, static_cast<LPARAM>(index)));
}

BOOL CListCtrl::EnsureVisible(int index, BOOL partialOK) {
  return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, Index(index), static_cast<LPARAM>(partialOK)));
}
int CListCtrl::GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
// The horizontal amount goes in wParam with its sign kept through INT_PTR, the vertical amount in
// lParam.
BOOL CListCtrl::Scroll(CSize size) {
  return static_cast<BOOL>(SendMessage(LVM_SCROLL, static_cast<WPARAM>(static_cast<INT_PTR>(size.cx)),
                                       static_cast<LPARAM>(size.cy)));
}
// first in wParam and last in lParam name the range of items to redraw.
BOOL CListCtrl::RedrawItems(int first, int last) {
  return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, Index(first), static_cast<LPARAM>(last)));
}
BOOL CListCtrl::Update(int index) { return static_cast<BOOL>(SendMessage(LVM_UPDATE, Index(index))); }

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
}
DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
BOOL CListCtrl::SetBkColor(COLORREF color) {
  return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(color)));
}
COLORREF CListCtrl::GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }
BOOL CListCtrl::SetTextColor(COLORREF color) {
  return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color)));
}
COLORREF CListCtrl::GetTextColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTCOLOR)); }
BOOL CListCtrl::SetTextBkColor(COLORREF color) {
  return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(color)));
}
COLORREF CListCtrl::GetTextBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTBKCOLOR)); }
