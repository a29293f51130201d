// CDeviceSettings: everything the program knows about one connected device,
// as a plain value record. The wizard holds the values last read from or
// written to the device; each settings page holds a working copy and a
// factory-default snapshot; the restore panel holds one read from the archive.
//
// The configuration words w0 .. w56 are m_words[0] .. m_words[56]. Most are
// bit fields whose layout depends on the product family; the accessor members
// (setting_accessors.cpp) read and write them by their word, bits and coding.
#pragma once

#include <cstdint>
#include <span>

#include "model/firmware_range.h"
#include "model/firmware_version.h"
#include "model/setting_field.h"
#include "platform/cstring.h"
#include "platform/types.h"

constexpr int kConfigWordCount = 57;
constexpr int kSpeedDialCount = 3;
constexpr int kIdentityByteCount = 3;

// Configuration words with a meaning of their own.
constexpr int kWordAudioBoost = 18;
constexpr int kWordAutoStartRecording = 19;
constexpr int kWordHdIntercom = 20;
constexpr int kWordFmStationGuide = 21;
constexpr int kWordHdVoice = 22;
constexpr int kWordAudioSourcePriority = 23;
constexpr int kWordAudioVeilmix = 24;
constexpr int kWordBackgroundVolume = 25;
constexpr int kWordNavigationInterrupt = 30;
constexpr int kWordAutoOnOff = 31;
constexpr int kWordFmRadioFeature = 39;
constexpr int kWordSmartphoneConnection = 40;
// The FM radio block.
constexpr int kWordFmRegion = 41;
constexpr int kWordFmMagic = 42;
constexpr int kWordFmCurrentFrequency = 43;
constexpr int kWordFmCurrentPreset = 44;
constexpr int kWordFmFirstPreset = 45;
constexpr int kFmPresetCount = 10;
constexpr int kWordFmRds = 55;
constexpr int FM_MAGIC_CODE = 0x56E9;

// The feature switches packed into one 16-bit word for the device.
using FeatureWord = WORD;

class CDeviceSettings {
 public:
  CDeviceSettings() = default;

  // --- copy and comparison (device_settings.cpp) ---
  // Copies the settings; the firmware versions (without their extra byte)
  // only with withVersions. The hardware fields, the address and w26..w29 are
  // never copied.
  void CopyFrom(const CDeviceSettings& src, BOOL withVersions);
  // this.w[i] - other.w[i] at the first differing word of the group, else 0.
  int CompareBasicWords(const CDeviceSettings& other) const;          // w0..w9
  int CompareVoxSensitivityWords(const CDeviceSettings& other) const; // w14, w15
  int CompareSmartVolumeWords(const CDeviceSettings& other) const;    // w16, w17
  int CompareCameraWords(const CDeviceSettings& other) const;         // w10..w13
  // TRUE when a setting that this record's product uses differs from other;
  // full adds the FM radio block.
  BOOL IsDifferentFrom(const CDeviceSettings& other, BOOL full) const;

  // --- feature words (feature_word.cpp) ---
  FeatureWord GetFeatureWord() const;
  WORD GetExtraFeatureWord() const;
  WORD GetAutoStartRecordingFlag() const;

  // --- resets (default_settings.cpp, fm_radio.cpp) ---
  void SetDefaults(int productId, int fwMajor, int fwMinor);
  void ResetFmPresets(int productId, int fwMajor, int fwMinor);
  void ResetSpeedDial(int productId, int fwMajor, int fwMinor);

  // --- firmware (firmware_version.cpp), on m_firmware ---
  int CompareFirmwareVersion2(int major, int minor) const;
  int CompareFirmwareVersion3(int major, int minor, int secondary) const;
  int CompareFirmwareVersion4(int major, int minor, int secondaryType, int secondary) const;
  // The main firmware within range: a two-part range compares as
  // CompareFirmwareVersion2, a full one as CompareFirmwareVersion4.
  bool IsFirmwareIn(const FirmwareRange& range) const;
  int SetFirmwareVersionString(const CString& text);

  // --- setting accessors (setting_accessors.cpp) ---
  int GetField(SettingField field) const;
  void SetField(SettingField field, int value);

  int GetVoxPhoneW0At0() const;
  void SetVoxPhoneW0At0(int on);
  int GetVoicePromptW0At1() const;
  void SetVoicePromptW0At1(int on);
  int GetFmStationGuideW0At3() const;
  void SetFmStationGuideW0At3(int on);
  int GetVeilmixVolumeW0At4() const;
  void SetVeilmixVolumeW0At4(int on);
  int GetMeshReachOutW0At5() const;
  void SetMeshReachOutW0At5(int on);
  int GetAdaptiveLightW0At6() const;
  void SetAdaptiveLightW0At6(int on);
  int GetAudioBoostW0At7() const;
  void SetAudioBoostW0At7(int on);
  int GetAutoOnOffW0At8() const;
  void SetAutoOnOffW0At8(int on);
  int GetAutoPowerOffW0At9() const;
  void SetAutoPowerOffW0At9(int on);
  int GetHdSpeakerW1At9() const;
  void SetHdSpeakerW1At9(int on);
  void SetWord1Bit10(int on);
  void SetWord1Bit11(int on);
  void SetWord1Bit12(int on);
  int GetVoiceCommandW2At0() const;
  void SetVoiceCommandW2At0(int on);
  int GetFmStationGuideW2At5() const;
  void SetFmStationGuideW2At5(int on);
  int GetEightWayIntercomW2At6() const;
  void SetEightWayIntercomW2At6(int on);
  int GetAudioBoostW2At7() const;
  void SetAudioBoostW2At7(int on);
  int GetHushmarkControlW2At8() const;
  void SetHushmarkControlW2At8(int on);
  int GetWord2Bit9() const;
  void SetWord2Bit9(int on);
  int GetVoicePromptW2At10() const;
  void SetVoicePromptW2At10(int on);
  int GetAudioTandrelW2At11() const;
  void SetAudioTandrelW2At11(int on);
  int GetSidetoneW2At12() const;
  void SetSidetoneW2At12(int on);
  int GetHdIntercomW2At13() const;
  void SetHdIntercomW2At13(int on);
  int GetVoxPhoneW2At15() const;
  void SetVoxPhoneW2At15(int on);
  int GetWord4Bit15() const;
  void SetWord4Bit15(int on);
  int GetPhotoModeW10At0() const;
  void SetPhotoModeW10At0(int on);
  int GetTimelapseIntervalW10At4() const;
  void SetTimelapseIntervalW10At4(int on);
  int GetDateCaptionW10At5() const;
  void SetDateCaptionW10At5(int on);
  int GetSoundRecordingW10At6() const;
  void SetSoundRecordingW10At6(int on);
  int GetAutoCameraSleepW10At7() const;
  void SetAutoCameraSleepW10At7(int on);
  int GetRecordMusicW10At8() const;
  void SetRecordMusicW10At8(int on);
  int GetRecordFmRadioW10At9() const;
  void SetRecordFmRadioW10At9(int on);
  int GetRecordIntercomW10At10() const;
  void SetRecordIntercomW10At10(int on);
  int GetRecordPhoneW10At11() const;
  void SetRecordPhoneW10At11(int on);
  // 1 when none of the four recording sources (w10 bits 8..11) is on.
  int HasNoRecordingSource() const;

  int GetWord0() const;
  void SetWord0(int value);
  int GetVolumeW1() const;
  void SetVolumeW1(int value);
  int GetMicSensitivityW2() const;
  void SetMicSensitivityW2(int value);
  int GetMotionSensorSensitivityW3() const;
  void SetMotionSensorSensitivityW3(int value);
  int GetVoxSensitivityW14() const;
  void SetVoxSensitivityW14(int value);
  int GetSmartVolumeW16() const;
  void SetSmartVolumeW16(int value);
  int GetBackgroundVolumeW25() const;
  void SetBackgroundVolumeW25(int value);

  int GetAudioEqualizerW1At4To7() const;
  void SetAudioEqualizerW1At4To7(int value);
  int GetVoxSensitivityW1At8To11() const;
  void SetVoxSensitivityW1At8To11(int value);
  int GetVeilmixSensitivityW1At12To15() const;
  void SetVeilmixSensitivityW1At12To15(int value);

  int GetVoxSensitivityW1At0To2() const;
  void SetVoxSensitivityW1At0To2(int choice);
  int GetVeilmixSensitivityW1At7To9() const;
  void SetVeilmixSensitivityW1At7To9(int choice);
  int GetVoxSensitivityW1At9To11() const;
  void SetVoxSensitivityW1At9To11(int choice);
  int GetVeilmixSensitivityW1At11To13() const;
  void SetVeilmixSensitivityW1At11To13(int choice);
  int GetAudioEqualizerW1At4To6() const;
  void SetAudioEqualizerW1At4To6(int choice);
  int GetSmartVolumeW1At3To5() const;
  void SetSmartVolumeW1At3To5(int choice);
  int GetSmartVolumeW2At1To4() const;
  void SetSmartVolumeW2At1To4(int choice);
  int GetAudioEqualizerW1At5To8() const;
  void SetAudioEqualizerW1At5To8(int choice);
  int GetAudioEqualizerW3At11To14() const;
  void SetAudioEqualizerW3At11To14(int choice);
  int GetAudioEqualizerW3At11To13() const;
  void SetAudioEqualizerW3At11To13(int choice);
  int GetAudioEqualizerW4At12To14() const;
  void SetAudioEqualizerW4At12To14(int choice);
  int GetChannelSettingW3At6To9() const;
  void SetChannelSettingW3At6To9(int choice);  // callers pass list index + 1
  int GetSpeakerAccessoryW3At14To15() const;
  void SetSpeakerAccessoryW3At14To15(int choice);
  int GetSpeakerAccessoryW4At10To11() const;
  void SetSpeakerAccessoryW4At10To11(int choice);
  int GetSpeakerAccessoryW4At0To3() const;        // the raw code 0..15
  void SetSpeakerAccessoryW4At0To3(int choice);   // choice 0..4 stores 8 + choice
  int GetMicAccessoryW4At4To7() const;            // the raw code 0..15
  void SetMicAccessoryW4At4To7(int choice);       // choice 0..4 stores 8 + choice
  int GetVideoResolutionW10At2To3() const;
  void SetVideoResolutionW10At2To3(int choice);
  int GetVideoTaggingIntervalW12At0To1() const;
  void SetVideoTaggingIntervalW12At0To1(int choice);
  int GetLoopRecordingIntervalW12At2To3() const;
  void SetLoopRecordingIntervalW12At2To3(int choice);
  int GetVideoMicGainW12At4To5() const;
  void SetVideoMicGainW12At4To5(int choice);
  int GetEssConfigurationW2At0To1() const;
  void SetEssConfigurationW2At0To1(int choice);
  int GetEssSensitivityW2At2To3() const;
  void SetEssSensitivityW2At2To3(int choice);

  // Voice-prompt language, in the device's own language numbering.
  int GetDeviceLanguageW1At4To7() const;
  void SetDeviceLanguageW1At4To7(int code);
  int GetDeviceLanguageW3At0To3() const;
  void SetDeviceLanguageW3At0To3(int choice);
  int GetDeviceLanguageW1At0To3() const;
  void SetDeviceLanguageW1At0To3(int choice);
  // The stored code as the getter above reads it before its remap: codes 14
  // and 15 read as 0.
  int GetDeviceLanguageCodeW1At0To3() const;
  int GetDeviceLanguageW2At0To3() const;
  void SetDeviceLanguageW2At0To3(int choice);
  int IsDeviceLanguageHindi() const;
  void SetDeviceLanguageHindi(int choice);
  int GetDeviceLanguageW2() const;
  void SetDeviceLanguageW2(int value);
  // For a language list that lacks code 6 unless withEntry6.
  int GetDeviceLanguageIndexW2(BOOL withEntry6) const;
  void SetDeviceLanguageIndexW2(int index, BOOL withEntry6);
  // The same for a list without entry 6, as a rule table's accessor pair.
  int GetDeviceLanguageIndexW2WithoutEntry6() const { return GetDeviceLanguageIndexW2(FALSE); }
  void SetDeviceLanguageIndexW2WithoutEntry6(int index) { SetDeviceLanguageIndexW2(index, FALSE); }
  int IsDeviceLanguageChinese() const;
  void SetDeviceLanguageChinese(int choice);

  // Video mode: w10 bit 1 before firmware 2.0, w12 bits 6 and 7 from 2.0.
  int GetVideoMode() const;
  void SetVideoMode(int choice);

  // --- fields, in record order ---
  int m_managerMajor = 0;
  int m_managerMinor = 0;
  int m_recognizedId = 0;       // product id of the device
  CString m_identityText;
  CString m_hardwareText;       // "   |   H/W v%1d.%1d"
  CString m_deviceName;
  CString m_deviceAddress;      // 12 upper-case hexadecimal digits
  FirmwareVersion m_firmware;   // the main unit's; every version test uses it
  // Further bytes of the version reply; entry 0 switches the voice-prompt
  // language lists without code 6 off when non-zero.
  int m_identityBytes[kIdentityByteCount] = {};
  FirmwareVersion m_secondFirmware;
  FirmwareVersion m_thirdFirmware;
  int m_hardwareMajor = 0;
  int m_hardwareMinor = 0;
  std::int64_t m_archiveTime = 0;  // seconds since 1970
  int m_handsfreeVox = 0;
  int m_intercomVox = 0;
  int m_edr = 0;
  int m_voicePrompt = 0;
  int m_plc = 0;
  int m_bitpoolRate = 0;
  int m_microphoneBoost = 0;
  int m_sidetone = 0;
  int m_hushmarkControl = 0;
  int m_autoGainControl = 0;
  int m_radioTransmitGain = 0;    // 12 Low, 15 Medium, 17 High
  int m_audioChannelTimeout = 0;
  int m_words[kConfigWordCount] = {};
  CString m_speedDial[kSpeedDialCount];

 private:
  int LanguageChoiceFromCode(int code, bool remapA, bool remapB) const;
  int LanguageCodeFromChoice(int choice, bool remapA, bool remapB) const;
};

// The DEFAULT snapshots of the settings pages: dst becomes a copy of src with
// versions, then takes the factory settings, the FM reset or the emptied
// speed-dial numbers for src's product and firmware.
void MakeDefaultSettings(CDeviceSettings* dst, const CDeviceSettings* src);
void MakeDefaultFmSettings(CDeviceSettings* dst, const CDeviceSettings* src);
void MakeDefaultSpeedDial(CDeviceSettings* dst, const CDeviceSettings* src);

// Index of a radio transmit gain in the list "Low", "Medium", "High".
int RadioGainToIndex(int gain);

// The feature flags and their bits in a feature word (bits 0 to 10), the
// same for every product and both ways (writing and reading a device).
struct FeatureFlagBit {
  int CDeviceSettings::*flag;
  int bit;
};
std::span<const FeatureFlagBit> FeatureFlagBits();

// FM bands by region (w41), in 10 kHz units: the six lowest frequencies, the
// six highest, the six channel steps.
extern const int FmBandTable[3][6];
constexpr int kFmRegionCount = 6;
// 0 valid, 1 outside the region's band (or a region without a band), 2 off
// the region's channel grid.
int CheckFmFrequency(int region, int frequency);

// Device texts: 20 little-endian 16-bit words, one character per word.
constexpr int kDeviceTextWords = 20;
// The low byte of each word up to the first zero, read as ANSI text; returns
// the length of out.
int WordsToString(CString& out, const BYTE* words);
// The first 20 UTF-16 code units of text, then zero words; returns the number
// of bytes filled (2 x the units used).
int StringToWords(WORD words[kDeviceTextWords], const CString& text);
