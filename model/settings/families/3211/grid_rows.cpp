// The grid rows of 0x3211. The speaker-accessory code recognition read
// chooses the standard rows (codes 0 to 7) or those with the partner
// microphone and the speakers choice (codes 8 to 15); any other code shows
// no rows. Device state 4 drops the FM Station Guide; firmware 4.1 adds
// Zedo Reach-Out at the end, 4.3 Audio Boost after it. The equaliser
// offers the music presets while the working copy's speaker code is 1 (in
// the standard rows) or 9 (in the partner rows).
#include "model/settings/rows_3110_family.h"

namespace family_3211 {
namespace grid_rows {

using namespace rows_3110_family;

// Runs of rows the tables share, in the order the tables show them.
constexpr std::array kLanguage{kHeadsetLanguageW3};
constexpr std::array kPartner{kPartnerMicrophone, kPartnerSpeakers};
constexpr std::array kEqualizer{kEqualizerW3MusicAtCode1};
constexpr std::array kEqualizerWithPartner{kEqualizerW3MusicAtCode9};
constexpr std::array kSwitches{kVoxPhone, kVoxIntercom, kIntercomMix, kHdIntercom,
                               kHdVoice,  kVoicePrompt, kSidetone,    kNoiseReduction};
constexpr std::array kGuide{kFmGuide};
constexpr std::array kTuning{kVoxSensitivity, kSmartVolume, kVolumeManagement, kVeilmixSensitivity};
constexpr std::array kReach{kReachOutW4};
constexpr std::array kBoost{kAudioBoost};

constexpr auto kStandard = JoinRows(kLanguage, kEqualizer, kSwitches, kGuide, kTuning);
constexpr auto kStandardState4 = JoinRows(kLanguage, kEqualizer, kSwitches, kTuning);
constexpr auto kPartnerRows = JoinRows(kLanguage, kPartner, kEqualizerWithPartner, kSwitches, kGuide, kTuning);
constexpr auto kPartnerState4 = JoinRows(kLanguage, kPartner, kEqualizerWithPartner, kSwitches, kTuning);

constexpr auto kStandardFrom41 = JoinRows(kStandard, kReach);
constexpr auto kStandardFrom43 = JoinRows(kStandardFrom41, kBoost);
constexpr auto kStandardState4From41 = JoinRows(kStandardState4, kReach);
constexpr auto kStandardState4From43 = JoinRows(kStandardState4From41, kBoost);
constexpr auto kPartnerFrom41 = JoinRows(kPartnerRows, kReach);
constexpr auto kPartnerFrom43 = JoinRows(kPartnerFrom41, kBoost);
constexpr auto kPartnerState4From41 = JoinRows(kPartnerState4, kReach);
constexpr auto kPartnerState4From43 = JoinRows(kPartnerState4From41, kBoost);

constexpr GridTable kTableStandardBelow41{"0x3211 standard, below 4.1", kStandard};
constexpr GridTable kTableStandardFrom41{"0x3211 standard, 4.1 and 4.2", kStandardFrom41};
constexpr GridTable kTableStandardFrom43{"0x3211 standard, from 4.3", kStandardFrom43};
constexpr GridTable kTableStandardState4Below41{"0x3211 standard, device state 4, below 4.1", kStandardState4};
constexpr GridTable kTableStandardState4From41{"0x3211 standard, device state 4, 4.1 and 4.2", kStandardState4From41};
constexpr GridTable kTableStandardState4From43{"0x3211 standard, device state 4, from 4.3", kStandardState4From43};
constexpr GridTable kTablePartnerBelow41{"0x3211 partner accessory, below 4.1", kPartnerRows};
constexpr GridTable kTablePartnerFrom41{"0x3211 partner accessory, 4.1 and 4.2", kPartnerFrom41};
constexpr GridTable kTablePartnerFrom43{"0x3211 partner accessory, from 4.3", kPartnerFrom43};
constexpr GridTable kTablePartnerState4Below41{"0x3211 partner accessory, device state 4, below 4.1", kPartnerState4};
constexpr GridTable kTablePartnerState4From41{"0x3211 partner accessory, device state 4, 4.1 and 4.2",
                                              kPartnerState4From41};
constexpr GridTable kTablePartnerState4From43{"0x3211 partner accessory, device state 4, from 4.3",
                                              kPartnerState4From43};

constexpr FirmwareRange kBelow41 = BelowFirmware(4, 1);
constexpr FirmwareRange kFrom41 = BetweenFirmware(4, 1, 4, 3);
constexpr FirmwareRange kFrom43 = FromFirmware(4, 3);

// The accessory code of the context is the one recognition read; a code
// outside 0 to 15 matches no row, and the grid stays empty.
const GridGroupRow kGroups[] = {
    {{0x3211},
     {.firmware = kBelow41, .states = kOtherDeviceStates, .accessories = kStandardCodes},
     &kTableStandardBelow41},
    {{0x3211},
     {.firmware = kFrom41, .states = kOtherDeviceStates, .accessories = kStandardCodes},
     &kTableStandardFrom41},
    {{0x3211},
     {.firmware = kFrom43, .states = kOtherDeviceStates, .accessories = kStandardCodes},
     &kTableStandardFrom43},
    {{0x3211},
     {.firmware = kBelow41, .states = kDeviceState4, .accessories = kStandardCodes},
     &kTableStandardState4Below41},
    {{0x3211},
     {.firmware = kFrom41, .states = kDeviceState4, .accessories = kStandardCodes},
     &kTableStandardState4From41},
    {{0x3211},
     {.firmware = kFrom43, .states = kDeviceState4, .accessories = kStandardCodes},
     &kTableStandardState4From43},
    {{0x3211},
     {.firmware = kBelow41, .states = kOtherDeviceStates, .accessories = kPartnerCodes},
     &kTablePartnerBelow41},
    {{0x3211}, {.firmware = kFrom41, .states = kOtherDeviceStates, .accessories = kPartnerCodes}, &kTablePartnerFrom41},
    {{0x3211}, {.firmware = kFrom43, .states = kOtherDeviceStates, .accessories = kPartnerCodes}, &kTablePartnerFrom43},
    {{0x3211},
     {.firmware = kBelow41, .states = kDeviceState4, .accessories = kPartnerCodes},
     &kTablePartnerState4Below41},
    {{0x3211},
     {.firmware = kFrom41, .states = kDeviceState4, .accessories = kPartnerCodes},
     &kTablePartnerState4From41},
    {{0x3211},
     {.firmware = kFrom43, .states = kDeviceState4, .accessories = kPartnerCodes},
     &kTablePartnerState4From43},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3211
