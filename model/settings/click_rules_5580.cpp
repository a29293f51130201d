// The click rules of 0x5580 and 0x5570.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules5580() { return {}; }
