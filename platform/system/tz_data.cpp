/*
 * Works out a zone's standard and daylight offsets, and whether daylight saving time is in force,
 * at a given Unix time. OffsetsFromFile reads at most 1 MiB and passes the bytes to
 * OffsetsFromTzif. That function checks the TZif header or headers, parses the transition times,
 * their type indexes and the type records, and picks the transition in force. For moments at or
 * after the last transition, it first tries the POSIX rule in the footer through
 * OffsetsFromPosixRule. That function parses the rule text with RuleReader and uses the calendar
 * helpers to place that year's start and end of daylight time in UTC.
 */
#include "platform/system/tz_data.h"

#include <cctype>
#include <fstream>
#include <vector>

namespace platform::tz {

namespace {

// kYear is a plain 365-day span, used only as the window for finding daylight-time transitions
// near the moment.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kYear = 365 * kDay;
// 1 << 20 is 1,048,576 bytes; files longer than this are rejected rather than truncated.
constexpr std::size_t kMaxFileSize = 1 << 20;

// ---- calendar ------------------------------------------------------------------

bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1..12 because it indexes kDays directly; callers only pass months that Rule has
// range-checked or the built-in default months.
int DaysInMonth(std::int64_t y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days from 1970-01-01 to y-m-d (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Counts years from March so that Feb 29 is the last day of its year. Trace for 1970-01-01:
  // y=1969, era=4, yoe=369, doy=306, doe=135080, and 4*146097+135080-719468 = 0.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years, so eras stay whole 400-year
  // blocks.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, keeping only the year. For days=0: doe=135080, yoe=369, doy=306,
// mp=10, m=1, and the result is 369+1600+1 = 1970.
std::int64_t YearOfDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t doe = days - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  return yoe + era * 400 + (m <= 2);
}

// Rounds toward negative infinity: FloorDiv(-1, 86400) is -1, so one second before the epoch falls
// on 1969-12-31 rather than day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// ---- POSIX TZ rules ------------------------------------------------------------

class RuleReader {
 public:
  explicit RuleReader(std::string_view text) : m_text(text) {}

  bool AtEnd() const { return m_pos >= m_text.size(); }
  char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
  // Advances only on a match, so a failed Take leaves the position for the next alternative;
  // Peek's '\0' at the end makes every Take fail there.
  bool Take(char c) {
    if (Peek() != c) return false;
    ++m_pos;
    return true;
  }

  // "CET" or "<+08>".
  bool Name() {
    // The quoted form accepts any characters up to the first '>' and fails if there is none.
    if (Take('<')) {
      const std::size_t end = m_text.find('>', m_pos);
      if (end == std::string_view::npos) return false;
      m_pos = end + 1;
      return true;
    }
    const std::size_t start = m_pos;
    while (!AtEnd() && std::isalpha(static_cast<unsigned char>(Peek()))) ++m_pos;
    // An unquoted name needs at least three letters; digits or signs end it.
    return m_pos - start >= 3;
  }

  // Accepts unsigned digits only; a sign must be taken by the caller.
  bool Number(int& value) {
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) return false;
    value = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + (m_text[m_pos++] - '0');
      // Stops long digit runs before the int can overflow; the largest value reached is 1,000,009.
      if (value > 100000) return false;
    }
    return true;
  }

  // [+-]hh[:mm[:ss]] in seconds.
  bool Duration(int& seconds) {
    // Minutes and seconds are optional and the sign is optional: "-1" gives -3600 and "5:30" gives
    // 19800. The result keeps the rule's own sign, which is west-positive for zone offsets.
    int sign = 1;
    if (Take('-')) sign = -1;
    else Take('+');
    int h = 0, m = 0, s = 0;
    if (!Number(h)) return false;
    if (Take(':')) {
      if (!Number(m)) return false;
      if (Take(':') && !Number(s)) return false;
    }
    seconds = sign * (h * 3600 + m * 60 + s);
    return true;
  }

  // The moment a rule names, in seconds from the start of year y (local time).
  struct Date {
    // For 'M', weekday 0 is Sunday, matching the Thursday=4 arithmetic in LocalSecondsOfRule. The
    // default time of 7200 is 02:00 local.
    char kind = 'M';  // 'M' month.week.day, 'J' day 1..365 without Feb 29, 'N' day 0..365
    int month = 0, week = 0, weekday = 0, day = 0;
    int time = 2 * 3600;
  };

  // 'M' needs month 1..12, week 1..5 and weekday at most 6; Number cannot yield negatives. 'J'
  // needs 1..365 and a bare number needs 0..365. The "/time" part is optional and may be signed.
  bool Rule(Date& date) {
    if (Take('M')) {
      date.kind = 'M';
      if (!Number(date.month) || !Take('.') || !Number(date.week) || !Take('.') || !Number(date.weekday)) return false;
      if (date.month < 1 || date.month > 12 || date.week < 1 || date.week > 5 || date.weekday > 6) return false;
    } else if (Take('J')) {
      date.kind = 'J';
      if (!Number(date.day) || date.day < 1 || date.day > 365) return false;
    } else {
      date.kind = 'N';
      if (!Number(date.day) || date.day > 365) return false;
    }
    if (Take('/') && !Duration(date.time)) return false;
    return true;
  }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
};

// Returns local seconds since the epoch. The caller subtracts the offset in force before the
// change to get UTC.
std::int64_t LocalSecondsOfRule(const RuleReader::Date& d, std::int64_t year) {
  std::int64_t days = DaysFromCivil(year, 1, 1);
  switch (d.kind) {
    case 'J':
      // Jn never counts Feb 29, so from day 60 on in a leap year one day is added: J60 in 2024 is
      // 59+1 days after Jan 1, which is March 1.
      days += d.day - 1 + (IsLeap(year) && d.day >= 60 ? 1 : 0);
      break;
    case 'N':
      days += d.day;
      break;
    default: {
      const std::int64_t first = DaysFromCivil(year, d.month, 1);
      const int firstWeekday = static_cast<int>(((first + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
      // Finds the first matching weekday, then adds whole weeks; week 5 means the last one, so the
      // loop below backs off by 7. For M3.5.0 in 2024: March 1 is a Friday (5), day = 1+2+28 = 31,
      // which fits, giving Sunday 31 March.
      int day = 1 + (d.weekday - firstWeekday + 7) % 7 + (d.week - 1) * 7;
      while (day > DaysInMonth(year, d.month)) day -= 7;
      days = first + day - 1;
      break;
    }
  }
  return days * kDay + d.time;
}

}  // namespace

// POSIX offsets are hours west of UTC, so they are negated: "CST-8" gives stdWest=-28800 and
// standardSeconds=28800.
std::optional<ZoneOffsets> OffsetsFromPosixRule(std::string_view rule, std::int64_t unixTime) {
  RuleReader r(rule);
  int stdWest = 0;
  if (!r.Name() || !r.Duration(stdWest)) return std::nullopt;
  ZoneOffsets z;
  z.standardSeconds = -stdWest;
  z.daylightSeconds = z.standardSeconds;
  // A rule with no daylight name has no daylight time, and both offsets stay equal.
  if (r.AtEnd()) return z;

  if (!r.Name()) return std::nullopt;
  z.hasDaylight = true;
  // Without an explicit daylight offset, daylight time is one hour ahead of standard time.
  z.daylightSeconds = z.standardSeconds + 3600;
  if (r.Peek() != ',' && !r.AtEnd()) {
    int dstWest = 0;
    if (!r.Duration(dstWest)) return std::nullopt;
    z.daylightSeconds = -dstWest;
  }
  RuleReader::Date start, end;
  if (r.Take(',')) {
    // Both dates are required and nothing may follow them.
    if (!r.Rule(start) || !r.Take(',') || !r.Rule(end) || !r.AtEnd()) return std::nullopt;
  } else {
    if (!r.AtEnd()) return std::nullopt;
    // No rule given: the United States' rule, as the C library assumes.
    start.month = 3, start.week = 2, start.weekday = 0;
    end.month = 11, end.week = 1, end.weekday = 0;
  }

  // The year is taken from local standard time, and FloorDiv keeps moments before 1970 on the
  // right day.
  const std::int64_t year = YearOfDays(FloorDiv(unixTime + z.standardSeconds, kDay));
  // The start is written in standard time and the end in daylight time, so each subtracts the
  // offset in force just before it. For "CET-1CEST,M3.5.0,M10.5.0/3" in 2024, the start is 31 Mar
  // 02:00-1h and the end is 27 Oct 03:00-2h, both 01:00 UTC.
  const std::int64_t startUtc = LocalSecondsOfRule(start, year) - z.standardSeconds;
  const std::int64_t endUtc = LocalSecondsOfRule(end, year) - z.daylightSeconds;
  if (startUtc < endUtc) {
    z.daylightNow = unixTime >= startUtc && unixTime < endUtc;
  } else {  // southern hemisphere: daylight time spans the new year
    // When the start comes after the end within the year, daylight time is everything outside
    // [end, start).
    z.daylightNow = !(unixTime >= endUtc && unixTime < startUtc);
  }
  return z;
}

// The header is 44 bytes: "TZif", a version byte at offset 4, then six big-endian 32-bit counts
// from byte 20. be32 and be64 do no bounds checks, so every read follows a size check.
std::optional<ZoneOffsets> OffsetsFromTzif(std::string_view data, std::int64_t unixTime) {
  struct Header {
    std::uint32_t isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt;
  };
  auto be32 = [&data](std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  };
  auto be64 = [&be32](std::size_t at) {
    return static_cast<std::int64_t>((std::uint64_t{be32(at)} << 32) | be32(at + 4));
  };
  auto readHeader = [&](std::size_t at, Header& h) {
    if (data.size() < at + 44 || data.substr(at, 4) != "TZif") return false;
    h = {be32(at + 20), be32(at + 24), be32(at + 28), be32(at + 32), be32(at + 36), be32(at + 40)};
    // Bounding the counts keeps blockSize small and the vectors below from growing huge on
    // malformed input.
    return h.typecnt >= 1 && h.typecnt <= 256 && h.timecnt <= 100000 && h.charcnt <= 100000 && h.leapcnt <= 100000 &&
           h.isutcnt <= 256 && h.isstdcnt <= 256;
  };
  // Each data block holds the transition times, one type-index byte per transition, 6-byte type
  // records, abbreviation characters, leap records of one time plus 4 bytes, and one byte per
  // indicator.
  auto blockSize = [](const Header& h, std::size_t timeSize) {
    return h.timecnt * timeSize + h.timecnt + h.typecnt * 6 + h.charcnt + h.leapcnt * (timeSize + 4) + h.isstdcnt +
           h.isutcnt;
  };

  Header h{};
  if (!readHeader(0, h)) return std::nullopt;
  std::size_t block = 44;
  std::size_t timeSize = 4;
  std::string_view footer;
  // For version 2 and later, the 32-bit block is skipped and the second header's 64-bit block is
  // read. The text after it is the newline-framed POSIX rule.
  if (data[4] >= '2') {
    const std::size_t second = 44 + blockSize(h, 4);
    if (!readHeader(second, h)) return std::nullopt;
    block = second + 44;
    timeSize = 8;
    const std::size_t footerAt = block + blockSize(h, 8);
    if (data.size() < footerAt) return std::nullopt;
    footer = data.substr(footerAt);
    // Without a closing newline, find returns npos and the whole remainder is kept.
    if (!footer.empty() && footer.front() == '\n') footer.remove_prefix(1);
    footer = footer.substr(0, footer.find('\n'));
  }
  // The whole block must be present before any entry is read.
  if (data.size() < block + blockSize(h, timeSize)) return std::nullopt;

  struct Type {
    int utoff;
    bool isdst;
  };
  std::vector<std::int64_t> times(h.timecnt);
  std::vector<std::uint8_t> index(h.timecnt);
  std::vector<Type> types(h.typecnt);
  std::size_t at = block;
  for (auto& t : times) {
    // 32-bit times go through int32 so that times before 1970 stay negative.
    t = timeSize == 8 ? be64(at) : static_cast<std::int32_t>(be32(at));
    at += timeSize;
  }
  for (auto& i : index) {
    i = static_cast<std::uint8_t>(data[at++]);
    // Every index must name an existing type, so later types[index[i]] lookups stay in range.
    if (i >= h.typecnt) return std::nullopt;
  }
  for (auto& t : types) {
    // Only the signed UTC offset and the daylight flag are kept; the abbreviation-index byte at
    // at+5 is skipped.
    t = {static_cast<std::int32_t>(be32(at)), data[at + 4] != 0};
    at += 6;
  }

  // The footer rule only governs moments at or after the last transition, or all moments when
  // there are none. If it fails to parse, the transition table is used instead.
  if (!footer.empty() && (times.empty() || unixTime >= times.back())) {
    if (auto fromRule = OffsetsFromPosixRule(footer, unixTime)) return fromRule;
  }

  // The transition in force: the last one at or before the moment (type 0 before the first).
  std::ptrdiff_t current = -1;
  // The scan stops at the first transition later than the moment, so with ascending times current
  // is the last one in force.
  for (std::size_t i = 0; i < times.size() && times[i] <= unixTime; ++i) current = static_cast<std::ptrdiff_t>(i);
  // Index -1 means the moment precedes every transition, and type 0 applies.
  auto typeAt = [&](std::ptrdiff_t i) { return i < 0 ? types[0] : types[index[static_cast<std::size_t>(i)]]; };
  const Type now = typeAt(current);

  ZoneOffsets z;
  z.daylightNow = now.isdst;
  z.standardSeconds = now.utoff;
  z.daylightSeconds = now.utoff;
  // During daylight time, the standard offset comes from the nearest earlier non-daylight type,
  // counting type 0 as index -1. If none is found, one hour less than now is assumed.
  if (now.isdst) {
    z.standardSeconds = now.utoff - 3600;
    for (std::ptrdiff_t i = current - 1; i >= -1; --i) {
      if (!typeAt(i).isdst) {
        z.standardSeconds = typeAt(i).utoff;
        break;
      }
    }
  }
  // Daylight saving time in use within a year either side of the moment.
  for (std::size_t i = 0; i < times.size(); ++i) {
    const Type t = types[index[i]];
    // Any daylight transition within 365 days either way sets hasDaylight. Outside daylight time,
    // the last such transition in the table supplies daylightSeconds.
    if (t.isdst && times[i] >= unixTime - kYear && times[i] <= unixTime + kYear) {
      z.hasDaylight = true;
      if (!now.isdst) z.daylightSeconds = t.utoff;
    }
  }
  // Being in daylight time counts even when no daylight transition falls within the window.
  if (now.isdst) z.hasDaylight = true;
  return z;
}

std::optional<ZoneOffsets> OffsetsFromFile(const std::string& path, std::int64_t unixTime) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data;
  // Reading one byte more than the limit tells an over-long file apart from one of exactly
  // kMaxFileSize bytes. A shorter file stops the read early, and gcount still gives what was read.
  data.resize(kMaxFileSize + 1);
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  const auto size = static_cast<std::size_t>(in.gcount());
  if (size > kMaxFileSize) return std::nullopt;
  data.resize(size);
  return OffsetsFromTzif(data, unixTime);
}

}  // namespace platform::tz
