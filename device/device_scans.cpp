#include "device/device_scans.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "model/device_scan_rules.h"
#include "platform/cstring.h"
#include "platform/device/hid.h"
#include "platform/device/setupapi.h"
#include "platform/file_handle.h"

namespace {

constexpr BYTE kUnitStartCommand = 48;
constexpr BYTE kHardwareVariantBlock = 5;
constexpr int kVersionTypeOfUnits = VERSION_TYPE_BUILD;

// The hexadecimal number after marker in text, looked for from position from
// on; -1 when the marker is missing (no digits after it read as 0).
long HexAfter(const std::string& text, const char* marker, std::size_t from = 0) {
  const std::size_t at = from < text.size() ? text.find(marker, from) : std::string::npos;
  if (at == std::string::npos) return -1;
  return std::strtol(text.c_str() + at + std::char_traits<char>::length(marker), nullptr, 16);
}

// The vendor and product id a HID interface path names ("...vid_7c35&pid_6042...").
struct PathIds {
  long vendor = -1;
  long product = -1;
};
PathIds IdsOfPath(const std::wstring& path) {
  const std::string narrow = CString(path.c_str()).ToUtf8();
  return PathIds{HexAfter(narrow, "vid_", 5), HexAfter(narrow, "pid_")};
}

// A unit's version: reply bytes 3, 4, 5, 6 as major, minor, number, extra,
// always of the build type; 1.0 when it cannot be read or the unit is in its
// boot form. The unit then starts its normal service (command 48).
FirmwareVersion ReadUnitVersion(HANDLE* h, long productId) {
  FirmwareVersion version{1, 0, kVersionTypeOfUnits, 0, 0};
  if (productId == kTwoUnitBootForm) return version;
  BYTE reply[kBlockReplySize] = {};
  if (HidBlockCommand(h, kHidIdentityCommand, 0, reply)) {
    version = FirmwareVersion{reply[3], reply[4], kVersionTypeOfUnits, reply[5], reply[6]};
  }
  HidBlockCommand(h, kUnitStartCommand, 0, reply);
  return version;
}

}  // namespace

long MakerProductIdOfHardwareId(const char* hardwareId) {
  std::string id(hardwareId ? hardwareId : "");
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const long vendor = HexAfter(id, "VID_");
  const long product = HexAfter(id, "PID_");
  return vendor == kMakerVendorId && product >= 0 ? product : -1;
}

int CountAttachedUsbDevices(int* pids, int maxPids, int alsoCounted) {
  HDEVINFO list = SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  if (list == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  SP_DEVINFO_DATA device;
  device.cbSize = sizeof device;
  for (DWORD index = 0; SetupDiEnumDeviceInfo(list, index, &device); ++index) {
    BYTE buffer[256] = {};
    if (!SetupDiGetDeviceRegistryPropertyA(list, &device, SPDRP_HARDWAREID, nullptr, buffer, sizeof buffer - 1,
                                           nullptr)) {
      continue;
    }
    // The first of the ids.
    const long product = MakerProductIdOfHardwareId(reinterpret_cast<const char*>(buffer));
    if (product < 0) continue;
    if (!IsCountedUsbProductId(static_cast<int>(product)) && (alsoCounted == 0 || product != alsoCounted)) continue;
    if (pids && count < maxPids) pids[count] = static_cast<int>(product);
    ++count;
  }
  SetupDiDestroyDeviceInfoList(list);
  return count;
}

bool OpenHidFamilyInterface(HANDLE* first, HANDLE* second, int* productId) {
  HANDLE opened = nullptr;  // what this scan stored in *first
  return ForEachHidInterfacePath([&](const std::wstring& path) {
    const PathIds ids = IdsOfPath(path);
    if (ids.vendor != kMakerVendorId || !IsHidFamilyProduct(static_cast<int>(ids.product))) return false;
    HANDLE h = OpenHidPath(path);
    if (!h) return false;
    if (!IsVendorCollection(h)) {
      CloseHandle(h);
      return false;
    }
    // A later match replaces the scan's own earlier one (the slot's owner
    // gets one handle, not a lost one).
    if (opened && *first == opened) CloseHandle(opened);
    *first = opened = h;
    if (*second != nullptr) return false;
    *productId = static_cast<int>(ids.product);
    return true;
  });
}

bool OpenTwoUnitInterfaces(HANDLE* first, HANDLE* second, CDeviceSettings& record) {
  return ForEachHidInterfacePath([&](const std::wstring& path) {
    const PathIds ids = IdsOfPath(path);
    if (ids.vendor != kMakerVendorId || !IsTwoUnitInterfaceId(static_cast<int>(ids.product))) return false;
    HANDLE h = OpenHidPath(path);
    if (!h) return false;
    if (*first == nullptr) {
      *first = h;
      record.m_firmware = ReadUnitVersion(first, ids.product);
      record.m_secondFirmware = record.m_firmware;
    } else {
      *second = h;
      record.m_thirdFirmware = ReadUnitVersion(second, ids.product);
    }
    return *first != nullptr && *second != nullptr;
  });
}

int ReadHidHardwareVariant(HANDLE* h) {
  BYTE reply[kBlockReplySize] = {};
  if (!HidBlockCommand(h, kHidBlockReadCommand, kHardwareVariantBlock, reply) &&
      !HidBlockCommand(h, kHidBlockReadCommand, kHardwareVariantBlock, reply)) {
    return 0;
  }
  SwapReplyWords(reply);
  return reply[5];
}

bool OpenProductInterfaces(int productId, HANDLE* first, HANDLE* second) {
  *first = *second = nullptr;
  ForEachHidInterfacePath([&](const std::wstring& path) {
    const PathIds ids = IdsOfPath(path);
    if (ids.vendor != kMakerVendorId || static_cast<int>(ids.product) != (productId & 0xFFFF)) return false;
    HANDLE h = OpenHidPath(path);
    if (!h) return false;
    if (!IsVendorCollection(h)) {
      CloseHandle(h);
      return false;
    }
    (*first == nullptr ? *first : *second) = h;
    return *second != nullptr;
  });
  return *first != nullptr;
}
