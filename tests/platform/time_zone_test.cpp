/*
 * Covers the time-zone layer. It maps zone names to Windows key names and biases as
 * GetDynamicTimeZoneInformation reports them, takes the system zone from TZ, and computes offsets
 * from TZif files and POSIX rule strings. The fixture's TearDown resets the forced zone, so a zone
 * forced in one test never leaks into the next. Bias uses the Win32 sign, the minutes added to
 * local time to get UTC: UTC+8 is -480 and UTC-5 is 300.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/system/time_zone.h"
#include "platform/system/tz_data.h"

namespace {

class TimeZoneTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::ResetTimeZoneForTests(); }
};

struct ZoneCase {
  const char* zone;
  const wchar_t* key;
  LONG bias;
};

// Every zone that keeps UTC+8 all year, their old link names, and common zones
// elsewhere. Bias is the standard-time bias, whatever the season.
constexpr ZoneCase kZones[] = {
    {"Asia/Shanghai", L"China Standard Time", -480},
    {"Asia/Chongqing", L"China Standard Time", -480},
    {"Asia/Harbin", L"China Standard Time", -480},
    {"Asia/Hong_Kong", L"China Standard Time", -480},
    {"Asia/Macau", L"China Standard Time", -480},
    {"PRC", L"China Standard Time", -480},
    {"Asia/Taipei", L"Taipei Standard Time", -480},
    {"Asia/Singapore", L"Singapore Standard Time", -480},
    {"Asia/Kuala_Lumpur", L"Singapore Standard Time", -480},
    {"Asia/Manila", L"Singapore Standard Time", -480},
    {"Asia/Makassar", L"Singapore Standard Time", -480},
    {"Australia/Perth", L"W. Australia Standard Time", -480},
    {"Asia/Irkutsk", L"North Asia East Standard Time", -480},
    {"Asia/Ulaanbaatar", L"Ulaanbaatar Standard Time", -480},
    {"Asia/Urumqi", L"Central Asia Standard Time", -360},  // UTC+6 in practice
    {"Asia/Tokyo", L"Tokyo Standard Time", -540},
    {"Asia/Kolkata", L"India Standard Time", -330},
    {"Asia/Kathmandu", L"Nepal Standard Time", -345},
    {"Etc/UTC", L"UTC", 0},
    {"Europe/London", L"GMT Standard Time", 0},
    {"Europe/Berlin", L"W. Europe Standard Time", -60},
    {"Europe/Paris", L"Romance Standard Time", -60},
    {"America/New_York", L"Eastern Standard Time", 300},
    {"America/Los_Angeles", L"Pacific Standard Time", 480},
    {"America/St_Johns", L"Newfoundland Standard Time", 210},
    {"Australia/Sydney", L"AUS Eastern Standard Time", -600},
};

// Each zone is forced in turn. SCOPED_TRACE names it in any failure inside the loop.
TEST_F(TimeZoneTest, ZonesGiveTheirWindowsKeyAndStandardBias) {
  for (const ZoneCase& c : kZones) {
    SCOPED_TRACE(c.zone);
    platform::SetTimeZoneForTests(c.zone);
    DYNAMIC_TIME_ZONE_INFORMATION info;
    GetDynamicTimeZoneInformation(&info);
    EXPECT_STREQ(info.TimeZoneKeyName, c.key);
    EXPECT_EQ(info.Bias, c.bias);
  }
}

TEST_F(TimeZoneTest, DaylightSavingZonesReportTheirSeasonAndDaylightBias) {
  platform::SetTimeZoneForTests("Europe/Berlin");
  DYNAMIC_TIME_ZONE_INFORMATION info;
  const DWORD id = GetDynamicTimeZoneInformation(&info);
  // Which of the two ids comes back depends on the moment the test runs, so both are accepted.
  EXPECT_TRUE(id == TIME_ZONE_ID_STANDARD || id == TIME_ZONE_ID_DAYLIGHT);
  // -60 puts summer time one hour further ahead of UTC than standard time.
  EXPECT_EQ(info.DaylightBias, -60);
  EXPECT_STREQ(info.StandardName, L"W. Europe Standard Time");
  EXPECT_STREQ(info.DaylightName, L"W. Europe Daylight Time");

  platform::SetTimeZoneForTests("Asia/Shanghai");
  // A zone without daylight saving gives TIME_ZONE_ID_UNKNOWN and a DaylightBias of 0.
  EXPECT_EQ(GetDynamicTimeZoneInformation(&info), TIME_ZONE_ID_UNKNOWN);
  EXPECT_EQ(info.DaylightBias, 0);
}

TEST_F(TimeZoneTest, UnknownZoneHasNoKeyName) {
  platform::SetTimeZoneForTests("Mars/Olympus_Mons");
  DYNAMIC_TIME_ZONE_INFORMATION info;
  GetDynamicTimeZoneInformation(&info);
  EXPECT_STREQ(info.TimeZoneKeyName, L"");
  EXPECT_EQ(info.Bias, 0);
  // A name containing ".." is not resolved like a path, so it gives no key.
  EXPECT_EQ(platform::WindowsTimeZoneKeyName("Asia/Shanghai/../Taipei"), L"");
  // A null record gives TIME_ZONE_ID_INVALID.
  EXPECT_EQ(GetDynamicTimeZoneInformation(nullptr), TIME_ZONE_ID_INVALID);
}

TEST_F(TimeZoneTest, FixedZoneForTestsIsReportedAsGiven) {
  // This overload forces a bias and key directly, with no zone name behind them.
  platform::SetTimeZoneForTests(-480, L"Taipei Standard Time");
  DYNAMIC_TIME_ZONE_INFORMATION info;
  GetDynamicTimeZoneInformation(&info);
  EXPECT_EQ(info.Bias, -480);
  EXPECT_STREQ(info.TimeZoneKeyName, L"Taipei Standard Time");
}

// The system's zone comes from TZ when it is set: a zone name (with or
// without the leading colon) or a POSIX rule.
TEST_F(TimeZoneTest, SystemZoneFollowsTheTzVariable) {
  const char* saved = std::getenv("TZ");
  // An empty optional means TZ was unset, so the cleanup unsets it again instead of setting it to
  // an empty value.
  const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
  struct Case {
    const char* tz;
    const wchar_t* key;
    LONG bias;
  };
  // A leading colon is dropped. A bare POSIX rule gives a bias but no key, because it names no
  // zone. POSIX signs are reversed: "-3:30" is 3.5 hours east, which is a bias of -210. An empty
  // TZ means UTC.
  const Case cases[] = {
      {"Asia/Taipei", L"Taipei Standard Time", -480},
      {":Asia/Shanghai", L"China Standard Time", -480},
      {"CST-8", L"", -480},
      {"<+0330>-3:30", L"", -210},
      {"", L"UTC", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tz);
    setenv("TZ", c.tz, 1);
    DYNAMIC_TIME_ZONE_INFORMATION info;
    GetDynamicTimeZoneInformation(&info);
    EXPECT_STREQ(info.TimeZoneKeyName, c.key);
    EXPECT_EQ(info.Bias, c.bias);
  }
  // TZ is process-wide, so it is put back for the tests that follow.
  if (previous) setenv("TZ", previous->c_str(), 1);
  else unsetenv("TZ");
}

// Offsets at given moments, from the zone file's transitions (up to 2037) and
// from the rule at its end (later years), at the exact change-over seconds.
TEST(TzDataTest, OffsetsAtChangeOverMoments) {
  // Offsets here are seconds east of UTC, the opposite sign to Bias: Berlin is 3600, Sydney 36000
  // and EST -18000.
  struct Case {
    const char* source;  // a zone file name, or a POSIX rule when it starts with '='
    std::int64_t time;
    int standard;
    bool daylightNow;
  };
  // The paired rows end in …799 and …800: the last second before a change and the first second
  // after it.
  const Case cases[] = {
      {"Europe/Berlin", 1705276800, 3600, false},  // 2024-01-15
      {"Europe/Berlin", 1711846799, 3600, false},  // 2024-03-31 00:59:59 UTC
      {"Europe/Berlin", 1711846800, 3600, true},   // 2024-03-31 01:00:00 UTC
      {"Europe/Berlin", 1729990799, 3600, true},   // 2024-10-27 00:59:59 UTC
      {"Europe/Berlin", 1729990800, 3600, false},
      {"Europe/Berlin", 2216249999, 3600, false},  // 2040-03-25 00:59:59 UTC, past the file's transitions
      {"Europe/Berlin", 2216250000, 3600, true},
      {"Australia/Sydney", 1705276800, 36000, true},  // southern summer
      {"Australia/Sydney", 1719792000, 36000, false},
      {"Australia/Sydney", 2210198400, 36000, true},  // 2040-01-15
      {"Asia/Shanghai", 1719792000, 28800, false},
      {"=CET-1CEST,M3.5.0,M10.5.0/3", 1711846800, 3600, true},
      {"=CET-1CEST,M3.5.0,M10.5.0/3", 1705276800, 3600, false},
      {"=AEST-10AEDT,M10.1.0,M4.1.0/3", 1705276800, 36000, true},
      {"=EST5EDT", 1719792000, -18000, true},  // no rule given: the United States' rule
      {"=<+08>-8", 1719792000, 28800, false},
  };
  for (const Case& c : cases) {
    const std::string source = c.source;
    SCOPED_TRACE(source + " at " + std::to_string(c.time));
    // A leading '=' marks a POSIX rule, and it is removed before parsing.
    const auto z = source.front() == '='
                       ? platform::tz::OffsetsFromPosixRule(source.substr(1), c.time)
                       : platform::tz::OffsetsFromFile("/usr/share/zoneinfo/" + source, c.time);
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->standardSeconds, c.standard);
    EXPECT_EQ(z->daylightNow, c.daylightNow);
    if (c.daylightNow) {
      // Every daylight row here is exactly one hour ahead of standard time.
      EXPECT_EQ(z->daylightSeconds, c.standard + 3600);
    }
  }
}

TEST(TzDataTest, DamagedDataIsRefused) {
  // An empty string, and the bare magic with no header after it, are both refused.
  EXPECT_FALSE(platform::tz::OffsetsFromTzif("", 0));
  EXPECT_FALSE(platform::tz::OffsetsFromTzif("TZif2", 0));
  std::string header(44, '\0');
  header.replace(0, 5, "TZif2");
  // The 44-byte header ends in six big-endian 32-bit counts. Byte 39 is the low byte of the count
  // at 36–39, so this sets it to 1.
  header[39] = 1;  // one type, but no data follows
  EXPECT_FALSE(platform::tz::OffsetsFromTzif(header, 0));
  // A rule with no zone name before the offset is refused.
  EXPECT_FALSE(platform::tz::OffsetsFromPosixRule("8", 0));
  // Month 13 is out of range, so the whole rule is refused.
  EXPECT_FALSE(platform::tz::OffsetsFromPosixRule("CET-1CEST,M13.5.0,M10.5.0", 0));
  // A missing file gives an empty result instead of an error.
  EXPECT_FALSE(platform::tz::OffsetsFromFile("/nonexistent/zone", 0));
}

}  // namespace
