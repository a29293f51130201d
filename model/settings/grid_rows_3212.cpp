/*
 * Contributes no grid group rows; the returned span is empty.
 */
#include "model/settings/grid_rows.h"

std::span<const GridGroupRow> GridRows3212() { return {}; }
