// The archived settings list of the second chain's groups 0x6806 to 0x5710:
// each group's rows in each branch (the archived firmware, the connected
// device's firmware and language set, the speaker accessory), from an
// archive the real writer wrote and the real reader read; the values at and
// past the ends of their choices; a value the archive did not hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/backup_rows.h"
#include "tests/system/backup_rows_fixture.h"

namespace backup_rows_6806_test {
namespace {

using backup_rows_fixture::Archived;
using backup_rows_fixture::ListOf;
using backup_rows_fixture::Shown;
using backup_rows_fixture::WrittenAndRead;
using Lines = std::vector<std::string>;

CDeviceSettings RecordOf(int productId, int major = 2, int minor = 0) {
  CDeviceSettings record;
  record.m_recognizedId = productId;
  record.m_firmware = FirmwareVersion{major, minor, 0, 0, 0};
  return record;
}

// The connected device as recognition left it.
struct Connected {
  int major = 2;
  int minor = 0;
  int languageSet = 0;
  int accessory = 0;
};

Lines List(int productId, const Archived& archived, const Connected& device) {
  CDeviceSettings connected = RecordOf(productId, device.major, device.minor);
  connected.m_identityBytes[0] = static_cast<BYTE>(device.languageSet);
  SettingsContext context;
  context.productId = productId;
  context.state = 3;
  context.accessory = device.accessory;
  context.device = &archived.record;
  return Shown(BuildBackupRows(context, archived.record, &archived.presence, true, &connected));
}

// The value a row shows (the first row of that label), or "no row".
std::string ValueOf(const Lines& lines, const std::string& label) {
  for (const std::string& line : lines) {
    if (line.rfind(label + ": ", 0) == 0) return line.substr(label.size() + 2);
  }
  return "no row";
}

// The archive's text without the lines that start with key.
Archived WrittenWithout(const CDeviceSettings& record, const std::string& key) {
  const std::string text = ComposeSettingsArchive(record, CTime(2026, 1, 2, 3, 4, 5)).ToUtf8();
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size() - 1);
    const std::string line = text.substr(at, end + 1 - at);
    if (line.rfind(key, 0) != 0) kept += line;
    at = end + 1;
  }
  EXPECT_LT(kept.size(), text.size()) << key;
  Archived archived;
  archived.record = ParseSettingsArchive(CString(kept.c_str()), &archived.presence);
  return archived;
}

template <typename... Parts>
Lines Join(const Parts&... parts) {
  Lines lines;
  (lines.insert(lines.end(), parts.begin(), parts.end()), ...);
  return lines;
}
Lines Without(Lines lines, std::size_t index) {
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
  return lines;
}
Lines Replacing(Lines lines, std::size_t index, const std::string& line) {
  lines[index] = line;
  return lines;
}

// --- 0x6806, 0x6821 and 0x6825 ----------------------------------------------------------------

// w0: VOX Phone, volume management. w1: equaliser 2, VOX sensitivity 3,
// background-audio sensitivity 1. w2: language 6.
CDeviceSettings Record68xx(int productId) {
  CDeviceSettings record = RecordOf(productId);
  record.m_words[0] = 1 << 0 | 1 << 4;
  record.m_words[1] = 2 << 4 | 3 << 8 | 1 << 12;
  record.m_words[2] = 6;
  return record;
}

TEST(BackupRows6806, The68xxHeadsetsShowTheirRowsAboveTheFirstChains) {
  const Lines tail = {"Audio Equalizer: Bass Boost",
                      "VOX Phone: Enabled",
                      "Voice Prompt: Disabled",
                      "VOX Sensitivity: Level 4",
                      "Audio Veilmix Volume Management: Enabled",
                      "Intercom-audio Veilmix Sensitivity: Level 2"};
  const struct {
    int productId;
    const char* language;
  } cases[] = {{0x6806, "Russian"}, {0x6821, "Polish"}, {0x6825, "Polish"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.productId);
    const Lines lines = ListOf(c.productId, WrittenAndRead(Record68xx(c.productId)));
    ASSERT_GT(lines.size(), 7u) << "the first chain's rows follow";
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 7),
              Join(Lines{std::string("Headset Language: ") + c.language}, tail));
  }
}

// --- the 0x6510 group ---------------------------------------------------------------------------

// w0: VOX Phone, voice prompt bit (off). w1: equaliser 4, VOX sensitivity 2
// in bits 7 to 9, volume management, 4 in bits 11 to 13.
CDeviceSettings Record6510(int productId) {
  CDeviceSettings record = RecordOf(productId);
  record.m_words[0] = 1 << 0 | 1 << 3;
  record.m_words[1] = 4 << 4 | 2 << 7 | 1 << 10 | 4 << 11;
  return record;
}

TEST(BackupRows6806, The6510GroupReadsWhereEachGridReads) {
  const Lines rows6510 = {"Audio Equalizer: Treble Boost",
                          "VOX Phone: Enabled",
                          "HD Voice: Disabled",
                          "Voice Prompt: Disabled",
                          "VOX Sensitivity: Level 2",
                          "Audio Veilmix Volume Management: Enabled",
                          "Intercom-audio Veilmix Sensitivity: 4"};
  // 0x5630 and 0x5632 read the VOX sensitivity in bits 11 to 13.
  const Lines rows5630 = Replacing(rows6510, 4, "VOX Sensitivity: Level 4");
  for (const int productId : {0x6510, 0x6500, 0x5553, 0x5600, 0x5630, 0x5632}) {
    SCOPED_TRACE(testing::Message() << std::hex << productId);
    EXPECT_EQ(ListOf(productId, WrittenAndRead(Record6510(productId))),
              productId == 0x5630 || productId == 0x5632 ? rows5630 : rows6510);
  }

  // 0x5552: the equaliser in w1 bits 5 to 8, where its grid reads it (the
  // bits the others read set the other way); HD Voice and the voice prompt in
  // w0 as the others (the word and flag the headsets of flags read set the
  // other way).
  CDeviceSettings record = RecordOf(0x5552);
  record.m_words[0] = 1 << 0 | 1 << 3 | 1 << 13;
  record.m_words[1] = 2 << 5;
  record.m_words[22] = 0;
  record.m_voicePrompt = 0;
  const Lines lines = ListOf(0x5552, WrittenAndRead(record));
  ASSERT_GT(lines.size(), 7u) << "the first chain's rows follow";
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 7),
            (Lines{"Audio Equalizer: Bass Boost", "VOX Phone: Enabled", "HD Voice: Enabled", "Voice Prompt: Disabled",
                   "VOX Sensitivity: -", "Audio Veilmix Volume Management: Disabled",
                   "Intercom-audio Veilmix Sensitivity: 0"}));
}

// --- the units of the 0x3110 family --------------------------------------------------------------

// w0: VOX Phone, High Quality A2DP, noise-reduction bit (off), HD Intercom,
// guest mode; Audio Boost's and the voice prompt's bits clear (on). w1: VOX
// sensitivity 4, smart volume 2, volume management, sensitivity 5, audio
// mix, HD speaker. w3: language 2, HD Voice, equaliser 3. w4: Reach-Out.
CDeviceSettings RecordUnit(int productId, int major = 2, int minor = 0) {
  CDeviceSettings record = RecordOf(productId, major, minor);
  record.m_words[0] = 1 << 0 | 1 << 5 | 1 << 9 | 1 << 11 | 1 << 15;
  record.m_words[1] = 4 | 2 << 3 | 1 << 6 | 5 << 7 | 1 << 11 | 1 << 13;
  record.m_words[3] = 2 | 1 << 10 | 3 << 11;
  record.m_words[4] = 1 << 9;
  return record;
}

const std::string kHeadsetLanguage = "Headset Language: Spanish";
const std::string kUnitLanguage = "Unit Language: Spanish";
const std::string kEqualizer = "Audio Equalizer: Mid Boost";
const std::string kEqualizerMusic = "Audio Equalizer: Bass Boost";
const std::string kVoxPhone = "VOX Phone: Enabled";
const std::string kVoxIntercom = "VOX Intercom: Disabled";
const std::string kMix = "Bluetooth Intercom Audio Tandrel\u2122: Enabled";
const std::string kHdIntercom = "HD Intercom: Enabled";
const std::string kHdVoice = "HD Voice: Enabled";
const std::string kPrompt = "Voice Prompt: Enabled";
const std::string kSidetone = "Sidetone: Disabled";
const std::string kHushmark = "Hushmark Control\u2122: Disabled";
const std::string kGuide = "FM Station Guide: Disabled";
const std::string kVoxLevel = "VOX Sensitivity: Level 4";
const std::string kSmart = "Smart Volume Control: Medium";
const std::string kVolume = "Audio Veilmix Volume Management: Enabled";
const std::string kSensitivity = "Intercom-audio Veilmix Sensitivity: 5";
const std::string kReach = "Zedo Reach-Out: Enabled";
const std::string kBoost = "Audio Boost: Enabled";
const std::string kA2dp = "High Quality A2DP: Enabled";
const std::string kGuest = "Guest Mode: Enabled";
const std::string kCommand = "Voice Command: Disabled";

const Lines kRows3134 = {kHeadsetLanguage, kEqualizer, kVoxPhone, kVoxIntercom, kMix,
                         kHdIntercom,      kHdVoice,   kPrompt,   kSidetone,    kHushmark,
                         kGuide,           kVoxLevel,  kSmart,    kVolume,      kSensitivity};
const Lines kRows3170 = Join(kRows3134, Lines{kReach});
const Lines kRows3156 = Replacing(kRows3134, 1, kEqualizerMusic);
const Lines kRows3211 = Without(kRows3134, 10);
const Lines kRows3310 = {kUnitLanguage,
                         "HD Speaker Accessory: Enabled",
                         kEqualizer,
                         kVoxPhone,
                         kVoxIntercom,
                         kMix,
                         kHdIntercom,
                         kHdVoice,
                         kPrompt,
                         kSidetone,
                         kHushmark,
                         kGuide,
                         kVoxLevel,
                         kSmart,
                         kVolume,
                         kSensitivity,
                         "Advanced features: Disabled"};
const Lines kRows3116 = {kUnitLanguage, kBoost, kVoxPhone, kVoxIntercom, kMix,    kHdIntercom,
                         kPrompt,       kA2dp,  kSidetone, kHushmark,    kGuide,  kGuest,
                         kVoxLevel,     kSmart, kVolume,   kSensitivity, kCommand};
const Lines kRows3800 = {kUnitLanguage, kPrompt, kSidetone, kGuide, kVolume, kSensitivity};

TEST(BackupRows6806, TheUnitsShowTheirGroupsRows) {
  const struct {
    int productId;
    Connected device;
    Lines lines;
  } cases[] = {
      {0x3170, {}, kRows3170},
      {0x3217, {}, kRows3170},
      {0x3217, {.accessory = 9}, kRows3170},
      // The 0x3134 group, the usual presets below 1.1 and with either accessory.
      {0x3134, {}, kRows3134},
      {0x3134, {.major = 1, .minor = 0}, kRows3134},
      {0x3134, {.accessory = 8}, kRows3134},
      {0x3162, {}, kRows3134},
      {0x3900, {}, kRows3134},
      {0x3260, {}, kRows3134},
      {0x3212, {}, kRows3134},
      {0x3216, {}, kRows3134},
      {0x321A, {.accessory = 10}, kRows3134},
      {0x3219, {}, kRows3134},
      {0x3264, {}, kRows3156},  // the music presets, as its grid offers them
      {0x3210, {}, kRows3134},
      {0x321C, {}, kRows3134},
      {0x3218, {}, kRows3134},
      {0x3223, {}, kRows3134},
      {0x3221, {}, kRows3134},
      {0x3214, {}, kRows3134},
      {0x3132, {}, kRows3134},
      // 0x3211 and 0x3215: no FM Station Guide, the presets of their grids.
      {0x3211, {}, kRows3211},
      {0x3211, {.accessory = 8}, kRows3211},
      {0x3215, {}, kRows3211},
      {0x3156, {}, kRows3156},
      {0x3213, {}, kRows3156},
      {0x3232, {}, kRows3156},
      {0x3233, {}, kRows3156},
      {0x3240, {}, kRows3156},
      {0x3148, {}, Replacing(kRows3134, 0, kUnitLanguage)},
      {0x3154, {}, Replacing(kRows3134, 0, kUnitLanguage)},
      {0x3800, {}, kRows3800},
      {0x3136, {}, kRows3800},
      {0x3118,
       {},
       {kUnitLanguage, kBoost, kVoxPhone, kHdIntercom, kPrompt, kHushmark, kGuide, kVoxLevel, kVolume, kSensitivity}},
      // 0x3142 reads w1 bit 6 the other way round; the archive keeps no w39 or w40.
      {0x3142,
       {},
       {kUnitLanguage, kSidetone, kGuide, "Audio Veilmix Volume Management: Disabled", "Microphone sensitivity: 5",
        "FM Radio: -", "Smartphone Connection: -"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.productId << std::dec << " firmware " << c.device.major << "."
                                    << c.device.minor << " accessory " << c.device.accessory);
    const CDeviceSettings record = RecordUnit(c.productId, c.device.major, c.device.minor);
    EXPECT_EQ(List(c.productId, WrittenAndRead(record), c.device), c.lines);
  }
}

// 0x3320, 0x3310 and 0x3330 name the language from the list of the
// connected device's language set.
TEST(BackupRows6806, The3310GroupNamesTheLanguageByTheConnectedDevicesSet) {
  const struct {
    int languageSet;
    const char* language;
  } sets[] = {{0, "Spanish"}, {1, "Norwegian"}, {2, "Norwegian"}};
  for (const auto& set : sets) {
    for (const int productId : {0x3320, 0x3310, 0x3330}) {
      SCOPED_TRACE(testing::Message() << std::hex << productId << std::dec << " set " << set.languageSet);
      const Lines rows = Replacing(kRows3310, 0, std::string("Unit Language: ") + set.language);
      EXPECT_EQ(List(productId, WrittenAndRead(RecordUnit(productId)), {.languageSet = set.languageSet}),
                productId == 0x3320 ? Without(rows, 1) : rows);
    }
  }
}

// 0x3116 drops the guest mode while the connected device runs 2.0 or later,
// whatever firmware the archive was taken at.
TEST(BackupRows6806, The3116ListFollowsTheConnectedDevicesFirmware) {
  const Archived archived = WrittenAndRead(RecordUnit(0x3116, 1, 8));
  const Lines from20 = Without(kRows3116, 11);
  EXPECT_EQ(List(0x3116, archived, {.major = 1, .minor = 9}), kRows3116);
  EXPECT_EQ(List(0x3116, archived, {.major = 2, .minor = 0}), from20);
  EXPECT_EQ(List(0x3116, WrittenAndRead(RecordUnit(0x3116, 2, 1)), {.major = 1, .minor = 10}), kRows3116);
  EXPECT_EQ(ListOf(0x3116, archived), kRows3116) << "without a connected device the archive's firmware stands in";
}

// --- 0x5710 ---------------------------------------------------------------------------------------

// Audio Boost w18 = 2, the voice prompt's flag 2: values other than 1 read
// Enabled; noise reduction 1 reads Disabled.
CDeviceSettings Record5710(int major, int minor) {
  CDeviceSettings record = RecordOf(0x5710, major, minor);
  record.m_words[18] = 2;
  record.m_handsfreeVox = 1;
  record.m_intercomVox = 0;
  record.m_words[20] = 1;
  record.m_voicePrompt = 2;
  record.m_words[21] = 1;
  record.m_bitpoolRate = 0;
  record.m_sidetone = 1;
  record.m_hushmarkControl = 1;
  return record;
}

TEST(BackupRows6806, The5710ListGainsTheFmStationGuideAt12) {
  const Lines from12 = {"Audio Boost: Enabled",        "VOX Phone: Enabled",    "VOX Intercom: Disabled",
                        "HD Intercom: Enabled",        "Voice Prompt: Enabled", "FM Station Guide: Enabled",
                        "High Quality A2DP: Disabled", "Sidetone: Enabled",     "Hushmark Control\u2122: Disabled"};
  EXPECT_EQ(ListOf(0x5710, WrittenAndRead(Record5710(1, 1))), Without(from12, 5));
  EXPECT_EQ(ListOf(0x5710, WrittenAndRead(Record5710(1, 2))), from12);
  EXPECT_EQ(ListOf(0x5710, WrittenAndRead(Record5710(1, 10))), from12);
}

// --- values at and past the ends of their choices ---------------------------------------------

TEST(BackupRows6806, ValuesAtAndPastTheEndsOfTheirChoices) {
  const struct {
    int productId;
    int word;  // -1: the voice prompt's flag
    int value;
    const char* label;
    const char* shown;
  } cases[] = {
      // 0x68xx: the language in w2, the levels in w1.
      {0x6806, 2, 10, "Headset Language", "Finnish"},
      {0x6806, 2, 11, "Headset Language", "English"},
      {0x6806, 2, 65535, "Headset Language", "English"},
      {0x6821, 2, 7, "Headset Language", "Slovene"},
      {0x6821, 2, 8, "Headset Language", "English"},
      {0x6806, 1, 4 << 4, "Audio Equalizer", "Treble Boost"},
      {0x6806, 1, 5 << 4, "Audio Equalizer", "Off"},
      {0x6825, 1, 15 << 4, "Audio Equalizer", "Off"},
      {0x6806, 1, 0, "VOX Sensitivity", "Level 1"},
      {0x6806, 1, 9 << 8, "VOX Sensitivity", "Level 10"},
      {0x6806, 1, 10 << 8, "VOX Sensitivity", "-"},
      {0x6806, 1, 0, "Intercom-audio Veilmix Sensitivity", "Level 1"},
      {0x6821, 1, 9 << 12, "Intercom-audio Veilmix Sensitivity", "Level 10"},
      {0x6821, 1, 15 << 12, "Intercom-audio Veilmix Sensitivity", "-"},
      // The 0x6510 group's accessors read codes 6 and 7 as 3.
      {0x6510, 1, 5 << 4, "Audio Equalizer", "Off"},
      {0x6510, 1, 0, "VOX Sensitivity", "-"},
      {0x6510, 1, 1 << 7, "VOX Sensitivity", "Level 1"},
      {0x6510, 1, 5 << 7, "VOX Sensitivity", "Level 5"},
      {0x6510, 1, 6 << 7, "VOX Sensitivity", "Level 3"},
      {0x5632, 1, 0, "VOX Sensitivity", "-"},
      {0x5632, 1, 5 << 11, "VOX Sensitivity", "Level 5"},
      {0x6510, 1, 0, "Intercom-audio Veilmix Sensitivity", "0"},
      {0x6510, 1, 5 << 11, "Intercom-audio Veilmix Sensitivity", "5"},
      {0x6510, 1, 7 << 11, "Intercom-audio Veilmix Sensitivity", "3"},
      // The units: the language code of w3 bits 0 to 3 by each product's list.
      {0x3134, 3, 10, "Headset Language", "Finnish"},
      {0x3134, 3, 11, "Headset Language", "English"},
      {0x3134, 3, 15, "Headset Language", "English"},
      {0x3170, 3, 8, "Headset Language", "Korean"},
      {0x3170, 3, 9, "Headset Language", "English"},
      {0x3170, 3, 10, "Headset Language", "English"},
      {0x3170, 3, 11, "Headset Language", "Czech"},
      {0x3170, 3, 12, "Headset Language", "Brazilian Portuguese"},
      {0x3170, 3, 13, "Headset Language", "English"},
      {0x3217, 3, 8, "Headset Language", "Korean"},
      {0x3217, 3, 11, "Headset Language", "Czech"},
      {0x3217, 3, 12, "Headset Language", "Brazilian Portuguese"},
      {0x3217, 3, 13, "Headset Language", "English"},
      {0x3310, 3, 5, "Unit Language", "Dutch"},
      {0x3310, 3, 7, "Unit Language", "Chinese"},
      {0x3320, 3, 11, "Unit Language", "Czech"},
      {0x3330, 3, 12, "Unit Language", "English"},
      // The family's accessors: VOX sensitivity and smart volume in w1, the equaliser in w3.
      {0x3134, 1, 0, "VOX Sensitivity", "-"},
      {0x3134, 1, 3, "VOX Sensitivity", "Level 3"},
      {0x3134, 1, 6, "VOX Sensitivity", "Level 3"},
      {0x3134, 1, 7, "VOX Sensitivity", "Level 3"},
      {0x3134, 1, 5, "VOX Sensitivity", "Level 5"},
      {0x3118, 1, 0, "Intercom-audio Veilmix Sensitivity", "0"},
      {0x3134, 1, 0, "Smart Volume Control", "Disabled"},
      {0x3134, 1, 1 << 3, "Smart Volume Control", "Low"},
      {0x3134, 1, 3 << 3, "Smart Volume Control", "High"},
      {0x3134, 1, 4 << 3, "Smart Volume Control", "High"},
      {0x3134, 3, 4 << 11, "Audio Equalizer", "Treble Boost"},
      {0x3134, 3, 1 << 14, "Audio Equalizer", "Off"},
      {0x3134, 3, 5 << 11, "Audio Equalizer", "Off"},
      {0x3156, 3, 1 << 14, "Audio Equalizer", "Music Balance"},
      {0x3156, 3, 4 << 11, "Audio Equalizer", "Treble Boost"},
      // 0x5710: the words and flags read Disabled at 1 only.
      {0x5710, 18, 1, "Audio Boost", "Disabled"},
      {0x5710, 18, 0, "Audio Boost", "Enabled"},
      {0x5710, -1, 1, "Voice Prompt", "Disabled"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.productId << std::dec << " w" << c.word << " = " << c.value);
    CDeviceSettings record = c.productId == 0x5710 ? Record5710(1, 2) : RecordUnit(c.productId);
    if (c.word < 0) {
      record.m_voicePrompt = c.value;
    } else {
      record.m_words[c.word] = c.value;
    }
    EXPECT_EQ(ValueOf(ListOf(c.productId, WrittenAndRead(record)), c.label), c.shown);
  }
}

// The Nordic lists of language sets 1 and others read the code as the device holds it.
TEST(BackupRows6806, TheNordicListsAtTheirEnds) {
  const struct {
    int languageSet;
    int code;
    const char* shown;
  } cases[] = {{1, 0, "English"},  {1, 1, "Danish"},  {1, 9, "Greek"},
               {1, 10, "English"}, {3, 0, "Russian"}, {3, 7, "European Portuguese"},
               {3, 15, "English"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.languageSet << " code " << c.code);
    CDeviceSettings record = RecordUnit(0x3320);
    record.m_words[3] = c.code;
    EXPECT_EQ(ValueOf(List(0x3320, WrittenAndRead(record), {.languageSet = c.languageSet}), "Unit Language"), c.shown);
  }
}

// --- what the archive did not hold, and the other sub-pages ------------------------------------

TEST(BackupRows6806, AbsentKeysAndOtherSubPagesShowNothingStale) {
  // Without w1 the rows of its bits show "-", and only those.
  EXPECT_EQ(ListOf(0x3118, WrittenWithout(RecordUnit(0x3118), "keyBasicSettingNQ5V02=")),
            (Lines{kUnitLanguage, kBoost, kVoxPhone, kHdIntercom, kPrompt, kHushmark, kGuide, "VOX Sensitivity: -",
                   "Audio Veilmix Volume Management: -", "Intercom-audio Veilmix Sensitivity: -"}));
  EXPECT_EQ(ValueOf(ListOf(0x5710, WrittenWithout(Record5710(1, 2), "keyHandsfreeVOX=")), "VOX Phone"), "-");

  // 0x3130 adds no rows; the others none with another sub-page.
  EXPECT_TRUE(ListOf(0x3130, WrittenAndRead(RecordUnit(0x3130))).empty());
  for (const int productId : {0x6806, 0x6510, 0x3170, 0x3134, 0x3310, 0x3116, 0x3130, 0x5710}) {
    EXPECT_TRUE(ListOf(productId, WrittenAndRead(RecordUnit(productId)), 3, false).empty()) << std::hex << productId;
  }
}

}  // namespace
}  // namespace backup_rows_6806_test
