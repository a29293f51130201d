// The firmware version of a device reached through its persistent store, as
// the recognition reads it.
#pragma once

#include <optional>

#include "device/ps_store.h"

struct PsFirmwareVersion {
  int major = 0, minor = 0, type = 0, number = 0;
};

// Reads the version from key 676, for some products from their base-version
// key 659 as well, with every fallback of the product. Where key 659 holds
// the version that counts, key 676 is cleared (four zero bytes) so that the
// device reports it from then on.
PsFirmwareVersion ReadPsFirmwareVersion(PsStore& store, int psProductId);

// The version ReadPsFirmwareVersion gives, read without writing anything;
// tableCode is the version code taken when no key holds one.
PsFirmwareVersion PeekPsFirmwareVersion(PsStore& store, int psProductId, int tableCode);

// The version of the product whose key 676 holds all four parts (major,
// minor, type, number from its last byte down), with its fallback when the
// key is unreadable; nothing for every other product.
std::optional<PsFirmwareVersion> ReadWholePsFirmwareVersion(PsStore& store, int psProductId);
