/*
 * Reads a device's firmware version from its persistent-store keys 676 and 659. ReadVersionKeys
 * decodes the version without writing and reports whether key 659's code replaced key 676's.
 * ReadPsFirmwareVersion then clears key 676 in that case, while PeekPsFirmwareVersion never
 * writes. Both first give products with a whole-version key 676 their four-part version and skip
 * the decoding.
 */
#include "device/ps_firmware_version.h"

#include "model/ps_rules.h"

namespace {

// A key-676 code that key 659 never overrides.
constexpr int kCodeKeptOverBase = 32;

// A base version replaces the key-676 code only when it lies in (3, 32).
bool BaseVersionReplaces(int code) { return code > 3 && code < 32; }

// Reads key 659's version code; false when the key is unreadable.
bool ReadBaseVersion(PsStore& store, int* code) {
  BYTE base[kPsVersionLength] = {};
  if (!store.Read(kPsKeyBaseVersion, base, kPsVersionLength)) return false;
  *code = base[0];
  return true;
}

void ClearVersionKey(PsStore& store) { store.WriteBytes(kPsKeyVersion, std::vector<BYTE>(kPsVersionLength, 0)); }

// The version the keys give, and whether key 659's version replaced key
// 676's code (the recognition then clears key 676); reads only.
struct VersionKeys {
  PsFirmwareVersion version;
  bool baseReplaced = false;
};

VersionKeys ReadVersionKeys(PsStore& store, int psProductId, int tableCode) {
  BYTE key676[kPsVersionLength] = {};
  const bool read = store.Read(kPsKeyVersion, key676, kPsVersionLength);

  VersionKeys keys;
  PsFirmwareVersion& version = keys.version;
  int code = 0;
  int base = 0;
  // A first byte of 0 counts as no code, so key 676 holding zeros falls through to key 659 like an
  // unreadable key.
  if (read && key676[0] != 0) {
    code = key676[0];
    version.type = key676[3];
    version.number = key676[2];
    // A readable key 659 zeroes type and number even when the key-676 code is kept: with code 32
    // the result is 3.2.0.0.
    if (HasBaseVersionKey(psProductId) && ReadBaseVersion(store, &base)) {
      version.type = 0;
      version.number = 0;
      if (code != kCodeKeptOverBase && BaseVersionReplaces(base)) {
        code = base;
        keys.baseReplaced = true;
      }
    }
  } else if (HasBaseVersionKey(psProductId)) {
    // Here a base code outside (3, 32) is still used but not flagged: base 3 gives 0.3 and leaves
    // key 676 alone.
    if (ReadBaseVersion(store, &base)) {
      code = base;
      keys.baseReplaced = BaseVersionReplaces(base);
    } else {
      code = BaseVersionFallbackCode(psProductId);
    }
  } else {
    code = tableCode;
  }
  // The code carries major and minor as decimal digits: code 25 gives 2.5.
  version.major = code / 10;
  version.minor = code % 10;
  return keys;
}

}  // namespace

std::optional<PsFirmwareVersion> ReadWholePsFirmwareVersion(PsStore& store, int psProductId) {
  if (!HasWholeVersionKey(psProductId)) return std::nullopt;
  BYTE key676[kPsVersionLength] = {};
  if (!store.Read(kPsKeyVersion, key676, kPsVersionLength)) {
    const FirmwareVersion fallback = WholeVersionFallback();
    return PsFirmwareVersion{fallback.major, fallback.minor, fallback.secondaryType, fallback.secondary};
  }
  // The bytes run backwards: byte 3 is the major version and byte 0 is the number.
  return PsFirmwareVersion{key676[3], key676[2], key676[1], key676[0]};
}

PsFirmwareVersion ReadPsFirmwareVersion(PsStore& store, int psProductId) {
  if (const auto whole = ReadWholePsFirmwareVersion(store, psProductId)) return *whole;
  const VersionKeys keys = ReadVersionKeys(store, psProductId, TableVersionCode(psProductId));
  // Clearing comes after the decoding, so this call still returns the base version, and later
  // reads reach key 659 through the unread-or-zero branch.
  if (keys.baseReplaced) ClearVersionKey(store);
  return keys.version;
}

PsFirmwareVersion PeekPsFirmwareVersion(PsStore& store, int psProductId, int tableCode) {
  if (const auto whole = ReadWholePsFirmwareVersion(store, psProductId)) return *whole;
  return ReadVersionKeys(store, psProductId, tableCode).version;
}
