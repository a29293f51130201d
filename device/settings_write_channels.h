// The vendor HID interfaces a settings page's SAVE talks to: the wizard's
// handles where the recognition opened them, else the product's own
// interfaces, opened for the save and closed after it. Their presence is
// the check that the recognised product is attached.
#pragma once

#include "model/device_settings.h"
#include "model/unit_version_check.h"
#include "platform/types.h"

// What a settings page's SAVE is given to reach the device.
struct SettingsWriteTarget {
  int productId = 0;  // the product the wizard recognised
  int usbStatus = 0;  // the USB product id the recognition saw
  // The wizard's HID handles; a null one (recognised over the persistent
  // store) is stood in for by the product's interface.
  HANDLE* first = nullptr;
  HANDLE* second = nullptr;
};

class SettingsWriteChannels {
 public:
  explicit SettingsWriteChannels(const SettingsWriteTarget& target);
  ~SettingsWriteChannels();
  SettingsWriteChannels(const SettingsWriteChannels&) = delete;
  SettingsWriteChannels& operator=(const SettingsWriteChannels&) = delete;

  // The product's vendor interface is attached.
  bool Present() const { return m_present; }
  HANDLE* First() { return m_first; }
  HANDLE* Second() { return m_second; }
  // The units report the versions of the record that the check names (a
  // unit that does not answer reports 1.0); only equality passes.
  bool VersionsMatch(UnitVersionCheck check, const CDeviceSettings& recorded);
  // The status request on the first interface answers 0: the device takes
  // blocks now.
  bool ReadyForBlocks();

 private:
  HANDLE m_own[2] = {};
  bool m_present = false;
  HANDLE* m_first;
  HANDLE* m_second;
};
