// The archived settings list's rows of 0x3170 and 0x3264.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_3170 {
namespace backup_rows {

using namespace shared_backup_rows;

// 0x3170: the language code itself (w3 bits 0 to 3): codes 0 to 8 name the
// first nine languages, 11 and 12 Czech and Brazilian Portuguese, each the
// entry of its own number.
constexpr auto kLanguagesOf3170 = [] {
  std::array<BackupChoice, rows_3110_family::kLanguagesWithCzech.size()> codes{};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const TextRef language = rows_3110_family::kLanguagesWithCzech[i];
    codes[i] = {language.index, language};
  }
  return codes;
}();

constexpr auto kRows3170 =
    Rows3170({{"g_textHeadsetLanguage"}, ChoiceOf(WordBits(3, 0, 4), kLanguagesOf3170, kFirstLanguage)}, kEqualizer);

constexpr BackupTable kTable3170{"0x3170", kRows3170};
const BackupCase kCases3170[] = {{{}, &kTable3170}};
constexpr auto kRows3264 = Rows3134(kHeadsetLanguageW3, kEqualizerMusic);
constexpr BackupTable kTable3264{"0x3264", kRows3264};
const BackupCase kCases3264[] = {{{}, &kTable3264}};
const BackupGroup kGroups[] = {
    {2, {0x3170}, kCases3170},
    {2, {0x3264}, kCases3264},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3170
