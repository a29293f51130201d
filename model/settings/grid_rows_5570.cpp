// The grid rows of products 0x5580, 0x5570 and 0x5576. With newer firmware
// 0x5580 and 0x5570 add the HD speaker accessory, which unlocks the
// equaliser and (by variant on 0x5570) locks Audio Boost, now behind the
// Hushmark Control; 0x5570 drops the FM Station Guide in device state 4;
// 0x5576 starts with the automatic recording start.
#include "model/settings/shared_rows.h"

namespace grid_rows_5570 {

using namespace shared_rows;

// Named once so that the speaker switch, the equaliser's condition and both Audio Boost locks all
// test the same field.
constexpr Pos kHdSpeaker = SETTING(HdSpeakerW1At9);
constexpr RowSpec kHdSpeakerRow = Switch({"g_textHdSpeakerAccessory"}, kHdSpeaker);
// The equaliser is enabled only while the HD speaker switch tests kOn. With the switch off, the
// equaliser row is locked.
constexpr RowSpec kEqualizer = Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At5To8), kAsIs,
                                      kEqualizerPresets, OnlyWhile(kHdSpeaker, kOn));
// Audio Boost locked while the HD speaker is on.
constexpr RowSpec kAudioBoostLocked = Switch({"g_textAudioBoost"}, Word(18), kOff, OnlyWhile(kHdSpeaker, kOff));
// 0x5570: variant 0 locks Audio Boost while the HD speaker is on, variant 2
// locks it and the HD speaker switch for good.
constexpr ValueSet kVariant2 = ValueSet::OneOf({2});
// Both this row and kAudioBoostLocked write Word(18), like kAudioBoostW18, so changing tables
// never moves the stored Audio Boost value. Only variants 0 and 2 appear in a clause.
constexpr RowSpec kAudioBoostByVariant =
    Switch({"g_textAudioBoost"}, Word(18), kOff,
           Enabling{{ValueSet::OneOf({0}), ValueSet{}, EnableClause::Mode::While, kHdSpeaker, kOff},
                    {kVariant2, ValueSet{}, EnableClause::Mode::Never}});
// Its one clause shares kVariant2 with kAudioBoostByVariant, so variant 2 locks both rows
// together. The equaliser's OnlyWhile still tests the stored kHdSpeaker value.
constexpr RowSpec kHdSpeakerByVariant =
    Switch({"g_textHdSpeakerAccessory"}, kHdSpeaker, kOn, Enabling{{kVariant2, ValueSet{}, EnableClause::Mode::Never}});

// This is kRowsMix with kAudioBoostW18 taken from first place and kAudioBoostLocked added at the
// end, followed by the speaker switch and the equaliser: thirteen rows.
constexpr RowSpec kRows5580From26[] = {
    kVoxPhone,   kVoxIntercom, kAudioMix,       kSourcePriorityRow, kHdVoice,      kHdIntercom, kVoicePrompt,
    kFmGuideW21, kSidetone,    kNoiseReduction, kAudioBoostLocked,  kHdSpeakerRow, kEqualizer};
// These eleven rows are shared by 0x5580 from 2.0 until 2.6 and by 0x5570 below 1.4.
constexpr RowSpec kRowsMix[] = {kAudioBoostW18, kVoxPhone,    kVoxIntercom, kAudioMix, kSourcePriorityRow, kHdVoice,
                                kHdIntercom,    kVoicePrompt, kFmGuideW21,  kSidetone, kNoiseReduction};
// Before 2.0, 0x5580 has no audio mix, source priority or HD Voice, and it keeps kHdIntercomAlways
// and High Quality A2DP.
constexpr RowSpec kRows5580Below20[] = {kAudioBoostW18, kVoxPhone,        kVoxIntercom, kHdIntercomAlways, kVoicePrompt,
                                        kFmGuideW21,    kHighQualityA2dp, kSidetone,    kNoiseReduction};
// These are the same rows as kRows5580From26, except that Audio Boost and the speaker switch
// follow the variant.
constexpr RowSpec kRows5570From14[] = {kVoxPhone,
                                       kVoxIntercom,
                                       kAudioMix,
                                       kSourcePriorityRow,
                                       kHdVoice,
                                       kHdIntercom,
                                       kVoicePrompt,
                                       kFmGuideW21,
                                       kSidetone,
                                       kNoiseReduction,
                                       kAudioBoostByVariant,
                                       kHdSpeakerByVariant,
                                       kEqualizer};
// This is kRows5570From14 without kFmGuideW21, leaving twelve rows.
constexpr RowSpec kRows5570From14State4[] = {
    kVoxPhone,       kVoxIntercom,         kAudioMix,           kSourcePriorityRow,
    kHdVoice,        kHdIntercom,          kVoicePrompt,        kSidetone,
    kNoiseReduction, kAudioBoostByVariant, kHdSpeakerByVariant, kEqualizer};
// This is kRowsMix with an automatic-recording switch on word 19 in front, twelve rows in all.
constexpr RowSpec kRows5576[] = {Switch({"g_textAutoStartRecording"}, Word(19), kOff),
                                 kAudioBoostW18,
                                 kVoxPhone,
                                 kVoxIntercom,
                                 kAudioMix,
                                 kSourcePriorityRow,
                                 kHdVoice,
                                 kHdIntercom,
                                 kVoicePrompt,
                                 kFmGuideW21,
                                 kSidetone,
                                 kNoiseReduction};

constexpr GridTable kTable5580From26{"0x5580 from 2.6", kRows5580From26};
constexpr GridTable kTable5580From20{"0x5580 from 2.0", kRowsMix};
constexpr GridTable kTable5580Below20{"0x5580 below 2.0", kRows5580Below20};
// Reuses kRowsMix, so 0x5570 below 1.4 shows the same rows as 0x5580 from 2.0.
constexpr GridTable kTable5570Below14{"0x5570 below 1.4", kRowsMix};
constexpr GridTable kTable5570From14{"0x5570 from 1.4", kRows5570From14};
constexpr GridTable kTable5570From14State4{"0x5570 from 1.4, device state 4", kRows5570From14State4};
constexpr GridTable kTable5576{"0x5576", kRows5576};

// 0x5570's state-4 row precedes its general from-1.4 row, which a state-4 device on 1.4 or later
// also satisfies. Each product's firmware rows run from oldest to newest.
const GridGroupRow kGroups[] = {
    {{0x5580}, {.firmware = BelowFirmware(2, 0)}, &kTable5580Below20},
    {{0x5580}, {.firmware = BetweenFirmware(2, 0, 2, 6)}, &kTable5580From20},
    {{0x5580}, {.firmware = FromFirmware(2, 6)}, &kTable5580From26},
    {{0x5570}, {.firmware = BelowFirmware(1, 4)}, &kTable5570Below14},
    {{0x5570}, {.firmware = FromFirmware(1, 4), .states = ValueSet::OneOf({4})}, &kTable5570From14State4},
    {{0x5570}, {.firmware = FromFirmware(1, 4)}, &kTable5570From14},
    {{0x5576}, {}, &kTable5576},
};

}  // namespace grid_rows_5570

// Hands out the static kGroups as a span, a view with no copy of the rows.
std::span<const GridGroupRow> GridRows5570() { return grid_rows_5570::kGroups; }
