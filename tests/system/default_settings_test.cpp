/*
 * Checks, product by product and version by version, which fields CDeviceSettings::SetDefaults
 * writes and which it keeps. Sentinel fills every flag, configuration word and speed-dial entry
 * with a marker value. SetDefaults then runs with a case's product and major.minor version. Field
 * resolves each expected name, either a flag abbreviation or "w" plus an index, to the field and
 * to the marker it started with, so kKept means the field still holds its marker. Each case also
 * requires unlisted words 0 to 15 to read zero, every speed-dial entry to be empty, and the
 * firmware and recognized id to be unchanged.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/device_settings.h"

namespace {

constexpr int kFlagSentinel = 7;
constexpr int kKept = -0x7777;  // the field keeps the value it had

// Each word gets its own marker; for example, a kept w41 reads 1041.
int WordSentinel(int i) { return 1000 + i; }

// The record a DEFAULT snapshot starts from: every field holds a value the
// defaults never write, so a kept field is told from a written one.
CDeviceSettings Sentinel(int product, int major, int minor, int type, int number) {
  CDeviceSettings r;
  r.m_recognizedId = product;
  // The secondary type and number go only into the record, because SetDefaults receives just the
  // product and major.minor.
  r.m_firmware = {major, minor, type, number, 0};
  int* flags[] = {&r.m_handsfreeVox,    &r.m_intercomVox, &r.m_edr,        &r.m_voicePrompt,
                  &r.m_plc,             &r.m_bitpoolRate, &r.m_microphoneBoost, &r.m_sidetone,
                  &r.m_hushmarkControl, &r.m_autoGainControl, &r.m_radioTransmitGain,
                  &r.m_audioChannelTimeout};
  // All twelve flags that Field knows share one marker value.
  for (int* flag : flags) *flag = kFlagSentinel;
  for (int i = 0; i < kConfigWordCount; ++i) r.m_words[i] = WordSentinel(i);
  // A non-empty number in every entry shows whether the defaults cleared the list.
  for (CString& number : r.m_speedDial) number = L"+1 555 0100";
  return r;
}

// A field by the name the defaults table uses: a flag or wN.
int* Field(CDeviceSettings& r, const std::string& name, int* sentinel) {
  struct Flag {
    const char* name;
    int CDeviceSettings::*member;
  };
  static const Flag flags[] = {
      {"HV", &CDeviceSettings::m_handsfreeVox},  {"IV", &CDeviceSettings::m_intercomVox},
      {"EDR", &CDeviceSettings::m_edr},          {"VP", &CDeviceSettings::m_voicePrompt},
      {"PLC", &CDeviceSettings::m_plc},          {"BR", &CDeviceSettings::m_bitpoolRate},
      {"MB", &CDeviceSettings::m_microphoneBoost}, {"ST", &CDeviceSettings::m_sidetone},
      {"HC", &CDeviceSettings::m_hushmarkControl}, {"AGC", &CDeviceSettings::m_autoGainControl},
      {"TG", &CDeviceSettings::m_radioTransmitGain}, {"CT", &CDeviceSettings::m_audioChannelTimeout},
  };
  for (const Flag& flag : flags) {
    if (name == flag.name) {
      *sentinel = kFlagSentinel;
      return &(r.*flag.member);
    }
  }
  // Any name not in the flag table is read as "w" plus an index: substr(1) drops the letter and
  // stoi turns "41" into 41. std::stoi throws std::invalid_argument if no number follows.
  const int word = std::stoi(name.substr(1));
  *sentinel = WordSentinel(word);
  return &r.m_words[word];
}

struct Expect {
  std::string field;
  int value;  // or kKept
};

struct DefaultsCase {
  int product;
  int major;
  int minor;
  int type;  // of the record's own firmware, for the full-version bounds
  int number;
  std::vector<Expect> expected;
};

// Short name for the build secondary type used in the 0x5510 and 0x5520 rows.
const int kBuild = VERSION_TYPE_BUILD;

TEST(DefaultSettingsTest, RowsAndVersionBounds) {
  // Neighbouring rows pin each version bound. For example, 0x2020 keeps HC at 1.0 but writes 0 at
  // 1.1. Also, 0x5510 at 1.0 gives w18 0 for build 2 and 1 for build 3.
  const DefaultsCase cases[] = {
      // No row: only the common steps.
      {0x3010, 1, 0, 0, 0, {{"HV", kKept}, {"w16", kKept}, {"w41", kKept}, {"w42", kKept}, {"w55", kKept}}},
      {0x7FFF, 1, 0, 0, 0, {{"HV", kKept}, {"w16", kKept}, {"w56", kKept}}},
      {0, 0, 0, 0, 0, {{"ST", kKept}, {"w16", kKept}}},
      {0x8000 | 0x4D10, 5, 0, 0, 0, {{"HV", kKept}, {"ST", kKept}}},

      {0x2020, 1, 0, 0, 0, {{"HV", 1}, {"IV", 0}, {"EDR", 0}, {"BR", 1}, {"ST", 0}, {"HC", kKept}}},
      {0x2020, 1, 1, 0, 0, {{"HC", 0}}},

      {0x3500, 2, 1, 0, 0, {{"w0", 0}}},
      {0x3500, 2, 2, 0, 0, {{"w0", 1}}},

      {0x4210, 1, 0, 0, 0, {{"w0", 5}, {"w1", 3}, {"w2", 0xEC00}, {"w3", 0}, {"w41", 0}, {"w42", FM_MAGIC_CODE},
                            {"w43", 0}, {"w44", 0}, {"w45", 0}, {"w54", 0}, {"w55", 0}}},
      {0x4210, 1, 1, 0, 0, {{"w0", 5}, {"w1", 3}, {"w2", 0xEC00}, {"w3", 3}, {"w41", 1}}},
      {0x4210, 1, 2, 0, 0, {{"w0", 5}, {"w1", 3}, {"w2", 0xED80}, {"w3", 3}, {"w41", 1}}},
      {0x4210, 1, 4, 0, 0, {{"w0", 5}, {"w1", 3}, {"w2", 0xED80}, {"w3", 3}}},
      {0x4210, 1, 5, 0, 0, {{"w0", 5}, {"w1", 3}, {"w2", 0xEDA0}, {"w3", 3}}},
      {0x4210, 1, 6, 0, 0, {{"w0", 5}, {"w1", 3}, {"w2", 0xED20}, {"w3", 2}}},
      {0x4210, 3, 0, 0, 0, {{"w0", 5}, {"w1", 3}, {"w2", 0xED20}, {"w3", 2}, {"w41", 1}}},

      {0x4D05, 1, 1, 0, 0, {{"HV", 1}, {"EDR", 0}, {"PLC", 1}, {"BR", kKept}, {"ST", kKept}, {"IV", kKept}}},
      {0x4D05, 1, 2, 0, 0, {{"PLC", kKept}, {"BR", 1}, {"ST", kKept}}},
      {0x4D05, 2, 0, 0, 0, {{"ST", 0}}},

      {0x4D10, 3, 9, 0, 0, {{"HV", 0}, {"IV", 0}, {"EDR", 0}, {"PLC", kKept}, {"BR", kKept}, {"MB", kKept},
                            {"ST", kKept}}},
      {0x4D10, 4, 0, 0, 0, {{"HV", 1}, {"PLC", 1}, {"BR", kKept}, {"MB", kKept}}},
      {0x4D10, 4, 1, 0, 0, {{"HV", 1}, {"PLC", 1}, {"BR", 1}, {"MB", 1}, {"ST", kKept}}},
      {0x4D10, 4, 2, 0, 0, {{"PLC", kKept}, {"BR", 1}, {"MB", 1}}},
      {0x4D10, 4, 9, 0, 0, {{"ST", kKept}}},
      {0x4D10, 5, 0, 0, 0, {{"ST", 0}, {"w41", kKept}}},
      {0x5040, 5, 0, 0, 0, {{"ST", 0}, {"MB", kKept}, {"w41", 0}, {"w42", FM_MAGIC_CODE}}},

      {0x5210, 1, 0, 0, 0, {{"TG", 15}, {"CT", 5}, {"HV", kKept}}},

      {0x5410, 1, 0, 0, 0, {{"HV", 1}, {"IV", kKept}, {"VP", 0}, {"ST", 0}, {"HC", kKept}, {"w14", 3}, {"w16", 0},
                            {"w17", 0}, {"w18", 1}, {"w20", kKept}, {"w22", kKept}, {"w23", kKept}, {"w24", 0},
                            {"w41", kKept}}},
      {0x5410, 1, 1, 0, 0, {{"w14", 3}, {"w22", 0}, {"w20", kKept}}},
      {0x5410, 2, 0, 0, 0, {{"IV", 0}, {"HC", 0}, {"w14", 3}, {"w20", 1}, {"w22", 0}, {"w23", 0}}},
      {0x5412, 1, 0, 0, 0, {{"w14", 3}, {"w22", kKept}, {"w55", 1}, {"w41", 0}, {"w54", 0}}},

      {0x5510, 1, 0, kBuild, 2, {{"w10", 0x7C0}, {"w18", 0}, {"BR", 1}, {"w12", 0}, {"w20", kKept}}},
      {0x5510, 1, 0, kBuild, 3, {{"w10", 0x7C0}, {"w18", 1}}},
      {0x5510, 1, 0, VERSION_TYPE_RC, 9, {{"w10", 0x7C0}, {"w18", 0}}},
      {0x5510, 1, 0, 0, 0, {{"w10", 0x7C0}, {"w18", 0}}},  // a plain 1.0 is below build 3
      {0x5510, 1, 9, 0, 0, {{"w10", 0x7C0}, {"w18", 1}, {"w12", 0}, {"w20", kKept}}},
      {0x5510, 2, 0, 0, 0, {{"w10", 0x7C0}, {"w12", 0x14}, {"w20", 1}, {"w21", kKept}}},
      {0x5510, 2, 2, 0, 0, {{"w10", 0x7C0}, {"w12", 0x14}, {"w21", 1}, {"w22", kKept}, {"BR", 1}}},
      {0x5510, 3, 0, 0, 0, {{"w10", 0x7C0}, {"w12", 0x14}, {"BR", kKept}, {"w22", 0}, {"w23", 0}, {"w24", 0}}},
      {0x5520, 1, 0, kBuild, 0, {{"w14", 3}, {"w18", 0}}},
      {0x5520, 1, 0, kBuild, 1, {{"w14", 3}, {"w18", 1}, {"w20", kKept}}},
      {0x5520, 1, 1, 0, 0, {{"w14", 3}, {"w18", 1}, {"w20", 1}, {"w21", kKept}}},

      {0x3300, 1, 0, 0, 0, {{"HV", 1}, {"w41", kKept}, {"w42", kKept}, {"w43", kKept}, {"w44", kKept}, {"w45", 0},
                            {"w54", 0}, {"w55", 0}, {"w21", kKept}}},
      {0x321B, 1, 0, 0, 0, {{"w56", 0}, {"w55", 0}}},
      {0x5576, 1, 0, 0, 0, {{"w19", 0}, {"w18", 0}}},
      {0x6010, 1, 0, 0, 0, {{"w2", 0x68}, {"w14", 2}, {"w30", 0}, {"w41", 0}, {"w42", FM_MAGIC_CODE}, {"w43", 0},
                            {"w44", 0}, {"w45", 0}, {"w50", 0}, {"w51", kKept}, {"w54", kKept}, {"w55", 1}}},
      {0x6034, 1, 0, 0, 0, {{"w2", 0x68}, {"w14", 2}, {"w31", 1}, {"w50", 0}, {"w51", kKept}}},
      {0x6806, 1, 0, 0, 0, {{"w0", 3}, {"w1", 0x2200}, {"w55", 1}, {"w41", kKept}, {"w42", kKept}, {"w45", kKept}}},
      {0x6838, 1, 0, 0, 0, {{"w0", 0x20B}, {"w1", 0x2200}}},
      {0x3142, 1, 0, 0, 0, {{"w0", 0x1D21}, {"w1", 0x183}, {"w39", 1}, {"w40", 1}, {"w41", 0}}},
      {0x3132, 1, 0, 0, 0, {{"w0", 0x1C21}, {"w1", 0x583}, {"w4", 0x111}}},
  };
  for (const DefaultsCase& c : cases) {
    CDeviceSettings r = Sentinel(c.product, c.major, c.minor, c.type, c.number);
    // Only the product and major.minor are passed; the secondary type and number reach SetDefaults
    // only through the record.
    r.SetDefaults(c.product, c.major, c.minor);
    const std::string where = "product " + std::to_string(c.product) + " at " + std::to_string(c.major) + "." +
                              std::to_string(c.minor) + " t" + std::to_string(c.type) + " n" +
                              std::to_string(c.number);

    // Marks the words a case checks itself, so the zero check below skips them.
    std::vector<bool> listed(kConfigWordCount, false);
    for (const Expect& e : c.expected) {
      int sentinel = 0;
      const int* field = Field(r, e.field, &sentinel);
      // For kKept the expected value is the marker that Field reported.
      EXPECT_EQ(*field, e.value == kKept ? sentinel : e.value) << where << " " << e.field;
      // No flag abbreviation starts with 'w', so only word names are marked.
      if (e.field[0] == 'w') listed[static_cast<std::size_t>(std::stoi(e.field.substr(1)))] = true;
    }
    // The basic, camera and VOX groups start from zero.
    for (int i = 0; i <= 15; ++i) {
      // For example, case 0x3500 at 2.1 lists only w0, so w1 to w15 must read 0 rather than 1001
      // to 1015.
      if (!listed[static_cast<std::size_t>(i)]) {
        EXPECT_EQ(r.m_words[i], 0) << where << " w" << i;
      }
    }
    // The defaults must empty every speed-dial entry.
    for (const CString& number : r.m_speedDial) EXPECT_TRUE(number.IsEmpty()) << where;
    // Fields outside the settings are never touched.
    EXPECT_EQ(r.m_firmware.major, c.major) << where;
    EXPECT_EQ(r.m_recognizedId, c.product) << where;
  }
}

}  // namespace
