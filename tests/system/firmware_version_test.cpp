#include "model/firmware_version.h"

#include <climits>

#include <gtest/gtest.h>

#include "model/device_settings.h"

namespace {

TEST(FirmwareVersionTest, CompareVersionReturnsTheFirstDifferingPart) {
  EXPECT_EQ(CompareVersion(2, 1, 1, 5), 1);
  EXPECT_EQ(CompareVersion(1, 1, 1, 5), -4);
  EXPECT_EQ(CompareVersion(1, 10, 1, 5), 5);  // minors are numbers: 1.10 is after 1.5
  EXPECT_EQ(CompareVersion(3, 0, 3, 0), 0);
  EXPECT_EQ(CompareVersionTriple(1, 0, 7, 1, 0, 3), 4);
  EXPECT_EQ(CompareVersion3Parts(1, 2, 0, 1, 0, 9), 2);
  // Extreme values from a file keep their sign instead of overflowing.
  EXPECT_GT(CompareVersion(INT_MAX, 0, -1, 0), 0);
  EXPECT_LT(CompareVersion(0, INT_MIN, 0, 1), 0);
}

struct FullCase {
  int a[4];  // major, minor, type, number
  int b[4];
  BOOL typeFirst;
  int expectedSign;
};

TEST(FirmwareVersionTest, CompareFirmwareVersionsOrdersFullVersions) {
  const FullCase cases[] = {
      {{1, 0, 1, 3}, {1, 0, 2, 0}, FALSE, -1},  // release candidate below a build
      {{1, 0, 0, 0}, {1, 0, 1, 9}, FALSE, 1},   // plain release above a release candidate
      {{1, 0, 7, 0}, {1, 0, 1, 9}, FALSE, 1},   // ... and so is any other type
      {{1, 0, -5, 0}, {1, 0, 1, 0}, FALSE, -1}, // a release candidate ranks as type -1
      {{1, 0, 0, 7}, {1, 0, 2, 0}, FALSE, -1},  // types 0 and 2 compare as numbers
      {{1, 0, 2, 5}, {1, 0, 2, 3}, FALSE, 1},   // same type: the number decides
      {{1, 1, 1, 1}, {1, 0, 2, 9}, FALSE, 1},   // major and minor decide first
      {{1, 0, 1, 2}, {1, 0, -1, 4}, FALSE, -1}, // rc and type -1 rank alike: the number decides
      {{1, 0, 2, 3}, {1, 0, 2, 3}, FALSE, 0},
      {{3, 1, 2, 5}, {1, 0, 2, 7}, TRUE, -1},   // type-first: (type, number) before the version
      {{1, 0, 1, 3}, {9, 9, 0, 3}, TRUE, 1},    // ... with no release-candidate rule
      {{3, 1, 2, 5}, {1, 0, 2, 5}, TRUE, 1},
  };
  for (const FullCase& c : cases) {
    const int r = CompareFirmwareVersions(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3],
                                          c.typeFirst);
    EXPECT_EQ((r > 0) - (r < 0), c.expectedSign)
        << c.a[0] << "." << c.a[1] << " t" << c.a[2] << " n" << c.a[3] << " vs " << c.b[0] << "." << c.b[1]
        << " t" << c.b[2] << " n" << c.b[3] << " typeFirst " << c.typeFirst;
  }
  // Without type-first the type result is exactly 1 or -1.
  EXPECT_EQ(CompareFirmwareVersions(1, 0, 1, 3, 1, 0, 2, 0, FALSE), -1);
  EXPECT_EQ(CompareFirmwareVersions(1, 0, 2, 9, 1, 0, 2, 3, FALSE), 1);
}

struct Parse2Case {
  const wchar_t* text;
  int result;
  int major;
  int minor;
};

TEST(FirmwareVersionTest, ParseVersion2SplitsAtTheFirstDot) {
  const Parse2Case cases[] = {
      {L"1.2", 1, 1, 2},     {L"1.2.3", 1, 1, 2}, {L"1.2rc3", 1, 1, 2}, {L" 1 . 05 ", 1, 1, 5},
      {L"2.10", 1, 2, 10},   {L"1.", 1, 1, 0},    {L".5", 0, 0, 0},     {L"15", 0, 0, 0},
      {L"", 0, 0, 0},
  };
  for (const Parse2Case& c : cases) {
    int major = 99, minor = 99;
    EXPECT_EQ(ParseVersion2(CString(c.text), &major, &minor), c.result) << CString(c.text).ToUtf8();
    EXPECT_EQ(major, c.major) << CString(c.text).ToUtf8();
    EXPECT_EQ(minor, c.minor) << CString(c.text).ToUtf8();
  }
}

struct Parse4Case {
  const wchar_t* text;
  int result;
  int parts[4];
};

TEST(FirmwareVersionTest, ParseVersion4KeepsThePartsConvertedBeforeAFailure) {
  const Parse4Case cases[] = {
      {L"1.2.3.4", 1, {1, 2, 3, 4}},
      {L" 1 . 2 . 3 . 4 ", 1, {1, 2, 3, 4}},
      {L"1.2.3.4.5", 1, {1, 2, 3, 4}},  // the remainder "4.5" converts to 4
      {L"7.8", 0, {7, 0, 0, 0}},
      {L"1.2.3", 0, {1, 2, 0, 0}},
      {L"1..3.4", 0, {1, 0, 0, 0}},      // the rest starts with its dot
      {L".1.2.3", 0, {0, 0, 0, 0}},
      {L"1234", 0, {0, 0, 0, 0}},
  };
  for (const Parse4Case& c : cases) {
    int p[4] = {99, 99, 99, 99};
    EXPECT_EQ(ParseVersion4(CString(c.text), &p[0], &p[1], &p[2], &p[3]), c.result) << CString(c.text).ToUtf8();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p[i], c.parts[i]) << CString(c.text).ToUtf8() << " part " << i;
  }
}

CDeviceSettings DeviceAt(int product, int major, int minor, int type = 0, int number = 0) {
  CDeviceSettings record;
  record.m_recognizedId = product;
  record.m_firmware = {major, minor, type, number, 0};
  return record;
}

TEST(FirmwareVersionTest, RecordComparesItsOwnMainFirmware) {
  const CDeviceSettings at14 = DeviceAt(0x4D10, 1, 4);
  EXPECT_EQ(at14.CompareFirmwareVersion2(1, 1), 3);
  EXPECT_EQ(at14.CompareFirmwareVersion2(1, 4), 0);
  EXPECT_EQ(at14.CompareFirmwareVersion2(2, 0), -1);
  EXPECT_EQ(at14.CompareFirmwareVersion2(0, 9), 1);
  EXPECT_GT(DeviceAt(0x4D10, 1, 10).CompareFirmwareVersion2(1, 5), 0);

  // The second and third units' versions take no part.
  CDeviceSettings withUnits = at14;
  withUnits.m_secondFirmware = {9, 9, 0, 0, 0};
  withUnits.m_thirdFirmware = {9, 9, 0, 0, 0};
  EXPECT_EQ(withUnits.CompareFirmwareVersion2(1, 4), 0);

  // The triple ignores the secondary type.
  EXPECT_EQ(DeviceAt(0x4D10, 1, 0, VERSION_TYPE_RC, 3).CompareFirmwareVersion3(1, 0, 3), 0);
  EXPECT_EQ(DeviceAt(0x4D10, 1, 0, VERSION_TYPE_RC, 3).CompareFirmwareVersion3(1, 0, 1), 2);

  // The full comparison orders type-first only for the one product that
  // numbers its versions that way.
  EXPECT_LT(DeviceAt(0x3020, 3, 1, 2, 5).CompareFirmwareVersion4(1, 0, 2, 7), 0);
  EXPECT_GT(DeviceAt(0x3030, 3, 1, 2, 5).CompareFirmwareVersion4(1, 0, 2, 7), 0);
  EXPECT_LT(DeviceAt(0x5510, 1, 0, VERSION_TYPE_RC, 9).CompareFirmwareVersion4(1, 0, 0, 0), 0);
}

TEST(FirmwareVersionTest, SetFirmwareVersionStringParsesMajorAndMinor) {
  CDeviceSettings record = DeviceAt(0x4D10, 5, 5, VERSION_TYPE_BUILD, 7);
  EXPECT_EQ(record.SetFirmwareVersionString(L"2.10"), 1);
  EXPECT_EQ(record.m_firmware.major, 2);
  EXPECT_EQ(record.m_firmware.minor, 10);
  EXPECT_EQ(record.m_firmware.secondaryType, VERSION_TYPE_BUILD);
  EXPECT_EQ(record.m_firmware.secondary, 7);

  EXPECT_EQ(record.SetFirmwareVersionString(L"2"), 0);
  EXPECT_EQ(record.m_firmware.major, 0);
  EXPECT_EQ(record.m_firmware.minor, 0);
}

}  // namespace
