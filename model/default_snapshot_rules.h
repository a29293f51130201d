// What DEFAULT on the DEVICE SETTING page keeps of the device's own record:
// the factory snapshot of a product takes some configuration words back
// from the device and sets some fields to their defaults, per product. The
// first row whose products hold the product applies.
#pragma once

#include <span>

#include "model/device_settings.h"
#include "model/firmware_range.h"
#include "model/product_set.h"
#include "model/settings/vocabulary.h"

struct DefaultAction {
  enum class Kind : std::uint8_t {
    WordFromDevice,  // snapshot word `word` = the device record's
    Write,           // pos = value (an accessor, a flag, a whole word, or a bit of a word's low 16 bits)
  };
  Kind kind;
  int word = 0;
  Pos pos{};
  int value = 0;
  ProductSet<16> only{};                   // empty: every product of the row
  FirmwareRange firmware = AnyFirmware();  // on the device record's firmware
};

constexpr DefaultAction FromDevice(int word) { return {DefaultAction::Kind::WordFromDevice, word}; }
constexpr DefaultAction Set(Pos pos, int value) { return {DefaultAction::Kind::Write, 0, pos, value}; }

struct DefaultRow {
  ProductSet<40> products;
  std::span<const DefaultAction> actions;
};

std::span<const DefaultRow> DefaultSnapshotRows();

// The actions of the product's row, in order, on snapshot; then the one
// action for 0x3128 that follows the table.
void ApplyDefaultSnapshotRules(int productId, const CDeviceSettings& device, CDeviceSettings& snapshot);
