// Firmware containers as the maker's build produces them, for tests and the
// demonstration: a 36-byte header (text, product id, image count), the short
// table, the long table and the images, each with its MD5 digest. Tests break
// them byte by byte afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/types.h"

namespace sim {

struct ContainerImageSpec {
  std::vector<BYTE> data;
  std::uint32_t type = 0;            // 0 first interface with finish, 1 second with finish, 2 first without
  std::uint32_t beginParameter = 0;
  std::array<std::uint32_t, 5> version{};  // long table: major, minor, type, number, build
};

struct ContainerSpec {
  std::string text = "VARLO FIRMWARE";  // at most 23 characters, NUL-padded
  std::uint32_t productId = 0;
  std::vector<ContainerImageSpec> images;
};

// The file, images in order right after the long table.
std::vector<BYTE> BuildContainer(const ContainerSpec& spec);

// Offsets that tests break.
constexpr std::size_t kContainerImageCountOffset = 32;
std::size_t ShortEntryOffset(int k);
std::size_t LongEntryOffset(int imageCount, int k);

// A DFU image as the maker builds them: its identification text ("%s#%04X"
// of a model name and product id) at byte 16, a pattern to size bytes, then
// the DFU suffix for the product. A version given is carried at byte 1024
// for the simulated device that runs the image (sim/image_version.h), under
// the suffix's CRC like every other byte.
std::vector<BYTE> BuildDfuImage(const std::string& identification, WORD productId, std::size_t size = 4096,
                                std::span<const BYTE> version = {});

// Bytes 0, 1, 2, ... (mod 251), so that a shifted or cut image shows.
std::vector<BYTE> PatternBytes(std::size_t count, BYTE seed = 0);

}  // namespace sim
