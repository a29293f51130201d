// The list view control, report view: its class procedure and registration.
// Items and columns live in listview_items.cpp, geometry in
// listview_layout.cpp, painting in listview_paint.cpp and the scroll bar in
// listview_scrollbar.cpp.
#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/controls/listview_state.h"
#include "platform/ui/controls/registration.h"

namespace platform::ui {

namespace listview {

State& StateOf(WindowData& w) {
  if (!w.state) {
    auto s = std::make_unique<State>();
    s->bkColor = GetSysColor(COLOR_WINDOW);
    s->textColor = GetSysColor(COLOR_WINDOWTEXT);
    s->textBkColor = GetSysColor(COLOR_WINDOW);
    w.state = std::move(s);
  }
  return static_cast<State&>(*w.state);
}

const State& StateOf(const WindowData& w) { return StateOf(const_cast<WindowData&>(w)); }

namespace {

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// The header is a child at the top; without sort buttons it takes no clicks
// as buttons, and with LVS_NOCOLUMNHEADER it exists but stays hidden, so that
// its columns can still be counted and laid out.
void CreateHeader(HWND hwnd, WindowData& w) {
  const DWORD style = WS_CHILD | HDS_HORZ | ((w.style & LVS_NOSORTHEADER) ? 0 : HDS_BUTTONS) |
                      ((w.style & LVS_NOCOLUMNHEADER) ? HDS_HIDDEN : WS_VISIBLE);
  StateOf(w).header = CreateWindowExW(0, L"SysHeader32", L"", style, 0, 0, 0, 0, hwnd, nullptr, nullptr, nullptr);
}

void Create(HWND hwnd, WindowData& w) {
  CreateHeader(hwnd, w);
  MeasureRows(hwnd, w);
  LayoutHeader(hwnd, w);
}

void FontChanged(HWND hwnd, WindowData& w, WPARAM font, LPARAM redraw) {
  DefWindowProcW(hwnd, WM_SETFONT, font, redraw);
  if (HWND header = StateOf(w).header) SendMessageW(header, WM_SETFONT, font, redraw);
  MeasureRows(hwnd, w);
  LayoutHeader(hwnd, w);
  UpdateScrollBar(hwnd, w);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void Resized(HWND hwnd, WindowData& w) {
  LayoutHeader(hwnd, w);
  UpdateScrollBar(hwnd, w);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void FocusChanged(HWND hwnd, WindowData& w, bool focused) {
  StateOf(w).focused = focused;
  InvalidateRect(hwnd, nullptr, TRUE);
  NMHDR nm;
  Notify(hwnd, nm, focused ? NM_SETFOCUS : NM_KILLFOCUS);
}

// Notifications of the header: kept in step with, then passed on to the
// parent as the header's own.
LRESULT HeaderNotification(HWND hwnd, WindowData& w, WPARAM wParam, LPARAM lParam) {
  auto* nm = reinterpret_cast<NMHEADERW*>(lParam);
  if (!nm || nm->hdr.hwndFrom != StateOf(w).header) return 0;
  const UINT code = nm->hdr.code;
  if (code == HDN_ITEMCHANGEDW) HeaderItemChanged(hwnd, *nm);
  if (code == HDN_DIVIDERDBLCLICKW) SetColumnWidth(hwnd, nm->iItem, LVSCW_AUTOSIZE);
  if (code == HDN_ITEMCLICKW) {
    NMLISTVIEW click;
    click.iSubItem = nm->iItem;
    Notify(hwnd, click.hdr, LVN_COLUMNCLICK);
  }
  HWND parent = GetParent(hwnd);
  return parent && IsWindow(hwnd) ? SendMessageW(parent, WM_NOTIFY, wParam, lParam) : 0;
}

LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  State& s = StateOf(*w);
  LRESULT result = 0;
  if (ListMessage(hwnd, *w, message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_CREATE: Create(hwnd, *w); return 0;
    case WM_SIZE: Resized(hwnd, *w); return 0;
    case WM_WINDOWPOSCHANGED:
      // An owner-drawn list asks its parent for the row height again.
      if (w->style & LVS_OWNERDRAWFIXED) MeasureRows(hwnd, *w);
      return 0;
    case WM_SETFONT: FontChanged(hwnd, *w, wParam, lParam); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
      PaintControl(hwnd, [&](CDC& dc) { Paint(hwnd, *w, dc); });
      PaintScrollBar(hwnd, *w);
      return 0;
    case WM_NCHITTEST:
      return OnScrollBar(*w, PointOf(lParam)) ? kHitVScroll : DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_NCLBUTTONDOWN:
      if (static_cast<int>(wParam) == kHitVScroll) ScrollBarPress(hwnd, *w, PointOf(lParam));
      return 0;
    case WM_LBUTTONDOWN: Press(hwnd, *w, PointOf(lParam), wParam, NM_CLICK); return 0;
    case WM_LBUTTONDBLCLK: Press(hwnd, *w, PointOf(lParam), wParam, NM_DBLCLK); return 0;
    case WM_RBUTTONDOWN: Press(hwnd, *w, PointOf(lParam), wParam, NM_RCLICK); return 0;
    case WM_MOUSEMOVE: ScrollBarDrag(hwnd, *w, PointOf(lParam)); return 0;
    case WM_LBUTTONUP: ScrollBarRelease(hwnd, *w); return 0;
    case WM_CAPTURECHANGED: s.thumb.active = false; return 0;
    case WM_KEYDOWN: KeyDown(hwnd, *w, static_cast<UINT>(wParam)); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS: FocusChanged(hwnd, *w, true); return 0;
    case WM_KILLFOCUS: FocusChanged(hwnd, *w, false); return 0;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_VSCROLL: VScroll(hwnd, *w, LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_MOUSEWHEEL: Wheel(hwnd, *w, static_cast<short>(HIWORD(wParam))); return 0;
    case WM_NOTIFY: return HeaderNotification(hwnd, *w, wParam, lParam);
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

}  // namespace listview

void RegisterListViewClass() {
  WindowClass wc;
  wc.name = L"SysListView32";
  wc.style = CS_DBLCLKS;
  wc.proc = listview::ListViewProc;
  wc.makeWrapper = [] { return static_cast<CWnd*>(new CListCtrl); };
  RegisterBuiltinClass(wc);
}

}  // namespace platform::ui
