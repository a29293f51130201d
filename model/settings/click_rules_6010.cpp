// The click rules of 0x6010 to 0x6036.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules6010() { return {}; }
