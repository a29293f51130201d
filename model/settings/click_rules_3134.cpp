// The click rules of 0x3134 group.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules3134() { return {}; }
