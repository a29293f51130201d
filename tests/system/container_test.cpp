// The firmware container: reading it whole, its bounds, digests and product
// tests, on containers built right and broken byte by byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "firmware/container.h"
#include "sim/firmware_container.h"

namespace {

namespace fs = std::filesystem;

// Writes the value little-endian, low byte first. For example, 21 becomes 15 00 00 00 (hex). There
// is no bounds check, so at + 4 must not exceed the vector's size.
void PutWord(std::vector<BYTE>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<BYTE>(value >> (8 * i));
}

// Image 0 holds 1500 bytes and image 1 holds 20. Their data follows the long table in that order.
std::vector<BYTE> TwoImages() {
  return sim::BuildContainer({.productId = 0x4310,
                              .images = {{.data = sim::PatternBytes(1500), .type = 0, .beginParameter = 0x101},
                                         {.data = sim::PatternBytes(20, 7), .type = 1, .version = {1, 2, 3, 4, 5}}}});
}

// Both tables must give the same type, size, offset and begin parameter for an image.
TEST(FirmwareContainer, BuiltContainersReadBackThroughBothTables) {
  const FirmwareContainer container(TwoImages());
  EXPECT_EQ(container.ProductId(), 0x4310u);
  ASSERT_EQ(container.ImageCount(), 2);
  for (ImageTable table : {ImageTable::Short, ImageTable::Long}) {
    const auto second = container.Image(table, 1);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->type, 1u);
    EXPECT_EQ(second->dataSize, 20u);
    // LongEntryOffset(2, 2) is where a third long entry would begin, so image 1's data starts
    // right after the table plus image 0's 1500 bytes.
    EXPECT_EQ(second->dataOffset, sim::LongEntryOffset(2, 2) + 1500);
    EXPECT_TRUE(container.HasValidDigest(*second));
    EXPECT_EQ(container.Image(table, 0)->beginParameter, 0x101u);
  }
  EXPECT_EQ(container.Image(ImageTable::Long, 1)->version, (std::array<std::uint32_t, 5>{1, 2, 3, 4, 5}));
  // An index equal to the count, or below zero, gives no image rather than reading past the table.
  EXPECT_FALSE(container.Image(ImageTable::Long, 2).has_value());
  EXPECT_FALSE(container.Image(ImageTable::Long, -1).has_value());
  EXPECT_TRUE(AreImagesIntact(container, ImageTable::Long));
}

// Each case breaks a good container; the check of the long table must say so.
TEST(FirmwareContainer, BoundsAndDigestsOfEveryImage) {
  struct Case {
    const char* name;
    std::function<void(std::vector<BYTE>&)> breakIt;
    bool intact;
  };
  // The start of image 1's long entry. The cases below treat +8 as its offset, +12 as its size and
  // +296 as its digest.
  const std::size_t second = sim::LongEntryOffset(2, 1);
  // The word at byte 32 is the image count. Read as signed, 0xFFFFFFFF counts as no images. In the
  // wrap case, 0xFFFFFFF0 + 0x20 overflows 32 bits to 0x10, which would look in range.
  const Case cases[] = {
      {"as built", [](std::vector<BYTE>&) {}, true},
      {"no images", [](std::vector<BYTE>& b) { b.resize(36); PutWord(b, 32, 0); }, true},
      {"a negative count is none", [](std::vector<BYTE>& b) { PutWord(b, 32, 0xFFFFFFFF); }, true},
      {"more images than the tables hold", [](std::vector<BYTE>& b) { PutWord(b, 32, 40); }, false},
      {"the long table cut short", [](std::vector<BYTE>& b) { b.resize(sim::LongEntryOffset(2, 2) - 1); }, false},
      {"the last image cut by a byte", [](std::vector<BYTE>& b) { b.pop_back(); }, false},
      {"an image ending at the last byte", [&](std::vector<BYTE>& b) { b.resize(b.size()); }, true},
      {"an image one byte longer than the file",
       [&](std::vector<BYTE>& b) { PutWord(b, second + 12, 21); }, false},
      {"an offset that wraps around",
       [&](std::vector<BYTE>& b) { PutWord(b, second + 8, 0xFFFFFFF0); PutWord(b, second + 12, 0x20); }, false},
      {"a changed image byte", [](std::vector<BYTE>& b) { b[b.size() - 1] ^= 1; }, false},
      {"a changed digest", [&](std::vector<BYTE>& b) { b[second + 296] ^= 0x80; }, false},
      {"an empty image with the digest of nothing",
       [&](std::vector<BYTE>& b) {
         PutWord(b, second + 12, 0);
         // The digest of zero bytes comes from the same function that the check uses, so an image
         // emptied this way still matches its stored digest.
         const Md5Digest empty = ComputeMd5(nullptr, 0);
         std::copy(empty.begin(), empty.end(), b.begin() + static_cast<std::ptrdiff_t>(second + 296));
       },
       true},
  };
  for (const Case& c : cases) {
    // Each case breaks a fresh copy, so no break carries over into the next case.
    std::vector<BYTE> bytes = TwoImages();
    c.breakIt(bytes);
    EXPECT_EQ(AreImagesIntact(FirmwareContainer(bytes), ImageTable::Long), c.intact) << c.name;
  }
  // The short table is checked on its own: a broken long entry does not matter there.
  std::vector<BYTE> bytes = TwoImages();
  // This is the same digest flip that makes the long-table check fail above.
  bytes[second + 296] ^= 0x80;
  EXPECT_TRUE(AreImagesIntact(FirmwareContainer(bytes), ImageTable::Short));
}

TEST(FirmwareContainer, ProductRules) {
  struct Case {
    const char* name;
    std::uint32_t product;
    const char* text;  // nullptr: text bytes left non-zero after the terminator
    ContainerProductRule rule;
    int connected;
    bool accepted;
  };
  // MustMatch needs exact equality, so 0x4311 fails against 0x4310. Under the gate, 0x4220 and 0
  // pass while 0x4310 fails, unless the text bytes after the terminator are non-zero.
  const Case cases[] = {
      {"any", 0x1234, "X", ContainerProductRule::Any, 0x4310, true},
      {"the connected product", 0x4310, "X", ContainerProductRule::MustMatch, 0x4310, true},
      {"one bit apart", 0x4311, "X", ContainerProductRule::MustMatch, 0x4310, false},
      {"gate: 0x4220", 0x4220, "X", ContainerProductRule::VersionGate4210, 0x4210, true},
      {"gate: 0", 0, "X", ContainerProductRule::VersionGate4210, 0x4210, true},
      {"gate: another product", 0x4310, "X", ContainerProductRule::VersionGate4210, 0x4210, false},
      {"gate: text not padded", 0x4310, nullptr, ContainerProductRule::VersionGate4210, 0x4210, true},
  };
  for (const Case& c : cases) {
    // Built with no images, so only the header fields decide the result.
    std::vector<BYTE> bytes = sim::BuildContainer({.text = c.text ? c.text : "X", .productId = c.product, .images = {}});
    // Puts a non-zero byte past the terminator of the one-letter text.
    if (c.text == nullptr) bytes[10] = 'z';
    EXPECT_EQ(IsProductAccepted(FirmwareContainer(bytes), c.rule, c.connected), c.accepted) << c.name;
  }
}

TEST(FirmwareContainer, LoadingTakesTheWholeFileOrNothing) {
  // Naming the folder by process id keeps separate test runs from sharing files.
  const fs::path folder = fs::temp_directory_path() / ("varlo-container-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const auto write = [&](const char* name, std::size_t size) {
    std::vector<BYTE> bytes = sim::BuildContainer({.productId = 0x4310, .images = {}});
    // Shortens the built container or pads it with zeros to the requested size.
    bytes.resize(size, 0);
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
    return CString((folder / name).wstring());
  };
  const CString header = write("36.img", 36);
  const CString shortFile = write("35.img", 35);
  FirmwareContainer container;
  EXPECT_EQ(CountFileBytes(header), 36);
  // Load is given the size counted beforehand. A 36-byte header with no images is enough, while 35
  // bytes is not.
  EXPECT_TRUE(container.Load(header, 36));
  EXPECT_EQ(container.ImageCount(), 0);
  EXPECT_EQ(CountFileBytes(shortFile), 35);
  EXPECT_FALSE(container.Load(shortFile, 35));
  // A file that changed after it was counted reads short.
  EXPECT_FALSE(container.Load(header, 40));
  // After the failed load, no bytes are held, so a failed load keeps nothing from the file.
  EXPECT_TRUE(container.Bytes().empty());
  // A missing file counts as -1 bytes, and loading it fails.
  EXPECT_EQ(CountFileBytes((folder / "missing.img").wstring().c_str()), -1);
  EXPECT_FALSE(container.Load((folder / "missing.img").wstring(), 36));
  fs::remove_all(folder);
}

}  // namespace
