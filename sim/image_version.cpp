/*
 * Embeds and finds a version record in a firmware image: the marker text, one length byte, then
 * the version bytes. WithImageVersion writes the record at a given offset, overwriting what is
 * there and growing the image with zeros when it is too short. ImageVersion finds the first
 * occurrence of the marker and returns the bytes its length byte announces.
 */
#include "sim/image_version.h"

#include <algorithm>
#include <string_view>

namespace sim {

namespace {

constexpr std::string_view kMarker = "VARLO-SIM-VERSION";

}  // namespace

std::vector<BYTE> WithImageVersion(std::vector<BYTE> image, std::span<const BYTE> version, std::size_t offset) {
  // The record needs the marker, one length byte and the version: offset 100 with a 5-byte version
  // needs 100 + marker length + 6 bytes.
  const std::size_t needed = offset + kMarker.size() + 1 + version.size();
  if (image.size() < needed) image.resize(needed);
  auto at = std::copy(kMarker.begin(), kMarker.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
  *at++ = static_cast<BYTE>(version.size());
  std::copy(version.begin(), version.end(), at);
  return image;
}

std::optional<std::vector<BYTE>> ImageVersion(std::span<const BYTE> image) {
  const auto found = std::search(image.begin(), image.end(), kMarker.begin(), kMarker.end(),
                                 [](BYTE a, char b) { return a == static_cast<BYTE>(b); });
  // Only the first occurrence of the marker counts; an image without it has no version.
  if (found == image.end()) return std::nullopt;
  const auto lengthAt = found + static_cast<std::ptrdiff_t>(kMarker.size());
  // A marker at the very end, with no room for its length byte, or a length that runs past the end
  // of the image, yields no version.
  if (lengthAt == image.end()) return std::nullopt;
  const std::size_t length = *lengthAt;
  if (static_cast<std::size_t>(image.end() - lengthAt - 1) < length) return std::nullopt;
  return std::vector<BYTE>(lengthAt + 1, lengthAt + 1 + static_cast<std::ptrdiff_t>(length));
}

}  // namespace sim
