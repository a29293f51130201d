// What the FIRMWARE RESTORE page's six label/value rows say of the archived
// settings, by product, the selected settings sub-page and the archived
// firmware: on/off rows read from the archive, the speed-dial rows, the FM
// block, or 0x5210's radio rows. The page turns this into window texts.
#pragma once

#include <vector>

#include "model/device_settings.h"
#include "model/settings/vocabulary.h"
#include "model/settings_archive_keys.h"

struct ArchivedRow {
  enum class Value : std::uint8_t {
    Enabled,
    Disabled,
    Absent,   // the archive did not hold the setting
    Gain,     // number: the gain's choice 0 (Low), 1 (Medium) or 2 (High)
    Seconds,  // number: the audio channel's time-out in seconds
  };
  int row = 0;                    // 1 to 6
  const char* label = "";         // the label's text table
  bool spaceBeforeColon = false;  // "%s :" rather than "%s:"
  Value value = Value::Absent;
  int number = 0;
};

struct ArchivedRows {
  enum class Block : std::uint8_t { None, SpeedDials, Fm };
  Block block = Block::None;
  std::vector<ArchivedRow> rows;  // top to bottom; a row not listed keeps its text
};

// The archived record with what its archive held. A row whose setting the
// archived product's grid also shows, read from a place the archive holds,
// reads it there and in the grid's sense (context: the product, the device
// state and the archived record).
ArchivedRows ArchivedSettingRows(const SettingsContext& context, const CDeviceSettings& archived,
                                 const ArchivePresence& presence, int subPageKind);
