// The feature words the settings writer sends to the device.
#include <iterator>

#include "model/device_settings.h"
#include "model/product_ids.h"
#include "model/product_tables.h"

namespace {

// Bits 0..10 come from the feature flags, the same for every product.
constexpr FeatureFlagBit kFlagBits[] = {
    {&CDeviceSettings::m_handsfreeVox, 0},    {&CDeviceSettings::m_intercomVox, 1},
    {&CDeviceSettings::m_edr, 2},             {&CDeviceSettings::m_voicePrompt, 3},
    {&CDeviceSettings::m_plc, 4},             {&CDeviceSettings::m_bitpoolRate, 5},
    {&CDeviceSettings::m_microphoneBoost, 6}, {&CDeviceSettings::m_sidetone, 8},
    {&CDeviceSettings::m_hushmarkControl, 9}, {&CDeviceSettings::m_autoGainControl, 10},
};

// Bits 10..15 come from configuration words, by product group; a word sets
// its bit when it is non-zero.
constexpr int kFirstWordBit = 10;
// Words feed bits 10 to 15: words[i] sets bit kFirstWordBit + i.
constexpr int kWordBitCount = 6;
// Marks a bit with no source word; it is tested before m_words is indexed, so -1 never reaches the
// array.
constexpr signed char kNoWord = -1;

struct FeatureGroup {
  ProductSet<64> products;
  signed char words[kWordBitCount];  // the sources of bits 10..15
  // One bit whose word counts only where the record's own firmware lies in
  // a range.
  int gatedBit = -1;
  // With gatedBit at -1 no bit matches, so the default gate is never consulted.
  FirmwareRange gate = AnyFirmware();
};

// Every product in no group below.
constexpr FeatureGroup kDefaultGroup = {{}, {kNoWord, kNoWord, kNoWord, 22, kNoWord, kNoWord}};

constexpr FeatureGroup kFeatureGroups[] = {
    {{0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410,
      0x3420, 0x3430, 0x3701, 0x4023, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426,
      0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5526,
      0x5530, 0x5534, 0x5538, 0x5550, 0x5570, 0x5576, 0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594,
      0x5595, 0x5596, 0x5597, 0x5598, 0x5622, 0x6042, 0x6112, 0x6210, 0x6322, 0x6400, 0x6900, 0x6910},
     {18, 20, 21, 22, 23, 24}},
    {{0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x5560, 0x5562},
     {kNoWord, kNoWord, 21, 22, kNoWord, kNoWord}},
    {{0x5510, 0x5520, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, {18, 20, 21, 22, 23, 24}, 11, FromFirmware(1, 1)},
    {{0x3400, 0x5532, 0x5710, 0x5720, 0x5910, 0x5920}, {18, 20, 21, 22, kNoWord, kNoWord}},
    {{0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026}, {18, 20, kNoWord, 30, kNoWord, kNoWord}},
    {{0x5623, 0x5624, 0x6461, 0x6481, 0x6491}, {18, 20, kNoWord, 22, 23, 24}},
    {{0x6028, 0x6030, 0x6032, 0x6034, 0x6036}, {18, 20, kNoWord, 30, 31, 24}},
    {{0x5522, 0x5536, 0x6114}, {18, kNoWord, 21, 22, kNoWord, kNoWord}},
    {{0x6020, 0x6022, 0x6024}, {kNoWord, kNoWord, kNoWord, 30, kNoWord, kNoWord}},
    {{0x6320, 0x6330, 0x6335}, {kNoWord, 20, kNoWord, 22, kNoWord, kNoWord}},
    // Bit 14 is the navigation-interrupt switch alone on these two.
    {{0x6038, 0x6039}, {18, 20, 21, 22, 30, kNoWord}},
    {{0x3300}, {kNoWord, 20, 21, 22, 23, 24}},
    {{0x5524}, {18, kNoWord, 21, 22, 23, 24}},
};
// Adding or removing a group means updating this count.
static_assert(std::size(kFeatureGroups) == 13);
// A product listed in two groups fails to compile, so the first-match search below cannot depend
// on group order.
static_assert(HasUniqueProducts(kFeatureGroups, &FeatureGroup::products));

// A linear search through the groups; a product in none falls back to kDefaultGroup, which can set
// only bit 13, from word 22.
const FeatureGroup& FindFeatureGroup(int productId) {
  for (const FeatureGroup& group : kFeatureGroups) {
    if (group.products.Contains(productId)) return group;
  }
  return kDefaultGroup;
}

// Bits here never exceed 15, so the shifted value fits a WORD.
WORD Bit(int bit) { return static_cast<WORD>(1u << bit); }

}  // namespace

ProductTableView FeatureGroupsTable() {
  return ProductTableView{"feature word groups"}.AddRows(kFeatureGroups, &FeatureGroup::products);
}

// Flag bits come first, then the group's word bits, and both are ORed in, so bit 10 is set by
// either m_autoGainControl or the group's first word. For 0x5510 on firmware 1.0, a non-zero word
// 18 sets bit 10, but a non-zero word 20 does not set bit 11, because that bit is gated from 1.1.
FeatureWord CDeviceSettings::GetFeatureWord() const {
  FeatureWord word = 0;
  for (const FeatureFlagBit& source : kFlagBits) {
    // Reads the flag member through the pointer-to-member in the table; any non-zero value sets
    // the bit.
    if (this->*source.flag != 0) word |= Bit(source.bit);
  }
  const FeatureGroup& group = FindFeatureGroup(m_recognizedId);
  for (int i = 0; i < kWordBitCount; ++i) {
    const int bit = kFirstWordBit + i;
    if (group.words[i] == kNoWord || m_words[group.words[i]] == 0) continue;
    // The gate is tested against the record's own main firmware, not a version passed in.
    if (bit == group.gatedBit && !IsFirmwareIn(group.gate)) continue;
    word |= Bit(bit);
  }
  return word;
}

WORD CDeviceSettings::GetExtraFeatureWord() const {
  WORD word = 0;
  // Only bits 8 and 9 of the extra word are ever produced.
  if (m_words[kWordFmRadioFeature] != 0) word |= Bit(8);
  if (m_words[kWordSmartphoneConnection] != 0) word |= Bit(9);
  return word;
}

WORD CDeviceSettings::GetAutoStartRecordingFlag() const {
  // Only kProductAutoStartRecording can get a 1; every other product gets 0 whatever the word
  // holds.
  return m_recognizedId == kProductAutoStartRecording && m_words[kWordAutoStartRecording] != 0 ? 1 : 0;
}

// Exposes the flag table read-only, without its array type.
std::span<const FeatureFlagBit> FeatureFlagBits() { return kFlagBits; }
