// The click rules of 0x3134, 0x3132, 0x3210, 0x321C, 0x3218, 0x3223, 0x3214
// and 0x3217: each switch is one bit of w0, w1, w3 or w4, the partner
// microphone a code in w4. The Bluetooth intercom audio mix on one side
// and HD Intercom and HD Voice on the other exclude one another: turning
// one on turns the other side off and rebuilds the grid. The layouts
// follow the firmware (below 1.1 the oldest rows) and the speaker-accessory
// code recognition read (8 to 15 adds the partner microphone and the
// speakers after the language); a code outside 0 to 15 has no entries.
#include "model/settings/click_rules.h"

namespace {

constexpr Test kOn = Test::NonZero;

constexpr Pos kTandrelBit = WordBit(1, 11);
constexpr Pos kHdIntercomBit = WordBit(0, 11);
constexpr Pos kHdVoiceBit = WordBit(3, 10);

// Turning the audio mix on turns HD Intercom and HD Voice off; turning
// either of those on turns the audio mix off.
constexpr Effect kMixExcludesHd[] = {Write(kHdIntercomBit, 0), Write(kHdVoiceBit, 0), kRebuild};
constexpr Effect kHdExcludesMix[] = {Write(kTandrelBit, 0), kRebuild};
constexpr Effect kTandrelEffects[] = {If(When(kTandrelBit, kOn), {}, kMixExcludesHd)};
constexpr Effect kHdIntercomEffects[] = {If(When(kHdIntercomBit, kOn), {}, kHdExcludesMix)};
constexpr Effect kHdVoiceEffects[] = {If(When(kHdVoiceBit, kOn), {}, kHdExcludesMix)};

constexpr ClickRule HeadsetLanguage(int row) { return {row, "HelpTextHeadsetLanguageWithVoiceCommand", 180, kCombo}; }
constexpr ClickRule Equalizer(int row) { return {row, "HelpTextEqualizer", 270, kCombo}; }
// The equaliser's help describes the presets the row offers, as the grid
// chooses them: the music presets while the working copy's speaker code is
// 1 on the standard rows, 9 (the second partner speakers) on the partner
// rows; else the standard ones, 310 high.
constexpr HelpChoice kMusicPresetsAt1{SETTING(SpeakerAccessoryW4At0To3), 1, "HelpTextEqualizerMusicPresets"};
constexpr HelpChoice kMusicPresetsAt9{SETTING(SpeakerAccessoryW4At0To3), 9, "HelpTextEqualizerMusicPresets"};
constexpr ClickRule EqualizerChoice(int row) { return {row, "HelpTextEqualizer", 310, kCombo, {}, &kMusicPresetsAt1}; }
constexpr ClickRule PartnerEqualizerChoice(int row) {
  return {row, "HelpTextEqualizer", 310, kCombo, {}, &kMusicPresetsAt9};
}
constexpr ClickRule PartnerMicrophone(int row) {
  return {row, "HelpTextPartnerMicrophone", 150, Inverted(SETTING(MicAccessoryW4At4To7))};
}
constexpr ClickRule Speakers(int row) { return {row, "HelpTextSpeakers", 180, kCombo}; }
constexpr ClickRule AudioBoost(int row) { return {row, "HelpTextAudioBoost", 150, Direct(WordBit(0, 10))}; }
// 0x3134 and 0x3132 word the Audio Boost help by the equaliser: below 1.4
// always the equaliser wording; from 1.4 the volume wording, except while
// the working copy's speaker code is 1.
constexpr HelpChoice kBoostWithEqualizerHelp{SETTING(SpeakerAccessoryW4At0To3), 1, "HelpTextAudioBoostWithEqualizer"};
constexpr ClickRule AudioBoostWithEqualizer(int row) {
  return {row, "HelpTextAudioBoostWithEqualizer", 150, Direct(WordBit(0, 10))};
}
constexpr ClickRule AudioBoostVolume(int row) {
  return {row, "HelpTextAudioBoostVolume", 150, Direct(WordBit(0, 10)), {}, &kBoostWithEqualizerHelp};
}
constexpr ClickRule VoxPhone(int row) { return {row, "HelpTextVoxPhone", 150, Inverted(WordBit(0, 0))}; }
constexpr ClickRule VoxIntercom(int row) { return {row, "HelpTextVoxIntercom", 230, Inverted(WordBit(0, 1))}; }
constexpr ClickRule Tandrel(int row) {
  return {row, "HelpTextIntercomAudioMix", 280, Inverted(kTandrelBit), kTandrelEffects};
}
constexpr ClickRule HdIntercom(int row) {
  return {row, "HelpTextHdIntercom", 160, Inverted(kHdIntercomBit), kHdIntercomEffects};
}
constexpr ClickRule HdVoice(int row) { return {row, "HelpTextHdVoice", 160, Inverted(kHdVoiceBit), kHdVoiceEffects}; }
constexpr ClickRule VoiceAssistant(int row) { return {row, "HelpTextVoiceAssistant", 240, Inverted(WordBit(4, 8))}; }
constexpr ClickRule VoicePrompt(int row) { return {row, "HelpTextVoicePrompt", 130, Direct(WordBit(0, 3))}; }
constexpr ClickRule Sidetone(int row) { return {row, "HelpTextSidetone", 160, Inverted(WordBit(0, 8))}; }
constexpr ClickRule NoiseReduction(int row) { return {row, "HelpTextNoiseReduction", 160, Direct(WordBit(0, 9))}; }
constexpr ClickRule FmGuide(int row) { return {row, "HelpTextFmStationGuide", 190, Inverted(WordBit(0, 12))}; }
constexpr ClickRule VoxSensitivity(int row) { return {row, "HelpTextVoxSensitivity", 180, kCombo}; }
constexpr ClickRule SmartVolume(int row) { return {row, "HelpTextSmartVolumeControl", 170, kCombo}; }
constexpr ClickRule VolumeManagement(int row) {
  return {row, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220, Inverted(WordBit(1, 6))};
}
constexpr ClickRule VeilmixSensitivity(int row) {
  return {row, "HelpTextBackgroundAudioSensitivityWithRadio", 240, kCombo};
}
constexpr ClickRule ReachOut(int row) { return {row, "HelpTextMeshReachOut", 240, Inverted(WordBit(4, 9))}; }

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
  return {{{{0, 0, 0}, HeadsetLanguage},
           {{1, -1, -1}, Equalizer},
           {{-1, 1, -1}, EqualizerChoice},
           {{-1, -1, 1}, PartnerMicrophone},
           {{-1, -1, 2}, Speakers},
           {{-1, -1, 3}, PartnerEqualizerChoice},
           {{-1, 2, 4}, audioBoost},
           {{2, 3, 5}, VoxPhone},
           {{3, 4, 6}, VoxIntercom},
           {{4, 5, 7}, Tandrel},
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
           {{14, 16, 18}, VeilmixSensitivity},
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

constexpr ClickRule kRules3223[] = {HeadsetLanguage(0),
                                    Speakers(1),
                                    PartnerEqualizerChoice(2),
                                    AudioBoost(3),
                                    VoxPhone(4),
                                    VoxIntercom(5),
                                    Tandrel(6),
                                    HdIntercom(7),
                                    HdVoice(8),
                                    VoiceAssistant(9),
                                    VoicePrompt(10),
                                    Sidetone(11),
                                    NoiseReduction(12),
                                    VoxSensitivity(13),
                                    SmartVolume(14),
                                    VolumeManagement(15),
                                    VeilmixSensitivity(16),
                                    ReachOut(17)};

// 0x3214 and 0x3217: layout A with codes 0 to 7, B with codes 8 to 15; the
// voice assistant on 0x3214 only.
consteval std::array<Line, 20> LinesOf3214(bool withVoiceAssistant) {
  const int assistant = withVoiceAssistant ? 1 : 0;
  return {{{{0, 0, -1}, HeadsetLanguage},
           {{1, -1, -1}, EqualizerChoice},
           {{-1, 1, -1}, PartnerMicrophone},
           {{-1, 2, -1}, Speakers},
           {{-1, 3, -1}, PartnerEqualizerChoice},
           {{2, 4, -1}, VoxPhone},
           {{3, 5, -1}, VoxIntercom},
           {{4, 6, -1}, Tandrel},
           {{5, 7, -1}, HdIntercom},
           {{6, 8, -1}, HdVoice},
           {{7, 9, -1}, VoicePrompt},
           {{8, 10, -1}, Sidetone},
           {{9, 11, -1}, NoiseReduction},
           {{10, 12, -1}, FmGuide},
           {{11, 13, -1}, VoxSensitivity},
           {{12, 14, -1}, SmartVolume},
           {{13, 15, -1}, VolumeManagement},
           {{14, 16, -1}, VeilmixSensitivity},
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

}  // namespace

std::span<const ClickGroup> ClickRules3134() { return kGroups; }
