// The archived settings list of 0x3110, 0x3146, 0x3140 and 0x3112 (the bits
// of w0, w1 and w3) and of 0x5412 to 0x6024 (the words 14 to 31 and the
// record's flags): each branch's rows for an archive the real writer wrote,
// the coded values at and past their ends, and a value the archive lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/settings/backup_rows.h"
#include "tests/system/backup_rows_fixture.h"

namespace backup_rows_3110_test {
namespace {

using backup_rows_fixture::Archived;
using backup_rows_fixture::ListOf;
using backup_rows_fixture::Shown;
using backup_rows_fixture::WrittenAndRead;
using Lines = std::vector<std::string>;

// A record naming only product and firmware major.minor; every other field keeps its default,
// which the clean-record test relies on.
CDeviceSettings RecordOf(int productId, int major, int minor) {
  CDeviceSettings record;
  record.m_recognizedId = productId;
  record.m_firmware = FirmwareVersion{major, minor, 0, 0, 0};
  return record;
}

// The list while the connected device runs another firmware than the
// archived one.
Lines ListWithDevice(int productId, const Archived& archived, int state, int deviceMajor, int deviceMinor) {
  // connected stands for the device now attached and differs from the archive only in firmware;
  // BuildBackupRows takes it last, so rows whose branch follows the connected firmware read it.
  const CDeviceSettings connected = RecordOf(productId, deviceMajor, deviceMinor);
  SettingsContext context;
  context.productId = productId;
  context.state = state;
  // The context's device still points at the archived record; only the extra argument carries the
  // connected firmware.
  context.device = &archived.record;
  return Shown(BuildBackupRows(context, archived.record, &archived.presence, true, &connected));
}

// The value a row shows, or "no row".
std::string ValueOf(const Lines& lines, const std::string& label) {
  for (const std::string& line : lines) {
    // rfind at position 0 tests for the prefix "label: ", so a label that merely starts another
    // label does not match; the value is what follows the colon and blank, from the first matching
    // line.
    if (line.rfind(label + ": ", 0) == 0) return line.substr(label.size() + 2);
  }
  // Returned for a missing label, so a case can expect a row to be absent, as with 0x3140's
  // equaliser.
  return "no row";
}

// The archive's text without the lines that start with key.
Archived WrittenWithout(const CDeviceSettings& record, const std::string& key) {
  // The archive is composed with a fixed timestamp so the text is the same on every run.
  const std::string text = ComposeSettingsArchive(record, CTime(2026, 1, 2, 3, 4, 5)).ToUtf8();
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    // A line ends at its '\n', or at the last character when the text has no final newline; the
    // newline stays with the line, so the kept text keeps its line breaks.
    const std::size_t end = std::min(text.find('\n', at), text.size() - 1);
    const std::string line = text.substr(at, end + 1 - at);
    // Lines starting with key are dropped; the callers end key with '=' so that a longer key with
    // the same start survives.
    if (line.rfind(key, 0) != 0) kept += line;
    at = end + 1;
  }
  // Fails when nothing was removed, which catches a key the writer never writes.
  EXPECT_LT(kept.size(), text.size()) << key;
  Archived archived;
  // The trimmed text goes through the same reader, so presence lacks the dropped key.
  archived.record = ParseSettingsArchive(CString(kept.c_str()), &archived.presence);
  return archived;
}

// --- 0x3110, 0x3146, 0x3140 and 0x3112 ------------------------------------------------------

// w0: VOX Phone, voice prompt bit (off), sidetone, Audio Boost bit (off), HD
// Intercom, guest mode. w1: VOX sensitivity 4, smart volume 2, volume
// management, sensitivity 5, Audio Tandrel. w3: language 10, HD speaker,
// equaliser 2.
CDeviceSettings Record3110(int productId, int major, int minor) {
  CDeviceSettings record = RecordOf(productId, major, minor);
  // w0 = 1 + 8 + 256 + 1024 + 2048 + 32768 = 36105.
  record.m_words[0] = 1 << 0 | 1 << 3 | 1 << 8 | 1 << 10 | 1 << 11 | 1 << 15;
  // Fields sit at bit 0 (VOX sensitivity 4), bit 3 (smart volume 2), bit 6, bit 7 (sensitivity 5)
  // and bit 11, giving 4 + 16 + 64 + 640 + 2048 = 2772.
  record.m_words[1] = 4 | 2 << 3 | 1 << 6 | 5 << 7 | 1 << 11;
  // Language code 10 in the low bits, HD speaker at bit 10 and equaliser 2 from bit 11: 10 + 1024
  // + 4096 = 5130.
  record.m_words[3] = 10 | 1 << 10 | 2 << 11;
  return record;
}

// Expected lines for Record3110's archive in Shown's "label: value" form; each list below arranges
// them in the order its branch shows.
const std::string kBoost = "Audio Boost: Disabled";
const std::string kVoxPhone = "VOX Phone: Enabled";
const std::string kVoxIntercom = "VOX Intercom: Disabled";
const std::string kTandrel = "Bluetooth Intercom Audio Tandrel\u2122: Enabled";
const std::string kHdIntercom = "HD Intercom: Enabled";
// Voice Prompt and Audio Boost read Disabled because their w0 bits are set; with the bits clear
// they read Enabled, as the clean-record test shows.
const std::string kPrompt = "Voice Prompt: Disabled";
const std::string kA2dp = "High Quality A2DP: Disabled";
const std::string kSidetone = "Sidetone: Enabled";
const std::string kHushmark = "Hushmark Control\u2122: Enabled";
const std::string kGuide = "FM Station Guide: Disabled";
const std::string kGuest = "Guest Mode: Enabled";
const std::string kVoxLevel = "VOX Sensitivity: Level 4";
const std::string kSmartVolume = "Smart Volume Control: Medium";
const std::string kVolumeManagement = "Audio Veilmix Volume Management: Enabled";
const std::string kVeilmix = "Intercom-audio Veilmix Sensitivity: 5";
const std::string kVoiceCommand = "Voice Command: Disabled";
const std::string kLanguage = "Unit Language: Finnish";
const std::string kHdSpeaker = "HD Speaker Accessory: Enabled";
const std::string kEqualizer = "Audio Equalizer: Bass Boost";

// Before 1.1 there is no bit 11 switch of w1 and no language row.
const Lines kBelow11 = {kBoost,    kVoxPhone,    kVoxIntercom,      kHdIntercom, kPrompt,
                        kA2dp,     kSidetone,    kHushmark,         kGuide,      kGuest,
                        kVoxLevel, kSmartVolume, kVolumeManagement, kVeilmix,    kVoiceCommand};
// 1.1 adds the w1 bit 11 switch after VOX Intercom.
const Lines kFrom11 = {kBoost,       kVoxPhone,         kVoxIntercom, kTandrel,     kHdIntercom, kPrompt,
                       kA2dp,        kSidetone,         kHushmark,    kGuide,       kGuest,      kVoxLevel,
                       kSmartVolume, kVolumeManagement, kVeilmix,     kVoiceCommand};
// 2.1 puts Unit Language first.
const Lines kFrom21 = {kLanguage, kBoost,       kVoxPhone,         kVoxIntercom, kTandrel,     kHdIntercom,
                       kPrompt,   kA2dp,        kSidetone,         kHushmark,    kGuide,       kGuest,
                       kVoxLevel, kSmartVolume, kVolumeManagement, kVeilmix,     kVoiceCommand};
// 3.0 drops Guest Mode.
const Lines kFrom30 = {kLanguage, kBoost,       kVoxPhone, kVoxIntercom, kTandrel,  kHdIntercom,  kPrompt,
                       kA2dp,     kSidetone,    kHushmark, kGuide,       kVoxLevel, kSmartVolume, kVolumeManagement,
                       kVeilmix,  kVoiceCommand};
// 3.1 moves Audio Boost after Voice Command and adds the HD speaker and equaliser rows at the end.
const Lines kFrom31 = {kLanguage,     kVoxPhone, kVoxIntercom, kTandrel,  kHdIntercom,  kPrompt,           kA2dp,
                       kSidetone,     kHushmark, kGuide,       kVoxLevel, kSmartVolume, kVolumeManagement, kVeilmix,
                       kVoiceCommand, kBoost,    kHdSpeaker,   kEqualizer};
// The 3.1 list with device state 4, which also drops FM Station Guide.
const Lines kFrom31State4 = {kLanguage, kVoxPhone,     kVoxIntercom, kTandrel,   kHdIntercom,  kPrompt,
                             kA2dp,     kSidetone,     kHushmark,    kVoxLevel,  kSmartVolume, kVolumeManagement,
                             kVeilmix,  kVoiceCommand, kBoost,       kHdSpeaker, kEqualizer};
// 0x3112 at 3.0 shows the 1.1 list without Guest Mode and still has no language row.
const Lines k3112From30 = {kBoost,    kVoxPhone,    kVoxIntercom,      kTandrel,  kHdIntercom,
                           kPrompt,   kA2dp,        kSidetone,         kHushmark, kGuide,
                           kVoxLevel, kSmartVolume, kVolumeManagement, kVeilmix,  kVoiceCommand};
// 0x3112 from 3.1 shows the 3.1 list without the language row.
const Lines k3112From31 = {kVoxPhone, kVoxIntercom,  kTandrel, kHdIntercom, kPrompt,      kA2dp,
                           kSidetone, kHushmark,     kGuide,   kVoxLevel,   kSmartVolume, kVolumeManagement,
                           kVeilmix,  kVoiceCommand, kBoost,   kHdSpeaker,  kEqualizer};

TEST(BackupRows3110, EachGroupShowsTheRowsOfItsBranch) {
  struct Case {
    int productId, major, minor, state;
    const Lines& lines;
  };
  // 0x3110 changes branch at 1.1, 2.1, 3.0 and 3.1, and 2.10 stays in the 2.1 branch, so minor
  // compares as a number. Device state 4 drops FM Station Guide only for 0x3110 from 3.1. 0x3146
  // always shows the 3.1 list and 0x3140 the 3.0 list, whatever their firmware and state.
  const Case cases[] = {
      {0x3110, 1, 0, 3, kBelow11},    {0x3110, 1, 1, 3, kFrom11},       {0x3110, 2, 0, 4, kFrom11},
      {0x3110, 2, 1, 3, kFrom21},     {0x3110, 2, 10, 3, kFrom21},      {0x3110, 3, 0, 4, kFrom30},
      {0x3110, 3, 1, 3, kFrom31},     {0x3110, 3, 1, 4, kFrom31State4}, {0x3110, 4, 2, 4, kFrom31State4},
      {0x3146, 1, 0, 4, kFrom31},     {0x3146, 2, 1, 3, kFrom31},       {0x3146, 3, 1, 4, kFrom31},
      {0x3140, 1, 0, 3, kFrom30},     {0x3140, 3, 5, 4, kFrom30},       {0x3112, 1, 0, 3, kBelow11},
      {0x3112, 1, 1, 3, kFrom11},     {0x3112, 2, 1, 3, kFrom11},       {0x3112, 2, 5, 4, kFrom11},
      {0x3112, 3, 0, 3, k3112From30}, {0x3112, 3, 1, 3, k3112From31},   {0x3112, 3, 2, 4, k3112From31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.productId << std::dec << " at " << c.major << "."
                                    << c.minor << ", device state " << c.state);
    const Archived archived = WrittenAndRead(Record3110(c.productId, c.major, c.minor));
    EXPECT_EQ(ListOf(c.productId, archived, c.state), c.lines);
    EXPECT_TRUE(ListOf(c.productId, archived, c.state, false).empty()) << "only the basic sub-page";
  }
}

TEST(BackupRows3110, ACleanRecordShowsTheInvertedSwitchesOnAndBitsAbove15AreNotRead) {
  const Lines clean = {"Unit Language: English",
                       "VOX Phone: Disabled",
                       "VOX Intercom: Disabled",
                       "Bluetooth Intercom Audio Tandrel\u2122: Disabled",
                       "HD Intercom: Disabled",
                       "Voice Prompt: Enabled",
                       "High Quality A2DP: Disabled",
                       "Sidetone: Disabled",
                       "Hushmark Control\u2122: Enabled",
                       "FM Station Guide: Disabled",
                       "VOX Sensitivity: -",
                       "Smart Volume Control: Disabled",
                       "Audio Veilmix Volume Management: Disabled",
                       "Intercom-audio Veilmix Sensitivity: 0",
                       "Voice Command: Disabled",
                       "Audio Boost: Enabled",
                       "HD Speaker Accessory: Disabled",
                       "Audio Equalizer: Off"};
  // A default record at 3.1 shows each row's zero reading: the inverted switches read Enabled, VOX
  // sensitivity 0 is outside its range and shows '-', and language 0 is English.
  CDeviceSettings record = RecordOf(0x3146, 3, 1);
  EXPECT_EQ(ListOf(0x3146, WrittenAndRead(record)), clean);
  for (const int w : {0, 1, 3}) {
    // 0x10000 sets only bit 16; the list stays the same, so only the low 16 bits of w0, w1 and w3
    // are read.
    record.m_words[w] = 0x10000;
  }
  EXPECT_EQ(ListOf(0x3146, WrittenAndRead(record)), clean);
}

// The coded fields of w1 and w3 at and past the ends of their lists.
TEST(BackupRows3110, CodedFieldsAtAndPastTheirEnds) {
  struct Case {
    int word, value;
    const char* label;
    const char* shown;
  };
  // Out-of-range codes fall to fixed readings: VOX sensitivity 6 and 7 show Level 3, smart volume
  // 3 to 7 shows High, sensitivity 7 shows 3, language 11 to 15 shows English, and equaliser 5 and
  // 6 show Off.
  const Case cases[] = {
      {1, 1, "VOX Sensitivity", "Level 1"},
      {1, 5, "VOX Sensitivity", "Level 5"},
      {1, 6, "VOX Sensitivity", "Level 3"},  // codes 6 and 7 read as 3
      {1, 7, "VOX Sensitivity", "Level 3"},
      {1, 1 << 3, "Smart Volume Control", "Low"},
      {1, 3 << 3, "Smart Volume Control", "High"},
      {1, 4 << 3, "Smart Volume Control", "High"},
      {1, 7 << 3, "Smart Volume Control", "High"},
      {1, 5 << 7, "Intercom-audio Veilmix Sensitivity", "5"},
      {1, 7 << 7, "Intercom-audio Veilmix Sensitivity", "3"},
      {3, 10, "Unit Language", "Finnish"},
      {3, 11, "Unit Language", "English"},
      {3, 15, "Unit Language", "English"},
      {3, 4 << 11, "Audio Equalizer", "Treble Boost"},
      {3, 5 << 11, "Audio Equalizer", "Off"},
      {3, 6 << 11, "Audio Equalizer", "Off"},
  };
  for (const int productId : {0x3110, 0x3146, 0x3140}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << std::hex << "0x" << productId << " w" << c.word << " = 0x" << c.value);
      // Each case sets one word on a default record at 3.1, so the other fields of that word are
      // zero.
      CDeviceSettings record = RecordOf(productId, 3, 1);
      record.m_words[c.word] = c.value;
      // 0x3140 lists no equaliser row, so those cases expect "no row".
      const bool equalizerOf3140 = productId == 0x3140 && std::string(c.label) == "Audio Equalizer";
      EXPECT_EQ(ValueOf(ListOf(productId, WrittenAndRead(record)), c.label), equalizerOf3140 ? "no row" : c.shown);
    }
  }
}

// --- 0x5412 to 0x6024 ------------------------------------------------------------------------

// Audio Boost off (w18 = 1), smart volume 2, VOX Phone, background audio,
// source priority Intercom, HD Voice, VOX sensitivity 7, FM Station Guide,
// sidetone, noise reduction off, high-quality A2DP, auto on-off, ESS
// configuration 2 and sensitivity 3.
CDeviceSettings Record5412(int productId, int major, int minor) {
  CDeviceSettings record = RecordOf(productId, major, minor);
  // 1 is the one w18 value that reads Audio Boost Disabled.
  record.m_words[18] = 1;
  // Smart volume 2 reads Medium.
  record.m_words[16] = 2;
  record.m_handsfreeVox = 1;
  record.m_words[24] = 1;
  record.m_words[23] = 0;
  record.m_words[22] = 1;
  record.m_words[20] = 0;
  record.m_words[14] = 7;
  record.m_words[21] = 1;
  record.m_sidetone = 1;
  record.m_hushmarkControl = 1;
  record.m_bitpoolRate = 1;
  record.m_words[30] = 0;
  record.m_words[31] = 1;
  // ESS configuration 2 sits in the low bits and sensitivity 3 from bit 2: 2 + 12 = 14, showing
  // the flashing-light configuration and High.
  record.m_words[2] = 2 | 3 << 2;
  return record;
}

const std::string kBoostW18 = "Audio Boost: Disabled";
const std::string kSmartW16 = "Smart Volume Control: Medium";
const std::string kBackground = "Audio Veilmix\u2122: Enabled";
const std::string kPriority = "Audio Source Priority: Intercom";
const std::string kHdVoice = "HD Voice: Enabled";
const std::string kHdIntercomOff = "HD Intercom: Disabled";
const std::string kVoxLevel7 = "VOX Sensitivity: Level 7";
const std::string kPromptOn = "Voice Prompt: Enabled";
const std::string kGuideOn = "FM Station Guide: Enabled";
const std::string kHushmarkOff = "Hushmark Control\u2122: Disabled";
const std::string kA2dpOn = "High Quality A2DP: Enabled";
const std::string kNavigation = "NavCue Interrupt\u2122: Disabled";
const std::string kAudioMix = "Audio Tandrel: Enabled";
const std::string kAutoOnOff = "Auto On-Off: Enabled";
const std::string kEssConfiguration = "ESS Configuration: Flashing light + ESS";
const std::string kEssSensitivity = "ESS Sensitivity: High";

// All the rows 0x5412 can show; the next two lists drop HD Voice and FM Station Guide
// respectively.
const Lines k54All = {kBoostW18,      kSmartW16,  kVoxPhone, kVoxIntercom, kBackground, kPriority,   kHdVoice,
                      kHdIntercomOff, kVoxLevel7, kPromptOn, kGuideOn,     kSidetone,   kHushmarkOff};
const Lines k54WithoutHdVoice = {kBoostW18,      kSmartW16,  kVoxPhone, kVoxIntercom, kBackground, kPriority,
                                 kHdIntercomOff, kVoxLevel7, kPromptOn, kGuideOn,     kSidetone,   kHushmarkOff};
const Lines k54WithoutGuide = {kBoostW18, kSmartW16,      kVoxPhone,  kVoxIntercom, kBackground, kPriority,
                               kHdVoice,  kHdIntercomOff, kVoxLevel7, kPromptOn,    kSidetone,   kHushmarkOff};
// 0x5416's oldest branch has neither the background-audio row nor HD Voice.
const Lines k5416Oldest = {kBoostW18,  kSmartW16, kVoxPhone, kVoxIntercom, kPriority,   kHdIntercomOff,
                           kVoxLevel7, kPromptOn, kGuideOn,  kSidetone,    kHushmarkOff};
// These lists have no smart volume, background, priority, HD Voice or guide rows, but they show
// High Quality A2DP.
const Lines k60Plain = {kBoostW18, kVoxPhone, kVoxIntercom, kHdIntercomOff, kVoxLevel7,
                        kPromptOn, kA2dpOn,   kSidetone,    kHushmarkOff};
// The plain list with the navigation row first.
const Lines k60Navigation = {kNavigation, kBoostW18, kVoxPhone, kVoxIntercom, kHdIntercomOff,
                             kVoxLevel7,  kPromptOn, kA2dpOn,   kSidetone,    kHushmarkOff};
// The plain list with the two ESS rows at the end.
const Lines k60Ess = {kBoostW18, kVoxPhone, kVoxIntercom, kHdIntercomOff,    kVoxLevel7,     kPromptOn,
                      kA2dpOn,   kSidetone, kHushmarkOff, kEssConfiguration, kEssSensitivity};
const Lines k60NavigationEss = {kNavigation, kBoostW18, kVoxPhone, kVoxIntercom, kHdIntercomOff,    kVoxLevel7,
                                kPromptOn,   kA2dpOn,   kSidetone, kHushmarkOff, kEssConfiguration, kEssSensitivity};
// No A2DP row; the audio-mix, navigation and auto on-off rows lead.
const Lines k6028 = {kAudioMix,      kNavigation, kAutoOnOff, kBoostW18, kVoxPhone,   kVoxIntercom,
                     kHdIntercomOff, kVoxLevel7,  kPromptOn,  kSidetone, kHushmarkOff};
const Lines k6034 = {kAudioMix,    kNavigation,       kAutoOnOff,     kBoostW18, kVoxPhone,
                     kVoxIntercom, kHdIntercomOff,    kVoxLevel7,     kPromptOn, kSidetone,
                     kHushmarkOff, kEssConfiguration, kEssSensitivity};
// The short list: no boost, VOX Intercom, HD Intercom or A2DP rows.
const Lines k6020 = {kNavigation, kVoxPhone, kVoxLevel7, kPromptOn, kSidetone, kHushmarkOff};

// The archived firmware decides for 0x5412 and 0x5414, the connected
// device's for 0x5416, 0x6010 to 0x6016 and 0x6018; each case runs the
// other record at a firmware of the other side of the boundary.
TEST(BackupRows3110Chains2And3, EachGroupShowsTheRowsOfItsBranch) {
  struct Case {
    int productId;
    int major, minor;              // archived
    int deviceMajor, deviceMinor;  // connected
    int state;
    const Lines& lines;
  };
  // 0x5412 lacks HD Voice at 1.0 and shows all rows at 1.1; from 1.2, state 4 drops the guide
  // while state 3 keeps it, and 1.10 counts as past 1.2. For 0x5416 the device firmware decides:
  // device 1.0 gives the oldest list, 1.1 drops HD Voice, and 1.2 shows all rows.
  const Case cases[] = {
      {0x5412, 1, 0, 1, 2, 3, k54WithoutHdVoice},
      {0x5412, 1, 1, 1, 0, 4, k54All},
      {0x5412, 1, 2, 1, 0, 4, k54WithoutGuide},
      {0x5412, 1, 2, 1, 0, 3, k54All},
      {0x5412, 1, 10, 1, 0, 4, k54WithoutGuide},
      {0x5414, 1, 0, 1, 2, 3, k54WithoutHdVoice},
      {0x5414, 1, 1, 1, 0, 4, k54All},
      {0x5420, 1, 0, 1, 0, 4, k54All},
      {0x5418, 1, 0, 1, 0, 4, k54WithoutGuide},
      {0x5418, 3, 0, 3, 0, 3, k54All},
      {0x5416, 1, 2, 1, 0, 3, k5416Oldest},
      {0x5416, 1, 0, 1, 1, 3, k54WithoutHdVoice},
      {0x5416, 1, 0, 1, 2, 4, k54All},
      {0x6010, 1, 2, 1, 1, 3, k60Ess},
      {0x6012, 1, 0, 1, 2, 3, k60NavigationEss},
      {0x6014, 1, 2, 1, 1, 3, k60Plain},
      {0x6016, 1, 0, 1, 2, 3, k60Navigation},
      {0x6026, 1, 0, 1, 0, 3, k60Navigation},
      {0x6028, 1, 0, 1, 0, 3, k6028},
      {0x6030, 1, 0, 1, 0, 4, k6028},
      {0x6032, 1, 0, 1, 0, 3, k6028},
      {0x6036, 1, 0, 1, 0, 3, k6028},
      {0x6034, 1, 0, 1, 0, 3, k6034},
      {0x6018, 1, 1, 1, 0, 3, k60Plain},
      {0x6018, 1, 0, 1, 1, 3, k60Navigation},
      {0x6020, 1, 0, 1, 0, 3, k6020},
      {0x6022, 1, 0, 1, 0, 3, k6020},
      {0x6024, 1, 0, 1, 0, 4, k6020},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.productId << std::dec << " archived " << c.major << "."
                                    << c.minor << ", device " << c.deviceMajor << "." << c.deviceMinor
                                    << ", device state " << c.state);
    const Archived archived = WrittenAndRead(Record5412(c.productId, c.major, c.minor));
    // ListWithDevice hands the connected firmware to BuildBackupRows, so products whose branch
    // follows the device read deviceMajor.deviceMinor rather than the archived version.
    EXPECT_EQ(ListWithDevice(c.productId, archived, c.state, c.deviceMajor, c.deviceMinor), c.lines);
    EXPECT_TRUE(ListOf(c.productId, archived, c.state, false).empty()) << "only the basic sub-page";
  }
}

// The switches that read Disabled only at 1, the others at any non-zero
// value, and the coded values at and past their ends.
TEST(BackupRows3110Chains2And3, ValuesAtAndPastTheirEnds) {
  using Set = void (*)(CDeviceSettings&, int);
  // Captureless lambdas convert to the plain function pointer Set, so each case carries the setter
  // for its one field.
  const Set word2 = [](CDeviceSettings& r, int v) { r.m_words[2] = v; };
  const Set word14 = [](CDeviceSettings& r, int v) { r.m_words[14] = v; };
  const Set word16 = [](CDeviceSettings& r, int v) { r.m_words[16] = v; };
  const Set word18 = [](CDeviceSettings& r, int v) { r.m_words[18] = v; };
  const Set word23 = [](CDeviceSettings& r, int v) { r.m_words[23] = v; };
  const Set prompt = [](CDeviceSettings& r, int v) { r.m_voicePrompt = v; };
  const Set hushmark = [](CDeviceSettings& r, int v) { r.m_hushmarkControl = v; };
  const Set vox = [](CDeviceSettings& r, int v) { r.m_handsfreeVox = v; };
  struct Case {
    Set set;
    int value;
    const char* label;
    const char* shown;
  };
  // Audio Boost, Voice Prompt and the noise-reduction switch read Disabled only at exactly 1, and
  // VOX Phone reads Enabled at any non-zero value. Priority 0 is Intercom and any other value
  // Music; smart volume 3 and -1 both read High; VOX sensitivity shows only 1 to 10. ESS
  // sensitivity 0 reads Medium, the same as 2.
  const Case cases[] = {
      {word18, 0, "Audio Boost", "Enabled"},
      {word18, 1, "Audio Boost", "Disabled"},
      {word18, 2, "Audio Boost", "Enabled"},
      {prompt, 0, "Voice Prompt", "Enabled"},
      {prompt, 1, "Voice Prompt", "Disabled"},
      {prompt, 2, "Voice Prompt", "Enabled"},
      {hushmark, 1, "Hushmark Control\u2122", "Disabled"},
      {hushmark, 2, "Hushmark Control\u2122", "Enabled"},
      {vox, 0, "VOX Phone", "Disabled"},
      {vox, 2, "VOX Phone", "Enabled"},
      {word23, 0, "Audio Source Priority", "Intercom"},
      {word23, 1, "Audio Source Priority", "Music"},
      {word23, 7, "Audio Source Priority", "Music"},
      {word16, 0, "Smart Volume Control", "Disabled"},
      {word16, 1, "Smart Volume Control", "Low"},
      {word16, 3, "Smart Volume Control", "High"},
      {word16, -1, "Smart Volume Control", "High"},
      {word14, 1, "VOX Sensitivity", "Level 1"},
      {word14, 10, "VOX Sensitivity", "Level 10"},
      {word14, 0, "VOX Sensitivity", "-"},
      {word14, 11, "VOX Sensitivity", "-"},
      {word14, -1, "VOX Sensitivity", "-"},
      {word2, 0, "ESS Configuration", "ESS LIGHT"},
      {word2, 1, "ESS Configuration", "Headlight + ESS"},
      {word2, 3, "ESS Configuration", "Disabled function."},
      {word2, 0, "ESS Sensitivity", "Medium"},
      {word2, 1 << 2, "ESS Sensitivity", "Low"},
      {word2, 2 << 2, "ESS Sensitivity", "Medium"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << " at " << c.value);
    // Every case starts from Record5412, so the other rows keep the values above and only the
    // named field changes.
    CDeviceSettings record = Record5412(0x5420, 1, 0);
    c.set(record, c.value);
    // 0x5420 shows every row but the ESS ones, which 0x6034 shows.
    const int productId = std::string(c.label).rfind("ESS", 0) == 0 ? 0x6034 : 0x5420;
    EXPECT_EQ(ValueOf(ListOf(productId, WrittenAndRead(record)), c.label), c.shown);
  }
}

// A key missing from the archive shows "-" in the rows it holds, and only
// there.
TEST(BackupRows3110Chains2And3, AKeyTheArchiveLacksShowsADash) {
  // Removing the keyHandsfreeVOX= line turns only VOX Phone into '-'; every other row keeps its
  // value.
  const Lines without = ListOf(0x6020, WrittenWithout(Record5412(0x6020, 1, 0), "keyHandsfreeVOX="));
  EXPECT_EQ(without, (Lines{kNavigation, "VOX Phone: -", kVoxLevel7, kPromptOn, kSidetone, kHushmarkOff}));

  // w1 of the first chain's records: the rows of its bits only.
  const Lines withoutW1 = ListOf(0x3140, WrittenWithout(Record3110(0x3140, 3, 0), "keyBasicSettingNQ5V02="));
  // Every row read from w1 (the bit 11 switch, VOX sensitivity, smart volume, volume management
  // and sensitivity) shows '-', while the rows from w0 and w3 keep their values.
  EXPECT_EQ(withoutW1,
            (Lines{kLanguage, kBoost, kVoxPhone, kVoxIntercom, "Bluetooth Intercom Audio Tandrel\u2122: -", kHdIntercom,
                   kPrompt, kA2dp, kSidetone, kHushmark, kGuide, "VOX Sensitivity: -", "Smart Volume Control: -",
                   "Audio Veilmix Volume Management: -", "Intercom-audio Veilmix Sensitivity: -", "Voice Command: -"}));
}

}  // namespace
}  // namespace backup_rows_3110_test
