// The bit fields of the configuration words that the settings rows read and
// write. Each field's word, bits and coding are one row of the table in
// setting_accessors.cpp, in the order of this enumeration; the named accessor
// members of CDeviceSettings are thin wrappers over GetField and SetField.
#pragma once

#include <cstdint>

enum class SettingField : std::uint8_t {
  // Switches: one bit, read as 0 or 1, set for any non-zero value.
  VoxPhoneW0At0,
  VoicePromptW0At1,
  FmStationGuideW0At3,
  VeilmixVolumeW0At4,
  MeshReachOutW0At5,
  AdaptiveLightW0At6,
  AudioBoostW0At7,
  AutoOnOffW0At8,
  AutoPowerOffW0At9,
  HdSpeakerW1At9,
  Word1Bit10,
  Word1Bit11,
  Word1Bit12,
  VoiceCommandW2At0,
  FmStationGuideW2At5,
  EightWayIntercomW2At6,
  AudioBoostW2At7,
  HushmarkControlW2At8,
  Word2Bit9,
  VoicePromptW2At10,
  AudioTandrelW2At11,
  SidetoneW2At12,
  HdIntercomW2At13,
  VoxPhoneW2At15,
  Word4Bit15,
  PhotoModeW10At0,
  VideoModeW10At1,  // the video mode before firmware 2.0
  TimelapseIntervalW10At4,
  DateCaptionW10At5,
  SoundRecordingW10At6,
  AutoCameraSleepW10At7,
  RecordMusicW10At8,
  RecordFmRadioW10At9,
  RecordIntercomW10At10,
  RecordPhoneW10At11,

  // Whole words.
  Word0,
  VolumeW1,
  MicSensitivityW2,
  MotionSensorSensitivityW3,
  VoxSensitivityW14,
  SmartVolumeW16,
  BackgroundVolumeW25,

  // Plain numbers: the setter stores the low bits of its argument.
  AudioEqualizerW1At4To7,
  VoxSensitivityW1At8To11,
  VeilmixSensitivityW1At12To15,
  RecordingSourcesW10At8To11,
  DeviceLanguageW2,  // the low 16 bits of w2

  // Coded choices: a range of accepted choices, a read-back rule for codes
  // outside it.
  VoxSensitivityW1At0To2,
  VeilmixSensitivityW1At7To9,
  VoxSensitivityW1At9To11,
  VeilmixSensitivityW1At11To13,
  AudioEqualizerW1At4To6,
  SmartVolumeW1At3To5,
  SmartVolumeW2At1To4,
  AudioEqualizerW1At5To8,
  AudioEqualizerW3At11To14,
  AudioEqualizerW3At11To13,
  AudioEqualizerW4At12To14,
  ChannelSettingW3At6To9,
  SpeakerAccessoryW3At14To15,
  SpeakerAccessoryW4At10To11,
  SpeakerAccessoryW4At0To3,
  MicAccessoryW4At4To7,
  VideoResolutionW10At2To3,
  VideoTaggingIntervalW12At0To1,
  LoopRecordingIntervalW12At2To3,
  VideoMicGainW12At4To5,
  VideoModeW12At6To7,  // the video mode from firmware 2.0
  EssConfigurationW2At0To1,
  EssSensitivityW2At2To3,
  DeviceLanguageW1At4To7,

  // Voice-prompt language codes before the per-product remaps.
  DeviceLanguageCodeW3At0To3,
  DeviceLanguageCodeW1At0To3,
  DeviceLanguageCodeW2At0To3,
  DeviceLanguageHindiW1At0To3,      // choice 1 stores code 14, any other 0
  DeviceLanguageChineseW2Low16,     // choice 1 stores code 7, any other 0

  Count
};

// The configuration word a field lives in, from the field table; -1 for
// Count (no field).
int SettingFieldWord(SettingField field);
