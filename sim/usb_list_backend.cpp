// The USB device list of the simulator: every attached device, by port.
#include "sim/backends.h"
#include "sim/sim_lock.h"

namespace sim {

namespace {

// Adapts a simulated UsbBus to the platform's device-list backend interface; outside code gets one
// only through MakeUsbListBackend.
class SimUsbList final : public platform::UsbDeviceListBackend {
 public:
  explicit SimUsbList(std::shared_ptr<UsbBus> bus) : m_bus(std::move(bus)) {}

  bool List(std::vector<platform::UsbDeviceRecord>* devices) override {
    // Holds the simulator lock for the whole walk, so each record matches the bus at one moment.
    // The output is cleared first and the call never fails.
    Guard guard;
    devices->clear();
    for (const auto& device : m_bus->Devices()) {
      platform::UsbDeviceRecord record;
      record.vendorId = device->VendorId();
      record.productId = device->ProductId();
      record.revision = device->Revision();
      record.interfaces = device->UsbInterfaces();
      devices->push_back(std::move(record));
    }
    return true;
  }

 private:
  // Shared with the simulator that owns the bus, so devices attached after construction show up in
  // later lists.
  const std::shared_ptr<UsbBus> m_bus;
};

}  // namespace

std::shared_ptr<platform::UsbDeviceListBackend> MakeUsbListBackend(std::shared_ptr<UsbBus> bus) {
  return std::make_shared<SimUsbList>(std::move(bus));
}

}  // namespace sim
