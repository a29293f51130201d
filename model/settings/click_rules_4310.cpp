// The click rules of the 0x43xx to 0x46xx family and 0x2030 (switches in
// bits of word 2, the audio mix locking the two background-audio rows;
// 0x4410 and 0x4430 without VOX Phone, 0x4610 with the White LED in word 4)
// and of 0x6838 (switches in bits of word 0). None of them splits.
#include "model/settings/bit_clicks.h"
#include "model/settings/word2_clicks.h"

namespace click_rules_4310 {

using namespace shared_clicks;
using namespace word2_clicks;
namespace bits = bit_clicks;

constexpr ClickRule VoiceCommand(int row) {
  return {row, "HelpTextVoiceCommand", 180, Inverted(SETTING(VoiceCommandW2At0))};
}

// The word-2 layout, rows numbered in order: without VOX Phone on 0x4410
// and 0x4430, with the White LED (word 4) last on 0x4610.
template <std::size_t N>
consteval std::array<ClickRule, N> WordTwoRules(bool withVoxPhone, bool withWhiteLed) {
  std::array<ClickRule, N> rules{};
  std::size_t next = 0;
  const auto add = [&](const ClickRule& rule) {
    if (next == N) throw "more rules than the layout holds";
    rules[next++] = rule;
  };
  const auto row = [&] { return static_cast<int>(next); };
  add(AudioMix(row(), kLocksRows1And2));
  add(Sensitivity(row()));
  add(VolumeManagement(row(), SETTING(Word2Bit9)));
  add(AudioBoost(row()));
  add(SmartVolume(row()));
  if (withVoxPhone) add(VoxPhone(row()));
  add(HdIntercom(row()));
  add(EightWay(row()));
  add(VoicePrompt(row()));
  add(FmGuide(row()));
  add(Sidetone(row()));
  add(NoiseReduction(row()));
  add(VoiceCommand(row()));
  if (withWhiteLed) add({row(), "HelpTextWhiteLedAlwaysOn", 180, Inverted(SETTING(Word4Bit15))});
  if (next != N) throw "fewer rules than the layout holds";
  return rules;
}

constexpr auto kRules4310 = WordTwoRules<13>(true, false);
constexpr auto kRules4610 = WordTwoRules<14>(true, true);
constexpr auto kRules4410 = WordTwoRules<12>(false, false);
constexpr ClickRule kRules6838[] = {
    HeadsetLanguage(0),      Equalizer(1),           bits::VoxPhoneW0(2),
    bits::VoicePromptW0(3),  VoxSensitivityPhone(4), bits::VolumeManagementW0(5),
    SensitivityWithRadio(6), bits::ReachOutW0(7),    {8, "HelpTextAutoOff", 180, Inverted(SETTING(AutoPowerOffW0At9))}};

const ClickCase kCases4310[] = {{"0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x2030", {}, kRules4310}};
const ClickCase kCases4610[] = {{"0x4610", {}, kRules4610}};
const ClickCase kCases4410[] = {{"0x4410, 0x4430", {}, kRules4410}};
const ClickCase kCases6838[] = {{"0x6838", {}, kRules6838}};

const ClickGroup kGroups[] = {
    {{0x4310, 0x4350, 0x4330}, kCases4310},
    {{0x6838}, kCases6838},
    {{0x4510}, kCases4310},
    {{0x4530}, kCases4310},
    {{0x4610}, kCases4610},
    {{0x2030}, kCases4310},
    {{0x4410, 0x4430}, kCases4410},
};

}  // namespace click_rules_4310

std::span<const ClickGroup> ClickRules4310() { return click_rules_4310::kGroups; }
