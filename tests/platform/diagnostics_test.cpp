// The opt-in trace: off unless VARLO_TRACE names a file, one line per event.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/diagnostics.h"

namespace {

// A file that cannot be opened reads as an empty string, so the find checks below fail and print
// it.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(Trace, StartsOnlyWhenTheEnvironmentNamesAFile) {
  // The test assumes no trace is running when it starts, since every test shares the process's
  // trace state.
  ASSERT_FALSE(platform::TraceEnabled());
  ::unsetenv("VARLO_TRACE");
  platform::StartTraceFromEnvironment();
  EXPECT_FALSE(platform::TraceEnabled());

  const std::string path = ::testing::TempDir() + "varlo-trace-env.txt";
  // Removing a leftover file keeps lines from an earlier run from satisfying the checks.
  std::remove(path.c_str());
  ::setenv("VARLO_TRACE", path.c_str(), 1);
  platform::StartTraceFromEnvironment();
  ::unsetenv("VARLO_TRACE");
  EXPECT_TRUE(platform::TraceEnabled());
  const unsigned char bytes[] = {0x00, 0x7F, 0xA5};
  // The line format is area, label, byte count in brackets, then lower-case hex: 0x00, 0x7F, 0xA5
  // give "[3] 00 7f a5".
  platform::TraceBytes("dfu", "PS key", bytes, sizeof bytes);
  platform::StopTrace();
  EXPECT_FALSE(platform::TraceEnabled());

  const std::string trace = ReadAll(path);
  std::remove(path.c_str());
  EXPECT_NE(trace.find("trace: started\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("dfu: PS key [3] 00 7f a5\n"), std::string::npos) << trace;
}

TEST(Trace, AFileThatCannotBeOpenedLeavesItOffAndSaysSo) {
  // StartTrace reports the failure by returning false and leaves tracing off.
  EXPECT_FALSE(platform::StartTrace(::testing::TempDir() + "no-such-folder/trace.txt"));
  EXPECT_FALSE(platform::TraceEnabled());
  const std::string unopenable = ::testing::TempDir() + "no-such-folder/trace.txt";
  ::setenv("VARLO_TRACE", unopenable.c_str(), 1);
  ::testing::internal::CaptureStderr();
  platform::StartTraceFromEnvironment();
  const std::string said = ::testing::internal::GetCapturedStderr();
  ::unsetenv("VARLO_TRACE");
  EXPECT_FALSE(platform::TraceEnabled());
  EXPECT_NE(said.find(unopenable), std::string::npos) << said;
}

// Reports are padded to their fixed length: a run of 8 or more zeros at the
// end is counted, a shorter one written; ids are hex.
TEST(Trace, PaddingIsCountedNotWritten) {
  const std::string path = ::testing::TempDir() + "varlo-trace-padding.txt";
  std::remove(path.c_str());
  ASSERT_TRUE(platform::StartTrace(path));
  // padded has 2 set bytes and 10 zeros, so its tail is counted; short_tail ends in 7 zeros, under
  // 8, so all are written; padded + 2 is 10 zeros, leaving no hex at all.
  const unsigned char padded[12] = {0x3C, 0x01};
  const unsigned char short_tail[9] = {0x00, 0x05, 0, 0, 0, 0, 0, 0, 0};
  platform::TraceBytes("hid", "padded", padded, sizeof padded);
  platform::TraceBytes("hid", "short tail", short_tail, sizeof short_tail);
  platform::TraceBytes("hid", "all zero", padded + 2, 10);
  platform::StopTrace();
  const std::string trace = ReadAll(path);
  std::remove(path.c_str());
  EXPECT_NE(trace.find("hid: padded [12] 3c 01 (+10 zero bytes)\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("hid: short tail [9] 00 05 00 00 00 00 00 00 00\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("hid: all zero [10] (+10 zero bytes)\n"), std::string::npos) << trace;
  // HexId writes the value with a 0x prefix, four digits for 0x6042.
  EXPECT_EQ(platform::HexId(0x6042), "0x6042");
}

}  // namespace
