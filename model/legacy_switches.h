// Where the Enable/Disable pair of a fixed DEVICE SETTING row keeps its
// value, by product: a flag of the record, a bit of word 0, a whole word or
// a named field. The page shows the pair from it and its buttons write it,
// so a value shown and written back is unchanged.
#pragma once

#include "model/device_settings.h"
#include "model/legacy_layouts.h"

struct LegacySwitch {
  enum class Kind { Flag, Word0Bit, Word, Field };
  Kind kind;
  int CDeviceSettings::*flag = nullptr;           // Flag
  int index = 0;                                  // Word0Bit: the bit; Word: the word
  int (CDeviceSettings::*get)() const = nullptr;  // Field
  void (CDeviceSettings::*set)(int) = nullptr;    // Field
  int enableValue = 1;  // what Enable stores (a bit: 1 set, 0 cleared); Disable stores the other
};

// The pair's place for the product; null for a row without a pair.
const LegacySwitch* FindLegacySwitch(LegacyRow row, int productId);
// Enable is the one checked.
bool IsLegacySwitchEnabled(const LegacySwitch& position, const CDeviceSettings& settings);
void SetLegacySwitch(const LegacySwitch& position, CDeviceSettings& settings, bool enable);
