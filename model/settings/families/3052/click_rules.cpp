// The click rules of 0x321B, 0x3085, 0x4023, 0x6322, 0x3052, 0x3072, 0x3082,
// 0x6038 and 0x6039.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_3052 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;
namespace fields = field_clicks;

constexpr ClickRule kRules321B[] = {
    kEqualizer,   kVoxPhone, kVoxIntercom, kSourcePriority, kHdVoice, kHdIntercom, kHeadsetLanguageWithVoiceCommand,
    kVoicePrompt, kFmGuide,  kSidetone};

constexpr ClickRule kRules3085[] = {kHeadsetLanguageWithVoiceCommand, kVoicePrompt};
const ClickCase kCases321B[] = {{{}, kRules321B}};
const ClickCase kCases3085[] = {{{}, kRules3085}};

// --- flags and whole words ---------------------------------------------------------------

// The audio mix locks HD Voice and HD Intercom while it is on.
constexpr ClickRule AudioMix(const char* help, std::span<const Effect> locks) {
  return {help, 280, SwitchAt(Word(24)), locks};
}

// Runs of the headsets' rules, in the order of the grid's rows.
constexpr std::array kVoxPhoneRule{fields::kVoxPhone};
constexpr std::array kHdVoiceToPrompt{fields::kHdVoice, fields::kHdIntercom, kHeadsetLanguageWithVoiceCommand,
                                      fields::kVoicePrompt};
constexpr std::array kMusicOnlyMix{AudioMix("HelpTextAudioMixMusicOnly", fields::kAudioMixLocks)};

constexpr auto kRules3052 = JoinRows(kVoxPhoneRule, kHdVoiceToPrompt);
constexpr auto kRules4023From23 = JoinRows(kVoxPhoneRule, kMusicOnlyMix, kHdVoiceToPrompt);
// The grid shows no audio-mix row below 2.3; its rule stays for the record.
constexpr auto kRules4023Below23 = JoinRows(kRules3052, kMusicOnlyMix);
constexpr auto kRules6322 =
    JoinRows(kRules3052, std::array{AudioMix("HelpTextAudioMixWithRadio", fields::kAudioMixLocks)});

constexpr ClickRule kRules6038[] = {fields::kBoost,
                                    fields::kHdIntercom,
                                    fields::kSidetone,
                                    fields::kNoiseReduction,
                                    fields::kNavigationInterrupt,
                                    {"HelpTextAutoOff", 180, SwitchAt(WordBit(1, 11))},
                                    {"HelpTextSimpleMode", 180, SwitchAt(WordBit(1, 10))},
                                    fields::kVoxPhone,
                                    kVoxSensitivityShort,
                                    fields::kVoicePrompt,
                                    ChoiceRow("HelpTextLanguage", 180)};

// --- the groups ----------------------------------------------------------------------------

const ClickCase kCases4023[] = {
    {{.firmware = FromFirmware(2, 3)}, kRules4023From23},
    {{.firmware = BelowFirmware(2, 3)}, kRules4023Below23},
};

const ClickCase kCases6322[] = {{{}, kRules6322}};
const ClickCase kCases3052[] = {{{}, kRules3052}};
const ClickCase kCases6038[] = {{{}, kRules6038}};
const ClickGroup kGroups[] = {
    {{0x321B}, kCases321B},
    {{0x3085}, kCases3085},
    {{0x4023}, kCases4023},
    {{0x6322}, kCases6322},
    {{0x3052, 0x3072, 0x3082}, kCases3052},
    {{0x6038, 0x6039}, kCases6038},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3052
