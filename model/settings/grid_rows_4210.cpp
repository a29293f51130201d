// The grid rows of product 0x4210: ten tables, chosen by the firmware, the
// variant and (from 2.2, for the variants other than 1) the device states.
#include "model/settings/grid_rows.h"

namespace {

constexpr Test kOn = Test::NonZero;
constexpr Test kOff = Test::Zero;

constexpr auto kLevels10 = TableEntries<10>("g_textLevels", 0);
constexpr TextRef kMotionOptions[] = {{"TextDisable"}, {"g_textLowMediumHigh", 0}, {"g_textLowMediumHigh", 2}};
constexpr TextRef kSmartVolumeOptions[] = {
    {"TextDisable"}, {"g_textLowMediumHigh", 0}, {"g_textLowMediumHigh", 1}, {"g_textLowMediumHigh", 2}};
constexpr TextRef kSpeakerOptions[] = {{"g_textBasicSpeakers"}, {"g_textMotorcycleAudioSpeakers"}};
constexpr TextRef kMusicPresets[] = {{"g_textEqMusicBalance"},
                                     {"g_textEqMusicEnhanced"},
                                     {"g_textEqVoice"},
                                     {"g_textEqBassBoostB"},
                                     {"g_textEqTrebleBoostB"}};
constexpr TextRef kEqualizerPresets[] = {
    {"g_textOff"}, {"g_textEqBalance"}, {"g_textEqBassBoost"}, {"g_textEqMidBoost"}, {"g_textEqTrebleBoost"}};

constexpr Pos kTandrel = SETTING(AudioTandrelW2At11);
constexpr Pos kSpeakers = SETTING(SpeakerAccessoryW4At10To11);
constexpr Pos kHdSpeaker = SETTING(Word4Bit15);
constexpr Enabling kWhileTandrel = OnlyWhile(kTandrel, kOn);

constexpr RowSpec kVoxPhone = Switch({"g_textVoxPhone"}, SETTING(VoxPhoneW2At15));
constexpr RowSpec kSidetone = Switch({"g_textSidetone"}, SETTING(SidetoneW2At12));
constexpr RowSpec kAudioMix = Switch({"g_textAudioMix"}, kTandrel);
constexpr RowSpec kSensitivity =
    Choice({"g_textBackgroundAudioSensitivity"}, SETTING(Word0), kTenMinus, kLevels10, kWhileTandrel);
constexpr RowSpec kNavigation = Switch({"g_textNavigationAppSupport"}, SETTING(Word2Bit9), kOn, kWhileTandrel);
constexpr RowSpec kMotion =
    Choice({"g_textMotionSensorSensitivity"}, SETTING(MotionSensorSensitivityW3), kMinusOne, kMotionOptions);
constexpr RowSpec kAudioBoost = Switch({"g_textAudioBoost"}, SETTING(AudioBoostW2At7));
constexpr RowSpec kHdIntercom = Switch({"g_textHdIntercom"}, SETTING(HdIntercomW2At13));
constexpr RowSpec kEightWay = Switch({"g_textEightWayIntercom"}, SETTING(EightWayIntercomW2At6));
constexpr RowSpec kVoicePrompt = Switch({"g_textVoicePrompt"}, SETTING(VoicePromptW2At10));
constexpr RowSpec kNoiseReduction = Switch({"g_textNoiseReduction"}, SETTING(HushmarkControlW2At8));
constexpr RowSpec kSmartVolume =
    Choice({"g_textSmartVolumeControl"}, SETTING(SmartVolumeW2At1To4), kAsIs, kSmartVolumeOptions);
constexpr RowSpec kFmGuide = Switch({"g_textFmStationGuide"}, SETTING(FmStationGuideW2At5));

// Table E: the speakers choose between Audio Boost and the equaliser.
constexpr RowSpec kAudioBoostE =
    Switch({"g_textAudioBoost"}, SETTING(AudioBoostW2At7), kOn, OnlyWhile(kSpeakers, kOff));
constexpr RowSpec kSpeakersE = Choice({"g_textSpeakers"}, kSpeakers, kAsIs, kSpeakerOptions);
constexpr RowSpec kEqualizerE = Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW4At12To14), kAsIs,
                                       kMusicPresets, OnlyWhile(kSpeakers, kOn));

// Tables F to J: the HD speaker accessory, and what the variant locks.
constexpr ValueSet kLockedVariants = ValueSet::OneOf({2, 7});
constexpr RowSpec kMotionF =
    Choice({"g_textMotionSensorSensitivity"}, SETTING(MotionSensorSensitivityW3), kMinusOne, kMotionOptions,
           Enabling{{ValueSet{}, ValueSet::OneOf({6}), EnableClause::Mode::Never}});
constexpr RowSpec kAudioBoostF =
    Switch({"g_textAudioBoost"}, SETTING(AudioBoostW2At7), kOn,
           Enabling{{kLockedVariants, ValueSet{}, EnableClause::Mode::Never},
                    {ValueSet::OneOf({0}), ValueSet{}, EnableClause::Mode::While, kHdSpeaker, kOff}});
constexpr RowSpec kHdSpeakerF = Switch({"g_textHdSpeakerAccessory"}, kHdSpeaker, kOn,
                                       Enabling{{kLockedVariants, ValueSet{}, EnableClause::Mode::Never}});
constexpr RowSpec kEqualizerF = Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW4At12To14), kAsIs,
                                       kEqualizerPresets, OnlyWhile(kHdSpeaker, kOn));

constexpr RowSpec kRowsA[] = {kVoxPhone, kSidetone, kAudioMix, kSensitivity};
constexpr RowSpec kRowsB[] = {kVoxPhone, kSidetone, kMotion, kAudioMix, kSensitivity, kNavigation};
constexpr RowSpec kRowsC[] = {kAudioMix,   kSensitivity, kNavigation,  kAudioBoost, kMotion,        kVoxPhone,
                              kHdIntercom, kEightWay,    kVoicePrompt, kSidetone,   kNoiseReduction};
constexpr RowSpec kRowsD[] = {kAudioMix, kSensitivity, kNavigation,    kAudioBoost, kSmartVolume,
                              kMotion,   kVoxPhone,    kHdIntercom,    kEightWay,   kVoicePrompt,
                              kFmGuide,  kSidetone,    kNoiseReduction};
constexpr RowSpec kRowsE[] = {kAudioMix, kSensitivity,    kNavigation,  kSmartVolume, kMotion,
                              kVoxPhone, kHdIntercom,     kEightWay,    kVoicePrompt, kFmGuide,
                              kSidetone, kNoiseReduction, kAudioBoostE, kSpeakersE,   kEqualizerE};
constexpr RowSpec kRowsF[] = {kAudioMix, kSensitivity,    kNavigation,  kSmartVolume, kMotionF,
                              kVoxPhone, kHdIntercom,     kEightWay,    kVoicePrompt, kFmGuide,
                              kSidetone, kNoiseReduction, kAudioBoostF, kHdSpeakerF,  kEqualizerF};
// G: F without the FM Station Guide; H: without it and the motion sensor;
// J: without the motion sensor.
constexpr RowSpec kRowsG[] = {kAudioMix,       kSensitivity, kNavigation, kSmartVolume, kMotion,
                              kVoxPhone,       kHdIntercom,  kEightWay,   kVoicePrompt, kSidetone,
                              kNoiseReduction, kAudioBoostF, kHdSpeakerF, kEqualizerF};
constexpr RowSpec kRowsH[] = {kAudioMix,    kSensitivity, kNavigation,  kSmartVolume, kVoxPhone,
                              kHdIntercom,  kEightWay,    kVoicePrompt, kSidetone,    kNoiseReduction,
                              kAudioBoostF, kHdSpeakerF,  kEqualizerF};
constexpr RowSpec kRowsJ[] = {kAudioMix,       kSensitivity, kNavigation,  kSmartVolume, kVoxPhone,
                              kHdIntercom,     kEightWay,    kVoicePrompt, kFmGuide,     kSidetone,
                              kNoiseReduction, kAudioBoostF, kHdSpeakerF,  kEqualizerF};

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

}  // namespace

std::span<const GridGroupRow> GridRows4210() { return kGroups; }
