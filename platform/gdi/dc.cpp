// CDC: targets, selection, saved states, colours and clipping.
#include "platform/gdi/dc.h"

#include <cairo.h>

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "platform/gdi/dc_impl.h"

namespace platform::gdi {

// Selects the white brush, black pen and default GUI font. No bitmap is set, and the other fields
// keep DcState's defaults. The clip list starts empty, and Visible intersects against that list,
// so nothing draws until a caller adds a clip rectangle (AttachSurface and CreateCompatibleDC do).
DcState FreshState() {
  DcState state;
  state.brush = std::static_pointer_cast<BrushObject>(StockObject(WHITE_BRUSH));
  state.pen = std::static_pointer_cast<PenObject>(StockObject(BLACK_PEN));
  state.font = std::static_pointer_cast<FontObject>(StockObject(DEFAULT_GUI_FONT));
  return state;
}

// Disjoint inputs give an inverted result, for example {0,0,10,10} with {20,0,30,10} gives
// {20,0,10,10}. Callers therefore test the result with IsEmpty rather than using its edges.
RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// Right and bottom edges are exclusive, so a zero width or height counts as empty.
bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Offset(RECT r, POINT by) {
  r.left += by.x;
  r.right += by.x;
  r.top += by.y;
  r.bottom += by.y;
  return r;
}

namespace {

// A memory DC has no clip of its own beyond its bitmap.
constexpr LONG kUnbounded = 1 << 22;
// Serves as a memory DC's clip, so only the selected bitmap's bounds limit drawing. It is also the
// query area when the clip functions report a region kind.
constexpr RECT kUnboundedRect{-kUnbounded, -kUnbounded, kUnbounded, kUnbounded};

// A null surface gives an empty rectangle, so Visible returns no parts when there is no target.
RECT SurfaceBounds(const Surface* surface) {
  return surface ? RECT{0, 0, surface->Width(), surface->Height()} : RECT{};
}

// The parts of r outside cut.
void Subtract(const RECT& r, const RECT& cut, std::vector<RECT>& out) {
  // With no overlap, r is kept whole.
  const RECT overlap = Intersect(r, cut);
  if (IsEmpty(overlap)) {
    out.push_back(r);
    return;
  }
  // The pieces are full-width strips above and below the overlap, then the parts left and right of
  // it; they never overlap each other. Example: r {0,0,10,10} minus {3,3,6,6} gives {0,0,10,3},
  // {0,6,10,10}, {0,3,3,6} and {6,3,10,6}.
  const RECT pieces[] = {
      {r.left, r.top, r.right, overlap.top},
      {r.left, overlap.bottom, r.right, r.bottom},
      {r.left, overlap.top, overlap.left, overlap.bottom},
      {overlap.right, overlap.top, r.right, overlap.bottom},
  };
  for (const RECT& piece : pieces) {
    if (!IsEmpty(piece)) out.push_back(piece);
  }
}

// Counts rectangles without merging them, so two pieces that together form a rectangle still
// report COMPLEXREGION.
int RegionKind(const std::vector<RECT>& parts) {
  if (parts.empty()) return NULLREGION;
  return parts.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Swaps reversed edges, so {10,10,0,0} becomes {0,0,10,10}.
RECT Normalized(int left, int top, int right, int bottom) {
  return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// Device context handles are the CDC addresses; only live ones are answered.
struct LiveDcs {
  std::mutex mutex;
  std::unordered_set<const CDC*> dcs;
};

LiveDcs& Live() {
  // The registry is allocated once and never freed, so it stays valid while other static objects,
  // including CDCs, are destroyed at exit.
  static LiveDcs* live = new LiveDcs;
  return *live;
}

}  // namespace
}  // namespace platform::gdi

using namespace platform::gdi;

CDC::Impl::~Impl() {
  if (cr) cairo_destroy(cr);
}

// A memory DC draws on its selected bitmap's pixels and a window DC on the attached surface.
// Either can be null, and then nothing is drawn.
platform::Surface* CDC::Impl::Target() const {
  if (memory) return state.bitmap ? &state.bitmap->Pixels() : nullptr;
  return attached;
}

// Surface position of logical (0,0): attach origin (100,50) with viewport (10,-5) gives (110,45).
POINT CDC::Impl::Origin() const {
  return POINT{attachOrigin.x + state.viewport.x, attachOrigin.y + state.viewport.y};
}

// Takes area in surface coordinates, cuts it to the target's bounds and then to each clip
// rectangle. The result is the drawable pieces, empty when there is no target.
std::vector<RECT> CDC::Impl::Visible(const RECT& area) const {
  std::vector<RECT> parts;
  const RECT limit = Intersect(area, SurfaceBounds(Target()));
  if (IsEmpty(limit)) return parts;
  for (const RECT& clip : state.clip) {
    const RECT part = Intersect(clip, limit);
    if (!IsEmpty(part)) parts.push_back(part);
  }
  return parts;
}

// The cached context is rebuilt when the target's native surface differs, for example after
// another bitmap is selected into a memory DC. Rebuilding it also reapplies the clip for the new
// bounds.
cairo_t* CDC::Impl::Cairo() {
  platform::Surface* surface = Target();
  if (!surface) return nullptr;
  auto* native = static_cast<cairo_surface_t*>(surface->NativeHandle());
  if (!cr || cairo_get_target(cr) != native) {
    if (cr) cairo_destroy(cr);
    cr = cairo_create(native);
    // Without antialiasing, fills cover whole pixels in exactly the asked colour.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    clipApplied = false;
  }
  if (!clipApplied) {
    cairo_reset_clip(cr);
    cairo_new_path(cr);
    // No transform is set on the context, so paths drawn on it are in surface coordinates.
    for (const RECT& part : Visible(SurfaceBounds(surface))) {
      cairo_rectangle(cr, part.left, part.top, part.right - part.left, part.bottom - part.top);
    }
    cairo_clip(cr);  // an empty path leaves nothing drawable
    clipApplied = true;
  }
  return cr;
}

// Returns false for a null brush so callers skip painting. A BS_PATTERN brush without a pattern
// falls through to its solid colour.
bool CDC::Impl::SetBrushSource(cairo_t* c, const BrushObject& brush) {
  if (brush.style == BS_NULL) return false;
  if (brush.style == BS_PATTERN && brush.pattern) {
    cairo_pattern_t* pattern =
        cairo_pattern_create_for_surface(static_cast<cairo_surface_t*>(brush.pattern->NativeHandleForReading()));
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    // Patterns line up with the DC's device origin, as Windows brush origins do.
    cairo_matrix_t matrix;
    // Pattern pixel (0,0) lands at the attach origin; the viewport is not included. With attach
    // origin (100,50), surface pixel (100,50) shows pattern pixel (0,0).
    cairo_matrix_init_translate(&matrix, -attachOrigin.x, -attachOrigin.y);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_set_source(c, pattern);
    // The context holds its own reference to the pattern, so releasing this one here keeps the
    // source alive.
    cairo_pattern_destroy(pattern);
    return true;
  }
  cairo_set_source_rgb(c, GetRValue(brush.color) / 255.0, GetGValue(brush.color) / 255.0,
                       GetBValue(brush.color) / 255.0);
  return true;
}

// area is in surface coordinates.
void CDC::Impl::Fill(const RECT& area, const BrushObject& brush) {
  if (IsEmpty(area)) return;
  cairo_t* c = Cairo();
  if (!c || !SetBrushSource(c, brush)) return;
  cairo_new_path(c);
  cairo_rectangle(c, area.left, area.top, area.right - area.left, area.bottom - area.top);
  cairo_fill(c);
}

// A temporary brush carrying only the colour; its other fields keep BrushObject's defaults.
void CDC::Impl::Fill(const RECT& area, COLORREF color) {
  BrushObject brush;
  brush.color = color;
  Fill(area, brush);
}

// Registering the address lets FromHandle accept this DC's handle.
CDC::CDC() : m_impl(std::make_unique<Impl>()) {
  m_impl->state = FreshState();
  LiveDcs& live = Live();
  std::lock_guard lock(live.mutex);
  live.dcs.insert(this);
}

// Once erased, FromHandle returns null for this address unless a later CDC is built at the same
// address.
CDC::~CDC() {
  LiveDcs& live = Live();
  std::lock_guard lock(live.mutex);
  live.dcs.erase(this);
}

// Any earlier memory or window setup is discarded.
void CDC::AttachSurface(platform::Surface* surface, POINT origin, const RECT& clipInSurface) {
  Impl& d = *m_impl;
  d.memory = false;
  d.attached = surface;
  d.attachOrigin = origin;
  // Saved states belong to the previous target and are dropped.
  d.saved.clear();
  d.state = FreshState();
  // A clip that misses the surface leaves the clip list empty, so nothing draws.
  const RECT clip = Intersect(clipInSurface, SurfaceBounds(surface));
  if (!IsEmpty(clip)) d.state.clip.push_back(clip);
  d.ClipChanged();
}

// Objects, colours and viewport are kept, but with the clip cleared nothing is drawable.
void CDC::DetachSurface() {
  Impl& d = *m_impl;
  d.attached = nullptr;
  d.state.clip.clear();
  d.saved.clear();
  d.ClipChanged();
}

platform::Surface* CDC::GetSurface() const { return m_impl->Target(); }

// The clip is unbounded, so Visible limits drawing to the selected bitmap's size alone.
BOOL CDC::CreateCompatibleDC(CDC*) {
  Impl& d = *m_impl;
  d.memory = true;
  d.attached = nullptr;
  d.attachOrigin = POINT{};
  d.saved.clear();
  d.state = FreshState();
  d.state.bitmap = DefaultBitmap();
  d.state.clip.push_back(kUnboundedRect);
  d.ClipChanged();
  return TRUE;
}

// The CDC stays registered, so its handle still resolves, but with no target and an empty clip
// nothing draws.
BOOL CDC::DeleteDC() {
  Impl& d = *m_impl;
  d.memory = false;
  d.attached = nullptr;
  d.saved.clear();
  d.state = FreshState();
  d.ClipChanged();
  return TRUE;
}

HDC CDC::GetSafeHdc() const { return reinterpret_cast<HDC>(const_cast<CDC*>(this)); }

// Membership is checked before the pointer is used, so arbitrary handles yield null instead of a
// bad object.
CDC* CDC::FromHandle(HDC dc) {
  auto* candidate = reinterpret_cast<CDC*>(dc);
  LiveDcs& live = Live();
  std::lock_guard lock(live.mutex);
  return live.dcs.count(candidate) ? candidate : nullptr;
}

// Only stored; the change takes effect when later calls convert logical coordinates.
CPoint CDC::SetViewportOrg(int x, int y) {
  const CPoint previous = GetViewportOrg();
  m_impl->state.viewport = POINT{x, y};
  return previous;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  const CPoint previous = GetViewportOrg();
  return SetViewportOrg(previous.x + dx, previous.y + dy);
}

CPoint CDC::GetViewportOrg() const { return CPoint(m_impl->state.viewport); }

// An unknown handle selects nothing and returns null. A bitmap is accepted only by a memory DC. A
// bitmap change needs no ClipChanged, because Cairo rebuilds its context when the target surface
// differs.
HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
  auto found = LookupObject(object);
  if (!found) return nullptr;
  DcState& s = m_impl->state;
  HGDIOBJ previous = nullptr;
  switch (found->kind) {
    case ObjectKind::Brush:
      previous = s.brush->handle;
      s.brush = std::static_pointer_cast<BrushObject>(found);
      break;
    case ObjectKind::Pen:
      previous = s.pen->handle;
      s.pen = std::static_pointer_cast<PenObject>(found);
      break;
    case ObjectKind::Font:
      previous = s.font->handle;
      s.font = std::static_pointer_cast<FontObject>(found);
      break;
    case ObjectKind::Bitmap:
      if (!m_impl->memory) return nullptr;
      previous = s.bitmap->handle;
      s.bitmap = std::static_pointer_cast<BitmapObject>(found);
      break;
  }
  return previous;
}

// Each typed form wraps the previous handle in that type's wrapper; a null argument selects
// nothing.
CPen* CDC::SelectObject(CPen* pen) {
  return pen ? CPen::FromHandle(ToPen(SelectObject(pen->GetSafeHandle()))) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  return brush ? CBrush::FromHandle(ToBrush(SelectObject(brush->GetSafeHandle()))) : nullptr;
}

CFont* CDC::SelectObject(CFont* font) {
  return font ? CFont::FromHandle(ToFont(SelectObject(font->GetSafeHandle()))) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return bitmap ? CBitmap::FromHandle(ToBitmap(SelectObject(bitmap->GetSafeHandle()))) : nullptr;
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
  return object ? CGdiObject::FromHandle(SelectObject(object->GetSafeHandle())) : nullptr;
}

CGdiObject* CDC::SelectStockObject(int index) { return CGdiObject::FromHandle(SelectObject(GetStockObject(index))); }

CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(ToPen(m_impl->state.pen->handle)); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle(ToBrush(m_impl->state.brush->handle)); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(ToFont(m_impl->state.font->handle)); }

// Null when no bitmap is selected, as in a window DC.
CBitmap* CDC::GetCurrentBitmap() const {
  const auto& bitmap = m_impl->state.bitmap;
  return bitmap ? CBitmap::FromHandle(ToBitmap(bitmap->handle)) : nullptr;
}

// Copies the whole current state; the returned level is the stack depth after the push.
int CDC::SaveDC() {
  m_impl->saved.push_back(m_impl->state);
  return static_cast<int>(m_impl->saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
  Impl& d = *m_impl;
  const int levels = static_cast<int>(d.saved.size());
  // Negative values count back from the newest save. With 3 saves, -1 becomes level 3 and -3
  // becomes level 1, while -4 gives 0 and fails.
  const int level = savedDC < 0 ? levels + 1 + savedDC : savedDC;
  if (level < 1 || level > levels) return FALSE;
  d.state = std::move(d.saved[static_cast<std::size_t>(level - 1)]);
  // Restoring level n also discards every save above it. With 3 saves, RestoreDC(2) leaves one
  // saved state.
  d.saved.resize(static_cast<std::size_t>(level - 1));
  d.ClipChanged();
  return TRUE;
}

int CDC::SetBkMode(int mode) {
  // Any other mode returns 0 and leaves the mode unchanged.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return std::exchange(m_impl->state.bkMode, mode);
}

int CDC::GetBkMode() const { return m_impl->state.bkMode; }
// Only the low 24 bits, the RGB part, are stored.
COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(m_impl->state.bkColor, color & 0xFFFFFF); }
COLORREF CDC::GetBkColor() const { return m_impl->state.bkColor; }
COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(m_impl->state.textColor, color & 0xFFFFFF); }
COLORREF CDC::GetTextColor() const { return m_impl->state.textColor; }

// Each clip piece is cut to the rectangle, so the pieces stay disjoint. The returned kind
// describes what remains visible on the target.
int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  Impl& d = *m_impl;
  const RECT limit = d.ToSurface(left, top, right, bottom);
  std::vector<RECT> kept;
  for (const RECT& clip : d.state.clip) {
    const RECT part = Intersect(clip, limit);
    if (!IsEmpty(part)) kept.push_back(part);
  }
  d.state.clip = std::move(kept);
  d.ClipChanged();
  return RegionKind(d.Visible(kUnboundedRect));
}

int CDC::IntersectClipRect(const RECT* rect) {
  return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR_REGION;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom) {
  Impl& d = *m_impl;
  const RECT cut = d.ToSurface(left, top, right, bottom);
  std::vector<RECT> kept;
  // Each piece can split into as many as four, so the list can grow quickly with repeated
  // exclusions.
  for (const RECT& clip : d.state.clip) Subtract(clip, cut, kept);
  d.state.clip = std::move(kept);
  d.ClipChanged();
  return RegionKind(d.Visible(kUnboundedRect));
}

int CDC::ExcludeClipRect(const RECT* rect) {
  return rect ? ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR_REGION;
}

// Bounds all visible pieces and converts back to logical coordinates by subtracting Origin.
// Example: visible {110,45,210,145} with origin (110,45) gives {0,0,100,100}. When nothing is
// visible, the box is all zero and NULLREGION is returned.
int CDC::GetClipBox(RECT* rect) const {
  const std::vector<RECT> parts = m_impl->Visible(kUnboundedRect);
  RECT box{};
  if (!parts.empty()) {
    box = parts.front();
    for (const RECT& part : parts) {
      box = RECT{std::min(box.left, part.left), std::min(box.top, part.top), std::max(box.right, part.right),
                 std::max(box.bottom, part.bottom)};
    }
    const POINT origin = m_impl->Origin();
    box = Offset(box, POINT{-origin.x, -origin.y});
  }
  if (rect) *rect = box;
  return RegionKind(parts);
}

BOOL CDC::RectVisible(const RECT* rect) const {
  if (!rect) return FALSE;
  const RECT area = Normalized(rect->left, rect->top, rect->right, rect->bottom);
  return m_impl->Visible(m_impl->ToSurface(area)).empty() ? FALSE : TRUE;
}

// Tests the one-pixel rectangle at the point.
BOOL CDC::PtVisible(int x, int y) const { return m_impl->Visible(m_impl->ToSurface(x, y, x + 1, y + 1)).empty() ? FALSE : TRUE; }

// Win32 forms.

namespace {

// The failed value has the action's result type, for example HGDIOBJ{} for SelectObject or
// CLR_INVALID for the colour setters.
template <class Action>
auto WithDc(HDC dc, Action action, decltype(action(std::declval<CDC&>())) failed) {
  CDC* found = CDC::FromHandle(dc);
  return found ? action(*found) : failed;
}

}  // namespace

// Returns 1 for any known handle, whatever the rectangle.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  return WithDc(dc, [&](CDC& d) { d.FillRect(rect, brush); return 1; }, 0);
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  return WithDc(dc, [&](CDC& d) { d.FrameRect(rect, brush); return 1; }, 0);
}

int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format) {
  return WithDc(dc, [&](CDC& d) { return d.DrawText(text, count, rect, format); }, 0);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  return WithDc(dc, [&](CDC& d) { return d.SelectObject(object); }, HGDIOBJ{});
}

int SetBkMode(HDC dc, int mode) {
  return WithDc(dc, [&](CDC& d) { return d.SetBkMode(mode); }, 0);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  return WithDc(dc, [&](CDC& d) { return d.SetBkColor(color); }, CLR_INVALID);
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  return WithDc(dc, [&](CDC& d) { return d.SetTextColor(color); }, CLR_INVALID);
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics) {
  return WithDc(dc, [&](CDC& d) { return d.GetTextMetrics(metrics); }, FALSE);
}
