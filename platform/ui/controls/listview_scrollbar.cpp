// The list view's vertical scroll bar. The window layer leaves the strip of
// SM_CXVSCROLL pixels right of the client area of a WS_VSCROLL window to the
// window; the list draws a classic bar there and turns presses on it into
// WM_VSCROLL requests to itself, so that classes built on the list see them.
#include <algorithm>

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls/listview_state.h"

namespace platform::ui::listview {

namespace {

enum class Part { None, UpArrow, PageUp, Thumb, PageDown, DownArrow };

// The bar's parts, as offsets from the client area's top (the strip's top).
struct Bar {
  RECT strip;  // window coordinates
  int arrow = 0;
  int trackTop = 0;
  int trackBottom = 0;
  bool hasThumb = false;
  int thumbTop = 0;
  int thumbBottom = 0;
};

constexpr int kMinThumb = 8;

Bar Geometry(HWND hwnd, const WindowData& w) {
  const RECT client = ClientRectInWindow(w);
  Bar bar;
  bar.strip = RECT{client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
  const int height = static_cast<int>(client.bottom - client.top);
  bar.arrow = std::min(GetSystemMetrics(SM_CYVSCROLL), height / 2);
  bar.trackTop = bar.arrow;
  bar.trackBottom = height - bar.arrow;
  const int track = bar.trackBottom - bar.trackTop;
  const int count = static_cast<int>(StateOf(w).items.size());
  const int maxTop = MaxTop(hwnd, w);
  if (maxTop <= 0 || track < kMinThumb || count <= 0) return bar;
  const int thumb = std::clamp(track * CountPerPage(hwnd, w) / count, kMinThumb, track);
  bar.hasThumb = true;
  bar.thumbTop = bar.trackTop + (track - thumb) * StateOf(w).top / maxTop;
  bar.thumbBottom = bar.thumbTop + thumb;
  return bar;
}

Part PartAt(const Bar& bar, int y) {
  const int height = static_cast<int>(bar.strip.bottom - bar.strip.top);
  if (y < bar.arrow) return Part::UpArrow;
  if (y >= height - bar.arrow) return Part::DownArrow;
  if (!bar.hasThumb) return Part::None;
  if (y < bar.thumbTop) return Part::PageUp;
  if (y < bar.thumbBottom) return Part::Thumb;
  return Part::PageDown;
}

// What a press on a part asks for; the thumb is dragged instead.
bool RequestOf(Part part, UINT* code) {
  struct Row {
    Part part;
    UINT code;
  };
  static constexpr Row kRequests[] = {
      {Part::UpArrow, SB_LINEUP},
      {Part::PageUp, SB_PAGEUP},
      {Part::PageDown, SB_PAGEDOWN},
      {Part::DownArrow, SB_LINEDOWN},
  };
  for (const Row& r : kRequests) {
    if (r.part == part) {
      *code = r.code;
      return true;
    }
  }
  return false;
}

void RequestScroll(HWND hwnd, UINT code, int position = 0) {
  SendMessageW(hwnd, WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(position)), 0);
}

RECT Intersection(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// A device context on the top-level surface whose logical coordinates are
// the window's own (window rectangle at 0,0), clipped to part and to the
// client areas of the window's ancestors.
bool AttachWindowDC(CDC& dc, HWND hwnd, const WindowData& w, const RECT& part) {
  auto top = Find(TopLevelOf(hwnd));
  if (!top || !top->surface) return false;
  POINT origin{0, 0};
  if (!IsTopLevel(w)) {
    const POINT parent = ClientOriginOnScreen(w.parent);
    origin = POINT{parent.x + w.rect.left - top->rect.left, parent.y + w.rect.top - top->rect.top};
  }
  RECT clip{part.left + origin.x, part.top + origin.y, part.right + origin.x, part.bottom + origin.y};
  for (auto a = Find(hwnd); a && !IsTopLevel(*a); a = Find(a->parent)) {
    auto p = Find(a->parent);
    if (!p) return false;
    const POINT client = ClientOriginOnScreen(p->handle);
    const RECT inner = ClientRectInWindow(*p);
    const LONG left = client.x - top->rect.left;
    const LONG up = client.y - top->rect.top;
    clip = Intersection(clip, RECT{left, up, left + inner.right - inner.left, up + inner.bottom - inner.top});
  }
  if (clip.right <= clip.left || clip.bottom <= clip.top) return false;
  dc.AttachSurface(top->surface.get(), origin, clip);
  return true;
}

void DrawButton(CDC& dc, RECT box) {
  dc.FillSolidRect(&box, GetSysColor(COLOR_BTNFACE));
  dc.DrawEdge(&box, EDGE_RAISED, BF_RECT);
}

void DrawArrow(CDC& dc, const RECT& box, bool up, bool enabled) {
  DrawButton(dc, box);
  const COLORREF color = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  const int cx = (box.left + box.right) / 2;
  const int cy = (box.top + box.bottom) / 2;
  // A triangle of four rows, one pixel wider each row away from the tip.
  for (int row = 0; row < 4; ++row) {
    const int y = up ? cy - 2 + row : cy + 1 - row;
    dc.FillSolidRect(cx - row, y, 2 * row + 1, 1, color);
  }
}

}  // namespace

bool OnScrollBar(const WindowData& w, POINT screen) {
  if (!(w.style & WS_VSCROLL)) return false;
  RECT window;
  if (!GetWindowRect(w.handle, &window)) return false;
  const RECT strip = Geometry(w.handle, w).strip;
  const POINT p{screen.x - window.left, screen.y - window.top};
  return p.x >= strip.left && p.x < strip.right && p.y >= strip.top && p.y < strip.bottom;
}

void PaintScrollBar(HWND hwnd, WindowData& w) {
  if (!(w.style & WS_VSCROLL)) return;
  const Bar bar = Geometry(hwnd, w);
  CDC dc;
  if (!AttachWindowDC(dc, hwnd, w, bar.strip)) return;
  const RECT& s = bar.strip;
  const bool enabled = bar.hasThumb && !(w.style & WS_DISABLED);
  dc.FillSolidRect(&s, GetSysColor(COLOR_SCROLLBAR));
  DrawArrow(dc, RECT{s.left, s.top, s.right, s.top + bar.arrow}, true, enabled);
  DrawArrow(dc, RECT{s.left, s.bottom - bar.arrow, s.right, s.bottom}, false, enabled);
  if (bar.hasThumb) DrawButton(dc, RECT{s.left, s.top + bar.thumbTop, s.right, s.top + bar.thumbBottom});
}

void ScrollBarPress(HWND hwnd, WindowData& w, POINT screen) {
  POINT p = screen;
  ScreenToClient(hwnd, &p);
  const Bar bar = Geometry(hwnd, w);
  const Part part = PartAt(bar, p.y);
  if (part == Part::Thumb) {
    StateOf(w).thumb = ThumbDrag{true, p.y - bar.thumbTop, StateOf(w).top};
    SetCapture(hwnd);
    return;
  }
  UINT code = 0;
  if (!RequestOf(part, &code)) return;
  RequestScroll(hwnd, code);
  RequestScroll(hwnd, SB_ENDSCROLL);
}

void ScrollBarDrag(HWND hwnd, WindowData& w, POINT client) {
  ThumbDrag& drag = StateOf(w).thumb;
  if (!drag.active) return;
  const Bar bar = Geometry(hwnd, w);
  const int room = (bar.trackBottom - bar.trackTop) - (bar.thumbBottom - bar.thumbTop);
  const int maxTop = MaxTop(hwnd, w);
  const int offset = client.y - drag.grab - bar.trackTop;
  const int position = room > 0 ? std::clamp((offset * maxTop + room / 2) / room, 0, maxTop) : 0;
  if (position == drag.position) return;
  drag.position = position;
  RequestScroll(hwnd, SB_THUMBTRACK, position);
}

void ScrollBarRelease(HWND hwnd, WindowData& w) {
  ThumbDrag& drag = StateOf(w).thumb;
  if (!drag.active) return;
  drag.active = false;
  const int position = drag.position;
  RequestScroll(hwnd, SB_THUMBPOSITION, position);
  RequestScroll(hwnd, SB_ENDSCROLL);
  if (GetCapture() == hwnd) ReleaseCapture();
}

}  // namespace platform::ui::listview
