// HID interfaces of Linux hidraw nodes, through hidapi. Each top-level
// collection of a node is one interface, with a Windows-form path built from
// the device's vendor, product and interface numbers; the instance part names
// the node ("...#hidraw3#{...}"). Opening needs read and write permission on
// the node (see packaging/udev/70-varlo-helmets.rules).
#pragma once

#include <memory>

#include "platform/device/hid_backend.h"

namespace platform {

std::shared_ptr<HidBackend> MakeHidrawBackend();

}  // namespace platform
