// Device paths in the Windows form and report descriptors read into
// capabilities.
#include <gtest/gtest.h>

#include <vector>

#include "platform/device/hid_descriptor.h"
#include "platform/device/hid_path.h"

namespace {

using platform::HidPathParts;

TEST(DeviceHidPath, FormatsTheWindowsFormAndReadsItBack) {
  struct Case {
    HidPathParts parts;
    const wchar_t* path;
  } cases[] = {
      {{0x7C35, 0x6042, 0, 0, L"7&1a&0&0000"},
       L"\\\\?\\hid#vid_7c35&pid_6042&mi_00#7&1a&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}"},
      {{0x7C35, 0xCD10, -1, 0, L"HIDRAW3"},
       L"\\\\?\\hid#vid_7c35&pid_cd10#hidraw3#{4d1e55b2-f16f-11cf-88cb-001111000030}"},
      {{0x046D, 0xC52B, 2, 3, L"x"},
       L"\\\\?\\hid#vid_046d&pid_c52b&mi_02&col03#x#{4d1e55b2-f16f-11cf-88cb-001111000030}"},
  };
  for (const Case& c : cases) {
    const CString path = platform::FormatHidDevicePath(c.parts);
    EXPECT_EQ(CString(c.path), path);
    HidPathParts back;
    ASSERT_TRUE(platform::ParseHidDevicePath(path, &back)) << path.ToUtf8();
    EXPECT_EQ(c.parts.vendorId, back.vendorId);
    EXPECT_EQ(c.parts.productId, back.productId);
    EXPECT_EQ(c.parts.interfaceNumber, back.interfaceNumber);
    EXPECT_EQ(c.parts.collection, back.collection);
    CString instance = c.parts.instance;
    EXPECT_EQ(instance.MakeLower(), back.instance);
    // Upper case reads the same.
    CString upper = path;
    EXPECT_TRUE(platform::ParseHidDevicePath(upper.MakeUpper(), nullptr));
  }
}

TEST(DeviceHidPath, RefusesOtherForms) {
  const wchar_t* bad[] = {
      L"",
      L"/dev/hidraw0",
      L"\\\\?\\usb#vid_7c35&pid_4d10#5&1&0&1#{a5dcbf10-6530-11d2-901f-00c04fb951ed}",
      L"\\\\?\\hid#vid_7c3&pid_6042#x#{4d1e55b2-f16f-11cf-88cb-001111000030}",
      L"\\\\?\\hid#vid_7c35&pid_6042##{4d1e55b2-f16f-11cf-88cb-001111000030}",
      L"\\\\?\\hid#vid_7c35&pid_6042#a#b#{4d1e55b2-f16f-11cf-88cb-001111000030}",
      L"\\\\?\\hid#vid_7c35&pid_6042#x",
  };
  for (const wchar_t* path : bad) EXPECT_FALSE(platform::ParseHidDevicePath(path, nullptr)) << CString(path).ToUtf8();
}

// A vendor collection with a 66-byte input report 2 and a 1022-byte output
// report 1, then a keyboard with report 3 (8 input bytes, 5 + 3 output bits).
const std::vector<BYTE> kTwoCollections = {
    0x06, 0x00, 0xFF,        // usage page 0xFF00
    0x09, 0x01,              // usage 1
    0xA1, 0x01,              // collection (application)
    0x85, 0x02,              //   report id 2
    0x75, 0x08,              //   report size 8
    0x96, 0x42, 0x00,        //   report count 66
    0x09, 0x01, 0x81, 0x02,  //   input
    0x85, 0x01,              //   report id 1
    0x96, 0xFE, 0x03,        //   report count 1022
    0x09, 0x01, 0x91, 0x02,  //   output
    0xC0,                    // end collection
    0x05, 0x01, 0x09, 0x06,  // generic desktop, keyboard
    0xA1, 0x01,              // collection
    0x85, 0x03,              //   report id 3
    0x75, 0x08, 0x95, 0x08, 0x81, 0x02,  // 8 input bytes
    0xA4,                                // push
    0x75, 0x10,                          //   report size 16 (dropped by the pop)
    0xB4,                                // pop
    0x75, 0x01, 0x95, 0x05, 0x91, 0x02,  // 5 output bits
    0x75, 0x03, 0x95, 0x01, 0x91, 0x01,  // 3 bits of padding
    0xA1, 0x00, 0x09, 0x01, 0xB1, 0x02, 0xC0,  // a nested collection with one feature byte
    0xC0,
};

TEST(DeviceHidDescriptor, GivesEachTopLevelCollectionItsUsageAndReportLengths) {
  const auto collections = platform::ParseHidReportDescriptor(kTwoCollections.data(), kTwoCollections.size());
  ASSERT_EQ(2u, collections.size());
  EXPECT_EQ(0xFF00, collections[0].usagePage);
  EXPECT_EQ(1, collections[0].usage);
  EXPECT_EQ(67, collections[0].inputLength);
  EXPECT_EQ(1023, collections[0].outputLength);
  EXPECT_EQ(0, collections[0].featureLength);
  EXPECT_EQ(std::vector<BYTE>{2}, collections[0].inputReportIds);
  EXPECT_TRUE(collections[0].numberedReports);

  EXPECT_EQ(0x01, collections[1].usagePage);
  EXPECT_EQ(0x06, collections[1].usage);
  EXPECT_EQ(9, collections[1].inputLength);
  EXPECT_EQ(2, collections[1].outputLength);
  EXPECT_EQ(2, collections[1].featureLength);
  EXPECT_EQ(std::vector<BYTE>{3}, collections[1].inputReportIds);
}

TEST(DeviceHidDescriptor, CountsTheReportIdByteAlsoWithoutNumberedReports) {
  const std::vector<BYTE> descriptor = {
      0x0B, 0x01, 0x00, 0x0C, 0x00,  // usage 0x000C:0001 in one extended item
      0xA1, 0x01, 0x75, 0x08, 0x95, 0x40, 0x81, 0x02, 0xC0,
  };
  const auto collections = platform::ParseHidReportDescriptor(descriptor.data(), descriptor.size());
  ASSERT_EQ(1u, collections.size());
  EXPECT_EQ(0x0C, collections[0].usagePage);
  EXPECT_EQ(1, collections[0].usage);
  EXPECT_EQ(65, collections[0].inputLength);
  EXPECT_EQ(0, collections[0].outputLength);
  EXPECT_FALSE(collections[0].numberedReports);
}

TEST(DeviceHidDescriptor, KeepsWhatPrecedesATruncatedItem) {
  std::vector<BYTE> descriptor(kTwoCollections.begin(), kTwoCollections.begin() + 30);
  descriptor.push_back(0x96);  // a two-byte item cut short
  const auto collections = platform::ParseHidReportDescriptor(descriptor.data(), descriptor.size());
  ASSERT_EQ(1u, collections.size());
  EXPECT_EQ(67, collections[0].inputLength);
  EXPECT_TRUE(platform::ParseHidReportDescriptor(nullptr, 0).empty());
}

}  // namespace
