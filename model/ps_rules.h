// Per-product rules of the devices reached through their persistent store
// (PS): the version a store without a version key is taken to have, the
// fixed values written to stores of some address batches, and which settings
// keys are read and written for which product and firmware.
#pragma once

#include <span>
#include <vector>

#include "model/device_settings.h"
#include "platform/types.h"

// --- keys and their fixed layouts ---------------------------------------------

constexpr WORD kPsKeyAddress = 1;  // 8 bytes: b0 LAP 23-16, b3 LAP 15-8, b2 LAP 7-0
constexpr WORD kPsKeyBatchTable = 49;
constexpr WORD kPsKeyEdr = 239;
constexpr WORD kPsKeyFeatureWord = 654;  // the feature word, then a zero word
constexpr WORD kPsKeyBaseVersion = 659;  // b0: a version code
constexpr WORD kPsKeyIntercomVox = 664;
constexpr WORD kPsKeyPhoneVox = 665;
constexpr WORD kPsKeyFmBlock = 671;
constexpr WORD kPsKeyProductId = 675;
constexpr WORD kPsKeyVersion = 676;
constexpr WORD kPsKeyAudioChannelTimeout = 682;  // milliseconds
constexpr WORD kPsKeyRadioTransmitGain = 684;
constexpr WORD kPsKeyFirstSpeedDial = 0x2280;  // numbers 1 to 3 at 0x2280 to 0x2282

constexpr WORD kPsAddressLength = 8;
constexpr WORD kPsVersionLength = 4;
constexpr WORD kPsFeatureWordLength = 4;
constexpr WORD kPsEdrLength = 8;
constexpr WORD kPsFmBlockWords = 15;
constexpr WORD kPsSpeedDialLength = 2 * kDeviceTextWords;

// Key 239: the link-manager feature mask with its Enhanced Data Rate bits set
// or clear, in buffer order.
inline constexpr BYTE kPsEdrOnValue[kPsEdrLength] = {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83};
inline constexpr BYTE kPsEdrOffValue[kPsEdrLength] = {0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83};

// A fixed value for one key: a 16-bit word, or longer bytes in buffer order.
struct PsFixedWrite {
  WORD key = 0;
  WORD word = 0;
  std::span<const BYTE> bytes{};  // empty for a word

  // The bytes written (a word little-endian).
  std::vector<BYTE> Value() const;
};

// --- firmware version -----------------------------------------------------------

// The product whose key 676 holds its whole version (b3 major, b2 minor,
// b1 type, b0 number), and the version it takes when the key is unreadable.
bool HasWholeVersionKey(int productId);
FirmwareVersion WholeVersionFallback();

// Products whose key 659 holds their base version, and the version code each
// takes when that key is unreadable as well (0 for other products).
bool HasBaseVersionKey(int productId);
int BaseVersionFallbackCode(int productId);

// The version code (major x 10 + minor) of a product whose key 676 gives
// none; 0 for a product without one.
int TableVersionCode(int productId);
// The same for the device check of the FM presets write, whose own table
// leaves out 0x4D75 and 0x6420 to 0x6490 and gives 0x4D35 version 1.0; the
// speed-dial write's check adds the left-out ones back as version 1.0.
int CheckVersionCode(int productId);
int SpeedDialCheckVersionCode(int productId);

// --- batch fix-ups --------------------------------------------------------------

// The writes of the forward fix-up of a product whose address lies above its
// batch threshold (IsLapAboveBatchThreshold), in order; empty for a product
// without one.
std::span<const PsFixedWrite> ForwardFixUpWrites(int productId);

// The reverse fix-up: key 49 for a device whose address does not lie above
// its product's threshold.
const PsFixedWrite& ReverseFixUpWrite();

// --- settings transfer ----------------------------------------------------------

// The settings keys, each a group moved as one.
enum class PsItem : BYTE {
  VoxSwitches,          // 664 intercom, then 665 phone
  Edr,                  // 239
  FeatureWord,          // 654
  ReverseFixUp,         // the key-49 check (read only)
  SpeedDial,            // 0x2280 to 0x2282
  FmBlock,              // 671
  RadioTransmitGain,    // 684
  AudioChannelTimeout,  // 682
};

// One item of the settings read; the feature word with the bits it decodes
// into the feature flags (0 m_handsfreeVox, 1 m_intercomVox, 2 m_edr,
// 3 m_voicePrompt, 4 m_plc, 5 m_bitpoolRate, 6 m_microphoneBoost, 8 m_sidetone,
// 9 m_hushmarkControl, 10 m_autoGainControl).
struct PsReadStep {
  PsItem item;
  FeatureWord featureBits = 0;
};

// What the settings read takes from a device, in order, by the product id the
// device gives and its firmware version.
std::vector<PsReadStep> SettingsReadSteps(int productId, int fwMajor, int fwMinor);

// The feature word assumed when key 654 is unreadable.
FeatureWord FeatureWordFallback(int productId);

// What the restore write gives a device, in order, by the wizard's product and
// the archived record's firmware version.
std::vector<PsItem> RestoreWriteItems(int productId, const CDeviceSettings& record);
