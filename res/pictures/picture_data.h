// The program's pictures as pixels in the surfaces' own format, one record
// per resource id. The build generates the data source with draw_pictures.py
// beside this file.
#pragma once

#include <cstdint>
#include <span>

namespace res::pictures {

struct PictureData {
  unsigned id;
  int width;
  int height;
  const std::uint32_t* pixels;  // 0x00RRGGBB, width of them a row, top row first
};

// Every embedded picture, in ascending id order.
std::span<const PictureData> Pictures();

}  // namespace res::pictures
