// Archives that once broke the restore page's settings list and the grid it
// consults: a word of the archive may hold any int (the reader saturates
// longer numbers), and the rows that turn a word into a shown number or a
// choice index overflowed at the ends of the int range.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "firmware/settings_archive_reader.h"
#include "model/settings/backup_rows.h"
#include "model/settings/grid_rows.h"
#include "text/text_lookup.h"

namespace archived_settings_fuzz_findings_test {
namespace {

struct Read {
  CDeviceSettings record;
  ArchivePresence presence;
};

Read ReadArchive(const wchar_t* text) {
  Read read;
  read.record = ParseSettingsArchive(CString(text), &read.presence);
  return read;
}

SettingsContext ContextOf(int productId, const CDeviceSettings& record) {
  SettingsContext context;
  context.productId = productId;
  context.state = 3;
  context.device = &record;
  return context;
}

// The number 0x4210's list shows for its background audio sensitivity
// (11 less the stored word 0).
int SensitivityShown(const Read& read) {
  const std::vector<BackupRowModel> rows =
      BuildBackupRows(ContextOf(0x4210, read.record), read.record, &read.presence, true);
  for (const BackupRowModel& row : rows) {
    if (std::string(row.label.name) != "g_textBackgroundAudioSensitivity") continue;
    EXPECT_EQ(row.value.kind, BackupText::Kind::Number);
    return row.value.number;
  }
  ADD_FAILURE() << "0x4210 shows no background audio sensitivity";
  return 0;
}

TEST(ArchivedSettingsFuzzFindings, ListNumberOfTheLowestWordIsHeldToTheIntRange) {
  // 11 - INT_MIN does not fit an int; the list shows the highest int.
  EXPECT_EQ(SensitivityShown(ReadArchive(L"keyBasicSettingNQ5V01=-2147483648\r\n")), INT_MAX);
  // A longer number reads as the lowest int and shows the same.
  EXPECT_EQ(SensitivityShown(ReadArchive(L"keyBasicSettingNQ5V01=-99999999999\r\n")), INT_MAX);
  // Values in range still show exactly.
  EXPECT_EQ(SensitivityShown(ReadArchive(L"keyBasicSettingNQ5V01=2147483647\r\n")), 11 - INT_MAX);
  EXPECT_EQ(SensitivityShown(ReadArchive(L"keyBasicSettingNQ5V01=4\r\n")), 7);
}

TEST(ArchivedSettingsFuzzFindings, GridChoiceOfTheLowestWordSelectsNoOption) {
  // 0x3540's channel row selects word 0 less one.
  for (const auto& [text, selection] :
       {std::pair{L"keyBasicSettingNQ5V01=-2147483648\r\n", INT_MIN}, std::pair{L"keyBasicSettingNQ5V01=3\r\n", 2}}) {
    const Read read = ReadArchive(text);
    const std::vector<GridRowModel> rows = BuildGridRows(ContextOf(0x3540, read.record), read.record);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(TextOf(rows[0].label, 0), CString(L"Channel"));
    EXPECT_EQ(rows[0].selection, selection);
  }
}

}  // namespace
}  // namespace archived_settings_fuzz_findings_test
