// The click rules of 0x4023 to 0x3264, in three kinds:
// - 0x4023, 0x6322, 0x3052 and 0x6038 keep their switches in flags and
//   whole words (w18 to w30); the audio mix (w24) locks HD Voice and HD
//   Intercom while it is on. 0x4023 moves the audio mix up from firmware 2.3.
// - the 0x3110-like units (0x3150, 0x321D, 0x5553, 0x5600, 0x6500, 0x3170,
//   0x3264) keep them in single bits of w0 to w4; on 0x321D, 0x3170 and
//   0x3264 the intercom audio mix and HD Intercom / HD Voice turn each other
//   off and rebuild the grid.
// - the 0x68xx headsets write through the record's single-bit accessors of
//   w0, always inverted, and lock nothing.
// 0x4D06, 0x4D16, 0x4D76 and 0x4D86 have no rules here: their page shows
// the legacy controls instead of the grid (with the EDR help's Send Email
// button), so no grid press ever reaches them.
#include "model/settings/shared_clicks.h"

namespace {

using shared_clicks::Equalizer;
using shared_clicks::kOn;
using shared_clicks::SmartVolume;

constexpr ClickRule Combo(int row, const char* help, int height) { return {row, help, height, kCombo}; }
constexpr ClickRule LanguageWithVoiceCommand(int row) {
  return Combo(row, "HelpTextHeadsetLanguageWithVoiceCommand", 180);
}
constexpr ClickRule HeadsetLanguage(int row) { return Combo(row, "HelpTextHeadsetLanguage", 180); }
constexpr ClickRule VoxSensitivity(int row) { return Combo(row, "HelpTextVoxSensitivity", 180); }
constexpr ClickRule VoxSensitivityPhone(int row) { return Combo(row, "HelpTextVoxSensitivityPhone", 180); }
constexpr ClickRule SensitivityWithRadio(int row) {
  return Combo(row, "HelpTextBackgroundAudioSensitivityWithRadio", 240);
}
constexpr ClickRule VolumeManagement(int row, Pos pos) {
  return {row, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220, Inverted(pos)};
}
constexpr ClickRule ReachOut(int row, Pos pos) { return {row, "HelpTextMeshReachOut", 240, Inverted(pos)}; }

// --- flags and whole words ---------------------------------------------------------------

constexpr ClickRule VoxPhone(int row) { return {row, "HelpTextVoxPhone", 150, Inverted(SETTING_FLAG(m_handsfreeVox))}; }
constexpr ClickRule HdVoice(int row) { return {row, "HelpTextHdVoice", 160, Inverted(Word(22))}; }
constexpr ClickRule HdIntercom(int row) { return {row, "HelpTextHdIntercom", 160, Inverted(Word(20))}; }
constexpr ClickRule VoicePrompt(int row) {
  return {row, "HelpTextVoicePrompt", 130, Direct(SETTING_FLAG(m_voicePrompt))};
}

// The audio mix locks HD Voice and HD Intercom while it is on.
constexpr Effect kLocksRows2And3[] = {DisableRows({2, 3, -1, -1}, When(Word(24), kOn))};
constexpr Effect kLocksRows1And2[] = {DisableRows({1, 2, -1, -1}, When(Word(24), kOn))};
constexpr ClickRule AudioMix(int row, const char* help, std::span<const Effect> locks) {
  return {row, help, 280, Inverted(Word(24)), locks};
}

constexpr ClickRule kRules4023From23[] = {VoxPhone(0),
                                          AudioMix(1, "HelpTextAudioMixMusicOnly", kLocksRows2And3),
                                          HdVoice(2),
                                          HdIntercom(3),
                                          LanguageWithVoiceCommand(4),
                                          VoicePrompt(5)};
// The grid shows no audio-mix row below 2.3; its rule stays for the record.
constexpr ClickRule kRules4023Below23[] = {VoxPhone(0),    HdVoice(1),
                                           HdIntercom(2),  LanguageWithVoiceCommand(3),
                                           VoicePrompt(4), AudioMix(5, "HelpTextAudioMixMusicOnly", kLocksRows1And2)};
constexpr ClickRule kRules6322[] = {VoxPhone(0),    HdVoice(1),
                                    HdIntercom(2),  LanguageWithVoiceCommand(3),
                                    VoicePrompt(4), AudioMix(5, "HelpTextAudioMixWithRadio", kLocksRows1And2)};
constexpr ClickRule kRules3052[] = {VoxPhone(0), HdVoice(1), HdIntercom(2), LanguageWithVoiceCommand(3),
                                    VoicePrompt(4)};
constexpr ClickRule kRules6038[] = {{0, "HelpTextAudioBoost", 150, Direct(Word(18))},
                                    HdIntercom(1),
                                    {2, "HelpTextSidetone", 160, Inverted(SETTING_FLAG(m_sidetone))},
                                    {3, "HelpTextNoiseReduction", 160, Direct(SETTING_FLAG(m_hushmarkControl))},
                                    {4, "HelpTextNavigationInterrupt", 180, Inverted(Word(30))},
                                    {5, "HelpTextAutoOff", 180, Inverted(WordBit(1, 11))},
                                    {6, "HelpTextSimpleMode", 180, Inverted(WordBit(1, 10))},
                                    VoxPhone(7),
                                    Combo(8, "HelpTextVoxSensitivityShort", 180),
                                    VoicePrompt(9),
                                    Combo(10, "HelpTextLanguage", 180)};

// --- single bits of w0 to w4 -------------------------------------------------------------

constexpr ClickRule VoxPhoneBit(int row) { return {row, "HelpTextVoxPhone", 150, Inverted(WordBit(0, 0))}; }
constexpr ClickRule VoxIntercomBit(int row) { return {row, "HelpTextVoxIntercom", 230, Inverted(WordBit(0, 1))}; }
constexpr ClickRule VoicePromptBit(int row) { return {row, "HelpTextVoicePrompt", 130, Direct(WordBit(0, 3))}; }
constexpr ClickRule SidetoneBit(int row) { return {row, "HelpTextSidetone", 160, Inverted(WordBit(0, 8))}; }
constexpr ClickRule NoiseReductionBit(int row) { return {row, "HelpTextNoiseReduction", 160, Direct(WordBit(0, 9))}; }
constexpr ClickRule FmGuideBit(int row) { return {row, "HelpTextFmStationGuide", 190, Inverted(WordBit(0, 12))}; }
constexpr ClickRule HdVoiceW0Bit(int row) { return {row, "HelpTextHdVoice", 160, Inverted(WordBit(0, 13))}; }

// The intercom audio mix (w1 bit 11) and HD Intercom (w0 bit 11) / HD Voice
// (w3 bit 10) exclude each other: turning one on turns the other off and
// rebuilds the grid.
constexpr Pos kTandrelBit = WordBit(1, 11);
constexpr Pos kHdIntercomBit = WordBit(0, 11);
constexpr Pos kHdVoiceBit = WordBit(3, 10);
constexpr Effect kHdOff[] = {Write(kHdIntercomBit, 0), Write(kHdVoiceBit, 0), kRebuild};
constexpr Effect kTandrelOff[] = {Write(kTandrelBit, 0), kRebuild};
constexpr Effect kTandrelTurnsHdOff[] = {If(When(kTandrelBit, kOn), {}, kHdOff)};
constexpr Effect kHdIntercomTurnsTandrelOff[] = {If(When(kHdIntercomBit, kOn), {}, kTandrelOff)};
constexpr Effect kHdVoiceTurnsTandrelOff[] = {If(When(kHdVoiceBit, kOn), {}, kTandrelOff)};
constexpr ClickRule TandrelBit(int row) {
  return {row, "HelpTextIntercomAudioMix", 280, Inverted(kTandrelBit), kTandrelTurnsHdOff};
}
constexpr ClickRule HdIntercomBit(int row) {
  return {row, "HelpTextHdIntercom", 160, Inverted(kHdIntercomBit), kHdIntercomTurnsTandrelOff};
}
constexpr ClickRule HdVoiceBit(int row) {
  return {row, "HelpTextHdVoice", 160, Inverted(kHdVoiceBit), kHdVoiceTurnsTandrelOff};
}

constexpr ClickRule kRules3150State4[] = {Combo(0, "HelpTextUnitLanguage", 180), VoicePromptBit(1)};
constexpr ClickRule kRules3150[] = {Combo(0, "HelpTextUnitLanguage", 180), VoicePromptBit(1), FmGuideBit(2)};
constexpr ClickRule kRules321D[] = {LanguageWithVoiceCommand(0),
                                    Equalizer(1),
                                    VoxPhoneBit(2),
                                    VoxIntercomBit(3),
                                    TandrelBit(4),
                                    HdIntercomBit(5),
                                    HdVoiceBit(6),
                                    VoicePromptBit(7),
                                    SidetoneBit(8),
                                    FmGuideBit(9),
                                    VoxSensitivity(10)};
constexpr ClickRule kRules5630[] = {VoxSensitivityPhone(0)};
constexpr ClickRule kRules5553[] = {Equalizer(0), HdVoiceW0Bit(1), VoicePromptBit(2), FmGuideBit(3),
                                    LanguageWithVoiceCommand(4)};
constexpr ClickRule kRules5600[] = {LanguageWithVoiceCommand(0),
                                    VoxPhoneBit(1),
                                    HdVoiceW0Bit(2),
                                    VoicePromptBit(3),
                                    FmGuideBit(4),
                                    VoxSensitivityPhone(5),
                                    VolumeManagement(6, WordBit(1, 10)),
                                    SensitivityWithRadio(7),
                                    ReachOut(8, WordBit(2, 5))};
constexpr ClickRule kRules6510[] = {Equalizer(0),           VoxPhoneBit(1),         HdVoiceW0Bit(2),
                                    VoicePromptBit(3),      VoxSensitivityPhone(4), VolumeManagement(5, WordBit(1, 10)),
                                    SensitivityWithRadio(6)};
constexpr ClickRule kRules3170[] = {LanguageWithVoiceCommand(0),
                                    Equalizer(1),
                                    VoxPhoneBit(2),
                                    VoxIntercomBit(3),
                                    TandrelBit(4),
                                    HdIntercomBit(5),
                                    HdVoiceBit(6),
                                    VoicePromptBit(7),
                                    SidetoneBit(8),
                                    NoiseReductionBit(9),
                                    FmGuideBit(10),
                                    VoxSensitivity(11),
                                    SmartVolume(12),
                                    VolumeManagement(13, WordBit(1, 6)),
                                    SensitivityWithRadio(14),
                                    ReachOut(15, WordBit(4, 9))};
constexpr ClickRule kRules3264[] = {LanguageWithVoiceCommand(0),
                                    Combo(1, "HelpTextEqualizerMusicPresets", 310),
                                    {2, "HelpTextAudioBoost", 150, Direct(WordBit(0, 10))},
                                    VoxPhoneBit(3),
                                    VoxIntercomBit(4),
                                    TandrelBit(5),
                                    HdIntercomBit(6),
                                    HdVoiceBit(7),
                                    {8, "HelpTextVoiceAssistant", 240, Inverted(WordBit(4, 8))},
                                    VoicePromptBit(9),
                                    SidetoneBit(10),
                                    NoiseReductionBit(11),
                                    FmGuideBit(12),
                                    VoxSensitivity(13),
                                    SmartVolume(14),
                                    VolumeManagement(15, WordBit(1, 6)),
                                    SensitivityWithRadio(16)};

// --- the 0x68xx accessors of w0 ------------------------------------------------------------

constexpr Pos kReachOutW0 = SETTING(MeshReachOutW0At5);
constexpr Pos kVolumeManagementW0 = SETTING(VeilmixVolumeW0At4);
constexpr ClickRule VoicePromptW0(int row) {
  return {row, "HelpTextVoicePrompt", 130, Inverted(SETTING(VoicePromptW0At1))};
}
constexpr ClickRule VoxPhoneW0(int row) { return {row, "HelpTextVoxPhone", 150, Inverted(SETTING(VoxPhoneW0At0))}; }

constexpr ClickRule kRules6801[] = {HeadsetLanguage(0), VoicePromptW0(1)};
constexpr ClickRule kRules6814[] = {
    HeadsetLanguage(0), VoicePromptW0(1), {2, "HelpTextAdaptiveLight", 160, Inverted(SETTING(AdaptiveLightW0At6))}};
constexpr ClickRule kRules6804[] = {HeadsetLanguage(0), VoicePromptW0(1), Combo(2, "HelpTextMeshVoxSensitivity", 240),
                                    ReachOut(3, kReachOutW0)};
constexpr ClickRule kRules683A[] = {HeadsetLanguage(0),
                                    Equalizer(1),
                                    VoxPhoneW0(2),
                                    VoicePromptW0(3),
                                    VoxSensitivityPhone(4),
                                    VolumeManagement(5, kVolumeManagementW0),
                                    SensitivityWithRadio(6),
                                    ReachOut(7, kReachOutW0),
                                    {8, "HelpTextAutomaticPowerOff", 180, Inverted(SETTING(AutoPowerOffW0At9))}};
constexpr ClickRule kRules6829[] = {HeadsetLanguage(0),      Equalizer(1),
                                    VoxPhoneW0(2),           VoicePromptW0(3),
                                    VoxSensitivityPhone(4),  VolumeManagement(5, kVolumeManagementW0),
                                    SensitivityWithRadio(6), ReachOut(7, kReachOutW0)};
constexpr ClickRule kRules6840[] = {HeadsetLanguage(0), VoxPhoneW0(1), VoicePromptW0(2), VoxSensitivityPhone(3),
                                    ReachOut(4, kReachOutW0)};
constexpr ClickRule kRules6806[] = {
    HeadsetLanguage(0),      Equalizer(1),
    VoxPhoneW0(2),           VoicePromptW0(3),
    VoxSensitivityPhone(4),  VolumeManagement(5, kVolumeManagementW0),
    SensitivityWithRadio(6), {7, "HelpTextFmStationGuide", 190, Inverted(SETTING(FmStationGuideW0At3))}};
constexpr ClickRule kRules6821[] = {HeadsetLanguage(0),
                                    VoxPhoneW0(1),
                                    VoicePromptW0(2),
                                    VoxSensitivityPhone(3),
                                    VolumeManagement(4, kVolumeManagementW0),
                                    SensitivityWithRadio(5),
                                    {6, "HelpTextAudioBoost", 150, Inverted(SETTING(AudioBoostW0At7))},
                                    ReachOut(7, kReachOutW0),
                                    {8, "HelpTextAutoOnOff", 180, Inverted(SETTING(AutoOnOffW0At8))}};
constexpr ClickRule kRules6808[] = {HeadsetLanguage(0),
                                    Equalizer(1),
                                    VoxPhoneW0(2),
                                    VoicePromptW0(3),
                                    VoxSensitivityPhone(4),
                                    {5, "HelpTextBackgroundAudioVolumeManagement", 220, Inverted(kVolumeManagementW0)},
                                    Combo(6, "HelpTextBackgroundAudioSensitivityMusicOnly", 240)};
constexpr ClickRule kRules6812[] = {HeadsetLanguage(0),
                                    VoxPhoneW0(1),
                                    VoicePromptW0(2),
                                    VoxSensitivityPhone(3),
                                    VolumeManagement(4, kVolumeManagementW0),
                                    SensitivityWithRadio(5),
                                    ReachOut(6, kReachOutW0)};

// --- the groups ----------------------------------------------------------------------------

const ClickCase kCases4023[] = {
    {"firmware 2.3 or later", {.firmware = FromFirmware(2, 3)}, kRules4023From23},
    {"firmware below 2.3", {.firmware = BelowFirmware(2, 3)}, kRules4023Below23},
};
const ClickCase kCases6322[] = {{"0x6322", {}, kRules6322}};
const ClickCase kCases3052[] = {{"0x3052, 0x3072, 0x3082", {}, kRules3052}};
const ClickCase kCases6038[] = {{"0x6038, 0x6039", {}, kRules6038}};
const ClickCase kCases3150[] = {
    {"device state 4", {.states = ValueSet::OneOf({4})}, kRules3150State4},
    {"device state other than 4", {.states = ValueSet::NoneOf({4})}, kRules3150},
};
const ClickCase kCases321D[] = {{"0x321D", {}, kRules321D}};
const ClickCase kCases6801[] = {{"0x6801 table", {}, kRules6801}};
const ClickCase kCases6814[] = {{"0x6814 table", {}, kRules6814}};
const ClickCase kCases6804[] = {{"0x6804", {}, kRules6804}};
const ClickCase kCases683A[] = {{"0x683A, 0x6846, 0x6847, 0x6848", {}, kRules683A}};
const ClickCase kCases6829[] = {{"0x6829 table", {}, kRules6829}};
const ClickCase kCases6840[] = {{"0x6840 table", {}, kRules6840}};
const ClickCase kCases6806[] = {{"0x6806", {}, kRules6806}};
const ClickCase kCases6821[] = {{"0x6821, 0x6825", {}, kRules6821}};
const ClickCase kCases6808[] = {{"0x6808", {}, kRules6808}};
const ClickCase kCases6812[] = {{"0x6812", {}, kRules6812}};
// The one row is a choice; a press on any other switch column does nothing.
const ClickCase kCases5630[] = {
    {"0x5630, 0x5632", {}, kRules5630, OtherRows::Nothing, OtherRows::Nothing},
};
const ClickCase kCases5553[] = {{"0x5553", {}, kRules5553}};
const ClickCase kCases5600[] = {{"0x5600", {}, kRules5600}};
const ClickCase kCases6510[] = {{"0x6510, 0x6500", {}, kRules6510}};
const ClickCase kCases3170[] = {{"0x3170", {}, kRules3170}};
const ClickCase kCases3264[] = {{"0x3264", {}, kRules3264}};

const ClickGroup kGroups[] = {
    {{0x4023}, kCases4023},
    {{0x6322}, kCases6322},
    {{0x3052, 0x3072, 0x3082}, kCases3052},
    {{0x6038, 0x6039}, kCases6038},
    {{0x3150}, kCases3150},
    {{0x321D}, kCases321D},
    {{0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803}, kCases6801},
    {{0x6814}, kCases6814},
    {{0x6831}, kCases6814},
    {{0x6824}, kCases6801},
    {{0x6815, 0x6822}, kCases6801},
    {{0x6804}, kCases6804},
    {{0x683A, 0x6846, 0x6847, 0x6848}, kCases683A},
    {{0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6828, 0x6810}, kCases6829},
    {{0x6840}, kCases6840},
    {{0x6839}, kCases6840},
    {{0x6806}, kCases6806},
    {{0x6821, 0x6825}, kCases6821},
    {{0x6808}, kCases6808},
    {{0x6812}, kCases6812},
    {{0x5630, 0x5632}, kCases5630},
    {{0x5553}, kCases5553},
    {{0x5600}, kCases5600},
    {{0x6510, 0x6500}, kCases6510},
    {{0x3170}, kCases3170},
    {{0x3264}, kCases3264},
};

}  // namespace

std::span<const ClickGroup> ClickRules4023() { return kGroups; }
