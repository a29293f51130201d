// The version a simulated firmware image carries for the device that runs it.
#include <gtest/gtest.h>

#include "platform/device/dfu_file.h"
#include "sim/firmware_container.h"
#include "sim/image_version.h"

namespace image_version_test {
namespace {

TEST(ImageVersion, ReadsWhatWasWrittenAnywhereInTheImageAndNothingCut) {
  const std::vector<BYTE> version{4, 3, 0, 1};
  const std::vector<BYTE> plain(100, 0x5A);
  EXPECT_EQ(sim::ImageVersion(plain), std::nullopt);
  for (const std::size_t offset : {std::size_t{0}, std::size_t{40}, std::size_t{99}}) {
    const std::vector<BYTE> image = sim::WithImageVersion(plain, version, offset);
    EXPECT_EQ(sim::ImageVersion(image), version) << offset;
    EXPECT_EQ(sim::ImageVersionOf<5>(image), std::nullopt) << "another length";
    // The marker with its version cut short carries nothing.
    const std::vector<BYTE> cut(image.begin(), image.end() - static_cast<std::ptrdiff_t>(image.size() - offset - 20));
    EXPECT_EQ(sim::ImageVersion(cut), std::nullopt) << offset;
  }
}

// A DFU image carries its version under the suffix's CRC, however short the
// image asked for: the file stays whole for the program's check.
TEST(ImageVersion, ADfuImageCarriesItsVersionUnderItsSuffix) {
  const std::vector<BYTE> version{43, 0, 0, 0};
  for (const std::size_t size : {std::size_t{64}, std::size_t{64 * 1024}}) {
    const std::vector<BYTE> image = sim::BuildDfuImage("Caldro-10#4D10", 0x4D10, size, version);
    EXPECT_TRUE(platform::ParseDfuSuffix(image, nullptr)) << size;
    EXPECT_EQ(sim::ImageVersion(image), version) << size;
  }
  EXPECT_EQ(sim::ImageVersion(sim::BuildDfuImage("Caldro-10#4D10", 0x4D10)), std::nullopt);
}

}  // namespace
}  // namespace image_version_test
