// The click rules of 0x5410 to 0x5420.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules5410() { return {}; }
