#include "pages/settings/grid_columns.h"

#include <algorithm>

namespace {

constexpr int kHelpWidth = 30;
constexpr int kUsualNameWidth = 310;
constexpr int kUsualValueWidth = 170;

}  // namespace

GridColumnWidths FitGridColumns(int width, const GridColumnNeeds& needs) {
  const int room = std::max(0, width - kHelpWidth);
  int value = std::max(needs.value, kUsualValueWidth);
  int name = std::max(needs.name, kUsualNameWidth);
  if (name + value > room) value = std::max(needs.value, room - name);
  if (name + value > room) name = std::max(needs.name, room - value);
  if (name + value > room) {
    // Too narrow for both: the values stay whole, the names give way.
    value = std::min(needs.value, room);
    name = room - value;
  }
  return GridColumnWidths{kHelpWidth, name, value};
}
