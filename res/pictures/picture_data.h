// The program's pictures as embedded PNG data, one record per resource id.
// The build generates the data source with draw_pictures.py beside this file.
#pragma once

#include <cstddef>
#include <span>

namespace res::pictures {

struct PictureData {
  unsigned id;
  const unsigned char* png;
  std::size_t size;
};

// Every embedded picture, in ascending id order.
std::span<const PictureData> Pictures();

}  // namespace res::pictures
