// Copy and change test of the settings record.
#include "model/device_settings.h"

#include <iterator>

#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

// Firmware parts of a version that CopyFrom takes over; extra stays.
void CopyVersion(FirmwareVersion& dst, const FirmwareVersion& src) {
  dst.major = src.major;
  dst.minor = src.minor;
  dst.secondaryType = src.secondaryType;
  dst.secondary = src.secondary;
}

// The words CopyFrom takes over: all but w26..w29 (the settings block that
// the writer builds from the device's own values).
struct WordRange {
  // Both ends are included, so {0, 25} covers 26 words.
  int first;
  int last;
};
// With kConfigWordCount 57 the second range is w30..w56. That copies 26 + 27 = 53 of the 57 words
// and leaves only w26..w29 as they were in the destination.
constexpr WordRange kCopiedWords[] = {{0, 25}, {30, kConfigWordCount - 1}};

// Scans from first to last and stops at the first index where the words differ. It returns the
// ClampedDifference of that pair, so the sign follows a against b at that word. It gives 0 when
// every word matches, and also when first > last, because the loop then never runs.
int CompareWords(const CDeviceSettings& a, const CDeviceSettings& b, int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (a.m_words[i] != b.m_words[i]) return ClampedDifference(a.m_words[i], b.m_words[i]);
  }
  return 0;
}

// Single words are tested by passing the same index as both bounds, as the w39, w40, w1 and w25
// tests do.
bool WordsDiffer(const CDeviceSettings& a, const CDeviceSettings& b, int first, int last) {
  return CompareWords(a, b, first, last) != 0;
}

// --- what IsDifferentFrom compares, by product ---------------------------

enum DifferencePart : unsigned {
  // Each part is one bit, so a rule combines the parts it compares with | and ComparedParts can
  // return them as one mask.
  kPartFeatureWord = 1u << 0,
  kPartBasic = 1u << 1,        // w0..w9
  kPartVox = 1u << 2,          // w14, w15
  kPartSmartVolume = 1u << 3,  // w16, w17
  kPartCamera = 1u << 4,       // w10..w13
  kPartFm10 = 1u << 5,         // w41..w55, only for a full test
  kPartFm6 = 1u << 6,          // w41..w50 and w55, only for a full test
  kPartAutoStart = 1u << 7,
  kPartW39 = 1u << 8,
  kPartW40 = 1u << 9,
  kPartW1 = 1u << 10,
  kPartW25 = 1u << 11,
  kPartRadioGain = 1u << 12,
  kPartChannelTimeout = 1u << 13,
};

// Only the two FM tests read full; every other test ignores it.
struct PartTest {
  DifferencePart part;
  bool (*differs)(const CDeviceSettings& a, const CDeviceSettings& b, BOOL full);
};

// IsDifferentFrom walks these in order and stops at the first test that reports a difference. The
// order therefore changes which tests run, never the TRUE or FALSE result.
constexpr PartTest kPartTests[] = {
    {kPartFeatureWord, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       return a.GetFeatureWord() != b.GetFeatureWord();
     }},
    {kPartBasic, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       return a.CompareBasicWords(b) != 0;
     }},
    {kPartVox, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       return a.CompareVoxSensitivityWords(b) != 0;
     }},
    {kPartSmartVolume, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       return a.CompareSmartVolumeWords(b) != 0;
     }},
    {kPartCamera, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       return a.CompareCameraWords(b) != 0;
     }},
    {kPartFm10, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL full) {
       // With full FALSE this part never differs, so records that differ only in w41..w55 count as
       // equal.
       return full && WordsDiffer(a, b, kWordFmRegion, kWordFmRds);
     }},
    {kPartFm6, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL full) {
       // kWordFmFirstPreset + 5 is w50, so this covers region, magic, current frequency, current
       // preset and presets w45..w50, plus w55 alone. The presets in w51..w54 are never compared.
       return full && (WordsDiffer(a, b, kWordFmRegion, kWordFmFirstPreset + 5) ||
                       WordsDiffer(a, b, kWordFmRds, kWordFmRds));
     }},
    {kPartAutoStart, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       return a.GetAutoStartRecordingFlag() != b.GetAutoStartRecordingFlag();
     }},
    {kPartW39, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       return WordsDiffer(a, b, kWordFmRadioFeature, kWordFmRadioFeature);
     }},
    {kPartW40, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       return WordsDiffer(a, b, kWordSmartphoneConnection, kWordSmartphoneConnection);
     }},
    {kPartW1, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       return WordsDiffer(a, b, 1, 1);
     }},
    {kPartW25, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       return WordsDiffer(a, b, kWordBackgroundVolume, kWordBackgroundVolume);
     }},
    {kPartRadioGain, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       // Gain and channel timeout are fields of their own, not configuration words, so they need
       // their own tests.
       return a.m_radioTransmitGain != b.m_radioTransmitGain;
     }},
    {kPartChannelTimeout, [](const CDeviceSettings& a, const CDeviceSettings& b, BOOL) {
       return a.m_audioChannelTimeout != b.m_audioChannelTimeout;
     }},
};

// A product list, the parts it compares, and parts it compares as well where
// the record's own firmware lies in a range.
struct DifferenceRule {
  // The longest row, the list that starts with 0x2030, has 68 ids.
  ProductSet<72> products;
  unsigned parts;
  // With these defaults a row that names only products and parts adds nothing, since partsInRange
  // is 0 whatever the firmware.
  FirmwareRange firmware = AnyFirmware();
  unsigned partsInRange = 0;
};

// Example: for 0x5622, ComparedParts gives FeatureWord | SmartVolume | Fm10, and adds Vox only
// while the record's firmware is in FromFirmware(1, 1). The last row's mask of 0 makes
// IsDifferentFrom always FALSE, just as for a product in no row.
constexpr DifferenceRule kDifferenceRules[] = {
    {{0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040,
      0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D10, 0x4D20, 0x4D21, 0x4D30, 0x4D35, 0x4D40,
      0x4D50, 0x4D55, 0x4D75, 0x5010, 0x5011, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080, 0x6000,
      0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490},
     kPartFeatureWord},
    {{0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x4D15, 0x4D45, 0x4D65, 0x4D85, 0x5040, 0x5050, 0x5420,
      0x5522, 0x5524, 0x5530, 0x5532, 0x5536, 0x5550, 0x5560, 0x5562, 0x5610, 0x5611, 0x5612, 0x5620,
      0x5621, 0x5710, 0x5910, 0x5920, 0x6210},
     kPartFeatureWord | kPartFm10},
    {{0x5576}, kPartFeatureWord | kPartAutoStart | kPartFm10},
    {{0x3052, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x321B, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410,
      0x3701, 0x4023, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5534, 0x5538, 0x5590,
      0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6322, 0x6900, 0x6910},
     kPartFeatureWord | kPartBasic | kPartFm10},
    {{0x3300, 0x3340, 0x3341, 0x3400, 0x3420, 0x3430, 0x4050, 0x5564, 0x6310, 0x6320, 0x6330, 0x6335,
      0x6340},
     kPartFeatureWord | kPartBasic},
    {{0x2030, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132,
      0x3134, 0x3140, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210,
      0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x321D,
      0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330, 0x3800, 0x3900,
      0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D06, 0x4D16, 0x4D76,
      0x4D86, 0x5552, 0x5553, 0x5600, 0x5630, 0x5632, 0x6500, 0x6510},
     kPartBasic | kPartFm10},
    {{0x3136, 0x3142}, kPartBasic | kPartW39 | kPartW40 | kPartFm10},
    {{0x0068, 0x3500, 0x3540, 0x3560, 0x3570, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6807, 0x6808,
      0x6810, 0x6811, 0x6812, 0x6814, 0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825, 0x6828,
      0x6831, 0x6838, 0x6839, 0x683A, 0x6840, 0x6846, 0x6847, 0x6848, 0x6A01, 0x6A02, 0x6A03, 0x6A04},
     kPartBasic},
    {{0x6806}, kPartBasic | kPartFm6},
    {{0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036},
     kPartFeatureWord | kPartBasic | kPartVox | kPartFm6},
    {{0x6038, 0x6039}, kPartFeatureWord | kPartBasic | kPartVox | kPartFm10},
    {{0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434},
     kPartFeatureWord | kPartBasic | kPartVox | kPartSmartVolume | kPartFm10},
    {{0x5520, 0x5526, 0x5720, 0x6112, 0x6114, 0x6400}, kPartFeatureWord | kPartVox | kPartFm10},
    {{0x6020, 0x6022, 0x6024}, kPartFeatureWord | kPartVox},
    {{0x5412, 0x5414, 0x5416, 0x5418}, kPartFeatureWord | kPartVox | kPartSmartVolume | kPartFm10},
    {{0x5410}, kPartFeatureWord | kPartVox | kPartSmartVolume},
    {{0x5622, 0x5624}, kPartFeatureWord | kPartSmartVolume | kPartFm10, FromFirmware(1, 1), kPartVox},
    {{0x5623}, kPartFeatureWord | kPartFm10, FromFirmware(1, 1), kPartVox},
    {{0x5570}, kPartFeatureWord | kPartFm10, FromFirmware(1, 4), kPartBasic},
    {{0x5580}, kPartFeatureWord | kPartFm10, FromFirmware(2, 6), kPartBasic},
    {{0x5510}, kPartFeatureWord | kPartCamera | kPartFm10},
    {{0x6042}, kPartFeatureWord | kPartW1 | kPartFm10},
    {{0x6461, 0x6481, 0x6491}, kPartFeatureWord | kPartW25 | kPartFm10},
    {{0x5210}, kPartRadioGain | kPartChannelTimeout},
    // Products whose settings the program does not edit: never different.
    {{0x3010, 0x3020, 0x3550, 0x5310, 0x5320, 0x5330, 0x6600, 0x6610, 0x6620, 0x6700}, 0},
};
// Adding or removing a row stops the build until this count is changed to match.
static_assert(std::size(kDifferenceRules) == 25);
// Each id sits in at most one row, so the first match in ComparedParts is the only one.
static_assert(HasUniqueProducts(kDifferenceRules, &DifferenceRule::products));

// Uses only this record's product and firmware. The other record's product id plays no part in
// choosing what is compared.
unsigned ComparedParts(const CDeviceSettings& record) {
  for (const DifferenceRule& rule : kDifferenceRules) {
    if (!rule.products.Contains(record.m_recognizedId)) continue;
    // IsFirmwareIn reads this record's m_firmware, so the extra parts depend on the version held
    // here.
    return record.IsFirmwareIn(rule.firmware) ? rule.parts | rule.partsInRange : rule.parts;
  }
  return 0;
}

}  // namespace

ProductTableView DifferenceRulesTable() {
  return ProductTableView{"settings difference rules"}.AddRows(kDifferenceRules, &DifferenceRule::products);
}

// The fields it skips keep the destination's values. Example: the settings pages keep their own
// m_deviceAddress and hardware version, and w26..w29 keep what the writer built.
void CDeviceSettings::CopyFrom(const CDeviceSettings& src, BOOL withVersions) {
  // Copying a record onto itself would change nothing, so it returns at once.
  if (&src == this) return;
  m_managerMajor = src.m_managerMajor;
  m_managerMinor = src.m_managerMinor;
  m_recognizedId = src.m_recognizedId;
  m_deviceName = src.m_deviceName;
  for (int i = 0; i < kIdentityByteCount; ++i) m_identityBytes[i] = src.m_identityBytes[i];
  m_identityText = src.m_identityText;
  m_archiveTime = src.m_archiveTime;
  m_handsfreeVox = src.m_handsfreeVox;
  m_intercomVox = src.m_intercomVox;
  m_edr = src.m_edr;
  m_voicePrompt = src.m_voicePrompt;
  m_plc = src.m_plc;
  m_bitpoolRate = src.m_bitpoolRate;
  m_microphoneBoost = src.m_microphoneBoost;
  m_sidetone = src.m_sidetone;
  m_hushmarkControl = src.m_hushmarkControl;
  m_autoGainControl = src.m_autoGainControl;
  m_radioTransmitGain = src.m_radioTransmitGain;
  m_audioChannelTimeout = src.m_audioChannelTimeout;
  for (const WordRange& range : kCopiedWords) {
    for (int i = range.first; i <= range.last; ++i) m_words[i] = src.m_words[i];
  }
  for (int i = 0; i < kSpeedDialCount; ++i) m_speedDial[i] = src.m_speedDial[i];
  // With withVersions FALSE the destination keeps its own three versions. Later firmware tests on
  // it, such as those in IsDifferentFrom, then still see its old firmware.
  if (withVersions) {
    CopyVersion(m_firmware, src.m_firmware);
    CopyVersion(m_secondFirmware, src.m_secondFirmware);
    CopyVersion(m_thirdFirmware, src.m_thirdFirmware);
  }
}

// The word groups here match the w-ranges given for kPartBasic, kPartVox, kPartSmartVolume and
// kPartCamera.
int CDeviceSettings::CompareBasicWords(const CDeviceSettings& other) const {
  return CompareWords(*this, other, 0, 9);
}

int CDeviceSettings::CompareVoxSensitivityWords(const CDeviceSettings& other) const {
  return CompareWords(*this, other, 14, 15);
}

int CDeviceSettings::CompareSmartVolumeWords(const CDeviceSettings& other) const {
  return CompareWords(*this, other, 16, 17);
}

int CDeviceSettings::CompareCameraWords(const CDeviceSettings& other) const {
  return CompareWords(*this, other, 10, 13);
}

// The result is not symmetric. The parts come from this record's product and firmware, so
// a.IsDifferentFrom(b) can differ from b.IsDifferentFrom(a) when the two records hold different
// ids or versions.
BOOL CDeviceSettings::IsDifferentFrom(const CDeviceSettings& other, BOOL full) const {
  const unsigned parts = ComparedParts(*this);
  for (const PartTest& test : kPartTests) {
    if ((parts & test.part) != 0 && test.differs(*this, other, full)) return TRUE;
  }
  return FALSE;
}

// Product and firmware are ignored: all three numbers become empty for every product.
void CDeviceSettings::ResetSpeedDial(int, int, int) {
  for (CString& number : m_speedDial) number.Empty();
}

// The copy must come first. It brings src's identity, name and versions into dst, and then
// SetDefaults overwrites the settings for src's product and firmware. Done the other way round,
// the copy would erase the defaults.
void MakeDefaultSettings(CDeviceSettings* dst, const CDeviceSettings* src) {
  dst->CopyFrom(*src, TRUE);
  dst->SetDefaults(src->m_recognizedId, src->m_firmware.major, src->m_firmware.minor);
}

// Only the FM reset follows the full copy, so every non-FM setting in dst matches src.
void MakeDefaultFmSettings(CDeviceSettings* dst, const CDeviceSettings* src) {
  dst->CopyFrom(*src, TRUE);
  dst->ResetFmPresets(src->m_recognizedId, src->m_firmware.major, src->m_firmware.minor);
}

// The result is src with versions and all three speed-dial numbers empty.
void MakeDefaultSpeedDial(CDeviceSettings* dst, const CDeviceSettings* src) {
  dst->CopyFrom(*src, TRUE);
  dst->ResetSpeedDial(src->m_recognizedId, src->m_firmware.major, src->m_firmware.minor);
}

// 12 gives 0 and 17 gives 2. Any other value, 15 included, gives 1, so an unexpected gain shows as
// the middle entry.
int RadioGainToIndex(int gain) {
  switch (gain) {
    case 12: return 0;
    case 17: return 2;
    default: return 1;
  }
}
