// Bitmaps by resource id. The program registers its images (generated pixels
// or embedded PNG data) under the ids its resources use; LoadBitmap and
// LoadImage then create bitmaps from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/gdi_defs.h"
#include "platform/types.h"

namespace platform {

// Pixels as 0xAARRGGBB words, w * h of them, top row first. Bitmaps are
// opaque: alpha is dropped when a bitmap is made (draw transparency with
// TransparentBlt and a key colour).
struct BitmapImage {
  int w = 0;
  int h = 0;
  std::vector<std::uint32_t> argb;
};

// Registering an id again replaces the earlier image.
void RegisterBitmap(UINT id, BitmapImage image);
// The image is made on first load.
void RegisterBitmapSource(UINT id, std::function<BitmapImage()> make);
// PNG data, decoded on first load; the bytes are copied.
void RegisterBitmapPng(UINT id, const unsigned char* data, std::size_t size);
// Pixels already in the surfaces' format (0x00RRGGBB words, width of them a
// row, top row first) that stay for the whole run, as pictures compiled into
// the program do: bitmaps draw from them without a copy.
void RegisterBitmapPixels(UINT id, int width, int height, const std::uint32_t* pixels);
void UnregisterBitmap(UINT id);

// The registered image, or null for an unknown id or undecodable data.
std::shared_ptr<const BitmapImage> FindBitmap(UINT id);
bool DecodePng(const unsigned char* data, std::size_t size, BitmapImage* out);
HBITMAP CreateBitmapFromImage(const BitmapImage& image);

}  // namespace platform

// Win32 forms; the instance is ignored and the name is MAKEINTRESOURCE(id).
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);
inline HBITMAP LoadBitmap(HINSTANCE instance, LPCWSTR name) { return LoadBitmapW(instance, name); }
// Bitmaps only (type IMAGE_BITMAP, 0); with cx and cy both non-zero the image is scaled to that
// size (nearest pixel).
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
inline HANDLE LoadImage(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
  return LoadImageW(instance, name, type, cx, cy, flags);
}
