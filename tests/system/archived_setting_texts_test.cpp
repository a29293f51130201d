// The six rows of the FIRMWARE RESTORE panel for archives the real writer
// wrote: which settings each product shows on each sub-page and archived
// firmware, their Enabled/Disabled sense, the FM block's formatting and
// what an archive without a key shows.
#include "pages/restore/archived_setting_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/product_catalogue.h"
#include "tests/system/backup_rows_fixture.h"

namespace archived_setting_texts_test {
namespace {

using backup_rows_fixture::Archived;
using backup_rows_fixture::WrittenAndRead;

// Language index passed to the label and value lookups; every expected text in this file is
// English.
constexpr int kEnglish = 0;

// A record naming only product and firmware major.minor; every other setting keeps its default.
CDeviceSettings Record(int product, int major, int minor) {
  CDeviceSettings record;
  record.m_recognizedId = product;
  record.m_firmware = FirmwareVersion{major, minor, 0, 0, 0};
  return record;
}

// Gives the rows the restore panel lists for one archive. The context's device points at the
// archived record, so rows that depend on firmware follow the archive. kind picks the sub-page,
// and state defaults to 3.
ArchivedRows RowsOf(int product, const Archived& archived, int kind = SUBPAGE_BASIC, int state = 3) {
  SettingsContext context;
  context.productId = product;
  context.state = state;
  context.device = &archived.record;
  return ArchivedSettingRows(context, archived.record, archived.presence, kind);
}

// The rows as the panel writes them in English: "n label|value".
std::vector<std::string> Shown(const ArchivedRows& rows) {
  std::vector<std::string> lines;
  for (const ArchivedRow& row : rows.rows) {
    lines.push_back(std::to_string(row.row) + " " + ArchivedRowLabel(row, kEnglish).ToUtf8() + "|" +
                    ArchivedRowValue(row, kEnglish).ToUtf8());
  }
  return lines;
}

using Lines = std::vector<std::string>;

TEST(ArchivedSettingTexts, TheHeadsetsRowsFollowTheArchivedFirmware) {
  // Every case starts from these settings and changes only product and firmware, so differences
  // between the row lists come from those two alone.
  CDeviceSettings base = Record(0x4D10, 0, 0);
  base.m_handsfreeVox = 1;
  base.m_intercomVox = 0;
  base.m_edr = 1;
  base.m_plc = 1;
  base.m_bitpoolRate = 0;
  base.m_microphoneBoost = 1;
  base.m_sidetone = 1;
  struct Case {
    int product, major, minor;
    Lines rows;
  };
  // The 0x4D10 and 0x4D20 lists begin with these two VOX rows; 0x4D05 has no intercom row.
  const std::string vox = "1 VOX Phone:|Enabled", intercom = "2 VOX Intercom:|Disabled";
  // Read down the table: the stored EDR 1 shows Enabled at 3.9 and Disabled from 4.0; PLC shows at
  // 4.0 and 4.1 but not from 4.2; High Quality A2DP appears from 4.1; Microphone Boosting appears
  // only for 0x4D10; Sidetone appears from 5.0, and for 0x4D05 from 2.0.
  const Case cases[] = {
      {0x4D20, 3, 9, {vox, intercom, "3 EDR (Enhanced Data Rate):|Enabled"}},
      {0x4D20,
       4,
       0,
       {vox, intercom, "3 EDR (Enhanced Data Rate):|Disabled", "4 PLC (Packet Loss Concealment):|Enabled"}},
      {0x4D10,
       4,
       1,
       {vox, intercom, "3 EDR (Enhanced Data Rate):|Disabled", "4 PLC (Packet Loss Concealment):|Enabled",
        "5 High Quality A2DP:|Disabled", "6 Microphone Boosting:|Enabled"}},
      {0x4D20,
       4,
       1,
       {vox, intercom, "3 EDR (Enhanced Data Rate):|Disabled", "4 PLC (Packet Loss Concealment):|Enabled",
        "5 High Quality A2DP:|Disabled"}},
      {0x4D10,
       4,
       2,
       {vox, intercom, "3 EDR (Enhanced Data Rate):|Disabled", "4 High Quality A2DP:|Disabled",
        "5 Microphone Boosting:|Enabled"}},
      {0x4D10,
       5,
       0,
       {vox, intercom, "3 EDR (Enhanced Data Rate):|Disabled", "4 High Quality A2DP:|Disabled", "5 Sidetone:|Enabled",
        "6 Microphone Boosting:|Enabled"}},
      {0x4D05,
       1,
       1,
       {"1 VOX Phone:|Enabled", "2 EDR (Enhanced Data Rate):|Disabled", "3 PLC (Packet Loss Concealment):|Enabled"}},
      {0x4D05, 1, 2, {"1 VOX Phone:|Enabled", "2 EDR (Enhanced Data Rate):|Disabled", "3 High Quality A2DP:|Disabled"}},
      {0x4D05,
       2,
       0,
       {"1 VOX Phone:|Enabled", "2 EDR (Enhanced Data Rate):|Disabled", "3 High Quality A2DP:|Disabled",
        "4 Sidetone:|Enabled"}},
  };
  for (const Case& c : cases) {
    // The case table has no labels, so the trace names the product in hex and the firmware.
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " " << c.major << "." << c.minor);
    CDeviceSettings record = base;
    record.m_recognizedId = c.product;
    record.m_firmware = FirmwareVersion{c.major, c.minor, 0, 0, 0};
    // The record passes through WrittenAndRead, so the rows are built from the archived copy and
    // its presence flags rather than from the record in memory.
    EXPECT_EQ(Shown(RowsOf(c.product, WrittenAndRead(record))), c.rows);
  }
}

// Hushmark and AGC read Disabled only at exactly 1; EDR reads Enabled at 0
// (these headsets store it inverted).
TEST(ArchivedSettingTexts, TheInvertedAndExactlyOneSenses) {
  CDeviceSettings record = Record(0x2020, 1, 1);
  record.m_edr = 0;
  record.m_hushmarkControl = 1;
  EXPECT_EQ(Shown(RowsOf(0x2020, WrittenAndRead(record))),
            (Lines{"1 VOX Phone:|Disabled", "2 VOX Intercom:|Disabled", "3 EDR (Enhanced Data Rate):|Enabled",
                   "4 High Quality A2DP:|Disabled", "5 Sidetone:|Disabled", "6 Hushmark Control™:|Disabled"}));
  record.m_firmware = FirmwareVersion{1, 0, 0, 0, 0};
  EXPECT_EQ(RowsOf(0x2020, WrittenAndRead(record)).rows.size(), 5u) << "Hushmark Control from 1.1";

  // Auto gain control stored as 2 still reads Enabled because it is not 1; it is the fifth and
  // last row for 0x4120 at 1.0.
  CDeviceSettings agc = Record(0x4120, 1, 0);
  agc.m_autoGainControl = 2;
  EXPECT_EQ(Shown(RowsOf(0x4120, WrittenAndRead(agc))).back(), "5 Auto Gain Control:|Enabled");

  // 0x5526's grid shows Audio Boost from w18 too, Enable only at 0: the row
  // reads as the grid does.
  for (const auto& [w18, shown] : {std::pair{1, "Disabled"}, {0, "Enabled"}, {2, "Disabled"}}) {
    CDeviceSettings boost = Record(0x5526, 2, 0);
    boost.m_words[kWordAudioBoost] = w18;
    EXPECT_EQ(Shown(RowsOf(0x5526, WrittenAndRead(boost)))[0], std::string("1 Audio Boost:|") + shown) << w18;
  }
}

// Where the archived product's grid shows the same setting from a word the
// archive holds, the row reads it there, in the grid's sense.
TEST(ArchivedSettingTexts, RowsTheGridAlsoShowsReadWhereTheGridReads) {
  CDeviceSettings record = Record(0x3110, 3, 1);
  record.m_words[0] = 1 << 0 | 1 << 10;  // VOX phone on, Audio Boost bit set (Disable)
  record.m_words[kWordAudioBoost] = 0;   // not a setting of this unit
  record.m_handsfreeVox = 0;
  // Audio Boost reads Disabled from bit 10 of w0 even though w18 is 0, and VOX Phone reads Enabled
  // from bit 0 even though m_handsfreeVox is 0: both rows read w0.
  const Lines shown = Shown(RowsOf(0x3110, WrittenAndRead(record)));
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[0], "1 Audio Boost:|Disabled");
  EXPECT_EQ(shown[1], "2 VOX Phone:|Enabled");
}

TEST(ArchivedSettingTexts, PagesBlocksAndProductsWithoutRows) {
  const Archived archived = WrittenAndRead(Record(0x3110, 3, 1));
  // For 0x3110 the speed-dial sub-page marks the speed-dial block and the second sub-page marks
  // the FM block, which adds no setting rows.
  EXPECT_EQ(RowsOf(0x3110, archived, SUBPAGE_SPEED_DIAL).block, ArchivedRows::Block::SpeedDials);
  EXPECT_EQ(RowsOf(0x3110, archived, SUBPAGE_SECOND).block, ArchivedRows::Block::Fm);
  EXPECT_EQ(RowsOf(0x3110, archived, 0).block, ArchivedRows::Block::Fm) << "an empty sub-page list counts as FM";
  EXPECT_TRUE(RowsOf(0x3110, archived, SUBPAGE_SECOND).rows.empty());

  // The 0x6420 archive also serves the other products below, because RowsOf takes the product from
  // its first argument and not from the record.
  const Archived old = WrittenAndRead(Record(0x6420, 1, 0));
  EXPECT_EQ(RowsOf(0x6420, old, SUBPAGE_SECOND).block, ArchivedRows::Block::None) << "no FM block";
  EXPECT_EQ(RowsOf(0x6420, old).rows.size(), 2u);
  EXPECT_EQ(RowsOf(0x4040, old, SUBPAGE_SPEED_DIAL).block, ArchivedRows::Block::None);
  EXPECT_EQ(RowsOf(0x2010, old, SUBPAGE_SPEED_DIAL).rows.size(), 3u) << "rows on any page";
  // For these products the basic sub-page gives neither rows nor a block.
  for (const int product : {0x6042, 0x6020, 0x4050, 0x1234}) {
    const ArchivedRows none = RowsOf(product, old);
    EXPECT_TRUE(none.rows.empty() && none.block == ArchivedRows::Block::None) << std::hex << product;
  }
}

TEST(ArchivedSettingTexts, TheRadioUnitsGainAndTimeOut) {
  // Gain 12 reads Low, 15 Medium and 17 High, and 0 falls back to Medium; the timeout prints the
  // stored 30 as seconds, and its label keeps a blank before the colon.
  for (const auto& [gain, shown] : {std::pair{12, "Low"}, {17, "High"}, {15, "Medium"}, {0, "Medium"}}) {
    CDeviceSettings record = Record(0x5210, 1, 0);
    record.m_radioTransmitGain = gain;
    record.m_audioChannelTimeout = 30;
    // For 0x5210 these two rows sit on the speed-dial sub-page.
    EXPECT_EQ(Shown(RowsOf(0x5210, WrittenAndRead(record), SUBPAGE_SPEED_DIAL)),
              (Lines{std::string("1 Radio Transmit Gain:|") + shown, "2 Audio Channel Timeout :|30 seconds"}))
        << gain;
  }
}

// A key the archive did not hold shows "-", never a value of another archive.
TEST(ArchivedSettingTexts, AnAbsentKeyShowsAsAbsent) {
  CDeviceSettings record = Record(0x6000, 1, 0);
  record.m_handsfreeVox = 1;
  Archived archived = WrittenAndRead(record);
  // Only the presence flag is removed and the record still holds 1, so the '-' comes from presence
  // and not from the value.
  std::erase(archived.presence.flags, &CDeviceSettings::m_handsfreeVox);
  EXPECT_EQ(Shown(RowsOf(0x6000, archived))[0], "1 VOX Phone:|-");
}

TEST(ArchivedSettingTexts, TheFmBlocksPresetsRegionAndRds) {
  CDeviceSettings record = Record(0x3110, 3, 1);
  // Presets are stored in hundredths of a megahertz: 8750 prints as 87.5 MHz, 10800 as 108.0 MHz,
  // and 0 as Empty.
  record.m_words[kWordFmFirstPreset] = 8750;
  record.m_words[kWordFmFirstPreset + 1] = 0;
  record.m_words[kWordFmFirstPreset + 2] = 9990;
  record.m_words[kWordFmFirstPreset + 3] = 10000;
  record.m_words[kWordFmFirstPreset + 9] = 10800;
  // Region 4 picks the fifth name of the region table, Europe.
  record.m_words[kWordFmRegion] = 4;
  record.m_words[kWordFmRds] = 1;
  const Archived archived = WrittenAndRead(record);
  const auto preset = [&](int n) { return FmPresetText(n, archived.record, archived.presence, kEnglish).ToUtf8(); };
  // The expected texts of presets 1 and 3 begin with 26 blanks, and one-digit preset numbers are
  // right-aligned to two places.
  EXPECT_EQ(preset(1), std::string(26, ' ') + "1:   87.5 MHz");
  EXPECT_EQ(preset(2), " 2: Empty");
  EXPECT_EQ(preset(3), std::string(26, ' ') + "3:   99.9 MHz") << "below 10000: two spaces more";
  EXPECT_EQ(preset(4), " 4: 100.0 MHz");
  EXPECT_EQ(preset(10), "10: 108.0 MHz");
  EXPECT_EQ(RadioRegionText(archived.record, archived.presence, kEnglish).ToUtf8(), "Europe");
  EXPECT_EQ(RdsText(archived.record, archived.presence, kEnglish).ToUtf8(), "Enabled");

  Archived odd = archived;
  odd.record.m_words[kWordFmRegion] = 6;
  EXPECT_TRUE(RadioRegionText(odd.record, odd.presence, kEnglish).IsEmpty()) << "no seventh region";
  // Clearing the presence of the region word and the first preset word turns both into '-' even
  // though their values remain; preset 1 keeps its 26 leading blanks.
  odd.presence.words[kWordFmRegion] = false;
  odd.presence.words[kWordFmFirstPreset] = false;
  EXPECT_EQ(RadioRegionText(odd.record, odd.presence, kEnglish).ToUtf8(), "-");
  EXPECT_EQ(FmPresetText(1, odd.record, odd.presence, kEnglish).ToUtf8(), std::string(26, ' ') + "1: -");
}

}  // namespace
}  // namespace archived_setting_texts_test
