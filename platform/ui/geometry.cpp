// Window and client rectangles, coordinate conversion, moving and hit tests.
#include <algorithm>

#include "platform/ui/display.h"
#include "platform/ui/input_state.h"
#include "platform/ui/window.h"
#include "platform/ui/window_data.h"

using namespace platform::ui;

namespace platform::ui {

// Finds the client area relative to the window's top-left by letting AdjustWindowRectEx grow an
// empty rectangle. The negated left and top are the client offset, and the right and bottom are
// the frame still to take off. Example: a frame of 3 and a caption of 18 give {-3,-21,3,3}, so a
// 200x100 window has client {3,21,197,97}, less any scroll bar widths.
RECT ClientRectInWindow(const WindowData& w) {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, w.style, FALSE, w.exStyle);
  RECT r{-frame.left, -frame.top, (w.rect.right - w.rect.left) - frame.right,
         (w.rect.bottom - w.rect.top) - frame.bottom};
  if (w.style & WS_VSCROLL) r.right -= GetSystemMetrics(SM_CXVSCROLL);
  if (w.style & WS_HSCROLL) r.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  // Clamps so that a window smaller than its frame and scroll bars gets an empty client area
  // rather than one with a negative size.
  r.right = std::max(r.left, r.right);
  r.bottom = std::max(r.top, r.bottom);
  return r;
}

}  // namespace platform::ui

// Grows the rectangle by one frame width on every side, chosen in this order: a sizing frame, else
// a dialog frame, else a thin border. Edge styles add to that width, and a full caption raises
// only the top. The menu argument is ignored.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle) {
  if (!rect) return FALSE;
  int frame = 0;
  if (style & WS_THICKFRAME) {
    frame = GetSystemMetrics(SM_CXFRAME);
  } else if ((style & WS_CAPTION) == WS_CAPTION || (style & (WS_DLGFRAME | WS_BORDER)) == WS_DLGFRAME ||
             (exStyle & WS_EX_DLGMODALFRAME)) {
    frame = GetSystemMetrics(SM_CXDLGFRAME);
  } else if (style & WS_BORDER) {
    frame = GetSystemMetrics(SM_CXBORDER);
  }
  if (exStyle & WS_EX_CLIENTEDGE) frame += GetSystemMetrics(SM_CXEDGE);
  if (exStyle & WS_EX_STATICEDGE) frame += GetSystemMetrics(SM_CXBORDER);
  rect->left -= frame;
  rect->top -= frame;
  rect->right += frame;
  rect->bottom += frame;
  if ((style & WS_CAPTION) == WS_CAPTION) rect->top -= GetSystemMetrics(SM_CYCAPTION);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  auto w = Find(hwnd);
  if (!w || !rect) return FALSE;
  // A call from another thread is rerun on the window's owner thread, where its data is read and
  // the rectangle is written.
  if (!IsOwnerThread(*w)) return CallOnOwnerThread(hwnd, [=] { return GetWindowRect(hwnd, rect); });
  // A top-level window keeps its rectangle in screen coordinates. A child keeps it in its parent's
  // client coordinates, so it is shifted by the parent's client origin on the screen.
  if (IsTopLevel(*w)) {
    *rect = w->rect;
    return TRUE;
  }
  const POINT origin = ClientOriginOnScreen(w->parent);
  *rect = RECT{w->rect.left + origin.x, w->rect.top + origin.y, w->rect.right + origin.x, w->rect.bottom + origin.y};
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  auto w = Find(hwnd);
  if (!w || !rect) return FALSE;
  if (!IsOwnerThread(*w)) return CallOnOwnerThread(hwnd, [=] { return GetClientRect(hwnd, rect); });
  const RECT c = ClientRectInWindow(*w);
  *rect = RECT{0, 0, c.right - c.left, c.bottom - c.top};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  auto w = Find(hwnd);
  if (!point || !w) return FALSE;
  if (!IsOwnerThread(*w)) return CallOnOwnerThread(hwnd, [=] { return ClientToScreen(hwnd, point); });
  const POINT o = ClientOriginOnScreen(hwnd);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  auto w = Find(hwnd);
  if (!point || !w) return FALSE;
  if (!IsOwnerThread(*w)) return CallOnOwnerThread(hwnd, [=] { return ScreenToClient(hwnd, point); });
  const POINT o = ClientOriginOnScreen(hwnd);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

// A null handle stands for the screen, with origin 0,0. Example: from's client origin at (100,50)
// and to's at (40,20) give dx 60 and dy 30, which are added to each of the count points. A handle
// that is not found is skipped in the thread check.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  // Runs on the thread of the windows; both must belong to it.
  for (HWND hwnd : {from, to}) {
    auto w = Find(hwnd);
    if (!w) continue;
    if (!IsOwnerThread(*w)) {
      return CallOnOwnerThread(hwnd, [=] { return MapWindowPoints(from, to, points, count); });
    }
  }
  const POINT a = from ? ClientOriginOnScreen(from) : POINT{0, 0};
  const POINT b = to ? ClientOriginOnScreen(to) : POINT{0, 0};
  const int dx = a.x - b.x;
  const int dy = a.y - b.y;
  for (UINT i = 0; i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // Packs the two offsets as 16-bit words, dx low and dy high; a negative offset keeps its
  // two's-complement low word.
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  auto w = Find(hwnd);
  if (!w) return FALSE;
  if (!IsOwnerThread(*w)) {
    return CallOnOwnerThread(hwnd, [=] { return SetWindowPos(hwnd, insertAfter, x, y, width, height, flags); });
  }
  const RECT old = w->rect;
  RECT r = old;
  // A move keeps the old size; a resize then sets the size from the possibly new left and top,
  // with negative sizes clamped to 0. Example: old {10,10,110,60} with x 20, y 30 and SWP_NOSIZE
  // gives {20,30,120,80}.
  if (!(flags & SWP_NOMOVE)) {
    r.right = x + (old.right - old.left);
    r.bottom = y + (old.bottom - old.top);
    r.left = x;
    r.top = y;
  }
  if (!(flags & SWP_NOSIZE)) {
    r.right = r.left + std::max(0, width);
    r.bottom = r.top + std::max(0, height);
  }
  const bool moved = r.left != old.left || r.top != old.top;
  const bool sized = (r.right - r.left) != (old.right - old.left) || (r.bottom - r.top) != (old.bottom - old.top);
  // Only child windows change z-order here; the order of top-level windows is left alone.
  if (!(flags & SWP_NOZORDER) && w->parent) MoveInZOrder(hwnd, insertAfter);
  const bool redraw = !(flags & SWP_NOREDRAW);
  // Invalidated before the rectangle changes, so the area the window leaves is repainted; the
  // invalidation at the end covers its new area.
  if ((moved || sized) && redraw) InvalidateRect(hwnd, nullptr, TRUE);  // old area
  w->rect = r;
  if (IsTopLevel(*w) && (moved || sized)) CurrentDisplay().TopLevelMoved(hwnd, r);
  if (moved || sized) {
    WINDOWPOS pos{hwnd, insertAfter, r.left, r.top, r.right - r.left, r.bottom - r.top, flags};
    CallWindow(*w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    // A WM_WINDOWPOSCHANGED handler may destroy the window, and then w must not be used again.
    if (!IsWindow(hwnd)) return TRUE;
    if (moved) CallWindow(*w, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(r.left), static_cast<WORD>(r.top)));
    if (sized) {
      RECT c;
      GetClientRect(hwnd, &c);
      // WM_SIZE carries the client size as GetClientRect gives it, not the window size.
      CallWindow(*w, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(c.right), static_cast<WORD>(c.bottom)));
    }
  }
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  if ((moved || sized || !(flags & SWP_NOZORDER)) && redraw) InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

namespace {

bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Deepest window under a point given in the parent's client coordinates: the
// children of a window come before it, and HTTRANSPARENT windows let the point
// through to what lies beneath. A disabled child hands the point to its
// parent (null: the parent takes it), as mouse input over it goes there.
HWND HitTestChildren(HWND parent, POINT clientPoint, int* hit) {
  // The first visible child that contains the point wins, in ChildrenOf's order, and its own
  // children are searched before it is asked for its hit code.
  for (HWND child : ChildrenOf(parent)) {
    auto c = Find(child);
    if (!c || !(c->style & WS_VISIBLE) || !Contains(c->rect, clientPoint)) continue;
    if (c->style & WS_DISABLED) return nullptr;
    const RECT cr = ClientRectInWindow(*c);
    // Moves the point into the child's client coordinates by subtracting the child's position in
    // the parent and its client offset inside its frame.
    const POINT inner{clientPoint.x - c->rect.left - cr.left, clientPoint.y - c->rect.top - cr.top};
    if (HWND deeper = HitTestChildren(child, inner, hit)) return deeper;
    POINT screen = clientPoint;
    ClientToScreen(parent, &screen);
    const int code = static_cast<int>(
        SendMessageW(child, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y))));
    if (code == HTTRANSPARENT) continue;
    *hit = code;
    return child;
  }
  return nullptr;
}

}  // namespace

namespace platform::ui {

// Walks the top-level windows from last to first, treating later ones as on top, and the first
// visible one that contains the point decides. A disabled top-level gets HTERROR without being
// asked; a point over no window gives null and HTNOWHERE.
HWND HitTest(POINT screenPoint, int* hitCode) {
  int hit = HTNOWHERE;
  const auto tops = TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    auto t = Find(*it);
    if (!t || !(t->style & WS_VISIBLE) || !Contains(t->rect, screenPoint)) continue;
    POINT client = screenPoint;
    ScreenToClient(*it, &client);
    HWND found = HitTestChildren(*it, client, &hit);
    if (!found) {
      found = *it;
      hit = (t->style & WS_DISABLED)
                ? HTERROR
                : static_cast<int>(SendMessageW(*it, WM_NCHITTEST, 0,
                                                MAKELPARAM(static_cast<WORD>(screenPoint.x),
                                                           static_cast<WORD>(screenPoint.y))));
    }
    if (hitCode) *hitCode = hit;
    return found;
  }
  if (hitCode) *hitCode = HTNOWHERE;
  return nullptr;
}

}  // namespace platform::ui

// Records a move the display has already made: the size is kept and only WM_MOVE is sent. Nothing
// happens for an unknown window, a child window or an unchanged position.
void platform::ui::NoteTopLevelMoved(HWND hwnd, POINT topLeft) {
  auto w = Find(hwnd);
  if (!w || !IsTopLevel(*w) || (w->rect.left == topLeft.x && w->rect.top == topLeft.y)) return;
  const int width = w->rect.right - w->rect.left;
  const int height = w->rect.bottom - w->rect.top;
  w->rect = RECT{topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height};
  CallWindow(*w, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(topLeft.x), static_cast<WORD>(topLeft.y)));
}

HWND WindowFromPoint(POINT screenPoint) { return HitTest(screenPoint, nullptr); }

// Looks only at direct children, in their stored order, without checking whether they are visible
// or enabled. If none contains the point, returns the parent when the point lies within its client
// size, else null.
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
  auto p = Find(parent);
  if (!p) return nullptr;
  for (HWND child : p->children) {
    auto c = Find(child);
    if (c && Contains(c->rect, clientPoint)) return child;
  }
  const RECT cr = ClientRectInWindow(*p);
  return Contains(RECT{0, 0, cr.right - cr.left, cr.bottom - cr.top}, clientPoint) ? parent : nullptr;
}
