// The words the settings rule tables are written in, one vocabulary for all
// of them (the grid rows, the click rules, the combo rules, the backup list):
// where a setting lives in the record (Pos), how a value is tested (Test) or
// turned into a choice index (Transform), when a rule holds (Cond, over the
// state recognition left: SettingsContext), when a row may be changed
// (Enabling), and which text a row shows (TextRef, by the name of its text
// table or getter, which the text layer resolves).
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "model/device_settings.h"
#include "model/firmware_range.h"

// --- where a setting lives ----------------------------------------------------------

struct Pos {
  enum class Kind : std::uint8_t { None, Accessor, Flag, Word, WordBits };
  Kind kind = Kind::None;
  const char* name = "";  // as the tables write it
  int (CDeviceSettings::*get)() const = nullptr;
  void (CDeviceSettings::*set)(int) = nullptr;
  SettingField field = SettingField::Count;  // Accessor: the field it reads (Count: none, or more than one)
  int CDeviceSettings::*flag = nullptr;
  int word = 0;
  int low = 0;    // WordBits: the lowest bit
  int width = 0;  // WordBits: how many bits (1: a single bit)

  int Read(const CDeviceSettings& settings) const;
  // WordBits rewrites only those bits of the word's low 16; a position
  // without a setter is read-only and left as it is.
  void Write(CDeviceSettings& settings, int value) const;
  bool IsSet() const { return kind != Kind::None; }
  // The configuration word the position lives in (an accessor's is its
  // field's, from the record's field table); -1 for a flag or an accessor
  // without a single field.
  int WordIndex() const;
  bool operator==(const Pos& other) const;
};

constexpr Pos Accessor(const char* name, int (CDeviceSettings::*get)() const, void (CDeviceSettings::*set)(int),
                       SettingField field = SettingField::Count) {
  Pos pos;
  pos.kind = Pos::Kind::Accessor;
  pos.name = name;
  pos.get = get;
  pos.set = set;
  pos.field = field;
  return pos;
}
// A named accessor pair and the field it reads: SETTING(VoxPhoneW2At15) is
// GetVoxPhoneW2At15 and SetVoxPhoneW2At15 of the record over the field
// VoxPhoneW2At15; SETTING_OF(Name, Field) where the field has another name.
#define SETTING(Name) SETTING_OF(Name, Name)
#define SETTING_OF(Name, Field) \
  Accessor(#Name, &CDeviceSettings::Get##Name, &CDeviceSettings::Set##Name, SettingField::Field)

constexpr Pos Flag(const char* name, int CDeviceSettings::*flag) {
  Pos pos;
  pos.kind = Pos::Kind::Flag;
  pos.name = name;
  pos.flag = flag;
  return pos;
}
#define SETTING_FLAG(member) Flag(#member, &CDeviceSettings::member)

// Configuration word n (wn), whole.
constexpr Pos Word(int n) {
  Pos pos;
  pos.kind = Pos::Kind::Word;
  pos.name = "wN";
  pos.word = n;
  return pos;
}
// Bits low .. low + width - 1 of word n, as a number.
constexpr Pos WordBits(int n, int low, int width) {
  Pos pos;
  pos.kind = Pos::Kind::WordBits;
  pos.name = "wN bits";
  pos.word = n;
  pos.low = low;
  pos.width = width;
  return pos;
}
constexpr Pos WordBit(int n, int bit) { return WordBits(n, bit, 1); }

// A value test: "X is non-zero", "X is 0", "X is not 1", "X is not 8", "X
// is 8" (8 is the first partner accessory code).
enum class Test : std::uint8_t { NonZero, Zero, NotOne, NotEight, Eight };
bool Passes(Test test, int value);

// A switch's sense, the same on every side: Enable stands for a set value
// (a press on Enable stores 1), or for a clear one (a press on Disable
// stores 1).
enum class Sense : std::uint8_t { OnWhenSet, OffWhenSet };
// The test under which a switch of that sense shows Enable.
constexpr Test EnableTest(Sense sense) { return sense == Sense::OnWhenSet ? Test::NonZero : Test::Zero; }

// A choice index (or a shown number) from a stored value: scale × v +
// offset, and back: a choice stores the value its index selects. A stored
// value comes from a device or an archive and may be any int: both ways are
// held to the int range rather than overflow. scale is 1 or -1.
struct Transform {
  int scale = 1;
  int offset = 0;
  constexpr int Apply(int value) const { return Clamped(static_cast<long long>(scale) * value + offset); }
  constexpr int Invert(int index) const { return Clamped((static_cast<long long>(index) - offset) / scale); }

 private:
  static constexpr int Clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
  }
};
// The transforms every side writes: v, v - 1, v - 8, 10 - v, 11 - v.
constexpr Transform kAsIs{1, 0};
constexpr Transform kMinusOne{1, -1};
constexpr Transform kMinusEight{1, -8};
constexpr Transform kTenMinus{-1, 10};
constexpr Transform kElevenMinus{-1, 11};

// --- when a rule holds -----------------------------------------------------------------

// What recognition left in the wizard and the device's record: the rules
// choose their rows and entries by it.
struct SettingsContext {
  int productId = 0;
  int variant = 0;                          // the device variant
  int state = 0;                            // device state (3 or 4)
  int state2 = 0;                           // device state 2 (5 or 6)
  int accessory = 0;                        // the speaker accessory code (0..15)
  const CDeviceSettings* device = nullptr;  // the recognised record: its firmware
  int language = 0;
};

// A set of small values (a variant, a device state, an accessory code):
// the values 0 to 30 and "any other value".
class ValueSet {
 public:
  constexpr ValueSet() = default;
  static constexpr ValueSet OneOf(std::initializer_list<int> values) {
    ValueSet set;
    set.m_bits = 0;
    for (const int v : values) set.m_bits |= BitOf(v);
    return set;
  }
  static constexpr ValueSet NoneOf(std::initializer_list<int> values) {
    ValueSet set = OneOf(values);
    set.m_bits = ~set.m_bits;
    return set;
  }
  static constexpr ValueSet Range(int first, int last) {
    ValueSet set;
    set.m_bits = 0;
    for (int v = first; v <= last; ++v) set.m_bits |= BitOf(v);
    return set;
  }
  constexpr bool Contains(int value) const { return (m_bits & BitOf(value)) != 0; }
  constexpr bool IsAny() const { return m_bits == ~0u; }
  // The values in words: "4", "0 to 7", "1 or 3", "not 4".
  std::string Text() const;

 private:
  static constexpr std::uint32_t BitOf(int value) { return value >= 0 && value < 31 ? 1u << value : 1u << 31; }
  std::uint32_t m_bits = ~0u;
};

// A rule's condition: the device record's firmware (as major.minor, and as
// a full version where a table needs it), the variant, the device states
// and the accessory code. Every part left out holds.
struct Cond {
  FirmwareRange firmware = AnyFirmware();
  FirmwareRange fullFirmware = AnyFirmware();  // a full range, compared without the type-first order
  ValueSet variants{};
  ValueSet states{};
  ValueSet states2{};
  ValueSet accessories{};
  ValueSet languageSets{};  // the language list the device reports (the record's first identity byte)
  bool Holds(const SettingsContext& context) const;
};

// A condition in words, the same wording for every side's rules:
// "firmware 1.1 to below 2.1, state 4, accessory 8 to 15"; "any" for none.
std::string ConditionText(const Cond& cond);

// The values the rules of every side tell apart, one name each.
inline constexpr ValueSet kDeviceState4 = ValueSet::OneOf({4});
inline constexpr ValueSet kOtherDeviceStates = ValueSet::NoneOf({4});
inline constexpr ValueSet kStandardCodes = ValueSet::Range(0, 7);  // an accessory code without a partner accessory
inline constexpr ValueSet kPartnerCodes = ValueSet::Range(8, 15);  // with one
inline constexpr ValueSet kVariant1 = ValueSet::OneOf({1});
inline constexpr ValueSet kOtherVariants = ValueSet::NoneOf({1});
inline constexpr ValueSet kLanguageSet0 = ValueSet::OneOf({0});
inline constexpr ValueSet kLanguageSet1 = ValueSet::OneOf({1});
inline constexpr ValueSet kOtherLanguageSets = ValueSet::NoneOf({0, 1});

// The condition with one device state and one device state 2 besides.
constexpr Cond WithStates(Cond cond, int state, int state2) {
  cond.states = ValueSet::OneOf({state});
  cond.states2 = ValueSet::OneOf({state2});
  return cond;
}

// --- when a row may be changed ------------------------------------------------------------

// The first clause whose variants and device state 2 hold decides; without
// one the row is enabled.
struct EnableClause {
  enum class Mode : std::uint8_t { Always, Never, While };
  ValueSet variants{};
  ValueSet states2{};
  Mode mode = Mode::Always;
  Pos pos{};  // While: enabled while pos passes test
  Test test = Test::NonZero;
};

class Enabling {
 public:
  static constexpr std::size_t kCapacity = 3;
  constexpr Enabling() = default;
  constexpr Enabling(std::initializer_list<EnableClause> clauses) {
    for (const EnableClause& clause : clauses) {
      if (m_count == kCapacity) throw "too many enabling clauses";
      m_clauses[m_count++] = clause;
    }
  }
  bool Enabled(const SettingsContext& context, const CDeviceSettings& working) const;
  const EnableClause* begin() const { return m_clauses; }
  const EnableClause* end() const { return m_clauses + m_count; }

 private:
  EnableClause m_clauses[kCapacity] = {};
  std::size_t m_count = 0;
};

constexpr Enabling kAlways{};
constexpr Enabling Never() { return Enabling{{ValueSet{}, ValueSet{}, EnableClause::Mode::Never}}; }
constexpr Enabling OnlyWhile(Pos pos, Test test) {
  return Enabling{{ValueSet{}, ValueSet{}, EnableClause::Mode::While, pos, test}};
}

// --- texts -----------------------------------------------------------------------------

// A text by the name of its table (and the choice in it) or of its getter
// ("g_textVoxPhone", "g_textLevels" 3, "TextDisable"); the text layer
// resolves it in a language. A numbered text is that text, a space and the
// number ("Channel 3"); a literal one is its name itself, the same in every
// language ("3").
struct TextRef {
  const char* name = "";
  int index = 0;
  int number = 0;  // > 0: the numbered form
  bool literal = false;
};

constexpr TextRef NumberedText(const char* name, int number) { return TextRef{name, 0, number}; }
constexpr TextRef LiteralText(const char* text) { return TextRef{text, 0, 0, true}; }

// --- tables by position ----------------------------------------------------------------

// A table of rows (grid rows, click or combo rules, archived rows) joined
// from runs that several tables share, in order: a row's place is its row.
template <class T, std::size_t... N>
consteval std::array<T, (N + ...)> JoinRows(const std::array<T, N>&... runs) {
  std::array<T, (N + ...)> rows{};
  std::size_t next = 0;
  for (const auto& run : {std::span<const T>(runs)...}) {
    for (const T& row : run) rows[next++] = row;
  }
  return rows;
}
