// The click rules of the switches the newer headsets keep in whole fields of
// the record: a feature flag or a configuration word (w18 to w24, w30)
// holding 0 or 1. Each is stored inverted, but direct for Audio Boost, the
// voice prompt and noise reduction. The audio mix (w24) locks the rows
// after it while it is on.
#pragma once

#include "model/settings/shared_clicks.h"

namespace field_clicks {

inline constexpr ClickRule kBoost{"HelpTextAudioBoost", 150, SwitchAt(Word(18), Sense::OffWhenSet)};
inline constexpr ClickRule kVoxPhone{"HelpTextVoxPhone", 150, SwitchAt(SETTING_FLAG(m_handsfreeVox))};
inline constexpr ClickRule kVoxIntercom{"HelpTextVoxIntercom", 230, SwitchAt(SETTING_FLAG(m_intercomVox))};
inline constexpr ClickRule kHdIntercom{"HelpTextHdIntercom", 160, SwitchAt(Word(20))};
inline constexpr ClickRule kFmGuide{"HelpTextFmStationGuide", 190, SwitchAt(Word(21))};
inline constexpr ClickRule kHdVoice{"HelpTextHdVoice", 160, SwitchAt(Word(22))};
inline constexpr ClickRule kVoicePrompt{"HelpTextVoicePrompt", 130,
                                        SwitchAt(SETTING_FLAG(m_voicePrompt), Sense::OffWhenSet)};
inline constexpr ClickRule kHighQualityA2dp{"HelpTextHighQualityA2dp", 160, SwitchAt(SETTING_FLAG(m_bitpoolRate))};
inline constexpr ClickRule kSidetone{"HelpTextSidetone", 160, SwitchAt(SETTING_FLAG(m_sidetone))};
inline constexpr ClickRule kNoiseReduction{"HelpTextNoiseReduction", 160,
                                           SwitchAt(SETTING_FLAG(m_hushmarkControl), Sense::OffWhenSet)};
inline constexpr ClickRule kNavigationInterrupt{"HelpTextNavigationInterrupt", 180, SwitchAt(Word(30))};
// The choice of the source the audio mix favours.
inline constexpr ClickRule kSourcePriority{"HelpTextAudioSourcePriority", 230, kCombo};

// The audio mix locks the rows after it while it is on: the source
// priority, HD Voice and HD Intercom, those of them the product shows.
inline constexpr Effect kAudioMixLocks[] = {Relock({Word(23), Word(22), Word(20)})};
constexpr ClickRule AudioMix(std::span<const Effect> locks = {}) {
  return {"HelpTextAudioMixWithRadio", 280, SwitchAt(Word(24)), locks};
}

// Runs the families' tables are joined from, in the order of the grid's
// rows: a row a firmware adds is one run in its place.
inline constexpr std::array kBoostRule{kBoost};
inline constexpr std::array kVox{kVoxPhone, kVoxIntercom};
inline constexpr std::array kBoostAndVox{kBoost, kVoxPhone, kVoxIntercom};
inline constexpr std::array kMixToHdVoice{AudioMix(kAudioMixLocks), kSourcePriority, kHdVoice};
inline constexpr std::array kHdVoiceRule{kHdVoice};
inline constexpr std::array kHdIntercomRule{kHdIntercom};
inline constexpr std::array kVoicePromptRule{kVoicePrompt};
inline constexpr std::array kFmGuideRule{kFmGuide};
inline constexpr std::array kA2dpRule{kHighQualityA2dp};
inline constexpr std::array kSidetoneAndNoiseReduction{kSidetone, kNoiseReduction};
inline constexpr std::array kNoiseReductionRule{kNoiseReduction};

// The tables several families' headsets share: 0x5590 and its kin and
// 0x5591's, with the FM Station Guide outside device state 4; 0x5441,
// 0x5451 and 0x3370.
inline constexpr std::array kVoxToPrompt{kVoxPhone,
                                         kVoxIntercom,
                                         AudioMix(kAudioMixLocks),
                                         kSourcePriority,
                                         kHdVoice,
                                         kHdIntercom,
                                         shared_clicks::kHeadsetLanguageWithVoiceCommand,
                                         kVoicePrompt};
inline constexpr auto kRules5590State4 = JoinRows(std::array{shared_clicks::kEqualizer}, kVoxToPrompt);
inline constexpr auto kRules5590 = JoinRows(kRules5590State4, std::array{kFmGuide});
inline constexpr auto kRules5441 =
    JoinRows(kVoxToPrompt, std::array{kFmGuide, kSidetone, shared_clicks::kVoxSensitivity});

inline constexpr ClickCase kCases5590[] = {
    {{.states = kDeviceState4}, kRules5590State4},
    {{}, kRules5590},
};
inline constexpr ClickCase kCases5441[] = {{{}, kRules5441}};

}  // namespace field_clicks
