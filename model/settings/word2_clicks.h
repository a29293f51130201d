// The click rules of the switches kept in bits of configuration word 2
// (0x4210 and the 0x43xx to 0x46xx family), with their help texts and box
// heights, and the audio mix that locks the rows depending on it.
#pragma once

#include "model/settings/shared_clicks.h"

namespace word2_clicks {

inline constexpr ClickRule kVoxPhone{"HelpTextVoxPhone", 150, SwitchAt(SETTING(VoxPhoneW2At15))};
inline constexpr ClickRule kSidetone{"HelpTextSidetone", 160, SwitchAt(SETTING(SidetoneW2At12))};
inline constexpr ClickRule kSensitivity{"HelpTextBackgroundAudioSensitivity", 240, kCombo};
inline constexpr ClickRule kNavigation{"HelpTextNavigationAppSupport", 190, SwitchAt(SETTING(Word2Bit9))};
inline constexpr ClickRule kAudioBoost{"HelpTextAudioBoost", 150, SwitchAt(kAudioBoostBitW2)};
inline constexpr ClickRule kHdIntercom{"HelpTextHdIntercom", 160, SwitchAt(SETTING(HdIntercomW2At13))};
inline constexpr ClickRule kEightWay{"HelpTextEightWayIntercom", 190, SwitchAt(SETTING(EightWayIntercomW2At6))};
inline constexpr ClickRule kVoicePrompt{"HelpTextVoicePrompt", 130, SwitchAt(SETTING(VoicePromptW2At10))};
inline constexpr ClickRule kFmGuide{"HelpTextFmStationGuide", 190, SwitchAt(SETTING(FmStationGuideW2At5))};
inline constexpr ClickRule kNoiseReduction{"HelpTextNoiseReduction", 160, SwitchAt(SETTING(HushmarkControlW2At8))};

// The audio-mix switch locks the rows that depend on it: the background
// sensitivity and navigation support, those of them the product shows.
inline constexpr Effect kAudioMixLocks[] = {Relock({SETTING(Word0), SETTING(Word2Bit9)})};
constexpr ClickRule AudioMix(std::span<const Effect> locks) {
  return {"HelpTextAudioMix", 260, SwitchAt(kAudioMixBitW2), locks};
}

}  // namespace word2_clicks
