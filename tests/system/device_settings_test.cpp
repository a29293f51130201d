/*
 * Tests CDeviceSettings, the record of one device's settings, and the free helpers declared with
 * it: construction, CopyFrom, the product- and firmware-dependent IsDifferentFrom, the word-group
 * comparisons, feature-word packing, FM preset reset, the MakeDefault snapshots, the FM band
 * check, radio gain indexing and the conversion between text and 20 device words. FilledRecord
 * gives every field a distinct value, so each test can see exactly which fields an operation
 * touched. Most tests are tables of cases run in a loop, with each case's label or key values
 * streamed into the failure message.
 */
#include "model/device_settings.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

// A record whose every field holds a distinct value, so that a copy or a
// change shows in exactly the fields it touches.
CDeviceSettings FilledRecord(int product, int major, int minor, int seed = 0) {
  // The seed shifts most numeric fields and the speed-dial texts, so two records built with
  // different seeds differ there. The texts, the ten flags and the radio gain stay the same
  // whatever the seed.
  CDeviceSettings r;
  r.m_managerMajor = 1 + seed;
  r.m_managerMinor = 2 + seed;
  r.m_recognizedId = product;
  r.m_identityText = L"identity";
  r.m_hardwareText = L"   |   H/W v1.0";
  r.m_deviceName = L"name";
  r.m_deviceAddress = L"0123456789AB";
  // The fields are major, minor, version type, secondary and extra; the CopyFrom test reads
  // secondary and extra from these positions.
  r.m_firmware = {major, minor, VERSION_TYPE_BUILD, 3 + seed, 40 + seed};
  for (int i = 0; i < kIdentityByteCount; ++i) r.m_identityBytes[i] = 50 + i + seed;
  r.m_secondFirmware = {5 + seed, 6, 1, 7, 41 + seed};
  r.m_thirdFirmware = {8 + seed, 9, 2, 10, 42 + seed};
  r.m_hardwareMajor = 11 + seed;
  r.m_hardwareMinor = 12 + seed;
  r.m_archiveTime = 1700000000 + seed;
  // Pointers let one loop switch on all ten flags; the feature-word test uses the same list in the
  // same order.
  int* flags[] = {&r.m_handsfreeVox, &r.m_intercomVox, &r.m_edr, &r.m_voicePrompt, &r.m_plc,
                  &r.m_bitpoolRate, &r.m_microphoneBoost, &r.m_sidetone, &r.m_hushmarkControl,
                  &r.m_autoGainControl};
  for (int* flag : flags) *flag = 1;
  r.m_radioTransmitGain = 15;
  r.m_audioChannelTimeout = 30 + seed;
  // With seed 0, word i holds 1000 + i, so a later test can check that a word was left alone by
  // comparing it with that sum.
  for (int i = 0; i < kConfigWordCount; ++i) r.m_words[i] = 1000 + i + seed;
  // With seed 100, entry 0 reads "+49 100", which differs from the seed-0 record's "+49 0".
  for (int i = 0; i < kSpeedDialCount; ++i) r.m_speedDial[i] = CString::Formatted(L"+49 %d", i + seed);
  return r;
}

TEST(DeviceSettingsTest, ConstructorStartsEmpty) {
  const CDeviceSettings r;
  EXPECT_TRUE(r.m_identityText.IsEmpty());
  EXPECT_TRUE(r.m_hardwareText.IsEmpty());
  EXPECT_TRUE(r.m_deviceName.IsEmpty());
  EXPECT_TRUE(r.m_deviceAddress.IsEmpty());
  for (const CString& number : r.m_speedDial) EXPECT_TRUE(number.IsEmpty());
  EXPECT_EQ(r.m_archiveTime, 0);
  for (int word : r.m_words) EXPECT_EQ(word, 0);
}

// The source is a different product with seed 100, so every field it copies changes visibly in the
// destination. Both values of the versions argument are checked.
TEST(DeviceSettingsTest, CopyFromTakesSettingsAndVersionsOnlyWhenAsked) {
  const CDeviceSettings src = FilledRecord(0x5510, 2, 3, 100);
  for (const BOOL withVersions : {FALSE, TRUE}) {
    // The destination is rebuilt on each pass, so the first CopyFrom cannot affect what the second
    // pass expects.
    const CDeviceSettings before = FilledRecord(0x4D10, 1, 0);
    CDeviceSettings dst = before;
    dst.CopyFrom(src, withVersions);

    EXPECT_EQ(dst.m_managerMajor, src.m_managerMajor);
    EXPECT_EQ(dst.m_recognizedId, src.m_recognizedId);
    EXPECT_EQ(dst.m_identityBytes[2], src.m_identityBytes[2]);
    EXPECT_EQ(dst.m_archiveTime, src.m_archiveTime);
    EXPECT_EQ(dst.m_audioChannelTimeout, src.m_audioChannelTimeout);
    for (int i = 0; i < kConfigWordCount; ++i) {
      // Words 26 to 29 keep the destination's values; every other word must come from the source.
      const bool settingsBlock = i >= 26 && i <= 29;
      EXPECT_EQ(dst.m_words[i], settingsBlock ? before.m_words[i] : src.m_words[i]) << "w" << i;
    }
    for (int i = 0; i < kSpeedDialCount; ++i) EXPECT_EQ(dst.m_speedDial[i], src.m_speedDial[i]);

    // Never copied: the hardware version, the address and the extra bytes.
    EXPECT_EQ(dst.m_hardwareText, before.m_hardwareText);
    EXPECT_EQ(dst.m_deviceAddress, before.m_deviceAddress);
    EXPECT_EQ(dst.m_hardwareMajor, before.m_hardwareMajor);
    EXPECT_EQ(dst.m_hardwareMinor, before.m_hardwareMinor);
    EXPECT_EQ(dst.m_firmware.extra, before.m_firmware.extra);
    EXPECT_EQ(dst.m_secondFirmware.extra, before.m_secondFirmware.extra);
    EXPECT_EQ(dst.m_thirdFirmware.extra, before.m_thirdFirmware.extra);

    // The firmware numbers must match the source only when versions are requested; otherwise they
    // stay as the destination had them.
    const CDeviceSettings& versions = withVersions ? src : before;
    EXPECT_EQ(dst.m_firmware.major, versions.m_firmware.major);
    EXPECT_EQ(dst.m_firmware.minor, versions.m_firmware.minor);
    EXPECT_EQ(dst.m_firmware.secondary, versions.m_firmware.secondary);
    EXPECT_EQ(dst.m_secondFirmware.major, versions.m_secondFirmware.major);
    EXPECT_EQ(dst.m_thirdFirmware.major, versions.m_thirdFirmware.major);
  }
}

// One change to a working copy and whether the device record sees it.
struct DifferenceCase {
  // The case label, streamed into the failure message.
  const char* what;
  int product;
  int major;
  int minor;
  // Applied to the working copy only; the device record stays as built.
  void (*change)(CDeviceSettings&);
  // Passed as the second argument of IsDifferentFrom; in the table it turns on the FM preset and
  // RDS words.
  BOOL full;
  BOOL expected;
};

// The cases pin down which fields count for each product: speed dial, name and w56 never count.
// The flags count only through the feature word, so 1 to 7 is no change. Some words count only
// from a firmware version, for example w20 on 0x5510 from 1.1, or w0 on 0x5580 from 2.6. A
// boot-mode id (0x8000 set) reports no difference even with full.
TEST(DeviceSettingsTest, IsDifferentFromComparesWhatTheProductUses) {
  const DifferenceCase cases[] = {
      {"speed dial is never compared", 0x5424, 1, 0, [](CDeviceSettings& r) { r.m_speedDial[0] = L"1"; }, TRUE, FALSE},
      {"name is never compared", 0x5424, 1, 0, [](CDeviceSettings& r) { r.m_deviceName = L"x"; }, TRUE, FALSE},
      {"w56 is never compared", 0x321B, 1, 0, [](CDeviceSettings& r) { r.m_words[56] = 5; }, TRUE, FALSE},
      {"flag through the feature word", 0x4D10, 1, 0, [](CDeviceSettings& r) { r.m_sidetone = 0; }, FALSE, TRUE},
      {"flag non-zero to non-zero", 0x4D10, 1, 0, [](CDeviceSettings& r) { r.m_sidetone = 7; }, FALSE, FALSE},
      {"basic word of a feature-only product", 0x4D10, 1, 0, [](CDeviceSettings& r) { r.m_words[0] = 1; }, FALSE, FALSE},
      {"basic word", 0x3110, 1, 0, [](CDeviceSettings& r) { r.m_words[9] = 1; }, FALSE, TRUE},
      {"FM10 preset without full", 0x3110, 1, 0, [](CDeviceSettings& r) { r.m_words[54] = 8750; }, FALSE, FALSE},
      {"FM10 preset with full", 0x3110, 1, 0, [](CDeviceSettings& r) { r.m_words[54] = 8750; }, TRUE, TRUE},
      {"FM6 ignores preset 7", 0x6010, 1, 0, [](CDeviceSettings& r) { r.m_words[51] = 8750; }, TRUE, FALSE},
      {"FM6 sees preset 6", 0x6010, 1, 0, [](CDeviceSettings& r) { r.m_words[50] = 8750; }, TRUE, TRUE},
      {"FM6 sees RDS", 0x6806, 1, 0, [](CDeviceSettings& r) { r.m_words[55] = 1; }, TRUE, TRUE},
      {"VOX group", 0x6020, 1, 0, [](CDeviceSettings& r) { r.m_words[15] = 4; }, FALSE, TRUE},
      {"smart volume group", 0x5410, 1, 0, [](CDeviceSettings& r) { r.m_words[17] = 4; }, FALSE, TRUE},
      {"camera group", 0x5510, 1, 0, [](CDeviceSettings& r) { r.m_words[13] = 4; }, FALSE, TRUE},
      {"w20 before firmware 1.1", 0x5510, 1, 0, [](CDeviceSettings& r) { r.m_words[20] = 1; }, FALSE, FALSE},
      {"w20 from firmware 1.1", 0x5510, 1, 1, [](CDeviceSettings& r) { r.m_words[20] = 1; }, FALSE, TRUE},
      {"VOX before 1.1", 0x5623, 1, 0, [](CDeviceSettings& r) { r.m_words[14] = 9; }, FALSE, FALSE},
      {"VOX from 1.1", 0x5623, 1, 1, [](CDeviceSettings& r) { r.m_words[14] = 9; }, FALSE, TRUE},
      {"basic before 1.4", 0x5570, 1, 3, [](CDeviceSettings& r) { r.m_words[0] = 9; }, FALSE, FALSE},
      {"basic from 1.4", 0x5570, 1, 4, [](CDeviceSettings& r) { r.m_words[0] = 9; }, FALSE, TRUE},
      {"basic before 2.6", 0x5580, 2, 5, [](CDeviceSettings& r) { r.m_words[0] = 9; }, FALSE, FALSE},
      {"basic from 2.6", 0x5580, 2, 6, [](CDeviceSettings& r) { r.m_words[0] = 9; }, FALSE, TRUE},
      {"auto-start recording", 0x5576, 1, 0, [](CDeviceSettings& r) { r.m_words[19] = 1; }, FALSE, TRUE},
      {"w39", 0x3136, 1, 0, [](CDeviceSettings& r) { r.m_words[39] = 0; }, FALSE, TRUE},
      {"w40", 0x3142, 1, 0, [](CDeviceSettings& r) { r.m_words[40] = 0; }, FALSE, TRUE},
      {"w1", 0x6042, 1, 0, [](CDeviceSettings& r) { r.m_words[1] = 0; }, FALSE, TRUE},
      {"w25", 0x6461, 1, 0, [](CDeviceSettings& r) { r.m_words[25] = 2; }, FALSE, TRUE},
      {"radio gain", 0x5210, 1, 0, [](CDeviceSettings& r) { r.m_radioTransmitGain = 12; }, FALSE, TRUE},
      {"channel timeout", 0x5210, 1, 0, [](CDeviceSettings& r) { r.m_audioChannelTimeout = 1; }, FALSE, TRUE},
      {"feature flag of the radio product", 0x5210, 1, 0, [](CDeviceSettings& r) { r.m_sidetone = 0; }, TRUE, FALSE},
      {"product without settings", 0x3020, 1, 0, [](CDeviceSettings& r) { r.m_handsfreeVox = 0; }, TRUE, FALSE},
      {"boot-mode id", 0x8000 | 0x4D10, 1, 0, [](CDeviceSettings& r) { r.m_words[22] = 0; }, TRUE, FALSE},
  };
  for (const DifferenceCase& c : cases) {
    CDeviceSettings device = FilledRecord(c.product, c.major, c.minor);
    // FilledRecord leaves 1020 and 1019 here. Zeroing them makes the cases that set w20 or w19 to
    // 1 a real switch from off to on, which the feature word and the auto-start flag can see.
    device.m_words[20] = 0;
    device.m_words[19] = 0;
    CDeviceSettings working = device;
    c.change(working);
    EXPECT_EQ(device.IsDifferentFrom(working, c.full), c.expected) << c.what;
    // A record compared with itself reports no difference for any case's product, even with full
    // set.
    EXPECT_FALSE(device.IsDifferentFrom(device, TRUE)) << c.what;
  }
}

// Each Compare function returns the difference of the first unequal word in its group, computed as
// this record's value minus the other's.
TEST(DeviceSettingsTest, WordGroupComparisonsReturnTheFirstDifference) {
  CDeviceSettings a = FilledRecord(0x3110, 1, 0);
  CDeviceSettings b = a;
  EXPECT_EQ(a.CompareBasicWords(b), 0);
  b.m_words[9] = a.m_words[9] + 5;
  b.m_words[4] = a.m_words[4] - 2;
  // The result is 2, from w4 (a.w4 - b.w4), not -5 from w9, so w4 is compared before w9.
  EXPECT_EQ(a.CompareBasicWords(b), 2);
  b.m_words[15] = a.m_words[15] + 1;
  // w15 was raised by 1 in b, so a - b gives -1.
  EXPECT_EQ(a.CompareVoxSensitivityWords(b), -1);
  b.m_words[16] = a.m_words[16] - 3;
  // The result is 3 from w16, although w15 also differs by now.
  EXPECT_EQ(a.CompareSmartVolumeWords(b), 3);
  b.m_words[11] = a.m_words[11] + 7;
  // The camera group sees w11, raised by 7 in b, giving -7.
  EXPECT_EQ(a.CompareCameraWords(b), -7);
  // The plain difference INT_MIN - 1 does not fit in an int, so the test checks only that the
  // result is negative.
  a.m_words[0] = INT_MIN;
  b.m_words[0] = 1;
  EXPECT_LT(a.CompareBasicWords(b), 0);
}

// One word (or none) of a product and the feature bit it must set.
struct FeatureCase {
  int product;
  int major;
  int minor;
  // A word index of -1 leaves every word zero, so the case checks a product with no group word
  // set.
  int word;  // -1: no word set
  FeatureWord expected;
};

TEST(DeviceSettingsTest, FeatureWordPacksFlagsAndTheGroupsWords) {
  CDeviceSettings r;
  r.m_recognizedId = 0x4D10;
  int* flags[] = {&r.m_handsfreeVox, &r.m_intercomVox, &r.m_edr, &r.m_voicePrompt, &r.m_plc,
                  &r.m_bitpoolRate, &r.m_microphoneBoost, &r.m_sidetone, &r.m_hushmarkControl,
                  &r.m_autoGainControl};
  // Flag i sets bit bits[i]: bits 0 to 6 and 8 to 10; no flag uses bit 7.
  const int bits[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10};
  for (int i = 0; i < 10; ++i) {
    *flags[i] = -3;  // any non-zero value is on
    EXPECT_EQ(r.GetFeatureWord(), static_cast<FeatureWord>(1u << bits[i])) << "flag " << i;
    *flags[i] = 0;
  }

  // In group B, w18, w20, w21, w22, w23 and w24 map to bits 10, 11, 12, 13, 14 and 15. Other
  // groups drop some of these words, gate them on firmware, or take w30 or w31 in their place, as
  // each comment shows.
  const FeatureCase cases[] = {
      {0x4D10, 1, 0, 22, 1u << 13},  // group A: w22 only
      {0x4D10, 1, 0, 18, 0},
      {0x8000 | 0x5510, 1, 0, 22, 1u << 13},  // an id outside every group
      {0x5410, 1, 0, 18, 1u << 10},  // group B
      {0x5410, 1, 0, 20, 1u << 11},
      {0x5410, 1, 0, 21, 1u << 12},
      {0x5410, 1, 0, 23, 1u << 14},
      {0x5410, 1, 0, 24, 1u << 15},
      {0x3030, 1, 0, 18, 0},  // group C
      {0x3030, 1, 0, 21, 1u << 12},
      {0x5510, 1, 0, 20, 0},  // group D: w20 from firmware 1.1
      {0x5510, 1, 1, 20, 1u << 11},
      {0x5510, 1, 0, 24, 1u << 15},
      {0x5710, 1, 0, 23, 0},  // group E
      {0x6010, 1, 0, 30, 1u << 13},  // group F: w30 in place of w22
      {0x6010, 1, 0, 22, 0},
      {0x5623, 1, 0, 21, 0},  // group G
      {0x6030, 1, 0, 31, 1u << 14},  // group H: w31 in place of w23
      {0x6030, 1, 0, 24, 1u << 15},
      {0x6114, 1, 0, 20, 0},  // group I
      {0x6022, 1, 0, 30, 1u << 13},  // group J
      {0x6022, 1, 0, 18, 0},
      {0x6335, 1, 0, 20, 1u << 11},  // group K
      {0x6038, 1, 0, 30, 1u << 14},  // group L: bit 14 is w30 alone
      {0x6039, 1, 0, 23, 0},
      {0x6039, 1, 0, 21, 1u << 12},
      {0x3300, 1, 0, 18, 0},  // group M
      {0x3300, 1, 0, 20, 1u << 11},
      {0x5524, 1, 0, 20, 0},  // group N
      {0x5524, 1, 0, 23, 1u << 14},
  };
  // A fresh record has all words zero, so the case's single word set to 1 is the only source of a
  // group bit.
  for (const FeatureCase& c : cases) {
    CDeviceSettings record;
    record.m_recognizedId = c.product;
    record.m_firmware = {c.major, c.minor, 0, 0, 0};
    if (c.word >= 0) record.m_words[c.word] = 1;
    EXPECT_EQ(record.GetFeatureWord(), c.expected) << std::hex << c.product << " w" << std::dec << c.word;
  }

  // Bit 10 comes from the flag or the group's word.
  CDeviceSettings both;
  // With both the flag and w18 set, the word is still just bit 10: the two sources are ORed.
  both.m_recognizedId = 0x5410;
  both.m_autoGainControl = 1;
  both.m_words[18] = 1;
  EXPECT_EQ(both.GetFeatureWord(), static_cast<FeatureWord>(1u << 10));
}

// For 0x5576, w39 sets 0x100 and w40 adds 0x200; any non-zero value counts, including 5 and -1.
TEST(DeviceSettingsTest, ExtraFeatureWordAndAutoStartFlag) {
  CDeviceSettings r;
  r.m_recognizedId = 0x5576;
  EXPECT_EQ(r.GetExtraFeatureWord(), 0);
  r.m_words[39] = 5;
  EXPECT_EQ(r.GetExtraFeatureWord(), 0x100);
  r.m_words[40] = -1;
  EXPECT_EQ(r.GetExtraFeatureWord(), 0x300);

  EXPECT_EQ(r.GetAutoStartRecordingFlag(), 0);
  r.m_words[19] = 2;
  EXPECT_EQ(r.GetAutoStartRecordingFlag(), 1);
  // The same w19 gives no auto-start flag on 0x5570, so the flag depends on the product.
  r.m_recognizedId = 0x5570;
  EXPECT_EQ(r.GetAutoStartRecordingFlag(), 0);
}

TEST(DeviceSettingsTest, ResetFmPresetsClearsPresetsAndChoosesTheRegion) {
  struct Case {
    int product;
    int major;
    int minor;
    int region;
  };
  // The region follows the product and firmware passed in: 0x4210 gives 0 at 1.0 and 1 at 1.1 and
  // 2.0, while 0x3110 gives 0 even at 2.0.
  const Case cases[] = {{0x4210, 1, 0, 0}, {0x4210, 1, 1, 1}, {0x4210, 2, 0, 1}, {0x3110, 2, 0, 0}};
  for (const Case& c : cases) {
    // The record's own product 0x1234 and firmware 9.9 differ from every case, so only the
    // arguments can decide the region.
    CDeviceSettings r = FilledRecord(0x1234, 9, 9);
    r.ResetFmPresets(c.product, c.major, c.minor);
    EXPECT_EQ(r.m_words[kWordFmRegion], c.region) << std::hex << c.product << std::dec << " " << c.major << "." << c.minor;
    // Words 45 to 55 are cleared, while w40, w42 to w44 and w56 keep their 1000 + i values.
    for (int i = 45; i <= 55; ++i) EXPECT_EQ(r.m_words[i], 0) << "w" << i;
    for (int i = 42; i <= 44; ++i) EXPECT_EQ(r.m_words[i], 1000 + i) << "w" << i;
    EXPECT_EQ(r.m_words[40], 1040);
    EXPECT_EQ(r.m_words[56], 1056);
  }
}

// Each MakeDefault call first copies the source into the destination, then resets one part of it.
TEST(DeviceSettingsTest, MakeDefaultSnapshotsCopyThenReset) {
  const CDeviceSettings src = FilledRecord(0x4210, 1, 1);
  CDeviceSettings dst = FilledRecord(0x3010, 5, 0, 500);

  // The speed dial is cleared, while the words and the firmware come from the source (major 1, not
  // the destination's 5).
  MakeDefaultSpeedDial(&dst, &src);
  for (const CString& number : dst.m_speedDial) EXPECT_TRUE(number.IsEmpty());
  EXPECT_EQ(dst.m_words[0], src.m_words[0]);
  EXPECT_EQ(dst.m_firmware.major, 1);

  // The copy brings back the source's speed dial, and the region follows the source's 0x4210 at
  // 1.1.
  MakeDefaultFmSettings(&dst, &src);
  EXPECT_EQ(dst.m_words[kWordFmRegion], 1);  // src's product and firmware decide
  EXPECT_EQ(dst.m_words[45], 0);
  EXPECT_EQ(dst.m_speedDial[0], src.m_speedDial[0]);

  MakeDefaultSettings(&dst, &src);
  EXPECT_EQ(dst.m_words[2], 0xEC00);  // 0x4210 below 1.2
  EXPECT_EQ(dst.m_words[3], 3);       // 0x4210 from 1.1
  EXPECT_TRUE(dst.m_speedDial[2].IsEmpty());
}

// Worked from region 1: 8750 and 10790 return 0, while 8740 and 10800 return 1, so 1 marks a
// frequency outside the band. A frequency inside the band but off its steps, such as 8760, returns
// 2. Regions 6, -1, INT_MAX and INT_MIN have no band and return 1.
TEST(DeviceSettingsTest, CheckFmFrequencyUsesTheRegionsBand) {
  struct Case {
    int region;
    int frequency;
    int expected;
  };
  const Case cases[] = {
      {1, 8750, 0},  {1, 8760, 2},  {1, 10800, 1}, {1, 10790, 0}, {1, 8740, 1},
      {0, 7600, 0},  {0, 10800, 0}, {0, 7605, 2},  {5, 9510, 1},  {5, 9500, 0},
      {4, 9990, 0},  {3, 9990, 0},  {3, 10000, 2}, {2, 0, 1},     {2, -8750, 1},
      // A region without a band, as a device or an archive may hold one.
      {6, 8750, 1},  {-1, 8750, 1}, {INT_MAX, 8750, 1}, {INT_MIN, 8750, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckFmFrequency(c.region, c.frequency), c.expected) << c.region << " " << c.frequency;
  }
  // These checks pin three entries of the band table the function reads.
  EXPECT_EQ(FmBandTable[0][1], 8750);
  EXPECT_EQ(FmBandTable[1][5], 9500);
  EXPECT_EQ(FmBandTable[2][3], 20);
}

TEST(DeviceSettingsTest, RadioGainToIndex) {
  EXPECT_EQ(RadioGainToIndex(12), 0);
  EXPECT_EQ(RadioGainToIndex(15), 1);
  // 0 maps to index 1, the same as 15.
  EXPECT_EQ(RadioGainToIndex(0), 1);
  EXPECT_EQ(RadioGainToIndex(17), 2);
}

TEST(DeviceSettingsTest, StringToWordsFillsTwentyWords) {
  WORD words[kDeviceTextWords];
  // The return value counts bytes, two per word: 25 characters are cut to 20 words, giving 40.
  EXPECT_EQ(StringToWords(words, L"ABCDEFGHIJKLMNOPQRSTUVWXY"), 40);
  EXPECT_EQ(words[0], L'A');
  EXPECT_EQ(words[19], L'T');

  // Empty text returns 0 and zeroes all 20 words, so nothing from the previous call survives.
  EXPECT_EQ(StringToWords(words, L""), 0);
  for (WORD w : words) EXPECT_EQ(w, 0);

  // The whole code unit is kept; a character beyond 16 bits takes two.
  EXPECT_EQ(StringToWords(words, L"\u00E9\u03A9\U0001F600"), 8);
  EXPECT_EQ(words[0], 0x00E9);
  EXPECT_EQ(words[1], 0x03A9);
  EXPECT_EQ(words[2], 0xD83D);
  EXPECT_EQ(words[3], 0xDE00);
  EXPECT_EQ(words[4], 0);
}

TEST(DeviceSettingsTest, WordsToStringReadsLowBytesUpToTheFirstZero) {
  // The two spare bytes give a 21st word at data[40], used to show that reading stops after 20
  // words.
  BYTE data[2 * kDeviceTextWords + 2] = {};
  data[0] = 'A';
  data[1] = 0x12;  // high bytes are ignored
  data[2] = 'B';
  data[4] = 'C';
  data[8] = 'D';  // after the first zero
  CString out = L"old";
  // Reading stops at data[6], the first zero low byte, so the D at data[8] is not read. The count
  // is 3, and the previous "old" is replaced.
  EXPECT_EQ(WordsToString(out, data), 3);
  EXPECT_EQ(out, L"ABC");

  // A text filling all 20 words stops there, whatever follows.
  for (int i = 0; i < kDeviceTextWords; ++i) data[2 * i] = static_cast<BYTE>('a' + i);
  data[40] = 'Z';
  EXPECT_EQ(WordsToString(out, data), 20);
  EXPECT_EQ(out, L"abcdefghijklmnopqrst");

  // What StringToWords writes reads back for ASCII text.
  WORD words[kDeviceTextWords];
  // The words are laid out low byte first, as WordsToString reads them; "Helmet 7" gives back 8
  // characters.
  StringToWords(words, L"Helmet 7");
  BYTE bytes[2 * kDeviceTextWords];
  for (int i = 0; i < kDeviceTextWords; ++i) {
    bytes[2 * i] = static_cast<BYTE>(words[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<BYTE>(words[i] >> 8);
  }
  EXPECT_EQ(WordsToString(out, bytes), 8);
  EXPECT_EQ(out, L"Helmet 7");
}

}  // namespace
