// The places in the record that the rule tables of several sides (or
// several families) name, one name each. A place one table alone names
// stays beside that table, or is written where it is used.
#pragma once

#include "model/settings/vocabulary.h"

// --- bits of the 0x31xx/0x32xx units -------------------------------------------------

inline constexpr Pos kAudioBoostBit = WordBit(0, 10);
inline constexpr Pos kHdIntercomBit = WordBit(0, 11);
// The Bluetooth intercom audio mix (its label: Audio Tandrel).
inline constexpr Pos kIntercomMixBit = WordBit(1, 11);
// The HD speaker accessory of 0x3310, 0x3330 and the 0x3420 family.
inline constexpr Pos kHdSpeakerW1Bit13 = WordBit(1, 13);
inline constexpr Pos kHdVoiceBit = WordBit(3, 10);
// 0x3110 and 0x3112 keep the HD speaker accessory where the later products
// keep HD Voice.
inline constexpr Pos kHdSpeakerBit = WordBit(3, 10);
inline constexpr Pos kSpeakerCodeW3 = SETTING(SpeakerAccessoryW3At14To15);
inline constexpr Pos kSpeakerCodeW4 = SETTING(SpeakerAccessoryW4At0To3);

// --- word 2 of 0x4210 and the 0x43xx family ----------------------------------------------

// The audio mix (its label: Audio Tandrel).
inline constexpr Pos kAudioMixBitW2 = SETTING(AudioTandrelW2At11);
inline constexpr Pos kAudioBoostBitW2 = SETTING(AudioBoostW2At7);
// 0x4210's HD speaker accessory and speakers.
inline constexpr Pos kHdSpeakerBitW4 = SETTING(Word4Bit15);
inline constexpr Pos kSpeakersW4 = SETTING(SpeakerAccessoryW4At10To11);

// --- other fields -------------------------------------------------------------------------

inline constexpr Pos kHdSpeakerW1At9 = SETTING(HdSpeakerW1At9);
inline constexpr Pos kSoundRecording = SETTING(SoundRecordingW10At6);
// The video mode lives in w10 below firmware 2.0 and in w12 from it: no
// single word.
inline constexpr Pos kVideoMode = Accessor("VideoMode", &CDeviceSettings::GetVideoMode, &CDeviceSettings::SetVideoMode);

// The device languages, read through the product's remaps of their codes.
inline constexpr Pos kLanguageW1At0To3 = SETTING_OF(DeviceLanguageW1At0To3, DeviceLanguageCodeW1At0To3);
// Its code as that getter reads it, without the remap (read-only).
inline constexpr Pos kLanguageCodeW1At0To3 = Accessor("DeviceLanguageCodeW1At0To3",
                                                      &CDeviceSettings::GetDeviceLanguageCodeW1At0To3, nullptr,
                                                      SettingField::DeviceLanguageCodeW1At0To3);
inline constexpr Pos kLanguageW2At0To3 = SETTING_OF(DeviceLanguageW2At0To3, DeviceLanguageCodeW2At0To3);
inline constexpr Pos kLanguageW3At0To3 = SETTING_OF(DeviceLanguageW3At0To3, DeviceLanguageCodeW3At0To3);
inline constexpr Pos kLanguageIndexW2WithoutEntry6 = SETTING_OF(DeviceLanguageIndexW2WithoutEntry6, DeviceLanguageW2);
// The one-of-two languages of a few products, read as a choice (English or
// the product's own language).
inline constexpr Pos kHindiLanguageChoice =
    Accessor("DeviceLanguageHindi", &CDeviceSettings::IsDeviceLanguageHindi, &CDeviceSettings::SetDeviceLanguageHindi,
             SettingField::DeviceLanguageHindiW1At0To3);
inline constexpr Pos kChineseLanguageChoice =
    Accessor("DeviceLanguageChinese", &CDeviceSettings::IsDeviceLanguageChinese,
             &CDeviceSettings::SetDeviceLanguageChinese, SettingField::DeviceLanguageChineseW2Low16);
