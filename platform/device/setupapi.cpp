/*
 * Provides the device-setup listing calls on top of the layer's handle table. SetupDiGetClassDevsW
 * takes a snapshot, either of HID interfaces from the HID backend or of expanded USB entries from
 * the USB list backend, keeps it in a DeviceInfoList and registers it as a handle. Every other
 * call finds that list again through FindList. Each record given to the caller carries its entry's
 * index + 1 in Reserved, so an enumeration call must fill a record before the detail or property
 * call can read it back through EntryIndex. Failures return FALSE and leave the error in the
 * last-error slot.
 */
#include "platform/device/setupapi.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/device/hid_backend.h"
#include "platform/device/usb_list.h"

namespace platform {

namespace {

// A device-information list: a snapshot of either the HID interfaces or the
// devices of the USB enumerator. Entries are named in the records the caller
// gets back by their index + 1 in the Reserved field.
class DeviceInfoList final : public HandleObject {
 public:
  // The class GUID the list was made with; SetupDiEnumDeviceInterfaces yields entries only when
  // the caller asks for this same class.
  GUID interfaceClass;
  std::vector<HidInterfaceInfo> interfaces;
  std::vector<UsbListEntry> devices;
};

// A handle that is unknown or of another kind gives null, with ERROR_INVALID_HANDLE already set
// for the caller to return.
std::shared_ptr<DeviceInfoList> FindList(HDEVINFO set) {
  auto list = FindHandleAs<DeviceInfoList>(set);
  if (!list) SetLastError(ERROR_INVALID_HANDLE);
  return list;
}

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// A null enumerator is not the USB enumerator; the name is compared without regard to case, so
// "usb" also matches.
bool IsUsbEnumerator(LPCWSTR enumerator) { return enumerator && CString(enumerator).CompareNoCase(L"USB") == 0; }

// The index of the entry a caller's record names, or -1.
template <class Record>
long EntryIndex(const Record* record, std::size_t count) {
  // A null record, or one whose cbSize is not this record type's size, names nothing.
  if (!record || record->cbSize != sizeof(Record)) return -1;
  // Reserved 0 marks a record that no enumeration call filled; for example, Reserved 3 with 5
  // entries gives index 2, and Reserved 6 gives -1.
  if (record->Reserved == 0 || record->Reserved > count) return -1;
  return static_cast<long>(record->Reserved - 1);
}

}  // namespace
}  // namespace platform

HDEVINFO SetupDiGetClassDevsW(const GUID* classGuid, LPCWSTR enumerator, HWND, DWORD flags) {
  // Without DIGCF_ALLCLASSES a class GUID is required.
  if (!classGuid && !(flags & DIGCF_ALLCLASSES)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  auto list = std::make_shared<platform::DeviceInfoList>();
  if (flags & DIGCF_DEVICEINTERFACE) {
    // Only the HID interface class is known; any other class lists nothing.
    const bool hid = classGuid && IsEqualGUID(*classGuid, platform::kHidInterfaceClassGuid);
    // A null enumerator or "HID" (any case) accepts the HID interfaces; any other enumerator
    // leaves the list empty.
    const bool hidEnumerator = !enumerator || CString(enumerator).CompareNoCase(L"HID") == 0;
    if (classGuid) list->interfaceClass = *classGuid;
    if (hid && hidEnumerator) list->interfaces = platform::GetHidBackend()->Enumerate();
  } else if (platform::IsUsbEnumerator(enumerator) && (flags & DIGCF_ALLCLASSES)) {
    std::vector<platform::UsbDeviceRecord> records;
    // A backend that cannot list devices makes the whole call fail, with no handle registered.
    if (!platform::GetUsbDeviceListBackend()->List(&records)) {
      SetLastError(ERROR_GEN_FAILURE);
      return INVALID_HANDLE_VALUE;
    }
    // A composite device adds one entry per interface after its own entry, so entry indexes can
    // differ from device indexes.
    list->devices = platform::ExpandUsbDeviceList(records);
  }
  // Device setup classes are not modelled: other lists are empty.
  return platform::RegisterHandle(list);
}

BOOL SetupDiDestroyDeviceInfoList(HDEVINFO deviceInfoSet) {
  // Checking the kind first means a handle of another kind is not closed through this call.
  if (!platform::FindList(deviceInfoSet)) return FALSE;
  return CloseHandle(deviceInfoSet);
}

BOOL SetupDiEnumDeviceInterfaces(HDEVINFO deviceInfoSet, PSP_DEVINFO_DATA deviceInfoData,
                                 const GUID* interfaceClassGuid, DWORD memberIndex,
                                 PSP_DEVICE_INTERFACE_DATA deviceInterfaceData) {
  auto list = platform::FindList(deviceInfoSet);
  if (!list) return FALSE;
  // Interfaces are not tied to device entries here, so a device record is refused, and the class
  // GUID is required for the comparison below.
  if (deviceInfoData || !interfaceClassGuid) return platform::Fail(ERROR_INVALID_PARAMETER);
  if (!deviceInterfaceData || deviceInterfaceData->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA)) {
    return platform::Fail(ERROR_INVALID_USER_BUFFER);
  }
  const bool sameClass = IsEqualGUID(*interfaceClassGuid, list->interfaceClass);
  // Asking for a class other than the list's behaves like an empty list: ERROR_NO_MORE_ITEMS at
  // index 0.
  if (!sameClass || memberIndex >= list->interfaces.size()) return platform::Fail(ERROR_NO_MORE_ITEMS);
  deviceInterfaceData->InterfaceClassGuid = list->interfaceClass;
  deviceInterfaceData->Flags = SPINT_ACTIVE;
  // Index + 1 so that 0 can mean a record that was never filled.
  deviceInterfaceData->Reserved = memberIndex + 1;
  return TRUE;
}

BOOL SetupDiGetDeviceInterfaceDetailW(HDEVINFO deviceInfoSet, PSP_DEVICE_INTERFACE_DATA deviceInterfaceData,
                                      PSP_DEVICE_INTERFACE_DETAIL_DATA_W detail, DWORD detailSize,
                                      DWORD* requiredSize, PSP_DEVINFO_DATA deviceInfoData) {
  auto list = platform::FindList(deviceInfoSet);
  if (!list) return FALSE;
  const long index = platform::EntryIndex(deviceInterfaceData, list->interfaces.size());
  if (index < 0) return platform::Fail(ERROR_INVALID_PARAMETER);
  const CString& path = list->interfaces[static_cast<std::size_t>(index)].path;
  constexpr std::size_t kPathOffset = offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_W, DevicePath);
  // The terminator is counted: a 40-character path takes (40 + 1) * sizeof(WCHAR) bytes after the
  // fixed part.
  const std::size_t pathBytes = (static_cast<std::size_t>(path.GetLength()) + 1) * sizeof(WCHAR);
  const auto required = static_cast<DWORD>(kPathOffset + pathBytes);
  // *requiredSize is set before any buffer check, so a first call with no buffer tells the caller
  // how much to allocate.
  if (requiredSize) *requiredSize = required;
  // A null buffer with size 0 is the usual size query; a null buffer with a nonzero size counts as
  // a bad buffer.
  if (!detail) return platform::Fail(detailSize == 0 ? ERROR_INSUFFICIENT_BUFFER : ERROR_INVALID_USER_BUFFER);
  // cbSize must be the fixed part's size, not the size of the whole allocation.
  if (detail->cbSize != sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) return platform::Fail(ERROR_INVALID_USER_BUFFER);
  if (detailSize < required) return platform::Fail(ERROR_INSUFFICIENT_BUFFER);
  // The path is copied with its terminator into the flexible DevicePath area.
  std::memcpy(reinterpret_cast<BYTE*>(detail) + kPathOffset, path.GetString(), pathBytes);
  if (deviceInfoData) {
    if (deviceInfoData->cbSize != sizeof(SP_DEVINFO_DATA)) return platform::Fail(ERROR_INVALID_USER_BUFFER);
    deviceInfoData->DevInst = static_cast<DWORD>(index + 1);
    // With Reserved 0, EntryIndex refuses this record, so SetupDiGetDeviceRegistryPropertyA cannot
    // be used with it.
    deviceInfoData->Reserved = 0;  // interface lists have no device entries of their own
  }
  return TRUE;
}

BOOL SetupDiEnumDeviceInfo(HDEVINFO deviceInfoSet, DWORD memberIndex, PSP_DEVINFO_DATA deviceInfoData) {
  auto list = platform::FindList(deviceInfoSet);
  if (!list) return FALSE;
  if (!deviceInfoData || deviceInfoData->cbSize != sizeof(SP_DEVINFO_DATA)) {
    return platform::Fail(ERROR_INVALID_USER_BUFFER);
  }
  if (memberIndex >= list->devices.size()) return platform::Fail(ERROR_NO_MORE_ITEMS);
  // Setup classes are not modelled, so every entry reports a zero class GUID.
  deviceInfoData->ClassGuid = GUID{};
  deviceInfoData->DevInst = memberIndex + 1;
  // Read back by EntryIndex in SetupDiGetDeviceRegistryPropertyA.
  deviceInfoData->Reserved = memberIndex + 1;
  return TRUE;
}

BOOL SetupDiGetDeviceRegistryPropertyA(HDEVINFO deviceInfoSet, PSP_DEVINFO_DATA deviceInfoData, DWORD property,
                                       DWORD* propertyRegDataType, BYTE* propertyBuffer, DWORD propertyBufferSize,
                                       DWORD* requiredSize) {
  auto list = platform::FindList(deviceInfoSet);
  if (!list) return FALSE;
  const long index = platform::EntryIndex(deviceInfoData, list->devices.size());
  if (index < 0) return platform::Fail(ERROR_INVALID_PARAMETER);
  // SPDRP_HARDWAREID is the only property this call accepts.
  if (property != SPDRP_HARDWAREID) return platform::Fail(ERROR_INVALID_DATA);
  std::string multiSz;
  // Builds REG_MULTI_SZ: each id ends with a NUL and one more NUL ends the list, so ids "A" and
  // "AB" give "A\0AB\0\0", 6 bytes.
  for (const std::string& id : platform::UsbHardwareIds(list->devices[static_cast<std::size_t>(index)])) {
    multiSz += id;
    multiSz += '\0';
  }
  multiSz += '\0';
  const auto size = static_cast<DWORD>(multiSz.size());
  // As with the interface detail, the size and type are reported even when the buffer turns out to
  // be too small.
  if (requiredSize) *requiredSize = size;
  if (propertyRegDataType) *propertyRegDataType = REG_MULTI_SZ;
  if (!propertyBuffer || propertyBufferSize < size) return platform::Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(propertyBuffer, multiSz.data(), size);
  return TRUE;
}
