/*
 * Holds the persistent-store rules per product: which version keys a product has and the codes
 * used for them, the fixed batch fix-up writes, and which items a settings read or restore covers
 * at a firmware version. Every table is built at compile time, and ProductSet and the
 * static_asserts stop the build on a repeated id. The single-answer lookups return the first
 * matching row, else 0, null or an empty span; SettingsReadSteps and RestoreWriteItems gather
 * every matching row in table order.
 */
#include "model/ps_rules.h"

#include <initializer_list>

#include "model/product_ids.h"
#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

// --- firmware version -----------------------------------------------------------

constexpr FirmwareVersion kWholeVersionFallback{1, 0, 1, 0};

// A product with a base version key, and the code BaseVersionFallbackCode returns for it.
struct BaseVersionRow {
  int productId;
  int fallbackCode;
};
constexpr BaseVersionRow kBaseVersions[] = {{0x4D10, 30}, {0x4D30, 42}, {0x4D40, 43}};

struct TableVersionRow {
  int code;
  ProductSet<36> products;
};
// Capacity 36 is set by the first row; the HasUniqueProducts check below keeps each id in at most
// one row, so the first match in TableVersionCode is the only one.
constexpr TableVersionRow kTableVersions[] = {
    {10, {0x2010, 0x2020, 0x2110, 0x2120, 0x2310, 0x3010, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040, 0x4110,
          0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D21, 0x4D75, 0x4D85, 0x5011, 0x5210, 0x5310, 0x6000,
          0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}},
    {12, {0x2011, 0x2210, 0x4D15, 0x4D35, 0x4D45}},
    {20, {0x4D55, 0x4D65}},
    {32, {0x5010}},
    {33, {0x5020}},
    {41, {0x5030}},
    {42, {0x4D20, 0x5040, 0x5050, 0x5060, 0x5070, 0x5080}},
    {50, {0x4D50}},
    {52, {0x5061}},
};
// Ties the first row to its capacity: dropping an id fails this check and adding one overflows the
// capacity, so either change needs the capacity changed too.
static_assert(kTableVersions[0].products.size() == 36);

struct CheckVersionRow {
  int code;
  ProductSet<28> products;
};
// Close to kTableVersions but not equal: 0x4D35 has code 10 here and 12 there, and 0x4D75 and
// 0x6420 to 0x6490 are absent, so CheckVersionCode gives them 0.
constexpr CheckVersionRow kCheckVersions[] = {
    {10, {0x2010, 0x2020, 0x2110, 0x2120, 0x2310, 0x3010, 0x4010, 0x4020, 0x4021, 0x4030,
          0x4040, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D21, 0x4D35, 0x4D85,
          0x5011, 0x5210, 0x5310, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121}},
    {12, {0x2011, 0x2210, 0x4D15, 0x4D45}},
    {20, {0x4D55, 0x4D65}},
    {32, {0x5010}},
    {33, {0x5020}},
    {41, {0x5030}},
    {42, {0x4D20, 0x5040, 0x5050, 0x5060, 0x5070, 0x5080}},
    {50, {0x4D50}},
    {52, {0x5061}},
};
static_assert(HasUniqueProducts(kCheckVersions, &CheckVersionRow::products));
// Consulted only by SpeedDialCheckVersionCode, ahead of kCheckVersions; none of its nine ids
// appears in a kCheckVersions row.
constexpr CheckVersionRow kSpeedDialCheckVersions{
    10, {0x4D75, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}};
static_assert(HasUniqueProducts(kTableVersions, &TableVersionRow::products));

// --- batch fix-ups --------------------------------------------------------------

constexpr PsFixedWrite Word(WORD key, WORD word) { return {key, word, {}}; }
// Value() sends the span when it is non-empty and the two word bytes otherwise, so a byte write
// carries an unused word of 0.
constexpr PsFixedWrite Bytes(WORD key, std::span<const BYTE> bytes) { return {key, 0, bytes}; }

// Each table is written whole as the value of kPsKeyBatchTable: thirty bytes for sets A and B,
// sixty for set C and the reverse fix-up, fifty for D and thirty-eight for E.
constexpr BYTE kSetATable[30] = {0x00, 0x0B, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x00,
                                 0x00, 0x16, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x08,
                                 0x00, 0x27, 0x00, 0x00, 0x00, 0x16, 0x00, 0x00, 0x00, 0x10};
constexpr BYTE kSetBTable[30] = {0x00, 0x0B, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x00,
                                 0x00, 0x12, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x04,
                                 0x00, 0x19, 0x00, 0x00, 0x00, 0x16, 0x00, 0x00, 0x00, 0x08};
constexpr BYTE kSetCTable[60] = {0x00, 0x16, 0x50, 0x00, 0x00, 0x19, 0x50, 0x00, 0x00, 0xFC, 0x00, 0x1E,
                                 0x50, 0x00, 0x00, 0x20, 0x50, 0x00, 0x00, 0x00, 0x00, 0x1C, 0x40, 0x00,
                                 0x00, 0x1E, 0x40, 0x00, 0x00, 0x04, 0x00, 0x1D, 0x30, 0x00, 0x00, 0x1F,
                                 0x30, 0x00, 0x00, 0x08, 0x00, 0x1F, 0x20, 0x00, 0x00, 0x21, 0x20, 0x00,
                                 0x00, 0x0C, 0x00, 0x20, 0x00, 0x00, 0x00, 0x22, 0x00, 0x00, 0x00, 0x10};
constexpr BYTE kSetDTable[50] = {0x00, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0xFA,
                                 0x00, 0x0A, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0xFE,
                                 0x00, 0x0F, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x02,
                                 0x00, 0x15, 0x00, 0x00, 0x00, 0x17, 0x00, 0x00, 0x00, 0x06,
                                 0x00, 0x1C, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x0A};
constexpr BYTE kSetETable[38] = {0x00, 0x0F, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x02,
                                 0x00, 0x15, 0x00, 0x00, 0x00, 0x17, 0x00, 0x00, 0x00, 0x06,
                                 0x00, 0x1C, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x0A,
                                 0x00, 0x00, 0x00, 0x22, 0x00, 0x00, 0x00, 0x10};
constexpr BYTE kReverseTable[60] = {0x00, 0x2A, 0x50, 0x00, 0x00, 0x31, 0x50, 0x00, 0x00, 0xFC, 0x00, 0x27,
                                    0x40, 0x00, 0x00, 0x2E, 0x40, 0x00, 0x00, 0x00, 0x00, 0x28, 0x30, 0x00,
                                    0x00, 0x2E, 0x30, 0x00, 0x00, 0x04, 0x00, 0x2B, 0x20, 0x00, 0x00, 0x31,
                                    0x20, 0x00, 0x00, 0x08, 0x00, 0x2E, 0x10, 0x00, 0x00, 0x36, 0x10, 0x00,
                                    0x00, 0x0C, 0x00, 0x38, 0x00, 0x00, 0x00, 0x3A, 0x00, 0x00, 0x00, 0x10};

// Each set is written in the listed order. Sets B to E share the same words for keys 502, 521 and
// 578 and differ in keys 23, 33 and 45 and in the table; set A writes only keys 23 and 33 and the
// table.
constexpr PsFixedWrite kSetA[] = {Word(23, 0x0010), Word(33, 0x0008), Bytes(kPsKeyBatchTable, kSetATable)};
constexpr PsFixedWrite kSetB[] = {Word(23, 0x0008),  Word(33, 0x0008),  Word(45, 0x0008),
                                  Bytes(kPsKeyBatchTable, kSetBTable), Word(502, 0x0027), Word(521, 0x0001),
                                  Word(578, 0x0000)};
constexpr PsFixedWrite kSetC[] = {Word(23, 0x0010),  Word(33, 0x000C),  Word(45, 0x0010),
                                  Bytes(kPsKeyBatchTable, kSetCTable), Word(502, 0x0027), Word(521, 0x0001),
                                  Word(578, 0x0000)};
constexpr PsFixedWrite kSetD[] = {Word(23, 0x000A),  Word(33, 0x000A),  Word(45, 0x0010),
                                  Bytes(kPsKeyBatchTable, kSetDTable), Word(502, 0x0027), Word(521, 0x0001),
                                  Word(578, 0x0000)};
constexpr PsFixedWrite kSetE[] = {Word(23, 0x000A),  Word(33, 0x000A),  Word(45, 0x000A),
                                  Bytes(kPsKeyBatchTable, kSetETable), Word(502, 0x0027), Word(521, 0x0001),
                                  Word(578, 0x0000)};
// The single byte-table write that ReverseFixUpWrite returns to every caller; the products whose
// read steps list ReverseFixUp are those of kReverseFixUpProducts.
constexpr PsFixedWrite kReverseFixUp = Bytes(kPsKeyBatchTable, kReverseTable);

// Which set a product's batch above its threshold gets; the thresholds are the
// scans' (model/device_scan_rules.cpp).
struct ForwardFixUpRow {
  ProductSet<5> products;
  std::span<const PsFixedWrite> writes;
};
// ProductSet sorts each row, so the id order written here does not matter; the static_assert below
// keeps an id out of two sets, e.g. 0x4D30 gets set C only.
constexpr ForwardFixUpRow kForwardFixUps[] = {
    {{0x4D15, 0x4D45, 0x4D65, 0x5040, 0x5050}, kSetA},
    {{0x4D05, 0x4D35, 0x4D55, 0x4D85}, kSetB},
    {{0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50}, kSetC},
    {{0x6110}, kSetD},
    {{0x6120}, kSetE},
};
static_assert(HasUniqueProducts(kForwardFixUps, &ForwardFixUpRow::products));

// --- settings transfer ----------------------------------------------------------

using PsProducts = ProductSet<22>;

// The items of one row, in order.
class PsItems {
 public:
  // A row of more than three items stops the build, since the throw cannot run inside a consteval
  // call.
  consteval PsItems(std::initializer_list<PsItem> items) {
    for (const PsItem item : items) {
      if (m_count == kCapacity) throw "too many items in a row";
      m_items[m_count++] = item;
    }
  }
  constexpr const PsItem* begin() const { return m_items; }
  constexpr const PsItem* end() const { return m_items + m_count; }

 private:
  // Three items fill 0x4D85's restore row, the longest row in use.
  static constexpr int kCapacity = 3;
  PsItem m_items[kCapacity] = {};
  int m_count = 0;
};

consteval FeatureWord Bit(int bit) { return static_cast<FeatureWord>(1u << bit); }
// Inclusive at both ends: Bits(0, 6) is 0x7F, and Bits(0, 5) | Bit(8) is 0x13F.
consteval FeatureWord Bits(int first, int last) {
  FeatureWord bits = 0;
  for (int bit = first; bit <= last; ++bit) bits |= Bit(bit);
  return bits;
}

// Products that keep their VOX switches and EDR in keys of their own below
// firmware 4.0 and in the feature word from 4.0 on.
constexpr PsProducts kVersion4Group{0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020,
                                    0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5070, 0x5080};
// A subset of kVersion4Group that also reads and restores the FM block at any firmware.
constexpr PsProducts kVersion4FmProducts{0x5040, 0x5050};
// Products whose feature word holds bits 0-5, from firmware 2.0 bit 8 as well.
constexpr PsProducts kVersion2Group{0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65};
constexpr PsProducts kVersion2FmProducts{0x4D15, 0x4D45, 0x4D65};
// Both ids are in kVersion2Group, so their read steps put ReverseFixUp after the version-2 feature
// word and before speed dial.
constexpr PsProducts kReverseFixUpProducts{0x4D35, 0x4D55};
constexpr PsProducts kTransceiverProducts{0x5210};

// Every row that holds for the product and version applies, in table order; a
// row reads key 654 first when it decodes feature bits.
struct SettingsReadRow {
  PsProducts products;
  FirmwareRange firmware;
  // A non-zero mask adds a FeatureWord step carrying the mask ahead of the row's items; 0 adds
  // none.
  FeatureWord featureBits;
  PsItems items;
};
// Products sit in several rows and their steps come out in table order. Example 0x4D15 at firmware
// 2.0: the FromFirmware(2, 0) row gives FeatureWord with mask 0x13F, the FromFirmware(1, 3) row
// SpeedDial, the FM row FmBlock. 0x5040 below 4.0 gets VoxSwitches, Edr, then FmBlock.
constexpr SettingsReadRow kSettingsReads[] = {
    {kVersion4Group, BelowFirmware(4, 0), 0, {PsItem::VoxSwitches, PsItem::Edr}},
    {kVersion4Group, BetweenFirmware(4, 0, 5, 0), Bits(0, 6), {}},
    {kVersion4Group, FromFirmware(5, 0), Bits(0, 6) | Bit(8), {}},
    {kVersion4Group, FromFirmware(4, 3), 0, {PsItem::SpeedDial}},  // above 4.2
    {kVersion4FmProducts, AnyFirmware(), 0, {PsItem::FmBlock}},
    {kVersion2Group, BelowFirmware(2, 0), Bits(0, 5), {}},
    {kVersion2Group, FromFirmware(2, 0), Bits(0, 5) | Bit(8), {}},
    {kReverseFixUpProducts, AnyFirmware(), 0, {PsItem::ReverseFixUp}},
    {kVersion2Group, FromFirmware(1, 3), 0, {PsItem::SpeedDial}},  // above 1.2
    {kVersion2FmProducts, AnyFirmware(), 0, {PsItem::FmBlock}},
    {{0x4D85}, AnyFirmware(), Bits(0, 5) | Bit(8), {PsItem::SpeedDial, PsItem::FmBlock}},
    {{0x4D75, 0x5011}, AnyFirmware(), Bits(0, 6) | Bit(8), {PsItem::SpeedDial}},
    {{0x4040}, AnyFirmware(), Bits(0, 6) | Bits(8, 9), {}},
    {{0x2020}, BelowFirmware(1, 1), Bits(0, 6) | Bit(8), {PsItem::SpeedDial}},
    {{0x2020}, FromFirmware(1, 1), Bits(0, 6) | Bits(8, 9), {PsItem::SpeedDial}},
    {{0x6000}, AnyFirmware(), Bit(0) | Bits(2, 6) | Bit(8), {PsItem::SpeedDial}},
    {{0x4D21}, AnyFirmware(), Bit(8), {PsItem::SpeedDial}},
    {{0x6110, 0x6111, 0x6120, 0x6121}, AnyFirmware(), Bits(2, 6) | Bits(8, 9), {PsItem::SpeedDial}},
    {{0x4110, 0x4111, 0x4112, 0x4113}, AnyFirmware(), Bits(0, 6), {PsItem::SpeedDial}},
    {{0x4120}, AnyFirmware(), Bits(0, 6) | Bits(8, 10), {PsItem::SpeedDial}},
    {{0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}, AnyFirmware(), Bit(0) | Bit(2), {PsItem::SpeedDial}},
    {{0x6430}, AnyFirmware(), Bit(0), {PsItem::SpeedDial}},
    {{0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030}, AnyFirmware(), Bits(0, 5), {}},
    {{0x4021}, AnyFirmware(), Bit(0), {}},
    {kTransceiverProducts, AnyFirmware(), 0, {PsItem::RadioTransmitGain, PsItem::AudioChannelTimeout}},
};

// Key 654 unreadable: the bits of the flags that default on.
constexpr FeatureWord kFeatureWordFallback = Bit(0) | Bits(4, 6);
struct FeatureFallbackRow {
  ProductSet<1> products;
  FeatureWord word;
};
// Only 0x4D21 has its own fallback, 0x171 (the default 0x71 plus bit 8); FeatureWordFallback gives
// every other id 0x71.
constexpr FeatureFallbackRow kFeatureFallbacks[] = {{{0x4D21}, kFeatureWordFallback | Bit(8)}};

// As the settings read: every row that holds for the product and the record's
// firmware applies, in table order.
struct RestoreWriteRow {
  PsProducts products;
  FirmwareRange firmware;
  PsItems items;
};
// Matched through the record's IsFirmwareIn, so the record's firmware decides. The thresholds
// differ from the read table: the version-2 group restores speed dial only from 1.4, and the
// version-4 group restores VoxSwitches without Edr below 4.0 and the whole feature word from 4.0.
constexpr RestoreWriteRow kRestoreWrites[] = {
    {kVersion4Group, BelowFirmware(4, 0), {PsItem::VoxSwitches}},
    {kVersion4Group, FromFirmware(4, 0), {PsItem::FeatureWord}},
    {kVersion4Group, FromFirmware(4, 3), {PsItem::SpeedDial}},  // above 4.2
    {kVersion4FmProducts, AnyFirmware(), {PsItem::FmBlock}},
    {kVersion2Group, AnyFirmware(), {PsItem::FeatureWord}},
    {kVersion2Group, FromFirmware(1, 4), {PsItem::SpeedDial}},  // above 1.3
    {kVersion2FmProducts, AnyFirmware(), {PsItem::FmBlock}},
    {{0x4D85}, AnyFirmware(), {PsItem::FeatureWord, PsItem::SpeedDial, PsItem::FmBlock}},
    {{0x2020, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D21, 0x4D75, 0x5011, 0x6000, 0x6110,
      0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490},
     AnyFirmware(),
     {PsItem::FeatureWord, PsItem::SpeedDial}},
    {{0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040},
     AnyFirmware(),
     {PsItem::FeatureWord}},
    {kTransceiverProducts, AnyFirmware(), {PsItem::RadioTransmitGain, PsItem::AudioChannelTimeout}},
};
// Ties the 22-product row to index 8 and to the PsProducts capacity; inserting a row above it or
// changing its list fails the build.
static_assert(kRestoreWrites[8].products.size() == 22);

}  // namespace

// Lists every id the rules name, with repeats across rows, e.g. 0x4D10 appears in the base
// versions, the fix-ups and several read and restore rows.
ProductTableView PsRulesTable() {
  ProductTableView view{"persistent-store rules"};
  view.Add(kFourPartVersionProduct);
  for (const BaseVersionRow& row : kBaseVersions) view.Add(row.productId);
  return view.AddRows(kTableVersions, &TableVersionRow::products)
      .AddRows(kCheckVersions, &CheckVersionRow::products)
      .Add(kSpeedDialCheckVersions.products)
      .AddRows(kForwardFixUps, &ForwardFixUpRow::products)
      .AddRows(kSettingsReads, &SettingsReadRow::products)
      .AddRows(kFeatureFallbacks, &FeatureFallbackRow::products)
      .AddRows(kRestoreWrites, &RestoreWriteRow::products);
}

std::vector<BYTE> PsFixedWrite::Value() const {
  if (!bytes.empty()) return {bytes.begin(), bytes.end()};
  // A word goes out low byte first: Word(502, 0x0027) gives {0x27, 0x00}.
  return {static_cast<BYTE>(word & 0xFF), static_cast<BYTE>(word >> 8)};
}

// Only the four-part product 0x3020 has the whole version key.
bool HasWholeVersionKey(int productId) { return productId == kFourPartVersionProduct; }
FirmwareVersion WholeVersionFallback() { return kWholeVersionFallback; }

namespace {

// Returns a pointer into the static table, or null for an unlisted id.
const BaseVersionRow* FindBaseVersion(int productId) {
  for (const BaseVersionRow& row : kBaseVersions) {
    if (row.productId == productId) return &row;
  }
  return nullptr;
}

}  // namespace

bool HasBaseVersionKey(int productId) { return FindBaseVersion(productId) != nullptr; }

// 0x4D30 gives 42; an id without a base version key gives 0.
int BaseVersionFallbackCode(int productId) {
  const BaseVersionRow* row = FindBaseVersion(productId);
  return row != nullptr ? row->fallbackCode : 0;
}

// At most one row holds an id, so the first hit is the answer: 0x4D35 gives 12, and an unlisted id
// such as 0x4D10 gives 0.
int TableVersionCode(int productId) {
  for (const TableVersionRow& row : kTableVersions) {
    if (row.products.Contains(productId)) return row.code;
  }
  return 0;
}

// Same search over kCheckVersions, where 0x4D35 gives 10.
int CheckVersionCode(int productId) {
  for (const CheckVersionRow& row : kCheckVersions) {
    if (row.products.Contains(productId)) return row.code;
  }
  return 0;
}

// 0x4D75 gives 10 from the speed-dial row, while CheckVersionCode alone gives 0 for it; ids
// outside that row, e.g. 0x5061, fall through to 52.
int SpeedDialCheckVersionCode(int productId) {
  return kSpeedDialCheckVersions.products.Contains(productId) ? kSpeedDialCheckVersions.code
                                                               : CheckVersionCode(productId);
}

// The span views a static array; an id in no row gets an empty span, and 0x6110 gets the seven
// writes of set D.
std::span<const PsFixedWrite> ForwardFixUpWrites(int productId) {
  for (const ForwardFixUpRow& row : kForwardFixUps) {
    if (row.products.Contains(productId)) return row.writes;
  }
  return {};
}

const PsFixedWrite& ReverseFixUpWrite() { return kReverseFixUp; }

// An id in no row, such as 0x3020, gets no steps.
std::vector<PsReadStep> SettingsReadSteps(int productId, int fwMajor, int fwMinor) {
  std::vector<PsReadStep> steps;
  for (const SettingsReadRow& row : kSettingsReads) {
    if (!row.products.Contains(productId) || !row.firmware.Contains(fwMajor, fwMinor)) continue;
    if (row.featureBits != 0) steps.push_back({PsItem::FeatureWord, row.featureBits});
    for (const PsItem item : row.items) steps.push_back({item});
  }
  return steps;
}

FeatureWord FeatureWordFallback(int productId) {
  for (const FeatureFallbackRow& row : kFeatureFallbacks) {
    if (row.products.Contains(productId)) return row.word;
  }
  return kFeatureWordFallback;
}

// Example: 0x4D15 with a record at 1.3 gives FeatureWord then FmBlock; speed dial needs a record
// at 1.4 or above.
std::vector<PsItem> RestoreWriteItems(int productId, const CDeviceSettings& record) {
  std::vector<PsItem> items;
  for (const RestoreWriteRow& row : kRestoreWrites) {
    if (!row.products.Contains(productId) || !record.IsFirmwareIn(row.firmware)) continue;
    // Items are appended row after row, so a product in several rows gets their items in table
    // order, with repeats kept as they are.
    items.insert(items.end(), row.items.begin(), row.items.end());
  }
  return items;
}
