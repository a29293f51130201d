/*
 * Wraps a cairo RGB24 image surface whose pixels are 0x00RRGGBB words, read and written directly
 * through Data and MutableData, or drawn through NativeHandle. A surface is either an owned image
 * or, after OverFixedPixels, a view over borrowed pixels flagged by m_fixed. The writable
 * accessors MutableData and NativeHandle first call OwnPixels, which turns such a view into an
 * owned copy, so SetPixel, Fill and cairo drawing never touch the borrowed pixels. Raw reads flush
 * cairo first and raw writes mark the image dirty afterwards, keeping cairo's state and the bytes
 * in step.
 */
#include "platform/gdi/surface.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/gdi_internal.h"

namespace platform {
namespace {

using gdi::ToPixel;

cairo_surface_t* Native(void* s) { return static_cast<cairo_surface_t*>(s); }

cairo_surface_t* CreateImage(int width, int height) {
  // Negative sizes are clamped to 0, giving an empty image; cairo starts a new image zeroed, which
  // is black in RGB24.
  return cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 0), std::max(height, 0));
}

// Only the low three bytes are used and the undefined top byte is ignored, so 0x00112233 and
// 0xFF112233 both give RGB(0x11, 0x22, 0x33).
COLORREF ToColorRef(std::uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

}  // namespace

Surface::Surface(int width, int height)
    : m_surface(CreateImage(width, height)), m_width(std::max(width, 0)), m_height(std::max(height, 0)) {}

Surface Surface::OverFixedPixels(const std::uint32_t* pixels, int width, int height) {
  Surface surface(0, 0);
  width = std::max(width, 0);
  height = std::max(height, 0);
  // cairo may pad rows for alignment; the borrowed pixels can only be wrapped when its stride
  // equals their tight row spacing of width * 4 bytes.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  // A null pointer or a mismatched stride returns an owned black image of that size instead,
  // without the given pixels.
  if (pixels == nullptr || stride != width * 4) return Surface(width, height);
  // The placeholder image from Surface(0, 0) is released before the wrapper replaces it.
  cairo_surface_destroy(Native(surface.m_surface));
  // cairo takes a writable pointer; m_fixed keeps every write away from it.
  surface.m_surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels)), CAIRO_FORMAT_RGB24, width, height, stride);
  surface.m_width = width;
  surface.m_height = height;
  // The wrapper does not own or free the pixels; the first write path copies them out.
  surface.m_fixed = true;
  return surface;
}

Surface Surface::OverImage(void* cairoImage) {
  Surface surface(0, 0);
  cairo_surface_destroy(Native(surface.m_surface));
  surface.m_surface = cairoImage;
  surface.m_width = cairo_image_surface_get_width(Native(cairoImage));
  surface.m_height = cairo_image_surface_get_height(Native(cairoImage));
  // The taken-over image is cleared to black, so whatever it held is lost; from here the surface
  // owns it and destroys it in its destructor.
  surface.Fill(RGB(0, 0, 0));
  return surface;
}

Surface::~Surface() {
  if (m_surface) cairo_surface_destroy(Native(m_surface));
}

// The source is left with no image and a 0 x 0 size, so its destructor destroys nothing and the
// image is destroyed only once.
Surface::Surface(Surface&& other) noexcept
    : m_surface(std::exchange(other.m_surface, nullptr)),
      m_width(std::exchange(other.m_width, 0)),
      m_height(std::exchange(other.m_height, 0)),
      m_fixed(std::exchange(other.m_fixed, false)) {}

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this != &other) {
    // The current image is released before the other's is taken; a self-move changes nothing.
    if (m_surface) cairo_surface_destroy(Native(m_surface));
    m_surface = std::exchange(other.m_surface, nullptr);
    m_width = std::exchange(other.m_width, 0);
    m_height = std::exchange(other.m_height, 0);
    m_fixed = std::exchange(other.m_fixed, false);
  }
  return *this;
}

void Surface::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Asking for the current size keeps the image, its pixels and its fixed state; any other size
  // discards them for a new black owned image.
  if (m_surface && width == m_width && height == m_height) return;
  if (m_surface) cairo_surface_destroy(Native(m_surface));
  m_surface = CreateImage(width, height);
  m_width = width;
  m_height = height;
  m_fixed = false;
}

COLORREF Surface::GetPixel(int x, int y) const {
  // Coordinates outside 0..width-1 and 0..height-1, or a surface with no image, give CLR_INVALID.
  if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
  const std::uint8_t* row = Data() + static_cast<std::ptrdiff_t>(y) * Stride();
  std::uint32_t pixel;
  // memcpy reads the 4-byte word without assuming the address is aligned for uint32_t.
  std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
  return ToColorRef(pixel);
}

void Surface::SetPixel(int x, int y, COLORREF color) {
  if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  std::uint8_t* row = MutableData() + static_cast<std::ptrdiff_t>(y) * Stride();
  const std::uint32_t pixel = ToPixel(color);
  std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &pixel, sizeof pixel);
  // Only the 1 x 1 area just written is reported to cairo as changed.
  cairo_surface_mark_dirty_rectangle(Native(m_surface), x, y, 1, 1);
}

void Surface::Fill(COLORREF color) {
  if (!m_surface || m_width == 0 || m_height == 0) return;
  const std::uint32_t pixel = ToPixel(color);
  std::uint8_t* data = MutableData();
  // Rows are filled one at a time because Stride() may exceed width * 4; padding bytes past the
  // last pixel stay untouched.
  for (int y = 0; y < m_height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * Stride());
    std::fill_n(row, m_width, pixel);
  }
  MarkDirty();
}

// A fixed source is read in place, and the copy is always an owned image; an empty source yields
// an empty copy without touching pixels.
Surface Surface::Clone() const {
  Surface copy(m_width, m_height);
  if (m_width > 0 && m_height > 0) {
    const std::uint8_t* from = Data();
    std::uint8_t* to = copy.MutableData();
    // Only width * 4 bytes per row are copied, each row placed at its own surface's stride.
    for (int y = 0; y < m_height; ++y) {
      std::memcpy(to + static_cast<std::ptrdiff_t>(y) * copy.Stride(), from + static_cast<std::ptrdiff_t>(y) * Stride(),
                  static_cast<std::size_t>(m_width) * 4);
    }
    copy.MarkDirty();
  }
  return copy;
}

bool Surface::WritePng(const std::string& path) const {
  // An empty image returns false without calling cairo; otherwise the result is whether cairo
  // wrote the file.
  if (!m_surface || m_width == 0 || m_height == 0) return false;
  return cairo_surface_write_to_png(Native(m_surface), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

const std::uint8_t* Surface::Data() const {
  // Flushing finishes cairo's pending drawing so the returned bytes are current.
  cairo_surface_flush(Native(m_surface));
  return cairo_image_surface_get_data(Native(m_surface));
}

std::uint8_t* Surface::MutableData() {
  // Pixels are owned before a writable pointer is handed out, so writes never reach borrowed
  // pixels.
  OwnPixels();
  cairo_surface_flush(Native(m_surface));
  return cairo_image_surface_get_data(Native(m_surface));
}

void* Surface::NativeHandle() {
  // Drawing through the handle writes the pixels, so a fixed surface is made owned first.
  OwnPixels();
  return m_surface;
}

void Surface::OwnPixels() {
  // Owned surfaces return at once, so the copy happens at most once per fixed view.
  if (!m_fixed) return;
  cairo_surface_t* own = CreateImage(m_width, m_height);
  const int stride = cairo_image_surface_get_stride(own);
  cairo_surface_flush(own);
  std::uint8_t* to = cairo_image_surface_get_data(own);
  const std::uint8_t* from = cairo_image_surface_get_data(Native(m_surface));
  // Source rows are width * 4 bytes apart, as OverFixedPixels required, while the new image uses
  // its own stride.
  for (int y = 0; y < m_height; ++y) {
    std::memcpy(to + static_cast<std::ptrdiff_t>(y) * stride, from + static_cast<std::ptrdiff_t>(y) * m_width * 4,
                static_cast<std::size_t>(m_width) * 4);
  }
  // The raw writes are reported to cairo before the new image is used.
  cairo_surface_mark_dirty(own);
  // Destroying the wrapper leaves the borrowed pixels in place, since cairo does not free data it
  // was given.
  cairo_surface_destroy(Native(m_surface));
  m_surface = own;
  m_fixed = false;
}

int Surface::Stride() const { return cairo_image_surface_get_stride(Native(m_surface)); }

void Surface::MarkDirty() { cairo_surface_mark_dirty(Native(m_surface)); }

}  // namespace platform
