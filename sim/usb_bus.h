// A virtual USB bus on the layer's clock. Devices are plugged, unplugged and
// enumerate again after delays; every change is due at a time of the clock
// and takes effect when anybody looks at the bus from then on, so tests on
// the virtual clock see it exactly when it is due. Several devices may be
// attached at once; they are listed by port, in the order they were first
// plugged.
//
// A device that leaves the bus loses its pending replies, and every handle
// and connection made to it before fails from then on, also after it is
// back: each attachment has its own instance number.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/types.h"
#include "sim/hid_function.h"

namespace sim {

class DfuFunction;
class UsbBus;

class UsbDevice : public std::enable_shared_from_this<UsbDevice> {
 public:
  UsbDevice(WORD vendorId, WORD productId, WORD revision = 0x0100);
  ~UsbDevice();

  WORD VendorId() const;
  WORD ProductId() const;
  WORD Revision() const;
  // Takes effect at once; use the bus to change it by enumerating again.
  void SetProductId(WORD productId);

  // Adds a HID top-level collection; collections are listed in the order added.
  std::shared_ptr<HidFunction> AddHid(const HidFunctionConfig& config,
                                      std::shared_ptr<Personality> personality = nullptr);
  std::vector<std::shared_ptr<HidFunction>> HidFunctions() const;
  // The first collection with the vendor usage (0xFF00, 1), or null.
  std::shared_ptr<HidFunction> VendorFunction() const;

  // Makes the device reachable through the DFU engine (persistent store and
  // firmware activities).
  DfuFunction& EnableDfu();
  DfuFunction* Dfu() const;

  bool Attached() const;
  // Changes on every plug; 0 while off the bus.
  std::uint64_t Attachment() const;
  // The bus it was last plugged into.
  std::shared_ptr<UsbBus> Bus() const;
  // Its place on the bus (kept across enumerations); 0 before the first plug.
  int Port() const;
  // The USB interface numbers of its HID collections, in order.
  std::vector<int> UsbInterfaces() const;

 private:
  friend class UsbBus;
  WORD m_vendorId;
  WORD m_productId;
  WORD m_revision;
  std::vector<std::shared_ptr<HidFunction>> m_hid;
  std::unique_ptr<DfuFunction> m_dfu;
  std::uint64_t m_attachment = 0;
  int m_port = 0;
  std::weak_ptr<UsbBus> m_bus;
};

// A fault for fault-injection sweeps: from the n-th host request on (1-based,
// counted over every device of the bus: HID reports sent, persistent-store
// reads and writes, DFU activities), every request meets it.
enum class RequestFault {
  None,
  WriteFails,   // requests fail and never reach the device
  ReadFails,    // requests arrive; every read of a reply fails
  Silence,      // requests arrive and act, but nothing answers
  BusyForever,  // requests arrive; their replies say busy forever
  Unplug,       // the device addressed leaves the bus for good
};
struct FaultPlan {
  RequestFault fault = RequestFault::None;
  int fromRequest = 0;
};

struct Reenumeration {
  DWORD leaveAfterMs = 0;         // from now until the device drops off the bus
  DWORD returnAfterMs = 1000;     // from then until it is back
  std::optional<WORD> productId;  // its product id when it comes back
};

class UsbBus : public std::enable_shared_from_this<UsbBus> {
 public:
  static std::shared_ptr<UsbBus> Create();

  void Plug(const std::shared_ptr<UsbDevice>& device, DWORD afterMs = 0);
  void Unplug(const std::shared_ptr<UsbDevice>& device, DWORD afterMs = 0);
  // Leaves and comes back, for instance in its boot form (product id | 0x8000).
  void Reenumerate(const std::shared_ptr<UsbDevice>& device, const Reenumeration& how);
  // The device leaves and another takes its port (a loader with its own product id).
  void Replace(const std::shared_ptr<UsbDevice>& device, const std::shared_ptr<UsbDevice>& replacement,
               DWORD leaveAfterMs, DWORD returnAfterMs);

  // Thread-safe. Counting starts over with each plan.
  void SetFaultPlan(FaultPlan plan);
  // Host requests counted since the plan was set, and those that reached a
  // device (every request but a failed write or one to a pulled device).
  int HostRequests() const;
  int DeliveredRequests() const;
  // For the backends, with the simulator lock held: counts one request to
  // the device and returns the fault it meets (an Unplug has already pulled
  // the device); FaultInForce is what a read meets.
  RequestFault CountRequest(const std::shared_ptr<UsbDevice>& device);
  RequestFault FaultInForce() const;

  // The attached devices, by port.
  std::vector<std::shared_ptr<UsbDevice>> Devices();
  // When the next scheduled change is due (platform::kForever: none).
  std::uint64_t NextChange();
  // Applies the changes that are due; called by everything that looks at the
  // bus. Needs the simulator lock.
  void ApplyDue();

 private:
  struct Event {
    std::uint64_t due;
    std::uint64_t order;
    std::shared_ptr<UsbDevice> device;
    bool attach;
    std::optional<WORD> productId;
    int port;  // attach: the port to take (0: the device's own or a new one)
  };

  void Schedule(Event event);
  void Attach(const std::shared_ptr<UsbDevice>& device, int port, std::optional<WORD> productId);
  void Detach(const std::shared_ptr<UsbDevice>& device);

  FaultPlan m_plan;
  int m_requests = 0;
  int m_delivered = 0;
  std::vector<std::shared_ptr<UsbDevice>> m_attached;
  std::vector<Event> m_events;
  std::uint64_t m_nextOrder = 0;
  int m_nextPort = 1;
};

// Every attachment on every bus gets a number of its own.
std::uint64_t NextAttachmentNumber();

}  // namespace sim
