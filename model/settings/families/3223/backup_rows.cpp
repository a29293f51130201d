// The archived settings list's rows of 0x3217, 0x3214 and 0x3223.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_3223 {
namespace backup_rows {

using namespace shared_backup_rows;

// 0x3217: the accessor's choices 9 and 10 are Czech and Brazilian Portuguese,
// as its grid lists them.
constexpr auto kLanguagesWithCzechCodes = Codes(rows_3110_family::kLanguagesWithCzech);
constexpr BackupRow kHeadsetLanguageWithCzech{{"g_textHeadsetLanguage"},
                                              ChoiceOf(kLanguageW3At0To3, kLanguagesWithCzechCodes, kFirstLanguage)};

constexpr auto kRows3217Standard = Rows3170(kHeadsetLanguageWithCzech, EqualizerMusicAt(1));
constexpr auto kRows3217Partner = Rows3170(kHeadsetLanguageWithCzech, EqualizerMusicAt(9));
constexpr BackupTable kTable3217Standard{"0x3217 standard", kRows3217Standard};
constexpr BackupTable kTable3217Partner{"0x3217 partner accessory", kRows3217Partner};
const BackupCase kCases3217[] = {
    {{.accessories = kStandardCodes}, &kTable3217Standard},
    {{.accessories = kPartnerCodes}, &kTable3217Partner},
};

const BackupGroup kGroups[] = {
    {2, {0x3217}, kCases3217},
    {2, {0x3214}, kCases3212},
    {2, {0x3223}, kCases3223},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3223
