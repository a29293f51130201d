// The settings list of the FIRMWARE RESTORE page: per product group, in
// three chains, the archived settings as rows of a name and a value text.
// The values are read from the archived record: on/off, a number, a choice
// of texts by code, a level, a device language.
#pragma once

#include <span>
#include <vector>

#include "model/product_set.h"
#include "model/settings/grid_rows.h"
#include "model/settings/vocabulary.h"
#include "model/settings_archive_keys.h"

struct BackupChoice {
  int code;
  TextRef text;
};

struct BackupValue {
  enum class Kind : std::uint8_t { OnOff, Number, Choice, Level, Language };
  Kind kind = Kind::OnOff;
  Pos pos{};
  Test onWhen = Test::NonZero;              // OnOff: "Enabled" while the value passes
  Transform number{};                       // Number: the value shown
  std::span<const BackupChoice> choices{};  // Choice: by code
  TextRef other{};                          // Choice: any other code; Level: the table
  int first = 0;                            // Level: the codes first .. last show entries 0 ..
  int last = 0;                             // Language: codes 0 .. last; others show entry 0
  // Choice: the options shown instead, by code, while another setting holds
  // a value (the music presets while the speakers ask for them), as the grid
  // offers them.
  const AlternativeOptions* alternative = nullptr;
};

constexpr BackupValue OnOff(Pos pos, Sense sense = Sense::OnWhenSet) {
  return {BackupValue::Kind::OnOff, pos, EnableTest(sense)};
}
// On/off by the list's own reading of a value (Enabled unless it is 1).
constexpr BackupValue OnOff(Pos pos, Test onWhen) { return {BackupValue::Kind::OnOff, pos, onWhen}; }
constexpr BackupValue Number(Pos pos, Transform number) {
  return {BackupValue::Kind::Number, pos, Test::NonZero, number};
}
constexpr BackupValue ChoiceOf(Pos pos, std::span<const BackupChoice> choices, TextRef other) {
  return {BackupValue::Kind::Choice, pos, Test::NonZero, {}, choices, other};
}
constexpr BackupValue WithAlternative(BackupValue value, const AlternativeOptions& alternative) {
  value.alternative = &alternative;
  return value;
}
constexpr BackupValue Level(Pos pos, const char* table, int first, int last) {
  return {BackupValue::Kind::Level, pos, Test::NonZero, {}, {}, TextRef{table}, first, last};
}
constexpr BackupValue Language(Pos pos, int last = 10) {
  return {BackupValue::Kind::Language, pos, Test::NonZero, {}, {}, TextRef{"g_textVoicePromptLanguages"}, 0, last};
}

struct BackupRow {
  TextRef label;
  BackupValue value;
};

struct BackupTable {
  const char* name;
  std::span<const BackupRow> rows;
};

// A branch of a group: the rows shown while the condition holds (on the
// archived record's firmware and the wizard's device state).
struct BackupCase {
  Cond cond;
  const BackupTable* table;
  bool onDeviceFirmware = false;  // the firmware tested is the connected device's, not the archived one
};

// A group of one chain: the first group of the chain that names the
// product decides; without cases it adds no rows. Rows show only with the
// basic archived sub-page.
struct BackupGroup {
  int chain;  // 1, 2 or 3
  ProductSet<32> products;
  std::span<const BackupCase> cases{};
  bool speedDials = false;  // the speed-dial sub-page shows the archived numbers in the page's rows
};

// What a row's value shows: a text, a number, or "-" where the archive
// held no such value or the value names no text.
struct BackupText {
  enum class Kind : std::uint8_t { Text, Number, Absent };
  Kind kind = Kind::Absent;
  TextRef text{};
  int number = 0;
};

struct BackupRowModel {
  TextRef label;
  BackupText value;
  Pos pos;
};

// The rows of the list, in the order shown (a later chain's rows first).
// context: the product, the wizard's device state and, as its record, the
// archived one; presence: what the archive held (null: everything);
// connected: the connected device's record, for the branches on its
// firmware (null: the archived one stands in).
std::vector<BackupRowModel> BuildBackupRows(const SettingsContext& context, const CDeviceSettings& archived,
                                            const ArchivePresence* presence, bool basicPage,
                                            const CDeviceSettings* connected = nullptr);
BackupText BackupValueText(const BackupValue& value, const CDeviceSettings& archived, const ArchivePresence* presence);

// True when a group naming the product shows the archived speed dials on
// the speed-dial sub-page.
bool BackupShowsSpeedDials(int productId);

std::span<const BackupGroup> BackupGroupChain();
