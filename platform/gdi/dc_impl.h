// Inside the drawing layer: a device context's state and the drawing helpers
// its members share. All geometry here is in surface coordinates.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_internal.h"

struct _cairo;

namespace platform::gdi {

// What SaveDC keeps.
struct DcState {
  std::shared_ptr<BrushObject> brush;
  std::shared_ptr<PenObject> pen;
  std::shared_ptr<FontObject> font;
  std::shared_ptr<BitmapObject> bitmap;  // memory DCs only
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  POINT viewport{};
  POINT penPosition{};      // logical
  std::vector<RECT> clip;  // disjoint rectangles, surface coordinates
};

DcState FreshState();

// Rectangle helpers.
RECT Intersect(const RECT& a, const RECT& b);
bool IsEmpty(const RECT& r);
RECT Offset(RECT r, POINT by);

}  // namespace platform::gdi

struct CDC::Impl {
  ~Impl();

  platform::Surface* attached = nullptr;
  POINT attachOrigin{};
  bool memory = false;
  platform::gdi::DcState state;
  std::vector<platform::gdi::DcState> saved;

  platform::Surface* Target() const;
  POINT Origin() const;  // surface position of logical (0,0)
  RECT ToSurface(const RECT& logical) const { return platform::gdi::Offset(logical, Origin()); }
  RECT ToSurface(int left, int top, int right, int bottom) const { return ToSurface(RECT{left, top, right, bottom}); }
  // The parts of area that drawing may change: clip, surface bounds, area.
  std::vector<RECT> Visible(const RECT& area) const;
  void ClipChanged() { clipApplied = false; }

  // A cairo context on the target with the clip applied and antialiasing off;
  // null when there is nothing to draw on.
  _cairo* Cairo();

  // Fills a surface rectangle with a brush (solid or pattern, aligned to the
  // origin) or a colour.
  void Fill(const RECT& area, const platform::gdi::BrushObject& brush);
  void Fill(const RECT& area, COLORREF color);
  // Sets the cairo source to the brush; false for a hollow brush.
  bool SetBrushSource(_cairo* cr, const platform::gdi::BrushObject& brush);
  // A cosmetic pen line from a to b (surface coordinates), b excluded unless
  // includeEnd; the dash pattern starts at a.
  void PenLine(POINT a, POINT b, bool includeEnd);
  // Exclusive-ors value into the pixels of the visible parts of area where
  // keep(x, y).
  template <class Keep>
  void XorPixels(const RECT& area, std::uint32_t value, Keep keep);

 private:
  _cairo* cr = nullptr;
  bool clipApplied = false;
};

template <class Keep>
void CDC::Impl::XorPixels(const RECT& area, std::uint32_t value, Keep keep) {
  platform::Surface* surface = Target();
  if (!surface) return;
  const std::vector<RECT> parts = Visible(area);
  if (parts.empty()) return;
  std::uint8_t* data = surface->MutableData();
  const int stride = surface->Stride();
  for (const RECT& part : parts) {
    for (int y = part.top; y < part.bottom; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = part.left; x < part.right; ++x) {
        if (keep(x, y)) row[x] ^= value;
      }
    }
  }
  surface->MarkDirty();
}
