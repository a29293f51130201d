/*
 * Loads a firmware container into memory once and reads its header, tables and image bytes only
 * from that copy. Every read is checked against the loaded size. LoadFile fills m_bytes, and Word,
 * Image and HeaderText all read from it. After a failed load they therefore see an empty buffer
 * and return 0, nothing or empty text. Free functions on top decode a version from the header
 * text, test the product id against a route's rule, and verify each image's MD5.
 */
#include "firmware/container.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "model/camera_route_rules.h"
#include "model/multi_pass_rules.h"
#include "model/product_ids.h"
#include "platform/file.h"

namespace {

constexpr std::size_t kProductIdOffset = 28;
constexpr std::size_t kImageCountOffset = 32;
constexpr std::size_t kHeaderTextBytes = 24;
constexpr int kHeaderVersionChars = 15;
constexpr std::size_t kShortDigestOffset = 16;
constexpr std::size_t kLongVersionOffset = 16;
constexpr std::size_t kLongDigestOffset = 296;

}  // namespace

int CountFileBytes(const wchar_t* path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return -1;
  const ULONGLONG length = file.GetLength();
  file.Abort();
  // Lengths past the int range are clamped to 0x7FFFFFFF, which LoadFile then refuses as too
  // large.
  return length > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(length);
}

ContainerLoad FirmwareContainer::LoadFile(const CString& path, int expectedBytes) {
  // Cleared first, so a failed load leaves an empty container, never the previous file.
  m_bytes = {};
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return ContainerLoad::CannotOpen;
  // Checked after opening, so an unopenable file reports CannotOpen even when the count is bad.
  if (expectedBytes < 0 || static_cast<unsigned>(expectedBytes) < kContainerHeaderSize) return ContainerLoad::TooSmall;
  if (static_cast<unsigned>(expectedBytes) > kLargestContainerBytes || file.GetLength() > kLargestContainerBytes) {
    return ContainerLoad::TooLarge;
  }
  // Read once into a block of its own: the routes send exactly the bytes
  // that were checked, whatever happens to the file afterwards.
  try {
    platform::ByteBuffer bytes(static_cast<unsigned>(expectedBytes));
    const UINT read = file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Abort();
    if (read != bytes.size()) return ContainerLoad::CannotRead;
    m_bytes = std::move(bytes);
  } catch (const std::bad_alloc&) {
    return ContainerLoad::NoMemory;
  } catch (const CFileException&) {
    return ContainerLoad::CannotRead;
  }
  return ContainerLoad::Loaded;
}

std::uint32_t FirmwareContainer::Word(std::size_t offset) const {
  // Reads past the end give 0 instead of failing; bytes 20 30 00 00 give 0x3020.
  if (offset + 4 > m_bytes.size()) return 0;
  return static_cast<std::uint32_t>(Bytes()[offset]) | static_cast<std::uint32_t>(Bytes()[offset + 1]) << 8 |
         static_cast<std::uint32_t>(Bytes()[offset + 2]) << 16 | static_cast<std::uint32_t>(Bytes()[offset + 3]) << 24;
}

std::uint32_t FirmwareContainer::ProductId() const { return Word(kProductIdOffset); }

// A count word of 0x80000000 or more turns negative as int and so becomes 0.
int FirmwareContainer::ImageCount() const { return std::max(0, static_cast<int>(Word(kImageCountOffset))); }

bool FirmwareContainer::IsHeaderTextNulPadded() const {
  if (m_bytes.size() < kHeaderTextBytes) return false;
  const auto text = Bytes().begin();
  const auto end = text + kHeaderTextBytes;
  const auto terminator = std::find(text, end, BYTE{0});
  // With no NUL in the 24 bytes the terminator is end and the empty range passes, so an
  // unterminated text counts as padded.
  return std::all_of(terminator, end, [](BYTE b) { return b == 0; });
}

CString FirmwareContainer::HeaderText(int maxChars) const {
  CString text;
  for (std::size_t i = 0; i < kHeaderTextBytes && i < m_bytes.size() && static_cast<int>(i) < maxChars; ++i) {
    if (Bytes()[i] == 0) break;
    text += static_cast<wchar_t>(Bytes()[i]);
  }
  return text;
}

std::optional<ContainerImage> FirmwareContainer::Image(ImageTable table, int k) const {
  const std::uint64_t count = static_cast<std::uint64_t>(ImageCount());
  if (k < 0 || static_cast<std::uint64_t>(k) >= count) return std::nullopt;
  // The arithmetic is 64-bit so that count times entry size cannot wrap. With 2 images the short
  // table ends at 36 + 64 = 100 and the long one at 100 + 624 = 724. A long read therefore needs
  // both tables to fit.
  const std::uint64_t shortEnd = kContainerHeaderSize + kShortImageEntrySize * count;
  const std::uint64_t tableEnd = table == ImageTable::Short ? shortEnd : shortEnd + kLongImageEntrySize * count;
  if (tableEnd > m_bytes.size()) return std::nullopt;

  const std::size_t entry = table == ImageTable::Short
                                ? kContainerHeaderSize + kShortImageEntrySize * static_cast<std::size_t>(k)
                                : static_cast<std::size_t>(shortEnd) + kLongImageEntrySize * static_cast<std::size_t>(k);
  ContainerImage image;
  image.type = Word(entry);
  image.beginParameter = Word(entry + 4);
  image.dataOffset = Word(entry + 8);
  image.dataSize = Word(entry + 12);
  // Both digest offsets lie inside an entry, and the table-end check keeps the whole entry inside
  // the buffer.
  const std::size_t digest = entry + (table == ImageTable::Short ? kShortDigestOffset : kLongDigestOffset);
  std::memcpy(image.digest.data(), m_bytes.data() + digest, kMd5DigestSize);
  if (table == ImageTable::Long) {
    for (std::size_t part = 0; part < image.version.size(); ++part) {
      image.version[part] = Word(entry + kLongVersionOffset + 4 * part);
    }
  }
  // Summed in 64 bits so an offset plus size cannot wrap below the buffer size.
  if (static_cast<std::uint64_t>(image.dataOffset) + image.dataSize > m_bytes.size()) return std::nullopt;
  return image;
}

bool FirmwareContainer::HasValidDigest(const ContainerImage& image) const {
  return ComputeMd5(ImageData(image), image.dataSize) == image.digest;
}

std::int64_t HeaderTextVersion(const FirmwareContainer& container) {
  constexpr std::int64_t kWeights[] = {1000000, 10000, 100, 1};
  constexpr std::int64_t kFieldLimit = 1000000000000;  // keeps the sum in range
  const CString text = container.HeaderText(kHeaderVersionChars);
  const int length = text.GetLength();
  std::int64_t version = 0;
  std::size_t field = 0;
  // For "v1.2.3build1" the 'v' gives 1 × 1000000, the dots give 2 × 10000 and 3 × 100, and the 'd'
  // of build gives 1 × 1, for 1020301. A marker with no digits after it adds no field.
  for (int at = 0; at < length && field < std::size(kWeights); ++at) {
    if (text[at] != L'v' && text[at] != L'.' && text[at] != L'd') continue;
    std::int64_t value = 0;
    int digit = at + 1;
    for (; digit < length && text[digit] >= L'0' && text[digit] <= L'9'; ++digit) {
      value = std::min(kFieldLimit, value * 10 + (text[digit] - L'0'));
    }
    if (digit > at + 1) version += value * kWeights[field++];
  }
  return version;
}

bool IsProductAccepted(const FirmwareContainer& container, ContainerProductRule rule, int connectedProductId) {
  const std::uint32_t product = container.ProductId();
  switch (rule) {
    case ContainerProductRule::Any: return true;
    case ContainerProductRule::MustMatch: return product == static_cast<std::uint32_t>(connectedProductId);
    case ContainerProductRule::MustMatchOrShared: return AcceptsContainerOf(connectedProductId, product);
    case ContainerProductRule::MustMatchOrNewer3232:
      return product == static_cast<std::uint32_t>(connectedProductId) ||
             CameraAndLoaderTakesContainer(connectedProductId, product, HeaderTextVersion(container));
    case ContainerProductRule::VersionGate4210:
      // A header text that is not NUL-padded passes with no product test; the 0xFFFF bound keeps
      // the int cast from changing the value.
      return !container.IsHeaderTextNulPadded() ||
             (product <= 0xFFFF && kVersionGateContainerProducts.Contains(static_cast<int>(product)));
  }
  // Reached only for a rule value outside the enumerators.
  return false;
}

bool AreImagesIntact(const FirmwareContainer& container, ImageTable table) {
  for (int k = 0; k < container.ImageCount(); ++k) {
    const std::optional<ContainerImage> image = container.Image(table, k);
    if (!image || !container.HasValidDigest(*image)) return false;
  }
  return true;
}
