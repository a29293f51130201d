/*
 * Finds the maker's external-loader units by their vendor interface and opens one or two of them.
 * Each present HID path is opened only long enough to check its vendor id, its product id and its
 * collection, and is then closed. Matching paths are copied in the system's order, and
 * OpenHidInterfacePair opens them again for report traffic.
 */
#include "device/hid_interface_pair.h"

#include <algorithm>
#include <string>

#include "device/hid_channel.h"
#include "model/product_ids.h"
#include "platform/device/hid.h"
#include "platform/handles.h"

namespace {

bool IsTwoUnitInterface(HANDLE h) {
  HIDD_ATTRIBUTES attributes{};
  attributes.Size = sizeof attributes;
  if (!HidD_GetAttributes(h, &attributes) || attributes.VendorID != kMakerVendorId) return false;
  return kExternalLoaderUnits.Contains(attributes.ProductID) && IsVendorCollection(h);
}

void CopyPath(const std::wstring& path, wchar_t* buffer) {
  if (buffer == nullptr) return;
  // A longer path is cut to kHidPathChars - 1 characters, so the terminating zero always fits.
  const std::size_t n = std::min<std::size_t>(path.size(), kHidPathChars - 1);
  std::copy_n(path.begin(), n, buffer);
  buffer[n] = 0;
}

}  // namespace

int FindHidInterfacePaths(wchar_t* firstPath, wchar_t* secondPath, int /*pathCapacity*/, int maxCount) {
  int count = 0;
  ForEachHidInterfacePath([&](const std::wstring& path) {
    HANDLE probe = OpenHidPath(path);
    if (probe == nullptr) return false;
    const bool match = IsTwoUnitInterface(probe);
    CloseHandle(probe);
    if (!match) return false;
    CopyPath(path, count == 0 ? firstPath : secondPath);
    // Enumeration stops once maxCount matches are found. The first match goes to firstPath and
    // every later one to secondPath.
    return ++count >= maxCount;
  });
  return count;
}

BOOL OpenHidInterfacePair(HANDLE* first, HANDLE* second, int count) {
  *first = nullptr;
  *second = nullptr;
  wchar_t paths[2][kHidPathChars] = {};
  if (FindHidInterfacePaths(paths[0], paths[1], kHidPathChars, count) >= count) {
    *first = OpenHidPath(paths[0]);
    if (count == 2) *second = OpenHidPath(paths[1]);
  }
  return (count == 1 && *first != nullptr) || (count == 2 && *first != nullptr && *second != nullptr);
}
