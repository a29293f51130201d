// The version a simulated device takes from the firmware it runs: an image
// may carry it behind a marker, as real firmware carries its own. A device
// that finishes an update with such an image reports that version; without
// one it keeps its configured version after the update (or its old one).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/types.h"

namespace sim {

// The image with the marker and the version written at `offset`.
std::vector<BYTE> WithImageVersion(std::vector<BYTE> image, std::span<const BYTE> version, std::size_t offset = 0);

// The version an image carries, or nullopt.
std::optional<std::vector<BYTE>> ImageVersion(std::span<const BYTE> image);

// The version as an array of N bytes, when the image carries one that long.
template <std::size_t N>
std::optional<std::array<BYTE, N>> ImageVersionOf(std::span<const BYTE> image) {
  const auto version = ImageVersion(image);
  if (!version || version->size() != N) return std::nullopt;
  std::array<BYTE, N> out{};
  std::copy(version->begin(), version->end(), out.begin());
  return out;
}

}  // namespace sim
