/*
 * Keeps a table of bitmaps, keyed by resource id, whose pixels are made once on first need, and
 * turns them into HBITMAPs for LoadBitmapW and LoadImageW. Each Register call stores an Entry
 * holding a source function, plus the size when a PNG header or the caller already gives it.
 * FindBitmap and the loaders look the entry up under the registry's mutex and then run the source
 * outside it. DecodePng reads a PNG through cairo into unpremultiplied 0xAARRGGBB words. CopyImage
 * and ScaledCopy move those words into a bitmap's surface.
 */
#include "platform/gdi/bitmaps.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

#include "platform/diagnostics.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/surface.h"

namespace platform {
namespace {

// A registered image: made once, on first need, by its source. The size of a
// PNG is known from its header before it is decoded; fixed pixels are drawn
// from where they are.
struct Entry {
  std::function<BitmapImage()> make;
  int knownWidth = 0;  // 0: known only once made
  int knownHeight = 0;
  // Not owned or copied: the caller's array must outlive every bitmap loaded from this entry.
  const std::uint32_t* fixedPixels = nullptr;  // knownWidth by knownHeight of them
  std::once_flag made;
  std::shared_ptr<const BitmapImage> image;  // null when the source gave no valid image

  // Runs make at most once, even with concurrent callers, then drops it. A result that is empty or
  // has fewer than w*h pixels leaves image null for good, and so does an entry registered with no
  // source.
  std::shared_ptr<const BitmapImage> Image() {
    std::call_once(made, [this] {
      if (!make) return;
      BitmapImage result = make();
      make = nullptr;
      if (result.w > 0 && result.h > 0 &&
          result.argb.size() >= static_cast<std::size_t>(result.w) * static_cast<std::size_t>(result.h)) {
        image = std::make_shared<const BitmapImage>(std::move(result));
      }
    });
    return image;
  }
};

struct Registry {
  std::mutex mutex;
  std::map<UINT, std::shared_ptr<Entry>> entries;
};

Registry& TheRegistry() {
  // Allocated once and never deleted, so the registry can still be used while static objects are
  // being destroyed.
  static Registry* registry = new Registry;
  return *registry;
}

void Register(UINT id, std::shared_ptr<Entry> entry) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // Registering an id again replaces its entry. A caller already holding the old entry keeps it
  // through its shared_ptr.
  registry.entries[id] = std::move(entry);
}

std::shared_ptr<Entry> FindEntry(UINT id) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.entries.find(id);
  return it == registry.entries.end() ? nullptr : it->second;
}

// The width and height a PNG's header gives (0 when it is not a PNG header).
std::pair<int, int> PngSize(const unsigned char* data, std::size_t size) {
  constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::size_t kHeaderEnd = 24;
  // Width or height above 32768, or zero, yields {0, 0}. The loaders then treat the size as
  // unknown and decode at once instead of deferring.
  constexpr std::uint32_t kLargest = 1u << 15;
  if (!data || size < kHeaderEnd || std::memcmp(data, kSignature, sizeof kSignature) != 0 ||
      std::memcmp(data + 12, "IHDR", 4) != 0) {
    return {0, 0};
  }
  // PNG stores integers big-endian. The width sits at offset 16 and the height at 20, inside the
  // IHDR chunk that follows the 8-byte signature and the 4-byte chunk length.
  const auto word = [data](std::size_t at) {
    return static_cast<std::uint32_t>(data[at]) << 24 | static_cast<std::uint32_t>(data[at + 1]) << 16 |
           static_cast<std::uint32_t>(data[at + 2]) << 8 | data[at + 3];
  };
  const std::uint32_t w = word(16);
  const std::uint32_t h = word(20);
  if (w == 0 || h == 0 || w > kLargest || h > kLargest) return {0, 0};
  return {static_cast<int>(w), static_cast<int>(h)};
}

// The image's pixels into a surface of its size (bitmaps are opaque).
void CopyImage(const BitmapImage& image, Surface& surface) {
  std::uint8_t* data = surface.MutableData();
  const std::size_t width = static_cast<std::size_t>(image.w);
  for (int y = 0; y < image.h; ++y) {
    // Rows are stride bytes apart in the surface, but packed at width words each in argb. The
    // surface must be at least the image's size.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * surface.Stride());
    const std::uint32_t* from = image.argb.data() + static_cast<std::size_t>(y) * width;
    for (std::size_t x = 0; x < width; ++x) row[x] = from[x] & 0x00FFFFFF;
  }
  surface.MarkDirty();
}

struct PngReader {
  const unsigned char* data;
  std::size_t size;
  std::size_t offset = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  // offset never passes size, so this subtraction cannot wrap. A read past the end fails, and the
  // decode fails with it.
  if (reader->size - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, reader->data + reader->offset, length);
  reader->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

// cairo keeps colours premultiplied by alpha.
std::uint32_t Unpremultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 0xFF || a == 0) return p;
  // Rounds to the nearest value and clamps at 255. Example: a=128 and a stored channel of 64 give
  // (64*255+64)/128 = 128.
  auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (channel((p >> 16) & 0xFF) << 16) | (channel((p >> 8) & 0xFF) << 8) | channel(p & 0xFF);
}

}  // namespace

void RegisterBitmap(UINT id, BitmapImage image) {
  auto shared = std::make_shared<BitmapImage>(std::move(image));
  // The lambda moves the image out, which is sound only because Entry::Image calls make at most
  // once.
  RegisterBitmapSource(id, [shared] { return std::move(*shared); });  // made once
}

void RegisterBitmapSource(UINT id, std::function<BitmapImage()> make) {
  auto entry = std::make_shared<Entry>();
  entry->make = std::move(make);
  Register(id, std::move(entry));
}

void RegisterBitmapPng(UINT id, const unsigned char* data, std::size_t size) {
  // The bytes are copied, so the caller's buffer need not live until the deferred decode.
  auto bytes = std::make_shared<std::vector<unsigned char>>(data, data + size);
  auto entry = std::make_shared<Entry>();
  std::tie(entry->knownWidth, entry->knownHeight) = PngSize(data, size);
  entry->make = [bytes] {
    BitmapImage image;
    // The result is ignored. A failed decode leaves image at w=0, and Entry::Image then keeps the
    // entry's image null.
    DecodePng(bytes->data(), bytes->size(), &image);
    return image;
  };
  Register(id, std::move(entry));
}

void RegisterBitmapPixels(UINT id, int width, int height, const std::uint32_t* pixels) {
  auto entry = std::make_shared<Entry>();
  // Invalid arguments still register the id, but with no source and no size, so the entry never
  // yields an image.
  if (pixels != nullptr && width > 0 && height > 0) {
    entry->knownWidth = width;
    entry->knownHeight = height;
    entry->fixedPixels = pixels;
    // The image as a BitmapImage only for those who ask for one.
    entry->make = [pixels, width, height] {
      BitmapImage image{width, height, {}};
      const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
      image.argb.reserve(count);
      // The alpha byte is forced to 0xFF, so pixels given as 0x00RRGGBB become opaque.
      for (std::size_t i = 0; i < count; ++i) image.argb.push_back(pixels[i] | 0xFF000000u);
      return image;
    };
  }
  Register(id, std::move(entry));
}

void UnregisterBitmap(UINT id) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.entries.erase(id);
}

// Made outside the registry's lock: a source may itself look bitmaps up.
std::shared_ptr<const BitmapImage> FindBitmap(UINT id) {
  // The registry lock is released here, before Image runs the source.
  std::shared_ptr<Entry> entry = FindEntry(id);
  return entry ? entry->Image() : nullptr;
}

bool DecodePng(const unsigned char* data, std::size_t size, BitmapImage* out) {
  if (!data || !out) return false;
  PngReader reader{data, size};
  // cairo returns an error surface rather than null on failure. That is why status is checked and
  // the surface is destroyed on both paths.
  cairo_surface_t* png = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
  const bool ok = cairo_surface_status(png) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    cairo_surface_flush(png);
    const int w = cairo_image_surface_get_width(png);
    const int h = cairo_image_surface_get_height(png);
    const int stride = cairo_image_surface_get_stride(png);
    // In RGB24 the top byte is unused, so it is set to 0xFF rather than trusted.
    const bool opaque = cairo_image_surface_get_format(png) == CAIRO_FORMAT_RGB24;
    const unsigned char* pixels = cairo_image_surface_get_data(png);
    out->w = w;
    out->h = h;
    out->argb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        std::uint32_t p;
        // cairo keeps each pixel as a native-endian 32-bit word, so the copied value is already
        // 0xAARRGGBB.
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
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, image.w, image.h);
  // The bitmap is returned even if its object is not found, in which case its pixels stay as
  // CreateCompatibleBitmap made them.
  if (auto object = gdi::Lookup<gdi::BitmapObject>(reinterpret_cast<HGDIOBJ>(bitmap))) CopyImage(image, object->Pixels());
  return bitmap;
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
    // Nearest-neighbour sampling. Example: source width 4 and cx 2 take source columns 0 and 2.
    // The long long product avoids overflow, and since y < cy, sy stays below image.h.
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
std::shared_ptr<platform::Entry> FindRegisteredEntry(LPCWSTR name) {
  // IS_INTRESOURCE has been checked by the callers, so the pointer's value is the id.
  const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
  auto entry = platform::FindEntry(id);
  VARLO_DEBUG_CHECK(entry != nullptr, "unknown bitmap id " + std::to_string(id));
  return entry;
}

}  // namespace

// A picture whose size is known before it is decoded is decoded when the
// bitmap is first drawn: a page's pictures cost nothing until it shows. A
// picture of fixed pixels is drawn from them, uncopied, until something
// draws into the bitmap.
HBITMAP LoadBitmapW(HINSTANCE, LPCWSTR name) {
  if (!name || !IS_INTRESOURCE(name)) return nullptr;
  auto entry = FindRegisteredEntry(name);
  if (!entry) return nullptr;
  // Only sizes known before decoding take the deferred paths. Without one, the image is made now
  // so its size can be read.
  if (entry->knownWidth > 0 && entry->knownHeight > 0) {
    const int w = entry->knownWidth;
    const int h = entry->knownHeight;
    if (const std::uint32_t* pixels = entry->fixedPixels) {
      return platform::gdi::CreateBitmapMadeOnFirstUse(
          w, h, [pixels, w, h] { return platform::Surface::OverFixedPixels(pixels, w, h); });
    }
    return platform::gdi::CreateBitmapMadeOnFirstUse(w, h, [entry, w, h] {
      platform::Surface surface(w, h);
      auto image = entry->Image();
      // A decoded image whose size differs from the header's, or a failed decode, leaves the
      // surface as constructed.
      if (image && image->w == w && image->h == h) platform::CopyImage(*image, surface);
      return surface;
    });
  }
  auto image = entry->Image();
  VARLO_DEBUG_CHECK(image != nullptr, "bitmap " + std::to_string(reinterpret_cast<std::uintptr_t>(name)) + " has no image");
  return image ? platform::CreateBitmapFromImage(*image) : nullptr;
}

HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT) {
  if (type != kImageBitmap || !name || !IS_INTRESOURCE(name)) return nullptr;
  auto entry = FindRegisteredEntry(name);
  if (!entry) return nullptr;
  // A requested size makes the image decode now. A matching size then falls through to
  // LoadBitmapW, and cx or cy of zero loads the natural size.
  if (cx > 0 && cy > 0) {
    auto image = entry->Image();
    if (!image) return nullptr;
    if (cx != image->w || cy != image->h) return ScaledCopy(*image, cx, cy);
  }
  return LoadBitmapW(instance, name);
}
