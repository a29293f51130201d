// The hidraw backend on whatever this machine has (often nothing): what it
// lists must be usable, and paths it does not know are refused.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/device/hid_path.h"
#include "platform/device/hidraw_backend.h"
#include "platform/last_error.h"
#include "tests/tools/test_environment.h"

namespace {

// The udev rule opens the maker's hidraw nodes to the seat's user and
// nothing else: the program reaches its devices through hidraw only.
TEST(DeviceHidraw, TheUdevRuleGrantsTheHidrawNodesOnly) {
  std::ifstream rules(test_tools::SourcePath("packaging/udev/70-varlo-helmets.rules"));
  ASSERT_TRUE(rules.is_open());
  int ruleLines = 0;
  for (std::string line; std::getline(rules, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++ruleLines;
    EXPECT_EQ(line.rfind("SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"7c35\"", 0), 0u) << line;
  }
  EXPECT_EQ(ruleLines, 1);
}

TEST(DeviceHidraw, ListsUsablePathsAndRefusesUnknownOnes) {
  auto backend = platform::MakeHidrawBackend();
  for (const platform::HidInterfaceInfo& info : backend->Enumerate()) {
    platform::HidPathParts parts;
    ASSERT_TRUE(platform::ParseHidDevicePath(info.path, &parts)) << info.path.ToUtf8();
    EXPECT_EQ(info.vendorId, parts.vendorId);
    EXPECT_EQ(info.productId, parts.productId);
    EXPECT_EQ(0, parts.instance.Find(L"hidraw"));
  }
  EXPECT_EQ(nullptr, backend->Open(L"\\\\?\\hid#vid_7c35&pid_6042#hidraw999#{4d1e55b2-f16f-11cf-88cb-001111000030}",
                                   true));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
  EXPECT_EQ(nullptr, backend->Open(L"/dev/hidraw0", true));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
}

}  // namespace
