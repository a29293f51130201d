// The click rules of 0x3112 group.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules3112() { return {}; }
