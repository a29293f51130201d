// The product families of the settings rules: a product's rules on every
// side stand in one family, each side names a product in one group (the
// chains stop at the first), and every family names products.
#include "model/settings/families.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace settings_families_test {
namespace {

// For each product, the families that name it on any side.
std::map<int, std::set<std::string>> FamiliesOfProducts() {
  std::map<int, std::set<std::string>> families;
  const auto add = [&](const SettingsFamily& family, const auto* groups) {
    if (groups == nullptr) return;
    for (const auto& group : *groups) {
      for (const int product : group.products) families[product].insert(family.name);
    }
  };
  for (const SettingsFamily& family : SettingsFamilies()) {
    const auto grid = family.gridRows != nullptr ? family.gridRows() : std::span<const GridGroupRow>{};
    const auto clicks = family.clickRules != nullptr ? family.clickRules() : std::span<const ClickGroup>{};
    const auto combos = family.comboRules != nullptr ? family.comboRules() : std::span<const ComboGroup>{};
    const auto backup = family.backupRows != nullptr ? family.backupRows() : std::span<const BackupGroup>{};
    add(family, &grid);
    add(family, &clicks);
    add(family, &combos);
    add(family, &backup);
  }
  return families;
}

TEST(SettingsFamilies, AProductsRulesStandInOneFamily) {
  const std::map<int, std::set<std::string>> families = FamiliesOfProducts();
  EXPECT_GT(families.size(), 250u);
  for (const auto& [product, names] : families) {
    std::string list;
    for (const std::string& name : names) list += " " + name;
    EXPECT_EQ(names.size(), 1u) << std::hex << "0x" << product << " in" << list;
  }
}

// A click or combo chain stops at the first group naming the product, the
// archived list at the first of each chain: a second group would never be
// read.
TEST(SettingsFamilies, EachSideNamesAProductInOneGroup) {
  std::map<int, int> clicks, combos;
  std::map<std::pair<int, int>, int> backup;
  for (const ClickGroup& group : ClickGroupChain()) {
    for (const int product : group.products) ++clicks[product];
  }
  for (const ComboGroup& group : ComboGroupChain()) {
    for (const int product : group.products) ++combos[product];
  }
  for (const BackupGroup& group : BackupGroupChain()) {
    for (const int product : group.products) ++backup[{group.chain, product}];
  }
  for (const auto& [product, count] : clicks) EXPECT_EQ(count, 1) << std::hex << "click rules of 0x" << product;
  for (const auto& [product, count] : combos) EXPECT_EQ(count, 1) << std::hex << "combo rules of 0x" << product;
  for (const auto& [key, count] : backup) {
    EXPECT_EQ(count, 1) << std::hex << "chain " << key.first << " of 0x" << key.second;
  }
}

TEST(SettingsFamilies, EveryFamilyNamesProductsUnderItsOwnName) {
  std::set<std::string> names;
  std::map<std::string, int> products;
  for (const auto& [product, families] : FamiliesOfProducts()) ++products[*families.begin()];
  for (const SettingsFamily& family : SettingsFamilies()) {
    EXPECT_TRUE(names.insert(family.name).second) << family.name;
    EXPECT_GT(products[family.name], 0) << family.name;
  }
}

}  // namespace
}  // namespace settings_families_test
