// The block a whole file is read into: every byte of every size is there to
// write and read back, copies copy, and a moved block leaves an empty one.
#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/byte_buffer.h"

namespace {

using platform::ByteBuffer;

TEST(ByteBuffer, EverySizeHoldsItsBytesOnHeapAndInHugePages) {
  // Around the sizes where the block comes from elsewhere: the heap, one
  // huge page, more than one.
  const std::size_t sizes[] = {1, (256u << 10) - 1, 256u << 10, (2u << 20) - 1, 2u << 20, (2u << 20) + 1, 5u << 20};
  for (const std::size_t size : sizes) {
    SCOPED_TRACE(size);
    ByteBuffer buffer(size);
    ASSERT_EQ(buffer.size(), size);
    ASSERT_NE(buffer.data(), nullptr);
    for (std::size_t i = 0; i < size; ++i) buffer.data()[i] = static_cast<BYTE>(i * 7);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < size; ++i) wrong += buffer.data()[i] != static_cast<BYTE>(i * 7);
    EXPECT_EQ(wrong, 0u);
  }
  EXPECT_TRUE(ByteBuffer(0).empty());
  EXPECT_TRUE(ByteBuffer().empty());
}

TEST(ByteBuffer, CopiesAndMoves) {
  const std::vector<BYTE> bytes(3u << 20, 0x5A);
  ByteBuffer copy(bytes.data(), bytes.size());
  EXPECT_EQ(std::vector<BYTE>(copy.data(), copy.data() + copy.size()), bytes);

  ByteBuffer moved(std::move(copy));
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(copy.data(), nullptr);
  ASSERT_EQ(moved.size(), bytes.size());
  EXPECT_EQ(moved.data()[moved.size() - 1], 0x5A);

  ByteBuffer small(reinterpret_cast<const BYTE*>("abc"), 3);
  small = std::move(moved);  // the small block is given back, the large one taken
  EXPECT_EQ(small.size(), bytes.size());
  EXPECT_TRUE(moved.empty());
}

}  // namespace
