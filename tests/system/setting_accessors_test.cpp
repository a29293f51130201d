/*
 * Checks the CDeviceSettings accessors, each of which reads or writes one field of the
 * configuration words in m_words. A table of rows, one per accessor, names the word, the bits the
 * setter may touch, the accepted choices, a read-back offset and what an out-of-range value may
 * do. Two table-driven tests apply every probe value to records filled with bit patterns; they
 * check that only the allowed bits change and that getters return what setters stored. A decode
 * table fixes the choice each raw code reads as. The remaining tests trace single fields: coded
 * values, language remaps chosen by product id and the first identity byte, the low half of word
 * 2, a video mode whose word depends on the firmware major, and the recording-source check.
 */
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "model/device_settings.h"

namespace setting_accessors_test {

using Getter = int (CDeviceSettings::*)() const;
using Setter = void (CDeviceSettings::*)(int);

// What a setter does with a value outside its accepted choices.
enum Outside { kKeepsWord, kStoresSomething };

// Describes one accessor pair as the table-driven tests see it. A kKeepsWord row must leave its
// word untouched for values outside lo..hi, while a kStoresSomething row only has to stay inside
// its bits.
struct AccessorRow {
  const char* name;
  Getter get;  // null for setters without a getter
  Setter set;
  // The index into m_words of the word that holds the field.
  int word;
  std::uint32_t bits;  // the bits of the word the setter may change
  int lo;              // accepted choices lo..hi read back as choice + readOffset
  int hi;
  // Added to a choice to give what the getter returns; it is 8 for the two accessory fields in
  // word 4, whose getters return choice + 8.
  int readOffset;
  Outside outside;
};

// Builds the mask of bits first through last inclusive, working in 64 bits so that last = 31 does
// not shift a 32-bit one by 32. For example, Bits(4, 7) is (1 << 8) - 1 = 0xFF with the low (1 <<
// 4) - 1 = 0xF removed, giving 0xF0; Bits(0, 31) gives 0xFFFFFFFF.
constexpr std::uint32_t Bits(int first, int last) {
  return static_cast<std::uint32_t>(((1ull << (last + 1)) - 1) & ~((1ull << first) - 1));
}

using D = CDeviceSettings;

// Rows with Bits(0, 31) allow any change inside their word, so for whole words only the other
// words are checked. Rows with a null getter are skipped by the read-back test. The Hindi and
// Chinese rows take 0 and 1 as choices and read them back through their Is getters.
const AccessorRow kRows[] = {
    // Switches.
    {"VoxPhoneW0At0", &D::GetVoxPhoneW0At0, &D::SetVoxPhoneW0At0, 0, Bits(0, 0), 0, 1, 0, kStoresSomething},
    {"VoicePromptW0At1", &D::GetVoicePromptW0At1, &D::SetVoicePromptW0At1, 0, Bits(1, 1), 0, 1, 0, kStoresSomething},
    {"FmStationGuideW0At3", &D::GetFmStationGuideW0At3, &D::SetFmStationGuideW0At3, 0, Bits(3, 3), 0, 1, 0, kStoresSomething},
    {"VeilmixVolumeW0At4", &D::GetVeilmixVolumeW0At4, &D::SetVeilmixVolumeW0At4, 0, Bits(4, 4), 0, 1, 0, kStoresSomething},
    {"MeshReachOutW0At5", &D::GetMeshReachOutW0At5, &D::SetMeshReachOutW0At5, 0, Bits(5, 5), 0, 1, 0, kStoresSomething},
    {"AdaptiveLightW0At6", &D::GetAdaptiveLightW0At6, &D::SetAdaptiveLightW0At6, 0, Bits(6, 6), 0, 1, 0, kStoresSomething},
    {"AudioBoostW0At7", &D::GetAudioBoostW0At7, &D::SetAudioBoostW0At7, 0, Bits(7, 7), 0, 1, 0, kStoresSomething},
    {"AutoOnOffW0At8", &D::GetAutoOnOffW0At8, &D::SetAutoOnOffW0At8, 0, Bits(8, 8), 0, 1, 0, kStoresSomething},
    {"AutoPowerOffW0At9", &D::GetAutoPowerOffW0At9, &D::SetAutoPowerOffW0At9, 0, Bits(9, 9), 0, 1, 0, kStoresSomething},
    {"HdSpeakerW1At9", &D::GetHdSpeakerW1At9, &D::SetHdSpeakerW1At9, 1, Bits(9, 9), 0, 1, 0, kStoresSomething},
    {"Word1Bit10", nullptr, &D::SetWord1Bit10, 1, Bits(10, 10), 0, 1, 0, kStoresSomething},
    {"Word1Bit11", nullptr, &D::SetWord1Bit11, 1, Bits(11, 11), 0, 1, 0, kStoresSomething},
    {"Word1Bit12", nullptr, &D::SetWord1Bit12, 1, Bits(12, 12), 0, 1, 0, kStoresSomething},
    {"VoiceCommandW2At0", &D::GetVoiceCommandW2At0, &D::SetVoiceCommandW2At0, 2, Bits(0, 0), 0, 1, 0, kStoresSomething},
    {"FmStationGuideW2At5", &D::GetFmStationGuideW2At5, &D::SetFmStationGuideW2At5, 2, Bits(5, 5), 0, 1, 0, kStoresSomething},
    {"EightWayIntercomW2At6", &D::GetEightWayIntercomW2At6, &D::SetEightWayIntercomW2At6, 2, Bits(6, 6), 0, 1, 0, kStoresSomething},
    {"AudioBoostW2At7", &D::GetAudioBoostW2At7, &D::SetAudioBoostW2At7, 2, Bits(7, 7), 0, 1, 0, kStoresSomething},
    {"HushmarkControlW2At8", &D::GetHushmarkControlW2At8, &D::SetHushmarkControlW2At8, 2, Bits(8, 8), 0, 1, 0, kStoresSomething},
    {"Word2Bit9", &D::GetWord2Bit9, &D::SetWord2Bit9, 2, Bits(9, 9), 0, 1, 0, kStoresSomething},
    {"VoicePromptW2At10", &D::GetVoicePromptW2At10, &D::SetVoicePromptW2At10, 2, Bits(10, 10), 0, 1, 0, kStoresSomething},
    {"AudioTandrelW2At11", &D::GetAudioTandrelW2At11, &D::SetAudioTandrelW2At11, 2, Bits(11, 11), 0, 1, 0, kStoresSomething},
    {"SidetoneW2At12", &D::GetSidetoneW2At12, &D::SetSidetoneW2At12, 2, Bits(12, 12), 0, 1, 0, kStoresSomething},
    {"HdIntercomW2At13", &D::GetHdIntercomW2At13, &D::SetHdIntercomW2At13, 2, Bits(13, 13), 0, 1, 0, kStoresSomething},
    {"VoxPhoneW2At15", &D::GetVoxPhoneW2At15, &D::SetVoxPhoneW2At15, 2, Bits(15, 15), 0, 1, 0, kStoresSomething},
    {"Word4Bit15", &D::GetWord4Bit15, &D::SetWord4Bit15, 4, Bits(15, 15), 0, 1, 0, kStoresSomething},
    {"PhotoModeW10At0", &D::GetPhotoModeW10At0, &D::SetPhotoModeW10At0, 10, Bits(0, 0), 0, 1, 0, kStoresSomething},
    {"TimelapseIntervalW10At4", &D::GetTimelapseIntervalW10At4, &D::SetTimelapseIntervalW10At4, 10, Bits(4, 4), 0, 1, 0, kStoresSomething},
    {"DateCaptionW10At5", &D::GetDateCaptionW10At5, &D::SetDateCaptionW10At5, 10, Bits(5, 5), 0, 1, 0, kStoresSomething},
    {"SoundRecordingW10At6", &D::GetSoundRecordingW10At6, &D::SetSoundRecordingW10At6, 10, Bits(6, 6), 0, 1, 0, kStoresSomething},
    {"AutoCameraSleepW10At7", &D::GetAutoCameraSleepW10At7, &D::SetAutoCameraSleepW10At7, 10, Bits(7, 7), 0, 1, 0, kStoresSomething},
    {"RecordMusicW10At8", &D::GetRecordMusicW10At8, &D::SetRecordMusicW10At8, 10, Bits(8, 8), 0, 1, 0, kStoresSomething},
    {"RecordFmRadioW10At9", &D::GetRecordFmRadioW10At9, &D::SetRecordFmRadioW10At9, 10, Bits(9, 9), 0, 1, 0, kStoresSomething},
    {"RecordIntercomW10At10", &D::GetRecordIntercomW10At10, &D::SetRecordIntercomW10At10, 10, Bits(10, 10), 0, 1, 0, kStoresSomething},
    {"RecordPhoneW10At11", &D::GetRecordPhoneW10At11, &D::SetRecordPhoneW10At11, 10, Bits(11, 11), 0, 1, 0, kStoresSomething},
    // Whole words.
    {"Word0", &D::GetWord0, &D::SetWord0, 0, Bits(0, 31), -3, 3, 0, kStoresSomething},
    {"VolumeW1", &D::GetVolumeW1, &D::SetVolumeW1, 1, Bits(0, 31), -3, 3, 0, kStoresSomething},
    {"MicSensitivityW2", &D::GetMicSensitivityW2, &D::SetMicSensitivityW2, 2, Bits(0, 31), -3, 3, 0, kStoresSomething},
    {"MotionSensorSensitivityW3", &D::GetMotionSensorSensitivityW3, &D::SetMotionSensorSensitivityW3, 3, Bits(0, 31), -3, 3, 0, kStoresSomething},
    {"VoxSensitivityW14", &D::GetVoxSensitivityW14, &D::SetVoxSensitivityW14, 14, Bits(0, 31), -3, 3, 0, kStoresSomething},
    {"SmartVolumeW16", &D::GetSmartVolumeW16, &D::SetSmartVolumeW16, 16, Bits(0, 31), -3, 3, 0, kStoresSomething},
    {"BackgroundVolumeW25", nullptr, &D::SetBackgroundVolumeW25, 25, Bits(0, 31), -3, 3, 0, kStoresSomething},
    // Plain numbers.
    {"AudioEqualizerW1At4To7", &D::GetAudioEqualizerW1At4To7, &D::SetAudioEqualizerW1At4To7, 1, Bits(4, 7), 0, 15, 0, kStoresSomething},
    {"VoxSensitivityW1At8To11", &D::GetVoxSensitivityW1At8To11, &D::SetVoxSensitivityW1At8To11, 1, Bits(8, 11), 0, 15, 0, kStoresSomething},
    {"VeilmixSensitivityW1At12To15", &D::GetVeilmixSensitivityW1At12To15, &D::SetVeilmixSensitivityW1At12To15, 1, Bits(12, 15), 0, 15, 0, kStoresSomething},
    {"DeviceLanguageW2", &D::GetDeviceLanguageW2, &D::SetDeviceLanguageW2, 2, Bits(0, 15), 0, 300, 0, kStoresSomething},
    // Coded choices.
    {"VoxSensitivityW1At0To2", &D::GetVoxSensitivityW1At0To2, &D::SetVoxSensitivityW1At0To2, 1, Bits(0, 2), 0, 5, 0, kKeepsWord},
    {"VeilmixSensitivityW1At7To9", &D::GetVeilmixSensitivityW1At7To9, &D::SetVeilmixSensitivityW1At7To9, 1, Bits(7, 9), 0, 5, 0, kKeepsWord},
    {"VoxSensitivityW1At9To11", &D::GetVoxSensitivityW1At9To11, &D::SetVoxSensitivityW1At9To11, 1, Bits(9, 11), 0, 5, 0, kKeepsWord},
    {"VeilmixSensitivityW1At11To13", &D::GetVeilmixSensitivityW1At11To13, &D::SetVeilmixSensitivityW1At11To13, 1, Bits(11, 13), 0, 5, 0, kKeepsWord},
    {"AudioEqualizerW1At4To6", &D::GetAudioEqualizerW1At4To6, &D::SetAudioEqualizerW1At4To6, 1, Bits(4, 6), 0, 5, 0, kKeepsWord},
    {"SmartVolumeW1At3To5", &D::GetSmartVolumeW1At3To5, &D::SetSmartVolumeW1At3To5, 1, Bits(3, 5), 0, 3, 0, kKeepsWord},
    {"SmartVolumeW2At1To4", &D::GetSmartVolumeW2At1To4, &D::SetSmartVolumeW2At1To4, 2, Bits(1, 4), 0, 3, 0, kKeepsWord},
    {"AudioEqualizerW1At5To8", &D::GetAudioEqualizerW1At5To8, &D::SetAudioEqualizerW1At5To8, 1, Bits(5, 8), 0, 4, 0, kKeepsWord},
    {"AudioEqualizerW3At11To14", &D::GetAudioEqualizerW3At11To14, &D::SetAudioEqualizerW3At11To14, 3, Bits(11, 14), 0, 4, 0, kKeepsWord},
    {"AudioEqualizerW3At11To13", &D::GetAudioEqualizerW3At11To13, &D::SetAudioEqualizerW3At11To13, 3, Bits(11, 13), 0, 4, 0, kKeepsWord},
    {"AudioEqualizerW4At12To14", &D::GetAudioEqualizerW4At12To14, &D::SetAudioEqualizerW4At12To14, 4, Bits(12, 14), 0, 4, 0, kKeepsWord},
    {"ChannelSettingW3At6To9", &D::GetChannelSettingW3At6To9, &D::SetChannelSettingW3At6To9, 3, Bits(6, 9), 1, 9, 0, kKeepsWord},
    {"SpeakerAccessoryW3At14To15", &D::GetSpeakerAccessoryW3At14To15, &D::SetSpeakerAccessoryW3At14To15, 3, Bits(14, 15), 0, 3, 0, kKeepsWord},
    {"SpeakerAccessoryW4At10To11", &D::GetSpeakerAccessoryW4At10To11, &D::SetSpeakerAccessoryW4At10To11, 4, Bits(10, 11), 0, 3, 0, kKeepsWord},
    {"SpeakerAccessoryW4At0To3", &D::GetSpeakerAccessoryW4At0To3, &D::SetSpeakerAccessoryW4At0To3, 4, Bits(0, 3), 0, 4, 8, kKeepsWord},
    {"MicAccessoryW4At4To7", &D::GetMicAccessoryW4At4To7, &D::SetMicAccessoryW4At4To7, 4, Bits(4, 7), 0, 4, 8, kKeepsWord},
    {"VideoResolutionW10At2To3", &D::GetVideoResolutionW10At2To3, &D::SetVideoResolutionW10At2To3, 10, Bits(2, 3), 0, 2, 0, kKeepsWord},
    {"VideoTaggingIntervalW12At0To1", &D::GetVideoTaggingIntervalW12At0To1, &D::SetVideoTaggingIntervalW12At0To1, 12, Bits(0, 1), 0, 2, 0, kKeepsWord},
    {"LoopRecordingIntervalW12At2To3", &D::GetLoopRecordingIntervalW12At2To3, &D::SetLoopRecordingIntervalW12At2To3, 12, Bits(2, 3), 0, 2, 0, kKeepsWord},
    {"VideoMicGainW12At4To5", &D::GetVideoMicGainW12At4To5, &D::SetVideoMicGainW12At4To5, 12, Bits(4, 5), 0, 2, 0, kKeepsWord},
    {"EssConfigurationW2At0To1", &D::GetEssConfigurationW2At0To1, &D::SetEssConfigurationW2At0To1, 2, Bits(0, 1), 0, 3, 0, kStoresSomething},
    {"EssSensitivityW2At2To3", &D::GetEssSensitivityW2At2To3, &D::SetEssSensitivityW2At2To3, 2, Bits(2, 3), 1, 3, 0, kStoresSomething},
    // Voice-prompt languages (a product without remap).
    {"DeviceLanguageW1At4To7", &D::GetDeviceLanguageW1At4To7, &D::SetDeviceLanguageW1At4To7, 1, Bits(4, 7), 0, 10, 0, kKeepsWord},
    {"DeviceLanguageW3At0To3", &D::GetDeviceLanguageW3At0To3, &D::SetDeviceLanguageW3At0To3, 3, Bits(0, 3), 0, 12, 0, kKeepsWord},
    {"DeviceLanguageW1At0To3", &D::GetDeviceLanguageW1At0To3, &D::SetDeviceLanguageW1At0To3, 1, Bits(0, 3), 0, 13, 0, kKeepsWord},
    {"DeviceLanguageW2At0To3", &D::GetDeviceLanguageW2At0To3, &D::SetDeviceLanguageW2At0To3, 2, Bits(0, 3), 0, 12, 0, kKeepsWord},
    {"DeviceLanguageHindi", &D::IsDeviceLanguageHindi, &D::SetDeviceLanguageHindi, 1, Bits(0, 3), 0, 1, 0, kStoresSomething},
    {"DeviceLanguageChinese", &D::IsDeviceLanguageChinese, &D::SetDeviceLanguageChinese, 2, Bits(0, 15), 0, 1, 0, kStoresSomething},
};

// Word patterns every setter is tried on.
const std::uint32_t kPatterns[] = {0x00000000u, 0xFFFFFFFFu, 0xA5A5A5A5u, 0x5A5A5A5Au, 0x0000FFFFu};

// Covers extremes, negatives and values just past the 8- and 16-bit widths. It adds 0 to 20, which
// covers the accepted choices of every row except DeviceLanguageW2, plus the values just beyond
// them.
std::vector<int> ProbeValues() {
  std::vector<int> values = {INT_MIN, -65536, -17, -9, -8, -2, -1, 255, 256, 65535, 65536, 0x12345, INT_MAX};
  for (int v = 0; v <= 20; ++v) values.push_back(v);
  return values;
}

// Fills every word with the pattern XORed with the word's index, so neighbouring words differ and
// a write to the wrong word shows up as a change there.
CDeviceSettings PatternRecord(std::uint32_t pattern) {
  CDeviceSettings r;
  r.m_recognizedId = 0x5410;  // a product without language remaps
  for (int i = 0; i < kConfigWordCount; ++i) r.m_words[i] = static_cast<int>(pattern ^ static_cast<std::uint32_t>(i));
  return r;
}

TEST(SettingAccessorsTest, EverySetterChangesOnlyItsOwnBits) {
  for (const AccessorRow& row : kRows) {
    for (const std::uint32_t pattern : kPatterns) {
      for (const int value : ProbeValues()) {
        // Each probe gets a fresh record, so every setter call starts from the untouched pattern.
        const CDeviceSettings before = PatternRecord(pattern);
        CDeviceSettings after = before;
        (after.*row.set)(value);
        for (int i = 0; i < kConfigWordCount; ++i) {
          // These are the bits that differ between before and after. In the row's own word only
          // its mask may differ, and in every other word nothing may; for
          // SetVoxSensitivityW1At0To2 that means bits 0..2 of word 1.
          const std::uint32_t changed =
              static_cast<std::uint32_t>(before.m_words[i]) ^ static_cast<std::uint32_t>(after.m_words[i]);
          const std::uint32_t allowed = i == row.word ? row.bits : 0u;
          EXPECT_EQ(changed & ~allowed, 0u) << row.name << "(" << value << ") changed w" << i;
        }
        // A kKeepsWord setter given a value outside lo..hi must leave its whole word as it was,
        // not merely stay inside its bits.
        if (row.outside == kKeepsWord && (value < row.lo || value > row.hi)) {
          EXPECT_EQ(after.m_words[row.word], before.m_words[row.word]) << row.name << "(" << value << ")";
        }
      }
    }
  }
}

// Each accepted choice is stored on every pattern, so getters are read with the neighbouring bits
// both clear and set; rows without a getter are skipped.
TEST(SettingAccessorsTest, GettersReadBackWhatTheSettersStore) {
  for (const AccessorRow& row : kRows) {
    if (!row.get) continue;
    for (const std::uint32_t pattern : kPatterns) {
      for (int choice = row.lo; choice <= row.hi; ++choice) {
        CDeviceSettings r = PatternRecord(pattern);
        (r.*row.set)(choice);
        EXPECT_EQ((r.*row.get)(), choice + row.readOffset) << row.name << "(" << choice << ")";
      }
    }
  }
}

// A field's every code and the choice its getter reads.
struct DecodeRow {
  const char* name;
  Getter get;
  int word;
  // The position of the field's lowest bit within the word.
  int shift;
  std::vector<int> choices;  // by code 0, 1, 2, ...
};

// Each row lists what every raw code of the field reads as, and the list length is the number of
// codes: 8 for three bits, 16 for four. In sensitivity, codes 6 and 7 read as 3. In upTo4Of8,
// codes 5 to 7 read as 0. EssSensitivity reads code 0 as 2.
TEST(SettingAccessorsTest, GettersMapCodesOutsideTheirList) {
  const std::vector<int> sensitivity = {0, 1, 2, 3, 4, 5, 3, 3};
  const std::vector<int> upTo4Of8 = {0, 1, 2, 3, 4, 0, 0, 0};
  const std::vector<int> upTo4Of16 = {0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<int> twoBits = {0, 1, 2, 0};
  const DecodeRow rows[] = {
      {"VoxSensitivityW1At0To2", &D::GetVoxSensitivityW1At0To2, 1, 0, sensitivity},
      {"VeilmixSensitivityW1At7To9", &D::GetVeilmixSensitivityW1At7To9, 1, 7, sensitivity},
      {"VoxSensitivityW1At9To11", &D::GetVoxSensitivityW1At9To11, 1, 9, sensitivity},
      {"VeilmixSensitivityW1At11To13", &D::GetVeilmixSensitivityW1At11To13, 1, 11, sensitivity},
      {"AudioEqualizerW1At4To6", &D::GetAudioEqualizerW1At4To6, 1, 4, sensitivity},
      {"SmartVolumeW1At3To5", &D::GetSmartVolumeW1At3To5, 1, 3, {0, 1, 2, 3, 3, 3, 3, 3}},
      {"SmartVolumeW2At1To4", &D::GetSmartVolumeW2At1To4, 2, 1, {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"AudioEqualizerW1At5To8", &D::GetAudioEqualizerW1At5To8, 1, 5, upTo4Of16},
      {"AudioEqualizerW3At11To14", &D::GetAudioEqualizerW3At11To14, 3, 11, upTo4Of16},
      {"AudioEqualizerW3At11To13", &D::GetAudioEqualizerW3At11To13, 3, 11, upTo4Of8},
      {"AudioEqualizerW4At12To14", &D::GetAudioEqualizerW4At12To14, 4, 12, upTo4Of8},
      {"ChannelSettingW3At6To9", &D::GetChannelSettingW3At6To9, 3, 6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0}},
      {"SpeakerAccessoryW4At0To3", &D::GetSpeakerAccessoryW4At0To3, 4, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"VideoResolutionW10At2To3", &D::GetVideoResolutionW10At2To3, 10, 2, twoBits},
      {"VideoTaggingIntervalW12At0To1", &D::GetVideoTaggingIntervalW12At0To1, 12, 0, twoBits},
      {"LoopRecordingIntervalW12At2To3", &D::GetLoopRecordingIntervalW12At2To3, 12, 2, twoBits},
      {"VideoMicGainW12At4To5", &D::GetVideoMicGainW12At4To5, 12, 4, twoBits},
      {"EssConfigurationW2At0To1", &D::GetEssConfigurationW2At0To1, 2, 0, {0, 1, 2, 3}},
      {"EssSensitivityW2At2To3", &D::GetEssSensitivityW2At2To3, 2, 2, {2, 1, 2, 3}},
      {"DeviceLanguageW1At4To7", &D::GetDeviceLanguageW1At4To7, 1, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0}},
      {"DeviceLanguageW3At0To3", &D::GetDeviceLanguageW3At0To3, 3, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"DeviceLanguageW1At0To3", &D::GetDeviceLanguageW1At0To3, 1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 0}},
      {"DeviceLanguageW2At0To3", &D::GetDeviceLanguageW2At0To3, 2, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0}},
      {"DeviceLanguageHindi", &D::IsDeviceLanguageHindi, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
  };
  for (const DecodeRow& row : rows) {
    for (int code = 0; code < static_cast<int>(row.choices.size()); ++code) {
      for (const std::uint32_t pattern : {0x00000000u, 0xFFFFFFFFu}) {
        // The field holds the code; every other bit of the word holds the pattern.
        const std::uint32_t fieldMask = static_cast<std::uint32_t>(row.choices.size() - 1) << row.shift;
        CDeviceSettings r = PatternRecord(pattern);
        r.m_words[row.word] = static_cast<int>((pattern & ~fieldMask) | (static_cast<std::uint32_t>(code) << row.shift));
        EXPECT_EQ((r.*row.get)(), row.choices[static_cast<std::size_t>(code)]) << row.name << " code " << code;
      }
    }
  }
}

// Traces the coded fields one at a time, each starting from words set by hand.
TEST(SettingAccessorsTest, CodedFieldEdgeCases) {
  CDeviceSettings r;
  // Code 6 in bits 0..2 reads as choice 3. Choice 6 is refused, so the word keeps its 6.
  r.m_words[1] = 6;
  EXPECT_EQ(r.GetVoxSensitivityW1At0To2(), 3);
  r.SetVoxSensitivityW1At0To2(6);
  EXPECT_EQ(r.m_words[1], 6);
  r.m_words[1] = 0xFFFF;
  // Choice 5 is stored as code 5: 0xFFFF with bits 0..2 replaced by 101 gives 0xFFFD.
  r.SetVoxSensitivityW1At0To2(5);
  EXPECT_EQ(r.m_words[1], 0xFFFD);

  r.m_words[1] = 0xFFFF;
  // Choice 0 clears bits 3..5: 0xFFFF & ~0x38 = 0xFFC7.
  r.SetSmartVolumeW1At3To5(0);
  EXPECT_EQ(r.m_words[1], 0xFFC7);
  // 0x20 >> 3 is code 4, which reads as 3.
  r.m_words[1] = 0x20;
  EXPECT_EQ(r.GetSmartVolumeW1At3To5(), 3);

  r.m_words[3] = 0x1234;
  // Choice 0 is below this field's lo of 1, so the word stays 0x1234.
  r.SetChannelSettingW3At6To9(0);
  EXPECT_EQ(r.m_words[3], 0x1234);
  r.m_words[3] = 0;
  r.SetChannelSettingW3At6To9(9);
  EXPECT_EQ(r.m_words[3], 9 << 6);

  r.m_words[4] = 0;
  // Choice 0 is stored as code 8 in bits 4..7, and the getter returns 8, which is the table row's
  // readOffset.
  r.SetMicAccessoryW4At4To7(0);
  EXPECT_EQ(r.m_words[4], 8 << 4);
  EXPECT_EQ(r.GetMicAccessoryW4At4To7(), 8);
  // Speaker choice 4 becomes code 12 in bits 0..3, and the mic field's 8 << 4 is kept.
  r.SetSpeakerAccessoryW4At0To3(4);
  EXPECT_EQ(r.m_words[4], (8 << 4) | 12);
  r.SetSpeakerAccessoryW4At0To3(-1);  // a list without a selection
  EXPECT_EQ(r.m_words[4], (8 << 4) | 12);

  // Word 0x4 holds code 1 in bits 2..3. Choices 0, 2, 7 and -1 all end as code 2, which is 0x8.
  for (const int choice : {0, 2, 7, -1}) {
    r.m_words[2] = 0x4;
    r.SetEssSensitivityW2At2To3(choice);
    EXPECT_EQ(r.m_words[2], 0x8) << choice;
  }
  r.m_words[2] = 0x7;
  // Choice 4 is outside 0..3; bits 0..1 of 0x7 end clear while bit 2 is kept, giving 0x4.
  r.SetEssConfigurationW2At0To1(4);
  EXPECT_EQ(r.m_words[2], 0x4);

  r.m_words[1] = 0xFF0F;
  r.SetAudioEqualizerW1At4To7(16);  // only the low four bits are kept
  EXPECT_EQ(r.m_words[1], 0xFF0F);
  // 0x13 keeps its low four bits, which are 3, and they land in bits 4..7: 0xFF0F | 0x30 = 0xFF3F.
  r.SetAudioEqualizerW1At4To7(0x13);
  EXPECT_EQ(r.m_words[1], 0xFF3F);
}

TEST(SettingAccessorsTest, LanguageRemapAWithoutCodeSix) {
  // Applies to product 0x3340 with first identity byte 0. On word 1, choices from 6 up are stored
  // one code higher, so code 6 is never written: choice 6 gives code 7 and choice 12 gives 13.
  // Choice 13 would need code 14, which is outside the list, so the word is kept.
  CDeviceSettings r;
  r.m_recognizedId = 0x3340;
  r.m_identityBytes[0] = 0;

  r.m_words[1] = 0xAB00;
  r.SetDeviceLanguageW1At0To3(6);
  EXPECT_EQ(r.m_words[1], 0xAB07);
  r.SetDeviceLanguageW1At0To3(12);
  EXPECT_EQ(r.m_words[1], 0xAB0D);
  r.SetDeviceLanguageW1At0To3(13);  // code 14 is outside the list
  EXPECT_EQ(r.m_words[1], 0xAB0D);
  r.SetDeviceLanguageW1At0To3(5);
  EXPECT_EQ(r.m_words[1], 0xAB05);
  // Reading undoes the shift: codes 5 and 6 both read as 5, 7 reads as 6, 13 reads as 12, and 14
  // reads as 0.
  for (const auto& [code, choice] : {std::pair{5, 5}, {6, 5}, {7, 6}, {13, 12}, {14, 0}}) {
    r.m_words[1] = code;
    EXPECT_EQ(r.GetDeviceLanguageW1At0To3(), choice) << code;
  }

  r.m_words[2] = 0;
  // Word 2's field follows the same shift: choice 11 becomes code 12, choice 12 would need 13 and
  // is refused, and code 12 reads back as 11.
  r.SetDeviceLanguageW2At0To3(11);
  EXPECT_EQ(r.m_words[2], 12);
  r.SetDeviceLanguageW2At0To3(12);  // code 13 is outside the list
  EXPECT_EQ(r.m_words[2], 12);
  EXPECT_EQ(r.GetDeviceLanguageW2At0To3(), 11);

  r.m_words[3] = 0;
  // Word 3 follows it as well: choice 6 is stored as 7 and reads back as 6.
  r.SetDeviceLanguageW3At0To3(6);
  EXPECT_EQ(r.m_words[3], 7);
  EXPECT_EQ(r.GetDeviceLanguageW3At0To3(), 6);

  // A non-zero first identity byte switches the remap off.
  r.m_identityBytes[0] = 1;
  r.SetDeviceLanguageW1At0To3(6);
  EXPECT_EQ(r.m_words[1] & 0xF, 6);
  EXPECT_EQ(r.GetDeviceLanguageW1At0To3(), 6);

  // Products 0x3310..0x3330 remap only the w3 field.
  CDeviceSettings w3Only;
  w3Only.m_recognizedId = 0x3320;
  w3Only.SetDeviceLanguageW3At0To3(6);
  EXPECT_EQ(w3Only.m_words[3], 7);
  // For this product, word 1 is stored without the shift.
  w3Only.SetDeviceLanguageW1At0To3(6);
  EXPECT_EQ(w3Only.m_words[1], 6);
}

// Applies to product 0x3170, word 3. Choices 9 and 10 go to codes 11 and 12, while choices 11 and
// 12 are stored as themselves. The bits above the field, 0x70, are kept.
TEST(SettingAccessorsTest, LanguageRemapBEndsWithCodesElevenAndTwelve) {
  CDeviceSettings r;
  r.m_recognizedId = 0x3170;
  const std::pair<int, int> stores[] = {{8, 8}, {9, 11}, {10, 12}, {11, 11}, {12, 12}};
  for (const auto& [choice, code] : stores) {
    r.m_words[3] = 0x70;
    r.SetDeviceLanguageW3At0To3(choice);
    EXPECT_EQ(r.m_words[3], 0x70 | code) << choice;
  }
  // Choice 13 leaves the field at 12, the code the loop stored last.
  r.SetDeviceLanguageW3At0To3(13);
  EXPECT_EQ(r.m_words[3], 0x70 | 12);
  // Codes 11 and 12 read as 9 and 10, codes 9 and 10 read as themselves, and 15 reads as 15.
  const std::pair<int, int> reads[] = {{9, 9}, {10, 10}, {11, 9}, {12, 10}, {15, 15}};
  for (const auto& [code, choice] : reads) {
    r.m_words[3] = code;
    EXPECT_EQ(r.GetDeviceLanguageW3At0To3(), choice) << code;
  }
}

TEST(SettingAccessorsTest, LanguageWordTwoLowHalf) {
  // The upper half 0xBEEF is kept through every call. With FALSE, choice 6 is stored as code 7 and
  // read back as 6, while reading with TRUE gives the raw 7. With TRUE, choice 6 is stored raw as
  // 6.
  CDeviceSettings r;
  r.m_words[2] = static_cast<int>(0xBEEF0000u);
  r.SetDeviceLanguageIndexW2(6, FALSE);
  EXPECT_EQ(static_cast<std::uint32_t>(r.m_words[2]), 0xBEEF0007u);
  EXPECT_EQ(r.GetDeviceLanguageIndexW2(FALSE), 6);
  EXPECT_EQ(r.GetDeviceLanguageIndexW2(TRUE), 7);
  r.SetDeviceLanguageIndexW2(5, FALSE);
  EXPECT_EQ(r.GetDeviceLanguageIndexW2(FALSE), 5);
  r.SetDeviceLanguageIndexW2(6, TRUE);
  EXPECT_EQ(static_cast<std::uint32_t>(r.m_words[2]), 0xBEEF0006u);
  EXPECT_EQ(r.GetDeviceLanguageIndexW2(FALSE), 6);  // codes below 7 read unchanged

  // Only the low 16 bits of 0x12345 are stored, so the getter returns 0x2345.
  r.SetDeviceLanguageW2(0x12345);
  EXPECT_EQ(static_cast<std::uint32_t>(r.m_words[2]), 0xBEEF2345u);
  EXPECT_EQ(r.GetDeviceLanguageW2(), 0x2345);

  // Chinese 1 sets the low half to 7; the value 2 clears it, after which it reads 0.
  r.SetDeviceLanguageChinese(1);
  EXPECT_EQ(static_cast<std::uint32_t>(r.m_words[2]), 0xBEEF0007u);
  EXPECT_EQ(r.IsDeviceLanguageChinese(), 1);
  r.SetDeviceLanguageChinese(2);
  EXPECT_EQ(static_cast<std::uint32_t>(r.m_words[2]), 0xBEEF0000u);
  EXPECT_EQ(r.IsDeviceLanguageChinese(), 0);

  r.m_words[1] = 0x50;
  // Hindi 1 puts code 14 (0xE) in bits 0..3 of word 1; 3 clears those bits and keeps 0x50.
  r.SetDeviceLanguageHindi(1);
  EXPECT_EQ(r.m_words[1], 0x5E);
  r.SetDeviceLanguageHindi(3);
  EXPECT_EQ(r.m_words[1], 0x50);
}

// Below firmware 2.0 the mode lives in word 10 and word 12 is untouched: mode 2 makes word 10 0x2,
// which reads back as 1. From 2.0 the mode lives in bits 6..7 of word 12: 1 is 0x40, 2 is 0x80, 0
// clears both, both bits set read as 0, and 3 is refused; word 10 is untouched.
TEST(SettingAccessorsTest, VideoModeMovesWithFirmwareTwo) {
  CDeviceSettings old;
  old.m_firmware = {1, 9, 0, 0, 0};
  old.m_words[12] = 0xC0;
  old.SetVideoMode(2);
  EXPECT_EQ(old.m_words[10], 0x2);
  EXPECT_EQ(old.m_words[12], 0xC0);
  EXPECT_EQ(old.GetVideoMode(), 1);
  old.SetVideoMode(0);
  EXPECT_EQ(old.m_words[10], 0);
  EXPECT_EQ(old.GetVideoMode(), 0);

  CDeviceSettings current;
  current.m_firmware = {2, 0, 0, 0, 0};
  current.m_words[10] = 0x2;
  current.m_words[12] = 0x40;
  current.SetVideoMode(2);
  EXPECT_EQ(current.m_words[12], 0x80);
  EXPECT_EQ(current.m_words[10], 0x2);
  EXPECT_EQ(current.GetVideoMode(), 2);
  current.SetVideoMode(3);  // not a mode: unchanged
  EXPECT_EQ(current.m_words[12], 0x80);
  current.SetVideoMode(1);
  EXPECT_EQ(current.m_words[12], 0x40);
  current.m_words[12] = 0xC0;
  EXPECT_EQ(current.GetVideoMode(), 0);
  current.SetVideoMode(0);
  EXPECT_EQ(current.m_words[12], 0);
}

// Bits 8..11 of word 10 are the four sources, tested one at a time. The result is 1 with all four
// clear, whatever the other bits hold (0xFF and 0xFFFFF0FF show this), and 0 with any single one
// set.
TEST(SettingAccessorsTest, HasNoRecordingSource) {
  CDeviceSettings r;
  r.m_words[10] = 0x0FF;
  EXPECT_EQ(r.HasNoRecordingSource(), 1);
  for (const int source : {0x100, 0x200, 0x400, 0x800}) {
    r.m_words[10] = source;
    EXPECT_EQ(r.HasNoRecordingSource(), 0) << source;
  }
  r.m_words[10] = static_cast<int>(0xFFFFF0FFu);
  EXPECT_EQ(r.HasNoRecordingSource(), 1);
}

}  // namespace setting_accessors_test
