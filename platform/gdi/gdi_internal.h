// Inside the drawing layer: the objects that GDI handles name, and the table
// that maps handles to them. Device contexts hold shared references, so an
// object deleted while selected stays alive until it is deselected.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/surface.h"
#include "platform/types.h"

struct _PangoFontDescription;

namespace platform::gdi {

// A colour as a surface pixel word (0x00RRGGBB).
constexpr std::uint32_t ToPixel(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

enum class ObjectKind { Brush, Pen, Font, Bitmap };

struct GdiObject {
  explicit GdiObject(ObjectKind k) : kind(k) {}
  virtual ~GdiObject() = default;
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  const ObjectKind kind;
  HGDIOBJ handle = nullptr;  // assigned when the object enters the table
  bool stock = false;
};

struct BrushObject : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Brush;
  BrushObject() : GdiObject(kKind) {}
  UINT style = BS_SOLID;
  COLORREF color = 0;
  std::shared_ptr<const Surface> pattern;  // BS_PATTERN only
};

struct PenObject : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Pen;
  PenObject() : GdiObject(kKind) {}
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

// A bitmap's pixels are made when something first draws with them or reads
// them: a picture loaded for a page that never shows is never decoded.
struct BitmapObject : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Bitmap;
  // Black.
  BitmapObject(int w, int h) : GdiObject(kKind), m_width(w), m_height(h) {}
  // Made by make on first use (an image of w by h).
  BitmapObject(int w, int h, std::function<Surface()> make)
      : GdiObject(kKind), m_width(w), m_height(h), m_make(std::move(make)) {}
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Surface& Pixels();

 private:
  const int m_width;
  const int m_height;
  std::function<Surface()> m_make;
  std::once_flag m_made;
  std::unique_ptr<Surface> m_surface;
};

// What the text engine measured once for a font.
struct FontMetrics {
  TEXTMETRICW tm;
  SIZE charDimensions;  // dialog base unit measure, see GetFontCharDimensions
};

struct FontObject : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Font;
  explicit FontObject(const LOGFONTW& lf);
  ~FontObject() override;

  LOGFONTW logFont;
  const std::uint64_t serial;  // never the same for two fonts (keys of cached layouts)
  std::string family;  // the installed family the face name maps to

  // Made on first use (fonts.cpp): a font that is never drawn with or
  // measured costs no font lookup.
  int EmPixels() const;  // character height in pixels
  _PangoFontDescription* Description() const;
  const FontMetrics& Metrics() const;

 private:
  void Resolve() const;

  mutable std::once_flag m_resolved;
  mutable int m_emPixels = 0;
  mutable _PangoFontDescription* m_description = nullptr;
  mutable std::once_flag m_measured;
  mutable FontMetrics m_metrics{};
};

// The handle table.
HGDIOBJ RegisterObject(std::shared_ptr<GdiObject> object);
// A bitmap whose image make gives on first use (of width by height).
HBITMAP CreateBitmapMadeOnFirstUse(int width, int height, std::function<Surface()> make);
std::shared_ptr<GdiObject> LookupObject(HGDIOBJ handle);
bool IsLiveObject(HGDIOBJ handle);

template <class T>
std::shared_ptr<T> Lookup(HGDIOBJ handle) {
  std::shared_ptr<GdiObject> found = LookupObject(handle);
  if (!found || found->kind != T::kKind) return nullptr;
  return std::static_pointer_cast<T>(found);
}

// A brush handle may also be a system colour index plus one, as Win32 allows
// for class and FillRect brushes.
std::shared_ptr<BrushObject> LookupBrush(HBRUSH handle);

// Stock objects, created on first use.
std::shared_ptr<GdiObject> StockObject(int index);
std::shared_ptr<BitmapObject> DefaultBitmap();  // the 1x1 bitmap of a fresh memory DC

}  // namespace platform::gdi
