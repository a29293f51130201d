// The click rules every product family shares: the value tests the effects
// use and the choice rows (a help text and its box height; a press on the
// switch column does nothing) that several families show alike.
#pragma once

#include "model/settings/click_rules.h"

namespace shared_clicks {

constexpr ClickRule UnitLanguage(int row) { return {row, "HelpTextUnitLanguage", 180, kCombo}; }
constexpr ClickRule HeadsetLanguage(int row) { return {row, "HelpTextHeadsetLanguage", 180, kCombo}; }
constexpr ClickRule HeadsetLanguageWithVoiceCommand(int row) {
  return {row, "HelpTextHeadsetLanguageWithVoiceCommand", 180, kCombo};
}
constexpr ClickRule VoxSensitivity(int row) { return {row, "HelpTextVoxSensitivity", 180, kCombo}; }
constexpr ClickRule VoxSensitivityShort(int row) { return {row, "HelpTextVoxSensitivityShort", 180, kCombo}; }
constexpr ClickRule VoxSensitivityPhone(int row) { return {row, "HelpTextVoxSensitivityPhone", 180, kCombo}; }
constexpr ClickRule SmartVolume(int row) { return {row, "HelpTextSmartVolumeControl", 170, kCombo}; }
constexpr ClickRule Equalizer(int row) { return {row, "HelpTextEqualizer", 270, kCombo}; }
constexpr ClickRule Speakers(int row) { return {row, "HelpTextSpeakers", 180, kCombo}; }
constexpr ClickRule SensitivityWithRadio(int row) {
  return {row, "HelpTextBackgroundAudioSensitivityWithRadio", 240, kCombo};
}

// The background-audio volume management switch, which the families keep in
// different places.
constexpr ClickRule VolumeManagement(int row, Pos pos) {
  return {row, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220, SwitchAt(pos)};
}

}  // namespace shared_clicks
