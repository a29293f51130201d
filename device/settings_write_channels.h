// The vendor HID interfaces a settings page's SAVE talks to: the handles the
// recognition opened on the unit it saw, and only those. A product the
// recognition found through its persistent store has none open; any unit of
// the product could answer on its interface, so its HID save is refused
// before a request is sent.
#pragma once

#include "model/device_settings.h"
#include "model/unit_version_check.h"
#include "platform/types.h"

// What a settings page's SAVE is given to reach the device.
struct SettingsWriteTarget {
  int productId = 0;  // the product the wizard recognised
  int usbStatus = 0;  // the USB product id the recognition saw
  // The wizard's HID handles; closed (null) when the recognition went
  // through the persistent store.
  HANDLE* first = nullptr;
  HANDLE* second = nullptr;
};

class SettingsWriteChannels {
 public:
  explicit SettingsWriteChannels(const SettingsWriteTarget& target) : m_first(target.first), m_second(target.second) {}

  // The recognition left the unit's interface open.
  bool Present() const { return m_first != nullptr && *m_first != nullptr; }
  HANDLE* First() { return m_first; }
  HANDLE* Second() { return m_second; }
  // The units report the versions of the record that the check names (a
  // unit that does not answer reports 1.0); only equality passes.
  bool VersionsMatch(UnitVersionCheck check, const CDeviceSettings& recorded);
  // The status request on the first interface answers 0: the device takes
  // blocks now.
  bool ReadyForBlocks();

 private:
  HANDLE* m_first;
  HANDLE* m_second;
};
