// The click rules of 0x3211 group.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules3211() { return {}; }
