// The simulator behind the platform's device interfaces: the HID backend, the
// USB device list and the DFU engine, all over one virtual bus.
#pragma once

#include <memory>

#include "platform/device/dfu_backend.h"
#include "platform/device/hid_backend.h"
#include "platform/device/usb_list.h"
#include "sim/usb_bus.h"

namespace sim {

std::shared_ptr<platform::HidBackend> MakeHidBackend(std::shared_ptr<UsbBus> bus);
std::shared_ptr<platform::UsbDeviceListBackend> MakeUsbListBackend(std::shared_ptr<UsbBus> bus);
std::shared_ptr<platform::DfuBackend> MakeDfuBackend(std::shared_ptr<UsbBus> bus);

// Installs the three over the bus.
void InstallBackends(const std::shared_ptr<UsbBus>& bus);

// Installs them for its lifetime; the defaults (no devices) come back after.
class BackendScope {
 public:
  explicit BackendScope(const std::shared_ptr<UsbBus>& bus) { InstallBackends(bus); }
  ~BackendScope();
  BackendScope(const BackendScope&) = delete;
  BackendScope& operator=(const BackendScope&) = delete;
};

// The instance part of the names of a device's current attachment.
CString DeviceInstance(const UsbDevice& device);

}  // namespace sim
