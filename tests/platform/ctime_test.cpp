/*
 * Tests CTime and CTimeSpan: wcsftime-style formatting, conversion between calendar fields and
 * time_t values, local versus GMT fields, the test hook that fixes the current time, and
 * comparison and span arithmetic. The fixture switches TZ to UTC before each test. Afterwards it
 * restores the previous value, or its absence, and calls tzset each time so the C runtime rereads
 * the zone. It also clears any fixed current time, so one test's settings cannot leak into the
 * next.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <optional>
#include <string>

#include "platform/ctime.h"

namespace {

// Runs every test in a known time zone and restores the process's zone.
class CTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value getenv points at may change at the next setenv, so it is copied into a std::string
    // before UseZone overwrites it.
    if (const char* tz = getenv("TZ")) m_savedTz = tz;
    UseZone("UTC");
  }
  void TearDown() override {
    if (m_savedTz) {
      setenv("TZ", m_savedTz->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    platform::SetCurrentTimeForTests(std::nullopt);
  }
  static void UseZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

  std::optional<std::string> m_savedTz;
};

constexpr std::time_t kMarch7th2026 = 1772874300;  // 2026-03-07 09:05:00 UTC, a Saturday

TEST_F(CTimeTest, FormatsWithWcsftimeConversions) {
  struct Case {
    const wchar_t* format;
    const wchar_t* text;
  };
  const Case cases[] = {
      {L"%m/%d/%Y %H:%M:%S", L"03/07/2026 09:05:00"},
      {L"%Y-%m-%d", L"2026-03-07"},
      {L"%H%M", L"0905"},
      {L"%%", L"%"},
      {L"plain", L"plain"},
      {L"", L""},
  };
  const CTime time(kMarch7th2026);
  for (const Case& c : cases) EXPECT_EQ(time.Format(c.format), c.text) << CString(c.format).ToUtf8();

  std::wstring longFormat, longText;
  // 300 repeats of "%Y " give a 1500-character result, which Format must return whole.
  for (int i = 0; i < 300; ++i) {
    longFormat += L"%Y ";
    longText += L"2026 ";
  }
  EXPECT_EQ(time.Format(longFormat.c_str()), longText.c_str());
}

TEST_F(CTimeTest, FieldsAndTimeValuesAgree) {
  struct Case {
    int year, month, day, hour, minute, second;
    std::time_t time;
    int dayOfWeek;
  };
  // 2147483648 is one past the largest signed 32-bit value, so the last row checks a time after
  // 2038.
  const Case cases[] = {
      {1970, 1, 1, 0, 0, 0, 0, 5},
      {2026, 3, 7, 9, 5, 0, kMarch7th2026, 7},
      {2000, 2, 29, 23, 59, 59, 951868799, 3},
      {2038, 1, 19, 3, 14, 8, 2147483648, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    const CTime built(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(built.GetTime(), c.time);
    const CTime t(c.time);
    EXPECT_EQ(t.GetYear(), c.year);
    EXPECT_EQ(t.GetMonth(), c.month);
    EXPECT_EQ(t.GetDay(), c.day);
    EXPECT_EQ(t.GetHour(), c.hour);
    EXPECT_EQ(t.GetMinute(), c.minute);
    EXPECT_EQ(t.GetSecond(), c.second);
    // Days of the week count Sunday as 1: 1970-01-01 was a Thursday, giving 5, and the Saturday
    // row gives 7.
    EXPECT_EQ(t.GetDayOfWeek(), c.dayOfWeek);
  }
}

TEST_F(CTimeTest, FieldsAreLocalTime) {
  // This POSIX zone is one hour ahead of UTC, with summer time from the last Sunday of March to
  // the last Sunday of October. July noon local time is therefore 10:00 UTC.
  UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
  const CTime summerNoon(2026, 7, 1, 12, 0, 0);
  EXPECT_EQ(summerNoon.GetTime(), 1782900000);  // 10:00 UTC
  EXPECT_EQ(summerNoon.GetHour(), 12);
  EXPECT_EQ(summerNoon.Format(L"%m/%d/%Y %H:%M:%S"), L"07/01/2026 12:00:00");
  EXPECT_EQ(summerNoon.FormatGmt(L"%H:%M"), L"10:00");
}

TEST_F(CTimeTest, CurrentTimeCanBeFixedByTests) {
  platform::SetCurrentTimeForTests(kMarch7th2026);
  EXPECT_EQ(CTime::GetCurrentTime().GetTime(), kMarch7th2026);

  platform::SetCurrentTimeForTests(std::nullopt);
  const std::time_t before = std::time(nullptr);
  const std::time_t now = CTime::GetCurrentTime().GetTime();
  EXPECT_GE(now, before);
  EXPECT_LE(now, std::time(nullptr));
}

TEST_F(CTimeTest, ComparisonsAndSpans) {
  // 93784 seconds is 86400 + 7200 + 180 + 4, or one day, two hours, three minutes and four
  // seconds.
  const CTime early(1000), late(1000 + 93784);
  EXPECT_TRUE(early < late);
  EXPECT_TRUE(late > early);
  EXPECT_TRUE(early <= CTime(1000));
  EXPECT_TRUE(early == CTime(1000));
  EXPECT_TRUE(early != late);

  const CTimeSpan span = late - early;
  EXPECT_EQ(span.GetTotalSeconds(), 93784);
  EXPECT_EQ(span.GetDays(), 1);
  EXPECT_EQ(span.GetHours(), 2);
  EXPECT_EQ(span.GetMinutes(), 3);
  EXPECT_EQ(span.GetSeconds(), 4);
  EXPECT_TRUE(span == CTimeSpan(1, 2, 3, 4));
  EXPECT_TRUE(early + span == late);
  EXPECT_TRUE(late - span == early);
}

}  // namespace
