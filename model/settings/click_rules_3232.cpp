// The click rules of 0x3232 to 0x3118.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules3232() { return {}; }
