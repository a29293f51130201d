// The grid rows of products 0x5580, 0x5570 and 0x5576. With newer firmware
// 0x5580 and 0x5570 add the HD speaker accessory, which unlocks the
// equaliser and (by variant on 0x5570) locks Audio Boost, now behind the
// Hushmark Control; 0x5570 drops the FM Station Guide in device state 4;
// 0x5576 starts with the automatic recording start.
#include "model/settings/shared_rows.h"

namespace family_5570 {
namespace grid_rows {

using namespace shared_rows;

constexpr RowSpec kHdSpeakerRow = Switch({"g_textHdSpeakerAccessory"}, kHdSpeakerW1At9);
constexpr RowSpec kEqualizer = Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At5To8), kAsIs,
                                      kEqualizerPresets, OnlyWhile(kHdSpeakerW1At9, Test::NonZero));
// Audio Boost locked while the HD speaker is on.
constexpr RowSpec kAudioBoostLocked =
    Switch({"g_textAudioBoost"}, Word(18), Sense::OffWhenSet, OnlyWhile(kHdSpeakerW1At9, Test::Zero));
// 0x5570: variant 0 locks Audio Boost while the HD speaker is on, variant 2
// locks it and the HD speaker switch for good.
constexpr ValueSet kVariant2 = ValueSet::OneOf({2});
constexpr RowSpec kAudioBoostByVariant =
    Switch({"g_textAudioBoost"}, Word(18), Sense::OffWhenSet,
           Enabling{{ValueSet::OneOf({0}), ValueSet{}, EnableClause::Mode::While, kHdSpeakerW1At9, Test::Zero},
                    {kVariant2, ValueSet{}, EnableClause::Mode::Never}});
constexpr RowSpec kHdSpeakerByVariant = Switch({"g_textHdSpeakerAccessory"}, kHdSpeakerW1At9, Sense::OnWhenSet,
                                               Enabling{{kVariant2, ValueSet{}, EnableClause::Mode::Never}});

// The tables, joined from runs in the order of their rows: the audio mix
// and its rows in place of High Quality A2DP from 0x5580's 2.0; with the HD
// speaker accessory, Audio Boost moves down beside it and the equaliser.
constexpr std::array kHdSpeakerLocking{kAudioBoostLocked, kHdSpeakerRow, kEqualizer};
constexpr std::array kHdSpeakerByVariantRows{kAudioBoostByVariant, kHdSpeakerByVariant, kEqualizer};

constexpr auto kRows5580From26 = JoinRows(kVoxRun, kMixRun, kVoicePromptRun, kFmGuideRun, kSoundRun, kHdSpeakerLocking);
constexpr auto kRowsMix = JoinRows(kBoostRun, kVoxRun, kMixRun, kVoicePromptRun, kFmGuideRun, kSoundRun);
constexpr auto kRows5580Below20 = JoinRows(kBoostRun, kVoxRun, std::array{kHdIntercomAlways}, kVoicePromptRun,
                                           kFmGuideRun, std::array{kHighQualityA2dp}, kSoundRun);
constexpr auto kRows5570From14 =
    JoinRows(kVoxRun, kMixRun, kVoicePromptRun, kFmGuideRun, kSoundRun, kHdSpeakerByVariantRows);
constexpr auto kRows5570From14State4 = JoinRows(kVoxRun, kMixRun, kVoicePromptRun, kSoundRun, kHdSpeakerByVariantRows);
constexpr auto kRows5576 =
    JoinRows(std::array{Switch({"g_textAutoStartRecording"}, Word(19), Sense::OffWhenSet)}, kRowsMix);

constexpr GridTable kTable5580From26{"0x5580 from 2.6", kRows5580From26};
constexpr GridTable kTable5580From20{"0x5580 from 2.0", kRowsMix};
constexpr GridTable kTable5580Below20{"0x5580 below 2.0", kRows5580Below20};
constexpr GridTable kTable5570Below14{"0x5570 below 1.4", kRowsMix};
constexpr GridTable kTable5570From14{"0x5570 from 1.4", kRows5570From14};
constexpr GridTable kTable5570From14State4{"0x5570 from 1.4, device state 4", kRows5570From14State4};
constexpr GridTable kTable5576{"0x5576", kRows5576};

const GridGroupRow kGroups[] = {
    {{0x5580}, {.firmware = BelowFirmware(2, 0)}, &kTable5580Below20},
    {{0x5580}, {.firmware = BetweenFirmware(2, 0, 2, 6)}, &kTable5580From20},
    {{0x5580}, {.firmware = FromFirmware(2, 6)}, &kTable5580From26},
    {{0x5570}, {.firmware = BelowFirmware(1, 4)}, &kTable5570Below14},
    {{0x5570}, {.firmware = FromFirmware(1, 4), .states = kDeviceState4}, &kTable5570From14State4},
    {{0x5570}, {.firmware = FromFirmware(1, 4)}, &kTable5570From14},
    {{0x5576}, {}, &kTable5576},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5570
