/*
 * Swaps the platform's HID, USB list and DFU backends for ones over a simulated bus, and clears
 * them when the scope ends.
 */
#include "sim/backends.h"

#include "sim/sim_lock.h"

namespace sim {

void InstallBackends(const std::shared_ptr<UsbBus>& bus) {
  platform::SetHidBackend(MakeHidBackend(bus));
  platform::SetUsbDeviceListBackend(MakeUsbListBackend(bus));
  platform::SetDfuBackend(MakeDfuBackend(bus));
}

BackendScope::~BackendScope() {
  platform::SetHidBackend(nullptr);
  platform::SetUsbDeviceListBackend(nullptr);
  platform::SetDfuBackend(nullptr);
}

CString DeviceInstance(const UsbDevice& device) {
  // Holds the simulator lock while reading the attachment and the port.
  Guard guard;
  return CString::Formatted(L"5&%llx&0&%d", static_cast<unsigned long long>(device.Attachment()), device.Port());
}

}  // namespace sim
