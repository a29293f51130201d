// Offsets of a time zone at a given moment, read from tzdata (TZif files and
// the POSIX TZ rules they end with). Internal to the time-zone functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::tz {

struct ZoneOffsets {
  int standardSeconds = 0;  // standard time east of UTC (UTC+8: 28800)
  int daylightSeconds = 0;  // daylight saving time east of UTC; = standard without it
  bool hasDaylight = false;  // the zone changes to daylight saving time around now
  bool daylightNow = false;
};

// From a TZif file; nullopt when it cannot be read or is not one.
std::optional<ZoneOffsets> OffsetsFromFile(const std::string& path, std::int64_t unixTime);
// From TZif content.
std::optional<ZoneOffsets> OffsetsFromTzif(std::string_view data, std::int64_t unixTime);
// From a POSIX TZ rule ("CST-8", "CET-1CEST,M3.5.0,M10.5.0/3").
std::optional<ZoneOffsets> OffsetsFromPosixRule(std::string_view rule, std::int64_t unixTime);

}  // namespace platform::tz
