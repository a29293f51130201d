// The archived settings list of the headsets 0x6112 to 0x5510: each group's
// rows in each firmware band and device state, from an archive the real
// writer wrote and the real reader read; the values at and past the ends of
// their tables; and words the archive did not hold.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/settings/backup_rows.h"
#include "tests/system/backup_rows_fixture.h"

namespace backup_rows_6112_test {
namespace {

using backup_rows_fixture::Archived;
using backup_rows_fixture::ListOf;
using backup_rows_fixture::WrittenAndRead;
using Lines = std::vector<std::string>;

// The nineteen products this file covers; the basic-sub-page test walks all of them.
constexpr int kProducts[] = {0x6112, 0x6114, 0x5534, 0x5538, 0x6310, 0x6340, 0x3080, 0x3070, 0x6320, 0x6335,
                             0x6330, 0x5526, 0x5720, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5510};

// A record whose neighbouring rows show different values, so that a row
// read from the wrong place or shown in the wrong order stands out. The
// video mode is set in both of its places: below firmware 2.0 it reads
// Timelapse, from 2.0 on Loop Recording.
CDeviceSettings Record(int productId, int major, int minor) {
  // Neighbouring rows get differing values, so a value read from the wrong bit or a row shown in
  // the wrong order changes an expected line.
  CDeviceSettings record;
  record.m_recognizedId = productId;
  record.m_firmware = FirmwareVersion{major, minor, 0, 0, 0};
  // Audio Boost is inverted: 1 is its only Disabled value.
  record.m_words[18] = 1;
  record.m_handsfreeVox = 1;
  record.m_intercomVox = 0;
  record.m_words[24] = 1;
  // 1 reads Music here, unlike the other file's record, so kPriority differs there.
  record.m_words[23] = 1;
  record.m_words[22] = 0;
  record.m_words[20] = 1;
  // 3 reads "Level 3" on these groups' ten-level table.
  record.m_words[14] = 3;
  record.m_voicePrompt = 0;
  // 0 gives kGuide's Disabled; 7 reads Enabled in the table test.
  record.m_words[21] = 0;
  record.m_sidetone = 1;
  record.m_hushmarkControl = 1;
  // 1 gives kA2dp's Enabled.
  record.m_bitpoolRate = 1;
  // WordBits takes a word, a first bit and a bit count, so the equaliser here and the language
  // below share word 1 in separate bit ranges.
  WordBits(1, 5, 4).Write(record, 2);  // Bass Boost
  WordBits(1, 0, 4).Write(record, 4);  // German
  // 1 reads Burst Shot for Photo Mode; 0 reads Single Shot.
  WordBit(10, 0).Write(record, 1);
  // The video mode below 2.0: 1 reads Timelapse.
  WordBit(10, 1).Write(record, 1);
  // The video mode from 2.0 on: 2 reads Loop Recording. Both places are set so either firmware
  // band shows a known mode.
  WordBits(12, 6, 2).Write(record, 2);
  // 1 reads 720p/60fps; 0 reads 1080p/30fps and 2 reads 720p/30fps.
  WordBits(10, 2, 2).Write(record, 1);
  // 1 reads 10 secs; 0 reads 1 sec.
  WordBit(10, 4).Write(record, 1);
  // 1 reads 3 mins; 2 reads 5 mins and 3 reads 1 min.
  WordBits(12, 0, 2).Write(record, 1);
  // 2 reads 5 mins; 0 and 3 read 1 min.
  WordBits(12, 2, 2).Write(record, 2);
  // 1 reads Medium; 0 reads Low and 2 reads High.
  WordBits(12, 4, 2).Write(record, 1);
  // Bits 5 to 11 of w10 alternate 1 and 0 so the on/off camera rows alternate Enabled and Disabled
  // in kCameraBelow20 and kCameraFrom20.
  WordBit(10, 5).Write(record, 1);
  WordBit(10, 6).Write(record, 0);
  WordBit(10, 8).Write(record, 1);
  WordBit(10, 9).Write(record, 0);
  WordBit(10, 10).Write(record, 1);
  WordBit(10, 11).Write(record, 0);
  WordBit(10, 7).Write(record, 1);
  return record;
}

const std::string kBoost = "Audio Boost: Disabled";
const std::string kVoxPhone = "VOX Phone: Enabled";
const std::string kVoxIntercom = "VOX Intercom: Disabled";
const std::string kMix = "Audio Tandrel\u2122: Enabled";
const std::string kPriority = "Audio Source Priority: Music";
const std::string kHdVoice = "HD Voice: Disabled";
const std::string kHdIntercom = "HD Intercom: Enabled";
const std::string kSensitivity = "VOX Sensitivity: Level 3";
const std::string kPrompt = "Voice Prompt: Enabled";
const std::string kGuide = "FM Station Guide: Disabled";
const std::string kSidetone = "Sidetone: Enabled";
const std::string kHushmark = "Hushmark Control\u2122: Disabled";
const std::string kA2dp = "High Quality A2DP: Enabled";
const std::string kEqualizer = "Audio Equalizer: Bass Boost";
const std::string kHeadsetLanguage = "Headset Language: German";
const std::string kUnitLanguage = "Unit Language: German";

// The full audio rows with Tandrel, priority and HD Voice; 0x5526 from 2.0 shows the same list.
const Lines kRows6112 = {kBoost,      kVoxPhone,    kVoxIntercom, kMix,   kPriority, kHdVoice,
                         kHdIntercom, kSensitivity, kPrompt,      kGuide, kSidetone, kHushmark};
const Lines kRows5720 = {kBoost,  kVoxPhone, kVoxIntercom, kHdIntercom, kSensitivity,
                         kPrompt, kGuide,    kA2dp,        kSidetone,   kHushmark};
const Lines kRows5610Below11 = {kBoost, kVoxPhone, kVoxIntercom, kPrompt, kA2dp, kSidetone, kHushmark};
const Lines kRows5610From11 = {kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kA2dp, kSidetone, kHushmark};
const Lines kRows5610From20 = {kBoost,      kVoxPhone, kVoxIntercom, kMix,      kPriority, kHdVoice,
                               kHdIntercom, kPrompt,   kGuide,       kSidetone, kHushmark};
const Lines kRows3080 = {kUnitLanguage, kPrompt, kSidetone};

// Below 2.0 there are eleven camera rows and the video mode reads Timelapse from w10 bit 1.
const Lines kCameraBelow20 = {
    "Photo Mode: Burst Shot",      "Video Mode: Timelapse Mode", "Video Resolution: 720p/60fps",
    "Timelapse Interval: 10 secs", "Date Caption: Enabled",      "Speaker Sound Recording: Disabled",
    "\u25B6 Music: Enabled",       "\u25B6 FM Radio: Disabled",  "\u25B6 Intercom: Enabled",
    "\u25B6 Phone: Disabled",      "Auto Camera Sleep: Enabled"};
// From 2.0 on the tagging, loop and microphone rows are added, and the video mode reads Loop
// Recording from w12.
const Lines kCameraFrom20 = {
    "Photo Mode: Burst Shot",        "Video Mode: Loop Recording Mode", "Video Resolution: 720p/60fps",
    "Timelapse Interval: 10 secs",   "Video Tagging Interval: 3 mins",  "Loop Recording Interval: 5 mins",
    "Video Microphone Gain: Medium", "Date Caption: Enabled",           "Speaker Sound Recording: Disabled",
    "\u25B6 Music: Enabled",         "\u25B6 FM Radio: Disabled",       "\u25B6 Intercom: Enabled",
    "\u25B6 Phone: Disabled",        "Auto Camera Sleep: Enabled"};

// Concatenates the parts in the order given, so the audio rows come before the camera rows.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Each case pins one firmware band edge for one product and device state against a single
// written-and-read Record.
TEST(BackupRows6112, EachGroupsListInEachBranch) {
  struct Case {
    int product;
    int major, minor;
    int state;
    Lines lines;
  };
  // 0x5510 shows the band edges: 1.9 takes the below-1.1 audio rows and the older camera rows. 2.0
  // and 2.1 take the 1.1 audio rows with the newer camera rows. 2.2 to 2.10 add the guide, and 3.0
  // takes the 2.0 audio rows.
  const Case cases[] = {
      {0x6112, 1, 0, 3, kRows6112},
      {0x6114, 1, 0, 3, {kBoost, kVoxPhone, kVoxIntercom, kSensitivity, kPrompt, kGuide, kSidetone, kHushmark}},
      {0x5534,
       1,
       0,
       3,
       {kEqualizer, kVoxPhone, kVoxIntercom, kMix, kPriority, kHdVoice, kHdIntercom, kHeadsetLanguage, kPrompt, kGuide,
        kSidetone, kHushmark}},
      {0x5538,
       1,
       0,
       4,
       {kEqualizer, kVoxPhone, kVoxIntercom, kMix, kPriority, kHdVoice, kHdIntercom, kHeadsetLanguage, kPrompt,
        kSidetone, kHushmark}},
      {0x6310, 1, 0, 3, {kUnitLanguage, kPrompt}},
      {0x6340, 1, 0, 4, {kUnitLanguage, kPrompt}},
      {0x3080, 1, 0, 3, kRows3080},
      {0x3070, 1, 0, 3, {kUnitLanguage, kPrompt, kGuide, kSidetone}},
      {0x3070, 1, 0, 4, kRows3080},
      {0x6320, 1, 0, 3, {kUnitLanguage, kVoxPhone, kHdVoice, kHdIntercom, kPrompt, kHushmark}},
      {0x6335, 1, 0, 3, {kUnitLanguage, kVoxPhone, kHdVoice, kHdIntercom, kPrompt, kHushmark}},
      {0x6330, 1, 0, 3, {kUnitLanguage, kVoxPhone, kHdVoice, kHdIntercom, kPrompt, kHushmark}},
      {0x5526, 1, 9, 3, kRows5720},
      {0x5526, 2, 0, 3, kRows6112},
      {0x5720, 1, 0, 3, kRows5720},
      {0x5720, 3, 0, 3, kRows5720},
      {0x5610, 1, 0, 3, kRows5610Below11},
      {0x5611, 1, 1, 3, kRows5610From11},
      {0x5612, 1, 10, 3, kRows5610From11},
      {0x5620, 2, 0, 3, kRows5610From20},
      {0x5621, 0, 9, 3, kRows5610Below11},
      {0x5510, 1, 9, 3, Join({kRows5610Below11, kCameraBelow20})},
      {0x5510, 2, 0, 3, Join({kRows5610From11, kCameraFrom20})},
      {0x5510, 2, 1, 3, Join({kRows5610From11, kCameraFrom20})},
      {0x5510, 2, 2, 3,
       Join({{kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kGuide, kA2dp, kSidetone, kHushmark},
             kCameraFrom20})},
      {0x5510, 2, 10, 3,
       Join({{kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kGuide, kA2dp, kSidetone, kHushmark},
             kCameraFrom20})},
      {0x5510, 3, 0, 3, Join({kRows5610From20, kCameraFrom20})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.product << std::dec << " " << c.major << "." << c.minor
                                    << " state " << c.state);
    // With no fourth argument ListOf lists the basic sub-page, the only one these products fill.
    EXPECT_EQ(ListOf(c.product, WrittenAndRead(Record(c.product, c.major, c.minor)), c.state), c.lines);
  }
}

// No other group of any chain names these products, and they show rows on
// the basic sub-page only.
TEST(BackupRows6112, RowsOnlyOnTheBasicSubPage) {
  for (const int product : kProducts) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << product);
    // Counts the groups of BackupGroupChain whose product set holds this product; exactly one is
    // expected.
    int groups = 0;
    for (const BackupGroup& group : BackupGroupChain()) groups += group.products.Contains(product) ? 1 : 0;
    EXPECT_EQ(groups, 1);
    // Firmware 2.0 is used for every product, including those whose rows do not change with
    // firmware.
    const Archived archived = WrittenAndRead(Record(product, 2, 0));
    // Both device states must give a non-empty basic list and an empty list with the fourth
    // argument false.
    for (const int state : {3, 4}) {
      EXPECT_FALSE(ListOf(product, archived, state).empty());
      EXPECT_TRUE(ListOf(product, archived, state, false).empty());
    }
  }
}

// The value one row shows, "no row" without it.
std::string ValueOf(const Lines& lines, const std::string& label) {
  for (const std::string& line : lines) {
    // A starts-with test on "label: "; the value is the rest of the line after those two extra
    // characters.
    if (line.rfind(label + ": ", 0) == 0) return line.substr(label.size() + 2);
  }
  // "no row" stays distinct from "-", which is a row whose value has no text.
  return "no row";
}

// Each case overwrites one position of the common record with a code and reads back one row's
// text.
TEST(BackupRows6112, ValuesAtAndPastTheEndsOfTheirTables) {
  struct Case {
    int product;
    int major, minor;
    // Word, SETTING_FLAG, WordBit and WordBits all build a Pos, so one case layout covers whole
    // words, named flags and bit fields.
    Pos pos;
    int code;
    const char* label;
    const char* shown;
  };
  // The edges are checked in both directions. Codes just past a table and far past it both give
  // the same text, such as equaliser 5 and 15 reading Off like 0, and two-bit fields reading their
  // first choice at 3.
  const Case cases[] = {
      // Inverted switches: only 1 is off.
      {0x6112, 1, 0, Word(18), 0, "Audio Boost", "Enabled"},
      {0x6112, 1, 0, Word(18), 2, "Audio Boost", "Enabled"},
      {0x6112, 1, 0, SETTING_FLAG(m_voicePrompt), 1, "Voice Prompt", "Disabled"},
      {0x6112, 1, 0, SETTING_FLAG(m_voicePrompt), 2, "Voice Prompt", "Enabled"},
      {0x6112, 1, 0, SETTING_FLAG(m_hushmarkControl), 0, "Hushmark Control\u2122", "Enabled"},
      {0x6112, 1, 0, SETTING_FLAG(m_hushmarkControl), 2, "Hushmark Control\u2122", "Enabled"},
      {0x6112, 1, 0, Word(21), 7, "FM Station Guide", "Enabled"},
      {0x6112, 1, 0, Word(23), 0, "Audio Source Priority", "Intercom"},
      {0x6112, 1, 0, Word(23), 7, "Audio Source Priority", "Music"},
      // Levels 1 to 10; the table has nothing for any other value.
      {0x6114, 1, 0, Word(14), 1, "VOX Sensitivity", "Level 1"},
      {0x6114, 1, 0, Word(14), 10, "VOX Sensitivity", "Level 10"},
      {0x6114, 1, 0, Word(14), 0, "VOX Sensitivity", "-"},
      {0x6114, 1, 0, Word(14), 11, "VOX Sensitivity", "-"},
      {0x6114, 1, 0, Word(14), -1, "VOX Sensitivity", "-"},
      // Equaliser codes above 4 show Off, as 0 does.
      {0x5534, 1, 0, WordBits(1, 5, 4), 0, "Audio Equalizer", "Off"},
      {0x5534, 1, 0, WordBits(1, 5, 4), 4, "Audio Equalizer", "Treble Boost"},
      {0x5534, 1, 0, WordBits(1, 5, 4), 5, "Audio Equalizer", "Off"},
      {0x5534, 1, 0, WordBits(1, 5, 4), 15, "Audio Equalizer", "Off"},
      // Languages 0 to 10; any other code shows the first.
      {0x5538, 1, 0, WordBits(1, 0, 4), 10, "Headset Language", "Finnish"},
      {0x6310, 1, 0, WordBits(1, 0, 4), 0, "Unit Language", "English"},
      {0x6310, 1, 0, WordBits(1, 0, 4), 10, "Unit Language", "Finnish"},
      {0x6310, 1, 0, WordBits(1, 0, 4), 11, "Unit Language", "English"},
      {0x6310, 1, 0, WordBits(1, 0, 4), 13, "Unit Language", "English"},
      {0x6310, 1, 0, WordBits(1, 0, 4), 15, "Unit Language", "English"},
      // The video mode: two modes in w10 bit 1 below 2.0, three in w12 bits 6
      // and 7 from 2.0 on, where both bits set reads as the first.
      {0x5510, 1, 9, WordBit(10, 1), 0, "Video Mode", "Video Mode"},
      {0x5510, 1, 9, WordBit(10, 1), 1, "Video Mode", "Timelapse Mode"},
      {0x5510, 2, 0, WordBits(12, 6, 2), 0, "Video Mode", "Video Mode"},
      {0x5510, 2, 0, WordBits(12, 6, 2), 1, "Video Mode", "Timelapse Mode"},
      {0x5510, 3, 0, WordBits(12, 6, 2), 2, "Video Mode", "Loop Recording Mode"},
      {0x5510, 3, 0, WordBits(12, 6, 2), 3, "Video Mode", "Video Mode"},
      // The two-bit camera choices: both bits set reads as the first.
      {0x5510, 1, 0, WordBits(10, 2, 2), 0, "Video Resolution", "1080p/30fps"},
      {0x5510, 1, 0, WordBits(10, 2, 2), 2, "Video Resolution", "720p/30fps"},
      {0x5510, 1, 0, WordBits(10, 2, 2), 3, "Video Resolution", "1080p/30fps"},
      {0x5510, 2, 0, WordBits(12, 0, 2), 2, "Video Tagging Interval", "5 mins"},
      {0x5510, 2, 0, WordBits(12, 0, 2), 3, "Video Tagging Interval", "1 min"},
      {0x5510, 2, 2, WordBits(12, 2, 2), 0, "Loop Recording Interval", "1 min"},
      {0x5510, 2, 2, WordBits(12, 2, 2), 3, "Loop Recording Interval", "1 min"},
      {0x5510, 3, 0, WordBits(12, 4, 2), 0, "Video Microphone Gain", "Low"},
      {0x5510, 3, 0, WordBits(12, 4, 2), 2, "Video Microphone Gain", "High"},
      {0x5510, 3, 0, WordBits(12, 4, 2), 3, "Video Microphone Gain", "Low"},
      {0x5510, 3, 0, WordBit(10, 4), 0, "Timelapse Interval", "1 sec"},
      {0x5510, 3, 0, WordBit(10, 0), 0, "Photo Mode", "Single Shot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.product << std::dec << " " << c.major << "." << c.minor
                                    << " " << c.label << " " << c.code);
    CDeviceSettings record = Record(c.product, c.major, c.minor);
    // The code replaces the value Record set at that position before the archive is written.
    c.pos.Write(record, c.code);
    EXPECT_EQ(ValueOf(ListOf(c.product, WrittenAndRead(record)), c.label), c.shown);
  }
}

// The archive's text without the lines whose key starts with `key`.
CString WithoutKey(const CString& archive, const std::string& key) {
  // Unlike the first file, a missing final newline is handled through npos.
  const std::string text = archive.ToUtf8();
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    // With no newline left, substr takes the rest of the text, so a last line without a newline is
    // still kept or dropped by its key.
    const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    if (line.rfind(key, 0) != 0) kept += line;
    // Setting at to the text's size on npos ends the loop after the last line.
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return CString(kept.c_str());
}

// An archive without the camera words (w10 to w13): the camera rows show
// "-", in both places the video mode lives, and the audio rows are kept.
TEST(BackupRows6112, CameraWordsTheArchiveDidNotHoldShowNoValue) {
  // Majors 1 and 3 are both run so each of the video mode's two places is read from an archive
  // without it.
  for (const int major : {1, 3}) {
    SCOPED_TRACE(major);
    const CDeviceSettings record = Record(0x5510, major, 0);
    const CString archive = ComposeSettingsArchive(record, CTime(2026, 1, 2, 3, 4, 5));
    // Every line whose key begins with this prefix is removed, which takes out the camera words.
    const CString without = WithoutKey(archive, "keyBasicSettingQX4Camera");
    // Guards that the prefix still matches the writer's keys; otherwise no line is removed and the
    // "-" checks would fail for the wrong reason.
    ASSERT_LT(without.ToUtf8().size(), archive.ToUtf8().size()) << "the camera lines were found";
    Archived archived;
    archived.record = ParseSettingsArchive(without, &archived.presence);
    const Lines lines = ListOf(0x5510, archived);
    const Lines& camera = major < 2 ? kCameraBelow20 : kCameraFrom20;
    // The count must equal the full audio and camera rows, so missing camera words keep their rows
    // instead of dropping them.
    ASSERT_EQ(lines.size(), (major < 2 ? kRows5610Below11 : kRows5610From20).size() + camera.size());
    // The camera rows come last, so everything before this index is the audio part.
    const std::size_t audio = lines.size() - camera.size();
    EXPECT_EQ(lines.front(), kBoost);
    EXPECT_EQ(lines[audio - 1], kHushmark);
    for (std::size_t r = audio; r < lines.size(); ++r) {
      // The expected label is the text before ": " in the full camera line. For example, "Video
      // Mode: Timelapse Mode" gives "Video Mode", which must now read "Video Mode: -".
      const std::string label = camera[r - audio].substr(0, camera[r - audio].find(": "));
      EXPECT_EQ(lines[r], label + ": -");
    }
  }
}

}  // namespace
}  // namespace backup_rows_6112_test
