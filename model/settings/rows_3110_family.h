// The rows of the 0x3110 family of units: each switch reads one bit of w0,
// w1 or w3 of the working copy (the sense differs from bit to bit), the
// choices read the family's accessors.
#pragma once

#include "model/settings/shared_rows.h"

namespace rows_3110_family {

inline constexpr RowSpec kAudioBoost = Switch({"g_textAudioBoost"}, WordBit(0, 10), Sense::OffWhenSet);
inline constexpr RowSpec kVoxPhone = Switch({"g_textVoxPhone"}, WordBit(0, 0));
inline constexpr RowSpec kVoxIntercom = Switch({"g_textVoxIntercom"}, WordBit(0, 1));
inline constexpr RowSpec kVoicePrompt = Switch({"g_textVoicePrompt"}, WordBit(0, 3), Sense::OffWhenSet);
inline constexpr RowSpec kHighQualityA2dp = Switch({"g_textHighQualityA2dp"}, WordBit(0, 5));
inline constexpr RowSpec kSidetone = Switch({"g_textSidetone"}, WordBit(0, 8));
inline constexpr RowSpec kNoiseReduction = Switch({"g_textNoiseReduction"}, WordBit(0, 9), Sense::OffWhenSet);
inline constexpr RowSpec kHdIntercom = Switch({"g_textHdIntercom"}, WordBit(0, 11));
inline constexpr RowSpec kFmGuide = Switch({"g_textFmStationGuide"}, WordBit(0, 12));
inline constexpr RowSpec kGuestMode = Switch({"g_textGuestMode"}, WordBit(0, 15));
inline constexpr RowSpec kVolumeManagement = Switch({"g_textBackgroundAudioVolumeManagement"}, WordBit(1, 6));
inline constexpr RowSpec kVoiceCommand = Switch({"g_textVoiceCommand"}, WordBit(1, 10));
inline constexpr RowSpec kReachOut = Switch({"g_textMeshReachOut"}, WordBit(3, 14));
inline constexpr RowSpec kHdVoice = Switch({"g_textHdVoice"}, WordBit(3, 10));

// The Audio Tandrel switch locks HD Intercom while it is on.
inline constexpr RowSpec kIntercomMix = Switch({"g_textIntercomAudioMix"}, kIntercomMixBit);
inline constexpr RowSpec kHdIntercomBesideMix =
    Switch({"g_textHdIntercom"}, WordBit(0, 11), Sense::OnWhenSet, OnlyWhile(kIntercomMixBit, Test::Zero));

// The HD speaker accessory locks Audio Boost and unlocks the equaliser.
inline constexpr RowSpec kAudioBoostWithoutHdSpeaker =
    Switch({"g_textAudioBoost"}, WordBit(0, 10), Sense::OffWhenSet, OnlyWhile(kHdSpeakerBit, Test::Zero));
inline constexpr RowSpec kHdSpeaker = Switch({"g_textHdSpeakerAccessory"}, kHdSpeakerBit);
inline constexpr RowSpec kEqualizerWithHdSpeaker =
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To13), kAsIs, shared_rows::kEqualizerPresets,
           OnlyWhile(kHdSpeakerBit, Test::NonZero));

inline constexpr RowSpec kVoxSensitivity =
    Choice({"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At0To2), kMinusOne, shared_rows::kLevels5);
inline constexpr RowSpec kSmartVolume =
    Choice({"g_textSmartVolumeControl"}, SETTING(SmartVolumeW1At3To5), kAsIs, shared_rows::kSmartVolumeOptions);
inline constexpr RowSpec kVeilmixSensitivity =
    Choice({"g_textBackgroundAudioSensitivity"}, SETTING(VeilmixSensitivityW1At7To9), kMinusOne, shared_rows::kLevels5);
inline constexpr RowSpec kUnitLanguage =
    Choice({"g_textUnitLanguage"}, kLanguageW3At0To3, kAsIs, shared_rows::kLanguages11);

// The newer units' rows of w3 and w4: the headset language, the equaliser
// in w3 bits 11 to 14 (on some units the music presets while the working
// copy's speaker code is 1 on the standard rows or 9 on the partner rows),
// the partner accessory rows, the voice assistant and Reach-Out.
// The first nine languages, then Czech and Brazilian Portuguese, where the
// accessor shows codes 11 and 12.
inline constexpr std::array<TextRef, 11> kLanguagesWithCzech = [] {
  std::array<TextRef, 11> entries{};
  for (int i = 0; i < 9; ++i) entries[static_cast<std::size_t>(i)] = TextRef{"g_textVoicePromptLanguages", i};
  entries[9] = TextRef{"g_textVoicePromptLanguages", 11};
  entries[10] = TextRef{"g_textVoicePromptLanguages", 12};
  return entries;
}();
inline constexpr TextRef kPartnerSpeakerOptions[] = {{"g_textZoltaHdSpeakers"}, {"g_textPartnerSpeakers"}};
// 0x3112 from 3.3: the second speakers (code 1 in w3) have presets of their own.
inline constexpr AlternativeOptions kMusicWithSpeakersW3{kSpeakerCodeW3, 1, shared_rows::kMusicPresets};
inline constexpr AlternativeOptions kMusicWithCode1{kSpeakerCodeW4, 1, shared_rows::kMusicPresets};
inline constexpr AlternativeOptions kMusicWithCode9{kSpeakerCodeW4, 9, shared_rows::kMusicPresets};

inline constexpr RowSpec kHeadsetLanguageW3 =
    Choice({"g_textHeadsetLanguage"}, kLanguageW3At0To3, kAsIs, shared_rows::kLanguages11);
inline constexpr RowSpec kHeadsetLanguageW3WithCzech =
    Choice({"g_textHeadsetLanguage"}, kLanguageW3At0To3, kAsIs, kLanguagesWithCzech);
inline constexpr RowSpec kEqualizerW3 =
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To14), kAsIs, shared_rows::kEqualizerPresets);
inline constexpr RowSpec kEqualizerW3Music =
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To14), kAsIs, shared_rows::kMusicPresets);
constexpr RowSpec WithMusicAt(RowSpec row, const AlternativeOptions& music) {
  row.alternative = &music;
  return row;
}
inline constexpr RowSpec kEqualizerW3MusicAtCode1 = WithMusicAt(kEqualizerW3, kMusicWithCode1);
inline constexpr RowSpec kEqualizerW3MusicAtCode9 = WithMusicAt(kEqualizerW3, kMusicWithCode9);
// Disable while the microphone code is 8, Enable at any other code.
inline constexpr RowSpec kPartnerMicrophone =
    Switch({"g_textPartnerMicrophone"}, SETTING(MicAccessoryW4At4To7), Test::NotEight);
// Speaker codes 8 and 9 select the two speakers; other codes none.
inline constexpr RowSpec kPartnerSpeakers =
    Choice({"g_textSpeakers"}, kSpeakerCodeW4, kMinusEight, kPartnerSpeakerOptions);
inline constexpr RowSpec kVoiceAssistant = Switch({"g_textVoiceAssistant"}, WordBit(4, 8));
inline constexpr RowSpec kReachOutW4 = Switch({"g_textMeshReachOut"}, WordBit(4, 9));

}  // namespace rows_3110_family
