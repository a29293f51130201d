// The grid rows of the small units of the 0x3110 family: 0x3128 (the
// channel first), 0x3124, 0x3126, 0x3144, 0x3152 and 0x3150 (the unit
// language first). Device state 4 drops the FM Station Guide, except on
// 0x3152, which has none.
#include "model/settings/rows_3110_family.h"

namespace family_3128 {
namespace grid_rows {

using namespace rows_3110_family;

// These are nine entries for the channel choice, to be indexed by the stored channel code minus
// one.
constexpr auto kChannels = TableEntries<9>("g_textChannels1To9", 0);
constexpr std::array kChannel{Choice({"g_textChannelSetting"}, SETTING(ChannelSettingW3At6To9), kMinusOne, kChannels)};
// 0x3150 reads its language from w1 bits 4-7, unlike kUnitLanguage used by the other units. The
// code indexes the language list as stored.
constexpr std::array kLanguageW1{
    Choice({"g_textUnitLanguage"}, SETTING(DeviceLanguageW1At4To7), kAsIs, shared_rows::kLanguages11)};
// These are single-row arrays so JoinRows can splice them between the other runs.
constexpr std::array kLanguage{kUnitLanguage};
constexpr std::array kPrompt{kVoicePrompt};
constexpr std::array kPromptAndSidetone{kVoicePrompt, kSidetone};
constexpr std::array kGuide{kFmGuide};
constexpr std::array kNoise{kNoiseReduction};
constexpr std::array kCommand{kVoiceCommand};

// The FM guide comes last on 0x3128, so the table for other states is the state-4 table with the
// guide appended.
constexpr auto kRows3128State4 = JoinRows(kChannel, kPromptAndSidetone, kNoise);
constexpr auto kRows3128 = JoinRows(kRows3128State4, kGuide);
constexpr auto kRows3124State4 = JoinRows(kLanguage, kPromptAndSidetone, kCommand);
// Here the guide sits between sidetone and the voice command, so this table cannot be built by
// extending the state-4 one.
constexpr auto kRows3124 = JoinRows(kLanguage, kPromptAndSidetone, kGuide, kCommand);
constexpr auto kRows3150State4 = JoinRows(kLanguageW1, kPrompt);
// As on 0x3128, 0x3150 appends the guide to its state-4 rows.
constexpr auto kRows3150 = JoinRows(kRows3150State4, kGuide);

constexpr GridTable kTable3128State4{"0x3128, device state 4", kRows3128State4};
constexpr GridTable kTable3128{"0x3128", kRows3128};
// One table serves three units in state 4, and serves 0x3152 in every state.
constexpr GridTable kTable3124State4{"0x3124, 0x3126 and 0x3144 in device state 4, 0x3152", kRows3124State4};
constexpr GridTable kTable3124{"0x3124, 0x3126 and 0x3144", kRows3124};
constexpr GridTable kTable3150State4{"0x3150, device state 4", kRows3150State4};
constexpr GridTable kTable3150{"0x3150", kRows3150};

// Each unit lists its state-4 row before its condition-free row. 0x3152 has a single row pointing
// at the state-4 table.
const GridGroupRow kGroups[] = {
    {{0x3128}, {.states = kDeviceState4}, &kTable3128State4},
    {{0x3128}, {}, &kTable3128},
    {{0x3124, 0x3126}, {.states = kDeviceState4}, &kTable3124State4},
    {{0x3124, 0x3126}, {}, &kTable3124},
    {{0x3152}, {}, &kTable3124State4},
    {{0x3144}, {.states = kDeviceState4}, &kTable3124State4},
    {{0x3144}, {}, &kTable3124},
    {{0x3150}, {.states = kDeviceState4}, &kTable3150State4},
    {{0x3150}, {}, &kTable3150},
};

}  // namespace grid_rows

// The span views static storage and stays valid for the whole program.
std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3128
