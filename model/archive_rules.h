// The settings archives the FIRMWARE RESTORE page does not offer: those of
// products whose firmware of that time cannot be restored.
#pragma once

#include "model/device_settings.h"

// True when the archived record may be offered for a restore.
bool IsArchiveOffered(const CDeviceSettings& archived);
