// CTime and CTimeSpan: calendar time in whole seconds, read in local time.
#pragma once

#include <compare>
#include <ctime>
#include <optional>

#include "platform/cstring.h"
#include "platform/types.h"

class CTimeSpan {
 public:
  CTimeSpan() = default;
  CTimeSpan(std::time_t seconds) : m_span(seconds) {}
  CTimeSpan(LONG days, int hours, int minutes, int seconds)
      : m_span(((static_cast<std::time_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

  std::time_t GetTimeSpan() const { return m_span; }
  std::time_t GetDays() const { return m_span / 86400; }
  std::time_t GetTotalHours() const { return m_span / 3600; }
  std::time_t GetTotalMinutes() const { return m_span / 60; }
  std::time_t GetTotalSeconds() const { return m_span; }
  // The parts within the day, hour and minute.
  int GetHours() const { return static_cast<int>(GetTotalHours() % 24); }
  int GetMinutes() const { return static_cast<int>(GetTotalMinutes() % 60); }
  int GetSeconds() const { return static_cast<int>(m_span % 60); }

  CTimeSpan operator+(CTimeSpan o) const { return CTimeSpan(m_span + o.m_span); }
  CTimeSpan operator-(CTimeSpan o) const { return CTimeSpan(m_span - o.m_span); }
  auto operator<=>(const CTimeSpan&) const = default;

 private:
  std::time_t m_span = 0;
};

class CTime {
 public:
  CTime() = default;
  CTime(std::time_t time) : m_time(time) {}
  // Local time; dst < 0 lets the system decide whether daylight saving applies.
  CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

  // The wall-clock time, or the time set with platform::SetCurrentTimeForTests.
  static CTime GetCurrentTime();

  std::time_t GetTime() const { return m_time; }
  // Local time fields; months 1-12, days of the week 1 (Sunday) to 7.
  int GetYear() const { return LocalTm().tm_year + 1900; }
  int GetMonth() const { return LocalTm().tm_mon + 1; }
  int GetDay() const { return LocalTm().tm_mday; }
  int GetHour() const { return LocalTm().tm_hour; }
  int GetMinute() const { return LocalTm().tm_min; }
  int GetSecond() const { return LocalTm().tm_sec; }
  int GetDayOfWeek() const { return LocalTm().tm_wday + 1; }
  std::tm* GetLocalTm(std::tm* out) const;
  std::tm* GetGmtTm(std::tm* out) const;

  // wcsftime conversions of the local (Format) or UTC (FormatGmt) time.
  CString Format(const wchar_t* format) const;
  CString FormatGmt(const wchar_t* format) const;

  CTimeSpan operator-(CTime o) const { return CTimeSpan(m_time - o.m_time); }
  CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTimeSpan()); }
  CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTimeSpan()); }
  CTime& operator+=(CTimeSpan span) { m_time += span.GetTimeSpan(); return *this; }
  CTime& operator-=(CTimeSpan span) { m_time -= span.GetTimeSpan(); return *this; }
  auto operator<=>(const CTime&) const = default;

 private:
  std::tm LocalTm() const;

  std::time_t m_time = 0;
};

namespace platform {

// Fixes what CTime::GetCurrentTime returns; std::nullopt returns to the clock.
void SetCurrentTimeForTests(std::optional<std::time_t> now);

}  // namespace platform
