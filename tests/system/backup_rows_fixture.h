// The archived settings list as a user reads it, for the tests of its
// rows: a record through the real archive writer and reader, and the rows
// the list shows for it in English.
#pragma once

#include <string>
#include <vector>

#include "firmware/settings_archive.h"
#include "firmware/settings_archive_reader.h"
#include "model/settings/backup_rows.h"
#include "text/text_lookup.h"

namespace backup_rows_fixture {

// What the list shows, in English: "label: value" per row.
inline std::vector<std::string> Shown(const std::vector<BackupRowModel>& rows) {
  std::vector<std::string> lines;
  for (const BackupRowModel& row : rows) {
    std::string value = "-";
    if (row.value.kind == BackupText::Kind::Text) value = TextOf(row.value.text, 0).ToUtf8();
    if (row.value.kind == BackupText::Kind::Number) value = std::to_string(row.value.number);
    lines.push_back(TextOf(row.label, 0).ToUtf8() + ": " + value);
  }
  return lines;
}

struct Archived {
  CDeviceSettings record;
  ArchivePresence presence;
};

// record through the writer's text and back through the reader.
inline Archived WrittenAndRead(const CDeviceSettings& record) {
  Archived archived;
  archived.record =
      ParseSettingsArchive(ComposeSettingsArchive(record, CTime(2026, 1, 2, 3, 4, 5)), &archived.presence);
  return archived;
}

inline std::vector<std::string> ListOf(int productId, const Archived& archived, int state = 3, bool basic = true) {
  SettingsContext context;
  context.productId = productId;
  context.state = state;
  context.device = &archived.record;
  return Shown(BuildBackupRows(context, archived.record, &archived.presence, basic));
}

}  // namespace backup_rows_fixture
