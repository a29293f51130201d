// The button control: push, default push, check box, radio button, group box
// and owner-drawn buttons.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

// Per-window button state, kept in WindowData::state and created on first use. check holds a BST_
// value; pushed is the pressed look; image is the handle from BM_SETIMAGE.
struct ButtonState : ControlState {
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
  bool tracking = false;  // mouse or space bar held down on the button
  HBITMAP image = nullptr;
};

// The static_cast assumes that any state already attached belongs to a button, so only windows of
// this class may reach here.
ButtonState& StateOf(WindowData& w) {
  if (!w.state) w.state = std::make_unique<ButtonState>();
  return static_cast<ButtonState&>(*w.state);
}

// The type is the low four bits of the style: BS_DEFPUSHBUTTON | BS_NOTIFY (0x4001) gives 1.
DWORD TypeOf(const WindowData& w) { return w.style & BS_TYPEMASK; }

bool IsCheckType(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
         type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}
bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

// Types not in the table, such as check boxes and owner-drawn buttons, get plain DLGC_BUTTON.
UINT DialogCode(DWORD type) {
  struct Row {
    DWORD type;
    UINT code;
  };
  static constexpr Row kCodes[] = {
      {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
      {BS_GROUPBOX, DLGC_STATIC},
  };
  for (const Row& r : kCodes) {
    if (r.type == type) return r.code;
  }
  return DLGC_BUTTON;
}

// Checks an auto radio button and clears the others of its group (the
// buttons between the WS_GROUP marks around it).
void CheckRadioInGroup(HWND hwnd) {
  // The button checks itself first. The loop then walks the group forward until it wraps back to
  // hwnd or runs out. Only auto radio buttons of the same class are cleared; plain BS_RADIOBUTTON
  // members keep their check.
  HWND parent = GetParent(hwnd);
  SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
  for (HWND other = GetNextDlgGroupItem(parent, hwnd, FALSE); other && other != hwnd;
       other = GetNextDlgGroupItem(parent, other, FALSE)) {
    auto o = Find(other);
    if (o && o->wndClass == Find(hwnd)->wndClass && TypeOf(*o) == BS_AUTORADIOBUTTON) {
      SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
}

// What a completed click does before the parent hears of it.
void Click(HWND hwnd, WindowData& w) {
  // Changes go through BM_SETCHECK so that the Tab-stop and repaint rules there apply. An
  // indeterminate auto check box becomes checked, and BS_AUTO3STATE cycles 0→1→2→0.
  ButtonState& s = StateOf(w);
  switch (TypeOf(w)) {
    case BS_AUTOCHECKBOX: SendMessageW(hwnd, BM_SETCHECK, s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0); break;
    case BS_AUTO3STATE: SendMessageW(hwnd, BM_SETCHECK, (s.check + 1) % 3, 0); break;
    case BS_AUTORADIOBUTTON: CheckRadioInGroup(hwnd); break;
    default: break;
  }
  NotifyParent(hwnd, BN_CLICKED);
}

void SetPushed(HWND hwnd, WindowData& w, bool pushed) {
  ButtonState& s = StateOf(w);
  // Returning early when nothing changed avoids a repaint on every mouse move during a press.
  if (s.pushed == pushed) return;
  s.pushed = pushed;
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Masking with BS_CENTER gives 0, BS_LEFT, BS_RIGHT or BS_CENTER; 0 keeps the fallback.
UINT TextAlignment(DWORD style, UINT fallback) {
  UINT format = fallback;
  switch (style & BS_CENTER) {
    case BS_LEFT: format = DT_LEFT; break;
    case BS_RIGHT: format = DT_RIGHT; break;
    case BS_CENTER: format = DT_CENTER; break;
    default: break;
  }
  return format | ((style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
}

void PaintOwnerDraw(HWND hwnd, WindowData& w, CDC& dc, const RECT& rc) {
  const ButtonState& s = StateOf(w);
  // The parent receives WM_DRAWITEM with the control id and draws into the paint DC, after the
  // ctl-colour step has set its colours.
  ControlColor(hwnd, dc, WM_CTLCOLORBTN);  // sets the colours the owner draws with
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = static_cast<UINT>(w.id);
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = (s.pushed ? ODS_SELECTED : 0) | (s.focused ? ODS_FOCUS : 0) |
                  ((w.style & WS_DISABLED) ? ODS_DISABLED : 0);
  dis.hwndItem = hwnd;
  dis.hDC = dc.GetSafeHdc();
  dis.rcItem = rc;
  SendMessageW(GetParent(hwnd), WM_DRAWITEM, static_cast<WPARAM>(w.id), reinterpret_cast<LPARAM>(&dis));
}

void PaintPush(HWND hwnd, WindowData& w, CDC& dc, RECT rc) {
  const ButtonState& s = StateOf(w);
  ControlColor(hwnd, dc, WM_CTLCOLORBTN);
  // A default button gets a one-pixel frame, and everything else shrinks by one pixel on each
  // side.
  const bool isDefault = TypeOf(w) == BS_DEFPUSHBUTTON;
  if (isDefault) {
    dc.FrameRect(&rc, GetSysColorBrush(COLOR_WINDOWFRAME));
    rc.left += 1;
    rc.top += 1;
    rc.right -= 1;
    rc.bottom -= 1;
  }
  dc.FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
  if (s.pushed) {
    dc.FrameRect(&rc, GetSysColorBrush(COLOR_BTNSHADOW));
  } else {
    RECT edge = rc;
    dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT);
  }
  RECT text = rc;
  text.left += 3;
  text.right -= 3;
  // While pressed, the caption moves one pixel right and down to match the flat face.
  if (s.pushed) {
    text.left += 1;
    text.top += 1;
    text.right += 1;
    text.bottom += 1;
  }
  CFont* old = SelectControlFont(dc, w);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor((w.style & WS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  // A bitmap is centred on the whole face and replaces the caption entirely.
  if (s.image) {
    BITMAP info{};
    CBitmap::FromHandle(s.image)->GetBitmap(&info);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* oldBitmap = memory.SelectObject(CBitmap::FromHandle(s.image));
    dc.BitBlt((rc.left + rc.right - info.bmWidth) / 2, (rc.top + rc.bottom - info.bmHeight) / 2, info.bmWidth,
              info.bmHeight, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
  } else {
    dc.DrawText(w.text.c_str(), -1, &text, TextAlignment(w.style, DT_CENTER));
  }
  dc.SelectObject(old);
  if (s.focused) {
    RECT focus = rc;
    focus.left += 3;
    focus.top += 3;
    focus.right -= 3;
    focus.bottom -= 3;
    dc.DrawFocusRect(&focus);
  }
}

// The 13-pixel box is centred vertically. For example, a 20-pixel-high rc starting at top 0 gives
// top (0 + 20 - 13) / 2 = 3, so the box spans 3 to 16, and the caption starts 4 pixels past the
// box.
void PaintCheck(HWND hwnd, WindowData& w, CDC& dc, const RECT& rc) {
  const ButtonState& s = StateOf(w);
  HBRUSH brush = ControlColor(hwnd, dc, WM_CTLCOLORSTATIC);
  dc.FillRect(&rc, brush);
  constexpr int kBox = 13;
  const bool leftText = (w.style & BS_LEFTTEXT) != 0;
  const int top = (rc.top + rc.bottom - kBox) / 2;
  RECT box{leftText ? rc.right - kBox : rc.left, top, leftText ? rc.right : rc.left + kBox, top + kBox};
  const bool disabled = (w.style & WS_DISABLED) != 0;
  const COLORREF mark = GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
  if (IsRadio(TypeOf(w))) {
    // The circle fills with the face colour while pressed or disabled. The dot is inset by 4,
    // which leaves a 5-pixel dot in a 13-pixel box.
    CBrush fill(GetSysColor(s.pushed || disabled ? COLOR_BTNFACE : COLOR_WINDOW));
    CPen outline(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CBrush* oldBrush = dc.SelectObject(&fill);
    CPen* oldPen = dc.SelectObject(&outline);
    dc.Ellipse(box.left, box.top, box.right, box.bottom);
    if (s.check == BST_CHECKED) {
      CBrush dot(mark);
      CPen dotPen(PS_SOLID, 1, mark);
      dc.SelectObject(&dot);
      dc.SelectObject(&dotPen);
      dc.Ellipse(box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
  } else {
    RECT inner = box;
    // BF_ADJUST shrinks inner to the space inside the sunken edge.
    dc.DrawEdge(&inner, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    dc.FillSolidRect(&inner, GetSysColor(s.pushed || disabled ? COLOR_BTNFACE : COLOR_WINDOW));
    if (s.check != BST_UNCHECKED) {
      const COLORREF c = s.check == BST_INDETERMINATE ? GetSysColor(COLOR_BTNSHADOW) : mark;
      // A tick of three short strokes.
      for (int i = 0; i < 7; ++i) {
        // The column offsets for i = 0 to 6 are 3, 4, 5, 6, 5, 4, 3, so the strokes go down and
        // back up. Each column is 3 pixels tall. An indeterminate box draws the mark in the shadow
        // colour.
        const int x = inner.left + 1 + i;
        const int y = inner.top + (i < 3 ? 3 + i : 7 - (i - 2));
        dc.FillSolidRect(x, y, 1, 3, c);
      }
    }
  }
  RECT text = rc;
  if (leftText) {
    text.right = box.left - 4;
  } else {
    text.left = box.right + 4;
  }
  CFont* old = SelectControlFont(dc, w);
  if (disabled) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  dc.DrawText(w.text.c_str(), -1, &text, TextAlignment(w.style, DT_LEFT));
  if (s.focused && w.text.empty()) {
    // Without a caption the focus goes round the box, within the control.
    constexpr int kGap = 2;
    RECT focus{std::max(rc.left, box.left - kGap), std::max(rc.top, box.top - kGap),
               std::min(rc.right, box.right + kGap), std::min(rc.bottom, box.bottom + kGap)};
    dc.DrawFocusRect(&focus);
  } else if (s.focused) {
    // The caption is measured on one line; the focus box hugs that width and is centred vertically
    // with a one-pixel margin.
    RECT measure = text;
    dc.DrawText(w.text.c_str(), -1, &measure, DT_CALCRECT | DT_SINGLELINE);
    const int height = measure.bottom - measure.top;
    RECT focus{text.left - 1, (rc.top + rc.bottom - height) / 2 - 1, text.left + (measure.right - measure.left) + 1,
               (rc.top + rc.bottom + height) / 2 + 1};
    dc.DrawFocusRect(&focus);
  }
  dc.SelectObject(old);
}

void PaintGroup(HWND hwnd, WindowData& w, CDC& dc, const RECT& rc) {
  HBRUSH brush = ControlColor(hwnd, dc, WM_CTLCOLORSTATIC);
  CFont* old = SelectControlFont(dc, w);
  const CSize extent = dc.GetTextExtent(CString(w.text.c_str()));
  RECT frame = rc;
  // Lowering the frame's top by half the text height makes the etched line pass through the middle
  // of the caption.
  frame.top += extent.cy / 2;
  dc.DrawEdge(&frame, EDGE_ETCHED, BF_RECT);
  if (!w.text.empty()) {
    RECT label{rc.left + 8, rc.top, rc.left + 8 + extent.cx + 4, rc.top + extent.cy};
    // Clearing the label area with the ctl-colour brush breaks the etched line where the caption
    // sits, 8 pixels in from the left with 2 pixels of padding.
    dc.FillRect(&label, brush);
    label.left += 2;
    if (w.style & WS_DISABLED) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    dc.DrawText(w.text.c_str(), -1, &label, DT_LEFT | DT_SINGLELINE | DT_TOP);
  }
  dc.SelectObject(old);
}

// The order matters: owner-draw and group box come first, then check types without BS_PUSHLIKE.
// Everything else, including push-like check boxes and radio buttons, paints as a push button.
void PaintButton(HWND hwnd, WindowData& w, CDC& dc) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  const DWORD type = TypeOf(w);
  if (type == BS_OWNERDRAW) {
    PaintOwnerDraw(hwnd, w, dc, rc);
  } else if (type == BS_GROUPBOX) {
    PaintGroup(hwnd, w, dc, rc);
  } else if (IsCheckType(type) && !(w.style & BS_PUSHLIKE)) {
    PaintCheck(hwnd, w, dc, rc);
  } else {
    PaintPush(hwnd, w, dc, rc);
  }
}

// lParam is in client coordinates, and the right and bottom edges count as outside.
bool Inside(HWND hwnd, LPARAM lParam) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  // A window with no record answers 0 to every message.
  if (!w) return 0;
  ButtonState& s = StateOf(*w);
  switch (message) {
    case WM_NCHITTEST:
      // Hit tests pass through a group box, so clicks go to whatever lies beneath it.
      return TypeOf(*w) == BS_GROUPBOX ? HTTRANSPARENT : DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE: return DialogCode(TypeOf(*w));
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    // Painting fills the whole client area itself, so erasing first would only cause flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { PaintButton(hwnd, *w, dc); });
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (TypeOf(*w) == BS_GROUPBOX) return 0;
      // A press takes the focus, captures the mouse and shows the pressed look, so that the
      // release is seen even outside the button.
      if (GetFocus() != hwnd) SetFocus(hwnd);
      SetCapture(hwnd);
      s.tracking = true;
      SendMessageW(hwnd, BM_SETSTATE, TRUE, 0);
      return 0;
    case WM_MOUSEMOVE:
      // While captured, the pressed look follows whether the pointer is over the button.
      if (s.tracking && GetCapture() == hwnd) SendMessageW(hwnd, BM_SETSTATE, Inside(hwnd, lParam), 0);
      return 0;
    case WM_LBUTTONUP: {
      if (!s.tracking) return 0;
      // tracking is cleared before ReleaseCapture, so the WM_CAPTURECHANGED that follows finds
      // nothing to cancel. The click counts only if the release is inside and the window still
      // exists.
      s.tracking = false;
      const bool inside = Inside(hwnd, lParam);
      SendMessageW(hwnd, BM_SETSTATE, FALSE, 0);
      ReleaseCapture();
      if (inside && IsWindow(hwnd)) Click(hwnd, *w);
      return 0;
    }
    // Capture taken elsewhere cancels the press without a click.
    case WM_CAPTURECHANGED:
      if (s.tracking) {
        s.tracking = false;
        SendMessageW(hwnd, BM_SETSTATE, FALSE, 0);
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam != VK_SPACE) return DefWindowProcW(hwnd, message, wParam, lParam);
      // Key repeats do not press again while tracking is already set.
      if (!s.tracking) {
        s.tracking = true;
        SendMessageW(hwnd, BM_SETSTATE, TRUE, 0);
      }
      return 0;
    case WM_KEYUP:
      if (wParam != VK_SPACE) return DefWindowProcW(hwnd, message, wParam, lParam);
      if (s.tracking) {
        s.tracking = false;
        SendMessageW(hwnd, BM_SETSTATE, FALSE, 0);
        // Releasing the space bar clicks without any position test.
        Click(hwnd, *w);
      }
      return 0;
    case WM_SETFOCUS:
      s.focused = true;
      InvalidateRect(hwnd, nullptr, TRUE);
      if (w->style & BS_NOTIFY) NotifyParent(hwnd, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s.focused = false;
      // Losing focus during a mouse press releases the capture, which cancels the press through
      // WM_CAPTURECHANGED.
      if (s.tracking && GetCapture() == hwnd) ReleaseCapture();
      InvalidateRect(hwnd, nullptr, TRUE);
      if (w->style & BS_NOTIFY) NotifyParent(hwnd, BN_KILLFOCUS);
      return 0;
    case BM_GETCHECK: return s.check;
    case BM_SETCHECK: {
      const UINT check = static_cast<UINT>(wParam) & 3;
      // A radio group's Tab stop is its checked button, so Tab lands on the
      // option chosen.
      if (IsRadio(TypeOf(*w))) w->style = check != BST_UNCHECKED ? w->style | WS_TABSTOP : w->style & ~WS_TABSTOP;
      // Non-check types ignore the value, and an unchanged value causes no repaint.
      if (!IsCheckType(TypeOf(*w)) || s.check == check) return 0;
      s.check = check;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case BM_GETSTATE: return s.check | (s.pushed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
    case BM_SETSTATE: SetPushed(hwnd, *w, wParam != 0); return 0;
    // A disabled button ignores BM_CLICK. An enabled one runs the click directly, with no pressed
    // look.
    case BM_CLICK:
      if (IsWindowEnabled(hwnd)) Click(hwnd, *w);
      return 0;
    case BM_SETSTYLE:
      // Only the type bits are replaced; lParam is the redraw flag.
      w->style = (w->style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case BM_SETIMAGE: {
      // The image type in wParam is ignored; the previous handle is returned.
      HBITMAP old = s.image;
      s.image = reinterpret_cast<HBITMAP>(lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(s.image);
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterButtonClass() {
  WindowClass wc;
  wc.name = L"Button";
  wc.proc = ButtonProc;
  // makeWrapper builds a new CButton on the heap for windows of this class.
  wc.makeWrapper = [] { return static_cast<CWnd*>(new CButton); };
  RegisterBuiltinClass(wc);
}

}  // namespace platform::ui

BOOL CButton::Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  // The class name must match the one that RegisterButtonClass registers.
  return CWnd::Create(L"Button", text, style, rect, parent, id);
}
int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
void CButton::SetState(BOOL highlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(highlight)); }
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT style, BOOL redraw) { SendMessage(BM_SETSTYLE, style, redraw); }
HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
  return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CButton::GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP)); }
