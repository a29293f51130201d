// The archived settings list of the FIRMWARE RESTORE page: the rows of a
// product from an archive the real writer wrote and the real reader read,
// the values that name no text, and a value the archive did not hold.
#include "model/settings/backup_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/product_catalogue.h"
#include "tests/system/backup_rows_fixture.h"
#include "text/text_lookup.h"

namespace backup_rows_test {
namespace {

using backup_rows_fixture::Archived;
using backup_rows_fixture::ListOf;
using backup_rows_fixture::WrittenAndRead;

// Starts from the defaults for product 0x4210 at the given firmware, then sets each setting
// through its accessor, so every row's expected text follows from one of these calls. For example,
// SetVoxPhoneW2At15(0) shows as "VOX Phone: Disabled" and SetSmartVolumeW2At1To4(2) shows as
// "Smart Volume Control: Medium".
CDeviceSettings Record4210(int major, int minor) {
  CDeviceSettings record;
  record.SetDefaults(0x4210, major, minor);
  record.m_recognizedId = 0x4210;
  record.m_firmware = FirmwareVersion{major, minor, 0, 0, 0};
  record.SetAudioTandrelW2At11(1);
  record.SetWord0(3);
  record.SetWord2Bit9(0);
  record.SetAudioBoostW2At7(1);
  record.SetSmartVolumeW2At1To4(2);
  record.SetMotionSensorSensitivityW3(1);
  record.SetVoxPhoneW2At15(0);
  record.SetHdIntercomW2At13(1);
  record.SetEightWayIntercomW2At6(0);
  record.SetVoicePromptW2At10(1);
  record.SetFmStationGuideW2At5(1);
  record.SetSidetoneW2At12(0);
  record.SetHushmarkControlW2At8(1);
  return record;
}

TEST(BackupRows, TheListOf0x4210InEachFirmwareBand) {
  struct Case {
    int major, minor;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1,
       0,
       {"VOX Phone: Disabled", "Sidetone: Disabled", "Audio Tandrel\u2122: Enabled",
        "Intercom-audio Veilmix Sensitivity: 8"}},
      {1,
       1,
       {"VOX Phone: Disabled", "Sidetone: Disabled", "Motion Sensor Sensitivity: Disable",
        "Audio Tandrel\u2122: Enabled", "Intercom-audio Veilmix Sensitivity: 8", "Navigation App Support: Disabled"}},
      {1,
       4,
       {"Audio Tandrel\u2122: Enabled", "Intercom-audio Veilmix Sensitivity: 8", "Navigation App Support: Disabled",
        "Audio Boost: Enabled", "Motion Sensor Sensitivity: Disable", "VOX Phone: Disabled", "HD Intercom: Enabled",
        "Eight-way Intercom: Disabled", "Voice Prompt: Enabled", "Sidetone: Disabled",
        "Hushmark Control\u2122: Enabled"}},
      {1,
       10,
       {"Audio Tandrel\u2122: Enabled", "Intercom-audio Veilmix Sensitivity: 8", "Navigation App Support: Disabled",
        "Audio Boost: Enabled", "Smart Volume Control: Medium", "Motion Sensor Sensitivity: Disable",
        "VOX Phone: Disabled", "HD Intercom: Enabled", "Eight-way Intercom: Disabled", "Voice Prompt: Enabled",
        "FM Station Guide: Enabled", "Sidetone: Disabled", "Hushmark Control\u2122: Enabled"}},
  };
  for (const Case& c : cases) {
    // Labels a failure with its firmware, such as "1.4", since all four cases share one EXPECT
    // line.
    SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
    // The record goes through the archive writer and reader first, so a row whose word the round
    // trip drops shows "-" and fails the comparison.
    EXPECT_EQ(ListOf(0x4210, WrittenAndRead(Record4210(c.major, c.minor))), c.lines);
  }
  // The record stays the same in these three checks; only the sub-page flag or the context's
  // productId changes. This shows that the rows are chosen from the context, not from the record's
  // m_recognizedId.
  EXPECT_TRUE(ListOf(0x4210, WrittenAndRead(Record4210(1, 5)), 3, false).empty()) << "only the basic sub-page";
  EXPECT_TRUE(ListOf(0x4D10, WrittenAndRead(Record4210(1, 5))).empty()) << "a product of the fixed texts";
  EXPECT_TRUE(ListOf(0x1234, WrittenAndRead(Record4210(1, 5))).empty()) << "a product no chain names";
}

// Values that name no text show a neutral "-", as does a value the archive
// did not hold; an earlier archive's value never shows.
TEST(BackupRows, OutOfRangeAndAbsentValuesShowNoStaleText) {
  // Strips the 17 characters of "VOX Sensitivity: " to leave the value. "no row" makes a missing
  // row fail as a mismatch rather than pass.
  const auto voxSensitivity = [](const Archived& archived) {
    for (const std::string& line : ListOf(0x5520, archived)) {
      if (line.rfind("VOX Sensitivity: ", 0) == 0) return line.substr(17);
    }
    return std::string("no row");
  };
  CDeviceSettings record;
  record.m_firmware = FirmwareVersion{2, 0, 0, 0, 0};
  // Word 14 shows "Level n" only for 1 to 10. Zero, 11, a large value and a negative one all show
  // "-". The record is reused, so each "-" case also proves that the previous level's text does
  // not carry over.
  for (const auto& [w14, shown] : {std::pair{1, "Level 1"}, std::pair{10, "Level 10"}, std::pair{0, "-"},
                                   std::pair{11, "-"}, std::pair{100000, "-"}, std::pair{-3, "-"}}) {
    record.m_words[14] = w14;
    EXPECT_EQ(voxSensitivity(WrittenAndRead(record)), shown) << w14;
  }

  // An archive without the Audio Boost word, read after one that had it.
  record.m_words[18] = 1;
  // With word 18 at 1, product 0x5520 lists "Audio Boost: Disabled" as its first row. The second
  // archive below must change only that row.
  Archived first = WrittenAndRead(record);
  EXPECT_EQ(ListOf(0x5520, first).front(), "Audio Boost: Disabled");
  std::string text = ComposeSettingsArchive(record, CTime(2026, 1, 2, 3, 4, 5)).ToUtf8();
  std::string without;
  // Copies the archive text line by line, keeping each newline, and drops only the line starting
  // with "keyAudioBoost=". A last line with no newline ends the loop through npos.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    if (line.rfind("keyAudioBoost=", 0) != 0) without += line;
    at = end == std::string::npos ? text.size() : end + 1;
  }
  // Without this check, a key spelled differently would leave the text whole and the test would
  // prove nothing.
  ASSERT_LT(without.size(), text.size()) << "the word's line was found";
  Archived second;
  // A fresh Archived receives the reader's presence, which marks the word as absent. The row then
  // shows "-" instead of the Disabled from the first archive.
  second.record = ParseSettingsArchive(CString(without.c_str()), &second.presence);
  EXPECT_EQ(ListOf(0x5520, second).front(), "Audio Boost: -");
}

TEST(BackupRows, TheDeviceStateChoosesTheRowsOf0x6042sGroup) {
  CDeviceSettings record;
  record.m_recognizedId = 0x6042;
  record.m_handsfreeVox = 1;
  record.m_words[23] = 1;
  record.m_words[21] = 1;
  const Archived archived = WrittenAndRead(record);
  // State 4 drops exactly one row compared with state 3: the FM Station Guide, which state 3 lists
  // last at index 9.
  const std::vector<std::string> withoutGuide = ListOf(0x6042, archived, 4);
  const std::vector<std::string> all = ListOf(0x6042, archived, 3);
  ASSERT_EQ(withoutGuide.size(), 9u);
  ASSERT_EQ(all.size(), 10u);
  EXPECT_EQ(all[1], "VOX Phone: Enabled");
  EXPECT_EQ(all[4], "Audio Source Priority: Music");
  EXPECT_EQ(all[9], "FM Station Guide: Enabled");
}

// Every accessor a row reads lives in the word of its field, so that the
// archive's presence of that word decides.
TEST(BackupRows, EveryRowReadsTheWordOfItsField) {
  // Walks every row of every case of every group, so a new table is checked with no change here.
  for (const BackupGroup& group : BackupGroupChain()) {
    for (const BackupCase& branch : group.cases) {
      for (const BackupRow& row : branch.table->rows) {
        EXPECT_TRUE(TextExists(row.label)) << row.label.name;
        const Pos& pos = row.value.pos;
        if (pos.kind != Pos::Kind::Accessor) continue;
        for (int w = 0; w < kConfigWordCount; ++w) {
          CDeviceSettings record;
          // Setting one word to 0x7FFF and comparing with it zeroed shows which words an accessor
          // reads. Any word that changes the result must be the one WordIndex reports, because the
          // archive's presence is looked up by that index.
          record.m_words[w] = 0x7FFF;
          CDeviceSettings cleared;
          cleared.m_words[w] = 0;
          if (pos.Read(record) != pos.Read(cleared)) {
            EXPECT_EQ(w, pos.WordIndex()) << pos.name;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace backup_rows_test
