// The click rules of 0x3127 to 0x5592 groups.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules3127() { return {}; }
