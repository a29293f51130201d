// The archived settings list of the first chain's groups from 0x5580 to the
// chain's end: each group's rows in each firmware and device-state branch,
// from an archive the real writer wrote and the real reader read; the
// inverted switches, the choices and the lookups at and past their ends; the
// language lists chosen by the connected device's language set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/backup_rows.h"
#include "model/settings/grid_rows.h"
#include "model/settings/positions.h"
#include "tests/system/backup_rows_fixture.h"

namespace backup_rows_5580_test {
namespace {

using backup_rows_fixture::Archived;
using backup_rows_fixture::ListOf;
using backup_rows_fixture::Shown;
using backup_rows_fixture::WrittenAndRead;
using Lines = std::vector<std::string>;

// Builds a record that sets only the recognized id and the firmware major and minor, with the last
// three firmware fields zero; every other field keeps the CDeviceSettings default, and the helpers
// below add values on top.
CDeviceSettings Record(int product, int major, int minor) {
  CDeviceSettings record;
  record.m_recognizedId = product;
  record.m_firmware = FirmwareVersion{major, minor, 0, 0, 0};
  return record;
}

// The value the list shows in the row of that label ("no row" without one).
std::string ValueOf(const Lines& lines, const std::string& label) {
  // rfind(prefix, 0) == 0 is a starts-with test, so "Sidetone" matches only a line that begins
  // with "Sidetone: ". The first such line wins, and the text after the colon and space is
  // returned: for "Sidetone: Enabled", 8 + 2 = 10 characters are skipped, leaving "Enabled".
  for (const std::string& line : lines) {
    if (line.rfind(label + ": ", 0) == 0) return line.substr(label.size() + 2);
  }
  // Kept apart from "-" so that a missing row and a row showing no value fail in different ways.
  return "no row";
}

// The list with the connected device reporting a language set.
Lines ListWithLanguageSet(int product, const Archived& archived, int languageSet) {
  // The connected record is a second record at firmware 1.0 that carries only the product and the
  // language set. The archived record stays the context device, and state 3 is fixed for every
  // call.
  CDeviceSettings connected = Record(product, 1, 0);
  // The first identity byte is where the language set is stored; the grid test at the end of the
  // file sets the same byte on the context device.
  connected.m_identityBytes[0] = languageSet;
  SettingsContext context;
  context.productId = product;
  context.state = 3;
  context.device = &archived.record;
  return Shown(BuildBackupRows(context, archived.record, &archived.presence, true, &connected));
}

// The archive without the line of one key.
Archived WithoutKey(const CDeviceSettings& record, const std::string& key) {
  // The fixed timestamp keeps the composed archive identical from one run to the next. The text is
  // then copied one line at a time, leaving out the single key that should be absent.
  const std::string text = ComposeSettingsArchive(record, CTime(2026, 1, 2, 3, 4, 5)).ToUtf8();
  std::string without;
  // Each pass takes the text from at up to and including its newline, or up to the end when the
  // last line has no newline. It then moves at past that newline or to size(), which ends the
  // loop.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    // Matching "key=" rather than "key" keeps a longer key that merely starts with the same name;
    // the line "keyAB=..." survives when "keyA" is dropped.
    if (line.rfind(key + "=", 0) != 0) without += line;
    at = end == std::string::npos ? text.size() : end + 1;
  }
  // This fails when the key is not in the archive at all, since the check would otherwise pass on
  // the unchanged archive. It does not stop the test, so the parse below still runs.
  EXPECT_LT(without.size(), text.size()) << key;
  Archived archived;
  // The reader fills archived.presence, which is how the list later sees the dropped key as absent
  // instead of as a default value.
  archived.record = ParseSettingsArchive(CString(without.c_str()), &archived.presence);
  return archived;
}

// --- the headsets 0x5580 to 0x5550 ---------------------------------------------------------------

// Every setting of these headsets, each on a value that tells its row apart.
CDeviceSettings Headset(int product, int major, int minor) {
  // Each setting gets a value whose shown text differs from its neighbours', so a row moved or
  // swapped between branches changes the compared list.
  CDeviceSettings record = Record(product, major, minor);
  record.m_handsfreeVox = 1;
  record.m_intercomVox = 0;
  record.m_words[24] = 1;   // audio mix
  record.m_words[23] = 2;   // source priority: Music
  record.m_words[22] = 0;   // HD Voice
  // -1 is not 0, so this plain switch shows Enabled, as kHdIntercom expects.
  record.m_words[20] = -1;  // HD Intercom
  // Voice prompt is one of the inverted switches: only 1 shows Disabled, so 2 shows Enabled.
  record.m_voicePrompt = 2;
  record.m_words[21] = 1;  // FM Station Guide
  record.m_bitpoolRate = 0;
  record.m_sidetone = 3;
  // 1 is the one value an inverted switch shows as Disabled, which matches kNoise.
  record.m_hushmarkControl = 1;
  // Audio Boost is inverted as well, so 2 shows Enabled while 19's 1 shows Auto-start Recording
  // Disabled.
  record.m_words[18] = 2;                   // Audio Boost
  record.m_words[19] = 1;                   // automatic recording start
  // Bit 9 alone turns the speaker row on. Bit 7 alone selects Treble Boost in the equaliser lookup
  // tested below, where bit 8 set always gives Off.
  record.m_words[1] = (1 << 9) | (1 << 7);  // HD speaker, equaliser bit 7
  return record;
}

// These are the texts Headset's values produce. Each label occurs once, so comparing whole lists
// checks both which rows appear and their order.
const std::string kBoost = "Audio Boost: Enabled";
const std::string kVoxPhone = "VOX Phone: Enabled";
const std::string kVoxIntercom = "VOX Intercom: Disabled";
const std::string kHdIntercom = "HD Intercom: Enabled";
const std::string kPrompt = "Voice Prompt: Enabled";
const std::string kGuide = "FM Station Guide: Enabled";
const std::string kA2dp = "High Quality A2DP: Disabled";
const std::string kSidetone = "Sidetone: Enabled";
const std::string kNoise = "Hushmark Control\u2122: Disabled";
const std::string kMix = "Audio Tandrel\u2122: Enabled";
const std::string kSource = "Audio Source Priority: Music";
const std::string kHdVoice = "HD Voice: Disabled";
const std::string kSpeaker = "HD Speaker Accessory: Enabled";
const std::string kEqualizer = "Audio Equalizer: Treble Boost";
const std::string kAutoStart = "Auto-start Recording: Disabled";

// The order used where the mix, source and HD Voice rows appear without the speaker rows; Audio
// Boost comes first.
const Lines kMixRows = {kBoost,      kVoxPhone, kVoxIntercom, kMix,      kSource, kHdVoice,
                        kHdIntercom, kPrompt,   kGuide,       kSidetone, kNoise};
// With the speaker accessory, Audio Boost moves down after the noise row, and the speaker and
// equaliser rows close the list.
const Lines kSpeakerRows = {kVoxPhone, kVoxIntercom, kMix,   kSource, kHdVoice, kHdIntercom, kPrompt,
                            kGuide,    kSidetone,    kNoise, kBoost,  kSpeaker, kEqualizer};
// The same rows at state 4, which leaves out the FM Station Guide row.
const Lines kSpeakerRowsState4 = {kVoxPhone, kVoxIntercom, kMix,   kSource, kHdVoice, kHdIntercom,
                                  kPrompt,   kSidetone,    kNoise, kBoost,  kSpeaker, kEqualizer};
// Shared by 0x5530 from 1.4 and by 0x5532 at 0.0: there is no mix or source row, but High Quality
// A2DP stands between the guide and sidetone.
const Lines k5530From14 = {kBoost,  kVoxPhone, kVoxIntercom, kHdVoice,  kHdIntercom,
                           kPrompt, kGuide,    kA2dp,        kSidetone, kNoise};

// Each case writes Headset's record through the real archive writer and reader and compares the
// whole ordered list for that product, firmware and state.
TEST(BackupRows5580, EachHeadsetGroupInEachBranch) {
  struct Case {
    int product, major, minor, state;
    Lines lines;
  };
  // For example, 0x5570 at 1.3 state 4 still lists the guide (kMixRows), while 1.4 state 4 drops
  // it, so the state only takes effect from 1.4.
  const Case cases[] = {
      {0x5580, 1, 9, 3, {kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kGuide, kA2dp, kSidetone, kNoise}},
      {0x5580, 2, 0, 4, kMixRows},
      {0x5580, 2, 6, 4, kSpeakerRows},
      {0x5570, 1, 3, 4, kMixRows},  // below 1.4 the state is not consulted
      {0x5570, 1, 4, 3, kSpeakerRows},
      {0x5570, 1, 4, 4, kSpeakerRowsState4},
      {0x5576,
       0,
       0,
       4,
       {kAutoStart, kBoost, kVoxPhone, kVoxIntercom, kMix, kSource, kHdVoice, kHdIntercom, kPrompt, kGuide, kSidetone,
        kNoise}},
      {0x5530, 1, 3, 3, {kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kA2dp, kSidetone, kNoise}},
      {0x5530, 1, 4, 4, k5530From14},
      {0x5530, 2, 0, 4, kMixRows},  // the state drops the guide only from 2.1
      {0x5530, 2, 1, 3, kMixRows},
      {0x5530,
       2,
       1,
       4,
       {kBoost, kVoxPhone, kVoxIntercom, kMix, kSource, kHdVoice, kHdIntercom, kPrompt, kSidetone, kNoise}},
      {0x5532, 0, 0, 4, k5530From14},
      {0x5550, 1, 1, 3, {kBoost, kHdIntercom, kPrompt, kGuide, kA2dp, kNoise}},
      {0x5550, 1, 2, 3, {kBoost, kPrompt, kGuide, kA2dp, kNoise}},
      {0x5550, 2, 0, 3, {kBoost, kMix, kSource, kHdVoice, kPrompt, kGuide, kNoise}},
  };
  for (const Case& c : cases) {
    // std::dec is restored after the hex product so that the firmware and state print in decimal.
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " " << c.major << "." << c.minor
                                    << " state " << c.state);
    EXPECT_EQ(ListOf(c.product, WrittenAndRead(Headset(c.product, c.major, c.minor)), c.state), c.lines);
  }
}

// The firmware edges (a.b belongs to "from a.b"; 1.10 is newer than 1.9), the
// products without a firmware test, and the channel units' empty branches.
TEST(BackupRows5580, TheRowCountAtEachFirmwareEdge) {
  // Only the number of rows is compared here; the previous test pins which rows each branch lists.
  struct Case {
    int product, major, minor, state;
    std::size_t rows;
  };
  // Worked edges: 0x5580 at 2.5 gives 11 rows like 2.0, against 13 at 2.6, and 1.10 gives 9 like
  // 1.9 rather than 2.0's 11. 0x3560 gives 0 rows at 1.0 and 2 at 1.1, and 0x3540 gives 1 at every
  // firmware and state listed.
  const Case cases[] = {
      {0x5580, 2, 5, 3, 11}, {0x5580, 1, 10, 3, 9}, {0x5570, 1, 3, 3, 11}, {0x5570, 9, 9, 4, 12}, {0x5530, 1, 9, 4, 10},
      {0x5530, 2, 0, 3, 11}, {0x5550, 1, 10, 3, 5}, {0x5550, 1, 9, 3, 5},  {0x5576, 9, 9, 3, 12}, {0x5532, 3, 0, 3, 10},
      {0x3560, 1, 0, 3, 0},  {0x3560, 1, 1, 3, 2},  {0x3570, 1, 0, 3, 0},  {0x3570, 1, 10, 3, 1}, {0x3500, 2, 1, 3, 0},
      {0x3500, 2, 2, 3, 1},  {0x3540, 0, 0, 3, 1},  {0x3540, 9, 9, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " " << c.major << "." << c.minor);
    EXPECT_EQ(ListOf(c.product, WrittenAndRead(Headset(c.product, c.major, c.minor)), c.state).size(), c.rows);
  }
}

// The inverted switches show Disabled only for 1; the others Enabled for any
// value but 0; the source priority Intercom only for 0.
TEST(BackupRows5580, SwitchesAndSourcePriorityByValue) {
  // pos names where a setting lives in the record, and Write stores the case's value there before
  // archiving.
  struct Case {
    int product;
    Pos pos;
    int value;
    const char* label;
    const char* shown;
  };
  // For example, Word(18) shows Enabled for 0 and 2 and Disabled only for 1, while Word(24) shows
  // Enabled for -1 and Disabled for 0. Source priority reads Intercom only for 0, so both 1 and -1
  // read Music.
  const Case cases[] = {
      {0x5576, Word(18), 0, "Audio Boost", "Enabled"},
      {0x5576, Word(18), 1, "Audio Boost", "Disabled"},
      {0x5576, Word(18), 2, "Audio Boost", "Enabled"},
      {0x5576, Word(19), 0, "Auto-start Recording", "Enabled"},
      {0x5576, Word(19), 1, "Auto-start Recording", "Disabled"},
      {0x5576, Word(19), 2, "Auto-start Recording", "Enabled"},
      {0x5576, SETTING_FLAG(m_voicePrompt), 0, "Voice Prompt", "Enabled"},
      {0x5576, SETTING_FLAG(m_voicePrompt), 1, "Voice Prompt", "Disabled"},
      {0x5576, SETTING_FLAG(m_hushmarkControl), 2, "Hushmark Control\u2122", "Enabled"},
      {0x5576, SETTING_FLAG(m_hushmarkControl), 1, "Hushmark Control\u2122", "Disabled"},
      {0x5576, SETTING_FLAG(m_handsfreeVox), -1, "VOX Phone", "Enabled"},
      {0x5576, SETTING_FLAG(m_intercomVox), -1, "VOX Intercom", "Enabled"},
      {0x5576, SETTING_FLAG(m_sidetone), 0, "Sidetone", "Disabled"},
      {0x5576, Word(24), -1, "Audio Tandrel\u2122", "Enabled"},
      {0x5576, Word(24), 0, "Audio Tandrel\u2122", "Disabled"},
      {0x5576, Word(22), -1, "HD Voice", "Enabled"},
      {0x5576, Word(21), 0, "FM Station Guide", "Disabled"},
      {0x5576, Word(20), 0, "HD Intercom", "Disabled"},
      {0x5580, SETTING_FLAG(m_bitpoolRate), -1, "High Quality A2DP", "Enabled"},
      {0x5576, Word(23), 0, "Audio Source Priority", "Intercom"},
      {0x5576, Word(23), 1, "Audio Source Priority", "Music"},
      {0x5576, Word(23), -1, "Audio Source Priority", "Music"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " " << c.label << " " << c.value);
    // Starting from Headset at 1.0 and changing one position leaves every other row at its known
    // value. ValueOf then looks up only the case's label.
    CDeviceSettings record = Headset(c.product, 1, 0);
    c.pos.Write(record, c.value);
    EXPECT_EQ(ValueOf(ListOf(c.product, WrittenAndRead(record)), c.label), c.shown);
  }
}

TEST(BackupRows5580, EqualizerVolumeAndChannelLookups) {
  struct Case {
    int product, major, word, value;
    const char* label;
    const char* shown;
  };
  // In the equaliser cases, bit 7 gives Treble Boost, bits 5 and 6 give Mid Boost, bit 5 alone
  // gives Balance, and bit 8 gives Off whatever else is set. Volume maps w1 from 8 to 12 onto 1 to
  // 5 and shows 3 outside that range. Channel shows w0 as stored, -2 included.
  const Case cases[] = {
      {0x5580, 2, 1, 1 << 7, "Audio Equalizer", "Treble Boost"},
      {0x5580, 2, 1, (1 << 5) | (1 << 6), "Audio Equalizer", "Mid Boost"},
      {0x5580, 2, 1, 1 << 5, "Audio Equalizer", "Balance"},
      {0x5580, 2, 1, 0, "Audio Equalizer", "Off"},
      {0x5580, 2, 1, 1 << 8, "Audio Equalizer", "Off"},
      {0x5580, 2, 1, (1 << 8) | (1 << 5), "Audio Equalizer", "Off"},
      {0x3560, 1, 1, 8, "Volume", "1"},
      {0x3560, 1, 1, 12, "Volume", "5"},
      {0x3560, 1, 1, 7, "Volume", "3"},
      {0x3560, 1, 1, 13, "Volume", "3"},
      {0x3560, 1, 1, 0, "Volume", "3"},
      {0x3560, 1, 0, 1, "Channel", "1"},
      {0x3560, 1, 0, 9, "Channel", "9"},
      {0x3540, 0, 0, -2, "Channel", "-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " w" << c.word << " = " << c.value);
    // The minor is always 6, so 0x5580 at major 2 is at 2.6, where the equaliser row is listed.
    CDeviceSettings record = Record(c.product, c.major, 6);
    // The whole word is replaced, which is why the bit patterns are given as full word values.
    record.m_words[c.word] = c.value;
    EXPECT_EQ(ValueOf(ListOf(c.product, WrittenAndRead(record)), c.label), c.shown);
  }
  // At 1.1, 0x3560 lists the channel and then the volume. Volume 11 shows 11 - 7 = 4, the same as
  // the channel here.
  CDeviceSettings record = Record(0x3560, 1, 1);
  record.m_words[0] = 4;
  record.m_words[1] = 11;
  EXPECT_EQ(ListOf(0x3560, WrittenAndRead(record)), (Lines{"Channel: 4", "Volume: 4"}));
}

TEST(BackupRows5580, AbsentKeysAndOtherSubPagesShowNothingStale) {
  // When the VOX Phone key is dropped, the row shows "-" instead of Headset's Enabled, which the
  // reader would have kept had a default been used.
  EXPECT_EQ(ValueOf(ListOf(0x5580, WithoutKey(Headset(0x5580, 2, 6), "keyHandsfreeVOX")), "VOX Phone"), "-");
  EXPECT_EQ(ListOf(0x3540, WithoutKey(Record(0x3540, 1, 0), "keyBasicSettingNQ5V01")), (Lines{"Channel: -"}));
  // With false as the last argument, each of these products lists no rows, whatever Headset's
  // values are.
  for (const int product : {0x5580, 0x5570, 0x5576, 0x5530, 0x5532, 0x5550, 0x3560, 0x3570, 0x3500, 0x3540}) {
    EXPECT_TRUE(ListOf(product, WrittenAndRead(Headset(product, 3, 0)), 3, false).empty()) << std::hex << product;
  }
}

// --- the groups from 0x3114 to the chain's end -----------------------------------------------------

// The 0x3110 family's units: w0's switches, w1's tuning, w3's channel and language.
CDeviceSettings Unit(int product, int major, int minor, int w0, int w1, int w3 = 0) {
  // Words other than 0, 1 and 3 keep the record's defaults; w3 is zero unless given.
  CDeviceSettings record = Record(product, major, minor);
  record.m_words[0] = w0;
  record.m_words[1] = w1;
  record.m_words[3] = w3;
  return record;
}

constexpr int kBit(int n) { return 1 << n; }

// With every bit clear, Audio Boost, Voice Prompt and Hushmark show Enabled, since those switches
// are inverted, and VOX Sensitivity shows "-" for 0. Below 1.1 there is no Bluetooth Intercom
// Audio Tandrel row.
TEST(BackupRows5580From3114, TheUnitsOf0x3114InEachBranch) {
  // 1.0 with every bit clear; 1.1 and 2.9 with every bit set; 3.0 mixed.
  const Lines below11 = {"Audio Boost: Enabled",
                         "VOX Phone: Disabled",
                         "VOX Intercom: Disabled",
                         "HD Intercom: Disabled",
                         "Voice Prompt: Enabled",
                         "High Quality A2DP: Disabled",
                         "Sidetone: Disabled",
                         "Hushmark Control\u2122: Enabled",
                         "FM Station Guide: Disabled",
                         "Guest Mode: Disabled",
                         "VOX Sensitivity: -",
                         "Smart Volume Control: Disabled",
                         "Audio Veilmix Volume Management: Disabled",
                         "Intercom-audio Veilmix Sensitivity: 0",
                         "Voice Command: Disabled"};
  EXPECT_EQ(ListOf(0x3114, WrittenAndRead(Unit(0x3114, 1, 0, 0, 0))), below11);

  const Lines from11 = {"Audio Boost: Disabled",
                        "VOX Phone: Enabled",
                        "VOX Intercom: Enabled",
                        "Bluetooth Intercom Audio Tandrel\u2122: Enabled",
                        "HD Intercom: Enabled",
                        "Voice Prompt: Disabled",
                        "High Quality A2DP: Enabled",
                        "Sidetone: Enabled",
                        "Hushmark Control\u2122: Disabled",
                        "FM Station Guide: Enabled",
                        "Guest Mode: Enabled",
                        "VOX Sensitivity: Level 3",
                        "Smart Volume Control: High",
                        "Audio Veilmix Volume Management: Enabled",
                        "Intercom-audio Veilmix Sensitivity: 3",
                        "Voice Command: Enabled"};
  // 0xFFFF sets every bit of w0 and w1, so the inverted switches turn Disabled and the rest turn
  // Enabled. 1.1 and 2.9 give the same list, so no edge lies between them.
  EXPECT_EQ(ListOf(0x3114, WrittenAndRead(Unit(0x3114, 1, 1, 0xFFFF, 0xFFFF))), from11);
  EXPECT_EQ(ListOf(0x3114, WrittenAndRead(Unit(0x3114, 2, 9, 0xFFFF, 0xFFFF))), from11);
  // 0x3127: those rows at every firmware.
  EXPECT_EQ(ListOf(0x3127, WrittenAndRead(Unit(0x3127, 0, 0, 0xFFFF, 0xFFFF))), from11);
  EXPECT_EQ(ListOf(0x3127, WrittenAndRead(Unit(0x3127, 5, 0, 0xFFFF, 0xFFFF))), from11);

  // w1 starts with only bit 11 set. The setters then store their fields into it, giving VOX
  // Sensitivity 1 as "Level 1" and Smart Volume 1 as "Low".
  CDeviceSettings mixed = Unit(0x3114, 3, 0, kBit(0) | kBit(3) | kBit(9) | kBit(11) | kBit(15), kBit(11));
  mixed.SetVoxSensitivityW1At0To2(1);
  mixed.SetSmartVolumeW1At3To5(1);
  mixed.SetVeilmixSensitivityW1At7To9(2);
  const Lines from30 = {"Audio Boost: Enabled",
                        "VOX Phone: Enabled",
                        "VOX Intercom: Disabled",
                        "Bluetooth Intercom Audio Tandrel\u2122: Enabled",
                        "HD Intercom: Enabled",
                        "Voice Prompt: Disabled",
                        "High Quality A2DP: Disabled",
                        "Sidetone: Disabled",
                        "Hushmark Control\u2122: Disabled",
                        "FM Station Guide: Disabled",
                        "VOX Sensitivity: Level 1",
                        "Smart Volume Control: Low",
                        "Audio Veilmix Volume Management: Disabled",
                        "Intercom-audio Veilmix Sensitivity: 2",
                        "Voice Command: Disabled"};
  // From 3.0 the Guest Mode row is gone, while the other rows keep their order.
  EXPECT_EQ(ListOf(0x3114, WrittenAndRead(mixed)), from30);
}

TEST(BackupRows5580From3114, TheSmallUnitsByDeviceState) {
  const int w0 = kBit(3) | kBit(8) | kBit(12);  // prompt off, sidetone on, noise reduction on, guide on
  // w3 bits 6 and 9 together give "CH 9"; the lookups test shows bit 6 alone gives "CH 1
  // (Common)".
  const CDeviceSettings unit3128 = Unit(0x3128, 1, 0, w0, 0, kBit(6) | kBit(9));
  const Lines lines3128 = {"Channel Setting: CH 9", "Voice Prompt: Disabled", "Sidetone: Enabled",
                           "Hushmark Control\u2122: Enabled", "FM Station Guide: Enabled"};
  EXPECT_EQ(ListOf(0x3128, WrittenAndRead(unit3128), 3), lines3128);
  // At state 4 only the last row, the guide, is dropped.
  EXPECT_EQ(ListOf(0x3128, WrittenAndRead(unit3128), 4), Lines(lines3128.begin(), lines3128.end() - 1));

  const Lines lines3124 = {"Unit Language: German", "Voice Prompt: Disabled", "Sidetone: Enabled",
                           "FM Station Guide: Enabled", "Voice Command: Enabled"};
  const Lines lines3124State4 = {"Unit Language: German", "Voice Prompt: Disabled", "Sidetone: Enabled",
                                 "Voice Command: Enabled"};
  for (const int product : {0x3124, 0x3126, 0x3144, 0x3152}) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    // w3 = 4 shows German for these units; w1 bit 10 turns Voice Command on.
    const Archived archived = WrittenAndRead(Unit(product, 2, 0, w0, kBit(10), 4));
    EXPECT_EQ(ListOf(product, archived, 4), lines3124State4);
    // 0x3152 never shows the guide.
    EXPECT_EQ(ListOf(product, archived, 3), product == 0x3152 ? lines3124State4 : lines3124);
  }

  // 0x3150 reads its language from w1 starting at bit 4, so 10 << 4 gives Finnish. At state 4 it
  // still lists the guide and has no sidetone row.
  EXPECT_EQ(ListOf(0x3150, WrittenAndRead(Unit(0x3150, 1, 0, w0, 10 << 4)), 4),
            (Lines{"Unit Language: Finnish", "Voice Prompt: Disabled", "FM Station Guide: Enabled"}));
  for (const int product : {0x4D16, 0x4D86, 0x4D76, 0x4D06}) {
    // Each of these four products lists the same four rows for the same w0.
    EXPECT_EQ(ListOf(product, WrittenAndRead(Unit(product, 1, 0, kBit(0) | kBit(2) | kBit(8), 0))),
              (Lines{"VOX Phone: Enabled", "EDR (Enhanced Data Rate): Disabled", "High Quality A2DP: Disabled",
                     "Sidetone: Enabled"}))
        << std::hex << product;
  }
}

// The headsets of words 20 to 24: 0x3340's group, 0x3400, the thirty ids from
// 0x5590 with 0x3052's group, and 0x6038.
CDeviceSettings Mixer(int product) {
  // Word 1 is assigned before the two setters because the plain assignment replaces the whole
  // word. Run after them, it would wipe the equaliser and language fields that give Bass Boost and
  // Italian.
  CDeviceSettings record = Record(product, 2, 0);
  record.m_handsfreeVox = 1;
  record.m_intercomVox = 0;
  record.m_words[24] = 0;
  record.m_words[23] = 0;
  record.m_words[22] = 1;
  record.m_words[20] = 0;
  record.m_voicePrompt = 2;
  record.m_words[21] = 1;
  record.m_words[18] = 2;
  record.m_words[30] = 1;
  record.m_words[1] = kBit(13) | kBit(12) | kBit(11);
  record.SetAudioEqualizerW1At5To8(2);
  record.SetDeviceLanguageW1At0To3(3);
  return record;
}

TEST(BackupRows5580From3114, TheMixerHeadsets) {
  // Word 24 = 0 gives Tandrel Disabled, word 23 = 0 gives Intercom, word 22 = 1 gives HD Voice
  // Enabled and word 20 = 0 gives HD Intercom Disabled.
  const Lines shared = {"VOX Phone: Enabled",
                        "VOX Intercom: Disabled",
                        "Audio Tandrel\u2122: Disabled",
                        "Audio Source Priority: Intercom",
                        "HD Voice: Enabled",
                        "HD Intercom: Disabled"};
  // The 0x3340 group puts the speaker and equaliser rows first and ends with language, prompt and
  // Advanced features.
  Lines lines3340 = {"HD Speaker Accessory: Enabled", "Audio Equalizer: Bass Boost"};
  lines3340.insert(lines3340.end(), shared.begin(), shared.end());
  lines3340.insert(lines3340.end(),
                   {"Headset Language: Italian", "Voice Prompt: Enabled", "Advanced features: Enabled"});
  for (const int product : {0x3340, 0x3420, 0x3430, 0x3341}) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    const Archived archived = WrittenAndRead(Mixer(product));
    // Language set 0 with the connected record yields the same list as the call without it.
    EXPECT_EQ(ListWithLanguageSet(product, archived, 0), lines3340);
    EXPECT_EQ(ListOf(product, archived, 4), lines3340) << "the archived record stands in for the device";
    EXPECT_TRUE(ListOf(product, archived, 3, false).empty()) << "the speed dials show in the fixed texts";
  }

  // 0x3400 has the shared rows and the same three closing rows but no speaker or equaliser row.
  Lines lines3400 = shared;
  lines3400.insert(lines3400.end(),
                   {"Headset Language: Italian", "Voice Prompt: Enabled", "Advanced features: Enabled"});
  EXPECT_EQ(ListOf(0x3400, WrittenAndRead(Mixer(0x3400))), lines3400);

  // The 0x5590 group keeps the equaliser but has neither the speaker nor the Advanced features
  // row.
  Lines lines5590 = {"Audio Equalizer: Bass Boost"};
  lines5590.insert(lines5590.end(), shared.begin(), shared.end());
  lines5590.insert(lines5590.end(), {"Headset Language: Italian", "Voice Prompt: Enabled"});
  // 0x5552 reads HD Voice, the voice prompt and the guide from w0 bits 13, 3
  // and 12, here the opposite of the words and flag the others read.
  Lines lines5552 = lines5590;
  // In lines5590's order (equaliser, the six shared rows, language, prompt), index 5 is HD Voice
  // and index 8 is Voice Prompt.
  lines5552[5] = "HD Voice: Disabled";
  lines5552[8] = "Voice Prompt: Disabled";
  for (const int product : {0x5590, 0x3085, 0x5552, 0x6322, 0x3052, 0x3082, 0x3072}) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    CDeviceSettings record = Mixer(product);
    // Only bit 3 is set: for 0x5552 the prompt reads Disabled, and with bits 12 and 13 clear, the
    // guide and HD Voice read Disabled too.
    if (product == 0x5552) record.m_words[0] = kBit(3);
    const Archived archived = WrittenAndRead(record);
    const Lines& withoutGuide = product == 0x5552 ? lines5552 : lines5590;
    Lines withGuide = withoutGuide;
    withGuide.push_back(product == 0x5552 ? "FM Station Guide: Disabled" : "FM Station Guide: Enabled");
    // State 4 leaves the guide out; state 3 appends it as the last row.
    for (const int state : {4, 3}) {
      const Lines& expected = state == 4 ? withoutGuide : withGuide;
      const Lines all = ListOf(product, archived, state);
      // 0x5552's second-chain rows stand above these.
      const std::size_t above = product == 0x5552 && all.size() > expected.size() ? all.size() - expected.size() : 0;
      EXPECT_EQ(Lines(all.begin() + static_cast<std::ptrdiff_t>(above), all.end()), expected) << "state " << state;
    }
  }

  CDeviceSettings record6038 = Mixer(0x6038);
  // The whole of word 1 is replaced, so Mixer's equaliser and language fields are gone.
  record6038.m_words[1] = kBit(11) | (1 << 4);  // automatic off; language 1: Italian
  for (const int product : {0x6038, 0x6039}) {
    // The same record is reused with only the id changed, so 0x6039 must list exactly 0x6038's
    // rows.
    record6038.m_recognizedId = product;
    EXPECT_EQ(ListOf(product, WrittenAndRead(record6038)),
              (Lines{"Audio Boost: Enabled", "NavCue Interrupt\u2122: Enabled", "AUTO OFF: Enabled",
                     "Headset Language: Italian", "Voice Prompt: Enabled"}))
        << std::hex << product;
  }
}

TEST(BackupRows5580From3114, The68xxHeadsetsAnd0x0068sGroup) {
  CDeviceSettings record = Record(0x6801, 1, 0);
  // Language 4 shows German here. Voice prompt 1 shows Enabled, unlike Headset's m_voicePrompt,
  // where 1 means Disabled.
  record.SetDeviceLanguageW2(4);
  record.SetVoicePromptW0At1(1);
  // Only the id changes between iterations, so each product is checked against identical settings.
  for (const int product : {0x6801, 0x6810, 0x6815, 0x6812, 0x6831}) {
    record.m_recognizedId = product;
    EXPECT_EQ(ListOf(product, WrittenAndRead(record)), (Lines{"Headset Language: German", "Voice Prompt: Enabled"}))
        << std::hex << product;
  }

  // These setters add to the same record, so language 4 and prompt 1 carry into the next group.
  // Equaliser 3 shows Mid Boost, VOX Sensitivity 2 shows Level 3 and Veilmix sensitivity 4 shows
  // Level 5, each index plus one.
  record.SetAudioEqualizerW1At4To7(3);
  record.SetVoxPhoneW0At0(0);
  record.SetVoxSensitivityW1At8To11(2);
  record.SetVeilmixVolumeW0At4(1);
  record.SetVeilmixSensitivityW1At12To15(4);
  const Lines lines0068 = {"Headset Language: German",
                           "Audio Equalizer: Mid Boost",
                           "VOX Phone: Disabled",
                           "Voice Prompt: Enabled",
                           "VOX Sensitivity: Level 3",
                           "Audio Veilmix Volume Management: Enabled",
                           "Intercom-audio Veilmix Sensitivity: Level 5"};
  for (const int product : {0x0068, 0x6829, 0x6830, 0x6A02, 0x6A03, 0x6838, 0x6828, 0x6840, 0x6804}) {
    record.m_recognizedId = product;
    EXPECT_EQ(ListOf(product, WrittenAndRead(record)), lines0068) << std::hex << product;
  }

  // With the same fully set record, each of these products lists no rows at all.
  for (const int product : {0x6461, 0x6620, 0x6481, 0x6700, 0x6600, 0x6610, 0x6491, 0x6A04, 0x6A01}) {
    record.m_recognizedId = product;
    EXPECT_TRUE(ListOf(product, WrittenAndRead(record)).empty()) << std::hex << product;
  }
}

// The lookups by index at and past their ends, and each product's language
// list where its grid names the language by another list.
TEST(BackupRows5580From3114, LookupsAtAndPastTheirEnds) {
  struct Case {
    int product;
    Pos pos;
    int value;
    const char* label;
    const char* shown;
  };
  // For 0x0068, VOX Sensitivity maps 0 to 9 onto Level 1 to Level 10 and shows "-" for 10 and 15.
  // The equaliser shows Off from 5 upward. A language code past a product's list shows English, as
  // with 0x6801 at 11 and 0x6808 at 6.
  const Case cases[] = {
      {0x3114, Word(1), 0, "VOX Sensitivity", "-"},
      {0x3114, Word(1), kBit(1) | kBit(2), "VOX Sensitivity", "Level 3"},
      {0x3114, Word(1), kBit(0) | kBit(1) | kBit(2), "VOX Sensitivity", "Level 3"},
      {0x3114, Word(1), kBit(0) | kBit(2), "VOX Sensitivity", "Level 5"},
      {0x3114, Word(1), kBit(3) | kBit(4), "Smart Volume Control", "High"},
      {0x3114, Word(1), kBit(5), "Smart Volume Control", "High"},
      {0x3127, Word(1), kBit(3), "Smart Volume Control", "Low"},
      {0x3128, Word(3), kBit(6), "Channel Setting", "CH 1 (Common)"},
      {0x3128, Word(3), kBit(6) | kBit(9), "Channel Setting", "CH 9"},
      {0x3128, Word(3), 0, "Channel Setting", "-"},
      {0x3128, Word(3), kBit(6) | kBit(7) | kBit(8) | kBit(9), "Channel Setting", "-"},
      {0x3124, Word(3), 0xF, "Unit Language", "English"},
      {0x3124, Word(3), 10, "Unit Language", "Finnish"},
      {0x3150, Word(1), 11 << 4, "Unit Language", "English"},
      {0x0068, SETTING(AudioEqualizerW1At4To7), 4, "Audio Equalizer", "Treble Boost"},
      {0x0068, SETTING(AudioEqualizerW1At4To7), 5, "Audio Equalizer", "Off"},
      {0x0068, SETTING(AudioEqualizerW1At4To7), 15, "Audio Equalizer", "Off"},
      {0x0068, SETTING(VoxSensitivityW1At8To11), 0, "VOX Sensitivity", "Level 1"},
      {0x0068, SETTING(VoxSensitivityW1At8To11), 9, "VOX Sensitivity", "Level 10"},
      {0x0068, SETTING(VoxSensitivityW1At8To11), 10, "VOX Sensitivity", "-"},
      {0x0068, SETTING(VoxSensitivityW1At8To11), 15, "VOX Sensitivity", "-"},
      {0x6804, SETTING(VeilmixSensitivityW1At12To15), 0, "Intercom-audio Veilmix Sensitivity", "Level 1"},
      {0x6804, SETTING(VeilmixSensitivityW1At12To15), 9, "Intercom-audio Veilmix Sensitivity", "Level 10"},
      {0x6804, SETTING(VeilmixSensitivityW1At12To15), 10, "Intercom-audio Veilmix Sensitivity", "-"},
      {0x6801, SETTING(DeviceLanguageW2), 10, "Headset Language", "Finnish"},
      {0x6801, SETTING(DeviceLanguageW2), 11, "Headset Language", "English"},
      {0x6839, SETTING(DeviceLanguageW2), 2, "Headset Language", "Spanish"},
      {0x6839, SETTING(DeviceLanguageW2), 3, "Headset Language", "English"},
      {0x683A, SETTING(DeviceLanguageW2), 0, "Headset Language", "\u666e\u901a\u8bdd"},
      {0x6848, SETTING(DeviceLanguageW2), 6, "Headset Language", "\u53f0\u6e7e\u8bdd"},
      {0x6846, SETTING(DeviceLanguageW2), 7, "Headset Language", "English"},
      {0x6808, SETTING(DeviceLanguageW2), 7, "Headset Language", "Chinese"},
      {0x6808, SETTING(DeviceLanguageW2), 6, "Headset Language", "English"},
      {0x6821, SETTING(DeviceLanguageW2), 6, "Headset Language", "Polish"},
      {0x6825, SETTING(DeviceLanguageW2), 7, "Headset Language", "Slovene"},
      {0x6821, SETTING(DeviceLanguageW2), 8, "Headset Language", "English"},
      {0x6038, WordBits(1, 4, 4), 7, "Headset Language", "Slovene"},
      {0x6038, WordBits(1, 4, 4), 8, "Headset Language", "English"},
      {0x3400, WordBits(1, 0, 4), 10, "Headset Language", "Finnish"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " " << c.label << " " << c.value);
    // Firmware 2.0 puts 0x3114 past its 1.1 edge, so its 1.1 rows are the ones being looked up.
    CDeviceSettings record = Record(c.product, 2, 0);
    c.pos.Write(record, c.value);
    EXPECT_EQ(ValueOf(ListOf(c.product, WrittenAndRead(record)), c.label), c.shown);
  }
}

// The language set the connected device reports chooses the list.
TEST(BackupRows5580From3114, TheLanguageSetChoosesTheLanguageList) {
  struct Case {
    int product;
    Pos pos;
    int code, languageSet;
    const char* shown;
  };
  // For example, code 7 reads Chinese in set 0 and European Portuguese in set 1, and code 0 reads
  // English in set 1 and Russian in set 2. Set 5 names 9 Greek but has nothing for 10, which shows
  // English.
  const Case cases[] = {
      {0x3340, WordBits(1, 0, 4), 4, 0, "German"},
      {0x3340, WordBits(1, 0, 4), 7, 0, "Chinese"},
      {0x3341, WordBits(1, 0, 4), 0, 1, "English"},
      {0x3420, WordBits(1, 0, 4), 7, 1, "European Portuguese"},
      {0x3430, WordBits(1, 0, 4), 0, 2, "Russian"},
      {0x3340, WordBits(1, 0, 4), 9, 5, "Greek"},
      {0x3340, WordBits(1, 0, 4), 10, 5, "English"},
      {0x6811, SETTING(DeviceLanguageW2), 5, 0, "Dutch"},
      {0x6811, SETTING(DeviceLanguageW2), 7, 0, "Chinese"},
      {0x6811, SETTING(DeviceLanguageW2), 0, 1, "English"},
      {0x6811, SETTING(DeviceLanguageW2), 7, 1, "European Portuguese"},
      {0x6811, SETTING(DeviceLanguageW2), 0, 2, "Russian"},
      {0x6811, SETTING(DeviceLanguageW2), 10, 2, "English"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " code " << c.code << " set "
                                    << c.languageSet);
    // This record's own identity byte is not set; the set reaches the list only through the
    // connected record in ListWithLanguageSet.
    CDeviceSettings record = Record(c.product, 1, 0);
    c.pos.Write(record, c.code);
    EXPECT_EQ(ValueOf(ListWithLanguageSet(c.product, WrittenAndRead(record), c.languageSet), "Headset Language"),
              c.shown);
  }
}

// A stored language code names one language on DEVICE SETTING and in the
// archived list, in every language set; where the grid names none (a code
// past its list) the list shows English, as for every other code it lacks.
TEST(BackupRows5580From3114, AStoredLanguageCodeNamesOneLanguageOnTheGridAndInTheList) {
  struct Case {
    int code, languageSet;
    const char* grid;  // "" where the grid names no language
    const char* list;
  };
  const Case cases[] = {
      {13, 0, "", "English"},        {14, 0, "English", "English"}, {15, 0, "English", "English"},
      {13, 1, "", "English"},        {14, 1, "English", "English"}, {15, 1, "English", "English"},
      {13, 2, "", "English"},        {14, 2, "Russian", "Russian"}, {15, 2, "Russian", "Russian"},
      {9, 2, "Greek", "Greek"},      {0, 2, "Russian", "Russian"},
  };
  for (const int product : {0x3340, 0x3341, 0x3420, 0x3430}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << std::hex << product << std::dec << " code " << c.code << " set "
                                      << c.languageSet);
      CDeviceSettings record = Record(product, 1, 0);
      // Here the record is the grid's context device, so it has to carry the language set itself.
      record.m_identityBytes[0] = static_cast<BYTE>(c.languageSet);
      WordBits(1, 0, 4).Write(record, c.code);

      SettingsContext context;
      context.productId = product;
      context.state = 3;
      // The context points at the local record, which has to stay alive while the grid is built
      // below.
      context.device = &record;
      const GridTable* table = FindGridTable(context);
      // ASSERT ends this case when no table exists, because table->rows is indexed in the loop.
      ASSERT_NE(table, nullptr);
      const std::vector<GridRowModel> grid = BuildGridRows(context, record);
      std::string named = "no row";
      for (std::size_t r = 0; r < grid.size(); ++r) {
        // The grid row and the table row share the index r, so the loop treats the two as
        // parallel.
        if (!(table->rows[r].pos == kLanguageW1At0To3)) continue;
        const int selection = grid[r].selection;
        // A selection outside the options leaves "", which matches the cases where the grid names
        // no language. A product without the language row keeps "no row", which no case expects.
        const bool names = selection >= 0 && selection < static_cast<int>(grid[r].options.size());
        named = names ? TextOf(grid[r].options[static_cast<std::size_t>(selection)], 0).ToUtf8() : "";
      }
      EXPECT_EQ(named, c.grid);
      // The archived list uses the same code and set, so for each case the grid text and the list
      // text can be compared side by side.
      EXPECT_EQ(ValueOf(ListWithLanguageSet(product, WrittenAndRead(record), c.languageSet), "Headset Language"),
                c.list);
    }
  }
}

}  // namespace
}  // namespace backup_rows_5580_test
