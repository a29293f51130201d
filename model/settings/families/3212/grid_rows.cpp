// The grid rows of 0x3215, of 0x3212, 0x3216, 0x3219 and 0x321A, and of
// 0x3221.
//
// 0x3215 has one table: the HD speaker accessory beside Audio Boost and the
// equaliser, which w3 bit 10 locks in turn, and the intercom audio mix
// locking HD Intercom.
//
// 0x3212, 0x3216, 0x3219 and 0x321A: the speaker-accessory code recognition
// read chooses the standard rows (codes 0 to 7) or those with the partner
// microphone and the speakers choice (codes 8 to 15); any other code shows
// no rows. Zedo Reach-Out ends the rows on 0x3219 always, on the others
// from firmware 1.2. 0x321A chooses among three partner speakers.
//
// 0x3221 always shows the partner rows and no Zedo Reach-Out. Its Audio
// Boost is w0 bit 10 like the other units': the device's settings words
// carry it there, DEFAULT resets it there and the switch writes it there;
// w18 is neither read from nor written to these units.
#include "model/settings/rows_3212_family.h"

namespace family_3212 {
namespace grid_rows {

using namespace rows_3212_family;

// --- 0x3215 ----------------------------------------------------------------------

// Enable exactly at speaker code 8.
constexpr RowSpec kHdSpeakerAccessory = Switch({"g_textHdSpeakerAccessory"}, kSpeakerCodeW4, Test::Eight);
// The equaliser is open only with w3 bit 10 set, while Audio Boost is open
// only with it clear.
constexpr RowSpec kEqualizerWithBit10 = Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To14), kAsIs,
                                               shared_rows::kEqualizerPresets, OnlyWhile(kHdSpeakerBit, Test::NonZero));

constexpr RowSpec kRows3215[] = {
    kHeadsetLanguageW3,
    rows_3110_family::kAudioBoostWithoutHdSpeaker,
    kHdSpeakerAccessory,
    kEqualizerWithBit10,
    rows_3110_family::kVoxPhone,
    rows_3110_family::kVoxIntercom,
    rows_3110_family::kIntercomMix,
    rows_3110_family::kHdIntercomBesideMix,
    rows_3110_family::kVoicePrompt,
    rows_3110_family::kSidetone,
    rows_3110_family::kNoiseReduction,
    rows_3110_family::kFmGuide,
    rows_3110_family::kVoxSensitivity,
    rows_3110_family::kSmartVolume,
    rows_3110_family::kVolumeManagement,
    rows_3110_family::kVeilmixSensitivity,
};

// --- 0x3212, 0x3216, 0x3219, 0x321A and 0x3221 --------------------------------------

constexpr TextRef kThreePartnerSpeakers[] = {
    {"g_textPartnerSpeakersA"}, {"g_textPartnerSpeakersB"}, {"g_textPartnerSpeakersC"}};
constexpr std::array kPartnerOf321A{kPartnerMicrophone,
                                    Choice({"g_textSpeakers"}, kSpeakerCodeW4, kMinusEight, kThreePartnerSpeakers)};

constexpr auto kPartnerRows = JoinRows(kLanguage, kPartner, kEqualizerOfPartner, kBoost, kSwitchesAndTuning);
constexpr auto kPartnerWithReach = JoinRows(kPartnerRows, kReach);
constexpr auto kPartnerRows321A = JoinRows(kLanguage, kPartnerOf321A, kEqualizerOfPartner, kBoost, kSwitchesAndTuning);
constexpr auto kPartnerWithReach321A = JoinRows(kPartnerRows321A, kReach);

constexpr GridTable kTable3215{"0x3215", kRows3215};
constexpr GridTable kTableStandard{"0x3212 standard, below 1.2", kStandard};
constexpr GridTable kTableStandardWithReach{"0x3212 standard, from 1.2; 0x3219 standard", kStandardWithReach};
constexpr GridTable kTablePartner{"0x3212 partner accessory, below 1.2", kPartnerRows};
constexpr GridTable kTablePartnerWithReach{"0x3212 partner accessory, from 1.2; 0x3219 partner accessory",
                                           kPartnerWithReach};
constexpr GridTable kTablePartner321A{"0x321A partner accessory, below 1.2", kPartnerRows321A};
constexpr GridTable kTablePartnerWithReach321A{"0x321A partner accessory, from 1.2", kPartnerWithReach321A};
constexpr GridTable kTable3221{"0x3221", kPartnerRows};

constexpr FirmwareRange kBelow12 = BelowFirmware(1, 2);
constexpr FirmwareRange kFrom12 = FromFirmware(1, 2);

// The accessory code of the context is the one recognition read; for the
// middle group a code outside 0 to 15 matches no row, and the grid stays
// empty. 0x3215 and 0x3221 do not look at it.
const GridGroupRow kGroups[] = {
    {{0x3215}, {}, &kTable3215},
    {{0x3212, 0x3216, 0x321A}, {.firmware = kBelow12, .accessories = kStandardCodes}, &kTableStandard},
    {{0x3212, 0x3216, 0x321A}, {.firmware = kFrom12, .accessories = kStandardCodes}, &kTableStandardWithReach},
    {{0x3219}, {.accessories = kStandardCodes}, &kTableStandardWithReach},
    {{0x3212, 0x3216}, {.firmware = kBelow12, .accessories = kPartnerCodes}, &kTablePartner},
    {{0x3212, 0x3216}, {.firmware = kFrom12, .accessories = kPartnerCodes}, &kTablePartnerWithReach},
    {{0x3219}, {.accessories = kPartnerCodes}, &kTablePartnerWithReach},
    {{0x321A}, {.firmware = kBelow12, .accessories = kPartnerCodes}, &kTablePartner321A},
    {{0x321A}, {.firmware = kFrom12, .accessories = kPartnerCodes}, &kTablePartnerWithReach321A},
    {{0x3221}, {}, &kTable3221},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3212
