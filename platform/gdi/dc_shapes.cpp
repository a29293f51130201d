// CDC: fills, frames, 3-D borders, shapes, lines and pixels.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/gdi/dc_impl.h"
#include "platform/gdi/sys_colors.h"

using namespace platform::gdi;

namespace {

struct DashPattern {
  int style;
  int count;
  int lengths[6];  // on, off, on, off...
};

// Cosmetic pen dash lengths in pixels.
constexpr DashPattern kDashPatterns[] = {
    {PS_DASH, 2, {18, 6}},
    {PS_DOT, 2, {3, 3}},
    {PS_DASHDOT, 4, {9, 6, 3, 6}},
    {PS_DASHDOTDOT, 6, {9, 3, 3, 3, 3, 3}},
};

const DashPattern* FindDashPattern(int style) {
  for (const DashPattern& pattern : kDashPatterns) {
    if (pattern.style == style) return &pattern;
  }
  return nullptr;
}

bool HasPen(const PenObject& pen) { return pen.style != PS_NULL; }

RECT Normalized(RECT r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

RECT Deflated(const RECT& r, int by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// A ring of the classic 3-D border: colours of its top-left and bottom-right
// sides, chosen by the edge bits.
struct BorderStyle {
  UINT bit;
  int topLeft;
  int bottomRight;
};

// Outer ring colours. PickRing takes the first entry whose bit is set in edge, so when both outer
// bits are set the raised one wins.
constexpr BorderStyle kOuterBorders[] = {
    {BDR_RAISEDOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW},
    {BDR_SUNKENOUTER, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT},
};
// Inner ring colours, picked the same way. When both inner bits are set the raised one wins.
constexpr BorderStyle kInnerBorders[] = {
    {BDR_RAISEDINNER, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
    {BDR_SUNKENINNER, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
};

// Flat and mono borders ignore raised and sunken.
struct PlainBorder {
  UINT flag;
  int outer;
  int inner;
  int middle;
};

// DrawEdge checks these in order and stops at the first match, so BF_MONO takes precedence over
// BF_FLAT when both flags are set.
constexpr PlainBorder kPlainBorders[] = {
    {BF_MONO, COLOR_WINDOWFRAME, COLOR_WINDOW, COLOR_WINDOW},
    {BF_FLAT, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNFACE},
};

// One ring DrawEdge may draw. present is false when neither of the ring's edge bits is set, and
// then the colours are not used.
struct Ring {
  bool present;
  COLORREF topLeft;
  COLORREF bottomRight;
};

// Colours are looked up with GetSysColor at call time, so each DrawEdge call sees the current
// system colours.
Ring PickRing(UINT edge, const BorderStyle (&styles)[2]) {
  for (const BorderStyle& style : styles) {
    if (edge & style.bit) return Ring{true, GetSysColor(style.topLeft), GetSysColor(style.bottomRight)};
  }
  return Ring{false, 0, 0};
}

}  // namespace

// Bresenham's line with the pen's dash pattern; gaps take the background
// colour in OPAQUE mode.
void CDC::Impl::PenLine(POINT a, POINT b, bool includeEnd) {
  const PenObject& pen = *state.pen;
  platform::Surface* surface = Target();
  if (!surface || !HasPen(pen)) return;
  // The line's inclusive bounding box (hence the +1) is clipped once up front, so each plotted
  // pixel only needs a test against these visible parts.
  const RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
  const std::vector<RECT> parts = Visible(box);
  if (parts.empty()) return;
  // Null for any style without a table entry, which then draws every pixel as a solid line.
  const DashPattern* dash = FindDashPattern(pen.style);
  const std::uint32_t on = ToPixel(pen.color);
  const std::uint32_t off = ToPixel(state.bkColor);
  const bool fillGaps = state.bkMode == OPAQUE;
  std::uint8_t* data = surface->MutableData();
  const int stride = surface->Stride();

  // Integer Bresenham with dy kept negative, so err balances both steps. E.g. a=(0,0), b=(4,2):
  // dx=4, dy=-2, err=2. Then e2=4 is at least -2, so x steps and err drops to 0. Also 4 is at most
  // 4, so y steps too and err rises to 4. The first move is diagonal to (1,1).
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  int x = a.x;
  int y = a.y;
  // segment indexes the dash lengths and left counts pixels still to go in it. Both advance for
  // every pixel, drawn or clipped, so the pattern stays anchored at a even where part of the line
  // is hidden.
  int segment = 0;
  int left = dash ? dash->lengths[0] : 0;
  for (;;) {
    const bool atEnd = x == b.x && y == b.y;
    // Tested before plotting, so an excluded end pixel is never touched.
    if (atEnd && !includeEnd) break;
    const bool drawOn = !dash || segment % 2 == 0;
    if (drawOn || fillGaps) {
      for (const RECT& part : parts) {
        // Visible parts are disjoint, so the first part holding the pixel is the only one.
        if (x >= part.left && x < part.right && y >= part.top && y < part.bottom) {
          reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x] = drawOn ? on : off;
          break;
        }
      }
    }
    // Each entry's count is even, so even segments are always dashes. With {18, 6}, pixels 0-17
    // are on and 18-23 off, and then the pattern wraps to segment 0.
    if (dash && --left == 0) {
      segment = (segment + 1) % dash->count;
      left = dash->lengths[segment];
    }
    // With includeEnd, the end pixel has just been plotted, so the loop stops only after it.
    if (atEnd) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  surface->MarkDirty();
}

void CDC::FillRect(const RECT* rect, CBrush* brush) {
  if (brush) FillRect(rect, static_cast<HBRUSH>(*brush));
}

void CDC::FillRect(const RECT* rect, HBRUSH brush) {
  auto object = LookupBrush(brush);
  // A null rect or a handle naming no brush draws nothing. Unlike FillSolidRect, the rectangle is
  // not normalized.
  if (!rect || !object) return;
  m_impl->Fill(m_impl->ToSurface(*rect), *object);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color) {
  if (!rect) return;
  // Leaves the DC's background colour set to color, so later opaque text or dashed-pen gaps use
  // it.
  SetBkColor(color);
  m_impl->Fill(m_impl->ToSurface(Normalized(*rect)), color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  // cx and cy may be negative; the called overload normalizes the rectangle.
  const RECT rect{x, y, x + cx, y + cy};
  FillSolidRect(&rect, color);
}

void CDC::FrameRect(const RECT* rect, CBrush* brush) {
  if (brush) FrameRect(rect, static_cast<HBRUSH>(*brush));
}

void CDC::FrameRect(const RECT* rect, HBRUSH brush) {
  auto object = LookupBrush(brush);
  // A one-pixel frame inside rect, painted with the brush. The top and bottom rows span the full
  // width and the side columns only the rows between them. For a rect one pixel tall the columns
  // have top+1 > bottom-1 and cover nothing.
  if (!rect || !object || IsEmpty(*rect)) return;
  const RECT r = m_impl->ToSurface(*rect);
  const RECT sides[] = {
      {r.left, r.top, r.right, r.top + 1},
      {r.left, r.bottom - 1, r.right, r.bottom},
      {r.left, r.top + 1, r.left + 1, r.bottom - 1},
      {r.right - 1, r.top + 1, r.right, r.bottom - 1},
  };
  for (const RECT& side : sides) m_impl->Fill(side, *object);
}

void CDC::InvertRect(const RECT* rect) {
  if (!rect) return;
  // XOR with 0xFFFFFF inverts the low 24 bits of each visible pixel and keeps the top byte.
  m_impl->XorPixels(m_impl->ToSurface(*rect), 0xFFFFFF, [](int, int) { return true; });
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  // Negative width or height is allowed; Normalized reorders the corners before they are mapped to
  // the surface.
  const RECT area = m_impl->ToSurface(Normalized(RECT{x, y, x + width, y + height}));
  switch (rop) {
    case PATCOPY: m_impl->Fill(area, *m_impl->state.brush); return TRUE;
    case BLACKNESS: m_impl->Fill(area, RGB(0, 0, 0)); return TRUE;
    case WHITENESS: m_impl->Fill(area, RGB(255, 255, 255)); return TRUE;
    case DSTINVERT: m_impl->XorPixels(area, 0xFFFFFF, [](int, int) { return true; }); return TRUE;
    case PATINVERT: {
      const BrushObject& brush = *m_impl->state.brush;
      // Only a solid brush is xored in. A pattern or hollow brush leaves the area unchanged but
      // still returns TRUE.
      if (brush.style == BS_SOLID) m_impl->XorPixels(area, ToPixel(brush.color), [](int, int) { return true; });
      return TRUE;
    }
    // Any other raster operation draws nothing and returns FALSE.
    default: return FALSE;
  }
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  Impl& d = *m_impl;
  const RECT r = d.ToSurface(Normalized(RECT{left, top, right, bottom}));
  const PenObject& pen = *d.state.pen;
  // Without a pen the fill stops one pixel short of right and bottom, e.g. (0,0,10,10) fills
  // (0,0,9,9).
  if (!HasPen(pen)) {
    d.Fill(RECT{r.left, r.top, r.right - 1, r.bottom - 1}, *d.state.brush);
    return TRUE;
  }
  // The band width is capped by the smaller side so bands stay inside the rectangle, e.g. a 5-wide
  // pen on a 3x20 rect gives w = 3.
  const int w = std::min<int>(pen.width, std::min(r.right - r.left, r.bottom - r.top));
  // The interior is filled first so the outline is drawn over it.
  d.Fill(Deflated(r, w), *d.state.brush);
  // A one-pixel dashed pen walks the edges clockwise. Each edge excludes its end pixel, which is
  // the next edge's start, so each corner is plotted once. The dash pattern restarts at every
  // corner.
  if (pen.width == 1 && FindDashPattern(pen.style)) {
    const POINT corners[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    for (int i = 0; i < 4; ++i) d.PenLine(corners[i], corners[(i + 1) % 4], false);
    return TRUE;
  }
  // Solid or wide pens draw four bands of width w in the pen colour. Top and bottom bands run full
  // width; the side bands lie between them.
  const RECT sides[] = {
      {r.left, r.top, r.right, r.top + w},
      {r.left, r.bottom - w, r.right, r.bottom},
      {r.left, r.top + w, r.left + w, r.bottom - w},
      {r.right - w, r.top + w, r.right, r.bottom - w},
  };
  for (const RECT& side : sides) d.Fill(side, pen.color);
  return TRUE;
}

BOOL CDC::Rectangle(const RECT* rect) {
  return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

namespace {

constexpr double kPi = std::numbers::pi;

// A rectangle with elliptic corners of the given full width and height.
void AddRoundedRect(cairo_t* cr, double left, double top, double right, double bottom, double ellipseWidth,
                    double ellipseHeight) {
  const double w = right - left;
  const double h = bottom - top;
  // Radii are half the corner ellipse, capped at half the box. An ellipse larger than the
  // rectangle therefore rounds it into a full ellipse, and negative sizes give 0.
  const double rx = std::clamp(ellipseWidth / 2, 0.0, w / 2);
  const double ry = std::clamp(ellipseHeight / 2, 0.0, h / 2);
  cairo_new_sub_path(cr);
  // Radii below half a pixel would not show as curves, so a plain rectangle is added.
  if (rx < 0.5 || ry < 0.5) {
    cairo_rectangle(cr, left, top, w, h);
    return;
  }
  struct Corner {
    double cx, cy, from;
  };
  // Corner centres run clockwise from top-right, each with the angle where its quarter arc starts.
  // In cairo's y-down space, angles grow clockwise.
  const Corner corners[] = {
      {right - rx, top + ry, -kPi / 2},
      {right - rx, bottom - ry, 0},
      {left + rx, bottom - ry, kPi / 2},
      {left + rx, top + ry, kPi},
  };
  for (const Corner& c : corners) {
    // The scale turns the unit circle into an rx-by-ry ellipse. The path keeps the transformed
    // points, and save/restore removes the scale before the next corner.
    cairo_save(cr);
    cairo_translate(cr, c.cx, c.cy);
    cairo_scale(cr, rx, ry);
    // cairo_arc joins each arc to the previous point with a straight line, which draws the
    // straight sides.
    cairo_arc(cr, 0, 0, 1, c.from, c.from + kPi / 2);
    cairo_restore(cr);
  }
  cairo_close_path(cr);
}

void AddRoundedRect(cairo_t* cr, const RECT& r, double ellipseWidth, double ellipseHeight) {
  AddRoundedRect(cr, r.left, r.top, r.right, r.bottom, ellipseWidth, ellipseHeight);
}

void SetSourceColor(cairo_t* cr, COLORREF color) {
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

// A cosmetic dashed outline: a one-pixel line through the outer pixels with
// the pen's dash pattern, its gaps in the background colour when opaque.
void StrokeDashedRoundedRect(cairo_t* cr, const RECT& r, double ellipseWidth, double ellipseHeight,
                             const DashPattern& dash, COLORREF color, COLORREF gapColor, bool fillGaps) {
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, 1);
  cairo_new_path(cr);
  // Inset by half a pixel so the one-pixel line's centre runs through the outer pixels; the corner
  // ellipse shrinks by 1 to match.
  AddRoundedRect(cr, r.left + 0.5, r.top + 0.5, r.right - 0.5, r.bottom - 0.5, ellipseWidth - 1, ellipseHeight - 1);
  // In opaque mode the whole outline is stroked in the gap colour first, and the dashes are drawn
  // over it.
  if (fillGaps) {
    SetSourceColor(cr, gapColor);
    cairo_stroke_preserve(cr);
  }
  double lengths[6];
  for (int i = 0; i < dash.count; ++i) lengths[i] = dash.lengths[i];
  // Offset 0 starts the dash pattern at the start of the path.
  cairo_set_dash(cr, lengths, dash.count, 0);
  SetSourceColor(cr, color);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  Impl& d = *m_impl;
  cairo_t* cr = d.Cairo();
  // Without a cairo target nothing is drawn and FALSE is returned.
  if (!cr) return FALSE;
  const RECT r = d.ToSurface(Normalized(RECT{left, top, right, bottom}));
  const PenObject& pen = *d.state.pen;
  // Only pens of width 0 or 1 take the dashed path; wider dashed pens are drawn solid.
  const DashPattern* dash = HasPen(pen) && pen.width <= 1 ? FindDashPattern(pen.style) : nullptr;
  // The brush fills the inside (within the pen's width); then the outline
  // goes round it: a ring of the pen's width between the outer shape and
  // the inside, or a dashed one-pixel line for a cosmetic dashed pen.
  const int inset = HasPen(pen) ? std::max(1, pen.width) : 0;
  RECT inside = Deflated(r, inset);
  // With no pen the fill shrinks one pixel on the right and bottom, as in Rectangle.
  if (!HasPen(pen)) {
    inside.right -= 1;
    inside.bottom -= 1;
  }
  // SetBrushSource returns false for a hollow brush, which leaves the inside unpainted.
  if (!IsEmpty(inside) && d.SetBrushSource(cr, *d.state.brush)) {
    cairo_new_path(cr);
    // Corner sizes shrink by twice the inset so the inner and outer curves stay concentric, e.g. a
    // 20-pixel corner with a 3-pixel pen gives 14 inside.
    AddRoundedRect(cr, inside, ellipseWidth - 2.0 * inset, ellipseHeight - 2.0 * inset);
    cairo_fill(cr);
  }
  if (dash) {
    StrokeDashedRoundedRect(cr, r, ellipseWidth, ellipseHeight, *dash, pen.color, d.state.bkColor,
                            d.state.bkMode == OPAQUE);
  } else if (HasPen(pen)) {
    cairo_save(cr);
    // An even-odd fill of the outer and inner shapes paints only the ring between them. When the
    // inside is empty, the whole outer shape takes the pen colour.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    AddRoundedRect(cr, r, ellipseWidth, ellipseHeight);
    if (!IsEmpty(inside)) AddRoundedRect(cr, Deflated(r, inset), ellipseWidth - 2.0 * inset, ellipseHeight - 2.0 * inset);
    SetSourceColor(cr, pen.color);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  return TRUE;
}

BOOL CDC::RoundRect(const RECT* rect, POINT ellipse) {
  return rect ? RoundRect(rect->left, rect->top, rect->right, rect->bottom, ellipse.x, ellipse.y) : FALSE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  // The corner ellipse spans the whole box; AddRoundedRect caps each radius at half a side, which
  // leaves a pure ellipse.
  return RoundRect(left, top, right, bottom, std::abs(right - left), std::abs(bottom - top));
}

BOOL CDC::Ellipse(const RECT* rect) {
  return rect ? Ellipse(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
  Impl& d = *m_impl;
  cairo_t* cr = d.Cairo();
  // Fewer than two points draws nothing and returns FALSE.
  if (!cr || !points || count < 2) return FALSE;
  const POINT origin = d.Origin();
  if (d.SetBrushSource(cr, *d.state.brush)) {
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
      // Vertices sit on pixel centres. With no current point, the first cairo_line_to acts as a
      // move.
      cairo_line_to(cr, points[i].x + origin.x + 0.5, points[i].y + origin.y + 0.5);
    }
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    // The fill rule is put back to winding because this cairo context is kept and reused by later
    // calls.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  // The outline includes the closing edge from the last point to the first. End pixels are
  // excluded, so each vertex is plotted once.
  for (int i = 0; i < count; ++i) {
    const POINT& a = points[i];
    const POINT& b = points[(i + 1) % count];
    d.PenLine(POINT{a.x + origin.x, a.y + origin.y}, POINT{b.x + origin.x, b.y + origin.y}, false);
  }
  return TRUE;
}

void CDC::Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight) {
  if (rect) Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  // The bottom-right colour owns the top-right and bottom-left corners.
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  FillSolidRect(x + cx, y, -1, cy, bottomRight);
  FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags) {
  if (!rect) return FALSE;
  Impl& d = *m_impl;
  // Outer ring first, then inner, each one pixel wide.
  Ring rings[2] = {PickRing(edge, kOuterBorders), PickRing(edge, kInnerBorders)};
  COLORREF middle = GetSysColor(COLOR_BTNFACE);
  for (const PlainBorder& plain : kPlainBorders) {
    if (flags & plain.flag) {
      // A flat or mono flag keeps which rings are present but gives each ring a single colour on
      // all its sides.
      rings[0] = Ring{rings[0].present, GetSysColor(plain.outer), GetSysColor(plain.outer)};
      rings[1] = Ring{rings[1].present, GetSysColor(plain.inner), GetSysColor(plain.inner)};
      middle = GetSysColor(plain.middle);
      break;
    }
  }
  RECT r = *rect;
  for (const Ring& ring : rings) {
    // Absent rings take no space; the rectangle only shrinks past rings that are drawn.
    if (!ring.present || IsEmpty(r)) continue;
    const RECT s = d.ToSurface(r);
    // When the right side is drawn the top row stops short of it, and likewise the left column for
    // the bottom. The bottom-right colour thus owns those corners.
    const LONG topRowEnd = (flags & BF_RIGHT) ? s.right - 1 : s.right;
    const LONG leftColumnEnd = (flags & BF_BOTTOM) ? s.bottom - 1 : s.bottom;
    if (flags & BF_TOP) d.Fill(RECT{s.left, s.top, topRowEnd, s.top + 1}, ring.topLeft);
    if (flags & BF_LEFT) d.Fill(RECT{s.left, s.top, s.left + 1, leftColumnEnd}, ring.topLeft);
    if (flags & BF_RIGHT) d.Fill(RECT{s.right - 1, s.top, s.right, s.bottom}, ring.bottomRight);
    if (flags & BF_BOTTOM) d.Fill(RECT{s.left, s.bottom - 1, s.right, s.bottom}, ring.bottomRight);
    // Each drawn side moves that edge in one pixel. E.g. all four sides with both rings on
    // (0,0,10,10) leave (2,2,8,8) for the middle fill.
    if (flags & BF_LEFT) ++r.left;
    if (flags & BF_TOP) ++r.top;
    if (flags & BF_RIGHT) --r.right;
    if (flags & BF_BOTTOM) --r.bottom;
  }
  if (flags & BF_MIDDLE) d.Fill(d.ToSurface(r), middle);
  // With BF_ADJUST the caller's rect receives the area left inside the drawn rings.
  if (flags & BF_ADJUST) *rect = r;
  return TRUE;
}

void CDC::DrawFocusRect(const RECT* rect) {
  if (!rect || IsEmpty(*rect)) return;
  Impl& d = *m_impl;
  const RECT r = d.ToSurface(*rect);
  const POINT device = d.attachOrigin;
  // Every other pixel, in a checkerboard anchored at the device origin.
  auto onDot = [device](int x, int y) { return ((x - device.x + y - device.y) & 1) == 0; };
  // The bottom row and right column start at least one past the top or left. A one-pixel-tall or
  // -wide rect is then not xored twice, which would cancel it.
  const RECT sides[] = {
      {r.left, r.top, r.right, r.top + 1},
      {r.left, std::max(r.bottom - 1, r.top + 1), r.right, r.bottom},
      {r.left, r.top + 1, r.left + 1, r.bottom - 1},
      {std::max(r.right - 1, r.left + 1), r.top + 1, r.right, r.bottom - 1},
  };
  for (const RECT& side : sides) d.XorPixels(side, 0xFFFFFF, onDot);
}

CPoint CDC::MoveTo(int x, int y) {
  const CPoint previous(m_impl->state.penPosition);
  // Only the logical position is recorded; nothing is drawn.
  m_impl->state.penPosition = POINT{x, y};
  return previous;
}

BOOL CDC::LineTo(int x, int y) {
  Impl& d = *m_impl;
  const POINT origin = d.Origin();
  const POINT from{d.state.penPosition.x + origin.x, d.state.penPosition.y + origin.y};
  const POINT to{x + origin.x, y + origin.y};
  const PenObject& pen = *d.state.pen;
  // Widths 0 and 1 go through PenLine, which applies dash styles and PS_NULL. Wider pens stroke
  // solid with cairo and ignore the dash style.
  if (pen.width <= 1) {
    d.PenLine(from, to, false);
  } else if (HasPen(pen)) {
    if (cairo_t* cr = d.Cairo()) {
      cairo_new_path(cr);
      cairo_move_to(cr, from.x + 0.5, from.y + 0.5);
      cairo_line_to(cr, to.x + 0.5, to.y + 0.5);
      cairo_set_line_width(cr, pen.width);
      // Round caps reach half the pen width past both ends, unlike the thin path, which leaves out
      // the end pixel.
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_source_rgb(cr, GetRValue(pen.color) / 255.0, GetGValue(pen.color) / 255.0,
                           GetBValue(pen.color) / 255.0);
      cairo_stroke(cr);
    }
  }
  // The position moves even when nothing was drawn.
  d.state.penPosition = POINT{x, y};
  return TRUE;
}

CPoint CDC::GetCurrentPosition() const { return CPoint(m_impl->state.penPosition); }

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
  Impl& d = *m_impl;
  const POINT origin = d.Origin();
  const int sx = x + origin.x;
  const int sy = y + origin.y;
  // A pixel outside the clip or the surface is not written, and CLR_INVALID is returned.
  if (d.Visible(RECT{sx, sy, sx + 1, sy + 1}).empty()) return CLR_INVALID;
  d.Target()->SetPixel(sx, sy, color);
  // Returns the requested colour with its top byte cleared, not the colour read back.
  return color & 0xFFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const {
  const Impl& d = *m_impl;
  const POINT origin = d.Origin();
  const int sx = x + origin.x;
  const int sy = y + origin.y;
  if (d.Visible(RECT{sx, sy, sx + 1, sy + 1}).empty()) return CLR_INVALID;
  return d.Target()->GetPixel(sx, sy);
}
