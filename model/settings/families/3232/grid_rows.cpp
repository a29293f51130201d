// The grid rows of 0x3232, 0x3233, 0x3162, 0x3900, 0x3260, 0x3156, 0x3213,
// 0x3240, 0x3148 and 0x3154: one row list per group, the switches single
// bits of w0, w1, w3 and w4, the choices through accessors. 0x3232/0x3233
// and 0x3148/0x3154 add Audio Boost and the voice assistant, and Zedo
// Reach-Out from firmware 1.2; 0x3260 has no intercom audio mix. The
// equaliser's presets are fixed per group.
#include "model/settings/rows_3223_family.h"

namespace family_3232 {
namespace grid_rows {

using namespace rows_3223_family;

constexpr std::array kHeadsetMusic{kHeadsetLanguageW3, kEqualizerW3Music};
constexpr std::array kHeadsetStandard{kHeadsetLanguageW3, kEqualizerW3};
constexpr std::array kUnitStandard{kUnitLanguage, kEqualizerW3};

constexpr auto kRows3232 = JoinRows(kHeadsetMusic, kBoost, kVox, kMix, kHd, kAssistant, kPrompts, kGuide, kTuning);
constexpr auto kRows3232From12 = JoinRows(kRows3232, kReach);
constexpr auto kRows3162 = JoinRows(kHeadsetStandard, kVox, kMix, kHd, kPrompts, kGuide, kTuning);
constexpr auto kRows3260 = JoinRows(kHeadsetStandard, kVox, kHd, kPrompts, kGuide, kTuning);
constexpr auto kRows3156 = JoinRows(kHeadsetMusic, kVox, kMix, kHd, kPrompts, kGuide, kTuning);
constexpr auto kRows3148 = JoinRows(kUnitStandard, kBoost, kVox, kMix, kHd, kAssistant, kPrompts, kGuide, kTuning);
constexpr auto kRows3148From12 = JoinRows(kRows3148, kReach);

constexpr GridTable kTable3232{"0x3232 and 0x3233 below 1.2", kRows3232};
constexpr GridTable kTable3232From12{"0x3232 and 0x3233 from 1.2", kRows3232From12};
constexpr GridTable kTable3162{"0x3162 and 0x3900", kRows3162};
constexpr GridTable kTable3260{"0x3260", kRows3260};
constexpr GridTable kTable3156{"0x3156, 0x3213 and 0x3240", kRows3156};
constexpr GridTable kTable3148{"0x3148 and 0x3154 below 1.2", kRows3148};
constexpr GridTable kTable3148From12{"0x3148 and 0x3154 from 1.2", kRows3148From12};

const GridGroupRow kGroups[] = {
    {{0x3232, 0x3233}, {.firmware = FromFirmware(1, 2)}, &kTable3232From12},
    {{0x3232, 0x3233}, {}, &kTable3232},
    {{0x3162, 0x3900}, {}, &kTable3162},
    {{0x3260}, {}, &kTable3260},
    {{0x3156, 0x3213, 0x3240}, {}, &kTable3156},
    {{0x3148, 0x3154}, {.firmware = FromFirmware(1, 2)}, &kTable3148From12},
    {{0x3148, 0x3154}, {}, &kTable3148},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3232
