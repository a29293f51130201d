// The device header's name and firmware version lines for a recognised device
// in its normal mode: which of the record's versions a product shows, how a
// version reads, and the second unit's version after " / ".
#pragma once

#include "model/device_settings.h"
#include "model/firmware_version.h"
#include "model/header_rules.h"
#include "platform/cstring.h"

// A version as the header writes it: "v1.2", "v1.2rc3", "v1.2rc", "v1.2.3",
// and for product 0x3020 "v<type>.<number>.<major>.<minor>". Product 0 gives
// the form without any product's own rule.
CString FormatHeaderVersion(const FirmwareVersion& version, int productId);

// The name line: the device's name without a trailing version word (the part
// after the last blank, when the name holds a full stop and a blank); the
// partner edition's model name for product 0x4112.
CString DeviceHeaderName(const CDeviceSettings& device);

// The version line: the product's version, then " / " and the second unit's
// when the two units differ.
CString DeviceHeaderVersion(const CDeviceSettings& device);
