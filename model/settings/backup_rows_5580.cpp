// The settings list of the first chain's groups 0x5580 to 0x3540: the audio
// and intercom headsets 0x5580, 0x5570, 0x5576, 0x5530, 0x5532 and 0x5550
// (flags and words 18 to 24, branched by the archived firmware and on
// 0x5570 and 0x5530 by the device state), then the channel units 0x3560,
// 0x3570, 0x3500 and 0x3540.
#include "model/settings/backup_rows.h"
#include "model/settings/shared_backup_rows.h"

namespace backup_rows_5580 {

using namespace shared_backup_rows;

// The volume steps: the stored 8 to 12 read as 1 to 5.
constexpr auto kVolumeSteps = Codes(shared_rows::kDigits, 8);

constexpr BackupRow kHdSpeaker{{"g_textHdSpeakerAccessory"}, OnOff(SETTING(HdSpeakerW1At9))};
constexpr BackupRow kAutoStartRecording{{"g_textAutoStartRecording"}, OnOff(Word(19), kNotOne)};
// The stored channel number itself.
constexpr BackupRow kChannel{{"g_textChannel"}, Number(SETTING(Word0), kAsIs)};
constexpr BackupRow kVolume{{"g_textVolume"}, ChoiceOf(SETTING(VolumeW1), kVolumeSteps, shared_rows::kDigits[2])};

// --- 0x5580: by the archived firmware; the audio-mix rows from 2.0, the HD speaker and
// the equaliser from 2.6 ------------------------------------------------------------------------

constexpr BackupRow kRowsBelow20[] = {kAudioBoostW18, kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoicePrompt,
                                      kFmGuideW21,    kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr BackupRow kRowsMix[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom, kAudioMix,   kSourcePriorityW23BothCodes,
                                  kHdVoice,       kHdIntercom, kVoicePrompt, kFmGuideW21, kSidetone,
                                  kNoiseReduction};
constexpr BackupRow kRowsHdSpeaker[] = {kVoxPhone,   kVoxIntercom,    kAudioMix,      kSourcePriorityW23BothCodes,
                                        kHdVoice,    kHdIntercom,     kVoicePrompt,   kFmGuideW21,
                                        kSidetone,   kNoiseReduction, kAudioBoostW18, kHdSpeaker,
                                        kEqualizerW1};
constexpr BackupTable kTableBelow20{"0x5580 below 2.0", kRowsBelow20};
constexpr BackupTable kTableMix{"audio mix", kRowsMix};
constexpr BackupTable kTableHdSpeaker{"HD speaker", kRowsHdSpeaker};
const BackupCase kCases5580[] = {
    {"below 2.0", {.firmware = BelowFirmware(2, 0)}, &kTableBelow20},
    {"2.0 to 2.6", {.firmware = BetweenFirmware(2, 0, 2, 6)}, &kTableMix},
    {"from 2.6", {.firmware = FromFirmware(2, 6)}, &kTableHdSpeaker},
};

// --- 0x5570: from 1.4 the HD speaker rows, without the FM Station Guide in device state 4 ---

constexpr BackupRow kRowsHdSpeakerState4[] = {
    kVoxPhone,       kVoxIntercom,   kAudioMix,    kSourcePriorityW23BothCodes,
    kHdVoice,        kHdIntercom,    kVoicePrompt, kSidetone,
    kNoiseReduction, kAudioBoostW18, kHdSpeaker,   kEqualizerW1};
constexpr BackupTable kTableHdSpeakerState4{"HD speaker, device state 4", kRowsHdSpeakerState4};
const BackupCase kCases5570[] = {
    {"below 1.4", {.firmware = BelowFirmware(1, 4)}, &kTableMix},
    {"from 1.4, device state 4", {.firmware = FromFirmware(1, 4), .states = kState4}, &kTableHdSpeakerState4},
    {"from 1.4", {.firmware = FromFirmware(1, 4), .states = kOtherStates}, &kTableHdSpeaker},
};

// --- 0x5576: the automatic recording start first (its camera words have no rows) ------------

constexpr BackupRow kRows5576[] = {kAutoStartRecording,
                                   kAudioBoostW18,
                                   kVoxPhone,
                                   kVoxIntercom,
                                   kAudioMix,
                                   kSourcePriorityW23BothCodes,
                                   kHdVoice,
                                   kHdIntercom,
                                   kVoicePrompt,
                                   kFmGuideW21,
                                   kSidetone,
                                   kNoiseReduction};
constexpr BackupTable kTable5576{"0x5576", kRows5576};
const BackupCase kCases5576[] = {{"always", {}, &kTable5576}};

// --- 0x5530 and 0x5532: HD Voice and the guide from 1.4, the audio mix from 2.0; from 2.1
// device state 4 drops the guide ---------------------------------------------------------------

constexpr BackupRow kRows5530Below14[] = {kAudioBoostW18, kVoxPhone,        kVoxIntercom, kHdIntercom,
                                          kVoicePrompt,   kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr BackupRow kRows5530From14[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom,     kHdVoice,  kHdIntercom,
                                         kVoicePrompt,   kFmGuideW21, kHighQualityA2dp, kSidetone, kNoiseReduction};
constexpr BackupRow kRowsMixState4[] = {
    kAudioBoostW18, kVoxPhone,   kVoxIntercom, kAudioMix, kSourcePriorityW23BothCodes,
    kHdVoice,       kHdIntercom, kVoicePrompt, kSidetone, kNoiseReduction};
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

constexpr BackupRow kRows5550Below12[] = {kAudioBoostW18, kHdIntercom,      kVoicePrompt,
                                          kFmGuideW21,    kHighQualityA2dp, kNoiseReduction};
constexpr BackupRow kRows5550From12[] = {kAudioBoostW18, kVoicePrompt, kFmGuideW21, kHighQualityA2dp, kNoiseReduction};
constexpr BackupRow kRows5550From20[] = {
    kAudioBoostW18, kAudioMix, kSourcePriorityW23BothCodes, kHdVoice, kVoicePrompt, kFmGuideW21, kNoiseReduction};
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

}  // namespace backup_rows_5580

std::span<const BackupGroup> BackupRows5580() { return backup_rows_5580::kGroups; }
