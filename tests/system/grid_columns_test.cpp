// The settings grid's column widths: usual widths where the texts fit them,
// wider columns where they need more, and within the grid's width the usual
// widths give way before any text does; where nothing else helps, the names
// are cut rather than the values.
#include <gtest/gtest.h>

#include <algorithm>

#include "pages/settings/grid_columns.h"

namespace grid_columns_test {
namespace {

TEST(GridColumns, TakeTheirUsualWidthsOrWhatTheirTextsNeedWithinTheGrid) {
  struct Case {
    const char* what;
    int width;
    GridColumnNeeds needs;
    int name;
    int value;
  };
  const Case cases[] = {
      {"short texts: the usual widths, the rest at the right", 600, {200, 120}, 310, 170},
      {"long names: a wider name column", 600, {340, 120}, 340, 170},
      {"wide values: a wider value column", 600, {200, 230}, 310, 230},
      {"both long: the value column's usual width gives way", 500, {300, 100}, 310, 160},
      {"then the names' usual width", 490, {250, 200}, 260, 200},
      {"too narrow for both: the names are cut, the values stay whole", 400, {300, 200}, 170, 200},
      {"values wider than the grid: cut at its edge", 150, {50, 200}, 0, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GridColumnWidths widths = FitGridColumns(c.width, c.needs);
    EXPECT_EQ(widths.help, 30);
    EXPECT_EQ(widths.name, c.name);
    EXPECT_EQ(widths.value, c.value);
    EXPECT_LE(widths.help + widths.name + widths.value, std::max(c.width, 30));
  }
}

}  // namespace
}  // namespace grid_columns_test
