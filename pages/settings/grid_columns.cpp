/*
 * Fits a settings row's name and value columns into a given width, giving way in a fixed order.
 * FitGridColumns does this with the settings grid's usual widths.
 */
#include "pages/settings/grid_columns.h"

#include <algorithm>

namespace {

constexpr GridColumnWidths kUsualGridColumns{30, 310, 170};

}  // namespace

GridColumnWidths FitColumns(int width, const GridColumnWidths& usual, const GridColumnNeeds& needs) {
  const int room = std::max(0, width - usual.help);
  int value = std::max(needs.value, usual.value);
  int name = std::max(needs.name, usual.name);
  // Worked example: width 400 with needs {200, 100} gives room 370 and first 310 + 170 = 480;
  // value drops to max(100, 60) = 100, then name to max(200, 270) = 270, and 270 + 100 fits.
  if (name + value > room) value = std::max(needs.value, room - name);
  if (name + value > room) name = std::max(needs.name, room - value);
  if (name + value > room) {
    // Too narrow for both: the values stay whole, the names give way.
    value = std::min(needs.value, room);
    name = room - value;
  }
  return GridColumnWidths{usual.help, name, value};
}

GridColumnWidths FitGridColumns(int width, const GridColumnNeeds& needs) {
  return FitColumns(width, kUsualGridColumns, needs);
}
