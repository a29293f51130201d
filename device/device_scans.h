// Device scans: how many of the maker's USB devices are attached, and opening
// the vendor HID interfaces of the HID-family products and of the two-unit
// device. UI-free: the recognition page wires the results into the wizard.
#pragma once

#include "model/device_settings.h"
#include "platform/types.h"

// The product id a USB hardware id names ("USB\VID_7C35&PID_4D10&REV_0100",
// any case) when its vendor is the maker; -1 otherwise.
long MakerProductIdOfHardwareId(const char* hardwareId);

// The maker's attached USB devices whose product ids the count includes
// (model/device_scan_rules.h); the first maxPids of their ids go to pids.
// Devices beyond maxPids are counted too. 0 when the list cannot be made.
// alsoCounted, when not 0, counts one id more (a loader a device switched to).
int CountAttachedUsbDevices(int* pids, int maxPids, int alsoCounted = 0);

// Opens the vendor interface of the first present HID-family device into
// *first and reports its product id. Found once *first is set and *second is
// not; a handle it stores in *first is the caller's to close.
bool OpenHidFamilyInterface(HANDLE* first, HANDLE* second, int* productId);

// Opens the two units of a two-unit device: the first interface found goes to
// *first while it is empty, with its version in the record's m_firmware and
// m_secondFirmware, the next to *second with its version in m_thirdFirmware.
// True once both handles are set; handles already opened stay with the caller.
bool OpenTwoUnitInterfaces(HANDLE* first, HANDLE* second, CDeviceSettings& record);

// The hardware variant byte of a device (block 5, word 0's low byte), asked
// twice before it gives 0.
int ReadHidHardwareVariant(HANDLE* h);

// Opens the first two vendor interfaces of a product, in the system's order,
// into *first and *second (null when missing). True when the first is open.
bool OpenProductInterfaces(int productId, HANDLE* first, HANDLE* second);
