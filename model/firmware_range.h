// A range of firmware versions in which a per-product rule holds: any
// firmware, from a.b on, below a.b, or from a.b up to but not including c.d.
// The numbered forms bound major, minor and number (the type not looked at),
// the full forms a whole version (major, minor, secondary type and number),
// where a table tells builds of one version apart.
//
// A range holds only its bounds; the code that reads a table says which
// version it applies it to (the version passed in, the record's own main
// firmware, ...).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/firmware_version.h"

class FirmwareRange {
 public:
  // Any firmware.
  constexpr FirmwareRange() = default;

  // (major, minor) within the range. Of a longer bound only major and minor
  // count here, as if type and number were 0.
  bool Contains(int major, int minor) const;
  // A whole version within the range: a two-part range compares its major and
  // minor, a numbered one major, minor and number, a full range orders it as
  // CompareFirmwareVersions does, with typeFirst for the product whose
  // versions read type first.
  bool Contains(const FirmwareVersion& version, bool typeFirst) const;
  constexpr bool IsFull() const { return m_form == Form::Full; }
  // The versions at which the range starts and stops (those it has), so a
  // table can be tried at each of its edges.
  std::vector<FirmwareVersion> Edges() const;
  // The range in words: "any", "from 1.1", "below 2.3", "1.1 to below 2.1",
  // a numbered bound as "1.0 number 5", a full one as "2.0.2.3".
  std::string Text() const;

  friend constexpr FirmwareRange FromFirmware(int major, int minor);
  friend constexpr FirmwareRange BelowFirmware(int major, int minor);
  friend constexpr FirmwareRange BetweenFirmware(int fromMajor, int fromMinor, int belowMajor, int belowMinor);
  friend constexpr FirmwareRange FromFullFirmware(int major, int minor, int type, int number);
  friend constexpr FirmwareRange BelowFullFirmware(int major, int minor, int type, int number);
  friend constexpr FirmwareRange FromNumberedFirmware(int major, int minor, int number);
  friend constexpr FirmwareRange BelowNumberedFirmware(int major, int minor, int number);

 private:
  enum class Form : std::uint8_t { TwoPart, Numbered, Full };

  struct Bound {
    bool set = false;
    std::int16_t major = 0;
    std::int16_t minor = 0;
    std::int16_t type = 0;
    std::int16_t number = 0;
  };

  static constexpr std::int16_t Part(int value) {
    if (value < INT16_MIN || value > INT16_MAX) throw "firmware version part out of range";
    return static_cast<std::int16_t>(value);
  }
  static constexpr Bound At(int major, int minor, int type = 0, int number = 0) {
    return {true, Part(major), Part(minor), Part(type), Part(number)};
  }

  Bound m_from;   // the lowest version in the range
  Bound m_below;  // the lowest version above it
  Form m_form = Form::TwoPart;
};

constexpr FirmwareRange AnyFirmware() { return {}; }

constexpr FirmwareRange FromFirmware(int major, int minor) {
  FirmwareRange range;
  range.m_from = FirmwareRange::At(major, minor);
  return range;
}

constexpr FirmwareRange BelowFirmware(int major, int minor) {
  FirmwareRange range;
  range.m_below = FirmwareRange::At(major, minor);
  return range;
}

constexpr FirmwareRange BetweenFirmware(int fromMajor, int fromMinor, int belowMajor, int belowMinor) {
  if (fromMajor > belowMajor || (fromMajor == belowMajor && fromMinor >= belowMinor)) {
    throw "empty firmware range";
  }
  FirmwareRange range;
  range.m_from = FirmwareRange::At(fromMajor, fromMinor);
  range.m_below = FirmwareRange::At(belowMajor, belowMinor);
  return range;
}

constexpr FirmwareRange FromFullFirmware(int major, int minor, int type, int number) {
  FirmwareRange range;
  range.m_from = FirmwareRange::At(major, minor, type, number);
  range.m_form = FirmwareRange::Form::Full;
  return range;
}

constexpr FirmwareRange BelowFullFirmware(int major, int minor, int type, int number) {
  FirmwareRange range;
  range.m_below = FirmwareRange::At(major, minor, type, number);
  range.m_form = FirmwareRange::Form::Full;
  return range;
}

constexpr FirmwareRange FromNumberedFirmware(int major, int minor, int number) {
  FirmwareRange range;
  range.m_from = FirmwareRange::At(major, minor, 0, number);
  range.m_form = FirmwareRange::Form::Numbered;
  return range;
}

constexpr FirmwareRange BelowNumberedFirmware(int major, int minor, int number) {
  FirmwareRange range;
  range.m_below = FirmwareRange::At(major, minor, 0, number);
  range.m_form = FirmwareRange::Form::Numbered;
  return range;
}
