// A USB device list that answers with the devices it was given (or says the
// list cannot be read), for tests that need the system's device list to hold
// exactly these.
#pragma once

#include <utility>
#include <vector>

#include "platform/device/usb_list.h"

namespace test_tools {

class FixedUsbList final : public platform::UsbDeviceListBackend {
 public:
  explicit FixedUsbList(std::vector<platform::UsbDeviceRecord> devices, bool available = true)
      : m_devices(std::move(devices)), m_available(available) {}
  bool List(std::vector<platform::UsbDeviceRecord>* devices) override {
    *devices = m_devices;
    return m_available;
  }

 private:
  std::vector<platform::UsbDeviceRecord> m_devices;
  bool m_available;
};

}  // namespace test_tools
