/*
 * Implements CTime's construction, its current time and its local or UTC field conversions and
 * wcsftime formatting. A process-wide override, set by SetCurrentTimeForTests under a mutex, is
 * checked by GetCurrentTime before std::time is read. Every field or format call converts through
 * localtime_r or gmtime_r into a tm owned by the caller or by the call. That keeps concurrent
 * conversions from sharing static storage.
 */
#include "platform/ctime.h"

#include <cwchar>
#include <mutex>
#include <vector>

namespace {

std::mutex g_nowMutex;
// Empty means GetCurrentTime reads the system clock; it is read and written only under g_nowMutex.
std::optional<std::time_t> g_fixedNow;

// wcsftime reports 0 both for "too small" and for an empty result, so the
// buffer grows a few times before the result is taken as empty.
CString FormatTm(const wchar_t* format, const std::tm& tm) {
  // A null or empty format gives an empty string.
  if (!format || !*format) return CString();
  constexpr std::size_t kLimit = 64 * 1024;
  // Tries 128, 512, 2048, 8192 and 32768 characters; the next size, 131072, exceeds kLimit and
  // ends the loop.
  for (std::vector<wchar_t> buffer(128); buffer.size() <= kLimit; buffer.resize(buffer.size() * 4)) {
    const std::size_t n = std::wcsftime(buffer.data(), buffer.size(), format, &tm);
    if (n > 0) return CString(buffer.data(), static_cast<int>(n));
  }
  return CString();
}

}  // namespace

namespace platform {

void SetCurrentTimeForTests(std::optional<std::time_t> now) {
  std::lock_guard lock(g_nowMutex);
  g_fixedNow = now;
}

}  // namespace platform

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // Any negative dst becomes -1 and any positive one becomes 1.
  tm.tm_isdst = dst < 0 ? -1 : (dst > 0 ? 1 : 0);
  // mktime reads the fields as local time and normalizes out-of-range ones, so month 13 rolls into
  // the next year; it returns -1 when the time cannot be represented.
  m_time = std::mktime(&tm);
}

CTime CTime::GetCurrentTime() {
  {
    std::lock_guard lock(g_nowMutex);
    // The lock is held only inside this block, so std::time runs without it.
    if (g_fixedNow) return CTime(*g_fixedNow);
  }
  return CTime(std::time(nullptr));
}

// A null out returns null without converting; otherwise the fields land in the caller's tm.
std::tm* CTime::GetLocalTm(std::tm* out) const { return out ? localtime_r(&m_time, out) : nullptr; }
std::tm* CTime::GetGmtTm(std::tm* out) const { return out ? gmtime_r(&m_time, out) : nullptr; }

std::tm CTime::LocalTm() const {
  std::tm tm{};
  localtime_r(&m_time, &tm);
  return tm;
}

CString CTime::Format(const wchar_t* format) const { return FormatTm(format, LocalTm()); }

CString CTime::FormatGmt(const wchar_t* format) const {
  std::tm tm{};
  // The UTC fields, so Format and FormatGmt differ only in the time zone applied.
  gmtime_r(&m_time, &tm);
  return FormatTm(format, tm);
}
