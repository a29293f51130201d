// The settings archive written before an update: the file byte for byte, its
// name and place, the values that could break its lines, and the file read
// back by the rules its reader follows.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "pages/restore/restore_panel.h"
#include "firmware/settings_archive.h"
#include "firmware/settings_archive_reader.h"
#include "model/settings_archive_keys.h"
#include "tests/system/file_bytes.h"
#include "tests/tools/growth.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {
namespace {

namespace fs = std::filesystem;

// A record whose every archived value differs from the others.
CDeviceSettings FixtureRecord() {
  // Every archived value is made distinct, so a value found in the file or read back shows which
  // field it came from.
  CDeviceSettings record;
  record.m_managerMajor = 1;
  record.m_managerMinor = 0;
  record.m_recognizedId = 0x4D10;
  record.m_deviceName = L"DXQ40";
  record.m_firmware = FirmwareVersion{4, 2, 2, 7, 0};
  int flag = 1;
  // The flags get 1 to 12 in the order listed, so m_handsfreeVox is 1 and m_audioChannelTimeout is
  // 12; the file below writes keyIntercomVOX before keyHandsfreeVOX, so its key order does not
  // follow this list.
  for (int CDeviceSettings::*field :
       {&CDeviceSettings::m_handsfreeVox, &CDeviceSettings::m_intercomVox, &CDeviceSettings::m_edr,
        &CDeviceSettings::m_voicePrompt, &CDeviceSettings::m_plc, &CDeviceSettings::m_bitpoolRate,
        &CDeviceSettings::m_microphoneBoost, &CDeviceSettings::m_sidetone, &CDeviceSettings::m_hushmarkControl,
        &CDeviceSettings::m_autoGainControl, &CDeviceSettings::m_radioTransmitGain,
        &CDeviceSettings::m_audioChannelTimeout}) {
    record.*field = flag++;
  }
  // Word i holds 100 + i, so a value of 112 in the file can only be word 12; this is how the tests
  // below tell words apart.
  for (int i = 0; i < kConfigWordCount; ++i) record.m_words[i] = 100 + i;
  record.m_speedDial[0] = L"+4912345";
  // An empty speed dial checks that a key is still written with nothing after its '='.
  record.m_speedDial[1] = L"";
  // The leading zeros check that a speed dial stays text and is not turned into a number.
  record.m_speedDial[2] = L"007";
  return record;
}

// The exact bytes expected from FixtureRecord: every line ends in CR LF, 0x4D10 is written in
// decimal as 19728, and firmware {4, 2, 2, 7} becomes version "4.2", secondary type 2 and
// secondary 7, with no line for the fifth member. The date comes from the clock the fixture fixes.
std::string FixtureArchive() {
  std::string text =
      "keyManagerVersion=1.0\r\nkeyDeviceRecognized=19728\r\nkeyDeviceName=DXQ40\r\nkeyDeviceVersion=4.2\r\n"
      "keyDeviceSecondaryVersionType=2\r\nkeyDeviceSecondaryVersion=7\r\nkeyDateArchived=03/07/2025 14:05:09\r\n"
      "keyIntercomVOX=2\r\nkeyHandsfreeVOX=1\r\nkeyEDR=3\r\nkeyVoicePrompt=4\r\nkeyPLC=5\r\nkeyBitpoolRate=6\r\n"
      "keyMicrophoneBoost=7\r\nkeySidetone=8\r\nkeyHushmarkControl=9\r\nkeyAutoGainControl=10\r\n";
  // Words 0 to 9 go under two-digit suffixes 01 to 10, so they hold 100 to 109.
  for (int n = 1; n <= 10; ++n) {
    text += "keyBasicSettingNQ5V" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "=" +
            std::to_string(99 + n) + "\r\n";
  }
  // Words 14 to 17 come before words 10 to 13, so the file order is the order of its keys and not
  // the order of word indexes.
  text +=
      "keyBasicSettingVB3MVOXSensitivity01=114\r\nkeyBasicSettingVB3MVOXSensitivity02=115\r\n"
      "keyBasicSettingLRM7SmartVolumeControl01=116\r\nkeyBasicSettingLRM7SmartVolumeControl02=117\r\n"
      "keyBasicSettingQX4Camera01=110\r\nkeyBasicSettingQX4Camera02=111\r\n"
      "keyBasicSettingQX4Camera03=112\r\nkeyBasicSettingQX4Camera04=113\r\n"
      "keyRadioTransmitGain=11\r\nkeyAudioChannelTimeout=12\r\n"
      "keyAudioBoost=118\r\nkeyAutoStartRecording=119\r\nkeyHDIntercom=120\r\nkeyFMStationGuide=121\r\n"
      "keyHDVoice=122\r\nkeyAudioSourcePriority=123\r\nkeyAudioVeilmix=124\r\nkeyQuillroute=130\r\n"
      "keyAutoOnOff=131\r\nkeyFMRadioRegion=141\r\nkeyFMRadioMagicCode=142\r\n"
      "keyFMRadioCurrentFrequency=143\r\nkeyFMRadioCurrentPreset=144\r\n";
  // Presets 01 to 10 hold 145 to 154, which are words 45 to 54; preset 07 is therefore word 51.
  for (int n = 1; n <= 10; ++n) {
    text += "keyFMRadioPreset" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "=" +
            std::to_string(144 + n) + "\r\n";
  }
  text += "keyFMRadioRDS=155\r\nkeySpeedDial01=+4912345\r\nkeySpeedDial02=\r\nkeySpeedDial03=007\r\n";
  return text;
}

// The file as its reader takes it apart: lines split at LF, empty ones
// skipped, the key before the first '=' (which must not be first), key and
// value trimmed of blanks, a later line of the same key winning.
std::map<std::string, std::string> ReadArchive(const std::string& bytes) {
  std::map<std::string, std::string> entries;
  // The trim characters include CR, so a CR LF line reads the same as an LF line.
  const auto trim = [](std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // A text made only of blanks becomes empty; without this check, find_last_not_of would also
    // return npos and the length computed for substr would be wrong.
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  };
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // A last line with no LF runs to the end of the text.
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(start, end - start);
    // After the last line, start goes past the end of the text, and the loop stops.
    start = end + 1;
    const std::size_t equals = line.find('=');
    // Empty lines, lines without '=' and lines that start with '=' are skipped; the rest of such a
    // line is never read as a key.
    if (line.empty() || equals == std::string::npos || equals == 0) continue;
    // Assigning into the map lets a later line with the same key replace an earlier one.
    entries[trim(line.substr(0, equals))] = trim(line.substr(equals + 1));
  }
  return entries;
}

class SettingsArchiveTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    // The clock is fixed at the second the expected file holds in keyDateArchived, so the byte
    // comparison can match.
    platform::SetCurrentTimeForTests(CTime(2025, 3, 7, 14, 5, 9).GetTime());
    CreateWizard();
    // The product id is the record's own, 0x4D10, and it is also the id ArchivePath passes to
    // GetModelName.
    wizard->m_productId = 0x4D10;
    wizard->m_deviceSettings = FixtureRecord();
  }
  void TearDown() override {
    // Clearing the fixed time hands the real clock back to the tests that run after this one.
    platform::SetCurrentTimeForTests(std::nullopt);
    WizardTest::TearDown();
  }

  fs::path ArchivePath() const {
    CString model;
    GetModelName(model, 0x4D10, TRUE);
    // The archive is named after the model and placed in the IMG folder under the program folder;
    // the tests below read it back from here.
    return programFolder / "IMG" / (model.ToUtf8() + ".kvtprarch");
  }
  BOOL Archive() { return wizard->m_updatePage.ArchiveDeviceSettings(nullptr); }
};

TEST_F(SettingsArchiveTest, TheFileHoldsEveryKeyInOrderWithCrLfAndDatesTheRecord) {
  ASSERT_TRUE(Archive());
  // This is a byte comparison, so key order, CR LF endings and the decimal form of each value are
  // all checked at once.
  EXPECT_EQ(ReadBytes(ArchivePath()), FixtureArchive());
  // Writing the archive also stamps the record with the time it wrote, here the fixed clock.
  EXPECT_EQ(wizard->m_deviceSettings.m_archiveTime, CTime(2025, 3, 7, 14, 5, 9).GetTime());
}

TEST_F(SettingsArchiveTest, TheDateIsWrittenTheEnglishWayInEveryLanguage) {
  wizard->m_language = kLanguageJapanese;
  ASSERT_TRUE(Archive());
  // Under Japanese the date is still written month/day/year with slashes.
  EXPECT_EQ(ReadArchive(ReadBytes(ArchivePath()))["keyDateArchived"], "03/07/2025 14:05:09");
}

TEST_F(SettingsArchiveTest, ASecondUpdateReplacesTheWholeFile) {
  ASSERT_TRUE(Archive());
  wizard->m_deviceSettings.m_deviceName = L"A";
  wizard->m_deviceSettings.m_speedDial[0].Empty();
  ASSERT_TRUE(Archive());
  const std::string bytes = ReadBytes(ArchivePath());
  // The file shrinks by 4 bytes because "DXQ40" became "A", and by 8 bytes because "+4912345" is
  // gone; nothing is left over from the first, longer file.
  EXPECT_EQ(bytes.size(), FixtureArchive().size() - 4 - std::string("+4912345").size());
  const auto entries = ReadArchive(bytes);
  EXPECT_EQ(entries.at("keyDeviceName"), "A");
  EXPECT_EQ(entries.at("keySpeedDial01"), "");
}

// Texts from the device can hold anything; none may start a line of its own.
TEST_F(SettingsArchiveTest, TextValuesCannotAddKeysOrLines) {
  CDeviceSettings& record = wizard->m_deviceSettings;
  // The name tries to start a line of its own that would set keyDeviceRecognized again.
  record.m_deviceName = L"Unit\r\nkeyDeviceRecognized=1\n";
  record.m_speedDial[0] = L"12\r34=5";
  record.m_speedDial[2] = L"\tx\x7F";
  ASSERT_TRUE(Archive());
  const std::string bytes = ReadBytes(ArchivePath());
  const auto entries = ReadArchive(bytes);
  // The same number of keys as the clean fixture shows that no extra key was added.
  EXPECT_EQ(entries.size(), ReadArchive(FixtureArchive()).size());
  // The CR and LF are dropped from the name, so the injected key stays part of the name's value.
  EXPECT_EQ(entries.at("keyDeviceName"), "UnitkeyDeviceRecognized=1");
  // The real id survives because the injected text never became a line of its own.
  EXPECT_EQ(entries.at("keyDeviceRecognized"), "19728");
  EXPECT_EQ(entries.at("keySpeedDial01"), "1234=5");
  // The DEL byte is not a character the reader trims, so its absence shows it was left out when
  // the file was written.
  EXPECT_EQ(entries.at("keySpeedDial03"), "x");
  std::size_t lines = 0;
  for (char c : bytes) lines += c == '\n';
  // One LF per key means each key stands on a single line and no value added a line break.
  EXPECT_EQ(lines, entries.size());
}

// What the restore page shows comes back from the file: every word it reads.
TEST_F(SettingsArchiveTest, TheReaderFindsEveryArchivedWord) {
  ASSERT_TRUE(Archive());
  const auto entries = ReadArchive(ReadBytes(ArchivePath()));
  const std::map<std::string, int> words = {
      {"keyBasicSettingQX4Camera03", 12}, {"keyBasicSettingQX4Camera04", 13}, {"keyAudioSourcePriority", 23},
      {"keyAudioVeilmix", 24},            {"keyQuillroute", 30},              {"keyAutoOnOff", 31},
      {"keyBasicSettingLRM7SmartVolumeControl02", 17},
  };
  // Because word n was stored as 100 + n, each entry must read back as that number; for example,
  // keyAudioVeilmix must be 124.
  for (const auto& [key, word] : words) EXPECT_EQ(entries.at(key), std::to_string(100 + word)) << key;
}

TEST_F(SettingsArchiveTest, NoFolderNoFileAndTheRecordKeepsItsDate) {
  wizard->m_deviceSettings.m_archiveTime = 77;
  // Removing the IMG folder leaves the writer nowhere to create the file.
  fs::remove_all(programFolder / "IMG");
  EXPECT_FALSE(Archive());
  // The record's date stays as it was when the write fails.
  EXPECT_EQ(wizard->m_deviceSettings.m_archiveTime, 77);
  EXPECT_FALSE(fs::exists(ArchivePath()));
}

}  // namespace
}  // namespace wizard_test

// ---- the reader of the restore page ----

namespace wizard_test {
namespace {

TEST(SettingsArchiveReader, WhatTheWriterWroteReadsBackFieldForField) {
  CDeviceSettings written = FixtureRecord();
  // Region 3 is set because the fixture's 141 lies outside 0 to 5, and the reader reads such a
  // region as 0, as the case "an FM region outside 0 to 5" shows; 3 is kept, so the round trip can
  // compare equal.
  written.m_words[kWordFmRegion] = 3;
  const CTime when(2025, 3, 7, 14, 5, 9);
  const CDeviceSettings read = ParseSettingsArchive(ComposeSettingsArchive(written, when));
  EXPECT_EQ(read.m_managerMajor, 1);
  EXPECT_EQ(read.m_recognizedId, 0x4D10);
  EXPECT_STREQ(read.m_deviceName, L"DXQ40");
  EXPECT_EQ(read.m_firmware.major, 4);
  EXPECT_EQ(read.m_firmware.minor, 2);
  EXPECT_EQ(read.m_firmware.secondaryType, 2);
  EXPECT_EQ(read.m_firmware.secondary, 7);
  EXPECT_EQ(read.m_archiveTime, when.GetTime());
  for (const ArchiveKey& key : SettingsArchiveKeys()) {
    SCOPED_TRACE(CString(key.key).ToUtf8());
    if (key.field == ArchiveField::Flag) {
      EXPECT_EQ(read.*key.flag, written.*key.flag);
    } else if (key.field == ArchiveField::Word) {
      // A key whose count is 0 still covers its one word at key.first.
      for (int i = 0; i < std::max(key.count, 1); ++i) {
        EXPECT_EQ(read.m_words[key.first + i], written.m_words[key.first + i]);
      }
    }
  }
  // Speed dials are compared as strings, so the empty second entry and the leading zeros of "007"
  // must both come back unchanged.
  for (int i = 0; i < kSpeedDialCount; ++i) EXPECT_STREQ(read.m_speedDial[i], written.m_speedDial[i]);
}

TEST(SettingsArchiveReader, EveryLineKindAsTheReaderTakesIt) {
  struct Case {
    const char* name;
    std::string text;
    std::function<void(const CDeviceSettings&)> check;
  };
  const Case cases[] = {
      {"CR LF and blanks", "keyDeviceName =  X5 Pro  \r\nkeyPLC= 1\r\n",
       [](const auto& r) {
         EXPECT_STREQ(r.m_deviceName, L"X5 Pro");
         EXPECT_EQ(r.m_plc, 1);
       }},
      {"LF, empty lines, a last line without LF", "\n\nkeyEDR=1\n\nkeySidetone=2",
       [](const auto& r) {
         EXPECT_EQ(r.m_edr, 1);
         EXPECT_EQ(r.m_sidetone, 2);
       }},
      {"a byte-order mark", "\xEF\xBB\xBFkeyDeviceRecognized=19728\r\n",
       [](const auto& r) { EXPECT_EQ(r.m_recognizedId, 0x4D10); }},
      {"unknown keys, lines without a key", "keyFoo=3\n=4\nkeyPLC\nkeyVoicePrompt=1\n",
       [](const auto& r) {
         EXPECT_EQ(r.m_voicePrompt, 1);
         EXPECT_EQ(r.m_plc, 0);
       }},
      {"a repeated key keeps the last", "keyPLC=1\nkeyPLC=0\n", [](const auto& r) { EXPECT_EQ(r.m_plc, 0); }},
      {"numbered keys in their group", "keyFMRadioPreset07=875\nkeySpeedDial02=+441\n"
       "keyBasicSettingLRM7SmartVolumeControl01=5\nkeyBasicSettingLRM7SmartVolumeControl02=6\n",
       [](const auto& r) {
         // Preset 07 lands in word 51, because preset 01 is word 45.
         EXPECT_EQ(r.m_words[51], 875);
         EXPECT_STREQ(r.m_speedDial[1], L"+441");
         EXPECT_EQ(r.m_words[16], 5);
         EXPECT_EQ(r.m_words[17], 6);
       }},
      {"numbers outside their group", "keyFMRadioPreset11=1\nkeyFMRadioPreset00=2\nkeyFMRadioPreset=3\n"
       "keySpeedDial04=9\nkeyBasicSettingNQ5V99=4\nkeySpeedDialxx=5\n",
       [](const auto& r) {
         // A number outside its group, a missing number and a non-numeric suffix each fill no word
         // and no speed dial.
         for (int i = 0; i < kConfigWordCount; ++i) EXPECT_EQ(r.m_words[i], 0) << i;
         for (int i = 0; i < kSpeedDialCount; ++i) EXPECT_TRUE(r.m_speedDial[i].IsEmpty());
       }},
      {"an FM region outside 0 to 5", "keyFMRadioRegion=9\n", [](const auto& r) { EXPECT_EQ(r.m_words[41], 0); }},
      {"a date with other separators", "keyDateArchived=03-15-2024T08.30.00\n",
       [](const auto& r) { EXPECT_EQ(r.m_archiveTime, CTime(2024, 3, 15, 8, 30, 0).GetTime()); }},
      {"a date out of range", "keyDateArchived=13/45/2025 25:61:61\n",
       [](const auto& r) { EXPECT_EQ(r.m_archiveTime, 0); }},
      {"an empty date", "keyDateArchived=\n", [](const auto& r) { EXPECT_EQ(r.m_archiveTime, 0); }},
      {"a value without digits", "keyDeviceRecognized=abc\n", [](const auto& r) { EXPECT_EQ(r.m_recognizedId, 0); }},
      {"random bytes", std::string("\x01\xFF=\xFE\n\x00=x\n=\n\xC3\x28keySpeedDial0", 22),
       [](const auto& r) { EXPECT_EQ(r.m_recognizedId, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case text is decoded from bytes into a CString first, so the parser is handed text
    // rather than raw bytes.
    c.check(ParseSettingsArchive(CString(platform::DecodeAnsi(c.text))));
  }
}

// An archive is a few kilobytes; a file beyond the largest an archive may be
// is refused by its size, before it is read, and leaves the record fresh.
// The writer's widest archive (every number at its widest, every text at the
// most a device sends) stays far below that size.
TEST(SettingsArchiveReader, AFileBeyondTheLargestArchiveIsNotRead) {
  CDeviceSettings widest;
  // INT_MIN gives every number its longest decimal form, eleven characters.
  widest.m_managerMajor = widest.m_managerMinor = widest.m_recognizedId = INT_MIN;
  widest.m_firmware = FirmwareVersion{INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0};
  for (const ArchiveKey& key : SettingsArchiveKeys()) {
    if (key.field == ArchiveField::Flag) widest.*key.flag = INT_MIN;
  }
  for (int& word : widest.m_words) word = INT_MIN;
  // The euro sign takes three bytes in UTF-8, so 256 of them make 768 bytes for the name alone.
  widest.m_deviceName = CString(std::wstring(256, L'\u20AC'));
  for (CString& number : widest.m_speedDial) number = CString(std::wstring(58, L'\u20AC'));
  const std::size_t widestBytes = ComposeSettingsArchive(widest, CTime(2025, 3, 7, 14, 5, 9)).ToUtf8().size();
  // The widest archive must stay below one sixteenth of the size limit.
  EXPECT_LT(widestBytes * 16, kLargestSettingsArchiveBytes) << widestBytes;

  const std::string archive = "keyDeviceRecognized=20576\r\nkeyDeviceVersion=4.2\r\n";
  // The space padding makes the whole file exactly kLargestSettingsArchiveBytes long, so the
  // "beyond" case adds a single byte with one more LF.
  const std::string largest = archive + std::string(kLargestSettingsArchiveBytes - archive.size() - 2, ' ') + "\r\n";
  // The process id in the name keeps test processes running at the same time from sharing one
  // file.
  const fs::path file = fs::temp_directory_path() / ("varlo-archive-" + std::to_string(::getpid()));
  for (const bool beyond : {false, true}) {
    SCOPED_TRACE(beyond ? "a byte beyond" : "the largest");
    // The stream is a temporary, so it is closed and the file is complete before it is read.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << largest << (beyond ? "\n" : "");
    CDeviceSettings record;
    // m_plc is set to 7 beforehand, so its reading of 0 afterwards shows the record was reset
    // whether the file was read or refused.
    record.m_plc = 7;
    EXPECT_EQ(ReadSettingsArchiveFile(CString(platform::DecodeUtf8(file.string())), record), !beyond);
    // 20576 in the file is 0x5060, and it is taken only when the file is within the limit.
    EXPECT_EQ(record.m_recognizedId, beyond ? 0 : 0x5060);
    EXPECT_EQ(record.m_plc, 0);
  }
  fs::remove(file);
}

// The text is read in one pass, each line where it stands: four times the
// text takes about four times as long, up to the largest archive.
TEST(SettingsArchiveReader, ThePassGrowsInProportionToTheText) {
  const test_tools::PassGrowth growth = test_tools::MeasurePassGrowth(
      [](int scale) {
        // The pattern mixes a numbered word key, a flag key and a line without '=', so the timed
        // pass goes over each of these line kinds.
        return CString(test_tools::Repeated(L"keyBasicSettingNQ5V01=5\nkeyEDR=1\nx\n",
                                            static_cast<std::size_t>(scale) * kLargestSettingsArchiveBytes / 4));
      },
      [](const CString& text) { ParseSettingsArchive(text); }, 5);
  EXPECT_LT(growth.timeRatio, test_tools::kLinearGrowthBound);
}

class RestoreArchiveTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    StartWizard();
  }
  void WriteArchive(int productId, const std::string& text) {
    std::ofstream(platform::NativePath(SettingsArchivePath(productId)), std::ios::binary) << text;
  }
  CDialogFirmwareRestore& Panel() { return wizard->m_restorePage; }
};

TEST_F(RestoreArchiveTest, TheArchiveIsOfferedByProductAndVersionAndEachReadStartsAfresh) {
  Recognize(0x5060, 4, 2);
  // The check is marked done even though no file exists yet.
  EXPECT_EQ(Panel().ReadSettingsArchive(), 0);  // no file yet
  EXPECT_EQ(Panel().m_archiveChecked, 1);
  struct Case {
    const char* text;
    int offered;
  };
  const Case cases[] = {
      {"keyDeviceRecognized=20576\nkeyDeviceVersion=4.1\nkeyPLC=1\nkeyDeviceName=Old\n", 0},
      {"keyDeviceRecognized=20576\nkeyDeviceVersion=4.2\n", 1},
  };
  // Both cases write to the same path, so each one replaces the last; only the second matches the
  // recognised product 20576 (0x5060) and version 4.2.
  for (const Case& c : cases) {
    WriteArchive(0x5060, c.text);
    EXPECT_EQ(Panel().ReadSettingsArchive(), c.offered) << c.text;
  }
  // The second file has no PLC and no name: nothing of the first survives.
  EXPECT_EQ(Panel().m_archivedSettings.m_plc, 0);
  EXPECT_TRUE(Panel().m_archivedSettings.m_deviceName.IsEmpty());

  Recognize(0x4D35, 1, 1);
  WriteArchive(0x4D35, "keyDeviceRecognized=19765\nkeyDeviceVersion=1.1\n");
  EXPECT_EQ(Panel().ReadSettingsArchive(), 0);
  WriteArchive(0x4D35, "");
  EXPECT_EQ(Panel().ReadSettingsArchive(), 1);
}

// The page's list: name, ":" and value per row from the archive it read;
// only with the basic archived sub-page; a value the archive lacks shows "-".
TEST_F(RestoreArchiveTest, TheListShowsTheArchivedSettingsOfTheProduct) {
  Recognize(0x4210, 1, 0);
  // 16912 is 0x4210 and version 1.0 matches the recognition; word 0 is 0 and word 2 is 32768, the
  // value with only bit 15 set.
  WriteArchive(0x4210,
               "keyDeviceRecognized=16912\nkeyDeviceVersion=1.0\nkeyBasicSettingNQ5V01=0\n"
               "keyBasicSettingNQ5V03=32768\n");
  ASSERT_EQ(Panel().ReadSettingsArchive(), 1);
  // The sub-page setup is put in place directly, so only the basic archived sub-page is shown when
  // the list is filled.
  Panel().m_subPageCount = 1;
  Panel().m_subPageKinds[0] = SUBPAGE_BASIC;
  Panel().m_subPageIndex = 0;
  Panel().FillArchivedSettingList();
  CConfigListCtrl& list = Panel().m_settingList;
  ASSERT_EQ(list.GetItemCount(), 4);
  EXPECT_EQ(list.GetItemText(0, 0), L"VOX Phone");
  EXPECT_EQ(list.GetItemText(0, 1), L":");
  EXPECT_EQ(list.GetItemText(0, 2), L"Enabled") << "bit 15 of w2";
  EXPECT_EQ(list.GetItemText(3, 2), L"11") << "11 - w0, w0 held as 0";
  Panel().m_subPageKinds[0] = SUBPAGE_SPEED_DIAL;
  Panel().FillArchivedSettingList();
  EXPECT_EQ(list.GetItemCount(), 0) << "another sub-page: no rows";

  Recognize(0x5520, 2, 0);
  // 21792 is 0x5520, and version 2.0 matches the recognition.
  WriteArchive(0x5520, "keyDeviceRecognized=21792\nkeyDeviceVersion=2.0\nkeyAudioBoost=1\n");
  // The return value is not checked here; the row checks below show the archive was read.
  Panel().ReadSettingsArchive();
  Panel().m_subPageKinds[0] = SUBPAGE_BASIC;
  Panel().FillArchivedSettingList();
  ASSERT_EQ(list.GetItemCount(), 12);
  EXPECT_EQ(list.GetItemText(0, 2), L"Disabled") << "Audio Boost: w18 = 1";
  EXPECT_EQ(list.GetItemText(7, 2), L"-") << "VOX Sensitivity: the archive holds no w14";
}

}  // namespace
}  // namespace wizard_test
