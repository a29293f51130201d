// The USB device list read from Linux sysfs.
#pragma once

#include <memory>
#include <string>

#include "platform/device/usb_list.h"

namespace platform {

// Lists the devices under root (each "<bus>-<ports>" or "usb<bus>" folder
// with idVendor, idProduct and bcdDevice; interface folders "<device>:<c>.<i>"
// give the interface numbers), ordered by bus and port path with each bus's
// root hub first. Tests point root at a fixture tree.
std::shared_ptr<UsbDeviceListBackend> MakeSysfsUsbListBackend(std::string root = "/sys/bus/usb/devices");

}  // namespace platform
