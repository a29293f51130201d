/*
 * Builds the restore page's settings rows from the archived record. For each of chains 1 to 3,
 * BuildBackupRows takes the first group that names the product, then the first case of that group
 * whose condition holds, and turns each row of that case's table into a label, a value text and a
 * position through BackupValueText. BackupValueText returns an absent value when the archive lacks
 * the position, so those rows show "-".
 */
#include "model/settings/backup_rows.h"

#include <algorithm>

#include "model/product_tables.h"
#include "model/settings/families.h"
#include "model/settings/product_index.h"

namespace {

// The archive held the position's value.
bool Held(const Pos& pos, const ArchivePresence* presence) {
  // A null presence means the archive held everything.
  if (presence == nullptr) return true;
  if (pos.kind == Pos::Kind::Flag) return presence->HoldsFlag(pos.flag);
  const int word = pos.WordIndex();
  // A word index outside 0 .. kConfigWordCount-1 counts as not held, so the presence array is
  // never indexed out of range.
  return word >= 0 && word < kConfigWordCount && presence->words[word];
}

BackupText Text(const char* name, int index = 0) { return {BackupText::Kind::Text, TextRef{name, index}}; }

// The first group of the chain (1, 2 or 3) that names the product, or null.
const BackupGroup* FindBackupGroup(int chain, int productId) {
  // The index is built once, on the first call, over the whole group chain.
  static const ProductIndex<BackupGroup> index(BackupGroupChain());
  for (const BackupGroup* group : index.Groups(productId)) {
    if (group->chain == chain) return group;
  }
  return nullptr;
}

}  // namespace

BackupText BackupValueText(const BackupValue& value, const CDeviceSettings& archived, const ArchivePresence* presence) {
  if (!Held(value.pos, presence)) return {};
  const int v = value.pos.Read(archived);
  switch (value.kind) {
    case BackupValue::Kind::OnOff:
      return Text(Passes(value.onWhen, v) ? "TextEnabled" : "TextDisabled");
    case BackupValue::Kind::Number:
      return {BackupText::Kind::Number, {}, value.number.Apply(v)};
    case BackupValue::Kind::Choice: {
      // While the other setting holds the given value, the code indexes the alternative options
      // directly; a code beyond them shows "-".
      if (const AlternativeOptions* alternative = value.alternative;
          alternative != nullptr && alternative->pos.Read(archived) == alternative->value) {
        if (v < 0 || v >= static_cast<int>(alternative->options.size())) return {};
        return {BackupText::Kind::Text, alternative->options[static_cast<std::size_t>(v)]};
      }
      for (const BackupChoice& choice : value.choices) {
        if (choice.code == v) return {BackupText::Kind::Text, choice.text};
      }
      // A code matching no choice shows the fallback text.
      return {BackupText::Kind::Text, value.other};
    }
    case BackupValue::Kind::Level:
      // Only the levels the table has; any other value names none.
      if (v < value.first || v > value.last) return {};
      // With first 1 and last 5, the value 3 shows entry 2 of the table.
      return Text(value.other.name, v - value.first);
    case BackupValue::Kind::Language:
      // With last 10, the code 12 shows entry 0.
      return Text(value.other.name, v >= 0 && v <= value.last ? v : 0);
  }
  return {};
}

std::span<const BackupGroup> BackupGroupChain() {
  static const std::vector<BackupGroup> chain = FamilyChain(&SettingsFamily::backupRows);
  return chain;
}

std::vector<BackupRowModel> BuildBackupRows(const SettingsContext& context, const CDeviceSettings& archived,
                                            const ArchivePresence* presence, bool basicPage,
                                            const CDeviceSettings* connected) {
  // Cases flagged onDeviceFirmware test this copy, which carries the connected record when there
  // is one.
  SettingsContext onDevice = context;
  if (connected != nullptr) onDevice.device = connected;
  std::vector<BackupRowModel> rows;
  if (!basicPage) return rows;
  for (int chain = 1; chain <= 3; ++chain) {
    const BackupGroup* group = FindBackupGroup(chain, context.productId);
    if (group == nullptr) continue;
    // Case order matters: the first case that holds wins, so narrower cases must come before
    // broader ones.
    const auto branch = std::find_if(group->cases.begin(), group->cases.end(), [&](const BackupCase& c) {
      return c.cond.Holds(c.onDeviceFirmware ? onDevice : context);
    });
    if (branch == group->cases.end() || branch->table == nullptr) continue;
    std::vector<BackupRowModel> block;
    for (const BackupRow& row : branch->table->rows) {
      block.push_back({row.label, BackupValueText(row.value, archived, presence), row.value.pos});
    }
    // A later chain's block stands above the earlier ones.
    rows.insert(rows.begin(), block.begin(), block.end());
  }
  return rows;
}

bool BackupShowsSpeedDials(int productId) {
  for (int chain = 1; chain <= 3; ++chain) {
    const BackupGroup* group = FindBackupGroup(chain, productId);
    if (group != nullptr && group->speedDials) return true;
  }
  return false;
}

ProductTableView BackupRowsTable() {
  ProductTableView view{"settings backup rows"};
  for (const BackupGroup& group : BackupGroupChain()) view.Add(group.products);
  return view;
}
