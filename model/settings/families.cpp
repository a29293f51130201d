/*
 * Collects every settings family into one ordered table, so that each side's chain of groups can
 * be read from a single place. The macro declares the four side functions of each family in its
 * own namespace, and the table pairs each family's folder name with pointers to those functions.
 * SettingsFamilies hands the table out as a span, and FamilyChain walks it in this order, calling
 * each side's function and appending its groups. A null pointer means the family has no rules on
 * that side, and FamilyChain skips it.
 */
#include "model/settings/families.h"

// Each family's sides, defined in its folder (families/<id>/) in namespace
// family_<id>; a side the family has no rules on stays undefined and its
// entry below null.
#define SETTINGS_FAMILY_SIDES(id)              \
  namespace family_##id {                      \
    std::span<const GridGroupRow> GridRows();  \
    std::span<const ClickGroup> ClickRules();  \
    std::span<const ComboGroup> ComboRules();  \
    std::span<const BackupGroup> BackupRows(); \
  }

// A family needs a line here and an entry in kFamilies. These lines only declare the functions. A
// side's function must be defined in the family's folder only if its pointer in kFamilies is set,
// since otherwise the link fails. The three null sides of without_rows are never referenced, so
// they may stay undefined.
SETTINGS_FAMILY_SIDES(4210)
SETTINGS_FAMILY_SIDES(4310)
SETTINGS_FAMILY_SIDES(5424)
SETTINGS_FAMILY_SIDES(3300)
SETTINGS_FAMILY_SIDES(5520)
SETTINGS_FAMILY_SIDES(5534)
SETTINGS_FAMILY_SIDES(3052)
SETTINGS_FAMILY_SIDES(3350)
SETTINGS_FAMILY_SIDES(5591)
SETTINGS_FAMILY_SIDES(6461)
SETTINGS_FAMILY_SIDES(5526)
SETTINGS_FAMILY_SIDES(5510)
SETTINGS_FAMILY_SIDES(5570)
SETTINGS_FAMILY_SIDES(5530)
SETTINGS_FAMILY_SIDES(3560)
SETTINGS_FAMILY_SIDES(3110)
SETTINGS_FAMILY_SIDES(3128)
SETTINGS_FAMILY_SIDES(6801)
SETTINGS_FAMILY_SIDES(68xx)
SETTINGS_FAMILY_SIDES(5553)
SETTINGS_FAMILY_SIDES(3170)
SETTINGS_FAMILY_SIDES(3211)
SETTINGS_FAMILY_SIDES(3212)
SETTINGS_FAMILY_SIDES(3132)
SETTINGS_FAMILY_SIDES(3223)
SETTINGS_FAMILY_SIDES(3232)
SETTINGS_FAMILY_SIDES(3320)
SETTINGS_FAMILY_SIDES(3116)
SETTINGS_FAMILY_SIDES(5710)
SETTINGS_FAMILY_SIDES(5522)
SETTINGS_FAMILY_SIDES(6210)
SETTINGS_FAMILY_SIDES(5410)
SETTINGS_FAMILY_SIDES(6010)
SETTINGS_FAMILY_SIDES(6042)
SETTINGS_FAMILY_SIDES(without_rows)

namespace {

// The order of these 35 entries is the order every chain is built in. FamilyChain appends 4210's
// groups first and without_rows's last, so moving an entry moves its groups within every side's
// chain. The name string must match the family's folder under families/. Only without_rows leaves
// sides null: it has no grid, click or combo rules, so it adds groups only to the backup chain.
const SettingsFamily kFamilies[] = {
    {"4210", family_4210::GridRows, family_4210::ClickRules, family_4210::ComboRules, family_4210::BackupRows},
    {"4310", family_4310::GridRows, family_4310::ClickRules, family_4310::ComboRules, family_4310::BackupRows},
    {"5424", family_5424::GridRows, family_5424::ClickRules, family_5424::ComboRules, family_5424::BackupRows},
    {"3300", family_3300::GridRows, family_3300::ClickRules, family_3300::ComboRules, family_3300::BackupRows},
    {"5520", family_5520::GridRows, family_5520::ClickRules, family_5520::ComboRules, family_5520::BackupRows},
    {"5534", family_5534::GridRows, family_5534::ClickRules, family_5534::ComboRules, family_5534::BackupRows},
    {"3052", family_3052::GridRows, family_3052::ClickRules, family_3052::ComboRules, family_3052::BackupRows},
    {"3350", family_3350::GridRows, family_3350::ClickRules, family_3350::ComboRules, family_3350::BackupRows},
    {"5591", family_5591::GridRows, family_5591::ClickRules, family_5591::ComboRules, family_5591::BackupRows},
    {"6461", family_6461::GridRows, family_6461::ClickRules, family_6461::ComboRules, family_6461::BackupRows},
    {"5526", family_5526::GridRows, family_5526::ClickRules, family_5526::ComboRules, family_5526::BackupRows},
    {"5510", family_5510::GridRows, family_5510::ClickRules, family_5510::ComboRules, family_5510::BackupRows},
    {"5570", family_5570::GridRows, family_5570::ClickRules, family_5570::ComboRules, family_5570::BackupRows},
    {"5530", family_5530::GridRows, family_5530::ClickRules, family_5530::ComboRules, family_5530::BackupRows},
    {"3560", family_3560::GridRows, family_3560::ClickRules, family_3560::ComboRules, family_3560::BackupRows},
    {"3110", family_3110::GridRows, family_3110::ClickRules, family_3110::ComboRules, family_3110::BackupRows},
    {"3128", family_3128::GridRows, family_3128::ClickRules, family_3128::ComboRules, family_3128::BackupRows},
    {"6801", family_6801::GridRows, family_6801::ClickRules, family_6801::ComboRules, family_6801::BackupRows},
    {"68xx", family_68xx::GridRows, family_68xx::ClickRules, family_68xx::ComboRules, family_68xx::BackupRows},
    {"5553", family_5553::GridRows, family_5553::ClickRules, family_5553::ComboRules, family_5553::BackupRows},
    {"3170", family_3170::GridRows, family_3170::ClickRules, family_3170::ComboRules, family_3170::BackupRows},
    {"3211", family_3211::GridRows, family_3211::ClickRules, family_3211::ComboRules, family_3211::BackupRows},
    {"3212", family_3212::GridRows, family_3212::ClickRules, family_3212::ComboRules, family_3212::BackupRows},
    {"3132", family_3132::GridRows, family_3132::ClickRules, family_3132::ComboRules, family_3132::BackupRows},
    {"3223", family_3223::GridRows, family_3223::ClickRules, family_3223::ComboRules, family_3223::BackupRows},
    {"3232", family_3232::GridRows, family_3232::ClickRules, family_3232::ComboRules, family_3232::BackupRows},
    {"3320", family_3320::GridRows, family_3320::ClickRules, family_3320::ComboRules, family_3320::BackupRows},
    {"3116", family_3116::GridRows, family_3116::ClickRules, family_3116::ComboRules, family_3116::BackupRows},
    {"5710", family_5710::GridRows, family_5710::ClickRules, family_5710::ComboRules, family_5710::BackupRows},
    {"5522", family_5522::GridRows, family_5522::ClickRules, family_5522::ComboRules, family_5522::BackupRows},
    {"6210", family_6210::GridRows, family_6210::ClickRules, family_6210::ComboRules, family_6210::BackupRows},
    {"5410", family_5410::GridRows, family_5410::ClickRules, family_5410::ComboRules, family_5410::BackupRows},
    {"6010", family_6010::GridRows, family_6010::ClickRules, family_6010::ComboRules, family_6010::BackupRows},
    {"6042", family_6042::GridRows, family_6042::ClickRules, family_6042::ComboRules, family_6042::BackupRows},
    {"without_rows", nullptr, nullptr, nullptr, family_without_rows::BackupRows},
};

}  // namespace

// The span views a namespace-scope array with static storage, so it stays valid for the whole
// program run. Each call returns the same 35 entries in the same order.
std::span<const SettingsFamily> SettingsFamilies() { return kFamilies; }
