// The HID interfaces of the simulator: every collection of every attached
// device, by port and then in the order the device declares them.
#include <algorithm>

#include "platform/clock.h"
#include "platform/device/hid_path.h"
#include "platform/last_error.h"
#include "platform/thread.h"
#include "sim/backends.h"
#include "sim/sim_lock.h"

namespace sim {

namespace {

// Sets the thread's last error and returns false, so each failure path below fits in one return
// statement.
bool Fail(DWORD error) {
  SetLastError(error);
  return false;
}

// Keeps the description handed to callers together with the device and function behind it, so Open
// can build a connection straight from the entry whose path matched.
struct Interface {
  platform::HidInterfaceInfo info;
  std::shared_ptr<UsbDevice> device;
  std::shared_ptr<HidFunction> function;
};

// Walks the devices in the bus's order and, within each, the functions in the order the device
// lists them, under the lock, so paths and numbering come from one consistent view of the bus.
std::vector<Interface> ListInterfaces(UsbBus& bus) {
  Guard guard;
  std::vector<Interface> result;
  for (const auto& device : bus.Devices()) {
    const auto functions = device->HidFunctions();
    // Only a device with more than one USB interface puts the interface number into the path; a
    // single-interface device gets -1 there.
    const bool composite = device->UsbInterfaces().size() > 1;
    for (const auto& function : functions) {
      const int number = function->Config().usbInterface;
      const auto sameInterface = [&](const auto& f) { return f->Config().usbInterface == number; };
      const auto shared = std::count_if(functions.begin(), functions.end(), sameInterface);
      platform::HidPathParts parts;
      parts.vendorId = device->VendorId();
      parts.productId = device->ProductId();
      parts.interfaceNumber = composite ? number : -1;
      // Collections sharing a USB interface are numbered 1-based by position among themselves:
      // with functions on interfaces {0, 0, 1}, the second one on interface 0 counts one match in
      // [first, position) and gets collection 2, while the one on interface 1 leaves collection
      // unset.
      if (shared > 1) {
        const auto first = std::find_if(functions.begin(), functions.end(), sameInterface);
        const auto position = std::find(functions.begin(), functions.end(), function);
        parts.collection = 1 + static_cast<int>(std::count_if(first, position, sameInterface));
      }
      // The attachment value in hex and the interface number as four hex digits go into the
      // instance part, so a different Attachment() value gives a different path for the same
      // collection.
      parts.instance = CString::Formatted(L"7&%llx&0&%04x", static_cast<unsigned long long>(device->Attachment()),
                                          static_cast<unsigned>(number));
      Interface entry;
      entry.info.path = platform::FormatHidDevicePath(parts);
      entry.info.vendorId = device->VendorId();
      entry.info.productId = device->ProductId();
      entry.info.versionNumber = device->Revision();
      entry.info.caps = function->Capabilities();
      entry.device = device;
      entry.function = function;
      result.push_back(std::move(entry));
    }
  }
  return result;
}

// A handle on one function that remembers the device's attachment value at open; every operation
// checks it against the current one before doing anything.
class SimHidConnection final : public platform::HidConnection {
 public:
  SimHidConnection(std::shared_ptr<UsbBus> bus, std::shared_ptr<UsbDevice> device,
                   std::shared_ptr<HidFunction> function)
      : m_bus(std::move(bus)), m_device(std::move(device)), m_function(std::move(function)),
        m_attachment(m_device->Attachment()) {}

  // Once the device's attachment value no longer matches the one recorded at open, every operation
  // on this handle fails with ERROR_DEVICE_NOT_CONNECTED.
  bool IsPresent() override {
    Guard guard;
    return m_device->Attachment() == m_attachment;
  }

  bool Write(const BYTE* report, std::size_t size) override { return Send(HidOp::Write, report, size); }
  bool SetOutputReport(const BYTE* report, std::size_t size) override {
    return Send(HidOp::SetOutputReport, report, size);
  }

  // Presence is checked before the bus's ReadFails fault, so an unplugged device reports
  // not-connected rather than a general failure.
  bool GetInputReport(BYTE* report, std::size_t size) override {
    Guard guard;
    if (!IsPresent()) return Fail(ERROR_DEVICE_NOT_CONNECTED);
    if (m_bus->FaultInForce() == RequestFault::ReadFails) return Fail(ERROR_GEN_FAILURE);
    return m_function->HostGetInputReport(report, size);
  }

  // Tries a read under the lock; when nothing is ready it takes the earlier of the reply's ready
  // time and the bus's next change, drops the lock, checks cancellation, stop and deadline, then
  // sleeps until a generation change or that time and tries again.
  bool Read(BYTE* report, std::size_t size, std::uint64_t deadline, const std::atomic<bool>& cancelled) override {
    platform::Clock& clock = platform::GetClock();
    const std::function<bool()> stop = platform::StopCondition();
    for (;;) {
      std::uint64_t wake;
      {
        Guard guard;
        if (!IsPresent()) return Fail(ERROR_DEVICE_NOT_CONNECTED);
        if (m_bus->FaultInForce() == RequestFault::ReadFails) return Fail(ERROR_GEN_FAILURE);
        bool failed = false;
        std::uint64_t nextReady = platform::kForever;
        if (m_function->HostRead(report, size, &nextReady, &failed)) return true;
        if (failed) return false;
        wake = std::min(nextReady, m_bus->NextChange());
      }
      // Cancellation and stop are checked before the deadline, so a cancelled read reports
      // ERROR_OPERATION_ABORTED even when it has also timed out.
      if (cancelled || platform::StopRequested()) return Fail(ERROR_OPERATION_ABORTED);
      if (clock.Now() >= deadline) return Fail(ERROR_TIMEOUT);
      // Wakes for a reply written meanwhile, a close, shutdown, or the next
      // change of the bus or of the reply queue.
      const std::uint64_t generation = Generation();
      // The wait ends early when the function's generation moves past the value just read, so a
      // new reply, script change or reset retries at once instead of at min(deadline, wake).
      clock.WaitUntil([&] { return cancelled || stop() || Generation() != generation; },
                      std::min(deadline, wake));
    }
  }

 private:
  // Bus faults for output reports are applied inside HostSend through the bus's request count, not
  // here.
  bool Send(HidOp op, const BYTE* report, std::size_t size) {
    Guard guard;
    if (!IsPresent()) return Fail(ERROR_DEVICE_NOT_CONNECTED);
    return m_function->HostSend(op, report, size, *m_bus, m_device);
  }

  // Takes the lock itself because the wait predicate in Read calls it without the lock held.
  std::uint64_t Generation() {
    Guard guard;
    return m_function->Generation();
  }

  const std::shared_ptr<UsbBus> m_bus;
  const std::shared_ptr<UsbDevice> m_device;
  const std::shared_ptr<HidFunction> m_function;
  const std::uint64_t m_attachment;
};

class SimHidBackend final : public platform::HidBackend {
 public:
  explicit SimHidBackend(std::shared_ptr<UsbBus> bus) : m_bus(std::move(bus)) {}

  std::vector<platform::HidInterfaceInfo> Enumerate() override {
    std::vector<platform::HidInterfaceInfo> result;
    for (Interface& entry : ListInterfaces(*m_bus)) result.push_back(std::move(entry.info));
    return result;
  }

  // Paths match case-insensitively and the first match wins; only a read-write open consults the
  // function's Open fault, so a refused collection can still be opened read-only.
  std::unique_ptr<platform::HidConnection> Open(const CString& path, bool readWrite) override {
    Guard guard;
    for (Interface& entry : ListInterfaces(*m_bus)) {
      if (entry.info.path.CompareNoCase(path) != 0) continue;
      // Like Windows with keyboards: a refused collection still opens for its attributes.
      if (readWrite && !entry.function->HostOpen()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
      }
      return std::make_unique<SimHidConnection>(m_bus, entry.device, entry.function);
    }
    // No listed interface has this path, including one whose device has been reattached under a
    // different instance.
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }

 private:
  const std::shared_ptr<UsbBus> m_bus;
};

}  // namespace

std::shared_ptr<platform::HidBackend> MakeHidBackend(std::shared_ptr<UsbBus> bus) {
  return std::make_shared<SimHidBackend>(std::move(bus));
}

}  // namespace sim
