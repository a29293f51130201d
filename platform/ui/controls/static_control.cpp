// The static control: text, bitmap, rectangles, etched lines, owner-drawn.
#include <algorithm>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

// Per-window state of a static control. image is the bitmap painted for SS_BITMAP, while loaded is
// the only handle this code deletes (at WM_NCDESTROY), so a bitmap passed in through STM_SETIMAGE
// stays the caller's to free.
struct StaticState : ControlState {
  HBITMAP image = nullptr;
  HBITMAP loaded = nullptr;  // the template's own picture, owned by the control
};

// Maps the static's style to DrawText flags. The type bits select one row; the types are distinct,
// so at most one row matches, and an unlisted type falls back to left-aligned wrapped text.
// SS_CENTERIMAGE and SS_ENDELLIPSIS then force a single line. Example: SS_CENTER | SS_CENTERIMAGE
// gives DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS.
UINT TextFormat(DWORD style) {
  struct Row {
    DWORD type;
    UINT format;
  };
  static constexpr Row kFormats[] = {
      {SS_LEFT, DT_LEFT | DT_WORDBREAK},
      {SS_CENTER, DT_CENTER | DT_WORDBREAK},
      {SS_RIGHT, DT_RIGHT | DT_WORDBREAK},
      {SS_SIMPLE, DT_LEFT | DT_SINGLELINE},
      {SS_LEFTNOWORDWRAP, DT_LEFT},
  };
  UINT format = DT_LEFT | DT_WORDBREAK;
  for (const Row& r : kFormats) {
    if (r.type == (style & SS_TYPEMASK)) format = r.format;
  }
  format |= DT_EXPANDTABS;
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
  if (style & SS_ENDELLIPSIS) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_END_ELLIPSIS;
  return format;
}

// Paints the whole client area. Filled rectangles, frames, etched lines and owner-drawn statics
// return before any background is drawn. Every other type first gets the parent's
// WM_CTLCOLORSTATIC brush, then a bitmap, nothing more (icons), or the window text.
void PaintStatic(HWND hwnd, WindowData& w, CDC& dc) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  const DWORD type = w.style & SS_TYPEMASK;
  switch (type) {
    case SS_BLACKRECT: dc.FillSolidRect(&rc, GetSysColor(COLOR_3DDKSHADOW)); return;
    case SS_GRAYRECT: dc.FillSolidRect(&rc, GetSysColor(COLOR_BTNSHADOW)); return;
    case SS_WHITERECT: dc.FillSolidRect(&rc, GetSysColor(COLOR_BTNHIGHLIGHT)); return;
    case SS_BLACKFRAME: dc.FrameRect(&rc, GetSysColorBrush(COLOR_3DDKSHADOW)); return;
    case SS_GRAYFRAME: dc.FrameRect(&rc, GetSysColorBrush(COLOR_BTNSHADOW)); return;
    case SS_WHITEFRAME: dc.FrameRect(&rc, GetSysColorBrush(COLOR_BTNHIGHLIGHT)); return;
    // An etched line is a strip two pixels thick along the top edge (or, for SS_ETCHEDVERT, the
    // left edge), whatever the control's height or width.
    case SS_ETCHEDHORZ: rc.bottom = rc.top + 2; dc.DrawEdge(&rc, EDGE_ETCHED, BF_TOP | BF_BOTTOM); return;
    case SS_ETCHEDVERT: rc.right = rc.left + 2; dc.DrawEdge(&rc, EDGE_ETCHED, BF_LEFT | BF_RIGHT); return;
    case SS_ETCHEDFRAME: dc.DrawEdge(&rc, EDGE_ETCHED, BF_RECT); return;
    // The parent does the drawing. It receives the control id, the whole client rectangle and this
    // paint's DC, with ODS_DISABLED set from WS_DISABLED.
    case SS_OWNERDRAW: {
      DRAWITEMSTRUCT dis;
      dis.CtlType = ODT_STATIC;
      dis.CtlID = static_cast<UINT>(w.id);
      dis.itemAction = ODA_DRAWENTIRE;
      dis.itemState = (w.style & WS_DISABLED) ? ODS_DISABLED : 0;
      dis.hwndItem = hwnd;
      dis.hDC = dc.GetSafeHdc();
      dis.rcItem = rc;
      SendMessageW(GetParent(hwnd), WM_DRAWITEM, static_cast<WPARAM>(w.id), reinterpret_cast<LPARAM>(&dis));
      return;
    }
    default: break;
  }

  HBRUSH brush = ControlColor(hwnd, dc, WM_CTLCOLORSTATIC);
  dc.FillRect(&rc, brush);
  if (type == SS_BITMAP) {
    auto* state = dynamic_cast<StaticState*>(w.state.get());
    if (!state || !state->image) return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* bitmap = CBitmap::FromHandle(state->image);
    BITMAP info{};
    bitmap->GetBitmap(&info);
    CBitmap* old = memory.SelectObject(bitmap);
    int x = 0;
    int y = 0;
    // The picture sits at the client origin unless SS_CENTERIMAGE centres it. A 60x20 bitmap in a
    // 100x50 client goes to (20, 15); a bitmap larger than the client gets negative offsets and is
    // clipped on both sides.
    if (w.style & SS_CENTERIMAGE) {
      x = (rc.right - info.bmWidth) / 2;
      y = (rc.bottom - info.bmHeight) / 2;
    }
    dc.BitBlt(x, y, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
    // The previous bitmap is selected back into the memory DC before the DC goes out of scope.
    memory.SelectObject(old);
    return;
  }
  if (type == SS_ICON) return;
  // Text statics draw in the control font, in gray when disabled, across the whole client
  // rectangle.
  CFont* oldFont = SelectControlFont(dc, w);
  if (w.style & WS_DISABLED) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  dc.DrawText(w.text.c_str(), -1, &rc, TextFormat(w.style));
  dc.SelectObject(oldFont);
}

// Sizes a bitmap static to its picture, as the standard control does.
void FitToImage(HWND hwnd, WindowData& w, HBITMAP image) {
  // A null image, SS_CENTERIMAGE or SS_REALSIZECONTROL leaves the size alone. Otherwise the window
  // takes the bitmap's exact width and height and keeps its position.
  if (!image || (w.style & (SS_CENTERIMAGE | SS_REALSIZECONTROL))) return;
  BITMAP info{};
  CBitmap::FromHandle(image)->GetBitmap(&info);
  SetWindowPos(hwnd, nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A bitmap static whose template text is "#<id>" shows that bitmap from the
// start, as a resource picture does.
void LoadTemplatePicture(HWND hwnd, WindowData& w, StaticState& state) {
  // Only bitmap statics with at least one character after '#' qualify. Any non-digit abandons the
  // load, so "#12" loads bitmap 12 and "#1a" loads nothing.
  if ((w.style & SS_TYPEMASK) != SS_BITMAP || w.text.size() < 2 || w.text[0] != L'#') return;
  UINT id = 0;
  for (std::size_t i = 1; i < w.text.size(); ++i) {
    // The range check runs before each digit is added, so parsing gives up once the running value
    // has passed 0xFFFF.
    if (w.text[i] < L'0' || w.text[i] > L'9' || id > 0xFFFF) return;
    id = id * 10 + static_cast<UINT>(w.text[i] - L'0');
  }
  // The handle is stored in both fields: image is what gets painted and may later be replaced,
  // while loaded keeps the handle for deletion.
  state.loaded = LoadBitmapW(nullptr, MAKEINTRESOURCEW(id));
  state.image = state.loaded;
  FitToImage(hwnd, w, state.image);
}

// Window procedure of the "Static" class. A message for a window with no WindowData returns 0
// without default handling.
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_CREATE: {
      auto state = std::make_unique<StaticState>();
      // SS_SUNKEN becomes the WS_EX_STATICEDGE extended style at creation.
      if (w->style & SS_SUNKEN) w->exStyle |= WS_EX_STATICEDGE;
      LoadTemplatePicture(hwnd, *w, *state);
      w->state = std::move(state);
      return 0;
    }
    case WM_NCDESTROY:
      // Only the template picture is freed here; handles given through STM_SETIMAGE are not.
      if (auto* state = dynamic_cast<StaticState*>(w->state.get()); state && state->loaded) {
        DeleteObject(state->loaded);
      }
      return DefWindowProcW(hwnd, message, wParam, lParam);
    // Without SS_NOTIFY the control reports itself transparent, so mouse input goes to whatever
    // lies beneath and the click notifications below are not sent.
    case WM_NCHITTEST: return (w->style & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_LBUTTONDOWN:
      if (w->style & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (w->style & SS_NOTIFY) NotifyParent(hwnd, STN_DBLCLK);
      return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    // Repaints so the text switches between its normal colour and gray.
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_ERASEBKGND: return 1;  // painted with the text
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { PaintStatic(hwnd, *w, dc); });
    // Only IMAGE_BITMAP is accepted. The control adopts the new handle, resizes to it, repaints,
    // and returns the previous handle, which may be the template picture the control still deletes
    // at destruction.
    case STM_SETIMAGE: {
      auto* state = dynamic_cast<StaticState*>(w->state.get());
      if (!state || wParam != IMAGE_BITMAP) return 0;
      HBITMAP old = state->image;
      state->image = reinterpret_cast<HBITMAP>(lParam);
      FitToImage(hwnd, *w, state->image);
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE: {
      auto* state = dynamic_cast<StaticState*>(w->state.get());
      return state && wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(state->image) : 0;
    }
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

// Registers the "Static" class with its procedure and a factory that wraps each new window of the
// class in a CStatic.
void RegisterStaticClass() {
  WindowClass wc;
  wc.name = L"Static";
  wc.proc = StaticProc;
  wc.makeWrapper = [] { return static_cast<CWnd*>(new CStatic); };
  RegisterBuiltinClass(wc);
}

}  // namespace platform::ui

BOOL CStatic::Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"Static", text, style, rect, parent, id);
}
// Returns the handle that was shown before; no handle is deleted here.
HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
  return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CStatic::GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }
