#include "model/settings/vocabulary.h"

int Pos::Read(const CDeviceSettings& settings) const {
  switch (kind) {
    case Kind::None: return 0;
    case Kind::Accessor: return get != nullptr ? (settings.*get)() : 0;
    case Kind::Flag: return settings.*flag;
    case Kind::Word: return settings.m_words[word];
    case Kind::WordBits: return (settings.m_words[word] >> low) & ((1 << width) - 1);
  }
  return 0;
}

void Pos::Write(CDeviceSettings& settings, int value) const {
  switch (kind) {
    case Kind::None: return;
    case Kind::Accessor:
      if (set != nullptr) (settings.*set)(value);
      return;
    case Kind::Flag: settings.*flag = value; return;
    case Kind::Word: settings.m_words[word] = value; return;
    case Kind::WordBits: {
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
    case Kind::None: return true;
    case Kind::Accessor: return get == other.get && set == other.set;
    case Kind::Flag: return flag == other.flag;
    case Kind::Word: return word == other.word;
    case Kind::WordBits: return word == other.word && low == other.low && width == other.width;
  }
  return false;
}

bool Passes(Test test, int value) { return test == Test::NonZero ? value != 0 : value == 0; }

bool Cond::Holds(const SettingsContext& context) const {
  if (context.device == nullptr) return false;
  return context.device->IsFirmwareIn(firmware) && fullFirmware.Contains(context.device->m_firmware, false) &&
         variants.Contains(context.variant) && states.Contains(context.state) && states2.Contains(context.state2) &&
         accessories.Contains(context.accessory);
}

bool Enabling::Enabled(const SettingsContext& context, const CDeviceSettings& working) const {
  for (const EnableClause& clause : *this) {
    if (!clause.variants.Contains(context.variant) || !clause.states2.Contains(context.state2)) continue;
    switch (clause.mode) {
      case EnableClause::Mode::Always: return true;
      case EnableClause::Mode::Never: return false;
      case EnableClause::Mode::While: return Passes(clause.test, clause.pos.Read(working));
    }
  }
  return true;
}
