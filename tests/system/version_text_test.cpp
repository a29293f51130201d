// The device header's version and name lines.
#include <gtest/gtest.h>

#include "app/version_text.h"

namespace {

// Builds a FirmwareVersion whose fifth field is always 0; type and number default to 0, so V(1, 2)
// is {1, 2, 0, 0, 0}.
FirmwareVersion V(int major, int minor, int type = 0, int number = 0) { return {major, minor, type, number, 0}; }

// Only the recognised id and the three firmware slots are set, and everything else keeps
// CDeviceSettings' defaults. The second and third slots default to a value-initialised
// FirmwareVersion.
CDeviceSettings Device(int productId, FirmwareVersion first, FirmwareVersion second = {}, FirmwareVersion third = {}) {
  CDeviceSettings device;
  device.m_recognizedId = productId;
  device.m_firmware = first;
  device.m_secondFirmware = second;
  device.m_thirdFirmware = third;
  return device;
}

TEST(VersionTextTest, VersionLineByProductAndVersionType) {
  struct Case {
    const char* what;
    CDeviceSettings device;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {"release candidate", Device(0x4D10, V(1, 2, 1, 3)), L"v1.2rc3"},
      {"release candidate without number", Device(0x4D10, V(1, 2, 1, 0)), L"v1.2rc"},
      {"build number", Device(0x4D10, V(1, 2, 2, 7)), L"v1.2.7"},
      {"build type without number", Device(0x4D10, V(1, 2, 2, 0)), L"v1.2"},
      {"no type", Device(0x4D10, V(1, 12, 0, 9)), L"v1.12"},
      {"unknown type", Device(0x4D10, V(3, 4, 7, 9)), L"v3.4"},
      {"type first product", Device(0x3020, V(1, 0, 2, 5)), L"v2.5.1.0"},
      {"type first product, rc type", Device(0x3020, V(4, 3, 1, 0)), L"v1.0.4.3"},
      // The second firmware for the listed products, the first for others.
      {"second firmware product", Device(0x3500, V(9, 9), V(2, 3, 1, 1)), L"v2.3rc1"},
      {"range 0x3210..0x321A, last", Device(0x321A, V(9, 9), V(1, 1)), L"v1.1"},
      {"0x321B is not listed", Device(0x321B, V(9, 9), V(1, 1)), L"v9.9"},
      {"last listed id", Device(0x6510, V(9, 9), V(5, 0)), L"v5.0"},
      // 0x5345/0x5346: the second version read as build numbered.
      {"0x5345 build 0", Device(0x5345, V(9, 9), V(3, 1, 0, 0), V(3, 1, 0, 0)), L"v3.1.0"},
      {"0x5346 rc read as build", Device(0x5346, V(9, 9), V(3, 1, 1, 4), V(3, 1, 2, 4)), L"v3.1.4"},
      {"0x5345 second unit differs", Device(0x5345, {}, V(2, 0, 1, 0), V(2, 1, 0, 5)), L"v2.0.0 / v2.1.5"},
      {"0x5345 types ignored in the comparison", Device(0x5345, {}, V(2, 0, 1, 3), V(2, 0, 0, 3)), L"v2.0.3"},
      // Second units: " / " and the third version, without the product rows.
      {"0x4210 units differ", Device(0x4210, {}, V(1, 2), V(1, 3)), L"v1.2 / v1.3"},
      {"0x4210 units equal", Device(0x4210, {}, V(1, 2, 1, 1), V(1, 2, 1, 1)), L"v1.2rc1"},
      {"0x4210 third rc", Device(0x4210, {}, V(1, 2), V(1, 2, 1, 2)), L"v1.2 / v1.2rc2"},
      {"0x4210 third build 0", Device(0x4210, {}, V(1, 2), V(1, 3, 2, 0)), L"v1.2 / v1.3"},
      {"0x2030 in both lists", Device(0x2030, V(7, 7), V(1, 0), V(1, 0, 2, 4)), L"v1.0 / v1.0.4"},
      {"no second unit for other products", Device(0x3500, {}, V(1, 0), V(2, 0)), L"v1.0"},
  };
  // Both sides are compared as UTF-8 std::string copies, so a failure prints both texts, labelled
  // by the row's name.
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceHeaderVersion(c.device).ToUtf8(), CString(c.expected).ToUtf8()) << c.what;
  }
}

// A last word that holds a full stop and follows a blank is dropped. A number without a full stop
// ("10") stays, a full stop with no blank before it stays, and empty stays empty. The
// partner-edition product shows kPartnerEditionName whatever name the device reports.
TEST(VersionTextTest, NameLineDropsATrailingVersionWord) {
  struct Case {
    int productId;
    const wchar_t* name;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {0x4D10, L"Word 1.0", L"Word"},
      {0x4D10, L"Word 10", L"Word 10"},
      {0x4D10, L"Trail Duo 2.1.3", L"Trail Duo"},
      {0x4D10, L"Trail.Duo", L"Trail.Duo"},  // a full stop but no blank
      {0x4D10, L"", L""},
      {kPartnerEditionProduct, L"Selvra 1.0", kPartnerEditionName},
  };
  // Each row uses a fresh device, so neither the name nor the product id of an earlier row carries
  // over.
  for (const Case& c : cases) {
    CDeviceSettings device;
    device.m_recognizedId = c.productId;
    device.m_deviceName = c.name;
    EXPECT_EQ(DeviceHeaderName(device).ToUtf8(), CString(c.expected).ToUtf8());
  }
}

}  // namespace
