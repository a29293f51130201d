// The settings list of the first chain's groups 0x5580 to 0x3540: the audio
// and intercom headsets 0x5580, 0x5570, 0x5576, 0x5530, 0x5532 and 0x5550
// (flags and words 18 to 24, branched by the archived firmware and on
// 0x5570 and 0x5530 by the device state), then the channel units 0x3560,
// 0x3570, 0x3500 and 0x3540.
#include "model/settings/backup_rows.h"
#include "model/settings/shared_rows.h"

namespace {

constexpr Test kNotOne = Test::NotOne;

// A choice list of the grid as the list's codes 0, 1, ...
template <std::size_t N>
constexpr std::array<BackupChoice, N> Codes(const TextRef (&texts)[N]) {
  std::array<BackupChoice, N> codes{};
  for (std::size_t i = 0; i < N; ++i) codes[i] = {static_cast<int>(i), texts[i]};
  return codes;
}

constexpr auto kEqualizer = Codes(shared_rows::kEqualizerPresets);
constexpr auto kSourcePriority = Codes(shared_rows::kSourcePriority);
// The volume steps: the stored 8 to 12 read as 1 to 5.
constexpr BackupChoice kVolumeSteps[] = {{8, LiteralText("1")},
                                         {9, LiteralText("2")},
                                         {10, LiteralText("3")},
                                         {11, LiteralText("4")},
                                         {12, LiteralText("5")}};

// --- the rows: one value rule per label ---------------------------------------------------

constexpr BackupRow kAudioBoost{{"g_textAudioBoost"}, OnOff(Word(18), kNotOne)};
constexpr BackupRow kVoxPhone{{"g_textVoxPhone"}, OnOff(SETTING_FLAG(m_handsfreeVox))};
constexpr BackupRow kVoxIntercom{{"g_textVoxIntercom"}, OnOff(SETTING_FLAG(m_intercomVox))};
constexpr BackupRow kAudioMix{{"g_textAudioMix"}, OnOff(Word(24))};
constexpr BackupRow kSourcePriorityRow{{"g_textAudioSourcePriority"},
                                       ChoiceOf(Word(23), kSourcePriority, {"g_textMusic"})};
constexpr BackupRow kHdVoice{{"g_textHdVoice"}, OnOff(Word(22))};
constexpr BackupRow kHdIntercom{{"g_textHdIntercom"}, OnOff(Word(20))};
constexpr BackupRow kVoicePrompt{{"g_textVoicePrompt"}, OnOff(SETTING_FLAG(m_voicePrompt), kNotOne)};
constexpr BackupRow kFmGuide{{"g_textFmStationGuide"}, OnOff(Word(21))};
constexpr BackupRow kHighQualityA2dp{{"g_textHighQualityA2dp"}, OnOff(SETTING_FLAG(m_bitpoolRate))};
constexpr BackupRow kSidetone{{"g_textSidetone"}, OnOff(SETTING_FLAG(m_sidetone))};
constexpr BackupRow kNoiseReduction{{"g_textNoiseReduction"}, OnOff(SETTING_FLAG(m_hushmarkControl), kNotOne)};
constexpr BackupRow kHdSpeaker{{"g_textHdSpeakerAccessory"}, OnOff(SETTING(HdSpeakerW1At9))};
constexpr BackupRow kEqualizerRow{{"g_textAudioEqualizer"},
                                  ChoiceOf(SETTING(AudioEqualizerW1At5To8), kEqualizer, {"g_textOff"})};
constexpr BackupRow kAutoStartRecording{{"g_textAutoStartRecording"}, OnOff(Word(19), kNotOne)};
// The stored channel number itself.
constexpr BackupRow kChannel{{"g_textChannel"}, Number(SETTING(Word0), kAsIs)};
constexpr BackupRow kVolume{{"g_textVolume"}, ChoiceOf(SETTING(VolumeW1), kVolumeSteps, LiteralText("3"))};

constexpr ValueSet kState4 = ValueSet::OneOf({4});
constexpr ValueSet kOtherStates = ValueSet::NoneOf({4});

// --- 0x5580: by the archived firmware; the audio-mix rows from 2.0, the HD speaker and
// the equaliser from 2.6 ------------------------------------------------------------------------

constexpr BackupRow kRowsBelow20[] = {kAudioBoost, kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoicePrompt,
                                      kFmGuide,    kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr BackupRow kRowsMix[] = {kAudioBoost, kVoxPhone,    kVoxIntercom, kAudioMix, kSourcePriorityRow, kHdVoice,
                                  kHdIntercom, kVoicePrompt, kFmGuide,     kSidetone, kNoiseReduction};
constexpr BackupRow kRowsHdSpeaker[] = {kVoxPhone,   kVoxIntercom, kAudioMix,    kSourcePriorityRow, kHdVoice,
                                        kHdIntercom, kVoicePrompt, kFmGuide,     kSidetone,          kNoiseReduction,
                                        kAudioBoost, kHdSpeaker,   kEqualizerRow};
constexpr BackupTable kTableBelow20{"0x5580 below 2.0", kRowsBelow20};
constexpr BackupTable kTableMix{"audio mix", kRowsMix};
constexpr BackupTable kTableHdSpeaker{"HD speaker", kRowsHdSpeaker};
const BackupCase kCases5580[] = {
    {"below 2.0", {.firmware = BelowFirmware(2, 0)}, &kTableBelow20},
    {"2.0 to 2.6", {.firmware = BetweenFirmware(2, 0, 2, 6)}, &kTableMix},
    {"from 2.6", {.firmware = FromFirmware(2, 6)}, &kTableHdSpeaker},
};

// --- 0x5570: from 1.4 the HD speaker rows, without the FM Station Guide in device state 4 ---

constexpr BackupRow kRowsHdSpeakerState4[] = {kVoxPhone,       kVoxIntercom, kAudioMix,    kSourcePriorityRow,
                                              kHdVoice,        kHdIntercom,  kVoicePrompt, kSidetone,
                                              kNoiseReduction, kAudioBoost,  kHdSpeaker,   kEqualizerRow};
constexpr BackupTable kTableHdSpeakerState4{"HD speaker, device state 4", kRowsHdSpeakerState4};
const BackupCase kCases5570[] = {
    {"below 1.4", {.firmware = BelowFirmware(1, 4)}, &kTableMix},
    {"from 1.4, device state 4", {.firmware = FromFirmware(1, 4), .states = kState4}, &kTableHdSpeakerState4},
    {"from 1.4", {.firmware = FromFirmware(1, 4), .states = kOtherStates}, &kTableHdSpeaker},
};

// --- 0x5576: the automatic recording start first (its camera words have no rows) ------------

constexpr BackupRow kRows5576[] = {kAutoStartRecording, kAudioBoost,        kVoxPhone, kVoxIntercom,
                                   kAudioMix,           kSourcePriorityRow, kHdVoice,  kHdIntercom,
                                   kVoicePrompt,        kFmGuide,           kSidetone, kNoiseReduction};
constexpr BackupTable kTable5576{"0x5576", kRows5576};
const BackupCase kCases5576[] = {{"always", {}, &kTable5576}};

// --- 0x5530 and 0x5532: HD Voice and the guide from 1.4, the audio mix from 2.0; from 2.1
// device state 4 drops the guide ---------------------------------------------------------------

constexpr BackupRow kRows5530Below14[] = {kAudioBoost,  kVoxPhone,        kVoxIntercom, kHdIntercom,
                                          kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr BackupRow kRows5530From14[] = {kAudioBoost,  kVoxPhone, kVoxIntercom,     kHdVoice,  kHdIntercom,
                                         kVoicePrompt, kFmGuide,  kHighQualityA2dp, kSidetone, kNoiseReduction};
constexpr BackupRow kRowsMixState4[] = {kAudioBoost, kVoxPhone,   kVoxIntercom, kAudioMix, kSourcePriorityRow,
                                        kHdVoice,    kHdIntercom, kVoicePrompt, kSidetone, kNoiseReduction};
constexpr BackupTable kTable5530Below14{"0x5530 below 1.4", kRows5530Below14};
constexpr BackupTable kTable5530From14{"0x5530 from 1.4, 0x5532", kRows5530From14};
constexpr BackupTable kTableMixState4{"audio mix, device state 4", kRowsMixState4};
const BackupCase kCases5530[] = {
    {"below 1.4", {.firmware = BelowFirmware(1, 4)}, &kTable5530Below14},
    {"1.4 to 2.0", {.firmware = BetweenFirmware(1, 4, 2, 0)}, &kTable5530From14},
    {"from 2.1, device state 4", {.firmware = FromFirmware(2, 1), .states = kState4}, &kTableMixState4},
    {"from 2.0", {.firmware = FromFirmware(2, 0)}, &kTableMix},
};
const BackupCase kCases5532[] = {{"always", {}, &kTable5530From14}};

// --- 0x5550 ----------------------------------------------------------------------------------

constexpr BackupRow kRows5550Below12[] = {kAudioBoost, kHdIntercom,      kVoicePrompt,
                                          kFmGuide,    kHighQualityA2dp, kNoiseReduction};
constexpr BackupRow kRows5550From12[] = {kAudioBoost, kVoicePrompt, kFmGuide, kHighQualityA2dp, kNoiseReduction};
constexpr BackupRow kRows5550From20[] = {kAudioBoost,  kAudioMix, kSourcePriorityRow, kHdVoice,
                                         kVoicePrompt, kFmGuide,  kNoiseReduction};
constexpr BackupTable kTable5550Below12{"0x5550 below 1.2", kRows5550Below12};
constexpr BackupTable kTable5550From12{"0x5550 from 1.2", kRows5550From12};
constexpr BackupTable kTable5550From20{"0x5550 from 2.0", kRows5550From20};
const BackupCase kCases5550[] = {
    {"below 1.2", {.firmware = BelowFirmware(1, 2)}, &kTable5550Below12},
    {"1.2 to 2.0", {.firmware = BetweenFirmware(1, 2, 2, 0)}, &kTable5550From12},
    {"from 2.0", {.firmware = FromFirmware(2, 0)}, &kTable5550From20},
};

// --- the channel units: no rows below the firmware each names ---------------------------------

constexpr BackupRow kRowsChannelVolume[] = {kChannel, kVolume};
constexpr BackupRow kRowsChannel[] = {kChannel};
constexpr BackupTable kTableChannelVolume{"channel and volume", kRowsChannelVolume};
constexpr BackupTable kTableChannel{"channel", kRowsChannel};
const BackupCase kCases3560[] = {{"from 1.1", {.firmware = FromFirmware(1, 1)}, &kTableChannelVolume}};
const BackupCase kCases3570[] = {{"from 1.1", {.firmware = FromFirmware(1, 1)}, &kTableChannel}};
const BackupCase kCases3500[] = {{"from 2.2", {.firmware = FromFirmware(2, 2)}, &kTableChannel}};
const BackupCase kCases3540[] = {{"always", {}, &kTableChannel}};

const BackupGroup kGroups[] = {
    {1, {0x5580}, kCases5580}, {1, {0x5570}, kCases5570}, {1, {0x5576}, kCases5576}, {1, {0x5530}, kCases5530},
    {1, {0x5532}, kCases5532}, {1, {0x5550}, kCases5550}, {1, {0x3560}, kCases3560}, {1, {0x3570}, kCases3570},
    {1, {0x3500}, kCases3500}, {1, {0x3540}, kCases3540},
};

}  // namespace

std::span<const BackupGroup> BackupRows5580() { return kGroups; }
