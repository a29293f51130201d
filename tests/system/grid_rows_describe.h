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

}  // namespace grid_rows_describe
