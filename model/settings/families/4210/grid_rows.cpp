// The grid rows of product 0x4210: ten tables, chosen by the firmware, the
// variant and (from 2.2, for the variants other than 1) the device states.
#include "model/settings/shared_rows.h"

namespace family_4210 {
namespace grid_rows {

using namespace shared_rows;

// The backup list pairs the stored values 1 and 2 with the first two of these texts.
constexpr TextRef kMotionOptions[] = {{"TextDisable"}, {"g_textLowMediumHigh", 0}, {"g_textLowMediumHigh", 2}};
constexpr TextRef kSpeakerOptions[] = {{"g_textBasicSpeakers"}, {"g_textMotorcycleAudioSpeakers"}};

constexpr RowSpec kNavigation =
    Switch({"g_textNavigationAppSupport"}, SETTING(Word2Bit9), Sense::OnWhenSet, kWhileAudioMixW2);
constexpr RowSpec kMotion =
    Choice({"g_textMotionSensorSensitivity"}, SETTING(MotionSensorSensitivityW3), kMinusOne, kMotionOptions);

// Table E: the speakers choose between Audio Boost and the equaliser.
constexpr RowSpec kAudioBoostE =
    Switch({"g_textAudioBoost"}, SETTING(AudioBoostW2At7), Sense::OnWhenSet, OnlyWhile(kSpeakersW4, Test::Zero));
// Audio Boost is enabled only while this value is zero and the equaliser only while it is nonzero,
// so table E enables just one of the two at a time.
constexpr RowSpec kSpeakersE = Choice({"g_textSpeakers"}, kSpeakersW4, kAsIs, kSpeakerOptions);
constexpr RowSpec kEqualizerE = Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW4At12To14), kAsIs,
                                       kMusicPresets, OnlyWhile(kSpeakersW4, Test::NonZero));

// Tables F to J: the HD speaker accessory, and what the variant locks.
constexpr ValueSet kLockedVariants = ValueSet::OneOf({2, 7});
// Differs from kMotion only in a Never clause for the value 6 in the second set; table G uses
// plain kMotion, which is what leaves the motion sensor of G unlocked.
constexpr RowSpec kMotionF =
    Choice({"g_textMotionSensorSensitivity"}, SETTING(MotionSensorSensitivityW3), kMinusOne, kMotionOptions,
           Enabling{{ValueSet{}, ValueSet::OneOf({6}), EnableClause::Mode::Never}});
// Variants 2 and 7 never enable Audio Boost; for the value 0 in the first set, it is enabled only
// while the HD speaker bit is clear.
constexpr RowSpec kAudioBoostF =
    Switch({"g_textAudioBoost"}, SETTING(AudioBoostW2At7), Sense::OnWhenSet,
           Enabling{{kLockedVariants, ValueSet{}, EnableClause::Mode::Never},
                    {ValueSet::OneOf({0}), ValueSet{}, EnableClause::Mode::While, kHdSpeakerBitW4, Test::Zero}});
// Carries only the variant lock, so in variants 2 and 7 the HD speaker switch is never enabled
// either.
constexpr RowSpec kHdSpeakerF = Switch({"g_textHdSpeakerAccessory"}, kHdSpeakerBitW4, Sense::OnWhenSet,
                                       Enabling{{kLockedVariants, ValueSet{}, EnableClause::Mode::Never}});
// Enabled only while the HD speaker bit is set, the opposite test to Audio Boost above; the click
// rules write Audio Boost to 0 when both that bit and Audio Boost are on.
constexpr RowSpec kEqualizerF = Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW4At12To14), kAsIs,
                                       kEqualizerPresets, OnlyWhile(kHdSpeakerBitW4, Test::NonZero));

// A and B keep VOX Phone first; B inserts the motion sensor before the audio mix and appends
// navigation.
constexpr RowSpec kRowsA[] = {kVoxPhoneW2, kSidetoneW2, kAudioMixW2, kSensitivityW0};
constexpr RowSpec kRowsB[] = {kVoxPhoneW2, kSidetoneW2, kMotion, kAudioMixW2, kSensitivityW0, kNavigation};
// Runs of tables C to J, in the order of their rows. G is F without the FM
// Station Guide, its motion sensor unlocked; H is G without the motion
// sensor; J is F without it.
constexpr std::array kMixToNavigation{kAudioMixW2, kSensitivityW0, kNavigation};
constexpr std::array kSmartVolume{kSmartVolumeW2};
constexpr std::array kVoxToPrompt{kVoxPhoneW2, kHdIntercomW2, kEightWayW2, kVoicePromptW2};
constexpr std::array kGuide{kFmGuideW2};
constexpr std::array kSidetoneAndNoiseReduction{kSidetoneW2, kNoiseReductionW2};
constexpr std::array kSpeakerRowsE{kAudioBoostE, kSpeakersE, kEqualizerE};
constexpr std::array kHdSpeakerRowsF{kAudioBoostF, kHdSpeakerF, kEqualizerF};

// C: eleven rows, with Audio Boost and the motion sensor between navigation and VOX Phone.
constexpr auto kRowsC =
    JoinRows(kMixToNavigation, std::array{kAudioBoostW2, kMotion}, kVoxToPrompt, kSidetoneAndNoiseReduction);
constexpr auto kRowsD = JoinRows(kMixToNavigation, std::array{kAudioBoostW2}, kSmartVolume, std::array{kMotion},
                                 kVoxToPrompt, kGuide, kSidetoneAndNoiseReduction);
// E: fifteen rows. The early Audio Boost switch is dropped, and Audio Boost returns in the speaker
// trio at the end.
constexpr auto kRowsE = JoinRows(kMixToNavigation, kSmartVolume, std::array{kMotion}, kVoxToPrompt, kGuide,
                                 kSidetoneAndNoiseReduction, kSpeakerRowsE);
// F: fifteen rows, the layout of E with kMotionF and the HD speaker trio; G has fourteen rows, H
// thirteen and J fourteen.
constexpr auto kRowsF = JoinRows(kMixToNavigation, kSmartVolume, std::array{kMotionF}, kVoxToPrompt, kGuide,
                                 kSidetoneAndNoiseReduction, kHdSpeakerRowsF);
constexpr auto kRowsG = JoinRows(kMixToNavigation, kSmartVolume, std::array{kMotion}, kVoxToPrompt,
                                 kSidetoneAndNoiseReduction, kHdSpeakerRowsF);
constexpr auto kRowsH =
    JoinRows(kMixToNavigation, kSmartVolume, kVoxToPrompt, kSidetoneAndNoiseReduction, kHdSpeakerRowsF);
constexpr auto kRowsJ =
    JoinRows(kMixToNavigation, kSmartVolume, kVoxToPrompt, kGuide, kSidetoneAndNoiseReduction, kHdSpeakerRowsF);

// There is no table I; the click rules letter the rules of table J as case I.
constexpr GridTable kTableA{"A", kRowsA};
constexpr GridTable kTableB{"B", kRowsB};
constexpr GridTable kTableC{"C", kRowsC};
constexpr GridTable kTableD{"D", kRowsD};
constexpr GridTable kTableE{"E", kRowsE};
constexpr GridTable kTableF{"F", kRowsF};
constexpr GridTable kTableG{"G", kRowsG};
constexpr GridTable kTableH{"H", kRowsH};
constexpr GridTable kTableJ{"J", kRowsJ};

// From 2.2 the variants other than 1 split by the device states.
constexpr Cond kFrom22{.firmware = FromFirmware(2, 2), .variants = kOtherVariants};
// Below this full firmware, the variants other than 1 read table D from 1.5; from it they read
// table F until short firmware 2.2.
constexpr FirmwareRange kFrom203 = FromFullFirmware(2, 0, 2, 3);

// For variant 1, firmware 2.5 splits D from E. For the other variants from 2.2, the WithStates
// pairs (4,5), (4,6) and (3,6) give G, H and J, and they are listed before the plain kFrom22 row
// that gives F.
const GridGroupRow kGroups[] = {
    {{0x4210}, {.firmware = BelowFirmware(1, 1)}, &kTableA},
    {{0x4210}, {.firmware = BetweenFirmware(1, 1, 1, 2)}, &kTableB},
    {{0x4210}, {.firmware = BetweenFirmware(1, 2, 1, 5)}, &kTableC},
    {{0x4210}, {.firmware = BetweenFirmware(1, 5, 2, 5), .variants = kVariant1}, &kTableD},
    {{0x4210}, {.firmware = FromFirmware(2, 5), .variants = kVariant1}, &kTableE},
    {{0x4210},
     {.firmware = FromFirmware(1, 5), .fullFirmware = BelowFullFirmware(2, 0, 2, 3), .variants = kOtherVariants},
     &kTableD},
    {{0x4210}, {.firmware = BelowFirmware(2, 2), .fullFirmware = kFrom203, .variants = kOtherVariants}, &kTableF},
    {{0x4210}, WithStates(kFrom22, 4, 5), &kTableG},
    {{0x4210}, WithStates(kFrom22, 4, 6), &kTableH},
    {{0x4210}, WithStates(kFrom22, 3, 6), &kTableJ},
    {{0x4210}, kFrom22, &kTableF},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_4210
