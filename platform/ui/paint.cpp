// Invalidation and the paint pass.
#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/display.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/paint_internal.h"
#include "platform/ui/thread_queue.h"
#include "platform/ui/window.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

// A bound on the windows painted by one PaintWaitingWindows.
constexpr int kPaintPassesPerCall = 16;

// Rectangles that only touch give nothing: {0,0,10,10} and {10,0,20,10} yield r.left = r.right =
// 10, so the result is false. On false, *out is left untouched. Because r is computed first, out
// may alias a or b, as ClientPlacement relies on.
bool Intersect(const RECT& a, const RECT& b, RECT* out) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (r.right <= r.left || r.bottom <= r.top) return false;
  *out = r;
  return true;
}

RECT Offset(RECT r, POINT by) { return RECT{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y}; }

// The areas a top-level window keeps apart before it merges them.
constexpr std::size_t kDirtyAreas = 4;

// The bounding box of both rectangles; it may cover ground that lies in neither.
RECT Union(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}
// Edges count as inside, so a rectangle contains itself.
bool Contains(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}
// The product is computed in long long so that large widths times heights cannot overflow int.
long long AreaOf(const RECT& r) { return static_cast<long long>(r.right - r.left) * (r.bottom - r.top); }

// One more area to repaint: dropped when an area already covers it; past the
// limit, merged into the area it grows least.
void AddDirtyArea(std::vector<RECT>& areas, const RECT& area) {
  for (const RECT& kept : areas) {
    // An area already covered adds nothing to repaint.
    if (Contains(kept, area)) return;
  }
  // Areas the new one covers are dropped, so the kept list holds no area inside another.
  std::erase_if(areas, [&area](const RECT& kept) { return Contains(area, kept); });
  if (areas.size() < kDirtyAreas) {
    areas.push_back(area);
    return;
  }
  // Past the limit, the merge goes to the area whose bounding box grows least; the strict < keeps
  // the first on ties. Example: kept {0,0,10,10} and {100,100,110,110}, new {10,0,20,10}. The
  // first grows by 200−100 = 100, the second by 100·110−100 = 10900, so the first becomes
  // {0,0,20,10}.
  RECT* best = &areas.front();
  long long bestGrowth = -1;
  for (RECT& kept : areas) {
    const long long growth = AreaOf(Union(kept, area)) - AreaOf(kept);
    if (bestGrowth < 0 || growth < bestGrowth) {
      best = &kept;
      bestGrowth = growth;
    }
  }
  *best = Union(*best, area);
}

// The paint in progress on this thread, for BeginPaint and CPaintDC.
struct PaintContext {
  HWND hwnd = nullptr;
  Surface* surface = nullptr;
  POINT origin;  // client (0,0) in surface coordinates
  RECT clip;     // surface coordinates
  std::unique_ptr<CDC> dc;  // BeginPaint's device context
  // Links to the paint that was running when this one began, so that nested paints restore it in
  // LIFO order.
  PaintContext* previous = nullptr;
};
// Each thread sees only its own paint, so a CPaintDC built on another thread never picks up this
// one.
thread_local PaintContext* t_paint = nullptr;

bool RedrawAllowed(HWND hwnd) {
  // Walks from the window up to and including its top-level window. One WM_SETREDRAW-disabled
  // window on that path blocks the whole subtree.
  for (auto w = Find(hwnd); w; w = IsTopLevel(*w) ? nullptr : Find(w->parent)) {
    if (!w->redraw) return false;
  }
  return true;
}

// Where a window's client area lies within its top-level surface, and the
// part of it that its ancestors let show.
bool ClientPlacement(HWND hwnd, POINT* origin, RECT* clip) {
  auto w = Find(hwnd);
  HWND top = TopLevelOf(hwnd);
  auto t = Find(top);
  if (!w || !t) return false;
  const POINT screen = ClientOriginOnScreen(hwnd);
  *origin = POINT{screen.x - t->rect.left, screen.y - t->rect.top};
  const RECT c = ClientRectInWindow(*w);
  RECT visible = Offset(RECT{0, 0, c.right - c.left, c.bottom - c.top}, *origin);
  // Each ancestor clips the client area to its own client rectangle. The top-level window's
  // placement comes from ClientOffset, the others from their screen origin. An empty intersection
  // returns false, and *clip is left unset.
  for (auto a = w; a && !IsTopLevel(*a); a = Find(a->parent)) {
    auto p = Find(a->parent);
    if (!p) return false;
    POINT po;
    if (p->handle == top) {
      po = ClientOffset(*p);
    } else {
      const POINT ps = ClientOriginOnScreen(p->handle);
      po = POINT{ps.x - t->rect.left, ps.y - t->rect.top};
    }
    const RECT pc = ClientRectInWindow(*p);
    if (!Intersect(visible, Offset(RECT{0, 0, pc.right - pc.left, pc.bottom - pc.top}, po), &visible)) return false;
  }
  *clip = visible;
  return true;
}

void DrawNonClient(WindowData& w, Surface& surface, POINT origin, const RECT& clip) {
  const int width = w.rect.right - w.rect.left;
  const int height = w.rect.bottom - w.rect.top;
  RECT frame{0, 0, width, height};
  CDC dc;
  // frame starts as the whole window at (0,0) from origin. BF_ADJUST shrinks it after each edge,
  // so later edges and frames stack inward.
  dc.AttachSurface(&surface, origin, clip);
  if (w.exStyle & WS_EX_CLIENTEDGE) {
    dc.DrawEdge(&frame, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  } else if (w.exStyle & WS_EX_STATICEDGE) {
    dc.DrawEdge(&frame, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  }
  // A caption, or WS_DLGFRAME without WS_BORDER, or WS_EX_DLGMODALFRAME each earn the raised
  // dialog frame.
  if ((w.style & WS_CAPTION) == WS_CAPTION || (w.style & (WS_DLGFRAME | WS_BORDER)) == WS_DLGFRAME ||
      (w.exStyle & WS_EX_DLGMODALFRAME)) {
    dc.DrawEdge(&frame, EDGE_RAISED, BF_RECT | BF_ADJUST);
    dc.FrameRect(&frame, GetSysColorBrush(COLOR_BTNFACE));
  } else if (w.style & WS_BORDER) {
    dc.FrameRect(&frame, GetSysColorBrush(COLOR_WINDOWFRAME));
  }
  if ((w.style & WS_CAPTION) == WS_CAPTION) {
    const RECT client = ClientRectInWindow(w);
    // The caption is the SM_CYCAPTION-high strip directly above the client area, spanning the
    // client width.
    RECT caption{client.left, client.top - GetSystemMetrics(SM_CYCAPTION), client.right, client.top};
    dc.FillSolidRect(&caption, GetSysColor(COLOR_ACTIVECAPTION));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_CAPTIONTEXT));
    RECT text = caption;
    text.left += 4;
    dc.DrawText(w.text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
}

void PaintTree(HWND hwnd, Surface& surface, POINT windowOrigin, const RECT& bounds) {
  auto w = Find(hwnd);
  // Hidden or redraw-disabled windows are skipped together with all their children.
  if (!w || !(w->style & WS_VISIBLE) || !w->redraw) return;
  const RECT windowRect = Offset(RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top}, windowOrigin);
  RECT area;
  if (!Intersect(windowRect, bounds, &area)) return;
  DrawNonClient(*w, surface, windowOrigin, area);

  const RECT c = ClientRectInWindow(*w);
  const POINT clientOrigin{windowOrigin.x + c.left, windowOrigin.y + c.top};
  RECT clientArea;
  if (!Intersect(Offset(RECT{0, 0, c.right - c.left, c.bottom - c.top}, clientOrigin), area, &clientArea)) return;

  // Pushed so that BeginPaint and CPaintDC inside the WM_PAINT handler attach to this surface and
  // clip through AttachClientDC.
  PaintContext context;
  context.hwnd = hwnd;
  context.surface = &surface;
  context.origin = clientOrigin;
  context.clip = clientArea;
  context.previous = t_paint;
  t_paint = &context;
  {
    // The erase DC lives only in this block, so it is destroyed before WM_PAINT runs.
    CDC dc;
    dc.AttachSurface(&surface, clientOrigin, clientArea);
    SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  }
  SendMessageW(hwnd, WM_PAINT, 0, 0);
  t_paint = context.previous;

  // The window is looked up again because the handlers may have destroyed it. Children are
  // iterated over a copy, since handlers may change the list.
  auto again = Find(hwnd);
  if (!again) return;
  for (HWND child : std::vector<HWND>(again->children)) {
    auto cw = Find(child);
    if (!cw) continue;
    // Children paint after their parent and so draw over it. Each child's rect is relative to the
    // parent's client area, and clientArea keeps the child inside it.
    PaintTree(child, surface, POINT{clientOrigin.x + cw->rect.left, clientOrigin.y + cw->rect.top}, clientArea);
  }
}

}  // namespace

HWND NextTopLevelToPaint(ThreadQueue& q) {
  for (HWND top : TopLevelWindows()) {
    auto t = Find(top);
    // Only windows served by this queue are considered. The lock guards dirty against
    // InvalidateRect on the same queue.
    if (!t || t->queue.get() != &q) continue;
    std::lock_guard lock(q.mutex);
    if (t->dirty.empty()) continue;
    if (t->style & WS_VISIBLE) return top;
    // A hidden window's pending areas are discarded rather than kept for later.
    t->dirty.clear();
  }
  return nullptr;
}

void PaintTopLevel(HWND top) {
  auto t = Find(top);
  if (!t || !t->surface) return;
  std::vector<RECT> dirty;
  {
    std::lock_guard lock(t->queue->mutex);
    if (t->dirty.empty()) return;
    // The list is swapped out under the lock, so any invalidation made during painting lands in a
    // fresh list and earns another pass.
    dirty.swap(t->dirty);
  }
  const int width = t->rect.right - t->rect.left;
  const int height = t->rect.bottom - t->rect.top;
  // max(1, …) keeps the surface at least 1×1. After a resize, the whole window is repainted in
  // place of the old areas.
  if (t->surface->Width() != std::max(1, width) || t->surface->Height() != std::max(1, height)) {
    // The same surface object takes the new image: a reader may hold it.
    *t->surface = std::move(*CurrentDisplay().MakeSurface(top, std::max(1, width), std::max(1, height)));
    dirty.assign(1, RECT{0, 0, width, height});
  }
  for (const RECT& area : dirty) {
    // Each area is painted and reported to the display separately.
    PaintTree(top, *t->surface, POINT{0, 0}, area);
    CurrentDisplay().SurfaceUpdated(top, area);
  }
}

void PaintWaitingWindows() {
  ThreadQueue* q = ThreadQueue::CurrentIfAny();
  if (q == nullptr) return;  // a worker: it has no windows
  // At most kPaintPassesPerCall top-level paints run per call; the rest wait for the next call. A
  // window invalidated during its own paint can be picked again within the same call.
  for (int i = 0; i < kPaintPassesPerCall; ++i) {
    const HWND top = NextTopLevelToPaint(*q);
    if (!top) break;
    PaintTopLevel(top);
  }
  // Also what the screen asks to see again (a window uncovered).
  CurrentDisplay().ShowPainted();
}

void PaintTopLevelNow(HWND top) { PaintTopLevel(top); }

// Device context of a window's client area outside the paint pass (GetDC,
// CClientDC) or inside it (BeginPaint, CPaintDC).
bool AttachClientDC(CDC& dc, HWND hwnd, bool forPaint, RECT* paintRect) {
  // Inside the current paint of this very window, the DC clips to the area being painted.
  // paintRect is converted to client coordinates: origin {5,30} and clip {5,30,105,80} give
  // {0,0,100,50}.
  if (forPaint && t_paint && t_paint->hwnd == hwnd) {
    dc.AttachSurface(t_paint->surface, t_paint->origin, t_paint->clip);
    if (paintRect) {
      *paintRect = Offset(t_paint->clip, POINT{-t_paint->origin.x, -t_paint->origin.y});
    }
    return true;
  }
  auto t = Find(TopLevelOf(hwnd));
  POINT origin;
  RECT clip;
  // Only the window's own thread draws into its surface.
  if (!t || !t->surface || !CheckOwnerThread(*t, "GetDC") || !ClientPlacement(hwnd, &origin, &clip)) {
    // One shared 1×1 surface serves every failed attach; with an empty clip, nothing is drawn into
    // it.
    static Surface scratch(1, 1);  // draws nowhere
    dc.AttachSurface(&scratch, POINT{0, 0}, RECT{0, 0, 0, 0});
    if (paintRect) *paintRect = RECT{};
    return false;
  }
  dc.AttachSurface(t->surface.get(), origin, clip);
  if (paintRect) *paintRect = Offset(clip, POINT{-origin.x, -origin.y});
  return true;
}

void ClientDrawn(HWND hwnd) {
  POINT origin;
  RECT clip;
  HWND top = TopLevelOf(hwnd);
  // This tells the display that the client area changed when drawing happened outside a paint
  // pass.
  if (top && ClientPlacement(hwnd, &origin, &clip)) CurrentDisplay().SurfaceUpdated(top, clip);
}

}  // namespace platform::ui

using namespace platform::ui;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL) {
  auto w = Find(hwnd);
  if (!w) return FALSE;
  // Calls from another thread are posted to the window's owner thread.
  if (!IsOwnerThread(*w)) return PostInvalidate(hwnd, rect);
  // A hidden or redraw-disabled window records nothing, yet the call still reports success.
  if (!IsReallyVisible(hwnd) || !RedrawAllowed(hwnd)) return TRUE;
  HWND top = TopLevelOf(hwnd);
  auto t = Find(top);
  if (!t) return FALSE;
  RECT area;
  // rect is in client coordinates and is clipped to the visible client area.
  if (rect) {
    POINT origin;
    RECT clip;
    if (!ClientPlacement(hwnd, &origin, &clip)) return TRUE;
    if (!Intersect(Offset(*rect, origin), clip, &area)) return TRUE;
  } else {
    // The whole window, frame included.
    const POINT screen{w->rect.left, w->rect.top};
    POINT topLeft = screen;
    if (!IsTopLevel(*w)) {
      const POINT parentOrigin = ClientOriginOnScreen(w->parent);
      topLeft = POINT{parentOrigin.x + w->rect.left, parentOrigin.y + w->rect.top};
    }
    // For a top-level window, topLeft equals t->rect's corner, so o is {0,0} and the area is the
    // whole surface.
    const POINT o{topLeft.x - t->rect.left, topLeft.y - t->rect.top};
    area = Offset(RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top}, o);
    if (!Intersect(area, RECT{0, 0, t->rect.right - t->rect.left, t->rect.bottom - t->rect.top}, &area)) return TRUE;
  }
  {
    std::lock_guard lock(t->queue->mutex);
    AddDirtyArea(t->dirty, area);
  }
  // The area is added under the queue lock, then the queue is woken so that PaintWaitingWindows
  // runs.
  RequestPaint(*t->queue);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT*) { return IsWindow(hwnd); }

BOOL UpdateWindow(HWND hwnd) {
  HWND top = TopLevelOf(hwnd);
  if (!top) return FALSE;
  if (auto t = Find(top); t && !IsOwnerThread(*t)) return CallOnOwnerThread(top, [top] { return UpdateWindow(top); });
  // The whole top-level window is painted, not only hwnd, and only its pending areas. From another
  // thread, the call runs on the owner thread.
  PaintTopLevel(top);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, void*, UINT flags) {
  // Invalidating comes before updating, so that RDW_UPDATENOW paints the area just added.
  if (flags & RDW_INVALIDATE) InvalidateRect(hwnd, rect, (flags & RDW_ERASE) != 0);
  if (flags & RDW_UPDATENOW) UpdateWindow(hwnd);
  return IsWindow(hwnd);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  auto dc = std::make_unique<CDC>();
  RECT rect;
  AttachClientDC(*dc, hwnd, true, &rect);
  HDC hdc = dc->GetSafeHdc();
  if (paint) {
    paint->hdc = hdc;
    paint->fErase = FALSE;
    paint->rcPaint = rect;
  }
  // The CDC leaves the unique_ptr, and EndPaint deletes it through FromHandle, so every BeginPaint
  // needs a matching EndPaint.
  dc.release();  // EndPaint deletes it
  return hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (paint) delete CDC::FromHandle(paint->hdc);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  // ReleaseDC deletes this CDC and reports the drawn area.
  auto* dc = new CDC;
  AttachClientDC(*dc, hwnd, false, nullptr);
  return dc->GetSafeHdc();
}

int ReleaseDC(HWND hwnd, HDC dc) {
  if (!dc) return 0;
  delete CDC::FromHandle(dc);
  // The drawing is shown only once the DC is released.
  ClientDrawn(hwnd);
  return 1;
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
  RECT rect;
  AttachClientDC(*this, m_hWnd, true, &rect);
  m_ps.hdc = GetSafeHdc();
  m_ps.rcPaint = rect;
}

// No report to the display is made here, because PaintTopLevel reports each area after its pass.
CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { AttachClientDC(*this, m_hWnd, false, nullptr); }

// Reports the whole visible client area as changed when the CClientDC goes out of scope.
CClientDC::~CClientDC() { ClientDrawn(m_hWnd); }
