#include "platform/gdi/bitmaps.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/diagnostics.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/gdi_objects.h"

namespace platform {
namespace {

// A registry entry: the image once made, and how to make it.
struct Entry {
  std::shared_ptr<const BitmapImage> image;
  std::function<BitmapImage()> make;
};

struct Registry {
  std::mutex mutex;
  std::map<UINT, Entry> entries;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

struct PngReader {
  const unsigned char* data;
  std::size_t size;
  std::size_t offset = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  if (reader->size - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, reader->data + reader->offset, length);
  reader->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

// cairo keeps colours premultiplied by alpha.
std::uint32_t Unpremultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 0xFF || a == 0) return p;
  auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (channel((p >> 16) & 0xFF) << 16) | (channel((p >> 8) & 0xFF) << 8) | channel(p & 0xFF);
}

}  // namespace

void RegisterBitmap(UINT id, BitmapImage image) {
  auto shared = std::make_shared<const BitmapImage>(std::move(image));
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.entries[id] = Entry{std::move(shared), nullptr};
}

void RegisterBitmapSource(UINT id, std::function<BitmapImage()> make) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.entries[id] = Entry{nullptr, std::move(make)};
}

void RegisterBitmapPng(UINT id, const unsigned char* data, std::size_t size) {
  auto bytes = std::make_shared<std::vector<unsigned char>>(data, data + size);
  RegisterBitmapSource(id, [bytes] {
    BitmapImage image;
    DecodePng(bytes->data(), bytes->size(), &image);
    return image;
  });
}

void UnregisterBitmap(UINT id) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.entries.erase(id);
}

std::shared_ptr<const BitmapImage> FindBitmap(UINT id) {
  Registry& registry = TheRegistry();
  std::function<BitmapImage()> make;
  {
    std::lock_guard lock(registry.mutex);
    auto it = registry.entries.find(id);
    if (it == registry.entries.end()) return nullptr;
    if (it->second.image) return it->second.image;
    make = it->second.make;
  }
  // Made outside the lock: a source may itself look bitmaps up.
  auto image = std::make_shared<const BitmapImage>(make ? make() : BitmapImage{});
  if (image->w <= 0 || image->h <= 0 ||
      image->argb.size() < static_cast<std::size_t>(image->w) * static_cast<std::size_t>(image->h)) {
    return nullptr;
  }
  std::lock_guard lock(registry.mutex);
  auto it = registry.entries.find(id);
  if (it != registry.entries.end() && !it->second.image) it->second.image = image;
  return image;
}

bool DecodePng(const unsigned char* data, std::size_t size, BitmapImage* out) {
  if (!data || !out) return false;
  PngReader reader{data, size};
  cairo_surface_t* png = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
  const bool ok = cairo_surface_status(png) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    cairo_surface_flush(png);
    const int w = cairo_image_surface_get_width(png);
    const int h = cairo_image_surface_get_height(png);
    const int stride = cairo_image_surface_get_stride(png);
    const bool opaque = cairo_image_surface_get_format(png) == CAIRO_FORMAT_RGB24;
    const unsigned char* pixels = cairo_image_surface_get_data(png);
    out->w = w;
    out->h = h;
    out->argb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        std::uint32_t p;
        std::memcpy(&p, pixels + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof p);
        out->argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
            opaque ? (p | 0xFF000000u) : Unpremultiply(p);
      }
    }
  }
  cairo_surface_destroy(png);
  return ok;
}

HBITMAP CreateBitmapFromImage(const BitmapImage& image) {
  if (image.w <= 0 || image.h <= 0 ||
      image.argb.size() < static_cast<std::size_t>(image.w) * static_cast<std::size_t>(image.h)) {
    return nullptr;
  }
  std::vector<std::uint32_t> rows(image.argb.begin(), image.argb.begin() + static_cast<std::ptrdiff_t>(image.w) * image.h);
  for (std::uint32_t& p : rows) p &= 0x00FFFFFF;
  return CreateBitmap(image.w, image.h, 1, 32, rows.data());
}

}  // namespace platform

namespace {

constexpr UINT kImageBitmap = 0;  // IMAGE_BITMAP

HBITMAP ScaledCopy(const platform::BitmapImage& image, int cx, int cy) {
  platform::BitmapImage scaled;
  scaled.w = cx;
  scaled.h = cy;
  scaled.argb.resize(static_cast<std::size_t>(cx) * static_cast<std::size_t>(cy));
  for (int y = 0; y < cy; ++y) {
    const int sy = static_cast<int>(static_cast<long long>(y) * image.h / cy);
    for (int x = 0; x < cx; ++x) {
      const int sx = static_cast<int>(static_cast<long long>(x) * image.w / cx);
      scaled.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(cx) + static_cast<std::size_t>(x)] =
          image.argb[static_cast<std::size_t>(sy) * static_cast<std::size_t>(image.w) + static_cast<std::size_t>(sx)];
    }
  }
  return platform::CreateBitmapFromImage(scaled);
}

// A resource the program names must exist: an unknown id is its own fault.
std::shared_ptr<const platform::BitmapImage> FindRegisteredBitmap(LPCWSTR name) {
  const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
  auto image = platform::FindBitmap(id);
  VARLO_DEBUG_CHECK(image != nullptr, "unknown bitmap id " + std::to_string(id));
  return image;
}

}  // namespace

HBITMAP LoadBitmapW(HINSTANCE, LPCWSTR name) {
  if (!name || !IS_INTRESOURCE(name)) return nullptr;
  auto image = FindRegisteredBitmap(name);
  return image ? platform::CreateBitmapFromImage(*image) : nullptr;
}

HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT) {
  if (type != kImageBitmap || !name || !IS_INTRESOURCE(name)) return nullptr;
  auto image = FindRegisteredBitmap(name);
  if (!image) return nullptr;
  if (cx > 0 && cy > 0 && (cx != image->w || cy != image->h)) return ScaledCopy(*image, cx, cy);
  return LoadBitmapW(instance, name);
}
