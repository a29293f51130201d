// The archived settings list's rows of 0x5580, 0x5570 and 0x5576.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_5570 {
namespace backup_rows {

using namespace shared_backup_rows;

constexpr BackupRow kHdSpeaker{{"g_textHdSpeakerAccessory"}, OnOff(SETTING(HdSpeakerW1At9))};
constexpr BackupRow kAutoStartRecording{{"g_textAutoStartRecording"}, OnOff(Word(19), Test::NotOne)};

// --- 0x5580: by the archived firmware; the audio-mix rows from 2.0, the HD speaker and
// the equaliser from 2.6 ------------------------------------------------------------------------

// With the HD speaker accessory, Audio Boost moves down beside it and the equaliser.
constexpr std::array kVox{kVoxPhone, kVoxIntercom};
constexpr std::array kBoostToEqualizer{kAudioBoostW18, kHdSpeaker, kEqualizerW1};
constexpr auto kRowsBelow20 =
    JoinRows(kBoostAndVoxRun, kHdIntercomRun, kVoicePromptRun, kFmGuideRun, kA2dpRun, kSoundRun);
constexpr auto kRowsHdSpeaker =
    JoinRows(kVox, kMixBothCodesRun, kVoicePromptRun, kFmGuideRun, kSoundRun, kBoostToEqualizer);

constexpr BackupTable kTableBelow20{"0x5580 below 2.0", kRowsBelow20};
constexpr BackupTable kTableHdSpeaker{"HD speaker", kRowsHdSpeaker};
const BackupCase kCases5580[] = {
    {{.firmware = BelowFirmware(2, 0)}, &kTableBelow20},
    {{.firmware = BetweenFirmware(2, 0, 2, 6)}, &kTableMix},
    {{.firmware = FromFirmware(2, 6)}, &kTableHdSpeaker},
};

// --- 0x5570: from 1.4 the HD speaker rows, without the FM Station Guide in device state 4 ---

constexpr auto kRowsHdSpeakerState4 = JoinRows(kVox, kMixBothCodesRun, kVoicePromptRun, kSoundRun, kBoostToEqualizer);

constexpr BackupTable kTableHdSpeakerState4{"HD speaker, device state 4", kRowsHdSpeakerState4};
const BackupCase kCases5570[] = {
    {{.firmware = BelowFirmware(1, 4)}, &kTableMix},
    {{.firmware = FromFirmware(1, 4), .states = kDeviceState4}, &kTableHdSpeakerState4},
    {{.firmware = FromFirmware(1, 4), .states = kOtherDeviceStates}, &kTableHdSpeaker},
};

// --- 0x5576: the automatic recording start first (its camera words have no rows) ------------

constexpr auto kRows5576 = JoinRows(std::array{kAutoStartRecording}, kRowsMix);

constexpr BackupTable kTable5576{"0x5576", kRows5576};
const BackupCase kCases5576[] = {{{}, &kTable5576}};
const BackupGroup kGroups[] = {
    {1, {0x5580}, kCases5580},
    {1, {0x5570}, kCases5570},
    {1, {0x5576}, kCases5576},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5570
