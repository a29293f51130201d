// The device-setup calls the program uses to list devices:
//  - the present HID interfaces (SetupDiGetClassDevsW with the HID interface
//    class and DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, then
//    SetupDiEnumDeviceInterfaces and SetupDiGetDeviceInterfaceDetailW);
//  - the present devices of the "USB" enumerator (no class, DIGCF_PRESENT |
//    DIGCF_ALLCLASSES, then SetupDiEnumDeviceInfo and the SPDRP_HARDWAREID
//    property, e.g. "USB\VID_7C35&PID_4D10&REV_0100" then "USB\VID_7C35&PID_4D10").
// A list is a snapshot taken when it is made, in a stable order, and a handle
// of the layer: SetupDiDestroyDeviceInfoList (or CloseHandle) releases it.
#pragma once

#include <cstddef>

#include "platform/device/device_errors.h"
#include "platform/device/guid.h"
#include "platform/handles.h"
#include "platform/types.h"

using HDEVINFO = HANDLE;  // INVALID_HANDLE_VALUE on failure

constexpr DWORD DIGCF_DEFAULT = 0x01;
constexpr DWORD DIGCF_PRESENT = 0x02;
constexpr DWORD DIGCF_ALLCLASSES = 0x04;
constexpr DWORD DIGCF_PROFILE = 0x08;
constexpr DWORD DIGCF_DEVICEINTERFACE = 0x10;

constexpr DWORD SPDRP_DEVICEDESC = 0x00;
constexpr DWORD SPDRP_HARDWAREID = 0x01;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_MULTI_SZ = 7;

constexpr DWORD SPINT_ACTIVE = 0x01;


struct SP_DEVINFO_DATA {
  DWORD cbSize = 0;
  GUID ClassGuid;
  DWORD DevInst = 0;
  ULONG_PTR Reserved = 0;
};
using PSP_DEVINFO_DATA = SP_DEVINFO_DATA*;

struct SP_DEVICE_INTERFACE_DATA {
  DWORD cbSize = 0;
  GUID InterfaceClassGuid;
  DWORD Flags = 0;
  ULONG_PTR Reserved = 0;
};
using PSP_DEVICE_INTERFACE_DATA = SP_DEVICE_INTERFACE_DATA*;

// Variable length: the caller asks for the size, allocates it and sets
// cbSize to sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W) (the fixed part).
struct SP_DEVICE_INTERFACE_DETAIL_DATA_W {
  DWORD cbSize;
  WCHAR DevicePath[1];
};
using PSP_DEVICE_INTERFACE_DETAIL_DATA_W = SP_DEVICE_INTERFACE_DETAIL_DATA_W*;

HDEVINFO SetupDiGetClassDevsW(const GUID* classGuid, LPCWSTR enumerator, HWND parent, DWORD flags);
BOOL SetupDiDestroyDeviceInfoList(HDEVINFO deviceInfoSet);

// Interfaces of a list made with DIGCF_DEVICEINTERFACE; FALSE with
// ERROR_NO_MORE_ITEMS past the last one. deviceInfoData must be null.
BOOL SetupDiEnumDeviceInterfaces(HDEVINFO deviceInfoSet, PSP_DEVINFO_DATA deviceInfoData,
                                 const GUID* interfaceClassGuid, DWORD memberIndex,
                                 PSP_DEVICE_INTERFACE_DATA deviceInterfaceData);
// The interface's device path. With no buffer or one too small: FALSE with
// ERROR_INSUFFICIENT_BUFFER and *requiredSize set.
BOOL SetupDiGetDeviceInterfaceDetailW(HDEVINFO deviceInfoSet, PSP_DEVICE_INTERFACE_DATA deviceInterfaceData,
                                      PSP_DEVICE_INTERFACE_DETAIL_DATA_W deviceInterfaceDetailData,
                                      DWORD deviceInterfaceDetailDataSize, DWORD* requiredSize,
                                      PSP_DEVINFO_DATA deviceInfoData);

// Devices of a list (any kind); FALSE with ERROR_NO_MORE_ITEMS past the last.
BOOL SetupDiEnumDeviceInfo(HDEVINFO deviceInfoSet, DWORD memberIndex, PSP_DEVINFO_DATA deviceInfoData);
// SPDRP_HARDWAREID as 8-bit REG_MULTI_SZ text. A buffer too small: FALSE
// with ERROR_INSUFFICIENT_BUFFER and *requiredSize set.
BOOL SetupDiGetDeviceRegistryPropertyA(HDEVINFO deviceInfoSet, PSP_DEVINFO_DATA deviceInfoData, DWORD property,
                                       DWORD* propertyRegDataType, BYTE* propertyBuffer, DWORD propertyBufferSize,
                                       DWORD* requiredSize);
