// What the FIRMWARE RESTORE page shows of an archived product on each
// settings sub-page: some of its six label/value rows, or its settings list.
#pragma once

#include <cstdint>

struct RestorePanelRows {
  std::uint8_t rows = 0;  // bit n-1 set: row n stays shown
  bool list = false;      // the settings list takes the rows' place

  constexpr bool ShowsRow(int row) const { return row >= 1 && row <= 6 && (rows >> (row - 1)) & 1; }
  friend constexpr bool operator==(const RestorePanelRows&, const RestorePanelRows&) = default;
};

// For the wizard's product id, the selected archived sub-page kind (0 when
// the product has no sub-pages) and the archived firmware major.minor. A
// product the table does not know shows neither rows nor list.
RestorePanelRows RestorePanelRowsFor(int productId, int subPageKind, int major, int minor);
