// The archived settings list's rows of 0x321B, 0x3085, 0x4023, 0x6322,
// 0x3052, 0x3082, 0x3072, 0x6038 and 0x6039.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_3052 {
namespace backup_rows {

using namespace shared_backup_rows;

// 0x6038 and 0x6039: the language where the grid keeps it (w1 bits 4 to 7), in its
// list of eight.
constexpr auto kLanguages6038 = Codes(shared_rows::kEightLanguagesItalianSecond);
constexpr BackupRow kRows6038[] = {
    kAudioBoostW18,
    kNavigationInterrupt,
    {{"g_textAutoOff"}, OnOff(WordBit(1, 11))},
    {{"g_textHeadsetLanguage"}, ChoiceOf(WordBits(1, 4, 4), kLanguages6038, kFirstLanguage)},
    kVoicePrompt,
};

constexpr BackupTable kTable6038{"0x6038", kRows6038};
const BackupCase kCases6038[] = {{{}, &kTable6038}};
const BackupGroup kGroups[] = {
    {1, {0x321B, 0x3085, 0x4023, 0x6322}, kCases5590},
    {1, {0x3052, 0x3082, 0x3072}, kCases5590},
    {1, {0x6038, 0x6039}, kCases6038},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3052
