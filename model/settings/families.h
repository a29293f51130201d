// The product families of the settings rules. A family keeps every side's
// tables in its own folder (families/<id>/: grid_rows.cpp, click_rules.cpp,
// combo_rules.cpp, backup_rows.cpp, each side written apart in the shape of
// its own rules), and one list of families is what every side's chain of
// groups is read from. A product belongs to one family: its grid rows,
// click rules, combo rules and archived-list rows stand in one place.
#pragma once

#include <span>
#include <vector>

#include "model/settings/backup_rows.h"
#include "model/settings/click_rules.h"
#include "model/settings/combo_rules.h"
#include "model/settings/grid_rows.h"

struct SettingsFamily {
  const char* name;  // the family's folder under families/
  // Each side's groups; null for a side the family has no rules on.
  std::span<const GridGroupRow> (*gridRows)();
  std::span<const ClickGroup> (*clickRules)();
  std::span<const ComboGroup> (*comboRules)();
  std::span<const BackupGroup> (*backupRows)();
};

// Every family, in the order the chains read them.
std::span<const SettingsFamily> SettingsFamilies();

// One side's groups of every family, in the order of the families.
template <class Group>
std::vector<Group> FamilyChain(std::span<const Group> (*SettingsFamily::*side)()) {
  std::vector<Group> chain;
  for (const SettingsFamily& family : SettingsFamilies()) {
    if (family.*side == nullptr) continue;
    const std::span<const Group> groups = (family.*side)();
    chain.insert(chain.end(), groups.begin(), groups.end());
  }
  return chain;
}
