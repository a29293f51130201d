// The click rules of the headset 0x6042 (and later the rest of its family).
#include "model/settings/click_rules.h"

namespace {

constexpr ClickRule kRules6042[] = {
    {0, "HelpTextEqualizer", 270, kCombo},
    {1, "HelpTextVoxPhone", 150, Inverted(SETTING_FLAG(m_handsfreeVox))},
    {2, "HelpTextVoxIntercom", 230, Inverted(SETTING_FLAG(m_intercomVox))},
    {3, "HelpTextAudioSourcePriority", 230, kCombo},
    {4, "HelpTextHdVoice", 160, Inverted(Word(22))},
    {5, "HelpTextHdIntercom", 160, Inverted(Word(20))},
    {6, "HelpTextHeadsetLanguageWithVoiceCommand", 180, kCombo},
    {7, "HelpTextVoicePrompt", 130, Direct(SETTING_FLAG(m_voicePrompt))},
    {8, "HelpTextSidetone", 160, Inverted(SETTING_FLAG(m_sidetone))},
    {9, "HelpTextAutoOff", 180, Inverted(WordBit(1, 12))},
    {10, "HelpTextVoxSensitivity", 180, kCombo},
};

const ClickCase kCases6042[] = {{"0x6042", {}, kRules6042}};

const ClickGroup kGroups[] = {{{0x6042}, kCases6042}};

}  // namespace

std::span<const ClickGroup> ClickRules6042() { return kGroups; }
