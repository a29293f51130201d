// The click rules of 0x3134, 0x3132, 0x3210, 0x321C, 0x3218, 0x3223, 0x3214
// and 0x3217: each switch is one bit of w0, w1, w3 or w4, the partner
// microphone a code in w4. The Bluetooth intercom audio mix on one side
// and HD Intercom and HD Voice on the other exclude one another: turning
// one on turns the other side off and rebuilds the grid. The layouts
// follow the firmware (below 1.1 the oldest rows) and the speaker-accessory
// code recognition read (8 to 15 adds the partner microphone and the
// speakers after the language); a code outside 0 to 15 has no entries.
#include "model/settings/bit_clicks.h"

namespace click_rules_3134 {

using namespace shared_clicks;
using namespace bit_clicks;

// 0x3134 and 0x3132 word the Audio Boost help by the equaliser: below 1.4
// always the equaliser wording; from 1.4 the volume wording, except while
// the working copy's speaker code is 1.
constexpr HelpChoice kBoostWithEqualizerHelp{SETTING(SpeakerAccessoryW4At0To3), 1, "HelpTextAudioBoostWithEqualizer"};
constexpr ClickRule AudioBoostWithEqualizer(int row) {
  return {row, "HelpTextAudioBoostWithEqualizer", 150, Direct(kAudioBoostBit)};
}
constexpr ClickRule AudioBoostVolume(int row) {
  return {row, "HelpTextAudioBoostVolume", 150, Direct(kAudioBoostBit), {}, &kBoostWithEqualizerHelp};
}

// A line of a table that covers several layouts: the row in each layout
// (-1 where that layout has none) and the entry.
struct Line {
  std::array<int, 3> rows;
  ClickRule (*rule)(int row);
};

// The entries of one layout of the lines, by row.
template <std::size_t N, std::size_t L>
consteval std::array<ClickRule, N> LayoutRules(const std::array<Line, L>& lines, std::size_t layout) {
  std::array<ClickRule, N> rules{};
  std::size_t next = 0;
  for (const Line& line : lines) {
    const int row = line.rows[layout];
    if (row < 0) continue;
    if (next == N || row != static_cast<int>(next)) throw "the layout's rows are not 0, 1, 2 ... in order";
    rules[next++] = line.rule(row);
  }
  if (next != N) throw "fewer rules than the layout holds";
  return rules;
}

// 0x3134, 0x3132, 0x3210, 0x321C and 0x3218: layout A below firmware 1.1,
// B from 1.1 with codes 0 to 7, C from 1.1 with codes 8 to 15. The groups
// differ only in the Audio Boost help.
constexpr std::size_t kA = 0, kB = 1, kC = 2;
consteval std::array<Line, 22> LinesOf3210(ClickRule (*audioBoost)(int)) {
  return {{{{0, 0, 0}, HeadsetLanguageWithVoiceCommand},
           {{1, -1, -1}, Equalizer},
           {{-1, 1, -1}, EqualizerBySpeakers},
           {{-1, -1, 1}, PartnerMicrophone},
           {{-1, -1, 2}, Speakers},
           {{-1, -1, 3}, PartnerEqualizerBySpeakers},
           {{-1, 2, 4}, audioBoost},
           {{2, 3, 5}, VoxPhone},
           {{3, 4, 6}, VoxIntercom},
           {{4, 5, 7}, IntercomAudioMix},
           {{5, 6, 8}, HdIntercom},
           {{6, 7, 9}, HdVoice},
           {{-1, 8, 10}, VoiceAssistant},
           {{7, 9, 11}, VoicePrompt},
           {{8, 10, 12}, Sidetone},
           {{9, 11, 13}, NoiseReduction},
           {{10, 12, 14}, FmGuide},
           {{11, 13, 15}, VoxSensitivity},
           {{12, 14, 16}, SmartVolume},
           {{13, 15, 17}, VolumeManagement},
           {{14, 16, 18}, SensitivityWithRadio},
           {{-1, 17, 19}, ReachOut}}};
}
constexpr auto kLines3210 = LinesOf3210(AudioBoost);
constexpr auto kLines3134Below14 = LinesOf3210(AudioBoostWithEqualizer);
constexpr auto kLines3134From14 = LinesOf3210(AudioBoostVolume);

constexpr auto kRulesA = LayoutRules<15>(kLines3210, kA);
constexpr auto kRules3210B = LayoutRules<18>(kLines3210, kB);
constexpr auto kRules3210C = LayoutRules<20>(kLines3210, kC);
constexpr auto kRules3134BBelow14 = LayoutRules<18>(kLines3134Below14, kB);
constexpr auto kRules3134BFrom14 = LayoutRules<18>(kLines3134From14, kB);
constexpr auto kRules3134CBelow14 = LayoutRules<20>(kLines3134Below14, kC);
constexpr auto kRules3134CFrom14 = LayoutRules<20>(kLines3134From14, kC);

constexpr ClickRule kRules3223[] = {HeadsetLanguageWithVoiceCommand(0),
                                    Speakers(1),
                                    PartnerEqualizerBySpeakers(2),
                                    AudioBoost(3),
                                    VoxPhone(4),
                                    VoxIntercom(5),
                                    IntercomAudioMix(6),
                                    HdIntercom(7),
                                    HdVoice(8),
                                    VoiceAssistant(9),
                                    VoicePrompt(10),
                                    Sidetone(11),
                                    NoiseReduction(12),
                                    VoxSensitivity(13),
                                    SmartVolume(14),
                                    VolumeManagement(15),
                                    SensitivityWithRadio(16),
                                    ReachOut(17)};

// 0x3214 and 0x3217: layout A with codes 0 to 7, B with codes 8 to 15; the
// voice assistant on 0x3214 only.
consteval std::array<Line, 20> LinesOf3214(bool withVoiceAssistant) {
  const int assistant = withVoiceAssistant ? 1 : 0;
  return {{{{0, 0, -1}, HeadsetLanguageWithVoiceCommand},
           {{1, -1, -1}, EqualizerBySpeakers},
           {{-1, 1, -1}, PartnerMicrophone},
           {{-1, 2, -1}, Speakers},
           {{-1, 3, -1}, PartnerEqualizerBySpeakers},
           {{2, 4, -1}, VoxPhone},
           {{3, 5, -1}, VoxIntercom},
           {{4, 6, -1}, IntercomAudioMix},
           {{5, 7, -1}, HdIntercom},
           {{6, 8, -1}, HdVoice},
           {{7, 9, -1}, VoicePrompt},
           {{8, 10, -1}, Sidetone},
           {{9, 11, -1}, NoiseReduction},
           {{10, 12, -1}, FmGuide},
           {{11, 13, -1}, VoxSensitivity},
           {{12, 14, -1}, SmartVolume},
           {{13, 15, -1}, VolumeManagement},
           {{14, 16, -1}, SensitivityWithRadio},
           {{withVoiceAssistant ? 15 : -1, withVoiceAssistant ? 17 : -1, -1}, VoiceAssistant},
           {{15 + assistant, 17 + assistant, -1}, ReachOut}}};
}
constexpr auto kRules3214A = LayoutRules<17>(LinesOf3214(true), kA);
constexpr auto kRules3214B = LayoutRules<19>(LinesOf3214(true), kB);
constexpr auto kRules3217A = LayoutRules<16>(LinesOf3214(false), kA);
constexpr auto kRules3217B = LayoutRules<18>(LinesOf3214(false), kB);

constexpr ValueSet kStandardCodes = ValueSet::Range(0, 7);
constexpr ValueSet kPartnerCodes = ValueSet::Range(8, 15);

const ClickCase kCases3134[] = {
    {"A: below 1.1", {.firmware = BelowFirmware(1, 1)}, kRulesA},
    {"B: codes 0 to 7, below 1.4",
     {.firmware = BetweenFirmware(1, 1, 1, 4), .accessories = kStandardCodes},
     kRules3134BBelow14},
    {"B: codes 0 to 7, from 1.4", {.firmware = FromFirmware(1, 4), .accessories = kStandardCodes}, kRules3134BFrom14},
    {"C: codes 8 to 15, below 1.4",
     {.firmware = BetweenFirmware(1, 1, 1, 4), .accessories = kPartnerCodes},
     kRules3134CBelow14},
    {"C: codes 8 to 15, from 1.4", {.firmware = FromFirmware(1, 4), .accessories = kPartnerCodes}, kRules3134CFrom14},
};
const ClickCase kCases3210[] = {
    {"A: below 1.1", {.firmware = BelowFirmware(1, 1)}, kRulesA},
    {"B: codes 0 to 7", {.firmware = FromFirmware(1, 1), .accessories = kStandardCodes}, kRules3210B},
    {"C: codes 8 to 15", {.firmware = FromFirmware(1, 1), .accessories = kPartnerCodes}, kRules3210C},
};
const ClickCase kCases3223[] = {{"0x3223", {}, kRules3223}};
const ClickCase kCases3214[] = {
    {"A: codes 0 to 7", {.accessories = kStandardCodes}, kRules3214A},
    {"B: codes 8 to 15", {.accessories = kPartnerCodes}, kRules3214B},
};
const ClickCase kCases3217[] = {
    {"A: codes 0 to 7", {.accessories = kStandardCodes}, kRules3217A},
    {"B: codes 8 to 15", {.accessories = kPartnerCodes}, kRules3217B},
};

const ClickGroup kGroups[] = {
    {{0x3134, 0x3132}, kCases3134}, {{0x3210, 0x321C, 0x3218}, kCases3210},
    {{0x3223}, kCases3223},         {{0x3214}, kCases3214},
    {{0x3217}, kCases3217},
};

}  // namespace click_rules_3134

std::span<const ClickGroup> ClickRules3134() { return click_rules_3134::kGroups; }
