// The FM radio presets page's model: which products have the page, how many
// presets they keep, the band of a region, and the arithmetic by which the
// spin buttons and typed values become stored presets (10 kHz units).
#pragma once

#include <optional>

#include "platform/cstring.h"

struct FmBand {
  int min;
  int max;
  int step;
};

// The region a stored region word stands for: a word outside the six
// regions (read from a device or an archive) reads as Worldwide.
int ConfinedFmRegion(int regionWord);
FmBand FmBandOf(int regionWord);
// CheckFmFrequency on the confined region: 0 valid, 1 outside the band, 2
// off the region's channel grid.
int CheckFmPreset(int regionWord, int frequency);

// The products that have the FM presets page; every other product is sent
// to DEVICE SETTING.
bool IsFmPresetProduct(int productId);
// The products that keep six presets (rows 7 to 10 hidden).
bool HasSixFmPresets(int productId);
// The product whose region is fixed: no region label or list.
bool HidesFmRegion(int productId);
// The products whose FM settings depend on the FM Radio feature (bit 8 of
// the extra feature word) from a firmware on; the record's firmware decides.
class CDeviceSettings;
bool HasInactiveFmPresets(int productId, const CDeviceSettings& device, const CDeviceSettings& working);

// A spin position as the preset it stores: in a 20-step region an off-grid
// position moves on in the direction of travel (from the stored preset);
// then a position outside the band wraps to the other end.
int SpinPresetValue(int regionWord, int position, int storedPreset);

// A typed frequency in MHz as 10 kHz units rounded to the nearest 0.1 MHz
// (the leading decimal number of the text, single precision; no number is 0).
// Nothing for a value no preset can hold (not finite, or beyond any band by
// orders of magnitude): the caller treats it as out of range.
std::optional<int> TypedPresetValue(const CString& text);
// What may be typed of a frequency in MHz: its digits and one decimal point;
// every other character dropped (so no letter reaches TypedPresetValue).
CString FilterTypedFrequency(const CString& text);
