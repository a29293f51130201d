// The click rules every product family shares: the value tests the effects
// use and the choice rows (a help text and its box height; a press on the
// switch column does nothing) that several families show alike.
#pragma once

#include "model/settings/click_rules.h"

namespace shared_clicks {

inline constexpr ClickRule kUnitLanguage{"HelpTextUnitLanguage", 180, kCombo};
inline constexpr ClickRule kHeadsetLanguage{"HelpTextHeadsetLanguage", 180, kCombo};
inline constexpr ClickRule kHeadsetLanguageWithVoiceCommand{"HelpTextHeadsetLanguageWithVoiceCommand", 180, kCombo};
inline constexpr ClickRule kVoxSensitivity{"HelpTextVoxSensitivity", 180, kCombo};
inline constexpr ClickRule kVoxSensitivityShort{"HelpTextVoxSensitivityShort", 180, kCombo};
inline constexpr ClickRule kVoxSensitivityPhone{"HelpTextVoxSensitivityPhone", 180, kCombo};
inline constexpr ClickRule kSmartVolume{"HelpTextSmartVolumeControl", 170, kCombo};
inline constexpr ClickRule kEqualizer{"HelpTextEqualizer", 270, kCombo};
inline constexpr ClickRule kSpeakers{"HelpTextSpeakers", 180, kCombo};
inline constexpr ClickRule kSensitivityWithRadio{"HelpTextBackgroundAudioSensitivityWithRadio", 240, kCombo};

// The background-audio volume management switch, which the families keep in
// different places.
constexpr ClickRule VolumeManagement(Pos pos) {
  return {"HelpTextBackgroundAudioVolumeManagementWithRadio", 220, SwitchAt(pos)};
}

constexpr ClickRule ChoiceRow(const char* help, int height) { return {help, height, kCombo}; }
inline constexpr ClickRule kVoxSensitivityHighMediumLow{"HelpTextVoxSensitivityHighMediumLow", 180, kCombo};

// A case whose rows without a rule do nothing in either column.
constexpr ClickCase CaseWithoutRefresh(Cond cond, std::span<const ClickRule> rules) {
  return {cond, rules, OtherRows::Nothing, OtherRows::Nothing};
}

}  // namespace shared_clicks
