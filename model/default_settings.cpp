// Factory settings by product and firmware: the values DEFAULT restores.
// One row per product list; each assignment may hold only in a range of
// firmware versions, outside which the field keeps its value.
#include <cstdint>
#include <iterator>

#include "model/device_settings.h"
#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

// The feature flags, as the table names them.
constexpr int CDeviceSettings::*kFlags[] = {
    &CDeviceSettings::m_handsfreeVox,    &CDeviceSettings::m_intercomVox,
    &CDeviceSettings::m_edr,             &CDeviceSettings::m_voicePrompt,
    &CDeviceSettings::m_plc,             &CDeviceSettings::m_bitpoolRate,
    &CDeviceSettings::m_microphoneBoost, &CDeviceSettings::m_sidetone,
    &CDeviceSettings::m_hushmarkControl, &CDeviceSettings::m_autoGainControl,
    &CDeviceSettings::m_radioTransmitGain, &CDeviceSettings::m_audioChannelTimeout,
};
// The order must match kFlags exactly, because Apply uses the index as a position in that array:
// kHV is 0 and picks m_handsfreeVox, and kCT is 11 and picks m_audioChannelTimeout. Reordering
// either list without the other silently writes the wrong flag.
enum FlagIndex : std::uint8_t { kHV, kIV, kEDR, kVP, kPLC, kBR, kMB, kST, kHC, kAGC, kTG, kCT };

// One default write in a row. The kind decides how target, last and value are read, and firmware
// decides whether the write happens for the record being reset.
struct Assignment {
  enum Kind : std::uint8_t {
    Flag,      // kFlags[target] = value
    Word,      // w[target] = value
    Words,     // w[target] .. w[last] = value
    FmBlock,   // region 0, marker, current frequency and preset 0, the first
               // `last` presets 0, RDS = value
  };
  // Unused slots of an AssignmentList keep these defaults. They are never visited, because
  // iteration stops at the stored count.
  Kind kind = Word;
  std::uint8_t target = 0;
  // For Words this is the inclusive end index. For FmBlock it is the number of presets cleared.
  // Flag and Word leave it at 0.
  std::uint8_t last = 0;
  // Target and last are bytes, so word indexes must lie in 0..255. W and Words narrow their int
  // arguments without a check.
  int value = 0;
  FirmwareRange firmware;
};

// HV(1), BR(1, BelowFirmware(2, 0)), ...: one flag's value, in a range.
struct FlagAssignment {
  // A callable tag. HV(1) yields {Flag, kHV, 0, 1, {}}. BR(1, BelowFirmware(2, 0)) yields {Flag,
  // kBR, 0, 1, BelowFirmware(2, 0)}.
  FlagIndex flag;
  constexpr Assignment operator()(int value, FirmwareRange firmware = {}) const {
    return {Assignment::Flag, flag, 0, value, firmware};
  }
};
// One callable per entry of FlagIndex, named as the index without its k, so the rows read as flag
// names.
constexpr FlagAssignment HV{kHV}, IV{kIV}, EDR{kEDR}, VP{kVP}, PLC{kPLC}, BR{kBR}, MB{kMB}, ST{kST}, HC{kHC},
    AGC{kAGC}, TG{kTG}, CT{kCT};
// A single word: W(2, 0xED21) sets m_words[2] to 0xED21 when the range holds.
constexpr Assignment W(int word, int v, FirmwareRange f = {}) {
  return {Assignment::Word, static_cast<std::uint8_t>(word), 0, v, f};
}
// An inclusive span with no firmware parameter, so it always carries the default range. For
// example, Words(45, 55, 0) zeroes the eleven words 45 through 55.
constexpr Assignment Words(int first, int last, int v) {
  return {Assignment::Words, static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(last), v, {}};
}
// The FM block with all ten presets, or only the first six.
constexpr Assignment FM(int rds = 0) { return {Assignment::FmBlock, 0, kFmPresetCount, rds, {}}; }
// Clears presets 0..5 only, so presets from 6 up to kFmPresetCount - 1 keep their earlier values.
// The RDS value has no default here, unlike FM.
constexpr Assignment FM6(int rds) { return {Assignment::FmBlock, 0, 6, rds, {}}; }

// A fixed-capacity inline array, so rows with different numbers of assignments can all live in one
// constexpr table without heap storage.
class AssignmentList {
 public:
  // Because the constructor is consteval, the throw below can only fire during constant
  // evaluation, where it fails the build. An over-long row is therefore a compile error, not a
  // runtime overflow. The longest row here, 0x5510's, holds 18 entries.
  consteval AssignmentList(std::initializer_list<Assignment> list) {
    for (const Assignment& a : list) {
      // The check comes before the store, so the 21st entry is rejected instead of being written
      // past the end.
      if (m_count == kCapacity) throw "too many assignments in one row";
      m_items[m_count++] = a;
    }
  }
  // Assignments are visited in listed order. If two entries whose ranges both hold write the same
  // field, the later one wins.
  const Assignment* begin() const { return m_items; }
  const Assignment* end() const { return m_items + m_count; }

 private:
  static constexpr std::size_t kCapacity = 20;
  // Default member initializers give every slot and the count a value, which a constant-evaluated
  // object needs.
  Assignment m_items[kCapacity] = {};
  std::size_t m_count = 0;
};

// An empty assignment list, as in the first row, gives its products only what SetDefaults does for
// every product: the zeroed words 0..15 and the speed-dial reset.
struct DefaultsRow {
  ProductSet<32> products;
  AssignmentList assignments;
};

// Searched linearly by FindDefaults. Row order does not change the result, because the check below
// keeps each product in one row. A product in no row gets the same treatment as one in the empty
// first row, except that it does not appear in the table view.
constexpr DefaultsRow kDefaults[] = {
    {{0x3010, 0x3020, 0x3550, 0x4D06, 0x4D76, 0x5310, 0x5320, 0x5330, 0x6600, 0x6610, 0x6620, 0x6700},
     {}},
    {{0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030},
     {HV(1), EDR(0), BR(1)}},
    {{0x2020},
     {HV(1), IV(0), EDR(0), BR(1), ST(0), HC(0, FromFirmware(1, 1))}},
    {{0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610},
     {W(0, 5), W(1, 3), W(2, 0xED21), W(3, 2), FM()}},
    {{0x2120, 0x4021, 0x6430},
     {HV(1)}},
    {{0x3030, 0x3032, 0x3040, 0x3050, 0x3060},
     {VP(0), HC(0), W(21, 1), FM()}},
    {{0x3052, 0x3072, 0x3082, 0x3340, 0x3341, 0x3420, 0x3430, 0x4023, 0x6322},
     {HV(1), IV(0), VP(0), ST(0), HC(0), W(20, 1), W(21, 1), W(22, 1), W(23, 0), W(24, 0)}},
    {{0x3070},
     {VP(0), ST(0), W(21, 1), FM()}},
    {{0x3080},
     {VP(0), ST(0), FM()}},
    {{0x3085, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410, 0x3701, 0x5440, 0x5442, 0x5443, 0x5444, 0x5445,
      0x5534, 0x5538, 0x6900, 0x6910},
     {HV(1), IV(0), VP(0), ST(0), HC(0), W(20, 1), W(21, 1), W(22, 1), W(23, 0), W(24, 0), FM()}},
    {{0x3110, 0x3124, 0x3126, 0x3127, 0x3128, 0x3144, 0x3146, 0x3152, 0x3170, 0x321D, 0x3310, 0x3320,
      0x3330},
     {W(0, 0x1C21), W(1, 0x583), FM()}},
    {{0x3112, 0x3114},
     {W(0, 0x1C21), W(1, 0x583), W(2, 0x66), FM()}},
    {{0x3116, 0x3118, 0x3130, 0x3136, 0x3800},
     {W(0, 0x1C21), W(1, 0x583), W(39, 1), W(40, 1), FM()}},
    {{0x3132, 0x3134, 0x3148, 0x3154, 0x3156, 0x3162, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215,
      0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260,
      0x3264, 0x3900},
     {W(0, 0x1C21), W(1, 0x583), W(4, 0x111), FM()}},
    {{0x3140},
     {W(0, 0x1821), W(1, 0x583), FM()}},
    {{0x3142},
     {W(0, 0x1D21), W(1, 0x183), W(39, 1), W(40, 1), FM()}},
    {{0x3150},
     {W(0, 0x1C21), FM()}},
    {{0x321B, 0x5590},
     {HV(1), IV(0), VP(0), ST(0), HC(0), W(20, 1), W(21, 1), W(22, 1), W(23, 0), W(24, 0), W(56, 0), FM()}},
    {{0x3300},
     {HV(1), IV(0), VP(0), ST(0), HC(0), W(20, 1), W(22, 1), W(23, 0), W(24, 0), Words(45, 55, 0)}},
    {{0x3400},
     {HV(1), VP(0), ST(0), W(18, 1), W(20, 1), W(21, 1), W(22, 1)}},
    {{0x3500},
     {W(0, 0, BelowFirmware(2, 2)), W(0, 1, FromFirmware(2, 2))}},
    {{0x3540, 0x3570},
     {W(0, 1)}},
    {{0x3560},
     {W(0, 1), W(1, 0xA)}},
    {{0x4040},
     {HV(1), IV(0), EDR(0), BR(1), ST(0), HC(0)}},
    {{0x4050, 0x4D16, 0x4D86, 0x5564},
     {FM()}},
    {{0x4110, 0x4111, 0x4112, 0x4113},
     {HV(1), IV(0), EDR(0), BR(1)}},
    {{0x4120},
     {HV(1), IV(0), EDR(0), BR(1), ST(0), HC(0), AGC(0)}},
    {{0x4210},
     {W(0, 5), W(1, 3), W(2, 0xEC00, BelowFirmware(1, 2)), W(2, 0xED80, BetweenFirmware(1, 2, 1, 5)),
      W(2, 0xEDA0, BetweenFirmware(1, 5, 1, 6)), W(2, 0xED20, FromFirmware(1, 6)), W(3, 0, BelowFirmware(1, 1)),
      W(3, 3, BetweenFirmware(1, 1, 1, 6)), W(3, 2, FromFirmware(1, 6)), FM(), W(41, 1, FromFirmware(1, 1))}},
    {{0x4D05, 0x4D35, 0x4D55},
     {HV(1), EDR(0), PLC(1, BelowFirmware(1, 2)), BR(1, FromFirmware(1, 2)), ST(0, FromFirmware(2, 0))}},
    {{0x4D10, 0x4D30, 0x4D40},
     {HV(0, BelowFirmware(4, 0)), HV(1, FromFirmware(4, 0)), IV(0), EDR(0), PLC(1, BetweenFirmware(4, 0, 4, 2)),
      BR(1, FromFirmware(4, 1)), MB(1, FromFirmware(4, 1)), ST(0, FromFirmware(5, 0))}},
    {{0x4D15, 0x4D45, 0x4D65},
     {HV(1), EDR(0), PLC(1, BelowFirmware(1, 2)), BR(1, FromFirmware(1, 2)), ST(0, FromFirmware(2, 0)), FM()}},
    {{0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080},
     {HV(0, BelowFirmware(4, 0)), HV(1, FromFirmware(4, 0)), IV(0), EDR(0), PLC(1, BetweenFirmware(4, 0, 4, 2)),
      BR(1, FromFirmware(4, 1)), ST(0, FromFirmware(5, 0))}},
    {{0x4D21},
     {ST(1)}},
    {{0x4D75, 0x5011},
     {HV(1), IV(0), EDR(0), BR(1), ST(0)}},
    {{0x4D85},
     {HV(1), EDR(0), BR(1), ST(0), FM()}},
    {{0x5040, 0x5050},
     {HV(0, BelowFirmware(4, 0)), HV(1, FromFirmware(4, 0)), IV(0), EDR(0), PLC(1, BetweenFirmware(4, 0, 4, 2)),
      BR(1, FromFirmware(4, 1)), ST(0, FromFirmware(5, 0)), FM()}},
    {{0x5210},
     {TG(0xF), CT(5)}},
    {{0x5410},
     {HV(1), IV(0, FromFirmware(2, 0)), VP(0), ST(0), HC(0, FromFirmware(2, 0)), W(14, 3), W(16, 0), W(17, 0),
      W(18, 1), W(20, 1, FromFirmware(2, 0)), W(22, 0, FromFirmware(1, 1)), W(23, 0, FromFirmware(2, 0)),
      W(24, 0)}},
    {{0x5412, 0x5414},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(14, 3), W(16, 0), W(17, 0), W(18, 1), W(20, 1),
      W(21, 1), W(22, 0, FromFirmware(1, 1)), W(23, 0), W(24, 0), FM(1)}},
    {{0x5416, 0x5418, 0x5420},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(14, 3), W(16, 0), W(17, 0), W(18, 1), W(20, 1),
      W(21, 1), W(22, 0), W(23, 0), W(24, 0), FM(1)}},
    {{0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434},
     {HV(1), IV(0), EDR(0), VP(0), ST(0), HC(0), W(14, 3), W(16, 0), W(17, 0), W(18, 1), W(20, 1), W(21, 1),
      W(22, 1), W(23, 0), W(24, 0), FM()}},
    {{0x5441, 0x5451},
     {HV(1), IV(0), VP(0), ST(0), HC(0), W(1, 0x600), W(20, 1), W(21, 1), W(22, 1), W(23, 0), W(24, 0), FM()}},
    {{0x5510},
     {HV(1), IV(0), EDR(0), VP(0), BR(1, BelowFirmware(3, 0)), ST(0), HC(0), W(10, 0x7C0),
      W(12, 0, BelowFirmware(2, 0)), W(12, 0x14, FromFirmware(2, 0)),
      W(18, 0, BelowFullFirmware(1, 0, VERSION_TYPE_BUILD, 3)),
      W(18, 1, FromFullFirmware(1, 0, VERSION_TYPE_BUILD, 3)), W(20, 1, FromFirmware(2, 0)),
      W(21, 1, FromFirmware(2, 2)), W(22, 0, FromFirmware(3, 0)), W(23, 0, FromFirmware(3, 0)),
      W(24, 0, FromFirmware(3, 0)), FM()}},
    {{0x5520},
     {HV(1), IV(0), EDR(0), VP(0), BR(1, BelowFirmware(2, 0)), ST(0), HC(0), W(14, 3),
      W(18, 0, BelowFullFirmware(1, 0, VERSION_TYPE_BUILD, 1)),
      W(18, 1, FromFullFirmware(1, 0, VERSION_TYPE_BUILD, 1)), W(20, 1, FromFirmware(1, 1)),
      W(21, 1, FromFirmware(1, 3)), W(22, 0, FromFirmware(2, 0)), W(23, 0, FromFirmware(2, 0)),
      W(24, 0, FromFirmware(2, 0)), FM()}},
    {{0x5522},
     {EDR(0), VP(0), BR(1), HC(0), W(18, 0), W(21, 1), FM()}},
    {{0x5524},
     {VP(0), BR(1), HC(0), W(18, 0), W(21, 1), W(23, 0), W(24, 0), FM()}},
    {{0x5526},
     {HV(1), IV(0), EDR(0), VP(0), BR(1, BelowFirmware(2, 0)), ST(0), HC(0), W(14, 3), W(18, 1), W(20, 1),
      W(21, 1), W(22, 0, FromFirmware(2, 0)), W(23, 0, FromFirmware(2, 0)), W(24, 0, FromFirmware(2, 0)),
      FM()}},
    {{0x5530},
     {HV(1), IV(0), EDR(0), VP(0), BR(1, BelowFirmware(2, 0)), ST(0), HC(0), W(18, 1), W(20, 1),
      W(21, 1, FromFirmware(1, 4)), W(22, 0, FromFirmware(1, 4)), W(23, 0, FromFirmware(2, 0)),
      W(24, 0, FromFirmware(2, 0)), FM()}},
    {{0x5532},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(18, 1), W(20, 1), W(21, 1), W(22, 0), FM()}},
    {{0x5536},
     {VP(0), BR(1), HC(0), W(18, 0), W(21, 1), W(22, 0), FM()}},
    {{0x5550},
     {VP(0), BR(1, BelowFirmware(2, 0)), HC(0), W(18, 1), W(21, 1), W(22, 0, FromFirmware(2, 0)),
      W(23, 0, FromFirmware(2, 0)), W(24, 0, FromFirmware(2, 0)), FM()}},
    {{0x5552, 0x5553, 0x5600, 0x5630, 0x5632, 0x6500, 0x6510},
     {W(0, 0x1C21), W(1, 0x1980), FM()}},
    {{0x5560, 0x5562},
     {W(21, 1), FM()}},
    {{0x5570},
     {HV(1), IV(0), EDR(0), VP(0), ST(0), HC(0), W(18, 1), W(20, 1), W(21, 1), W(22, 0), W(23, 0), W(24, 0),
      FM()}},
    {{0x5576},
     {HV(1), IV(0), EDR(0), VP(0), ST(0), HC(0), W(18, 0), W(19, 0), W(20, 1), W(21, 1), W(22, 0), W(23, 0),
      W(24, 0), FM()}},
    {{0x5580},
     {HV(1), IV(0), EDR(0, FromFirmware(2, 0)), VP(0), BR(1, BelowFirmware(2, 0)), ST(0), HC(0), W(18, 1),
      W(20, 1), W(21, 1), W(22, 0, FromFirmware(2, 0)), W(23, 0, FromFirmware(2, 0)),
      W(24, 0, FromFirmware(2, 0)), FM()}},
    {{0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6461, 0x6481, 0x6491},
     {HV(1), IV(0), VP(0), ST(0), HC(0), W(20, 1), W(21, 1), W(22, 1), W(23, 0), W(24, 0), W(25, 0), FM()}},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621},
     {HV(1), IV(0), EDR(0), VP(0), BR(1, BelowFirmware(2, 0)), ST(0), HC(0), W(18, 0, BelowFirmware(1, 1)),
      W(18, 1, FromFirmware(1, 1)), W(20, 1, FromFirmware(1, 1)), W(21, 1, FromFirmware(2, 0)),
      W(22, 0, FromFirmware(2, 0)), W(23, 0, FromFirmware(2, 0)), W(24, 0, FromFirmware(2, 0)), FM()}},
    {{0x5622, 0x5624},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(14, 2), W(16, 0), W(17, 0), W(18, 1), W(20, 1),
      W(21, 1), W(22, 0), W(23, 0), W(24, 0), FM()}},
    {{0x5623},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(14, 2), W(18, 1), W(20, 1), W(22, 0), W(23, 0),
      W(24, 0), FM()}},
    {{0x5710},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(18, 1), W(20, 1), W(21, 1, FromFirmware(1, 2)),
      FM()}},
    {{0x5720},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(14, 3), W(18, 1), W(20, 1), W(21, 1), FM()}},
    {{0x5910, 0x5920},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(18, 1), W(20, 1), W(21, 1), FM()}},
    {{0x6000},
     {HV(1), EDR(0), BR(1), ST(0)}},
    {{0x6010, 0x6012},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(2, 0x68), W(14, 2), W(18, 1), W(20, 1), W(30, 0),
      FM6(1)}},
    {{0x6014, 0x6016, 0x6018, 0x6026},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(2, 0x6B), W(14, 2), W(18, 1), W(20, 1), W(30, 0),
      FM6(1)}},
    {{0x6020, 0x6022, 0x6024},
     {HV(1), VP(0), ST(0), HC(0), W(14, 2), W(30, 0), FM6(1)}},
    {{0x6028, 0x6030, 0x6032, 0x6036},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(2, 0x6B), W(14, 2), W(18, 1), W(20, 1), W(24, 0),
      W(30, 0), W(31, 1), FM6(1)}},
    {{0x6034},
     {HV(1), IV(0), EDR(0), VP(0), BR(1), ST(0), HC(0), W(2, 0x68), W(14, 2), W(18, 1), W(20, 1), W(24, 0),
      W(30, 0), W(31, 1), FM6(1)}},
    {{0x6038, 0x6039},
     {VP(0), W(18, 1), W(30, 0)}},
    {{0x6042},
     {HV(1), IV(0), VP(0), ST(0), HC(0), W(0, 0x3C21), W(18, 1), W(20, 1), W(21, 1), W(22, 1), W(23, 0),
      W(24, 0), FM()}},
    {{0x6110, 0x6111, 0x6120, 0x6121},
     {EDR(0), BR(1), ST(0), HC(0)}},
    {{0x6112},
     {HV(1), IV(0), EDR(0), VP(0), ST(0), HC(0), W(14, 3), W(18, 1), W(20, 1), W(21, 1), W(22, 0), W(23, 0),
      W(24, 0), FM()}},
    {{0x6114},
     {HV(1), IV(0), EDR(0), VP(0), ST(0), HC(0), W(14, 3), W(18, 1), W(21, 1), FM()}},
    {{0x6210},
     {HV(1), IV(0), EDR(0), VP(0), HC(0), W(18, 1), W(20, 1), W(21, 1), W(22, 0), W(23, 0), W(24, 0), FM()}},
    {{0x6310, 0x6340},
     {VP(0), FM()}},
    {{0x6320, 0x6330, 0x6335},
     {HV(1), VP(0), HC(0), W(20, 1), W(22, 1)}},
    {{0x6400},
     {HV(1), IV(0), EDR(0), VP(0), HC(0), W(14, 2), W(18, 1), W(20, 1), W(21, 1), W(22, 0), W(23, 0), W(24, 0),
      FM()}},
    {{0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490},
     {HV(1), EDR(0)}},
    {{0x0068, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6807, 0x6808, 0x6810, 0x6811, 0x6812, 0x6814,
      0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825, 0x6828, 0x6831, 0x6839, 0x683A, 0x6840,
      0x6846, 0x6847, 0x6848, 0x6A01, 0x6A02, 0x6A03, 0x6A04},
     {W(0, 3), W(1, 0x2200)}},
    {{0x6806},
     {W(0, 3), W(1, 0x2200), W(55, 1)}},
    {{0x6838},
     {W(0, 0x20B), W(1, 0x2200)}},
};
// Pins the row count, so dropping or merging a row fails the build until this number is changed
// deliberately.
static_assert(std::size(kDefaults) == 82);
// No product may appear in two rows. Without this, FindDefaults would silently ignore the later
// row.
static_assert(HasUniqueProducts(kDefaults, &DefaultsRow::products));

// First match wins. Returns null for any product listed in no row.
const DefaultsRow* FindDefaults(int productId) {
  for (const DefaultsRow& row : kDefaults) {
    if (row.products.Contains(productId)) return &row;
  }
  return nullptr;
}

// Two-part ranges compare the (major, minor) passed to SetDefaults; full
// ranges compare the record's own full firmware version.
bool Holds(const FirmwareRange& firmware, const CDeviceSettings& record, int fwMajor, int fwMinor) {
  // Full ranges read the firmware stored in the record at call time, not fwMajor/fwMinor, so the
  // two sources can disagree. In this table only the 0x5510 and 0x5520 rows use full ranges.
  return firmware.IsFull() ? record.IsFirmwareIn(firmware) : firmware.Contains(fwMajor, fwMinor);
}

// No bounds checks are done here. The target and last values must index inside kFlags or m_words
// for the chosen kind.
void Apply(const Assignment& assignment, CDeviceSettings& record) {
  int* const words = record.m_words;
  switch (assignment.kind) {
    case Assignment::Flag:
      // A pointer-to-member write. For example, target kCT (11) assigns m_audioChannelTimeout.
      record.*kFlags[assignment.target] = assignment.value;
      break;
    case Assignment::Word:
      words[assignment.target] = assignment.value;
      break;
    case Assignment::Words:
      // The loop includes last. If last were below target, nothing would be written.
      for (int i = assignment.target; i <= assignment.last; ++i) words[i] = assignment.value;
      break;
    // Value supplies only the RDS word. Region, current frequency, current preset and the cleared
    // presets are always 0, and the marker is always FM_MAGIC_CODE.
    case Assignment::FmBlock:
      words[kWordFmRegion] = 0;
      words[kWordFmMagic] = FM_MAGIC_CODE;
      words[kWordFmCurrentFrequency] = 0;
      words[kWordFmCurrentPreset] = 0;
      // Last is kFmPresetCount for FM() and 6 for FM6, so FM6(1) clears presets 0..5 and sets RDS
      // to 1.
      for (int i = 0; i < assignment.last; ++i) words[kWordFmFirstPreset + i] = 0;
      words[kWordFmRds] = assignment.value;
      break;
  }
}

}  // namespace

// Adds one product-set entry per row, including the empty first row, under the name "default
// settings".
ProductTableView DefaultSettingsTable() {
  return ProductTableView{"default settings"}.AddRows(kDefaults, &DefaultsRow::products);
}

// The order is fixed. Words 0..15 are zeroed first, then the row's holding assignments run, then
// the speed dial is reset. Table values for words 0..15 therefore replace the zeros, while higher
// words and flags that no entry names keep what the record held before the call.
void CDeviceSettings::SetDefaults(int productId, int fwMajor, int fwMinor) {
  // The basic, camera and VOX groups start from zero for every product.
  for (int i = 0; i <= 15; ++i) m_words[i] = 0;
  // An unlisted product skips straight to the speed-dial reset, with only words 0..15 cleared.
  if (const DefaultsRow* row = FindDefaults(productId)) {
    for (const Assignment& assignment : row->assignments) {
      // Each entry is filtered on its own. In 0x3500's row the two W(0, ...) entries carry
      // different ranges, so the value word 0 gets depends on the firmware. If neither range
      // holds, word 0 stays at the zero written above.
      if (Holds(assignment.firmware, *this, fwMajor, fwMinor)) Apply(assignment, *this);
    }
  }
  // This runs last with the same product and firmware, so anything it writes replaces what the
  // table assigned.
  ResetSpeedDial(productId, fwMajor, fwMinor);
}
