// The settings list of the second chain's groups 0x5412 to 0x6036 and the
// third chain's 0x6034, 0x6018 and 0x6020. The 0x54xx groups leave rows of
// one list of thirteen out by firmware and device state; the 0x60xx groups
// add the navigation interrupt, the audio mix and the ESS rows. 0x5416,
// 0x6010 to 0x6016 and 0x6018 choose by the connected device's firmware.
// Audio Boost (w18), the voice prompt and noise reduction show Disabled
// only at 1.
#include "model/settings/backup_rows.h"
#include "model/settings/shared_backup_rows.h"

namespace backup_rows_5412 {

using namespace shared_backup_rows;
using shared_rows::kLowMediumHigh;

// The ESS configuration codes use the list's default numbering; the sensitivity codes below start
// at 1, so a stored 1 names the first entry of kLowMediumHigh.
constexpr auto kEssConfigurationCodes = Codes(shared_rows::kEssConfigurations);
constexpr auto kEssSensitivityCodes = Codes(kLowMediumHigh, 1);

// Whole-word switches: the plain audio mix reads all of w24 and the automatic on/off reads all of
// w31, not single bits.
constexpr BackupRow kAudioMixPlain{{"g_textAudioMixPlain"}, OnOff(Word(24))};
constexpr BackupRow kAutoOnOff{{"g_textAutoOnOff"}, OnOff(Word(31))};
// Both ESS rows read two-bit fields of w2, the configuration at bits 0 to 1 and the sensitivity at
// bits 2 to 3. Their third arguments are the first configuration entry and kLowMediumHigh[1].
constexpr BackupRow kEssConfiguration{
    {"g_textEssConfiguration"},
    ChoiceOf(SETTING(EssConfigurationW2At0To1), kEssConfigurationCodes, shared_rows::kEssConfigurations[0])};
constexpr BackupRow kEssSensitivity{{"g_textEssSensitivity"},
                                    ChoiceOf(SETTING(EssSensitivityW2At2To3), kEssSensitivityCodes, kLowMediumHigh[1])};

// --- the 0x54xx groups ---------------------------------------------------------------------

constexpr BackupRow kRows54All[] = {
    kAudioBoostW18, kSmartVolumeW16,    kVoxPhone,    kVoxIntercom, kBackgroundAudio, kSourcePriorityW23, kHdVoice,
    kHdIntercom,    kVoxSensitivityW14, kVoicePrompt, kFmGuideW21,  kSidetone,        kNoiseReduction};
// kRows54All less kHdVoice, twelve rows. 0x5412 and 0x5414 use it below 1.1, and 0x5416 uses it
// from 1.1 to 1.2.
constexpr BackupRow kRows54WithoutHdVoice[] = {kAudioBoostW18,   kSmartVolumeW16,    kVoxPhone,   kVoxIntercom,
                                               kBackgroundAudio, kSourcePriorityW23, kHdIntercom, kVoxSensitivityW14,
                                               kVoicePrompt,     kFmGuideW21,        kSidetone,   kNoiseReduction};
// kRows54All less kFmGuideW21, used where device state 4 applies: 0x5412 from 1.2, and 0x5418.
constexpr BackupRow kRows54WithoutGuide[] = {kAudioBoostW18,     kSmartVolumeW16,    kVoxPhone, kVoxIntercom,
                                             kBackgroundAudio,   kSourcePriorityW23, kHdVoice,  kHdIntercom,
                                             kVoxSensitivityW14, kVoicePrompt,       kSidetone, kNoiseReduction};
// The oldest 0x5416: no background audio and no HD Voice.
constexpr BackupRow kRows5416Oldest[] = {kAudioBoostW18,     kSmartVolumeW16, kVoxPhone,          kVoxIntercom,
                                         kSourcePriorityW23, kHdIntercom,     kVoxSensitivityW14, kVoicePrompt,
                                         kFmGuideW21,        kSidetone,       kNoiseReduction};

constexpr BackupTable k54All{"13 rows", kRows54All};
constexpr BackupTable k54WithoutHdVoice{"12 rows without HD Voice", kRows54WithoutHdVoice};
constexpr BackupTable k54WithoutGuide{"12 rows without the FM Station Guide", kRows54WithoutGuide};
constexpr BackupTable k5416Oldest{"11 rows", kRows5416Oldest};

// 0x5412 splits at 1.1 and 1.2, and only from 1.2 does the device state matter: state 4 drops the
// guide, while other states keep all thirteen rows.
const BackupCase kCases5412[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &k54WithoutHdVoice},
    {"1.1", {.firmware = BetweenFirmware(1, 1, 1, 2)}, &k54All},
    {"1.2, device state 4", {.firmware = FromFirmware(1, 2), .states = kState4}, &k54WithoutGuide},
    {"1.2", {.firmware = FromFirmware(1, 2), .states = kOtherStates}, &k54All},
};
// 0x5414 uses 0x5412's first two tables but ignores the device state, so from 1.1 it always shows
// thirteen rows.
const BackupCase kCases5414[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &k54WithoutHdVoice},
    {"1.1", {.firmware = FromFirmware(1, 1)}, &k54All},
};
const BackupCase kCases5420[] = {{"always", {}, &k54All}};
const BackupCase kCases5418[] = {
    {"device state 4", {.states = kState4}, &k54WithoutGuide},
    {"other states", {.states = kOtherStates}, &k54All},
};
// 0x5416 grows from eleven to twelve to thirteen rows: background audio joins at 1.1 and HD Voice
// at 1.2.
const BackupCase kCases5416[] = {
    {"device below 1.1", {.firmware = BelowFirmware(1, 1)}, &k5416Oldest, true},
    {"device 1.1", {.firmware = BetweenFirmware(1, 1, 1, 2)}, &k54WithoutHdVoice, true},
    {"device 1.2", {.firmware = FromFirmware(1, 2)}, &k54All, true},
};

// --- the 0x60xx groups ---------------------------------------------------------------------

constexpr BackupRow kRows60NavigationEss[] = {
    kNavigationInterrupt, kAudioBoostW18,   kVoxPhone, kVoxIntercom,    kHdIntercom,       kVoxSensitivityW14,
    kVoicePrompt,         kHighQualityA2dp, kSidetone, kNoiseReduction, kEssConfiguration, kEssSensitivity};
// After the plain audio mix, the navigation interrupt and the automatic on/off, this follows the
// ESS list without High Quality A2DP. 0x6028's group shows its first eleven rows.
constexpr BackupRow kRows6034[] = {kAudioMixPlain,  kNavigationInterrupt, kAutoOnOff,         kAudioBoostW18, kVoxPhone,
                                   kVoxIntercom,    kHdIntercom,          kVoxSensitivityW14, kVoicePrompt,   kSidetone,
                                   kNoiseReduction, kEssConfiguration,    kEssSensitivity};
// Six rows, with no VOX intercom, Audio Boost, HD intercom or ESS rows.
constexpr BackupRow kRows6020[] = {kNavigationInterrupt, kVoxPhone, kVoxSensitivityW14,
                                   kVoicePrompt,         kSidetone, kNoiseReduction};

// Most 0x60xx tables are slices of these twelve rows, indexed from 0 (navigation interrupt) to 11
// (ESS sensitivity). For example, subspan(1, 9) takes indices 1 to 9, Audio Boost through noise
// reduction, so k60Plain lacks both the interrupt and the ESS pair. first(10) keeps the interrupt
// but still drops the ESS pair.
constexpr auto kNavigationEss = std::span(kRows60NavigationEss);
constexpr BackupTable k60Ess{"without the navigation interrupt", kNavigationEss.subspan(1)};
constexpr BackupTable k60NavigationEss{"with the navigation interrupt", kNavigationEss};
constexpr BackupTable k60Plain{"9 rows", kNavigationEss.subspan(1, 9)};
constexpr BackupTable k60Navigation{"10 rows", kNavigationEss.first(10)};
// first(11) drops kRows6034's last two rows, the ESS configuration and sensitivity.
constexpr BackupTable k6028{"11 rows", std::span(kRows6034).first(11)};
constexpr BackupTable k6034{"13 rows", kRows6034};
constexpr BackupTable k6020{"6 rows", kRows6020};

// 0x6010 and 0x6012 keep the ESS rows either way and gain the navigation interrupt from device
// firmware 1.2.
const BackupCase kCases6010[] = {
    {"device below 1.2", {.firmware = BelowFirmware(1, 2)}, &k60Ess, true},
    {"device 1.2", {.firmware = FromFirmware(1, 2)}, &k60NavigationEss, true},
};
// 0x6014 and 0x6016 never show ESS rows and gain the interrupt from 1.2. 0x6018 uses the same two
// tables but splits at 1.1.
const BackupCase kCases6014[] = {
    {"device below 1.2", {.firmware = BelowFirmware(1, 2)}, &k60Plain, true},
    {"device 1.2", {.firmware = FromFirmware(1, 2)}, &k60Navigation, true},
};
const BackupCase kCases6026[] = {{"always", {}, &k60Navigation}};
const BackupCase kCases6028[] = {{"always", {}, &k6028}};
const BackupCase kCases6034[] = {{"always", {}, &k6034}};
const BackupCase kCases6018[] = {
    {"device below 1.1", {.firmware = BelowFirmware(1, 1)}, &k60Plain, true},
    {"device 1.1", {.firmware = FromFirmware(1, 1)}, &k60Navigation, true},
};
const BackupCase kCases6020[] = {{"always", {}, &k6020}};

// Ids in one entry share its cases; for example, 0x6028, 0x6030, 0x6032 and 0x6036 all read k6028.
const BackupGroup kGroups[] = {
    {2, {0x5412}, kCases5412},         {2, {0x5414}, kCases5414}, {2, {0x5420}, kCases5420},
    {2, {0x5418}, kCases5418},         {2, {0x5416}, kCases5416}, {2, {0x6010, 0x6012}, kCases6010},
    {2, {0x6014, 0x6016}, kCases6014}, {2, {0x6026}, kCases6026}, {2, {0x6028, 0x6030, 0x6032, 0x6036}, kCases6028},
    {3, {0x6034}, kCases6034},         {3, {0x6018}, kCases6018}, {3, {0x6020, 0x6022, 0x6024}, kCases6020},
};

}  // namespace backup_rows_5412

std::span<const BackupGroup> BackupRows5412() { return backup_rows_5412::kGroups; }
