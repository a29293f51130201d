// The click rules of 0x5510.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules5510() { return {}; }
