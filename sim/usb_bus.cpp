/*
 * Simulates devices and a bus whose plugs, unplugs and re-enumerations are timed events. Every
 * look at the bus first runs ApplyDue, which applies the due events by due time and then by
 * scheduling order. Attach gives each attachment a fresh global number and a port kept across
 * enumerations. Detach zeroes that number and resets the HID functions. Accessors take the
 * recursive simulator lock, and each applied change calls Changed.
 */
#include "sim/usb_bus.h"

#include <algorithm>
#include <set>

#include "platform/clock.h"
#include "sim/dfu_function.h"
#include "sim/sim_lock.h"

namespace sim {

UsbDevice::UsbDevice(WORD vendorId, WORD productId, WORD revision)
    : m_vendorId(vendorId), m_productId(productId), m_revision(revision) {}

UsbDevice::~UsbDevice() = default;

WORD UsbDevice::VendorId() const {
  Guard guard;
  return m_vendorId;
}

WORD UsbDevice::ProductId() const {
  Guard guard;
  return m_productId;
}

WORD UsbDevice::Revision() const {
  Guard guard;
  return m_revision;
}

void UsbDevice::SetProductId(WORD productId) {
  Guard guard;
  m_productId = productId;
  Changed();
}

std::shared_ptr<HidFunction> UsbDevice::AddHid(const HidFunctionConfig& config,
                                               std::shared_ptr<Personality> personality) {
  Guard guard;
  auto function = std::make_shared<HidFunction>(config, std::move(personality));
  m_hid.push_back(function);
  return function;
}

std::vector<std::shared_ptr<HidFunction>> UsbDevice::HidFunctions() const {
  Guard guard;
  return m_hid;
}

std::shared_ptr<HidFunction> UsbDevice::VendorFunction() const {
  Guard guard;
  for (const auto& function : m_hid) {
    if (function->Config().usagePage == 0xFF00 && function->Config().usage == 1) return function;
  }
  return nullptr;
}

DfuFunction& UsbDevice::EnableDfu() {
  Guard guard;
  if (!m_dfu) m_dfu = std::make_unique<DfuFunction>();
  return *m_dfu;
}

DfuFunction* UsbDevice::Dfu() const {
  Guard guard;
  return m_dfu.get();
}

bool UsbDevice::Attached() const {
  Guard guard;
  // Applies due events first, so a plug due at the current time already counts.
  if (auto bus = m_bus.lock()) bus->ApplyDue();
  return m_attachment != 0;
}

std::uint64_t UsbDevice::Attachment() const {
  Guard guard;
  if (auto bus = m_bus.lock()) bus->ApplyDue();
  return m_attachment;
}

std::shared_ptr<UsbBus> UsbDevice::Bus() const {
  Guard guard;
  return m_bus.lock();
}

int UsbDevice::Port() const {
  Guard guard;
  return m_port;
}

std::vector<int> UsbDevice::UsbInterfaces() const {
  Guard guard;
  std::vector<int> numbers;
  for (const auto& function : m_hid) {
    const int number = function->Config().usbInterface;
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
  }
  return numbers;
}

std::uint64_t NextAttachmentNumber() {
  // Starts at 0 and is incremented before use, so the first number is 1 and 0 stays free to mean
  // off the bus.
  static std::uint64_t next = 0;  // guarded by the simulator lock
  Guard guard;
  return ++next;
}

// Attach stores weak_from_this, which gives a usable pointer only for a bus owned by a shared_ptr.
std::shared_ptr<UsbBus> UsbBus::Create() { return std::shared_ptr<UsbBus>(new UsbBus()); }

void UsbBus::Schedule(Event event) {
  Guard guard;
  // The order breaks ties: Plug(d) then Unplug(d), both with afterMs 0, attach d and then detach
  // it.
  event.order = m_nextOrder++;
  m_events.push_back(std::move(event));
  ApplyDue();
  Changed();
}

void UsbBus::Plug(const std::shared_ptr<UsbDevice>& device, DWORD afterMs) {
  Schedule({platform::Now() + afterMs, 0, device, true, std::nullopt, 0});
}

void UsbBus::Unplug(const std::shared_ptr<UsbDevice>& device, DWORD afterMs) {
  Schedule({platform::Now() + afterMs, 0, device, false, std::nullopt, 0});
}

void UsbBus::Reenumerate(const std::shared_ptr<UsbDevice>& device, const Reenumeration& how) {
  // One Guard spans both events; the nested Guards in Schedule rely on the mutex being recursive.
  Guard guard;
  const std::uint64_t leave = platform::Now() + how.leaveAfterMs;
  Schedule({leave, 0, device, false, std::nullopt, 0});
  // The return time counts from the leave time: leaveAfterMs 500 and returnAfterMs 3000 bring the
  // device back 3500 ms from now.
  Schedule({leave + how.returnAfterMs, 0, device, true, how.productId, 0});
}

void UsbBus::Replace(const std::shared_ptr<UsbDevice>& device, const std::shared_ptr<UsbDevice>& replacement,
                     DWORD leaveAfterMs, DWORD returnAfterMs) {
  Guard guard;
  const std::uint64_t leave = platform::Now() + leaveAfterMs;
  // A device never plugged gets its port now, so the replacement's attach event can carry that
  // port.
  if (device->m_port == 0) device->m_port = m_nextPort++;
  Schedule({leave, 0, device, false, std::nullopt, 0});
  Schedule({leave + returnAfterMs, 0, replacement, true, std::nullopt, device->m_port});
}

std::vector<std::shared_ptr<UsbDevice>> UsbBus::Devices() {
  Guard guard;
  ApplyDue();
  return m_attached;
}

std::uint64_t UsbBus::NextChange() {
  Guard guard;
  std::uint64_t next = platform::kForever;
  for (const Event& event : m_events) next = std::min(next, event.due);
  return next;
}

void UsbBus::SetFaultPlan(FaultPlan plan) {
  Guard guard;
  m_plan = plan;
  m_requests = 0;
  m_delivered = 0;
}

int UsbBus::HostRequests() const {
  Guard guard;
  return m_requests;
}

int UsbBus::DeliveredRequests() const {
  Guard guard;
  return m_delivered;
}

RequestFault UsbBus::FaultInForce() const {
  // Compared after CountRequest's increment: fromRequest 3 lets requests 1 and 2 through and
  // faults the third onward; 0 or 1 faults from the first request.
  const bool due = m_plan.fault != RequestFault::None && m_requests >= m_plan.fromRequest;
  return due ? m_plan.fault : RequestFault::None;
}

RequestFault UsbBus::CountRequest(const std::shared_ptr<UsbDevice>& device) {
  ++m_requests;
  const RequestFault fault = FaultInForce();
  if (fault == RequestFault::Unplug) {
    // Dropping the device's pending events keeps a scheduled plug or re-enumeration from bringing
    // it back.
    std::erase_if(m_events, [&](const Event& event) { return event.device == device; });
    Detach(device);
    Changed();
  }
  if (fault != RequestFault::WriteFails && fault != RequestFault::Unplug) ++m_delivered;
  return fault;
}

void UsbBus::ApplyDue() {
  Guard guard;
  const std::uint64_t now = platform::Now();
  for (;;) {
    auto due = std::min_element(m_events.begin(), m_events.end(), [](const Event& a, const Event& b) {
      return std::tie(a.due, a.order) < std::tie(b.due, b.order);
    });
    // Each pass takes the earliest event by (due, order) and stops once none is due at now.
    if (due == m_events.end() || due->due > now) return;
    Event event = std::move(*due);
    m_events.erase(due);
    if (event.attach) Attach(event.device, event.port, event.productId);
    else Detach(event.device);
    Changed();
  }
}

void UsbBus::Attach(const std::shared_ptr<UsbDevice>& device, int port, std::optional<WORD> productId) {
  auto previous = device->m_bus.lock();
  // A device still listed on another bus is removed there. One already on this bus is detached
  // first, so it is listed once and gets a new attachment number.
  if (previous && previous.get() != this) previous->Detach(device);
  else if (device->m_attachment != 0) Detach(device);
  if (productId) device->m_productId = *productId;
  if (port != 0) device->m_port = port;
  // The port comes from the event if given, else the device's kept port, else the next new one.
  if (device->m_port == 0) device->m_port = m_nextPort++;
  device->m_attachment = NextAttachmentNumber();
  device->m_bus = weak_from_this();
  m_attached.push_back(device);
  std::stable_sort(m_attached.begin(), m_attached.end(),
                   [](const auto& a, const auto& b) { return a->m_port < b->m_port; });
}

void UsbBus::Detach(const std::shared_ptr<UsbDevice>& device) {
  // A device not listed is left as it is, attachment number included.
  if (std::erase(m_attached, device) == 0) return;
  device->m_attachment = 0;
  for (const auto& function : device->m_hid) function->Reset();
}

}  // namespace sim
