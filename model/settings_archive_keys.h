// The keys of the settings archive, the per-model file that keeps a device's
// settings from before a firmware update: which field of the settings record
// each key holds, in the order the writer puts them. The reader takes the
// same table.
#pragma once

#include <span>
#include <vector>

#include "model/device_settings.h"

enum class ArchiveField {
  ManagerVersion,   // "major.minor"
  ProductId,
  DeviceName,       // text
  FirmwareVersion,  // "major.minor"
  FirmwareType,
  FirmwareNumber,
  Date,             // "%m/%d/%Y %H:%M:%S", local time
  Flag,             // one of the twelve feature flags
  Word,             // configuration word(s)
  SpeedDial,        // the speed-dial numbers, text
};

struct ArchiveKey {
  const wchar_t* key;
  ArchiveField field;
  int CDeviceSettings::*flag = nullptr;  // for Flag
  int first = 0;                         // for Word: the first word of the key
  // Numbered keys ("%s%02d", entries 01 to count) hold consecutive words or
  // speed-dial numbers; 0 for a single key.
  int count = 0;
};

// Which words and feature flags an archive held (an archive written by
// another version may lack keys).
struct ArchivePresence {
  bool words[kConfigWordCount] = {};
  std::vector<int CDeviceSettings::*> flags;
  bool HoldsFlag(int CDeviceSettings::*flag) const {
    for (const auto held : flags) {
      if (held == flag) return true;
    }
    return false;
  }
};

// Every key in write order.
std::span<const ArchiveKey> SettingsArchiveKeys();

// The archive's extension; the file is "<model file name>.kvtprarch" in IMG.
constexpr const wchar_t* kSettingsArchiveExtension = L"kvtprarch";
