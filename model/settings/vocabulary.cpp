/*
 * Reads and writes a setting at any kind of position in a device record, compares positions, and
 * decides when rules hold and rows may be changed. Pos dispatches on its kind: an accessor goes
 * through its member-function pointers, a flag through its member pointer, and a word or bit run
 * through m_words. Cond::Holds and Enabling::Enabled both read the SettingsContext; Enabling reads
 * the working record besides. ValueSet::Text and ConditionText produce the wording the rule tables
 * are described in.
 */
#include "model/settings/vocabulary.h"

#include <utility>

int Pos::Read(const CDeviceSettings& settings) const {
  switch (kind) {
    case Kind::None:
      return 0;
    case Kind::Accessor:
      // An accessor without a getter reads as 0.
      return get != nullptr ? (settings.*get)() : 0;
    case Kind::Flag:
      return settings.*flag;
    case Kind::Word:
      return settings.m_words[word];
    case Kind::WordBits:
      // Example: word 0x0AB0, low 4, width 4 gives (0x0AB0 >> 4) & 0xF = 0xB = 11.
      return (settings.m_words[word] >> low) & ((1 << width) - 1);
  }
  return 0;
}

void Pos::Write(CDeviceSettings& settings, int value) const {
  switch (kind) {
    case Kind::None:
      return;
    case Kind::Accessor:
      if (set != nullptr) (settings.*set)(value);
      return;
    case Kind::Flag:
      settings.*flag = value;
      return;
    case Kind::Word:
      settings.m_words[word] = value;
      return;
    case Kind::WordBits: {
      // Example: low 11, width 4 gives the mask 0x7800. Bits of value above the width are dropped,
      // and bits outside the mask keep their old value.
      const int mask = ((1 << width) - 1) << low & 0xFFFF;
      int& w = settings.m_words[word];
      w = (w & ~mask) | ((value << low) & mask);
      return;
    }
  }
}

bool Pos::operator==(const Pos& other) const {
  if (kind != other.kind) return false;
  switch (kind) {
    case Kind::None:
      return true;
    case Kind::Accessor:
      return get == other.get && set == other.set;
    case Kind::Flag:
      return flag == other.flag;
    case Kind::Word:
      return word == other.word;
    case Kind::WordBits:
      return word == other.word && low == other.low && width == other.width;
  }
  return false;
}

bool Passes(Test test, int value) {
  switch (test) {
    case Test::NonZero:
      return value != 0;
    case Test::Zero:
      return value == 0;
    case Test::NotOne:
      return value != 1;
    case Test::NotEight:
      return value != 8;
    case Test::Eight:
      return value == 8;
  }
  return false;
}

int Pos::WordIndex() const {
  switch (kind) {
    case Kind::Word:
    case Kind::WordBits:
      return word;
    case Kind::Accessor:
      // An accessor's word comes from its field. Flags and None give -1.
      return SettingFieldWord(field);
    default:
      return -1;
  }
}

bool Cond::Holds(const SettingsContext& context) const {
  // Without a recognised record no condition holds, not even an empty one.
  if (context.device == nullptr) return false;
  return context.device->IsFirmwareIn(firmware) && fullFirmware.Contains(context.device->m_firmware, false) &&
         variants.Contains(context.variant) && states.Contains(context.state) && states2.Contains(context.state2) &&
         accessories.Contains(context.accessory) && languageSets.Contains(context.device->m_identityBytes[0]);
}

bool Enabling::Enabled(const SettingsContext& context, const CDeviceSettings& working) const {
  // Clauses are tried in order. A clause whose variants or states2 miss the context is skipped.
  for (const EnableClause& clause : *this) {
    if (!clause.variants.Contains(context.variant) || !clause.states2.Contains(context.state2)) continue;
    switch (clause.mode) {
      case EnableClause::Mode::Always:
        return true;
      case EnableClause::Mode::Never:
        return false;
      case EnableClause::Mode::While:
        return Passes(clause.test, clause.pos.Read(working));
    }
  }
  // When no clause matched, the row is enabled.
  return true;
}

std::string ValueSet::Text() const {
  // Bit 31 stands for every value outside 0 to 30. When it is set, the values the set lacks are
  // listed under "not": NoneOf({4}) gives "not 4".
  const bool others = Contains(-1);
  std::string text;
  for (int v = 0; v < 31; ++v) {
    if (Contains(v) == others) continue;
    int last = v;
    while (last + 1 < 31 && Contains(last + 1) != others) ++last;
    if (!text.empty()) text += " or ";
    text += std::to_string(v);
    if (last > v) text += (last == v + 1 ? " or " : " to ") + std::to_string(last);
    v = last;
  }
  return others ? "not " + text : text;
}

std::string ConditionText(const Cond& cond) {
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  // Parts whose text is "any" are left out.
  if (const std::string firmware = cond.firmware.Text(); firmware != "any") add("firmware " + firmware);
  if (const std::string firmware = cond.fullFirmware.Text(); firmware != "any") add("firmware " + firmware);
  const std::pair<const char*, const ValueSet*> sets[] = {{"variant ", &cond.variants},
                                                          {"state ", &cond.states},
                                                          {"state2 ", &cond.states2},
                                                          {"accessory ", &cond.accessories},
                                                          {"language set ", &cond.languageSets}};
  for (const auto& [name, set] : sets) {
    if (!set->IsAny()) add(name + set->Text());
  }
  // A condition that restricts nothing reads "any".
  return text.empty() ? "any" : text;
}
