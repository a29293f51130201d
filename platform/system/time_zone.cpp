/*
 * Answers GetDynamicTimeZoneInformation from the Linux time zone setup. CurrentZone picks the
 * source: a test override when one is set (a fixed bias or a named zone), else SystemZone's search
 * of TZ, /etc/localtime and /etc/timezone. The tz reader supplies the offsets for the current
 * moment, from the zone's data file when there is one, else from a POSIX rule, and these are
 * turned into Windows biases. The names come from WindowsTimeZoneKeyName. g_override is the only
 * shared state and is read and written under g_overrideMutex.
 */
#include "platform/system/time_zone.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include "platform/system/tz_data.h"

namespace {

// The test override. None uses the system zone, Zone uses a named zone (zone), and Fixed reports a
// bias and key name exactly as given (bias, keyName).
struct Override {
  enum class Kind { None, Zone, Fixed } kind = Kind::None;
  std::string zone;
  LONG bias = 0;
  std::wstring keyName;
};

std::mutex g_overrideMutex;
Override g_override;

// Where a zone's name and data come from.
struct ZoneSource {
  std::string name;        // IANA name, empty when unknown
  std::string file;        // TZif file, empty when there is none
  std::string posixRule;   // used when there is no file
};

std::string ZoneInfoFolder() {
  // An empty TZDIR counts as unset.
  const char* dir = std::getenv("TZDIR");
  return dir && *dir ? dir : "/usr/share/zoneinfo";
}

// A plain relative zone name: no way out of the zone folder.
bool IsZoneName(std::string_view name) {
  // "Etc/GMT+8" and "America/Port-au-Prince" pass. "/x", "a/../b" and "Europe/Paris " (with its
  // trailing space) fail.
  if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_' ||
           c == '-' || c == '+';
  });
}

// "/usr/share/zoneinfo/posix/Asia/Shanghai" -> "Asia/Shanghai".
std::string ZoneNameOfPath(const std::string& path) {
  static constexpr std::string_view kMarker = "zoneinfo/";
  // rfind takes the last "zoneinfo/", so a relative link such as
  // "../usr/share/zoneinfo/right/Europe/Paris" still gives "Europe/Paris". Each of posix/ and
  // right/ is stripped at most once, posix/ first.
  const std::size_t at = path.rfind(kMarker);
  if (at == std::string::npos) return {};
  std::string name = path.substr(at + kMarker.size());
  for (std::string_view prefix : {"posix/", "right/"}) {
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
  }
  return IsZoneName(name) ? name : std::string();
}

ZoneSource SourceOfZoneName(const std::string& name) {
  // An invalid name gives an all-empty source, which GetDynamicTimeZoneInformation reads with
  // default offsets and an empty key name.
  if (!IsZoneName(name)) return {};
  return {name, ZoneInfoFolder() + "/" + name, {}};
}

std::string FirstLineOf(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  // Leading and trailing whitespace is removed, so a line ending in CR or spaces still passes
  // IsZoneName. A missing file gives an empty line.
  line.erase(line.begin(), std::find_if(line.begin(), line.end(), notSpace));
  line.erase(std::find_if(line.rbegin(), line.rend(), notSpace).base(), line.end());
  return line;
}

ZoneSource SystemZone() {
  if (const char* tz = std::getenv("TZ")) {
    std::string value = tz;
    // TZ=":Asia/Tokyo" means the same as TZ="Asia/Tokyo". TZ set but empty, or just ":", means
    // UTC.
    if (!value.empty() && value.front() == ':') value.erase(0, 1);
    if (value.empty()) return {"Etc/UTC", {}, "UTC0"};
    if (value.front() == '/') return {ZoneNameOfPath(value), value, {}};
    std::error_code ec;
    // A name counts as a zone only when its file exists. Otherwise the whole value is kept as a
    // POSIX rule, and the name stays empty, so no key name is found.
    if (IsZoneName(value) && std::filesystem::is_regular_file(ZoneInfoFolder() + "/" + value, ec)) {
      return SourceOfZoneName(value);
    }
    return {{}, {}, value};  // a POSIX rule such as "CST-8"
  }
  std::error_code ec;
  // When /etc/localtime is a link, its target gives the name, while the data is read through the
  // link itself.
  const std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", ec);
  if (!ec) {
    std::string name = ZoneNameOfPath(link.string());
    return {name, "/etc/localtime", {}};
  }
  const std::string named = FirstLineOf("/etc/timezone");
  // A copied /etc/localtime that is not a link is still used for the offsets, named by
  // /etc/timezone when that file holds a valid name.
  if (std::filesystem::exists("/etc/localtime", ec)) return {IsZoneName(named) ? named : std::string(), "/etc/localtime", {}};
  // Without /etc/localtime, the name from /etc/timezone points at the file in the zone folder.
  if (IsZoneName(named)) return SourceOfZoneName(named);
  return {"Etc/UTC", {}, "UTC0"};  // no zone configured: the C library uses UTC too
}

ZoneSource CurrentZone(Override& fixed) {
  {
    std::lock_guard lock(g_overrideMutex);
    if (g_override.kind == Override::Kind::Fixed) {
      // A Fixed override is copied out and an empty source is returned. The caller tests
      // fixed.kind, not the source.
      fixed = g_override;
      return {};
    }
    if (g_override.kind == Override::Kind::Zone) return SourceOfZoneName(g_override.zone);
  }
  // The system zone is looked up after the lock is released, so its file reads do not hold the
  // lock.
  return SystemZone();
}

template <std::size_t N>
void CopyName(WCHAR (&target)[N], std::wstring_view text) {
  // Keeps at most N-1 characters and always adds the terminator. With N=32, "W. Central Africa
  // Standard Time" (31 characters) fits exactly, and any longer text is cut to 31.
  const std::size_t n = std::min(text.size(), N - 1);
  std::copy_n(text.begin(), n, target);
  target[n] = L'\0';
}

void FillNames(DYNAMIC_TIME_ZONE_INFORMATION& info, const std::wstring& key) {
  CopyName(info.TimeZoneKeyName, key);
  CopyName(info.StandardName, key);
  std::wstring daylight = key;
  // Only the first "Standard" is swapped for a word of the same length, so "China Standard Time"
  // gives "China Daylight Time". Keys without that word, such as "UTC", keep the standard name,
  // and an empty key leaves all three names empty.
  if (const std::size_t at = daylight.find(L"Standard"); at != std::wstring::npos) {
    daylight.replace(at, 8, L"Daylight");
  }
  CopyName(info.DaylightName, daylight);
}

}  // namespace

DWORD GetDynamicTimeZoneInformation(DYNAMIC_TIME_ZONE_INFORMATION* info) {
  // For a valid pointer, the structure is reset first, so the dates and StandardBias, which the
  // code never sets, read as zero.
  if (!info) return TIME_ZONE_ID_INVALID;
  *info = DYNAMIC_TIME_ZONE_INFORMATION{};

  Override fixed;
  const ZoneSource zone = CurrentZone(fixed);
  if (fixed.kind == Override::Kind::Fixed) {
    info->Bias = fixed.bias;
    FillNames(*info, fixed.keyName);
    // A fixed override has no daylight saving, so it always reports TIME_ZONE_ID_UNKNOWN.
    return TIME_ZONE_ID_UNKNOWN;
  }

  // The offsets hold for this moment, so daylightNow and the return value change across a
  // transition.
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  std::optional<platform::tz::ZoneOffsets> offsets;
  // A data file is preferred to a POSIX rule. With neither, or when reading fails, a default
  // ZoneOffsets is used.
  if (!zone.file.empty()) offsets = platform::tz::OffsetsFromFile(zone.file, now);
  else if (!zone.posixRule.empty()) offsets = platform::tz::OffsetsFromPosixRule(zone.posixRule, now);
  const platform::tz::ZoneOffsets z = offsets.value_or(platform::tz::ZoneOffsets{});

  // Seconds east of UTC become minutes west: UTC+8 is 28800 seconds, which gives Bias -480. New
  // York's -18000 standard and -14400 daylight seconds give Bias 300 and DaylightBias -60.
  info->Bias = -z.standardSeconds / 60;
  info->DaylightBias = z.hasDaylight ? -(z.daylightSeconds - z.standardSeconds) / 60 : 0;
  FillNames(*info, platform::WindowsTimeZoneKeyName(zone.name));
  if (!z.hasDaylight) return TIME_ZONE_ID_UNKNOWN;
  return z.daylightNow ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

namespace platform {

void SetTimeZoneForTests(std::string_view ianaZone) {
  std::lock_guard lock(g_overrideMutex);
  // The name is checked only when it is used, by SourceOfZoneName in CurrentZone.
  g_override = {Override::Kind::Zone, std::string(ianaZone), 0, {}};
}

void SetTimeZoneForTests(LONG bias, std::wstring_view keyName) {
  std::lock_guard lock(g_overrideMutex);
  g_override = {Override::Kind::Fixed, {}, bias, std::wstring(keyName)};
}

void ResetTimeZoneForTests() {
  std::lock_guard lock(g_overrideMutex);
  g_override = {};
}

}  // namespace platform
