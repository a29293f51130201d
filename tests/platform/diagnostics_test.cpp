// The opt-in trace: off unless VARLO_TRACE names a file, one line per event.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/diagnostics.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(Trace, StartsOnlyWhenTheEnvironmentNamesAFile) {
  ASSERT_FALSE(platform::TraceEnabled());
  ::unsetenv("VARLO_TRACE");
  platform::StartTraceFromEnvironment();
  EXPECT_FALSE(platform::TraceEnabled());

  const std::string path = ::testing::TempDir() + "varlo-trace-env.txt";
  std::remove(path.c_str());
  ::setenv("VARLO_TRACE", path.c_str(), 1);
  platform::StartTraceFromEnvironment();
  ::unsetenv("VARLO_TRACE");
  EXPECT_TRUE(platform::TraceEnabled());
  const unsigned char bytes[] = {0x00, 0x7F, 0xA5};
  platform::TraceBytes("dfu", "PS key", bytes, sizeof bytes);
  platform::StopTrace();
  EXPECT_FALSE(platform::TraceEnabled());

  const std::string trace = ReadAll(path);
  std::remove(path.c_str());
  EXPECT_NE(trace.find("trace: started\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("dfu: PS key [3] 00 7f a5\n"), std::string::npos) << trace;
}

TEST(Trace, AFileThatCannotBeOpenedLeavesItOff) {
  EXPECT_FALSE(platform::StartTrace(::testing::TempDir() + "no-such-folder/trace.txt"));
  EXPECT_FALSE(platform::TraceEnabled());
}

}  // namespace
