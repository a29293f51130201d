// HID.DLL as the program calls it: attributes, capabilities and reports of an
// open HID interface. Open an interface with CreateFileW on its device path
// (platform/file_handle.h); read and write interrupt reports with ReadFile and
// WriteFile (platform/handles.h); close with CloseHandle.
//
// Buffers carry the report id in byte 0, as on Windows. WriteFile takes
// exactly OutputReportByteLength bytes; ReadFile needs a buffer of at least
// InputReportByteLength bytes, delivers one whole input report and gives up
// after platform::kHidReadTimeoutMs. A NULL or closed handle fails every call
// (ERROR_INVALID_HANDLE); once the device is unplugged or has enumerated
// again, calls on its old handles fail with ERROR_DEVICE_NOT_CONNECTED.
#pragma once

#include "platform/device/device_errors.h"
#include "platform/device/guid.h"
#include "platform/types.h"

using BOOLEAN = BYTE;
using USHORT = std::uint16_t;
using USAGE = USHORT;
using NTSTATUS = LONG;

struct HIDD_ATTRIBUTES {
  ULONG Size = 0;
  USHORT VendorID = 0;
  USHORT ProductID = 0;
  USHORT VersionNumber = 0;
};
using PHIDD_ATTRIBUTES = HIDD_ATTRIBUTES*;

struct HIDP_CAPS {
  USAGE Usage = 0;
  USAGE UsagePage = 0;
  USHORT InputReportByteLength = 0;
  USHORT OutputReportByteLength = 0;
  USHORT FeatureReportByteLength = 0;
  USHORT Reserved[17] = {};
  USHORT NumberLinkCollectionNodes = 0;
  USHORT NumberInputButtonCaps = 0;
  USHORT NumberInputValueCaps = 0;
  USHORT NumberInputDataIndices = 0;
  USHORT NumberOutputButtonCaps = 0;
  USHORT NumberOutputValueCaps = 0;
  USHORT NumberOutputDataIndices = 0;
  USHORT NumberFeatureButtonCaps = 0;
  USHORT NumberFeatureValueCaps = 0;
  USHORT NumberFeatureDataIndices = 0;
};
using PHIDP_CAPS = HIDP_CAPS*;

// Opaque; issued by HidD_GetPreparsedData and released by HidD_FreePreparsedData.
struct HIDP_PREPARSED_DATA__;
using PHIDP_PREPARSED_DATA = HIDP_PREPARSED_DATA__*;

constexpr NTSTATUS HIDP_STATUS_SUCCESS = 0x00110000;
constexpr NTSTATUS HIDP_STATUS_INVALID_PREPARSED_DATA = static_cast<NTSTATUS>(0xC0110001);

// The HID device interface class {4D1E55B2-F16F-11CF-88CB-001111000030}.
void HidD_GetHidGuid(LPGUID hidGuid);

BOOLEAN HidD_GetAttributes(HANDLE device, PHIDD_ATTRIBUTES attributes);
BOOLEAN HidD_GetPreparsedData(HANDLE device, PHIDP_PREPARSED_DATA* preparsedData);
BOOLEAN HidD_FreePreparsedData(PHIDP_PREPARSED_DATA preparsedData);
NTSTATUS HidP_GetCaps(PHIDP_PREPARSED_DATA preparsedData, PHIDP_CAPS capabilities);

// Control-pipe reports. SetOutputReport sends 1 to OutputReportByteLength
// bytes; GetInputReport asks for report id buffer[0] and fills 1 to
// InputReportByteLength bytes. Both need a handle opened for reading and writing.
BOOLEAN HidD_SetOutputReport(HANDLE device, void* reportBuffer, ULONG reportBufferLength);
BOOLEAN HidD_GetInputReport(HANDLE device, void* reportBuffer, ULONG reportBufferLength);
