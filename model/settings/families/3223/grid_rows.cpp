// The grid rows of 0x3223, 0x3217 and 0x3214. 0x3223 has one row list with
// the speakers choice. 0x3217 and 0x3214 show their standard rows while the
// speaker-accessory code recognition read is 0 to 7 and the rows with the
// partner microphone and the speakers choice while it is 8 to 15; any other
// code shows no rows. Firmware 2.1 adds Zedo Reach-Out to 0x3217, 2.5 the
// voice assistant and Reach-Out to 0x3214. The equaliser offers the music
// presets while the working copy's speaker code is 9 (1 in the standard
// rows).
#include "model/settings/rows_3223_family.h"

namespace family_3223 {
namespace grid_rows {

using namespace rows_3223_family;

constexpr std::array kLanguage{kHeadsetLanguageW3};
constexpr std::array kLanguageWithCzech{kHeadsetLanguageW3WithCzech};
constexpr std::array kPartnerMicrophoneRun{kPartnerMicrophone};
constexpr std::array kSpeakersRun{kPartnerSpeakers};
constexpr std::array kEqualizerAt1{kEqualizerW3MusicAtCode1};
constexpr std::array kEqualizerAt9{kEqualizerW3MusicAtCode9};

// The switches and choices after the equaliser in 0x3217's and 0x3214's
// rows, up to the firmware rows.
constexpr auto kBody = JoinRows(kVox, kMix, kHd, kPrompts, kGuide, kTuning);

constexpr auto kRows3223 =
    JoinRows(kLanguage, kSpeakersRun, kEqualizerAt9, kBoost, kVox, kMix, kHd, kAssistant, kPrompts, kTuning, kReach);

constexpr auto kRows3217Standard = JoinRows(kLanguageWithCzech, kEqualizerAt1, kBody);
constexpr auto kRows3217StandardFrom21 = JoinRows(kRows3217Standard, kReach);
constexpr auto kRows3217Partner =
    JoinRows(kLanguageWithCzech, kPartnerMicrophoneRun, kSpeakersRun, kEqualizerAt9, kBody);
constexpr auto kRows3217PartnerFrom21 = JoinRows(kRows3217Partner, kReach);

constexpr auto kRows3214Standard = JoinRows(kLanguage, kEqualizerAt1, kBody);
constexpr auto kRows3214StandardFrom25 = JoinRows(kRows3214Standard, kAssistant, kReach);
constexpr auto kRows3214Partner = JoinRows(kLanguage, kPartnerMicrophoneRun, kSpeakersRun, kEqualizerAt9, kBody);
constexpr auto kRows3214PartnerFrom25 = JoinRows(kRows3214Partner, kAssistant, kReach);

constexpr GridTable kTable3223{"0x3223", kRows3223};
constexpr GridTable kTable3217Standard{"0x3217 standard, below 2.1", kRows3217Standard};
constexpr GridTable kTable3217StandardFrom21{"0x3217 standard, from 2.1", kRows3217StandardFrom21};
constexpr GridTable kTable3217Partner{"0x3217 partner accessory, below 2.1", kRows3217Partner};
constexpr GridTable kTable3217PartnerFrom21{"0x3217 partner accessory, from 2.1", kRows3217PartnerFrom21};
constexpr GridTable kTable3214Standard{"0x3214 standard, below 2.5", kRows3214Standard};
constexpr GridTable kTable3214StandardFrom25{"0x3214 standard, from 2.5", kRows3214StandardFrom25};
constexpr GridTable kTable3214Partner{"0x3214 partner accessory, below 2.5", kRows3214Partner};
constexpr GridTable kTable3214PartnerFrom25{"0x3214 partner accessory, from 2.5", kRows3214PartnerFrom25};

// The accessory code of the context is the one recognition read; a code
// outside 0 to 15 matches no row, and the grid stays empty.
const GridGroupRow kGroups[] = {
    {{0x3223}, {}, &kTable3223},
    {{0x3217}, {.firmware = BelowFirmware(2, 1), .accessories = kStandardCodes}, &kTable3217Standard},
    {{0x3217}, {.firmware = FromFirmware(2, 1), .accessories = kStandardCodes}, &kTable3217StandardFrom21},
    {{0x3217}, {.firmware = BelowFirmware(2, 1), .accessories = kPartnerCodes}, &kTable3217Partner},
    {{0x3217}, {.firmware = FromFirmware(2, 1), .accessories = kPartnerCodes}, &kTable3217PartnerFrom21},
    {{0x3214}, {.firmware = BelowFirmware(2, 5), .accessories = kStandardCodes}, &kTable3214Standard},
    {{0x3214}, {.firmware = FromFirmware(2, 5), .accessories = kStandardCodes}, &kTable3214StandardFrom25},
    {{0x3214}, {.firmware = BelowFirmware(2, 5), .accessories = kPartnerCodes}, &kTable3214Partner},
    {{0x3214}, {.firmware = FromFirmware(2, 5), .accessories = kPartnerCodes}, &kTable3214PartnerFrom25},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3223
