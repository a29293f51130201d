// Surface: an owned 32-bit RGB image that device contexts draw on. Pixels are
// stored as 0x00RRGGBB words (the top byte is undefined), rows Stride() bytes
// apart, top row first.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace platform {

class Surface {
 public:
  Surface() : Surface(0, 0) {}
  Surface(int width, int height);  // black
  // An image over pixels that stay as they are for the whole run (a
  // picture compiled into the program), rows width words apart: drawn from
  // without a copy; the first write copies them into an image of its own.
  static Surface OverFixedPixels(const std::uint32_t* pixels, int width, int height);
  // A cairo image surface of the surfaces' format made elsewhere (a
  // display's, in memory the screen reads directly), taken over and made
  // black.
  static Surface OverImage(void* cairoImage);
  ~Surface();
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Changes the size; the content is not kept (the new image is black).
  void Resize(int width, int height);
  int Width() const { return m_width; }
  int Height() const { return m_height; }

  // CLR_INVALID (0xFFFFFFFF) outside the image.
  COLORREF GetPixel(int x, int y) const;
  void SetPixel(int x, int y, COLORREF color);
  void Fill(COLORREF color);
  // Copies this image's pixels into a new surface of the same size.
  Surface Clone() const;
  bool WritePng(const std::string& path) const;

  // The cairo_surface_t* inside, for code that draws with cairo directly;
  // the ForReading form for code that only reads it.
  void* NativeHandle();
  void* NativeHandleForReading() const { return m_surface; }
  // Raw pixels for display code. Call MarkDirty after writing through
  // MutableData so that cached copies are refreshed.
  const std::uint8_t* Data() const;
  std::uint8_t* MutableData();
  int Stride() const;
  void MarkDirty();

 private:
  // Fixed pixels become an image of the surface's own before a write.
  void OwnPixels();

  void* m_surface = nullptr;  // cairo_surface_t*
  int m_width = 0;
  int m_height = 0;
  bool m_fixed = false;  // over pixels it must not write
};

}  // namespace platform
