// The FM radio block of the settings record: bands by region and the reset
// of the presets.
#include "model/device_settings.h"
#include "model/product_ids.h"

// Regions: Worldwide, Americas, Asia, Australia, Europe, Japan.
const int FmBandTable[3][6] = {
    {7600, 8750, 8750, 8750, 8750, 7600},        // lowest
    {10800, 10790, 10800, 10790, 10800, 9500},   // highest
    {10, 20, 10, 20, 10, 10},                    // channel step
};

int CheckFmFrequency(int region, int frequency) {
  // The region comes from a device or an archive: one without a band has no
  // valid frequency.
  if (region < 0 || region >= kFmRegionCount) return 1;
  const int lowest = FmBandTable[0][region];
  const int highest = FmBandTable[1][region];
  const int step = FmBandTable[2][region];
  if (frequency < lowest || frequency > highest) return 1;
  return frequency % step == lowest % step ? 0 : 2;
}

// The firmware (major, minor) from which kProductFmRegionByFirmware resets to
// the Americas region; every other product and older firmware reset to 0.
constexpr FirmwareRange kFmAmericasFirmware = FromFirmware(1, 1);

void CDeviceSettings::ResetFmPresets(int productId, int fwMajor, int fwMinor) {
  const bool americas = productId == kProductFmRegionByFirmware && kFmAmericasFirmware.Contains(fwMajor, fwMinor);
  m_words[kWordFmRegion] = americas ? 1 : 0;
  for (int i = 0; i < kFmPresetCount; ++i) m_words[kWordFmFirstPreset + i] = 0;
  m_words[kWordFmRds] = 0;
}
