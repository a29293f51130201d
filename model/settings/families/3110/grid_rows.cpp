// The grid rows of 0x3110 and the units that share its tables: 0x3146,
// 0x3140, 0x3112, 0x3114 and 0x3127. From firmware 1.1 the Audio Tandrel
// switch locks HD Intercom, 2.1 adds the unit language, 3.0 drops the guest
// mode, 3.1 moves Audio Boost behind the voice command beside the HD
// speaker accessory and the equaliser (device state 4 drops the FM Station
// Guide), 3.4 adds Zedo Reach-Out. On 0x3110 from 3.1 the variant decides
// the locks; 0x3112 from 3.3 chooses among three speakers, and the second
// of them brings its own equaliser presets.
#include "model/settings/rows_3110_family.h"

namespace family_3110 {
namespace grid_rows {

using namespace rows_3110_family;

// Variant 0: the HD speaker locks Audio Boost; variant 2: both locked.
constexpr Enabling kBoostByVariant{
    {ValueSet::OneOf({0}), ValueSet{}, EnableClause::Mode::While, kHdSpeakerBit, Test::Zero},
    {ValueSet::OneOf({2}), ValueSet{}, EnableClause::Mode::Never},
};
constexpr Enabling kHdSpeakerByVariant{{ValueSet::OneOf({2}), ValueSet{}, EnableClause::Mode::Never}};
constexpr RowSpec kAudioBoostByVariant =
    Switch({"g_textAudioBoost"}, WordBit(0, 10), Sense::OffWhenSet, kBoostByVariant);
constexpr RowSpec kHdSpeakerLockedOnVariant2 =
    Switch({"g_textHdSpeakerAccessory"}, kHdSpeakerBit, Sense::OnWhenSet, kHdSpeakerByVariant);

// 0x3112 from 3.3: the speakers chosen lock Audio Boost and unlock the
// equaliser; the second speakers have presets of their own.
constexpr TextRef kSpeakers[] = {{"g_textBasicSpeakers"}, {"g_textMotorcycleAudioSpeakers"}, {"g_textZoltaHdSpeakers"}};
constexpr RowSpec kAudioBoostWithBasicSpeakers =
    Switch({"g_textAudioBoost"}, WordBit(0, 10), Sense::OffWhenSet, OnlyWhile(kSpeakerCodeW3, Test::Zero));
constexpr RowSpec kSpeakersRow = Choice({"g_textSpeakers"}, kSpeakerCodeW3, kAsIs, kSpeakers);
constexpr RowSpec kEqualizerBySpeakers =
    WithMusicAt(Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To13), kAsIs,
                       shared_rows::kEqualizerPresets, OnlyWhile(kSpeakerCodeW3, Test::NonZero)),
                kMusicWithSpeakersW3);

// Runs of rows the tables share, in the order the tables show them.
constexpr std::array kVox{kVoxPhone, kVoxIntercom};
constexpr std::array kMixPair{kIntercomMix, kHdIntercomBesideMix};
constexpr std::array kSound{kVoicePrompt, kHighQualityA2dp, kSidetone, kNoiseReduction};
constexpr std::array kGuide{kFmGuide};
constexpr std::array kGuideAndGuest{kFmGuide, kGuestMode};
constexpr std::array kTuning{kVoxSensitivity, kSmartVolume, kVolumeManagement, kVeilmixSensitivity, kVoiceCommand};
constexpr std::array kBoost{kAudioBoost};
constexpr std::array kLanguage{kUnitLanguage};
constexpr std::array kReach{kReachOut};
constexpr std::array kSpeakerByVariant{kAudioBoostByVariant, kHdSpeakerLockedOnVariant2, kEqualizerWithHdSpeaker};
constexpr std::array kSpeakerOfVariant0{kAudioBoostWithoutHdSpeaker, kHdSpeaker, kEqualizerWithHdSpeaker};
constexpr std::array kSpeakerChoice{kAudioBoostWithBasicSpeakers, kSpeakersRow, kEqualizerBySpeakers};

constexpr auto kRowsBelow11 = JoinRows(kBoost, kVox, std::array{kHdIntercom}, kSound, kGuideAndGuest, kTuning);
constexpr auto kRowsFrom11 = JoinRows(kBoost, kVox, kMixPair, kSound, kGuideAndGuest, kTuning);
constexpr auto kRowsFrom21 = JoinRows(kLanguage, kRowsFrom11);
constexpr auto kRowsFrom30 = JoinRows(kLanguage, kBoost, kVox, kMixPair, kSound, kGuide, kTuning);
constexpr auto kRowsFrom31State4 = JoinRows(kLanguage, kVox, kMixPair, kSound, kTuning, kSpeakerByVariant);
constexpr auto kRowsFrom31 = JoinRows(kLanguage, kVox, kMixPair, kSound, kGuide, kTuning, kSpeakerByVariant);
constexpr auto kRowsFrom34State4 = JoinRows(kRowsFrom31State4, kReach);
constexpr auto kRowsFrom34 = JoinRows(kRowsFrom31, kReach);
// 0x3146: the rows of 0x3110 from 3.1 with the locks of variant 0.
constexpr auto kRows3146 = JoinRows(kLanguage, kVox, kMixPair, kSound, kGuide, kTuning, kSpeakerOfVariant0);
constexpr auto kRows3112From30 = JoinRows(kBoost, kVox, kMixPair, kSound, kGuide, kTuning);
constexpr auto kRows3112From31 = JoinRows(kVox, kMixPair, kSound, kGuide, kTuning, kSpeakerOfVariant0);
constexpr auto kRows3112From33 = JoinRows(kVox, kMixPair, kSound, kGuide, kTuning, kSpeakerChoice);

constexpr GridTable kTableBelow11{"0x3110, 0x3112 and 0x3114 below 1.1", kRowsBelow11};
constexpr GridTable kTableFrom11{"0x3110 from 1.1, 0x3112 and 0x3114 from 1.1, 0x3127", kRowsFrom11};
constexpr GridTable kTableFrom21{"0x3110 from 2.1", kRowsFrom21};
constexpr GridTable kTableFrom30{"0x3110 from 3.0, 0x3140", kRowsFrom30};
constexpr GridTable kTableFrom31State4{"0x3110 from 3.1, device state 4", kRowsFrom31State4};
constexpr GridTable kTableFrom31{"0x3110 from 3.1", kRowsFrom31};
constexpr GridTable kTableFrom34State4{"0x3110 from 3.4, device state 4", kRowsFrom34State4};
constexpr GridTable kTableFrom34{"0x3110 from 3.4", kRowsFrom34};
constexpr GridTable kTable3146{"0x3146", kRows3146};
constexpr GridTable kTable3112From30{"0x3112 from 3.0, 0x3114 from 3.0", kRows3112From30};
constexpr GridTable kTable3112From31{"0x3112 from 3.1", kRows3112From31};
constexpr GridTable kTable3112From33{"0x3112 from 3.3", kRows3112From33};

const GridGroupRow kGroups[] = {
    {{0x3110}, {.firmware = BelowFirmware(1, 1)}, &kTableBelow11},
    {{0x3110}, {.firmware = BetweenFirmware(1, 1, 2, 1)}, &kTableFrom11},
    {{0x3110}, {.firmware = BetweenFirmware(2, 1, 3, 0)}, &kTableFrom21},
    {{0x3110}, {.firmware = BetweenFirmware(3, 0, 3, 1)}, &kTableFrom30},
    {{0x3110}, {.firmware = BetweenFirmware(3, 1, 3, 4), .states = kDeviceState4}, &kTableFrom31State4},
    {{0x3110}, {.firmware = BetweenFirmware(3, 1, 3, 4)}, &kTableFrom31},
    {{0x3110}, {.firmware = FromFirmware(3, 4), .states = kDeviceState4}, &kTableFrom34State4},
    {{0x3110}, {.firmware = FromFirmware(3, 4)}, &kTableFrom34},
    {{0x3146}, {}, &kTable3146},
    {{0x3140}, {}, &kTableFrom30},
    {{0x3112}, {.firmware = BelowFirmware(1, 1)}, &kTableBelow11},
    {{0x3112}, {.firmware = BetweenFirmware(1, 1, 3, 0)}, &kTableFrom11},
    {{0x3112}, {.firmware = BetweenFirmware(3, 0, 3, 1)}, &kTable3112From30},
    {{0x3112}, {.firmware = BetweenFirmware(3, 1, 3, 3)}, &kTable3112From31},
    {{0x3112}, {.firmware = FromFirmware(3, 3)}, &kTable3112From33},
    {{0x3114}, {.firmware = BelowFirmware(1, 1)}, &kTableBelow11},
    {{0x3114}, {.firmware = BetweenFirmware(1, 1, 3, 0)}, &kTableFrom11},
    {{0x3114}, {.firmware = FromFirmware(3, 0)}, &kTable3112From30},
    {{0x3127}, {}, &kTableFrom11},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3110
