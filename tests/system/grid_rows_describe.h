// The grid rows of a product as lines of text, for the tests that compare
// whole grids: one line per row.
#pragma once

#include <string>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/settings_rules_fixture.h"

namespace grid_rows_describe {

// A row as one line: the label, "on"/"off" for a switch or the selection
// and option count of a choice ("sel 10 of 10"), then " locked" when
// disabled and " no help" without its button.
inline std::string Describe(const GridRowModel& row) {
  std::string text = row.label.name;
  if (row.choice) {
    text += " sel " + std::to_string(row.selection) + " of " + std::to_string(row.options.size());
  } else {
    text += row.switchOn ? " on" : " off";
  }
  if (!row.enabled) text += " locked";
  if (!row.help) text += " no help";
  return text;
}

inline std::vector<std::string> Grid(const settings_fixture::Device& device, const CDeviceSettings& working) {
  std::vector<std::string> lines;
  for (const GridRowModel& row : BuildGridRows(device.Context(), working)) lines.push_back(Describe(row));
  return lines;
}

// Every row of the list but the one at index `drop`.
inline std::vector<std::string> Without(std::vector<std::string> rows, std::size_t drop) {
  rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(drop));
  return rows;
}

// A working copy for the newer units' grids: w0 with VOX phone, HD
// intercom, sidetone and station guide on, the voice prompt and Audio Boost
// bits set (Disable), noise reduction clear (Enable), VOX intercom off; w1
// with the intercom audio mix on, volume management off, VOX sensitivity 3,
// smart volume 1, Veilmix sensitivity 5; w3 with HD voice off, language 2,
// equaliser 3; w4 with the second partner speakers (9), the first partner
// microphone (8), the voice assistant off and Reach-Out on.
inline CDeviceSettings NewerUnitRecord() {
  CDeviceSettings working;
  working.m_words[0] = 1 << 0 | 1 << 3 | 1 << 8 | 1 << 10 | 1 << 11 | 1 << 12;
  working.m_words[1] = 1 << 11;
  working.SetVoxSensitivityW1At0To2(3);
  working.SetSmartVolumeW1At3To5(1);
  working.SetVeilmixSensitivityW1At7To9(5);
  working.SetDeviceLanguageW3At0To3(2);
  working.SetAudioEqualizerW3At11To14(3);
  working.m_words[4] = 9 | 8 << 4 | 1 << 9;
  return working;
}

// The lines of rows, then those of tail.
inline std::vector<std::string> Joined(std::vector<std::string> rows, const std::vector<std::string>& tail) {
  rows.insert(rows.end(), tail.begin(), tail.end());
  return rows;
}

}  // namespace grid_rows_describe
