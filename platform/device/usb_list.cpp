/*
 * Keeps the process-wide USB device-list backend in a slot guarded by g_mutex, with a default that
 * lists no devices, and turns device records into list entries and hardware-id strings. Setting a
 * null backend puts the empty default back.
 */
#include "platform/device/usb_list.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {

class NoUsbDevices final : public UsbDeviceListBackend {
 public:
  bool List(std::vector<UsbDeviceRecord>* devices) override {
    devices->clear();
    return true;
  }
};

std::mutex g_mutex;
std::shared_ptr<UsbDeviceListBackend>& Slot() {
  // The slot is allocated once and never destroyed, so it can still be used while static objects
  // are being destroyed.
  static auto* slot = new std::shared_ptr<UsbDeviceListBackend>(std::make_shared<NoUsbDevices>());
  return *slot;
}

// Upper-case hexadecimal with at least `digits` digits.
std::string Hex(unsigned value, int digits) {
  char text[16];
  // The value is zero-padded to `digits` and written wider if it needs more digits: 5 with 2
  // digits gives "05".
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

}  // namespace

std::shared_ptr<UsbDeviceListBackend> GetUsbDeviceListBackend() {
  std::lock_guard lock(g_mutex);
  return Slot();
}

void SetUsbDeviceListBackend(std::shared_ptr<UsbDeviceListBackend> backend) {
  std::lock_guard lock(g_mutex);
  Slot() = backend ? std::move(backend) : std::make_shared<NoUsbDevices>();
}

std::vector<UsbListEntry> ExpandUsbDeviceList(const std::vector<UsbDeviceRecord>& devices) {
  std::vector<UsbListEntry> entries;
  for (const UsbDeviceRecord& device : devices) {
    entries.push_back({device, -1});
    // Each device gets its own entry first; only non-root devices with two or more interfaces also
    // get one entry per interface, in the record's order.
    if (device.rootHub || device.interfaces.size() < 2) continue;
    for (int number : device.interfaces) entries.push_back({device, number});
  }
  return entries;
}

std::vector<std::string> UsbHardwareIds(const UsbListEntry& entry) {
  const UsbDeviceRecord& d = entry.device;
  if (d.rootHub) {
    // A bcdUSB of 0x0300 or above picks the USB 3 root-hub name; a root hub's ids use "&VID" with
    // no underscore.
    const std::string hub = d.usbVersion >= 0x0300 ? "USB\\ROOT_HUB30" : "USB\\ROOT_HUB20";
    const std::string ids = "&VID" + Hex(d.vendorId, 4) + "&PID" + Hex(d.productId, 4);
    return {hub + ids + "&REV" + Hex(d.revision, 4), hub + ids, hub};
  }
  const std::string ids = "USB\\VID_" + Hex(d.vendorId, 4) + "&PID_" + Hex(d.productId, 4);
  const std::string rev = "&REV_" + Hex(d.revision, 4);
  if (entry.interfaceNumber >= 0) {
    const std::string mi = "&MI_" + Hex(static_cast<unsigned>(entry.interfaceNumber), 2);
    return {ids + rev + mi, ids + mi};
  }
  return {ids + rev, ids};
}

}  // namespace platform
