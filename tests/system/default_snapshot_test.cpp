// DEFAULT's snapshot: the factory values of the product with what the
// product keeps of the device's own record.
#include <gtest/gtest.h>

#include "model/default_snapshot_rules.h"

namespace default_snapshot_test {
namespace {

// Words 0 to 7 get distinct non-zero values (w0 is 0x7F3C) and sidetone is set to 1, so both a
// kept value and a reset value can be seen.
CDeviceSettings Device(int productId, int major, int minor) {
  CDeviceSettings device;
  device.m_recognizedId = productId;
  device.m_firmware = FirmwareVersion{major, minor, 0, 0, 0};
  for (int w = 0; w < 8; ++w) device.m_words[w] = 0x7F3C + w;
  device.m_sidetone = 1;
  return device;
}

// Factory values come first and the product's rules are applied on top of them; the reverse order
// would overwrite what the rules keep.
CDeviceSettings Snapshot(const CDeviceSettings& device) {
  CDeviceSettings snapshot;
  MakeDefaultSettings(&snapshot, &device);
  ApplyDefaultSnapshotRules(device.m_recognizedId, device, snapshot);
  return snapshot;
}

TEST(DefaultSnapshot, EachProductKeepsWhatItsRuleSays) {
  {
    const CDeviceSettings device = Device(0x3110, 3, 0);
    EXPECT_EQ(Snapshot(device).m_words[3], device.m_words[3]) << "0x3110 at 3.0 keeps w3 whole";
  }
  // The device's w4 is 0x7F40, which has bits 8 and 9 set. At 2.5 the snapshot must read 0x100 in
  // those bits, so it is not a plain copy.
  for (const auto& [minor, takesBits] : {std::pair{5, true}, std::pair{4, false}}) {
    const CDeviceSettings device = Device(0x3214, 2, minor);
    const int w4 = Snapshot(device).m_words[4];
    if (takesBits) {
      EXPECT_EQ(w4 & 0x300, 0x100) << "0x3214 at 2.5: bit 8 set, bit 9 clear";
    } else {
      EXPECT_EQ(w4, device.m_words[4]) << "0x3214 at 2.4: the device's w4";
    }
  }
  {
    const CDeviceSettings device = Device(0x6038, 1, 0);
    const CDeviceSettings snapshot = Snapshot(device);
    // 0x7F3C with bit 8 cleared is 0x7E3C.
    EXPECT_EQ(snapshot.m_words[0], device.m_words[0] & ~0x100) << "0x6038: the device's w0 but bit 8";
    EXPECT_EQ(snapshot.m_sidetone, 0);
    EXPECT_EQ(snapshot.m_words[14], 2);
  }
  {
    const CDeviceSettings device = Device(0x1234, 1, 0);
    CDeviceSettings factory;
    MakeDefaultSettings(&factory, &device);
    // With no rule for the product, the snapshot must equal plain factory values in every compared
    // field.
    EXPECT_FALSE(Snapshot(device).IsDifferentFrom(factory, TRUE)) << "any other product: the factory values";
  }
}

// The rules keep what they take in the snapshot: a second DEFAULT gives the
// same as the first.
TEST(DefaultSnapshot, ApplyingTwiceEqualsOnce) {
  // Covers every product listed in every rule row, each at version 3.5.
  for (const DefaultRow& row : DefaultSnapshotRows()) {
    for (const WORD productId : row.products) {
      const CDeviceSettings device = Device(productId, 3, 5);
      CDeviceSettings once = Snapshot(device);
      // Applying the rules again on a copy must change nothing.
      CDeviceSettings twice = once;
      ApplyDefaultSnapshotRules(productId, device, twice);
      EXPECT_FALSE(twice.IsDifferentFrom(once, TRUE)) << std::hex << productId;
    }
  }
}

}  // namespace
}  // namespace default_snapshot_test
