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

}  // namespace

std::optional<PsFirmwareVersion> ReadWholePsFirmwareVersion(PsStore& store, int psProductId) {
  if (!HasWholeVersionKey(psProductId)) return std::nullopt;
  BYTE key676[kPsVersionLength] = {};
  if (!store.Read(kPsKeyVersion, key676, kPsVersionLength)) {
    const FirmwareVersion fallback = WholeVersionFallback();
    return PsFirmwareVersion{fallback.major, fallback.minor, fallback.secondaryType, fallback.secondary};
  }
  return PsFirmwareVersion{key676[3], key676[2], key676[1], key676[0]};
}

PsFirmwareVersion ReadPsFirmwareVersion(PsStore& store, int psProductId) {
  if (const auto whole = ReadWholePsFirmwareVersion(store, psProductId)) return *whole;
  BYTE key676[kPsVersionLength] = {};
  const bool read = store.Read(kPsKeyVersion, key676, kPsVersionLength);

  PsFirmwareVersion version;
  int code = 0;
  int base = 0;
  if (read && key676[0] != 0) {
    code = key676[0];
    version.type = key676[3];
    version.number = key676[2];
    if (HasBaseVersionKey(psProductId) && ReadBaseVersion(store, &base)) {
      version.type = 0;
      version.number = 0;
      if (code != kCodeKeptOverBase && BaseVersionReplaces(base)) {
        code = base;
        ClearVersionKey(store);
      }
    }
  } else if (HasBaseVersionKey(psProductId)) {
    if (ReadBaseVersion(store, &base)) {
      code = base;
      if (BaseVersionReplaces(base)) ClearVersionKey(store);
    } else {
      code = BaseVersionFallbackCode(psProductId);
    }
  } else {
    code = TableVersionCode(psProductId);
  }
  version.major = code / 10;
  version.minor = code % 10;
  return version;
}
