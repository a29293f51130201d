// Prints, as JSON lines, every settings rule of every side that applies to a
// product in a context: the grid's rows (what the product's factory record
// shows), the click rules, the combo rules and the archived settings list.
// A support and review tool.
//
//   varlo-rules-view PRODUCT... [--firmware X.Y[.T.N]] [--variant N] [--state N]
//                    [--state2 N] [--accessory N]
//   varlo-rules-view PRODUCT... --all-contexts
//   varlo-rules-view --all-products [--all-contexts]
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "model/settings/backup_rows.h"
#include "model/settings/click_rules.h"
#include "model/settings/combo_rules.h"
#include "model/settings/grid_rows.h"
#include "text/text_lookup.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Row 0 of every text is English, so the output reads the same whatever language the program is
// set to.
std::string English(const TextRef& ref) { return TextOf(ref, 0).ToUtf8(); }

std::string ContextJson(const SettingsContext& c) {
  const FirmwareVersion& f = c.device->m_firmware;
  char text[256];
  std::snprintf(text, sizeof text,
                "{\"product\":\"0x%04X\",\"firmware\":\"%d.%d.%d.%d\",\"variant\":%d,\"state\":%d,\"state2\":%d,"
                "\"accessory\":%d}",
                c.productId, f.major, f.minor, f.secondaryType, f.secondary, c.variant, c.state, c.state2, c.accessory);
  return text;
}

// Examples: word 3 gives "w3"; one bit at 4 of word 3 gives "bit 4 of w3"; width 3 from bit 4
// gives "bits 4-6 of w3", the last bit being low + width - 1; any other kind shows its own name.
std::string PosName(const Pos& pos) {
  char text[64];
  switch (pos.kind) {
    case Pos::Kind::Word:
      std::snprintf(text, sizeof text, "w%d", pos.word);
      return text;
    case Pos::Kind::WordBits:
      if (pos.width == 1) {
        std::snprintf(text, sizeof text, "bit %d of w%d", pos.low, pos.word);
      } else {
        std::snprintf(text, sizeof text, "bits %d-%d of w%d", pos.low, pos.low + pos.width - 1, pos.word);
      }
      return text;
    default:
      return pos.name;
  }
}

std::string TargetText(const Target& target) {
  switch (target.kind) {
    case Target::Kind::Nothing:
      return "none";
    case Target::Kind::Combo:
      return "combo";
    case Target::Kind::Switch:
      return PosName(target.pos) + (target.sense == Sense::OnWhenSet ? ", on when set" : ", off when set");
    case Target::Kind::Constants:
      return PosName(target.pos) + ", " + std::to_string(target.whenUnchecked) + " when unchecked, " +
             std::to_string(target.whenChecked) + " when checked";
  }
  // Reached only by a kind value outside the four cases.
  return "";
}

// The format attribute lets the compiler check each call's arguments against its format string.
std::string Line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Line(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char buffer[4096];
  // vsnprintf stops at 4095 bytes plus the terminator, so a longer line comes back shortened.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

// One line per grid row; a context with no grid table gives no lines at all, and each row's
// position is read from the table's row at the same index.
std::string GridLines(const SettingsContext& context, const CDeviceSettings& working, const std::string& where) {
  std::string out;
  const GridTable* table = FindGridTable(context);
  if (table == nullptr) return out;
  const std::vector<GridRowModel> rows = BuildGridRows(context, working);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const GridRowModel& row = rows[r];
    std::string options = "[";
    // A comma goes before every option but the first: with only the opening bracket the text has
    // size 1.
    for (const TextRef& option : row.options) options += (options.size() > 1 ? "," : "") + Quoted(English(option));
    options += "]";
    std::string value;
    // A choice row shows its selected option, or null when the selection, such as -1, is outside
    // the options; a switch row shows Enable or Disable.
    if (row.choice) {
      const bool valid = row.selection >= 0 && row.selection < static_cast<int>(row.options.size());
      value = valid ? Quoted(English(row.options[static_cast<std::size_t>(row.selection)])) : "null";
    } else {
      value = Quoted(row.switchOn ? "Enable" : "Disable");
    }
    out += Line(
        "{\"side\":\"grid\",\"table\":%s,\"row\":%zu,\"label\":%s,\"kind\":\"%s\",\"options\":%s,\"value\":%s,"
        "\"enabled\":%s,\"help\":%s,\"position\":%s,\"context\":%s}\n",
        Quoted(table->name).c_str(), r, Quoted(English(row.label)).c_str(), row.choice ? "choice" : "switch",
        options.c_str(), value.c_str(), row.enabled ? "true" : "false", row.help ? "true" : "false",
        Quoted(PosName(table->rows[r].pos)).c_str(), where.c_str());
  }
  return out;
}

// One line per click rule of the case the context picks, none when no case applies; only the count
// of a rule's effects is printed.
std::string ClickLines(const SettingsContext& context, const std::string& where) {
  std::string out;
  const ClickCase* clickCase = FindClickCase(context);
  if (clickCase == nullptr) return out;
  for (std::size_t row = 0; row < clickCase->rules.size(); ++row) {
    const ClickRule& rule = clickCase->rules[row];
    // A rule whose target is the combo is reported as a choice row, every other target as a
    // switch.
    const bool combo = rule.target.kind == Target::Kind::Combo;
    out += Line(
        "{\"side\":\"click\",\"case\":%s,\"row\":%zu,\"kind\":\"%s\",\"help\":%s,\"height\":%d,"
        "\"target\":%s,\"effects\":%zu,\"context\":%s}\n",
        Quoted(ConditionText(clickCase->cond)).c_str(), row, combo ? "choice" : "switch", Quoted(rule.help).c_str(),
        rule.height, Quoted(TargetText(rule.target)).c_str(), rule.effects.size(), where.c_str());
  }
  return out;
}

// What a pick of choice i stores: the inverse of the row's selection.
std::string StoreText(const Transform& selection) {
  // Traced: scale -1 and offset 5 give "5 - i"; offset 0 gives "i"; offset 2 gives "i - 2" and
  // offset -2 gives "i + 2". Only the sign of scale is read.
  if (selection.scale < 0) return std::to_string(selection.offset) + " - i";
  if (selection.offset == 0) return "i";
  return "i" + std::string(selection.offset > 0 ? " - " : " + ") + std::to_string(std::abs(selection.offset));
}

std::string ComboLines(const SettingsContext& context, const std::string& where) {
  std::string out;
  const ComboCase* comboCase = FindComboCase(context);
  if (comboCase == nullptr) return out;
  // Rows are counted by index even where FindComboRule finds nothing, so the printed row numbers
  // can skip values.
  for (int row = 0; row < static_cast<int>(comboCase->rules.size()); ++row) {
    const ComboRule* rule = FindComboRule(*comboCase, row);
    if (rule == nullptr) continue;
    out += Line("{\"side\":\"combo\",\"case\":%s,\"row\":%d,\"label\":%s,\"kind\":\"choice\",\"target\":%s,"
                "\"store\":%s,\"effects\":%zu,\"context\":%s}\n",
                Quoted(ConditionText(comboCase->cond)).c_str(), row, Quoted(English(rule->label)).c_str(),
                Quoted(PosName(rule->pos)).c_str(), Quoted(StoreText(rule->selection)).c_str(), rule->effects.size(),
                where.c_str());
  }
  return out;
}

// The archived list of the product's factory record, as the restore page
// shows it with the basic sub-page.
std::string BackupLines(const SettingsContext& context, const CDeviceSettings& archived, const std::string& where) {
  std::string out;
  const std::vector<BackupRowModel> rows = BuildBackupRows(context, archived, nullptr, true);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const BackupText& value = rows[r].value;
    // A row whose value is neither text nor number prints null.
    std::string text = "null";
    if (value.kind == BackupText::Kind::Text) text = Quoted(English(value.text));
    if (value.kind == BackupText::Kind::Number) text = Quoted(std::to_string(value.number));
    out += Line("{\"side\":\"backup\",\"row\":%zu,\"label\":%s,\"kind\":\"value\",\"value\":%s,"
                "\"position\":%s,\"context\":%s}\n",
                r, Quoted(English(rows[r].label)).c_str(), text.c_str(), Quoted(PosName(rows[r].pos)).c_str(),
                where.c_str());
  }
  return out;
}

// The product's factory record at the context's firmware: what every side
// reads its values from.
CDeviceSettings FactoryRecord(const SettingsContext& context) {
  // SetDefaults gets only the product and the major and minor firmware numbers; the whole
  // firmware, secondary parts included, is then copied into the record.
  CDeviceSettings working;
  const FirmwareVersion& f = context.device->m_firmware;
  working.SetDefaults(context.productId, f.major, f.minor);
  working.m_firmware = context.device->m_firmware;
  return working;
}

// Every side's lines for the context, each ending with where.
std::string Lines(const SettingsContext& context, const std::string& where) {
  // One record serves both the grid and the backup list, so both report the same factory values.
  const CDeviceSettings working = FactoryRecord(context);
  return GridLines(context, working, where) + ClickLines(context, where) + ComboLines(context, where) +
         BackupLines(context, working, where);
}

// Every line ends with the real context, unlike the comparison in PrintAllContexts.
void Print(const SettingsContext& context) { std::fputs(Lines(context, ContextJson(context)).c_str(), stdout); }

// What a context's lines are made of, as bytes: the tables and cases chosen
// and the rows' models, before any text is looked up or formatted. Contexts
// with the same key print the same lines.
class ModelKey {
 public:
  // Puts the grid table, each grid row's fields, the click and combo cases and each backup row's
  // fields as native-width integers; pointers go in by address, so keys compare only within one
  // run.
  explicit ModelKey(const SettingsContext& context) {
    const CDeviceSettings working = FactoryRecord(context);
    Put(FindGridTable(context));
    for (const GridRowModel& row : BuildGridRows(context, working)) {
      Put(row.label);
      Put(row.choice, row.switchOn, row.enabled, row.help, row.selection, row.options.data(), row.options.size());
    }
    Put(FindClickCase(context), FindComboCase(context));
    for (const BackupRowModel& row : BuildBackupRows(context, working, nullptr, true)) {
      Put(row.label);
      Put(row.value.kind, row.value.number, row.pos.kind, row.pos.name, row.pos.word, row.pos.low, row.pos.width);
      Put(row.value.text);
    }
  }
  const std::string& Bytes() const { return m_bytes; }

 private:
  void Put(const TextRef& text) { Put(text.name, text.index, text.number, text.literal); }
  template <class... Values>
  void Put(const Values&... values) {
    (PutOne(static_cast<std::uintptr_t>(AsInteger(values))), ...);
  }
  template <class T>
  static std::uintptr_t AsInteger(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
      return reinterpret_cast<std::uintptr_t>(value);
    } else {
      // Bools, enums and ints are cast; a negative int wraps to a large unsigned value, which
      // still tells it apart from the others.
      return static_cast<std::uintptr_t>(value);
    }
  }
  void PutOne(std::uintptr_t value) { m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

  std::string m_bytes;
};

bool ParseFirmware(const char* text, FirmwareVersion* firmware) {
  int parts[4] = {0, 0, 0, 0};
  const int count = std::sscanf(text, "%d.%d.%d.%d", &parts[0], &parts[1], &parts[2], &parts[3]);
  if (count < 2) return false;
  *firmware = FirmwareVersion{parts[0], parts[1], parts[2], parts[3], 0};
  return true;
}

// The contexts the sides' conditions can tell apart: a context whose rows
// read as an earlier one's is left out. Equal models are found before any
// line is formatted; lines that still read alike are left out too.
void PrintAllContexts(int productId) {
  // Each firmware is tried with 5 variants, 2 states, 2 second states and 2 accessories: 22 × 5 ×
  // 2 × 2 × 2 = 880 contexts per product.
  const FirmwareVersion firmwares[] = {
      {0, 9, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 0, 0, 0}, {1, 3, 0, 0, 0}, {1, 4, 0, 0, 0},
      {1, 5, 0, 0, 0}, {2, 0, 1, 9, 0}, {2, 0, 2, 2, 0}, {2, 0, 2, 3, 0}, {2, 1, 0, 0, 0}, {2, 2, 0, 0, 0},
      {2, 3, 0, 0, 0}, {2, 4, 0, 0, 0}, {2, 5, 0, 0, 0}, {2, 6, 0, 0, 0}, {3, 0, 0, 0, 0}, {3, 1, 0, 0, 0},
      {3, 3, 0, 0, 0}, {3, 4, 0, 0, 0}, {4, 0, 0, 0, 0}, {5, 0, 0, 0, 0}};
  std::unordered_set<std::string> seenModels;
  std::set<std::string> seenLines;
  for (const FirmwareVersion& firmware : firmwares) {
    for (const int variant : {0, 1, 2, 6, 7}) {
      for (const int state : {3, 4}) {
        for (const int state2 : {5, 6}) {
          for (const int accessory : {0, 8}) {
            // Each context gets its own device record on the stack; the context points at it only
            // for this iteration.
            CDeviceSettings device;
            device.m_recognizedId = productId;
            device.m_firmware = firmware;
            SettingsContext context{productId, variant, state, state2, accessory, &device, 0};
            // The cheap check comes first: a model already seen skips the formatting of its lines.
            if (!seenModels.insert(ModelKey(context).Bytes()).second) continue;
            // The lines are built with an empty where-part so two contexts that differ only in the
            // context itself compare equal; an empty result means no side applies.
            const std::string rows = Lines(context, "{}");
            if (rows.empty() || !seenLines.insert(rows).second) continue;
            // Printing formats the lines once more, now with the real context.
            Print(context);
          }
        }
      }
    }
  }
}

// Every product some side of the rules names, in ascending order.
std::vector<int> AllRuleProducts() {
  // A set removes products named by several groups and sorts the rest.
  std::set<int> ids;
  for (const GridGroupRow& group : GridGroupChain()) ids.insert(group.products.begin(), group.products.end());
  for (const ClickGroup& group : ClickGroupChain()) ids.insert(group.products.begin(), group.products.end());
  for (const ComboGroup& group : ComboGroupChain()) ids.insert(group.products.begin(), group.products.end());
  for (const BackupGroup& group : BackupGroupChain()) ids.insert(group.products.begin(), group.products.end());
  return {ids.begin(), ids.end()};
}

int Usage() {
  std::fprintf(stderr,
               "usage: varlo-rules-view PRODUCT... [--firmware X.Y[.T.N]] [--variant N] [--state N] [--state2 N] "
               "[--accessory N]\n"
               "       varlo-rules-view PRODUCT... --all-contexts\n"
               "       varlo-rules-view --all-products [--all-contexts] [...]\n"
               "PRODUCT is a hexadecimal product id; --all-products takes every product the rules name.\n");
  // Exit status 2 marks a command line the tool does not take.
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> products;
  bool allProducts = false;
  bool allContexts = false;
  // Firmware 1.0 and the context's variant 0, state 3, second state 5 and accessory 0 are used
  // unless options change them.
  FirmwareVersion firmware{1, 0, 0, 0, 0};
  SettingsContext context{0, 0, 3, 5, 0, nullptr, 0};
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (!option.starts_with("--")) {
      // Any argument not starting with -- is a product id read as hexadecimal, with or without 0x;
      // text that is no number reads as 0.
      products.push_back(static_cast<int>(std::strtol(argv[i], nullptr, 16)));
      continue;
    }
    if (option == "--all-contexts") {
      allContexts = true;
      continue;
    }
    if (option == "--all-products") {
      allProducts = true;
      continue;
    }
    // Every remaining option takes a value; one at the end of the command line gets the usage
    // text.
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (option == "--firmware") {
      if (!ParseFirmware(value, &firmware)) return Usage();
    } else if (option == "--variant") {
      // atoi reads a value that is no number as 0.
      context.variant = std::atoi(value);
    } else if (option == "--state") {
      context.state = std::atoi(value);
    } else if (option == "--state2") {
      context.state2 = std::atoi(value);
    } else if (option == "--accessory") {
      context.accessory = std::atoi(value);
    } else {
      return Usage();
    }
  }
  if (allProducts) {
    const std::vector<int> all = AllRuleProducts();
    // Products named on the command line come first; one also named by the rules is printed twice.
    products.insert(products.end(), all.begin(), all.end());
  }
  if (products.empty()) return Usage();
  for (const int productId : products) {
    if (allContexts) {
      // With --all-contexts the --firmware, --variant, --state, --state2 and --accessory values
      // are not used.
      PrintAllContexts(productId);
      continue;
    }
    CDeviceSettings device;
    device.m_recognizedId = productId;
    device.m_firmware = firmware;
    context.productId = productId;
    context.device = &device;
    Print(context);
  }
  return 0;
}
