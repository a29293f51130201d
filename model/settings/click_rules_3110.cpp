// The click rules of 0x3110, 0x3146 and 0x3140.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules3110() { return {}; }
