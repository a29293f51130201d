/*
 * Builds the byte layouts that tests feed to the firmware code. BuildContainer lays out the
 * header, short table, long table and image data in one zero-filled buffer, and the offset helpers
 * give where each entry starts. BuildDfuImage makes a patterned image with identification text, an
 * optional embedded version and a DFU suffix.
 */
#include "sim/firmware_container.h"

#include <algorithm>
#include <utility>

#include "platform/device/dfu_file.h"
#include "platform/md5.h"
#include "sim/image_version.h"

namespace sim {

namespace {

constexpr std::size_t kHeader = 36;
constexpr std::size_t kShortEntry = 32;
constexpr std::size_t kLongEntry = 312;
constexpr std::size_t kDfuImageVersionAt = 1024;

// Writes value little-endian, low byte first, into four bytes that must already exist.
void PutWord(std::vector<BYTE>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<BYTE>(value >> (8 * i));
}

}  // namespace

// Short entries are 32 bytes each after the 36-byte header: entry 2 starts at 36 + 64 = 100.
std::size_t ShortEntryOffset(int k) { return kHeader + kShortEntry * static_cast<std::size_t>(k); }

// Long entries follow all imageCount short entries: with 2 images, long entry 1 starts at 36 + 64
// + 312 = 412.
std::size_t LongEntryOffset(int imageCount, int k) {
  return ShortEntryOffset(imageCount) + kLongEntry * static_cast<std::size_t>(k);
}

std::vector<BYTE> BuildContainer(const ContainerSpec& spec) {
  const int count = static_cast<int>(spec.images.size());
  // Passing count as k gives the end of the long table, which is where the first image's data
  // begins.
  std::size_t size = LongEntryOffset(count, count);
  for (const ContainerImageSpec& image : spec.images) size += image.data.size();
  std::vector<BYTE> bytes(size, 0);
  // The text is cut to 23 bytes; the header bytes after it stay zero, so the text stays
  // NUL-terminated.
  std::copy_n(spec.text.begin(), std::min<std::size_t>(spec.text.size(), 23), bytes.begin());
  PutWord(bytes, 28, spec.productId);
  PutWord(bytes, kContainerImageCountOffset, static_cast<std::uint32_t>(count));

  std::size_t dataAt = LongEntryOffset(count, count);
  for (int k = 0; k < count; ++k) {
    const ContainerImageSpec& image = spec.images[static_cast<std::size_t>(k)];
    const Md5Digest digest = ComputeMd5(image.data.data(), image.data.size());
    // Both tables carry the same type, parameter, data offset and size; after that the short entry
    // holds the digest at +16, and the long entry holds version words at +16 and the digest at
    // +296.
    for (const std::size_t entry : {ShortEntryOffset(k), LongEntryOffset(count, k)}) {
      PutWord(bytes, entry, image.type);
      PutWord(bytes, entry + 4, image.beginParameter);
      PutWord(bytes, entry + 8, static_cast<std::uint32_t>(dataAt));
      PutWord(bytes, entry + 12, static_cast<std::uint32_t>(image.data.size()));
    }
    std::copy(digest.begin(), digest.end(), bytes.begin() + static_cast<std::ptrdiff_t>(ShortEntryOffset(k) + 16));
    const std::size_t longEntry = LongEntryOffset(count, k);
    for (std::size_t part = 0; part < image.version.size(); ++part) {
      PutWord(bytes, longEntry + 16 + 4 * part, image.version[part]);
    }
    std::copy(digest.begin(), digest.end(), bytes.begin() + static_cast<std::ptrdiff_t>(longEntry + 296));
    std::copy(image.data.begin(), image.data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(dataAt));
    // Images are packed back to back, so each data offset is the previous one plus its size.
    dataAt += image.data.size();
  }
  return bytes;
}

std::vector<BYTE> BuildDfuImage(const std::string& identification, WORD productId, std::size_t size,
                                std::span<const BYTE> version) {
  // The size is raised so that the identification and its terminating zero fit after byte 16,
  // whatever size was asked for.
  std::vector<BYTE> image = PatternBytes(std::max<std::size_t>(size, 17 + identification.size()));
  std::copy(identification.begin(), identification.end(), image.begin() + 16);
  image[16 + identification.size()] = 0;
  // Before the suffix, whose CRC seals the image.
  if (!version.empty()) image = WithImageVersion(std::move(image), version, kDfuImageVersionAt);
  platform::AppendDfuSuffix(&image, 0x7C35, productId, 0x0100);
  return image;
}

std::vector<BYTE> PatternBytes(std::size_t count, BYTE seed) {
  std::vector<BYTE> bytes(count);
  // Modulo 251 rather than 256 keeps the pattern from lining up with power-of-two block
  // boundaries.
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<BYTE>((i + seed) % 251);
  return bytes;
}

}  // namespace sim
