// The click rules of 0x3800 to 0x4050 groups.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules3800() { return {}; }
