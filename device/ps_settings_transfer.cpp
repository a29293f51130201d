/*
 * Moves settings between a device's persistent store and a CDeviceSettings record. ReadPsSettings
 * runs the read steps SettingsReadSteps chooses for the product and firmware, one PsItem each,
 * with a fallback for every unreadable key; the FM block and the reverse fix-up may write to the
 * store. StorePsSettings copies only what that read fills into the wizard's record.
 * WriteRestoreRecord writes the items RestoreWriteItems chooses, and the speed-dial writers serve
 * both it and single-number saves.
 */
#include "device/ps_settings_transfer.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "device/ps_batch_fixups.h"
#include "model/fm_write_routes.h"
#include "model/ps_rules.h"

namespace {

// With equal counts, every loop over kPsFmBlockWords maps each store word to a record word.
static_assert(kPsFmBlockWords == kFmBlockWordCount);

// The record word behind word i of key 671 (the block with ten presets).
int FmRecordWord(int i) { return FmBlockRecordWord(i, kFmPresetCount); }

// Radio transmit gain levels.
constexpr int kGainLow = 12;
constexpr int kGainMedium = 15;
constexpr int kGainHigh = 17;
// The audio channel timeout in seconds, and what stands for one outside it.
constexpr int kShortestTimeout = 3;
constexpr int kLongestTimeout = 60;
constexpr int kFallbackTimeout = 5;
constexpr unsigned kMillisecondsPerSecond = 1000;

// Low byte first: {0x34, 0x12} gives 0x1234.
WORD LittleEndianWord(const BYTE* bytes) { return static_cast<WORD>(bytes[0] | (bytes[1] << 8)); }

int ReadWordOr(PsStore& store, WORD key, int fallback) {
  WORD value = 0;
  return store.ReadWord(key, &value) ? value : fallback;
}

// Only flags whose bit is set in decodedBits are touched; the rest keep their value, 0 in a fresh
// PsSettings.
void ReadFeatureFlags(PsStore& store, int productId, FeatureWord decodedBits, PsSettings& settings) {
  BYTE bytes[kPsFeatureWordLength] = {};
  const FeatureWord word = store.Read(kPsKeyFeatureWord, bytes, kPsFeatureWordLength)
                               ? LittleEndianWord(bytes)
                               : FeatureWordFallback(productId);
  for (const FeatureFlagBit& flag : FeatureFlagBits()) {
    if ((decodedBits >> flag.bit) & 1) settings.*flag.flag = (word >> flag.bit) & 1;
  }
}

// 1 (EDR off) only for the EDR-off value; anything else, unreadable included, 0.
int ReadEdrOff(PsStore& store) {
  std::array<BYTE, kPsEdrLength> value{};
  if (!store.Read(kPsKeyEdr, value.data(), kPsEdrLength)) return 0;
  // The whole key must equal kPsEdrOffValue byte for byte.
  return std::equal(value.begin(), value.end(), std::begin(kPsEdrOffValue)) ? 1 : 0;
}

void ReadSpeedDial(PsStore& store, PsSettings& settings) {
  for (int i = 0; i < kSpeedDialCount; ++i) {
    BYTE words[kPsSpeedDialLength] = {};
    // An unreadable key leaves that number empty.
    if (store.Read(static_cast<WORD>(kPsKeyFirstSpeedDial + i), words, kPsSpeedDialLength)) {
      WordsToString(settings.m_speedDial[i], words);
    }
  }
}

// The FM block as key 671 holds it, with the record's own marker.
std::vector<WORD> FmBlockOf(const CDeviceSettings& settings) {
  // The marker comes from the record's own FM magic word.
  return FmBlockWords(settings, static_cast<WORD>(settings.m_words[kWordFmMagic]), kFmPresetCount);
}

void SetEmptyFmBlock(PsSettings& settings) {
  for (int i = 0; i < kPsFmBlockWords; ++i) settings.m_words[FmRecordWord(i)] = 0;
  settings.m_words[kWordFmMagic] = FM_MAGIC_CODE;
}

// An unreadable block counts as an empty one; a block without its marker is
// replaced by an empty one on the device as well.
void ReadFmBlock(PsStore& store, PsSettings& settings) {
  // Two bytes for each block word, as LittleEndianWord reads them.
  BYTE bytes[2 * kPsFmBlockWords] = {};
  if (store.Read(kPsKeyFmBlock, bytes, sizeof bytes)) {
    for (int i = 0; i < kPsFmBlockWords; ++i) settings.m_words[FmRecordWord(i)] = LittleEndianWord(bytes + 2 * i);
  } else {
    SetEmptyFmBlock(settings);
  }
  const int marker = settings.m_words[kWordFmMagic];
  // Both the empty-block marker and the written marker are accepted; any other value resets the
  // block here and on the device.
  if (marker == FM_MAGIC_CODE || marker == kWrittenFmMarker) return;
  SetEmptyFmBlock(settings);
  store.WriteWords(kPsKeyFmBlock, FmBlockOf(settings));
}

// Snaps a read level to one of the three: 13 gives 12, 14 gives 15, 20 gives 17.
int RadioTransmitGainOf(int value) {
  if (value <= 13) return kGainLow;
  if (value <= 16) return kGainMedium;
  return kGainHigh;
}

int ReadRadioTransmitGain(PsStore& store) {
  WORD value = 0;
  return store.ReadWord(kPsKeyRadioTransmitGain, &value) ? RadioTransmitGainOf(value) : kGainMedium;
}

int ReadAudioChannelTimeout(PsStore& store) {
  WORD milliseconds = 0;
  // Milliseconds are cut down to whole seconds: 5999 gives 5, and 2000 gives 2, which is below 3
  // and becomes 5.
  if (!store.ReadWord(kPsKeyAudioChannelTimeout, &milliseconds)) return kFallbackTimeout;
  const int seconds = static_cast<int>(milliseconds / kMillisecondsPerSecond);
  return seconds < kShortestTimeout || seconds > kLongestTimeout ? kFallbackTimeout : seconds;
}

// A record field as a 16-bit key carries it: its low 16 bits.
WORD Low16(int value) { return static_cast<WORD>(value); }
// Within the 3 to 60 seconds the read accepts, the product fits 16 bits: 60 gives 60000.
WORD TimeoutMilliseconds(int seconds) {
  return static_cast<WORD>(static_cast<unsigned>(seconds) * kMillisecondsPerSecond);
}

}  // namespace

bool WritePsSpeedDialNumber(PsStore& store, int index, const CString& number) {
  WORD words[kDeviceTextWords] = {};
  // StringToWords fills the whole word array, so the key is always written at full length, however
  // short the number.
  StringToWords(words, number);
  return store.WriteWords(static_cast<WORD>(kPsKeyFirstSpeedDial + index),
                          std::vector<WORD>(std::begin(words), std::end(words)));
}

bool WritePsSpeedDial(PsStore& store, const CDeviceSettings& record) {
  bool allWritten = true;
  // The &= keeps the loop going after a refused key.
  for (int i = 0; i < kSpeedDialCount; ++i) allWritten &= WritePsSpeedDialNumber(store, i, record.m_speedDial[i]);
  return allWritten;
}

PsSettings ReadPsSettings(PsStore& store, int psProductId, int fwMajor, int fwMinor) {
  PsSettings settings;
  // Steps run in the order the list gives them; the reverse fix-up step writes to the store.
  for (const PsReadStep& step : SettingsReadSteps(psProductId, fwMajor, fwMinor)) {
    switch (step.item) {
      case PsItem::VoxSwitches:
        settings.m_intercomVox = ReadWordOr(store, kPsKeyIntercomVox, 0);
        settings.m_handsfreeVox = ReadWordOr(store, kPsKeyPhoneVox, 0);
        break;
      case PsItem::Edr:
        settings.m_edr = ReadEdrOff(store);
        break;
      case PsItem::FeatureWord:
        ReadFeatureFlags(store, psProductId, step.featureBits, settings);
        break;
      case PsItem::ReverseFixUp:
        ApplyReverseFixUp(store, psProductId);
        break;
      case PsItem::SpeedDial:
        ReadSpeedDial(store, settings);
        break;
      case PsItem::FmBlock:
        ReadFmBlock(store, settings);
        break;
      case PsItem::RadioTransmitGain:
        settings.m_radioTransmitGain = ReadRadioTransmitGain(store);
        break;
      case PsItem::AudioChannelTimeout:
        settings.m_audioChannelTimeout = ReadAudioChannelTimeout(store);
        break;
    }
  }
  return settings;
}

void StorePsSettings(const PsSettings& settings, CDeviceSettings& record) {
  // Pointer-to-member copy of each feature flag the read can fill.
  for (const FeatureFlagBit& flag : FeatureFlagBits()) record.*flag.flag = settings.*flag.flag;
  record.m_radioTransmitGain = settings.m_radioTransmitGain;
  record.m_audioChannelTimeout = settings.m_audioChannelTimeout;
  for (int i = 0; i < kPsFmBlockWords; ++i) record.m_words[FmRecordWord(i)] = settings.m_words[FmRecordWord(i)];
  // The last configuration word.
  record.m_words[kConfigWordCount - 1] = 0;  // word 56
  for (int i = 0; i < kSpeedDialCount; ++i) record.m_speedDial[i] = settings.m_speedDial[i];
}

// A refused write does not stop the others: the device keeps as much of the
// record as it takes, and the caller learns that it did not take all.
bool WriteRestoreRecord(PsStore& store, int productId, const CDeviceSettings& record) {
  bool allWritten = true;
  for (const PsItem item : RestoreWriteItems(productId, record)) {
    switch (item) {
      case PsItem::VoxSwitches:
        allWritten &= store.WriteWord(kPsKeyIntercomVox, Low16(record.m_intercomVox));
        allWritten &= store.WriteWord(kPsKeyPhoneVox, Low16(record.m_handsfreeVox));
        break;
      case PsItem::FeatureWord:
        // The feature key is written as two words, the second always 0.
        allWritten &= store.WriteWords(kPsKeyFeatureWord, {record.GetFeatureWord(), 0});
        break;
      case PsItem::SpeedDial:
        allWritten &= WritePsSpeedDial(store, record);
        break;
      case PsItem::FmBlock:
        allWritten &= store.WriteWords(kPsKeyFmBlock, FmBlockOf(record));
        break;
      case PsItem::RadioTransmitGain:
        allWritten &= store.WriteWord(kPsKeyRadioTransmitGain, Low16(record.m_radioTransmitGain));
        break;
      case PsItem::AudioChannelTimeout:
        // The record keeps seconds and the key milliseconds.
        allWritten &= store.WriteWord(kPsKeyAudioChannelTimeout, TimeoutMilliseconds(record.m_audioChannelTimeout));
        break;
      case PsItem::Edr:
      case PsItem::ReverseFixUp:
        break;  // read only
    }
  }
  return allWritten;
}
