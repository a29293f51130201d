// The persistent-store steps of the recognition over an in-memory store: the
// firmware version, the batch fix-ups, the USB identity, the settings read and
// the restore write, byte for byte and in order.
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/ps_batch_fixups.h"
#include "device/ps_firmware_version.h"
#include "device/ps_settings_transfer.h"
#include "device/ps_store.h"
#include "model/device_settings.h"

namespace {

using Bytes = std::vector<BYTE>;

// "00 0B FF" as bytes.
Bytes Hex(const std::string& text) {
  // Splits on whitespace and parses each token as hex, cut to a byte. An empty text gives no
  // bytes.
  Bytes bytes;
  std::istringstream in(text);
  std::string byte;
  while (in >> byte) bytes.push_back(static_cast<BYTE>(std::stoul(byte, nullptr, 16)));
  return bytes;
}

// Writes each word low byte first. For example, 0x66E9 gives E9 66, and the character '1' (0x31)
// gives 31 00.
Bytes LittleEndian(std::initializer_list<WORD> words) {
  Bytes bytes;
  for (const WORD word : words) {
    bytes.push_back(static_cast<BYTE>(word & 0xFF));
    bytes.push_back(static_cast<BYTE>(word >> 8));
  }
  return bytes;
}

// The defaulted equality compares both the key and its bytes. A vector of KeyWrite therefore
// checks the order of the writes as well as their contents.
struct KeyWrite {
  WORD key;
  Bytes value;
  bool operator==(const KeyWrite&) const = default;
};

// Lets gtest print a differing write as its key followed by hex bytes, then switches the stream
// back to decimal.
std::ostream& operator<<(std::ostream& out, const KeyWrite& write) {
  out << "key " << write.key << ":";
  for (const BYTE b : write.value) out << " " << std::hex << static_cast<int>(b) << std::dec;
  return out;
}

std::vector<WORD> KeysOf(const std::vector<KeyWrite>& writes) {
  std::vector<WORD> keys;
  for (const KeyWrite& write : writes) keys.push_back(write.key);
  return keys;
}

// A store of keys in memory. A missing or unreadable key fails its read and
// leaves the buffer alone; a refused key fails its write, which is logged all
// the same.
class FakePsStore final : public PsStore {
 public:
  // Every attempt is logged before any lookup, so WasRead reports failed reads too. A read longer
  // than the stored value is padded with zeros: a key holding 02 00 read with length 4 gives 02 00
  // 00 00.
  bool Read(WORD key, BYTE* buffer, WORD length) override {
    reads.push_back(key);
    const auto found = keys.find(key);
    if (found == keys.end() || unreadable.count(key) == 1) return false;
    for (WORD i = 0; i < length; ++i) buffer[i] = i < found->second.size() ? found->second[i] : 0;
    return true;
  }
  // The write is logged before the refusal check, so a refused key still appears in writes while
  // its stored value stays unchanged.
  bool Write(WORD key, const BYTE* value, WORD length) override {
    writes.push_back({key, Bytes(value, value + length)});
    if (refused.count(key) == 1) return false;
    keys[key] = Bytes(value, value + length);
    return true;
  }

  bool WasRead(WORD key) const { return std::find(reads.begin(), reads.end(), key) != reads.end(); }

  // A key can be present in keys and still fail to read through unreadable. A key absent from keys
  // fails the same way.
  std::map<WORD, Bytes> keys;
  std::set<WORD> unreadable;
  std::set<WORD> refused;
  std::vector<WORD> reads;
  std::vector<KeyWrite> writes;
};

// Key 1 of a device whose LAP is lap: b0 LAP 23-16, b3 LAP 15-8, b2 LAP 7-0.
Bytes AddressWithLap(unsigned lap) {
  // For example, 0x2DD49E gives byte 0 = 2D, byte 2 = 9E and byte 3 = D4. The other bytes are
  // fixed filler that the LAP ignores.
  return {static_cast<BYTE>(lap >> 16), 0x00, static_cast<BYTE>(lap & 0xFF), static_cast<BYTE>((lap >> 8) & 0xFF),
          0x5A, 0x00, 0x34, 0x12};
}

// Six uppercase hex digits, zero-padded, so 0x0A0B0C gives "0A0B0C". This is the form the forward
// fix-up compares against its threshold.
CString LapText(unsigned lap) { return CString::Formatted(L"%06X", lap); }

// --- batch fix-ups ------------------------------------------------------------

const std::map<char, std::vector<KeyWrite>>& ForwardSets() {
  // The writes expected for each set letter, key by key in the order they must be written.
  static const std::map<char, std::vector<KeyWrite>> sets = {
      {'A',
       {{23, Hex("10 00")},
        {33, Hex("08 00")},
        {49, Hex("00 0B 00 00 00 11 00 00 00 00 00 16 00 00 00 11 00 00 00 08 00 27 00 00 00 16 00 00 00 10")}}},
      {'B',
       {{23, Hex("08 00")},
        {33, Hex("08 00")},
        {45, Hex("08 00")},
        {49, Hex("00 0B 00 00 00 11 00 00 00 00 00 12 00 00 00 11 00 00 00 04 00 19 00 00 00 16 00 00 00 08")},
        {502, Hex("27 00")},
        {521, Hex("01 00")},
        {578, Hex("00 00")}}},
      {'C',
       {{23, Hex("10 00")},
        {33, Hex("0C 00")},
        {45, Hex("10 00")},
        {49, Hex("00 16 50 00 00 19 50 00 00 FC 00 1E 50 00 00 20 50 00 00 00 00 1C 40 00 00 1E 40 00 00 04 "
                 "00 1D 30 00 00 1F 30 00 00 08 00 1F 20 00 00 21 20 00 00 0C 00 20 00 00 00 22 00 00 00 10")},
        {502, Hex("27 00")},
        {521, Hex("01 00")},
        {578, Hex("00 00")}}},
      {'D',
       {{23, Hex("0A 00")},
        {33, Hex("0A 00")},
        {45, Hex("10 00")},
        {49, Hex("00 05 00 00 00 06 00 00 00 FA 00 0A 00 00 00 0A 00 00 00 FE 00 0F 00 00 00 11 00 00 00 02 "
                 "00 15 00 00 00 17 00 00 00 06 00 1C 00 00 00 1E 00 00 00 0A")},
        {502, Hex("27 00")},
        {521, Hex("01 00")},
        {578, Hex("00 00")}}},
      {'E',
       {{23, Hex("0A 00")},
        {33, Hex("0A 00")},
        {45, Hex("0A 00")},
        {49, Hex("00 0F 00 00 00 11 00 00 00 02 00 15 00 00 00 17 00 00 00 06 00 1C 00 00 00 1E 00 00 00 0A "
                 "00 00 00 22 00 00 00 10")},
        {502, Hex("27 00")},
        {521, Hex("01 00")},
        {578, Hex("00 00")}}},
  };
  return sets;
}

// The key 49 value that the reverse fix-up is expected to write, whatever the product.
const Bytes kReverseTable = Hex(
    "00 2A 50 00 00 31 50 00 00 FC 00 27 40 00 00 2E 40 00 00 00 00 28 30 00 00 2E 30 00 00 04 "
    "00 2B 20 00 00 31 20 00 00 08 00 2E 10 00 00 36 10 00 00 0C 00 38 00 00 00 3A 00 00 00 10");

// Each product is tried at its exact threshold, where nothing is written, and one above it, where
// its whole set is written. For example, 0x4D10 writes nothing at "2C9BD1" and set C at "2C9BD2".
TEST(PsBatchFixUpTest, EachProductGetsItsSetOnlyAboveItsThreshold) {
  struct Case {
    int productId;
    unsigned threshold;
    char set;
  };
  const Case cases[] = {
      {0x4D05, 0x2DD49E, 'B'}, {0x4D35, 0x2DD49E, 'B'}, {0x4D55, 0x2DD49E, 'B'}, {0x4D15, 0x2DE43E, 'A'},
      {0x4D45, 0x2DE43E, 'A'}, {0x4D65, 0x2DE43E, 'A'}, {0x5040, 0x2DE43E, 'A'}, {0x5050, 0x2DE43E, 'A'},
      {0x4D85, 0x2E037E, 'B'}, {0x4D10, 0x2C9BD1, 'C'}, {0x4D30, 0x2C9BD1, 'C'}, {0x4D40, 0x2C9BD1, 'C'},
      {0x4D20, 0x2CAF59, 'C'}, {0x4D50, 0x2CAF59, 'C'}, {0x6110, 0x34FD7D, 'D'}, {0x6120, 0x358E08, 'E'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.productId);
    FakePsStore atThreshold;
    ApplyForwardFixUp(atThreshold, c.productId, LapText(c.threshold));
    EXPECT_TRUE(atThreshold.writes.empty());

    FakePsStore above;
    ApplyForwardFixUp(above, c.productId, LapText(c.threshold + 1));
    EXPECT_EQ(above.writes, ForwardSets().at(c.set));
  }
  // Set A has only three writes, so a product wrongly given a longer set fails the comparison.
  EXPECT_EQ(ForwardSets().at('A').size(), 3u);
}

// A product outside the table stays untouched even at the highest possible LAP.
TEST(PsBatchFixUpTest, AProductWithoutAThresholdGetsNoForwardSet) {
  FakePsStore store;
  ApplyForwardFixUp(store, 0x4D21, L"FFFFFF");
  EXPECT_TRUE(store.writes.empty());
}

// The reverse direction writes at or below the threshold. For 0x4D35 the threshold is 0x2DD49E, so
// 0x2DD49D and 0x2DD49E write and 0x2DD49F does not.
TEST(PsBatchFixUpTest, ReverseFixUpWritesKey49AtOrBelowTheRecordedProductsThreshold) {
  struct Case {
    const char* what;
    int recordedProductId;
    std::optional<unsigned> lap;  // none: key 1 unreadable
    bool written;
  };
  const Case cases[] = {
      {"below", 0x4D35, 0x2DD49D, true},
      {"equal", 0x4D35, 0x2DD49E, true},
      {"one above", 0x4D35, 0x2DD49F, false},
      {"equal", 0x4D55, 0x2DD49E, true},
      {"above", 0x4D55, 0xFFFFFF, false},
      {"key 1 unreadable", 0x4D35, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePsStore store;
    // Key 1 is stored only when the case has a LAP. Otherwise its read fails, and nothing may be
    // written.
    if (c.lap) store.keys[1] = AddressWithLap(*c.lap);
    ApplyReverseFixUp(store, c.recordedProductId);
    const std::vector<KeyWrite> expected =
        c.written ? std::vector<KeyWrite>{{49, kReverseTable}} : std::vector<KeyWrite>{};
    EXPECT_EQ(store.writes, expected);
  }
}

TEST(PsBatchFixUpTest, KeyOnesBytesGiveTheLapInTheirOwnOrder) {
  const Bytes address = {0x2D, 0xAA, 0x9E, 0xD4, 0xBB, 0xCC, 0xDD, 0xEE};
  // Bytes 0, 3 and 2 in that order give 2D, D4 and 9E, so the text is "2DD49E". The filler bytes
  // play no part.
  EXPECT_EQ(CString(LapTextOfAddress(address.data())), CString(L"2DD49E"));
  EXPECT_EQ(CString(LapTextOfAddress(AddressWithLap(0x0A0B0C).data())), CString(L"0A0B0C"));
}

TEST(PsBatchFixUpTest, UsbIdentityIsSixWritesInOrder) {
  FakePsStore store;
  EXPECT_TRUE(WriteUsbIdentity(store, 0x4D10));
  // Each value is stored low byte first. The product 0x4D10 passed in appears under key 703 as 10
  // 4D.
  const std::vector<KeyWrite> expected = {
      {702, Hex("35 7C")},
      {703, Hex("10 4D")},
      {715, Hex("10 CD")},
      {701, Hex("FF 00 01 00 01 00")},
      {711, Hex("FF 00 01 00 01 00")},
      {724, Hex("FF 00 01 00 01 00")},
  };
  EXPECT_EQ(store.writes, expected);

  // A refused write is reported, and the rest are still written.
  FakePsStore refusing;
  // Refusing key 703 makes the result false, but all six writes are still attempted in the same
  // order.
  refusing.refused = {703};
  EXPECT_FALSE(WriteUsbIdentity(refusing, 0x4D10));
  EXPECT_EQ(refusing.writes, expected);
}

// --- firmware version -----------------------------------------------------------

TEST(PsFirmwareVersionTest, VersionKeysAndFallbacks) {
  struct Case {
    const char* what;
    int productId;
    std::optional<Bytes> key676;
    std::optional<Bytes> key659;
    PsFirmwareVersion expected;
    bool clears676;
  };
  const Case cases[] = {
      {"base version replaces the code", 0x4D10, Hex("2A 00 05 07"), Hex("1E 00 00 00"), {3, 0, 0, 0}, true},
      {"base version 3 keeps it", 0x4D10, Hex("2A 00 05 07"), Hex("03 00 00 00"), {4, 2, 0, 0}, false},
      {"code 32 is kept", 0x4D10, Hex("20 00 05 07"), Hex("1E 00 00 00"), {3, 2, 0, 0}, false},
      {"base version 32 keeps it", 0x4D30, Hex("2A 00 05 07"), Hex("20 00 00 00"), {4, 2, 0, 0}, false},
      {"base version 4 replaces it", 0x4D40, Hex("2A 00 05 07"), Hex("04 00 00 00"), {0, 4, 0, 0}, true},
      {"base version unreadable", 0x4D10, Hex("2A 00 05 07"), std::nullopt, {4, 2, 7, 5}, false},
      {"code 0: base version as it is", 0x4D10, Hex("00 00 05 07"), Hex("23 00 00 00"), {3, 5, 0, 0}, false},
      {"676 unreadable: base version", 0x4D10, std::nullopt, Hex("1F 00 00 00"), {3, 1, 0, 0}, true},
      {"both unreadable", 0x4D10, std::nullopt, std::nullopt, {3, 0, 0, 0}, false},
      {"both unreadable", 0x4D30, std::nullopt, std::nullopt, {4, 2, 0, 0}, false},
      {"both unreadable", 0x4D40, Hex("00 00 00 00"), std::nullopt, {4, 3, 0, 0}, false},
      {"code, type and number", 0x5040, Hex("2B 00 05 07"), Hex("1E 00 00 00"), {4, 3, 7, 5}, false},
      {"code 0: table", 0x4D55, Hex("00 00 05 07"), std::nullopt, {2, 0, 0, 0}, false},
      {"unreadable: table", 0x5061, std::nullopt, std::nullopt, {5, 2, 0, 0}, false},
      {"unreadable: table", 0x4D05, std::nullopt, std::nullopt, {1, 0, 0, 0}, false},
      {"unreadable: table", 0x2210, std::nullopt, std::nullopt, {1, 2, 0, 0}, false},
      {"unreadable: table", 0x5010, std::nullopt, std::nullopt, {3, 2, 0, 0}, false},
      {"unreadable: table", 0x5020, std::nullopt, std::nullopt, {3, 3, 0, 0}, false},
      {"unreadable: table", 0x5030, std::nullopt, std::nullopt, {4, 1, 0, 0}, false},
      {"unreadable: table", 0x5080, std::nullopt, std::nullopt, {4, 2, 0, 0}, false},
      {"unreadable: table", 0x4D50, std::nullopt, std::nullopt, {5, 0, 0, 0}, false},
      {"unreadable, no table row", 0x4D11, std::nullopt, std::nullopt, {0, 0, 0, 0}, false},
      {"whole version", 0x3020, Hex("04 02 03 01"), std::nullopt, {1, 3, 2, 4}, false},
      {"whole version unreadable", 0x3020, std::nullopt, std::nullopt, {1, 0, 1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << std::hex << " 0x" << c.productId);
    FakePsStore store;
    if (c.key676) store.keys[676] = *c.key676;
    if (c.key659) store.keys[659] = *c.key659;
    const PsFirmwareVersion version = ReadPsFirmwareVersion(store, c.productId);
    EXPECT_EQ(version.major, c.expected.major);
    EXPECT_EQ(version.minor, c.expected.minor);
    EXPECT_EQ(version.type, c.expected.type);
    EXPECT_EQ(version.number, c.expected.number);
    // Every case without a clear must leave the store unwritten, so any stray write fails the
    // test.
    const std::vector<KeyWrite> cleared = {{676, Hex("00 00 00 00")}};
    EXPECT_EQ(store.writes, c.clears676 ? cleared : std::vector<KeyWrite>{});
  }
}

// The same store is reused. 659 must still be unread after 0x4D20, checked before 0x4D40 reads it,
// because the read log is never cleared.
TEST(PsFirmwareVersionTest, OnlyTheBaseVersionProductsReadKey659) {
  FakePsStore store;
  store.keys[659] = Hex("1E 00 00 00");
  ReadPsFirmwareVersion(store, 0x4D20);
  EXPECT_FALSE(store.WasRead(659));
  ReadPsFirmwareVersion(store, 0x4D40);
  EXPECT_TRUE(store.WasRead(659));
}

// --- settings read --------------------------------------------------------------

FeatureWord FlagsAsBits(const PsSettings& s) {
  // Bit i mirrors flag i, and bit 7 is always 0. For example, 0x0071 sets bits 0, 4, 5 and 6:
  // hands-free VOX, PLC, bitpool rate and microphone boost.
  const int flags[] = {s.m_handsfreeVox, s.m_intercomVox, s.m_edr,      s.m_voicePrompt,     s.m_plc, s.m_bitpoolRate,
                       s.m_microphoneBoost, 0,            s.m_sidetone, s.m_hushmarkControl, s.m_autoGainControl};
  FeatureWord bits = 0;
  for (int bit = 0; bit < static_cast<int>(std::size(flags)); ++bit) {
    if (flags[bit] != 0) bits |= static_cast<FeatureWord>(1u << bit);
  }
  return bits;
}

// Key 654 is all ones in its low 16 bits, so the flags decoded show exactly which bits each
// product and version take. For example, 0x4D10 at 5.0 gives 0x017F, bits 0 to 6 plus sidetone.
TEST(PsSettingsReadTest, WhichBitsAndKeysEachProductReads) {
  struct Case {
    int productId;
    int major, minor;
    FeatureWord bits;  // with key 654 all ones; 0: key 654 not read
    bool speedDial;
    bool fm;
  };
  const Case cases[] = {
      {0x4D10, 4, 0, 0x007F, false, false}, {0x4D10, 4, 2, 0x007F, false, false},
      {0x4D10, 4, 3, 0x007F, true, false},  {0x4D10, 5, 0, 0x017F, true, false},
      {0x5050, 4, 9, 0x007F, true, true},   {0x5040, 3, 0, 0, false, true},
      {0x4D35, 1, 2, 0x003F, false, false}, {0x4D35, 1, 3, 0x003F, true, false},
      {0x4D45, 2, 0, 0x013F, true, true},   {0x4D05, 1, 9, 0x003F, true, false},
      {0x4D85, 1, 0, 0x013F, true, true},   {0x4D75, 1, 0, 0x017F, true, false},
      {0x5011, 1, 0, 0x017F, true, false},  {0x4040, 1, 0, 0x037F, false, false},
      {0x2020, 1, 0, 0x017F, true, false},  {0x2020, 1, 1, 0x037F, true, false},
      {0x6000, 1, 0, 0x017D, true, false},  {0x4D21, 1, 0, 0x0100, true, false},
      {0x6121, 1, 0, 0x037C, true, false},  {0x4113, 1, 0, 0x007F, true, false},
      {0x4120, 1, 0, 0x077F, true, false},  {0x6490, 1, 0, 0x0005, true, false},
      {0x6430, 1, 0, 0x0001, true, false},  {0x2310, 1, 0, 0x003F, false, false},
      {0x4021, 1, 0, 0x0001, false, false}, {0x3010, 1, 0, 0, false, false},
      {0x5310, 1, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.productId << std::dec << " at " << c.major << "."
                                    << c.minor);
    FakePsStore store;
    store.keys[654] = Hex("FF FF 00 00");
    const PsSettings settings = ReadPsSettings(store, c.productId, c.major, c.minor);
    EXPECT_EQ(FlagsAsBits(settings), c.bits);
    // A product that reads key 654 yields some bits here. A bits value of 0 therefore also asserts
    // that key 654 was not read.
    EXPECT_EQ(store.WasRead(654), c.bits != 0);
    EXPECT_EQ(store.WasRead(0x2280), c.speedDial);
    EXPECT_EQ(store.WasRead(671), c.fm);
  }
}

// Below version 4, a 0x4D10 reads keys 664, 665 and 239 in that order, and never key 654. Only the
// exact edrOff bytes give an EDR of 1; any other value, or an unreadable key, gives 0.
TEST(PsSettingsReadTest, BelowVersion4TheSwitchesAndEdrComeFromTheirOwnKeys) {
  struct Case {
    const char* what;
    std::optional<Bytes> key239;
    int edr;
  };
  const Bytes edrOn = Hex("FF FE 8F FE 98 FF 59 83");
  const Bytes edrOff = Hex("FF FE 8F F8 18 1E 59 83");
  const Case cases[] = {
      {"EDR off", edrOff, 1},
      {"EDR on", edrOn, 0},
      {"another value", Hex("FF FE 8F F8 18 1E 59 84"), 0},
      {"unreadable", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePsStore store;
    store.keys[654] = Hex("FF FF 00 00");
    store.keys[664] = Hex("02 00");
    store.keys[665] = Hex("01 00");
    if (c.key239) store.keys[239] = *c.key239;
    const PsSettings settings = ReadPsSettings(store, 0x4D10, 3, 0);
    EXPECT_EQ(settings.m_intercomVox, 2);  // the key's value as it is
    EXPECT_EQ(settings.m_handsfreeVox, 1);
    EXPECT_EQ(settings.m_edr, c.edr);
    EXPECT_EQ(settings.m_plc, 0);
    EXPECT_FALSE(store.WasRead(654));
    EXPECT_EQ(store.reads, (std::vector<WORD>{664, 665, 239}));
  }

  // With none of the keys present, both switches stay 0.
  FakePsStore empty;
  const PsSettings unread = ReadPsSettings(empty, 0x5030, 3, 9);
  EXPECT_EQ(unread.m_intercomVox, 0);
  EXPECT_EQ(unread.m_handsfreeVox, 0);
}

// No key 654 at all, so each flag a product decodes takes its fallback. 0x4120, which decodes bits
// 0 to 6 and 8 to 10, still gets only 0x0071.
TEST(PsSettingsReadTest, UnreadableFeatureWordGivesEachDecodedFlagItsFallback) {
  FakePsStore store;
  const PsSettings all = ReadPsSettings(store, 0x4120, 1, 0);  // bits 0-6 and 8-10
  EXPECT_EQ(FlagsAsBits(all), 0x0071);  // hands-free VOX, PLC, bitpool rate, microphone boost

  const PsSettings sidetoneOnly = ReadPsSettings(store, 0x4D21, 1, 0);
  EXPECT_EQ(FlagsAsBits(sidetoneOnly), 0x0100);
  const PsSettings noSidetone = ReadPsSettings(store, 0x4D75, 1, 0);
  EXPECT_EQ(FlagsAsBits(noSidetone), 0x0071);
}

TEST(PsSettingsReadTest, SpeedDialNumbersFromTheirKeysOrEmpty) {
  FakePsStore store;
  // Each number is stored as one little-endian word per character. The unreadable middle key gives
  // an empty string, not the "9" it holds.
  store.keys[0x2280] = LittleEndian({'1', '1', '2'});
  store.keys[0x2281] = LittleEndian({'9'});
  store.unreadable = {0x2281};
  store.keys[0x2282] = LittleEndian({'+', '4', '9', '1'});
  const PsSettings settings = ReadPsSettings(store, 0x6430, 1, 0);
  EXPECT_EQ(settings.m_speedDial[0], CString(L"112"));
  EXPECT_EQ(settings.m_speedDial[1], CString(L""));
  EXPECT_EQ(settings.m_speedDial[2], CString(L"+491"));
}

TEST(PsSettingsReadTest, FmBlockIsMappedAndAnUninitialisedOneIsRepaired) {
  // Key words 0..14 are record words 42..55, then 41.
  FakePsStore valid;
  // A first word of 0x66E9 marks a valid block, so it is mapped without a write. Word 12 (8890)
  // lands in record word 54.
  valid.keys[671] = LittleEndian({0x66E9, 8750, 3, 8800, 8810, 8820, 8830, 8840, 8850, 8860, 8870, 8880, 8890, 1, 2});
  const PsSettings read = ReadPsSettings(valid, 0x5040, 4, 2);
  EXPECT_EQ(read.m_words[42], 0x66E9);
  EXPECT_EQ(read.m_words[43], 8750);
  EXPECT_EQ(read.m_words[44], 3);
  EXPECT_EQ(read.m_words[45], 8800);
  EXPECT_EQ(read.m_words[54], 8890);
  EXPECT_EQ(read.m_words[55], 1);
  EXPECT_EQ(read.m_words[41], 2);
  EXPECT_TRUE(valid.writes.empty());

  const Bytes emptyBlock = LittleEndian({0x56E9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  FakePsStore uninitialised;
  // Any other first word, such as 0x1234, counts as uninitialised. The empty block is written back
  // and taken as the record words, so word 42 becomes 0x56E9 and the rest become 0.
  uninitialised.keys[671] = LittleEndian({0x1234, 8750, 3, 8800, 8810, 8820, 8830, 8840, 8850, 8860, 8870, 8880, 8890, 1, 2});
  const PsSettings repaired = ReadPsSettings(uninitialised, 0x5040, 4, 2);
  EXPECT_EQ(uninitialised.writes, (std::vector<KeyWrite>{{671, emptyBlock}}));
  for (int word = 41; word <= 55; ++word) EXPECT_EQ(repaired.m_words[word], word == 42 ? 0x56E9 : 0) << word;

  // An unreadable block gets the same fallback words, but nothing is written.
  FakePsStore unreadable;
  const PsSettings fallback = ReadPsSettings(unreadable, 0x4D65, 2, 0);
  for (int word = 41; word <= 55; ++word) EXPECT_EQ(fallback.m_words[word], word == 42 ? 0x56E9 : 0) << word;
  EXPECT_TRUE(unreadable.writes.empty());
}

TEST(PsSettingsReadTest, TransceiverGainAndTimeout) {
  struct Case {
    std::optional<WORD> key684;
    int gain;
    std::optional<WORD> key682;
    int timeout;
  };
  // The cases pin both edges. Gain is 12 up to 13, 15 at 14 and 16, 17 from 17, and 15 when
  // unreadable. The timeout is the key divided by 1000, rounded down, from 3000 to 60999, and 5
  // below that, from 61000, or when unreadable.
  const Case cases[] = {
      {0, 12, 2500, 5},      {13, 12, 2999, 5},  {14, 15, 3000, 3},         {16, 15, 30000, 30},
      {17, 17, 60999, 60},   {40, 17, 61000, 5}, {std::nullopt, 15, std::nullopt, 5},
  };
  for (const Case& c : cases) {
    FakePsStore store;
    if (c.key684) store.keys[684] = LittleEndian({*c.key684});
    if (c.key682) store.keys[682] = LittleEndian({*c.key682});
    const PsSettings settings = ReadPsSettings(store, 0x5210, 1, 0);
    EXPECT_EQ(settings.m_radioTransmitGain, c.gain) << c.key684.value_or(0xFFFF);
    EXPECT_EQ(settings.m_audioChannelTimeout, c.timeout) << c.key682.value_or(0xFFFF);
    EXPECT_FALSE(store.WasRead(654));
  }
}

// Only 0x4D35 and 0x4D55 read key 1, just after key 654 and before the three speed dial keys. For
// them, key 49 is the first write when the LAP is at or below the threshold.
TEST(PsSettingsReadTest, ReverseFixUpComesAfterTheFeatureWordForItsProductsOnly) {
  struct Case {
    int productId;
    unsigned lap;
    bool written;
  };
  const Case cases[] = {
      {0x4D35, 0x2DD49E, true},
      {0x4D55, 0x100000, true},
      {0x4D35, 0x2DD49F, false},
      {0x4D05, 0x100000, false},  // same threshold, no reverse fix-up
      {0x4D45, 0x100000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.productId << " " << c.lap);
    FakePsStore store;
    store.keys[1] = AddressWithLap(c.lap);
    ReadPsSettings(store, c.productId, 1, 3);
    const bool takesIt = c.productId == 0x4D35 || c.productId == 0x4D55;
    EXPECT_EQ(store.WasRead(1), takesIt);
    if (takesIt) {
      EXPECT_EQ(store.reads, (std::vector<WORD>{654, 1, 0x2280, 0x2281, 0x2282}));
    }
    const bool key49Written = !store.writes.empty() && store.writes[0] == KeyWrite{49, kReverseTable};
    EXPECT_EQ(key49Written, c.written);
  }
}

// Storing overwrites every flag, so the record's intercomVox of 1 becomes the settings' 0. Words
// 41 to 55 and all three speed dial numbers are replaced, word 40 keeps the record's 3, and word
// 56 is cleared to 0.
TEST(PsSettingsReadTest, StoringCopiesWhatWasReadAndClearsWord56) {
  PsSettings settings;
  settings.m_handsfreeVox = 1;
  settings.m_autoGainControl = 1;
  settings.m_radioTransmitGain = 17;
  settings.m_audioChannelTimeout = 30;
  for (int word = 41; word <= 55; ++word) settings.m_words[word] = 1000 + word;
  settings.m_words[40] = 7;  // not the settings read's
  settings.m_speedDial[2] = L"112";

  CDeviceSettings record;
  record.m_intercomVox = 1;
  record.m_words[40] = 3;
  record.m_words[56] = 9;
  record.m_speedDial[0] = L"old";
  StorePsSettings(settings, record);
  EXPECT_EQ(record.m_handsfreeVox, 1);
  EXPECT_EQ(record.m_intercomVox, 0);
  EXPECT_EQ(record.m_autoGainControl, 1);
  EXPECT_EQ(record.m_radioTransmitGain, 17);
  EXPECT_EQ(record.m_audioChannelTimeout, 30);
  for (int word = 41; word <= 55; ++word) EXPECT_EQ(record.m_words[word], 1000 + word);
  EXPECT_EQ(record.m_words[40], 3);
  EXPECT_EQ(record.m_words[56], 0);
  EXPECT_EQ(record.m_speedDial[0], CString(L""));
  EXPECT_EQ(record.m_speedDial[2], CString(L"112"));
}

// --- restore write --------------------------------------------------------------

CDeviceSettings RecordAt(int major, int minor) {
  // Only major and minor are set. The keys chosen depend on the product passed separately and on
  // this version.
  CDeviceSettings record;
  record.m_firmware = {major, minor};
  return record;
}

// The product id is passed in, not taken from the record. Products with no keys to restore write
// nothing and still report success.
TEST(PsRestoreWriteTest, KeysByProductAndRecordFirmware) {
  struct Case {
    int productId;
    int major, minor;
    std::vector<WORD> keys;
  };
  const Case cases[] = {
      {0x4D35, 1, 3, {654}},
      {0x4D35, 1, 4, {654, 0x2280, 0x2281, 0x2282}},
      {0x4D15, 1, 3, {654, 671}},
      {0x4D65, 2, 0, {654, 0x2280, 0x2281, 0x2282, 671}},
      {0x4D10, 3, 9, {664, 665}},
      {0x4D10, 4, 0, {654}},
      {0x4D10, 4, 2, {654}},
      {0x5080, 4, 3, {654, 0x2280, 0x2281, 0x2282}},
      {0x5040, 3, 0, {664, 665, 671}},
      {0x5050, 4, 3, {654, 0x2280, 0x2281, 0x2282, 671}},
      {0x4D85, 1, 0, {654, 0x2280, 0x2281, 0x2282, 671}},
      {0x6490, 1, 0, {654, 0x2280, 0x2281, 0x2282}},
      {0x2020, 1, 0, {654, 0x2280, 0x2281, 0x2282}},
      {0x4040, 9, 9, {654}},
      {0x4021, 1, 0, {654}},
      {0x5210, 1, 0, {684, 682}},
      {0x3010, 1, 0, {}},
      {0x5310, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.productId << std::dec << " at " << c.major << "."
                                    << c.minor);
    FakePsStore store;
    EXPECT_TRUE(WriteRestoreRecord(store, c.productId, RecordAt(c.major, c.minor)));
    EXPECT_EQ(KeysOf(store.writes), c.keys);
  }
}

TEST(PsRestoreWriteTest, ValuesAsTheKeysHoldThem) {
  CDeviceSettings record = RecordAt(4, 3);
  record.m_recognizedId = 0x5040;
  record.m_handsfreeVox = 1;
  record.m_plc = 1;
  record.m_sidetone = 1;
  record.m_speedDial[0] = L"112";
  for (int word = 41; word <= 55; ++word) record.m_words[word] = word;
  record.m_words[42] = 0x156E9;  // cut to 16 bits

  FakePsStore store;
  WriteRestoreRecord(store, 0x5040, record);
  ASSERT_EQ(store.writes.size(), 5u);
  // 0x0111 sets bit 0 (hands-free VOX), bit 4 (PLC) and bit 8 (sidetone). Each speed dial number
  // is padded with zeros to 40 bytes, and an empty one is all zeros.
  EXPECT_EQ(store.writes[0], (KeyWrite{654, Hex("11 01 00 00")}));
  Bytes number = LittleEndian({'1', '1', '2'});
  number.resize(40, 0);
  EXPECT_EQ(store.writes[1], (KeyWrite{0x2280, number}));
  EXPECT_EQ(store.writes[2], (KeyWrite{0x2281, Bytes(40, 0)}));
  // The key 671 block starts with word 42 cut to 16 bits (0x156E9 becomes 0x56E9), then holds
  // words 43 to 55, then word 41. The fourth write is not checked.
  EXPECT_EQ(store.writes[4],
            (KeyWrite{671, LittleEndian({0x56E9, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 41})}));

  CDeviceSettings old = RecordAt(3, 0);
  old.m_intercomVox = 1;
  old.m_handsfreeVox = 0x10002;
  FakePsStore oldStore;
  WriteRestoreRecord(oldStore, 0x4D20, old);
  // A 3.0 record writes intercomVox to key 664 and handsfreeVox to key 665, each cut to 16 bits,
  // so 0x10002 becomes 02 00.
  EXPECT_EQ(oldStore.writes, (std::vector<KeyWrite>{{664, Hex("01 00")}, {665, Hex("02 00")}}));

  CDeviceSettings transceiver = RecordAt(1, 0);
  transceiver.m_radioTransmitGain = 17;
  transceiver.m_audioChannelTimeout = 30;
  FakePsStore transceiverStore;
  WriteRestoreRecord(transceiverStore, 0x5210, transceiver);
  // The gain of 17 is stored as 11 00. The timeout of 30 is stored as 30000 (0x7530), the inverse
  // of the read's division by 1000.
  EXPECT_EQ(transceiverStore.writes, (std::vector<KeyWrite>{{684, Hex("11 00")}, {682, Hex("30 75")}}));
}

TEST(PsRestoreWriteTest, ARefusedWriteFailsTheRestoreAndTheOthersAreStillWritten) {
  FakePsStore store;
  // The refused speed dial key fails the whole restore, yet the keys after it, 0x2282 and 671, are
  // still written in order.
  store.refused = {0x2281};
  EXPECT_FALSE(WriteRestoreRecord(store, 0x4D85, RecordAt(1, 0)));
  EXPECT_EQ(KeysOf(store.writes), (std::vector<WORD>{654, 0x2280, 0x2281, 0x2282, 671}));
}

}  // namespace
