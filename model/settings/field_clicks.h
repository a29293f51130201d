// The click rules of the switches the newer headsets keep in whole fields of
// the record: a feature flag or a configuration word (w18 to w24, w30)
// holding 0 or 1. Each is stored inverted, but direct for Audio Boost, the
// voice prompt and noise reduction. The audio mix (w24) locks the rows
// after it while it is on.
#pragma once

#include "model/settings/shared_clicks.h"

namespace field_clicks {

constexpr ClickRule Boost(int row) { return {row, "HelpTextAudioBoost", 150, SwitchAt(Word(18), Sense::OffWhenSet)}; }
constexpr ClickRule VoxPhone(int row) { return {row, "HelpTextVoxPhone", 150, SwitchAt(SETTING_FLAG(m_handsfreeVox))}; }
constexpr ClickRule VoxIntercom(int row) {
  return {row, "HelpTextVoxIntercom", 230, SwitchAt(SETTING_FLAG(m_intercomVox))};
}
constexpr ClickRule HdIntercom(int row) { return {row, "HelpTextHdIntercom", 160, SwitchAt(Word(20))}; }
constexpr ClickRule FmGuide(int row) { return {row, "HelpTextFmStationGuide", 190, SwitchAt(Word(21))}; }
constexpr ClickRule HdVoice(int row) { return {row, "HelpTextHdVoice", 160, SwitchAt(Word(22))}; }
constexpr ClickRule VoicePrompt(int row) {
  return {row, "HelpTextVoicePrompt", 130, SwitchAt(SETTING_FLAG(m_voicePrompt), Sense::OffWhenSet)};
}
constexpr ClickRule HighQualityA2dp(int row) {
  return {row, "HelpTextHighQualityA2dp", 160, SwitchAt(SETTING_FLAG(m_bitpoolRate))};
}
constexpr ClickRule Sidetone(int row) { return {row, "HelpTextSidetone", 160, SwitchAt(SETTING_FLAG(m_sidetone))}; }
constexpr ClickRule NoiseReduction(int row) {
  return {row, "HelpTextNoiseReduction", 160, SwitchAt(SETTING_FLAG(m_hushmarkControl), Sense::OffWhenSet)};
}
constexpr ClickRule NavigationInterrupt(int row) {
  return {row, "HelpTextNavigationInterrupt", 180, SwitchAt(Word(30))};
}
// The choice of the source the audio mix favours.
constexpr ClickRule SourcePriority(int row) { return {row, "HelpTextAudioSourcePriority", 230, kCombo}; }

// The audio mix locks the rows after it while it is on: the source
// priority, HD Voice and HD Intercom, those of them the product shows.
inline constexpr Effect kAudioMixLocks[] = {Relock({Word(23), Word(22), Word(20)})};
constexpr ClickRule AudioMix(int row, std::span<const Effect> locks = {}) {
  return {row, "HelpTextAudioMixWithRadio", 280, SwitchAt(Word(24)), locks};
}

}  // namespace field_clicks
