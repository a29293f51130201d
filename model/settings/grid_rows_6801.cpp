/*
 * Product 0x6801 has no settings grid rows; its getter returns an empty span.
 */
#include "model/settings/grid_rows.h"

std::span<const GridGroupRow> GridRows6801() { return {}; }
