/*
 * Installs the Linux device backends: HID interfaces from hidraw nodes and the USB device list
 * from sysfs.
 */
#include "platform/device/real_backends.h"

#include "platform/device/hidraw_backend.h"
#include "platform/device/usb_sysfs.h"

namespace platform {

void InstallRealDeviceBackends() {
  SetHidBackend(MakeHidrawBackend());
  SetUsbDeviceListBackend(MakeSysfsUsbListBackend());
}

}  // namespace platform
