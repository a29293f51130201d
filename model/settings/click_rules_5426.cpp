// The click rules of 0x5426 to 0x5621 groups.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules5426() { return {}; }
