// The PC's time zone in the Windows form.
//
// The zone is the system's IANA zone: the TZ variable when set, else the zone
// /etc/localtime links to, else the name in /etc/timezone. Its offsets come
// from the zone's tzdata file (TZDIR or /usr/share/zoneinfo) for the current
// moment; its Windows key name ("China Standard Time") from a table of zones.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

using BOOLEAN = BYTE;

struct SYSTEMTIME {
  WORD wYear = 0;
  WORD wMonth = 0;
  WORD wDayOfWeek = 0;
  WORD wDay = 0;
  WORD wHour = 0;
  WORD wMinute = 0;
  WORD wSecond = 0;
  WORD wMilliseconds = 0;
};

struct DYNAMIC_TIME_ZONE_INFORMATION {
  // Minutes, UTC = local time + Bias, without daylight saving (UTC+8 is -480).
  LONG Bias = 0;
  WCHAR StandardName[32] = {};
  SYSTEMTIME StandardDate;  // the yearly change dates are not filled in
  LONG StandardBias = 0;
  WCHAR DaylightName[32] = {};
  SYSTEMTIME DaylightDate;
  LONG DaylightBias = 0;  // added to Bias while daylight saving time applies (-60 mostly)
  WCHAR TimeZoneKeyName[128] = {};  // empty for a zone the table does not know
  BOOLEAN DynamicDaylightTimeDisabled = 0;
};

constexpr DWORD TIME_ZONE_ID_UNKNOWN = 0;  // the zone has no daylight saving time
constexpr DWORD TIME_ZONE_ID_STANDARD = 1;
constexpr DWORD TIME_ZONE_ID_DAYLIGHT = 2;
constexpr DWORD TIME_ZONE_ID_INVALID = 0xFFFFFFFF;

// Fills *info for the current moment. TIME_ZONE_ID_INVALID for a null pointer.
// A zone whose data cannot be read counts as UTC offsets with its key name kept.
DWORD GetDynamicTimeZoneInformation(DYNAMIC_TIME_ZONE_INFORMATION* info);

namespace platform {

// The Windows key name of an IANA zone ("Asia/Taipei" -> "Taipei Standard
// Time"); empty when the table does not hold the zone.
std::wstring WindowsTimeZoneKeyName(std::string_view ianaZone);

// Tests: report this IANA zone instead of the system's (offsets from its data).
void SetTimeZoneForTests(std::string_view ianaZone);
// Tests: report exactly this bias (no daylight saving) and key name.
void SetTimeZoneForTests(LONG bias, std::wstring_view keyName);
// Back to the system's zone.
void ResetTimeZoneForTests();

}  // namespace platform
