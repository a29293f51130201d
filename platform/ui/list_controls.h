// The list box and the combo box (drop-down list style): their messages,
// styles and notification codes with the Windows numbers, and the MFC wrapper
// classes. Both keep single-selection lists of strings with an item datum each.
#pragma once

#include <cstdint>

#include "platform/ui/wnd.h"


// List boxes.
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETSEL = 0x0185;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETSEL = 0x0187;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SELECTSTRING = 0x018C;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_GETITEMRECT = 0x0198;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_SETCARETINDEX = 0x019E;
constexpr UINT LB_GETCARETINDEX = 0x019F;
constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
constexpr UINT LB_ITEMFROMPOINT = 0x01A9;
// The int results of list-box messages and methods. LB_ERR is -1, so a -1 from a call that returns
// an index, such as SetCurSel, is never an item index.
constexpr int LB_OKAY = 0;
constexpr int LB_ERR = -1;
constexpr int LB_ERRSPACE = -2;

// LBN_ERRSPACE is -2 cast to UINT, while CBN_ERRSPACE below is -1, so a handler serving both
// controls must not treat the two out-of-space codes as one.
constexpr UINT LBN_ERRSPACE = static_cast<UINT>(-2);
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT LBN_SELCANCEL = 3;
constexpr UINT LBN_SETFOCUS = 4;
constexpr UINT LBN_KILLFOCUS = 5;

// The LBS_ styles are single bits of the window style, so they combine with |.
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_USETABSTOPS = 0x0080;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_MULTICOLUMN = 0x0200;
constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
constexpr DWORD LBS_NODATA = 0x2000;
constexpr DWORD LBS_NOSEL = 0x4000;
constexpr DWORD LBS_COMBOBOX = 0x8000;
// LBS_STANDARD mixes list-box bits with WS_VSCROLL and WS_BORDER, so ClientRectInWindow takes a
// scroll bar width and a border off its client area.
constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

// Combo boxes.
constexpr UINT CB_GETEDITSEL = 0x0140;
constexpr UINT CB_LIMITTEXT = 0x0141;
constexpr UINT CB_SETEDITSEL = 0x0142;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_GETDROPPEDCONTROLRECT = 0x0152;
constexpr UINT CB_SETITEMHEIGHT = 0x0153;
constexpr UINT CB_GETITEMHEIGHT = 0x0154;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
constexpr UINT CB_GETDROPPEDWIDTH = 0x015F;
constexpr UINT CB_SETDROPPEDWIDTH = 0x0160;
constexpr UINT CB_GETCOMBOBOXINFO = 0x0164;
// The combo-box results have the same values as the list-box ones: CB_ERR is -1 and CB_ERRSPACE is
// -2.
constexpr int CB_OKAY = 0;
constexpr int CB_ERR = -1;
constexpr int CB_ERRSPACE = -2;

constexpr UINT CBN_ERRSPACE = static_cast<UINT>(-1);
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT CBN_SETFOCUS = 3;
constexpr UINT CBN_KILLFOCUS = 4;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_EDITUPDATE = 6;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;
constexpr UINT CBN_SELENDOK = 9;
constexpr UINT CBN_SELENDCANCEL = 10;

constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
// CBS_SIMPLE, CBS_DROPDOWN and CBS_DROPDOWNLIST share the low two bits as one field.
// CBS_DROPDOWNLIST is 3, both of the others together, so style & CBS_DROPDOWN is nonzero for a
// drop-down list too; compare (style & 3) with the wanted kind instead.
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_OEMCONVERT = 0x0080;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
constexpr DWORD CBS_DISABLENOSCROLL = 0x0800;
constexpr DWORD CBS_UPPERCASE = 0x2000;
constexpr DWORD CBS_LOWERCASE = 0x4000;

// Button state bits with their Windows numbers, of the kind that the stateButton field of
// COMBOBOXINFO holds.
constexpr DWORD STATE_SYSTEM_PRESSED = 0x00000008;
constexpr DWORD STATE_SYSTEM_INVISIBLE = 0x00008000;

// cbSize starts out as sizeof(COMBOBOXINFO), so a default-constructed value is ready to pass to
// GetComboBoxInfo. The rectangles are left uninitialized until the call fills them.
struct COMBOBOXINFO {
  DWORD cbSize = sizeof(COMBOBOXINFO);
  RECT rcItem;    // the selection field, client coordinates
  RECT rcButton;  // the drop-down arrow button
  DWORD stateButton = 0;
  HWND hwndCombo = nullptr;
  HWND hwndItem = nullptr;  // a drop-down list has no edit: the combo itself
  HWND hwndList = nullptr;  // the "ComboLBox" pop-up, created when first needed
};
using PCOMBOBOXINFO = COMBOBOXINFO*;

class CListBox : public CWnd {
 public:
  using CWnd::Create;
  // The using-declaration keeps CWnd's Create overloads callable, since declaring a Create here
  // would otherwise hide every base overload of that name.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const;
  int GetCurSel() const;
  // Selects without notifying; -1 or an index past the end leaves no
  // selection and returns LB_ERR.
  int SetCurSel(int select);
  int GetSel(int index) const;
  int AddString(const wchar_t* text);
  int InsertString(int index, const wchar_t* text);
  int DeleteString(UINT index);
  void ResetContent();
  // The buffer form writes into caller memory with no size argument, so size the buffer from
  // GetTextLen(index) plus one for the terminator; the CString form needs no sizing.
  int GetText(int index, wchar_t* buffer) const;
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const;
  int FindString(int startAfter, const wchar_t* text) const;
  int FindStringExact(int startAfter, const wchar_t* text) const;
  int SelectString(int startAfter, const wchar_t* text);
  // Each item has one datum: the DWORD_PTR forms read and write it as an integer, the void* forms
  // as a pointer.
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  void* GetItemDataPtr(int index) const;
  int SetItemDataPtr(int index, void* data);
  int GetTopIndex() const;
  int SetTopIndex(int index);
  int GetCaretIndex() const;
  int SetCaretIndex(int index, BOOL scroll = TRUE);
  int GetItemRect(int index, RECT* rect) const;
  // The item nearest to a client point; outside is TRUE when the point lies
  // outside the items.
  UINT ItemFromPoint(CPoint point, BOOL& outside) const;
  int GetItemHeight(int index) const;
  int SetItemHeight(int index, UINT height);
};

class CComboBox : public CWnd {
 public:
  using CWnd::Create;
  // As in CListBox, the using-declaration keeps the base Create overloads visible beside this one.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const;
  int GetCurSel() const;
  // Selects without notifying; -1 or an index past the end leaves no
  // selection and returns CB_ERR.
  int SetCurSel(int select);
  int AddString(const wchar_t* text);
  int InsertString(int index, const wchar_t* text);
  int DeleteString(UINT index);
  void ResetContent();
  // As with CListBox::GetText, the buffer form takes no size, so size it from GetLBTextLen(index)
  // plus one.
  int GetLBText(int index, wchar_t* buffer) const;
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  int FindString(int startAfter, const wchar_t* text) const;
  int FindStringExact(int startAfter, const wchar_t* text) const;
  int SelectString(int startAfter, const wchar_t* text);
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  void* GetItemDataPtr(int index) const;
  int SetItemDataPtr(int index, void* data);
  // These concern the ComboLBox pop-up that hwndList in COMBOBOXINFO names, which is created only
  // when it is first needed.
  BOOL GetDroppedState() const;
  void ShowDropDown(BOOL show = TRUE);
  void GetDroppedControlRect(RECT* rect) const;
  int GetDroppedWidth() const;
  int SetDroppedWidth(UINT width);
  // Index -1 is the selection field, any other the list's items.
  int GetItemHeight(int index) const;
  int SetItemHeight(int index, UINT height);
  BOOL GetComboBoxInfo(PCOMBOBOXINFO info) const;
};
