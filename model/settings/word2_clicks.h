// The click rules of the switches kept in bits of configuration word 2
// (0x4210 and the 0x43xx to 0x46xx family), with their help texts and box
// heights, and the audio mix that locks the rows depending on it.
#pragma once

#include "model/settings/shared_clicks.h"

namespace word2_clicks {

constexpr ClickRule VoxPhone(int row) { return {row, "HelpTextVoxPhone", 150, SwitchAt(SETTING(VoxPhoneW2At15))}; }
constexpr ClickRule Sidetone(int row) { return {row, "HelpTextSidetone", 160, SwitchAt(SETTING(SidetoneW2At12))}; }
constexpr ClickRule Sensitivity(int row) { return {row, "HelpTextBackgroundAudioSensitivity", 240, kCombo}; }
constexpr ClickRule Navigation(int row) {
  return {row, "HelpTextNavigationAppSupport", 190, SwitchAt(SETTING(Word2Bit9))};
}
constexpr ClickRule AudioBoost(int row) { return {row, "HelpTextAudioBoost", 150, SwitchAt(kAudioBoostBitW2)}; }
constexpr ClickRule HdIntercom(int row) {
  return {row, "HelpTextHdIntercom", 160, SwitchAt(SETTING(HdIntercomW2At13))};
}
constexpr ClickRule EightWay(int row) {
  return {row, "HelpTextEightWayIntercom", 190, SwitchAt(SETTING(EightWayIntercomW2At6))};
}
constexpr ClickRule VoicePrompt(int row) {
  return {row, "HelpTextVoicePrompt", 130, SwitchAt(SETTING(VoicePromptW2At10))};
}
constexpr ClickRule FmGuide(int row) {
  return {row, "HelpTextFmStationGuide", 190, SwitchAt(SETTING(FmStationGuideW2At5))};
}
constexpr ClickRule NoiseReduction(int row) {
  return {row, "HelpTextNoiseReduction", 160, SwitchAt(SETTING(HushmarkControlW2At8))};
}

// The audio-mix switch locks the rows that depend on it: the background
// sensitivity and navigation support, those of them the product shows.
inline constexpr Effect kAudioMixLocks[] = {Relock({SETTING(Word0), SETTING(Word2Bit9)})};
constexpr ClickRule AudioMix(int row, std::span<const Effect> locks) {
  return {row, "HelpTextAudioMix", 260, SwitchAt(kAudioMixBitW2), locks};
}

}  // namespace word2_clicks
