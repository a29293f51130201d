/*
 * Reads a product's identity, Bluetooth address and settings into a CDeviceSettings record over
 * its vendor HID interface, and writes a restored record back. The entry points pick a path by
 * product id. kHidBlockProduct goes through HidBlockCommand, with words put in place by
 * SwapReplyWords. kHidCommandProduct goes through HidCommandWith, with little-endian words taken
 * straight from data byte 4. A failed exchange is never an error: each read falls back to a fixed
 * default or to the model name. The kFeatureBits table drives both the zeroing in ReadHidSettings
 * and the bit decoding in ReadBlockProductFeatures.
 */
#include "device/hid_recognition.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "device/hid_block_writes.h"
#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "device/speed_dial_write.h"
#include "model/fm_write_routes.h"
#include "model/product_catalogue.h"
#include "model/product_ids.h"
#include "model/device_scan_rules.h"
#include "platform/diagnostics.h"

namespace {

constexpr BYTE kAddressCommand = 2;
constexpr BYTE kDeviceStateCommand = 26;

// Blocks of the block-channel product.
constexpr BYTE kNameBlock = 0x3C;
constexpr BYTE kFeatureBlock = 0x36;
constexpr BYTE kFmBlock = 0x44;
constexpr BYTE kSpeedDialBlocks[] = {0x37, 0x38, 0x39};
// Blocks of the command-channel product.
constexpr BYTE kNameCommandBlock = 2;
constexpr BYTE kConfigurationBlock = 3;
constexpr BYTE kSpeedDialCommandBlocks[] = {5, 6, 7};

constexpr int kProbedDeviceState = 4;  // the block product answering its state with 0
constexpr int kDefaultDeviceState = 3;
constexpr int kSecondDeviceState = 5;
constexpr int kBlockNameWords = 31;  // a reply's words; the name takes all but the first
// The data of a command reply is bytes 4 to 61 of the 62, after the report id, count, command echo
// and status.
constexpr int kCommandDataBytes = 58;
constexpr int kDefaultWord1 = 32;
constexpr int kDefaultConfigurationWord0 = 3;
constexpr int kDefaultConfigurationWord1 = 0x2200;

// The block product's feature word: each bit, the flag or word it sets, and
// the value when the block cannot be read. The flags without a bit (PLC,
// microphone boost, automatic gain, gain, timeout, words 19 and 30 to 40)
// are set to 0 on this path.
struct FeatureBit {
  // Bit of payload word 0 of block 0x36. Bits 4, 6 and 7 have no entry and are ignored. word is an
  // index into m_words, used only when flag is null; fallback is stored when the block cannot be
  // read.
  int bit;
  int CDeviceSettings::*flag;  // or null for a word
  int word;
  int fallback;
};
constexpr FeatureBit kFeatureBits[] = {
    {0, &CDeviceSettings::m_handsfreeVox, 0, 1},  {1, &CDeviceSettings::m_intercomVox, 0, 0},
    {2, &CDeviceSettings::m_edr, 0, 0},           {3, &CDeviceSettings::m_voicePrompt, 0, 0},
    {5, &CDeviceSettings::m_bitpoolRate, 0, 1},   {8, &CDeviceSettings::m_sidetone, 0, 0},
    {9, &CDeviceSettings::m_hushmarkControl, 0, 0}, {10, nullptr, 18, 1},
    {11, nullptr, 20, 1},                         {12, nullptr, 21, 1},
    {13, nullptr, 22, 1},                         {14, nullptr, 23, 0},
    {15, nullptr, 24, 0},
};
// These flags and the words below have no source on either channel. ReadHidSettings zeroes them,
// so a reused record carries none of them over.
constexpr int CDeviceSettings::*kUnreadFlags[] = {
    &CDeviceSettings::m_plc, &CDeviceSettings::m_microphoneBoost, &CDeviceSettings::m_autoGainControl,
    &CDeviceSettings::m_radioTransmitGain, &CDeviceSettings::m_audioChannelTimeout};
constexpr int kUnreadWords[] = {19, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};

// Little-endian: byte 0 is the low byte, so {0x34, 0x12} gives 0x1234. Block replies are read with
// it only after SwapReplyWords.
WORD WordAt(const BYTE* bytes) { return static_cast<WORD>(bytes[0] | (bytes[1] << 8)); }

// The reply's payload word k, after the swap into host order.
WORD ReplyWord(const BYTE* reply, int k) { return WordAt(reply + 5 + 2 * k); }

CString FallbackName(int productId) {
  CString name;
  return GetModelName(name, productId, FALSE);
}

// Reply byte 4 is taken as the word count, capped at 31; zero or a failed read gives the model
// name. After the swap, the low byte of word k + 1 sits at byte 7 + 2k. A count of 5 therefore
// yields four name bytes from reply bytes 7, 9, 11 and 13.
CString ReadBlockProductName(HANDLE* h, int productId) {
  BYTE reply[kBlockReplySize] = {};
  if (!HidBlockCommand(h, kHidBlockReadCommand, kNameBlock, reply) || reply[4] == 0) return FallbackName(productId);
  const int words = std::min<int>(reply[4], kBlockNameWords);
  SwapReplyWords(reply);
  // Word 0 is not part of the name; each further word gives one byte.
  BYTE name[kBlockNameWords] = {};
  for (int i = 0; i + 1 < words; ++i) name[i] = reply[7 + 2 * i];
  return DeviceNameOfBytes(name, static_cast<std::size_t>(words - 1));
}

// A zero first data byte gives the model name. Otherwise all 58 data bytes are passed on and cut
// at the first zero.
CString ReadCommandProductName(HANDLE* h, int productId) {
  BYTE reply[kCommandReportSize] = {};
  if (!HidCommandWith(h, kHidBlockReadCommand, kNameCommandBlock, reply) || reply[4] == 0) return FallbackName(productId);
  return DeviceNameOfBytes(reply + 4, kCommandDataBytes);
}

struct Versions {
  FirmwareVersion firmware{1, 0, 0, 0, 0};
  int aux[3] = {0, 0, 0};
};

// The identity reply is not swapped: five version bytes come from byte 3, right after the status,
// then auxiliary bytes 8 to 10.
Versions ReadBlockProductVersions(HANDLE* h) {
  Versions v;
  BYTE reply[kBlockReplySize] = {};
  if (HidBlockCommand(h, kHidIdentityCommand, 0, reply)) {
    v.firmware = FirmwareVersion{reply[3], reply[4], reply[5], reply[6], reply[7]};
    v.aux[0] = reply[8];
    v.aux[1] = reply[9];
    v.aux[2] = reply[10];
  }
  return v;
}

Versions ReadCommandProductVersions(HANDLE* h) {
  Versions v;
  BYTE reply[kCommandReportSize] = {};
  if (HidCommandWith(h, kHidIdentityCommand, 0, reply)) {
    v.firmware = FirmwareVersion{reply[4], reply[5], reply[6], reply[7], reply[8]};
  }
  // A second exchange with parameter 1 gives the auxiliary values, from data bytes 8, 4 and 5 in
  // that order. If it fails they stay 0, even when the version was read.
  if (HidCommandWith(h, kHidIdentityCommand, 1, reply)) {
    v.aux[0] = reply[8];
    v.aux[1] = reply[4];
    v.aux[2] = reply[5];
  }
  return v;
}

void WriteBlockProductRecord(HANDLE* h, const CDeviceSettings& target) {
  // The feature block carries the feature word and m_words[1]: the same two words
  // ReadBlockProductFeatures takes back from payload words 0 and 1.
  const WORD features[] = {target.GetFeatureWord(), static_cast<WORD>(target.m_words[1])};
  WriteHidBlock(h, kFeatureBlock, features, static_cast<int>(std::size(features)));
  const std::vector<WORD> fm = FmBlockWords(target, kWrittenFmMarker, kFmPresetCount);
  WriteHidBlock(h, kFmBlock, fm.data(), static_cast<int>(fm.size()));
  // A failed block write does not stop the later ones.
  for (int i = 0; i < kSpeedDialCount; ++i) {
    WORD words[kDeviceTextWords] = {};
    // An empty number goes as one zero word.
    const int count = SpeedDialWords(target.m_speedDial[i], 1, words);
    WriteHidBlock(h, kSpeedDialBlocks[i], words, count);
  }
}

void WriteCommandProductRecord(HANDLE* h, const CDeviceSettings& target) {
  const WORD configuration[] = {static_cast<WORD>(target.m_words[0]), static_cast<WORD>(target.m_words[1]),
                                static_cast<WORD>(target.m_words[2])};
  WriteHidCommandBlock(h, kConfigurationBlock, configuration, static_cast<int>(std::size(configuration)));
  // The numbers as 8-bit text, as the device keeps them and the read below
  // takes them.
  for (int i = 0; i < kSpeedDialCount; ++i) {
    BYTE report[kCommandReportSize];
    BuildSpeedDialReport(kSpeedDialCommandBlocks[i], target.m_speedDial[i], report);
    BYTE reply[kCommandReportSize] = {};
    HidCommand(h, report, reply);
  }
}

// The block product's feature values, read or defaulted, into the record.
void ReadBlockProductFeatures(HANDLE* h, CDeviceSettings& record) {
  BYTE reply[kBlockReplySize] = {};
  const bool read = HidBlockCommand(h, kHidBlockReadCommand, kFeatureBlock, reply) != FALSE;
  if (read) SwapReplyWords(reply);
  const WORD word = read ? ReplyWord(reply, 0) : 0;
  for (const FeatureBit& feature : kFeatureBits) {
    // For example, a feature word of 0x0401 sets m_handsfreeVox and m_words[18] to 1 and every
    // other listed value to 0. Without a read, m_handsfreeVox, m_bitpoolRate and words 18, 20, 21
    // and 22 get 1.
    const int value = read ? (word >> feature.bit) & 1 : feature.fallback;
    if (feature.flag != nullptr) {
      record.*feature.flag = value;
    } else {
      record.m_words[feature.word] = value;
    }
  }
  record.m_words[1] = read ? ReplyWord(reply, 1) : kDefaultWord1;
}

void ReadBlockProductFm(HANDLE* h, CDeviceSettings& record) {
  if (ReadHidFmBlock(h, kFmBlock, kFmPresetCount, record)) return;
  // Without an answer, the FM words come from a block that holds only the marker, with every
  // preset and other word zero.
  const WORD empty[kFmBlockWordCount] = {kFmMarker};
  ApplyFmBlockWords(empty, kFmBlockWordCount, kFmPresetCount, record);
}

void ReadBlockProductSpeedDial(HANDLE* h, CDeviceSettings& record) {
  for (int i = 0; i < kSpeedDialCount; ++i) {
    // Each block is asked for on its own; a failed read leaves only that number empty.
    BYTE reply[kBlockReplySize] = {};
    CString number;
    if (HidBlockCommand(h, kHidBlockReadCommand, kSpeedDialBlocks[i], reply)) {
      SwapReplyWords(reply);
      WordsToString(number, reply + 5);
    }
    record.m_speedDial[i] = number;
  }
}

void ReadCommandProductSettings(HANDLE* h, CDeviceSettings& record) {
  BYTE reply[kCommandReportSize] = {};
  // Four little-endian words from data byte 4 become m_words[0] to [3]. On failure only words 0
  // and 1 get defaults, and words 2 and 3 keep what the record held.
  if (HidCommandWith(h, kHidBlockReadCommand, kConfigurationBlock, reply)) {
    for (int i = 0; i < 4; ++i) record.m_words[i] = WordAt(reply + 4 + 2 * i);
  } else {
    record.m_words[0] = kDefaultConfigurationWord0;
    record.m_words[1] = kDefaultConfigurationWord1;
  }
  // The feature values are not read on this channel and the FM words not at
  // all: they stay 0, the FM marker included.
  for (int i = 0; i < kFmBlockWordCount; ++i) record.m_words[FmBlockRecordWord(i, kFmPresetCount)] = 0;
  for (int i = 0; i < kSpeedDialCount; ++i) {
    CString number;
    if (HidCommandWith(h, kHidBlockReadCommand, kSpeedDialCommandBlocks[i], reply)) {
      // 58 bytes of 8-bit characters; the number ends at the first zero.
      const auto* bytes = reinterpret_cast<const char*>(reply + 4);
      // strnlen stays within the 58 data bytes, so a number with no zero takes all 58.
      const std::size_t length = strnlen(bytes, kCommandDataBytes);
      number = CString(platform::DecodeAnsi(std::string_view(bytes, length)).c_str());
    }
    record.m_speedDial[i] = number;
  }
}

}  // namespace

bool ReadHidFmBlock(HANDLE* h, BYTE block, int presets, CDeviceSettings& record) {
  BYTE reply[kBlockReplySize] = {};
  if (!HidBlockCommand(h, kHidBlockReadCommand, block, reply)) return false;
  SwapReplyWords(reply);
  WORD words[kFmBlockWordCount] = {};
  // Up to presets + 5 words are copied, capped at kFmBlockWordCount; any further word stays zero.
  // With presets 10, words 0 to 14 come from the reply.
  for (int i = 0; i < presets + 5 && i < kFmBlockWordCount; ++i) words[i] = ReplyWord(reply, i);
  ApplyFmBlockWords(words, presets + 5, presets, record);
  return true;
}

CString DeviceNameOfBytes(const BYTE* bytes, std::size_t count) {
  const auto* text = reinterpret_cast<const char*>(bytes);
  // A text with no zero byte is taken whole, count bytes long.
  const std::size_t length = strnlen(text, count);
  return CString(platform::DecodeUtf8(std::string_view(text, length)).c_str());
}

void ReadHidIdentity(HANDLE* h, int productId, CDeviceSettings& record, HidDeviceState& state, int probeCode,
                     int variant) {
  record.m_managerMajor = 1;
  record.m_managerMinor = 0;
  record.m_recognizedId = productId;

  // deviceState ends as probeCode, except for the block product, where the probe below decides it.
  state.deviceState = kDefaultDeviceState;
  state.deviceState = probeCode;
  state.deviceState2 = kSecondDeviceState;
  state.speakerAccessory = 0;
  // Command 26 is the block product's state probe. It gives 4 when it succeeds with reply byte 3
  // equal to 0, otherwise 3, whatever probeCode was.
  if (productId == kHidBlockProduct) {
    BYTE reply[kBlockReplySize] = {};
    const bool stateZero = HidBlockCommand(h, kDeviceStateCommand, 0, reply) && reply[3] == 0;
    state.deviceState = stateZero ? kProbedDeviceState : kDefaultDeviceState;
  }
  state.deviceVariant = 0;
  state.deviceVariant = variant;

  const bool block = productId == kHidBlockProduct;
  record.m_deviceName = block ? ReadBlockProductName(h, productId) : ReadCommandProductName(h, productId);
  const Versions versions = block ? ReadBlockProductVersions(h) : ReadCommandProductVersions(h);
  record.m_firmware = versions.firmware;
  record.m_secondFirmware = versions.firmware;
  for (int i = 0; i < 3; ++i) record.m_identityBytes[i] = versions.aux[i];
}

void ReadHidAddress(HANDLE* h, int productId, CDeviceSettings& record) {
  const bool block = productId == kHidBlockProduct;
  BYTE reply[kBlockReplySize] = {};  // room for either channel's reply
  const bool read = block ? HidBlockCommand(h, kAddressCommand, 0, reply) != FALSE
                          : HidCommandWith(h, kAddressCommand, 0, reply) != FALSE;
  if (!read) {
    // IsOtherHidUnit relies on this: an empty m_identityText is its sign that the read failed.
    record.m_identityText.Empty();
    return;
  }
  // The six address bytes follow the status: from byte 3 on the block channel, from data byte 4 on
  // the command channel. Bytes 01 02 03 04 05 06 give 010203040506 and 010203[040506].
  const BYTE* b = reply + (block ? 3 : 4);
  record.m_deviceAddress = CString::Formatted(L"%02X%02X%02X%02X%02X%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
  record.m_identityText = CString::Formatted(L"%02X%02X%02X[%02X%02X%02X]", b[0], b[1], b[2], b[3], b[4], b[5]);
}

bool IsOtherHidUnit(HANDLE* h, int productId, const CDeviceSettings& recognised) {
  if (!IsHidFamilyProduct(productId) || recognised.m_deviceAddress.IsEmpty()) return false;
  CDeviceSettings now;
  ReadHidAddress(h, productId, now);
  if (now.m_identityText.IsEmpty()) return false;
  // This is an exact string compare, so it matches only when recognised holds the same upper-case
  // digits that ReadHidAddress writes.
  if (now.m_deviceAddress == recognised.m_deviceAddress) return false;
  platform::Trace("hid", "another unit answers: " + now.m_deviceAddress.ToUtf8() + " in place of " +
                             recognised.m_deviceAddress.ToUtf8());
  return true;
}

void WriteRestoredRecordOverHid(HANDLE* h, int productId, const CDeviceSettings& target) {
  if (productId == kHidBlockProduct) WriteBlockProductRecord(h, target);
  if (productId == kHidCommandProduct) WriteCommandProductRecord(h, target);
}

void ReadHidSettings(HANDLE* h, int productId, CDeviceSettings& record) {
  // The feature values start at 0 in every recognition; only the block
  // product reads some of them.
  for (const FeatureBit& feature : kFeatureBits) {
    if (feature.flag != nullptr) {
      record.*feature.flag = 0;
    } else {
      record.m_words[feature.word] = 0;
    }
  }
  // Then the values that no channel supplies are zeroed.
  for (int CDeviceSettings::*flag : kUnreadFlags) record.*flag = 0;
  for (const int word : kUnreadWords) record.m_words[word] = 0;
  // Every product other than kHidCommandProduct takes the block path, which reads features, FM and
  // speed dial in that order.
  if (productId == kHidCommandProduct) {
    ReadCommandProductSettings(h, record);
    return;
  }
  ReadBlockProductFeatures(h, record);
  ReadBlockProductFm(h, record);
  ReadBlockProductSpeedDial(h, record);
}
