// The firmware container: the one file a firmware job writes to a device.
//
// All numbers are little-endian. A 36-byte header (a NUL-terminated text in
// bytes 0-23, a reserved word, the product id at 28, the image count at 32,
// read as signed: 0 or less means no images), then a short table of one
// 32-byte entry per image, a long table of one 312-byte entry per image, and
// the image data, found only through the entries:
//   short entry: type, begin parameter, data offset, data size, MD5 at 16;
//   long entry: the same four words, five version parts at 16, 260 reserved
//   bytes, MD5 at 296.
// Every read of the file goes through bounds checked here: an entry or an
// image outside the file is refused, never read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/byte_buffer.h"
#include "platform/cstring.h"
#include "platform/md5.h"
#include "platform/types.h"

constexpr std::size_t kContainerHeaderSize = 36;
constexpr std::size_t kShortImageEntrySize = 32;
constexpr std::size_t kLongImageEntrySize = 312;

// Which of the two tables a route reads.
enum class ImageTable { Short, Long };

struct ContainerImage {
  std::uint32_t type = 0;            // which interface or part takes it
  std::uint32_t beginParameter = 0;  // its low byte goes with the begin request
  std::uint32_t dataOffset = 0;      // from the start of the file
  std::uint32_t dataSize = 0;
  std::array<std::uint32_t, 5> version{};  // long table only: major, minor, type, number, build
  Md5Digest digest{};
};

// The bytes of a file as the number of bytes reading it yields; -1 when it
// cannot be opened.
int CountFileBytes(const wchar_t* path);

// No firmware comes near this size: a larger file is refused from its size,
// before any of it is read.
inline constexpr unsigned kLargestContainerBytes = 64u << 20;

// How loading a container went.
enum class ContainerLoad {
  Loaded,
  CannotOpen,
  TooSmall,  // fewer bytes than a header
  TooLarge,  // larger than any firmware (kLargestContainerBytes)
  NoMemory,
  CannotRead,  // read short or failed
};

class FirmwareContainer {
 public:
  // The whole file, which must hold exactly expectedBytes bytes (as counted
  // before); false when it cannot be opened, holds fewer than a header, is
  // larger than any firmware, or reads short.
  bool Load(const CString& path, int expectedBytes) { return LoadFile(path, expectedBytes) == ContainerLoad::Loaded; }
  ContainerLoad LoadFile(const CString& path, int expectedBytes);
  FirmwareContainer() = default;
  // A container made of these bytes (tests and tools).
  explicit FirmwareContainer(const std::vector<BYTE>& bytes) : m_bytes(bytes.data(), bytes.size()) {}

  std::span<const BYTE> Bytes() const { return {m_bytes.data(), m_bytes.size()}; }
  std::uint32_t ProductId() const;
  // The image count; 0 for a count of 0 or below.
  int ImageCount() const;
  // True when every header text byte after the text's terminator is 0.
  bool IsHeaderTextNulPadded() const;
  // The header text, at most maxChars characters, up to its terminator.
  CString HeaderText(int maxChars) const;

  // Entry k of a table, when the whole table and the image's bytes lie
  // inside the file; nothing otherwise.
  std::optional<ContainerImage> Image(ImageTable table, int k) const;
  // The first byte of an image that Image() returned.
  const BYTE* ImageData(const ContainerImage& image) const { return m_bytes.data() + image.dataOffset; }
  // True when the image's bytes have the entry's digest.
  bool HasValidDigest(const ContainerImage& image) const;

 private:
  std::uint32_t Word(std::size_t offset) const;

  platform::ByteBuffer m_bytes;
};

// How a route tests the header's product id against the connected product.
enum class ContainerProductRule {
  Any,                // no test
  MustMatch,          // equal to the connected product id
  MustMatchOrShared,  // the same, or a product whose container the connected one shares
  VersionGate4210,    // only with a NUL-padded header text: 0, 0x4210 or 0x4220
  MustMatchOrNewer3232,  // equal, or on 0x3233 a 0x3232 container from header version 1.2.3 build 1
};

// The version the header text spells ("v1.2.3build1" gives 1020301): after
// each 'v', '.' or 'd' in its first 15 characters the digits that follow are
// the next field, four at most, weighted 1000000, 10000, 100 and 1.
std::int64_t HeaderTextVersion(const FirmwareContainer& container);

bool IsProductAccepted(const FirmwareContainer& container, ContainerProductRule rule, int connectedProductId);

// Every image of the table in order, bounds then digest; the first that fails
// ends the check. An image count of 0 or below passes.
bool AreImagesIntact(const FirmwareContainer& container, ImageTable table);
