// Which rows, or the settings list, the FIRMWARE RESTORE page keeps for a
// product, a settings sub-page and an archived firmware version.
#include <gtest/gtest.h>

#include "model/product_catalogue.h"
#include "model/restore_panel_rows.h"

namespace {

constexpr RestorePanelRows Rows(int count) { return {static_cast<std::uint8_t>((1u << count) - 1u), false}; }
constexpr RestorePanelRows kList{0, true};
constexpr RestorePanelRows kNothing{0, false};
constexpr int kNoSubPages = 0;

TEST(RestorePanelRowsTest, RowsByProductSubPageAndArchivedVersion) {
  struct Case {
    int productId;
    int kind;
    int major, minor;
    RestorePanelRows shown;
  };
  const Case cases[] = {
      // The version bands of the first three groups, each up to its own bound.
      {0x4D10, SUBPAGE_BASIC, 3, 9, Rows(3)},
      {0x4D10, SUBPAGE_BASIC, 4, 0, Rows(4)},
      {0x4D10, SUBPAGE_BASIC, 4, 1, Rows(6)},
      {0x4D10, SUBPAGE_BASIC, 4, 2, Rows(5)},
      {0x4D10, SUBPAGE_BASIC, 5, 0, Rows(6)},
      {0x4D20, SUBPAGE_BASIC, 4, 1, Rows(5)},
      {0x4D20, SUBPAGE_BASIC, 4, 2, Rows(4)},
      {0x5080, SUBPAGE_BASIC, 12, 0, Rows(5)},
      {0x5020, SUBPAGE_BASIC, 4, 1, Rows(5)},
      {0x5020, SUBPAGE_BASIC, 4, 2, Rows(4)},
      {0x5070, SUBPAGE_BASIC, 5, 3, Rows(4)},
      {0x4D10, SUBPAGE_SPEED_DIAL, 4, 1, Rows(3)},
      {0x4D10, SUBPAGE_SECOND, 4, 1, Rows(6)},
      {0x2020, SUBPAGE_BASIC, 1, 0, Rows(5)},
      {0x2020, SUBPAGE_BASIC, 1, 1, Rows(6)},
      {0x4D35, SUBPAGE_BASIC, 1, 9, Rows(3)},
      {0x4D35, SUBPAGE_BASIC, 2, 0, Rows(4)},
      {0x4040, SUBPAGE_BASIC, 1, 0, Rows(1)},
      {0x4040, SUBPAGE_SPEED_DIAL, 1, 0, Rows(6)},
      {0x6430, SUBPAGE_BASIC, 1, 0, Rows(1)},
      {0x6121, SUBPAGE_BASIC, 1, 0, Rows(4)},
      {0x4120, SUBPAGE_BASIC, 1, 0, Rows(5)},
      {0x6490, SUBPAGE_BASIC, 1, 0, Rows(2)},
      // Rows that hold for every kind, no sub-pages included.
      {0x4030, SUBPAGE_SECOND, 1, 0, Rows(3)},
      {0x4030, kNoSubPages, 1, 0, Rows(3)},
      {0x4021, SUBPAGE_SPEED_DIAL, 1, 0, Rows(1)},
      {0x5210, kNoSubPages, 1, 0, Rows(2)},
      // The list products.
      {0x6042, SUBPAGE_BASIC, 1, 6, kList},
      {0x6042, SUBPAGE_SPEED_DIAL, 1, 6, Rows(3)},
      {0x6042, SUBPAGE_SECOND, 1, 6, Rows(6)},
      {0x6016, SUBPAGE_BASIC, 2, 0, kList},
      {0x6016, SUBPAGE_SECOND, 2, 0, {0b100111, false}},
      // Without sub-pages the rows stay and the list stays hidden.
      {0x4D10, kNoSubPages, 4, 1, Rows(6)},
      {0x6042, kNoSubPages, 1, 6, Rows(6)},
      // A product of no group: neither rows nor list.
      {0x1234, SUBPAGE_BASIC, 1, 0, kNothing},
      {0x1234, kNoSubPages, 1, 0, kNothing},
      {-1, SUBPAGE_BASIC, 1, 0, kNothing},
  };
  for (const Case& c : cases) {
    const RestorePanelRows shown = RestorePanelRowsFor(c.productId, c.kind, c.major, c.minor);
    EXPECT_EQ(shown, c.shown) << std::hex << "0x" << c.productId << std::dec << " kind " << c.kind << " v"
                              << c.major << "." << c.minor << ": rows " << int(shown.rows) << " list "
                              << shown.list;
  }
}

}  // namespace
