// The click rules of 0x4023 to 0x3264 groups.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules4023() { return {}; }
