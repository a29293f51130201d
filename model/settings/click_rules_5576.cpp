// The click rules of 0x5576, 0x5530, 0x5532, 0x5550, 0x3560 and 0x3570.
#include "model/settings/shared_clicks.h"

std::span<const ClickGroup> ClickRules5576() { return {}; }
