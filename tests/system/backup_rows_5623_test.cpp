// The archived settings list of the second chain's groups 0x5623 to 0x5410:
// each group's rows in each firmware and device-state branch, from an
// archive the real writer wrote and the real reader read; the values at and
// past the ends of their choices; a value the archive did not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/settings/backup_rows.h"
#include "tests/system/backup_rows_fixture.h"

namespace backup_rows_5623_test {
namespace {

using backup_rows_fixture::Archived;
using backup_rows_fixture::ListOf;
using backup_rows_fixture::WrittenAndRead;
using Lines = std::vector<std::string>;

// A record whose rows all read differently from their neighbours' defaults.
CDeviceSettings Record(int productId, int major, int minor) {
  // Each field below is set to the value that one k-string further down expects. Changing a value
  // here means changing its line in the tables of the first test.
  CDeviceSettings record;
  record.m_recognizedId = productId;
  // Only major and minor vary per case. The branch a group takes, such as below 1.1, 1.1 to 1.10
  // or from 2.0 on, is picked from these two numbers alone.
  record.m_firmware = FirmwareVersion{major, minor, 0, 0, 0};
  // 1 is the only value Audio Boost reads as Disabled (0 and 2 read Enabled in the second test),
  // so this gives kBoost.
  record.m_words[18] = 1;
  // 2 reads Medium; the second test shows 0 as Disabled, 1 as Low and anything past 2 as High.
  record.m_words[16] = 2;
  // 1 reads Enabled for VOX Phone and 0 reads Disabled, so the phone and intercom VOX rows differ.
  record.m_handsfreeVox = 1;
  record.m_intercomVox = 0;
  record.m_words[24] = 1;
  // 0 reads Intercom; any other value reads Music (1 and 7 in the second test).
  record.m_words[23] = 0;
  // 0 reads Disabled for HD Voice; 2 reads Enabled in the second test.
  record.m_words[22] = 0;
  record.m_words[20] = 1;
  // The same 3 reads "High" on groups with a three-step table and "Level 3" on 0x5410, which is
  // why both kVoxSense and kVoxLevel exist.
  record.m_words[14] = 3;
  // The voice prompt is inverted: only 1 reads Disabled, so 0 gives kPrompt's Enabled.
  record.m_voicePrompt = 0;
  // 1 gives kGuide's Enabled.
  record.m_words[21] = 1;
  // 0 gives kA2dp's Disabled.
  record.m_bitpoolRate = 0;
  record.m_sidetone = 1;
  // Hushmark is inverted like the prompt: 1 is the only Disabled value.
  record.m_hushmarkControl = 1;
  // Code 4 reads German (kLanguage); codes 0 to 10 have names and any other reads English.
  record.SetDeviceLanguageW1At0To3(4);
  return record;
}

// The record's rows as the list shows them.
const std::string kBoost = "Audio Boost: Disabled";
const std::string kSmart = "Smart Volume Control: Medium";
const std::string kVoxPhone = "VOX Phone: Enabled";
const std::string kVoxIntercom = "VOX Intercom: Disabled";
const std::string kMix = "Audio Tandrel\u2122: Enabled";
const std::string kBackground = "Audio Veilmix\u2122: Enabled";
const std::string kSource = "Audio Source Priority: Intercom";
const std::string kHdVoice = "HD Voice: Disabled";
const std::string kHdIntercom = "HD Intercom: Enabled";
// Both VOX Sensitivity lines come from w14 = 3; a case expects kVoxLevel only for 0x5410.
const std::string kVoxSense = "VOX Sensitivity: High";
const std::string kVoxLevel = "VOX Sensitivity: Level 3";
const std::string kPrompt = "Voice Prompt: Enabled";
const std::string kGuide = "FM Station Guide: Enabled";
const std::string kA2dp = "High Quality A2DP: Disabled";
const std::string kSidetone = "Sidetone: Enabled";
const std::string kHushmark = "Hushmark Control\u2122: Disabled";
const std::string kLanguage = "Unit Language: German";

// Each case is one product at one firmware and device state, listed from a single written-and-read
// Record.
TEST(BackupRows5623, EachGroupInEachBranch) {
  struct Case {
    int product, major, minor, state;
    Lines lines;
  };
  // Lists shared by several cases; 0x5910 and 0x5920 at 1.0 reuse the 0x5623 below-1.1 rows.
  const Lines lines5623Below11 = {kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kA2dp, kSidetone, kHushmark};
  const Lines smartBelow11 = {kBoost, kSmart, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kA2dp, kHushmark};
  const Lines smartFrom11 = {kBoost,    kSmart,  kVoxPhone, kVoxIntercom, kHdIntercom,
                             kVoxSense, kPrompt, kA2dp,     kHushmark};
  const Lines withGuide = {kBoost, kPrompt, kGuide, kA2dp, kHushmark};
  const Lines three = {kPrompt, kGuide, kHushmark};
  const Lines twoState4 = {kPrompt, kHushmark};
  // Neighbouring cases pin the branch edges. For 0x5623, 1.0 lacks VOX Sensitivity, 1.1 and 1.10
  // add it after HD Intercom, and 2.0 adds Tandrel, source priority and HD Voice and drops A2DP.
  // For 0x3050, state 4 shows only the prompt from 1.4 on, while state 3 keeps the guide.
  const Case cases[] = {
      {0x5623, 1, 0, 3, lines5623Below11},
      {0x5623,
       1,
       1,
       3,
       {kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kVoxSense, kPrompt, kA2dp, kSidetone, kHushmark}},
      {0x5623,
       1,
       10,
       3,
       {kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kVoxSense, kPrompt, kA2dp, kSidetone, kHushmark}},
      {0x5623,
       2,
       0,
       4,
       {kBoost, kVoxPhone, kVoxIntercom, kMix, kSource, kHdVoice, kHdIntercom, kVoxSense, kPrompt, kSidetone,
        kHushmark}},
      {0x5622, 1, 0, 3, smartBelow11},
      {0x5624, 1, 0, 3, smartBelow11},
      {0x5622, 1, 1, 3, smartFrom11},
      {0x5624, 1, 9, 3, smartFrom11},
      {0x5622,
       2,
       0,
       3,
       {kBoost, kSmart, kVoxPhone, kVoxIntercom, kMix, kSource, kHdVoice, kHdIntercom, kVoxSense, kPrompt, kGuide,
        kHushmark}},
      {0x5624,
       2,
       0,
       3,
       {kBoost, kSmart, kVoxPhone, kVoxIntercom, kSource, kHdVoice, kHdIntercom, kVoxSense, kPrompt, kHushmark}},
      {0x5524, 1, 0, 3, {kBoost, kPrompt, kA2dp, kHushmark}},
      {0x5524, 1, 1, 3, withGuide},
      {0x5524, 2, 0, 3, {kBoost, kMix, kSource, kHdVoice, kPrompt, kGuide, kHushmark}},
      {0x5536, 1, 0, 4, withGuide},
      {0x5536, 3, 0, 3, withGuide},
      {0x5522, 2, 0, 3, withGuide},
      {0x3030, 1, 0, 4, three},
      {0x3060, 2, 0, 3, three},
      {0x3040, 1, 5, 4, three},
      {0x3032, 1, 0, 4, twoState4},
      {0x3032, 1, 0, 3, three},
      {0x3050, 1, 3, 4, twoState4},
      {0x3050, 1, 4, 4, {kPrompt}},
      {0x3050, 1, 3, 3, three},
      {0x3050, 1, 4, 3, {kPrompt, kGuide}},
      {0x6210, 1, 9, 3, {kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kGuide, kA2dp, kHushmark}},
      {0x6210,
       2,
       0,
       3,
       {kBoost, kVoxPhone, kVoxIntercom, kMix, kSource, kHdVoice, kHdIntercom, kPrompt, kGuide, kHushmark}},
      {0x6400,
       1,
       0,
       4,
       {kBoost, kVoxPhone, kVoxIntercom, kMix, kSource, kHdVoice, kHdIntercom, kVoxSense, kPrompt, kGuide, kHushmark}},
      {0x5910, 1, 0, 3, lines5623Below11},
      {0x5920, 1, 0, 3, lines5623Below11},
      {0x5910, 1, 1, 3, {kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kGuide, kA2dp, kSidetone, kHushmark}},
      {0x5920, 2, 0, 3, {kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kGuide, kA2dp, kSidetone, kHushmark}},
      {0x5560, 1, 0, 3, {kGuide}},
      {0x5562, 2, 0, 4, {kGuide}},
      {0x5564, 1, 0, 3, {kLanguage}},
      {0x4050, 2, 0, 4, {kLanguage}},
      {0x5410, 1, 0, 3, {kBoost, kSmart, kVoxPhone, kBackground, kVoxLevel, kPrompt, kSidetone}},
      {0x5410, 1, 1, 3, {kBoost, kSmart, kVoxPhone, kBackground, kHdVoice, kVoxLevel, kPrompt, kSidetone}},
      {0x5410,
       2,
       0,
       3,
       {kBoost, kSmart, kVoxPhone, kVoxIntercom, kBackground, kSource, kHdVoice, kHdIntercom, kVoxLevel, kPrompt,
        kSidetone, kHushmark}},
  };
  for (const Case& c : cases) {
    // The hex product, firmware and state are printed with any failure, so one failing row of the
    // table can be found.
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.product << std::dec << " " << c.major << "." << c.minor
                                    << " state " << c.state);
    // One round trip serves both lists below, so they are built from the same parsed record and
    // presence.
    const Archived archived = WrittenAndRead(Record(c.product, c.major, c.minor));
    EXPECT_EQ(ListOf(c.product, archived, c.state), c.lines);
    // With the fourth argument false the list must be empty: every group here has rows on the
    // basic sub-page only.
    EXPECT_TRUE(ListOf(c.product, archived, c.state, false).empty()) << "only the basic sub-page";
  }
}

// The value one row shows for a record changed from the common one.
std::string ValueOf(int product, int major, const std::string& label,
                    const std::function<void(CDeviceSettings&)>& change) {
  // Minor is fixed at 0, so the major number alone selects the branch in the second test.
  CDeviceSettings record = Record(product, major, 0);
  change(record);
  // Without a state, ListOf takes its default state.
  for (const std::string& line : ListOf(product, WrittenAndRead(record))) {
    // rfind at position 0 is a starts-with test, and the value starts after the label and ": ".
    // Example: "Smart Volume Control" is 20 characters, so substr(22) of "Smart Volume Control:
    // High" is "High".
    if (line.rfind(label + ": ", 0) == 0) return line.substr(label.size() + 2);
  }
  // "no row" is kept apart from "-", which means the row exists but its value has no text.
  return "no row";
}

// Each case changes one field of the common record and checks the text of one row after the
// write-and-read round trip.
TEST(BackupRows5623, ValuesAtAndPastTheEndsOfTheirChoices) {
  struct Case {
    int product, major;
    std::string label;
    std::function<void(CDeviceSettings&)> change;
    std::string shown;
  };
  // word(n, v) builds a setter that stores v in m_words[n].
  const auto word = [](int n, int v) { return [n, v](CDeviceSettings& r) { r.m_words[n] = v; }; };
  // flag takes a pointer to an int member of CDeviceSettings, so the same case layout covers the
  // named fields.
  const auto flag = [](int CDeviceSettings::*f, int v) { return [f, v](CDeviceSettings& r) { r.*f = v; }; };
  // Values past a table's end cover both directions. 65535 and -1 show "-" just as 0 and 4 do on
  // the three-step VOX table.
  const Case cases[] = {
      // Audio Boost, the voice prompt and Hushmark read Disabled only at 1.
      {0x5623, 2, "Audio Boost", word(18, 0), "Enabled"},
      {0x5623, 2, "Audio Boost", word(18, 2), "Enabled"},
      {0x5623, 2, "Voice Prompt", flag(&CDeviceSettings::m_voicePrompt, 1), "Disabled"},
      {0x5623, 2, "Voice Prompt", flag(&CDeviceSettings::m_voicePrompt, 2), "Enabled"},
      {0x5623, 2, "Hushmark Control\u2122", flag(&CDeviceSettings::m_hushmarkControl, 0), "Enabled"},
      {0x5623, 2, "Hushmark Control\u2122", flag(&CDeviceSettings::m_hushmarkControl, 2), "Enabled"},
      {0x5623, 2, "VOX Phone", flag(&CDeviceSettings::m_handsfreeVox, 2), "Enabled"},
      {0x5623, 2, "VOX Phone", flag(&CDeviceSettings::m_handsfreeVox, 0), "Disabled"},
      {0x6400, 1, "HD Voice", word(22, 2), "Enabled"},
      // Audio source priority: Intercom at 0, Music for any other value.
      {0x6400, 1, "Audio Source Priority", word(23, 1), "Music"},
      {0x6400, 1, "Audio Source Priority", word(23, 7), "Music"},
      // Smart volume: any value past 2 reads High.
      {0x5622, 2, "Smart Volume Control", word(16, 0), "Disabled"},
      {0x5622, 2, "Smart Volume Control", word(16, 1), "Low"},
      {0x5622, 2, "Smart Volume Control", word(16, 3), "High"},
      {0x5622, 2, "Smart Volume Control", word(16, 9), "High"},
      {0x5622, 2, "Smart Volume Control", word(16, -1), "High"},
      // VOX sensitivity: Low to High for 1 to 3, Level 1 to 10 on 0x5410; no text past them.
      {0x6400, 1, "VOX Sensitivity", word(14, 1), "Low"},
      {0x6400, 1, "VOX Sensitivity", word(14, 0), "-"},
      {0x6400, 1, "VOX Sensitivity", word(14, 4), "-"},
      {0x5623, 2, "VOX Sensitivity", word(14, 65535), "-"},
      {0x5622, 2, "VOX Sensitivity", word(14, -1), "-"},
      {0x5410, 2, "VOX Sensitivity", word(14, 1), "Level 1"},
      {0x5410, 2, "VOX Sensitivity", word(14, 10), "Level 10"},
      {0x5410, 2, "VOX Sensitivity", word(14, 11), "-"},
      {0x5410, 1, "VOX Sensitivity", word(14, 0), "-"},
      // The unit language: codes 0 to 10 by name, any other as English.
      {0x5564, 1, "Unit Language", word(1, 0), "English"},
      {0x5564, 1, "Unit Language", word(1, 10), "Finnish"},
      {0x5564, 1, "Unit Language", word(1, 11), "English"},
      {0x4050, 1, "Unit Language", word(1, 13), "English"},
      {0x4050, 1, "Unit Language", word(1, 15), "English"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.product << std::dec << " firmware " << c.major << " "
                                    << c.label);
    // Each case is checked on its own, so one wrong value does not hide the rest.
    EXPECT_EQ(ValueOf(c.product, c.major, c.label, c.change), c.shown);
  }
}

// A value the archive did not hold shows "-", whatever the record held
// before it was read.
TEST(BackupRows5623, AValueTheArchiveDidNotHoldShowsNone) {
  // The archive text for the 0x6400 record at 1.0, whose full list has the 11 rows of the first
  // test.
  const std::string text = ComposeSettingsArchive(Record(0x6400, 1, 0), CTime(2026, 1, 2, 3, 4, 5)).ToUtf8();
  std::string without;
  for (std::size_t at = 0; at < text.size();) {
    // When no newline follows, find returns npos; min clamps end to the last character, so the
    // final line is kept whole.
    const std::size_t end = std::min(text.find('\n', at), text.size() - 1);
    const std::string line = text.substr(at, end + 1 - at);
    // The VOX key is matched as a prefix without "=", so every line whose key begins with it is
    // dropped; the voice prompt key must match exactly up to "=".
    if (line.rfind("keyBasicSettingVB3MVOXSensitivity", 0) != 0 && line.rfind("keyVoicePrompt=", 0) != 0) {
      without += line;
    }
    at = end + 1;
  }
  // If neither key were found, nothing would be dropped and the "-" checks below would run against
  // a complete archive.
  ASSERT_LT(without.size(), text.size()) << "the keys' lines were found";
  Archived archived;
  // The parser fills the presence alongside the record, and ListOf uses it to tell a value that
  // was read from one that was never in the text.
  archived.record = ParseSettingsArchive(CString(without.c_str()), &archived.presence);
  const Lines shown = ListOf(0x6400, archived);
  // The row count stays 11: a missing value keeps its row and shows "-" rather than dropping it.
  ASSERT_EQ(shown.size(), 11u);
  // Index 7 is VOX Sensitivity in the 0x6400 order (Boost, VOX Phone, VOX Intercom, Tandrel,
  // Source, HD Voice, HD Intercom, then Sensitivity).
  EXPECT_EQ(shown[7], "VOX Sensitivity: -");
  // Record set the prompt to 0, which would read Enabled, so "-" shows that the missing key wins
  // over any value the record held.
  EXPECT_EQ(shown[8], "Voice Prompt: -");
  EXPECT_EQ(shown[9], kGuide) << "the rows the archive held still show";
}

}  // namespace
}  // namespace backup_rows_5623_test
