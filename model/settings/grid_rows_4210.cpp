// The grid rows of product 0x4210: ten tables, chosen by the firmware, the
// variant and (from 2.2, for the variants other than 1) the device states.
#include "model/settings/shared_rows.h"

namespace grid_rows_4210 {

using namespace shared_rows;

// Three options: TextDisable, then entries 0 and 2 of g_textLowMediumHigh. Entry 1 is not offered.
constexpr TextRef kMotionOptions[] = {{"TextDisable"}, {"g_textLowMediumHigh", 0}, {"g_textLowMediumHigh", 2}};
constexpr TextRef kSpeakerOptions[] = {{"g_textBasicSpeakers"}, {"g_textMotorcycleAudioSpeakers"}};

// Read by the E table's locks: Audio Boost is enabled only while this reads kOff, and the
// equaliser only while it reads kOn.
constexpr Pos kSpeakers = SETTING(SpeakerAccessoryW4At10To11);
// Bit 15 of w4. It locks the equaliser of tables F to J and, under one clause, their Audio Boost.
constexpr Pos kHdSpeaker = SETTING(Word4Bit15);

// Enabling comes from kWhileTandrel instead of the default.
constexpr RowSpec kNavigation = Switch({"g_textNavigationAppSupport"}, SETTING(Word2Bit9), kOn, kWhileTandrel);
// The code and the index differ by the kMinusOne transform. Tables B, C, D, E and G use this row.
constexpr RowSpec kMotion =
    Choice({"g_textMotionSensorSensitivity"}, SETTING(MotionSensorSensitivityW3), kMinusOne, kMotionOptions);

// Table E: the speakers choose between Audio Boost and the equaliser.
constexpr RowSpec kAudioBoostE =
    Switch({"g_textAudioBoost"}, SETTING(AudioBoostW2At7), kOn, OnlyWhile(kSpeakers, kOff));
constexpr RowSpec kSpeakersE = Choice({"g_textSpeakers"}, kSpeakers, kAsIs, kSpeakerOptions);
constexpr RowSpec kEqualizerE = Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW4At12To14), kAsIs,
                                       kMusicPresets, OnlyWhile(kSpeakers, kOn));

// Tables F to J: the HD speaker accessory, and what the variant locks.
constexpr ValueSet kLockedVariants = ValueSet::OneOf({2, 7});
// kMotion with one Never clause whose second set holds 6. Only table F uses it.
constexpr RowSpec kMotionF =
    Choice({"g_textMotionSensorSensitivity"}, SETTING(MotionSensorSensitivityW3), kMinusOne, kMotionOptions,
           Enabling{{ValueSet{}, ValueSet::OneOf({6}), EnableClause::Mode::Never}});
// Two clauses. The first is Never for the variants in kLockedVariants. The second applies where
// the first set holds 0 and enables the row only while kHdSpeaker reads kOff.
constexpr RowSpec kAudioBoostF =
    Switch({"g_textAudioBoost"}, SETTING(AudioBoostW2At7), kOn,
           Enabling{{kLockedVariants, ValueSet{}, EnableClause::Mode::Never},
                    {ValueSet::OneOf({0}), ValueSet{}, EnableClause::Mode::While, kHdSpeaker, kOff}});
// Locked for the same variants as the Audio Boost row.
constexpr RowSpec kHdSpeakerF = Switch({"g_textHdSpeakerAccessory"}, kHdSpeaker, kOn,
                                       Enabling{{kLockedVariants, ValueSet{}, EnableClause::Mode::Never}});
// The opposite of Audio Boost's While clause: enabled only while kHdSpeaker reads kOn.
constexpr RowSpec kEqualizerF = Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW4At12To14), kAsIs,
                                       kEqualizerPresets, OnlyWhile(kHdSpeaker, kOn));

// Tables A to D grow in order: A has four rows, B six, C eleven and D thirteen. D adds Smart
// Volume and the FM Station Guide to C.
constexpr RowSpec kRowsA[] = {kVoxPhoneW2, kSidetoneW2, kAudioMixW2, kSensitivityW0};
constexpr RowSpec kRowsB[] = {kVoxPhoneW2, kSidetoneW2, kMotion, kAudioMixW2, kSensitivityW0, kNavigation};
constexpr RowSpec kRowsC[] = {kAudioMixW2,    kSensitivityW0, kNavigation,      kAudioBoostW2,
                              kMotion,        kVoxPhoneW2,    kHdIntercomW2,    kEightWayW2,
                              kVoicePromptW2, kSidetoneW2,    kNoiseReductionW2};
constexpr RowSpec kRowsD[] = {kAudioMixW2, kSensitivityW0, kNavigation,      kAudioBoostW2, kSmartVolumeW2,
                              kMotion,     kVoxPhoneW2,    kHdIntercomW2,    kEightWayW2,   kVoicePromptW2,
                              kFmGuideW2,  kSidetoneW2,    kNoiseReductionW2};
// D's rows with Audio Boost moved to the end as kAudioBoostE, then the speakers choice and the
// equaliser: fifteen rows.
constexpr RowSpec kRowsE[] = {kAudioMixW2, kSensitivityW0,    kNavigation,  kSmartVolumeW2, kMotion,
                              kVoxPhoneW2, kHdIntercomW2,     kEightWayW2,  kVoicePromptW2, kFmGuideW2,
                              kSidetoneW2, kNoiseReductionW2, kAudioBoostE, kSpeakersE,     kEqualizerE};
// E's layout with kMotionF, and with the HD speaker rows in place of the speakers rows.
constexpr RowSpec kRowsF[] = {kAudioMixW2, kSensitivityW0,    kNavigation,  kSmartVolumeW2, kMotionF,
                              kVoxPhoneW2, kHdIntercomW2,     kEightWayW2,  kVoicePromptW2, kFmGuideW2,
                              kSidetoneW2, kNoiseReductionW2, kAudioBoostF, kHdSpeakerF,    kEqualizerF};
// G: F without the FM Station Guide; H: without it and the motion sensor;
// J: without the motion sensor.
constexpr RowSpec kRowsG[] = {kAudioMixW2,       kSensitivityW0, kNavigation, kSmartVolumeW2, kMotion,
                              kVoxPhoneW2,       kHdIntercomW2,  kEightWayW2, kVoicePromptW2, kSidetoneW2,
                              kNoiseReductionW2, kAudioBoostF,   kHdSpeakerF, kEqualizerF};
// H has thirteen rows, J fourteen and G fourteen. G carries plain kMotion.
constexpr RowSpec kRowsH[] = {kAudioMixW2,   kSensitivityW0, kNavigation,    kSmartVolumeW2, kVoxPhoneW2,
                              kHdIntercomW2, kEightWayW2,    kVoicePromptW2, kSidetoneW2,    kNoiseReductionW2,
                              kAudioBoostF,  kHdSpeakerF,    kEqualizerF};
constexpr RowSpec kRowsJ[] = {kAudioMixW2,       kSensitivityW0, kNavigation,    kSmartVolumeW2, kVoxPhoneW2,
                              kHdIntercomW2,     kEightWayW2,    kVoicePromptW2, kFmGuideW2,     kSidetoneW2,
                              kNoiseReductionW2, kAudioBoostF,   kHdSpeakerF,    kEqualizerF};

constexpr GridTable kTableA{"A", kRowsA};
constexpr GridTable kTableB{"B", kRowsB};
constexpr GridTable kTableC{"C", kRowsC};
constexpr GridTable kTableD{"D", kRowsD};
constexpr GridTable kTableE{"E", kRowsE};
constexpr GridTable kTableF{"F", kRowsF};
constexpr GridTable kTableG{"G", kRowsG};
constexpr GridTable kTableH{"H", kRowsH};
constexpr GridTable kTableJ{"J", kRowsJ};

constexpr ValueSet kVariant1 = ValueSet::OneOf({1});
constexpr ValueSet kOtherVariants = ValueSet::NoneOf({1});
// From 2.2 the variants other than 1 split by the device states.
constexpr Cond kFrom22{.firmware = FromFirmware(2, 2), .variants = kOtherVariants};
// Used only by the F row below 2.2. The D row for the other variants stops below the same full
// firmware, so the two rows split at it.
constexpr FirmwareRange kFrom203 = FromFullFirmware(2, 0, 2, 3);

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

}  // namespace grid_rows_4210

// Returns a view of a namespace-scope array, valid for the whole program.
std::span<const GridGroupRow> GridRows4210() { return grid_rows_4210::kGroups; }
