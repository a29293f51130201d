// The diagnostic report's text, byte for byte, and the system facts it is
// filled from.
#include <gtest/gtest.h>

#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/diagnostic_report.h"
#include "platform/device/usb_list.h"
#include "tests/system/fixed_usb_list.h"
#include "platform/paths.h"
#include "platform/system/os_info.h"
#include "tests/system/file_bytes.h"
#include "tests/tools/test_environment.h"

namespace {

namespace fs = std::filesystem;

// A golden text (LF line ends) as the file must hold it: CR LF line ends.
std::string GoldenWithCrLf(const char* name) {
  // ReadBytes gives an empty string for a file it cannot read, so a missing golden shows up as a
  // failed comparison rather than an error here.
  const std::string text = ReadBytes(test_tools::SourcePath("tests/system/golden/" + std::string(name)));
  std::string withCrLf;
  // A '\r' goes in before each '\n': "a\nb\n" becomes "a\r\nb\r\n". The golden file must therefore
  // hold LF line ends only.
  for (char c : text) {
    if (c == '\n') withCrLf += '\r';
    withCrLf += c;
  }
  return withCrLf;
}

// A device list of fixed records.
class DiagnosticReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep parallel test processes, and tests within one process,
    // out of each other's folders. Removing the folder first clears anything left by an earlier
    // run with the same id and name.
    folder = fs::temp_directory_path() / ("varlo-report-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // Sets the USB list backend back to nullptr so that a fixed list installed by one test does
    // not carry over into the next.
    platform::SetUsbDeviceListBackend(nullptr);
    fs::remove_all(folder);
  }

  CString PathOf(const char* name) const {
    // WriteDiagnosticReport takes a CString, so the native path is decoded from UTF-8 here. Reads
    // go back through platform::NativePath.
    return CString(platform::DecodeUtf8((folder / name).string()).c_str());
  }

  // The per-test scratch folder; SetUp empties it and TearDown removes it.
  fs::path folder;
};

// Product 0x4210 is one that DiagnosticReportShowsTwoVersions accepts, so the two-version golden
// is built from m_secondFirmware and m_thirdFirmware. Every field, the system facts and the USB
// list are filled in.
DiagnosticReportInputs TwoUnitDevice() {
  DiagnosticReportInputs inputs;
  inputs.status = L"Device recognition succeeded. Ready to update firmware.";
  inputs.recognized = 1;
  inputs.targetDevice = 0x4210;
  inputs.usbStatus = 0x4210;
  inputs.device.m_recognizedId = 0x4210;
  inputs.device.m_deviceAddress = L"0013A1[B2C3D4]";
  inputs.device.m_identityText = L"not an address";
  inputs.device.m_hardwareText = L"   |   H/W v1.0";
  inputs.device.m_deviceName = L"VARLO X1 v1.2";
  inputs.device.m_firmware = {9, 9, 9, 9, 9};  // not the version a two-unit report lists
  inputs.device.m_secondFirmware = {1, 2, 2, 5, 7};
  inputs.device.m_thirdFirmware = {1, 1, 1, 0, 3};
  inputs.system = DiagnosticSystemInfo{L"Linux", 6, 6, 1, 0, L"Debian GNU/Linux 12 (bookworm)", L"64bits", L"64bit"};
  inputs.usbHardwareIds = std::vector<std::string>{
      "USB\\ROOT_HUB30&VID1D6B&PID0003&REV0605", "USB\\VID_7C35&PID_4210&REV_0100",
      "USB\\VID_7C35&PID_4210&REV_0100&MI_00", "USB\\VID_7C35&PID_4210&REV_0100&MI_01"};
  return inputs;
}

// Product 0x4D10 is in the one-version list, so the report shows m_firmware. The accented status
// checks that non-ASCII text is written out. System facts and USB ids stay at their defaults,
// which the failed-queries golden expects.
DiagnosticReportInputs OneUnitDeviceWithoutSystemFacts() {
  DiagnosticReportInputs inputs;
  inputs.status = L"Reconnaissance de l'appareil r\u00e9ussie.";
  inputs.recognized = 1;
  inputs.targetDevice = 0x4D10;
  inputs.usbStatus = 0x8D10;
  inputs.device.m_recognizedId = 0x4D10;
  inputs.device.m_hardwareText = L"   |   H/W v1.1";
  inputs.device.m_deviceName = L"VARLO Z";
  inputs.device.m_firmware = {2, 3, 1, 4, 8};
  inputs.device.m_secondFirmware = {7, 7, 7, 7, 7};
  return inputs;  // no system facts, no USB list
}

TEST_F(DiagnosticReportTest, WrittenFileMatchesTheGoldenTextByteForByte) {
  const struct {
    const char* golden;
    DiagnosticReportInputs inputs;
  } cases[] = {
      {"diagnostic_report_two_versions.txt", TwoUnitDevice()},
      {"diagnostic_report_one_version_failed_queries.txt", OneUnitDeviceWithoutSystemFacts()},
  };
  // Each case writes a file named after its golden. ASSERT ends the whole test if one write fails,
  // so a later case is never compared against a file that was not written.
  for (const auto& c : cases) {
    const CString path = PathOf(c.golden);
    ASSERT_TRUE(WriteDiagnosticReport(path, ComposeDiagnosticReport(c.inputs))) << c.golden;
    // The expected bytes carry CR LF, so this checks both the report text and the writer's
    // line-end conversion.
    EXPECT_EQ(ReadBytes(platform::NativePath(path)), GoldenWithCrLf(c.golden)) << c.golden;
  }
}

TEST_F(DiagnosticReportTest, EveryTwoUnitProductListsBothVersions) {
  // On failure the product is printed in hex so it can be matched against these literals.
  for (int product : {0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410}) {
    EXPECT_TRUE(DiagnosticReportShowsTwoVersions(product)) << std::hex << product;
  }
  for (int product : {0x0000, 0x4D10, 0x4211, 0x3110, 0x5345}) {
    EXPECT_FALSE(DiagnosticReportShowsTwoVersions(product)) << std::hex << product;
  }
}

TEST_F(DiagnosticReportTest, SystemSectionValuesFromTheVersionRecord) {
  const struct {
    bool extended;
    const wchar_t* systemName;
    int programBits;
    bool wow64;
    const wchar_t* name;
    int code;
    const wchar_t* systemBits;
    const wchar_t* appBits;
  } cases[] = {
      {true, L"Linux", 64, false, L"Linux", 6, L"64bits", L"64bit"},  // a native 64-bit build
      {true, L"Linux", 32, true, L"Linux", 6, L"64bits", L"32bit"},   // 32 bits on a 64-bit system
      {true, L"Linux", 32, false, L"Linux", 6, L"32bits", L"32bit"},
      {false, L"Linux", 64, false, L"Linux", 0, L"64bits", L"64bit"},  // only the basic query answered
      {true, L"", 64, false, L"???", 6, L"64bits", L"64bit"},          // no system name
  };
  for (const auto& c : cases) {
    const DiagnosticSystemInfo info =
        DescribeSystem(6, 8, 12, L"Debian", c.extended, c.systemName, c.programBits, c.wow64);
    EXPECT_EQ(info.name, c.name);
    EXPECT_EQ(info.code, c.code);
    EXPECT_EQ(info.systemBits, c.systemBits) << c.programBits << " " << c.wow64;
    EXPECT_EQ(info.programBits, c.appBits);
    EXPECT_EQ(info.major, 6);
    EXPECT_EQ(info.minor, 8);
    EXPECT_EQ(info.build, 12);
    EXPECT_EQ(info.csdVersion, L"Debian");
  }
}

TEST_F(DiagnosticReportTest, SystemFactsOfTheRunningSystem) {
  // Checks the live query against uname and platform::CurrentOsVersion rather than against fixed
  // values, so the test holds on any host.
  const std::optional<DiagnosticSystemInfo> info = QueryDiagnosticSystemInfo();
  ASSERT_TRUE(info.has_value());
  utsname system{};
  ASSERT_EQ(::uname(&system), 0);
  const platform::OsVersion version = platform::CurrentOsVersion();
  EXPECT_EQ(info->name, CString(system.sysname));
  EXPECT_EQ(info->code, 6);
  EXPECT_EQ(info->major, static_cast<int>(version.major));
  EXPECT_EQ(info->minor, static_cast<int>(version.minor));
  EXPECT_EQ(info->build, static_cast<int>(version.build));
  EXPECT_EQ(info->csdVersion, CString(version.description));
  // The program's own word size, also when it is a native 64-bit build.
  const bool sixtyFour = sizeof(void*) == 8;
  EXPECT_EQ(info->programBits, sixtyFour ? L"64bit" : L"32bit");
  // A 32-bit program may run on either a 32-bit or a 64-bit system, so the system width is checked
  // only for a 64-bit build.
  if (sixtyFour) {
    EXPECT_EQ(info->systemBits, L"64bits");
  }
}

// Worked ids: the root hub with USB version 0x0300 becomes "ROOT_HUB30&VID1D6B&PID0003&REV0605",
// with no underscores. The headset gives one id for itself plus one "&MI_0n" id for each of its
// interfaces 0 and 1.
TEST_F(DiagnosticReportTest, UsbSectionListsTheFirstHardwareIdOfEachPresentDevice) {
  platform::UsbDeviceRecord hub;
  hub.vendorId = 0x1D6B;
  hub.productId = 0x0003;
  hub.revision = 0x0605;
  hub.rootHub = true;
  hub.usbVersion = 0x0300;
  platform::UsbDeviceRecord headset;
  headset.vendorId = 0x7C35;
  headset.productId = 0x4D10;
  headset.revision = 0x0100;
  headset.interfaces = {0, 1};
  // The second argument true makes the query succeed; the case at 198 shows that false makes it
  // fail.
  platform::SetUsbDeviceListBackend(std::make_shared<test_tools::FixedUsbList>(std::vector{hub, headset}, true));

  const auto ids = QueryUsbHardwareIds();
  ASSERT_TRUE(ids.has_value());
  EXPECT_EQ(*ids, (std::vector<std::string>{"USB\\ROOT_HUB30&VID1D6B&PID0003&REV0605",
                                            "USB\\VID_7C35&PID_4D10&REV_0100",
                                            "USB\\VID_7C35&PID_4D10&REV_0100&MI_00",
                                            "USB\\VID_7C35&PID_4D10&REV_0100&MI_01"}));
  EXPECT_EQ(DiagnosticUsbPiece(ids),
            L"USB\\ROOT_HUB30&VID1D6B&PID0003&REV0605\nUSB\\VID_7C35&PID_4D10&REV_0100\n"
            L"USB\\VID_7C35&PID_4D10&REV_0100&MI_00\nUSB\\VID_7C35&PID_4D10&REV_0100&MI_01\n");

  // An empty list that answers is still a success: the value is present and the USB piece is an
  // empty string.
  platform::SetUsbDeviceListBackend(std::make_shared<test_tools::FixedUsbList>(std::vector<platform::UsbDeviceRecord>{}, true));
  ASSERT_TRUE(QueryUsbHardwareIds().has_value());
  EXPECT_EQ(DiagnosticUsbPiece(QueryUsbHardwareIds()), L"");

  platform::SetUsbDeviceListBackend(std::make_shared<test_tools::FixedUsbList>(std::vector{headset}, false));
  EXPECT_FALSE(QueryUsbHardwareIds().has_value());
  // A failed query produces a single fixed line in place of the ids.
  EXPECT_EQ(DiagnosticUsbPiece(QueryUsbHardwareIds()), L"Failed to get information\n");
}

TEST_F(DiagnosticReportTest, FileThatCannotBeCreatedWritesNothing) {
  // The parent folder does not exist, so creating the file fails.
  const CString path = PathOf("missing-folder/report.kvtprlog");
  EXPECT_FALSE(WriteDiagnosticReport(path, ComposeDiagnosticReport(TwoUnitDevice())));
  // A failed write must not create the missing folder.
  EXPECT_FALSE(fs::exists(folder / "missing-folder"));
}

TEST_F(DiagnosticReportTest, AnExistingFileIsTruncated) {
  const CString path = PathOf("report.kvtprlog");
  { std::ofstream(platform::NativePath(path)) << std::string(4000, 'x'); }
  ASSERT_TRUE(WriteDiagnosticReport(path, L"short\n"));
  // The whole file is the seven bytes "short\r\n", so the old content was truncated and the LF was
  // written as CR LF.
  EXPECT_EQ(ReadBytes(platform::NativePath(path)), "short\r\n");
}

}  // namespace
