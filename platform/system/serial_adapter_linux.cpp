// USB-serial adapters on Linux: the kernel's USB-serial driver lists each port
// as /sys/bus/usb-serial/devices/ttyUSB<N>, a link into the USB device tree
// whose USB device folder (an ancestor) holds idVendor.
#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/system/serial_adapter.h"

namespace platform {
namespace {

constexpr unsigned kAdapterVendorId = 0x0403;
constexpr const char* kPortPrefix = "ttyUSB";
// ttyUSB<N> sits in the interface folder, which sits in the USB device folder.
constexpr int kFoldersUpToDevice = 3;

bool ReadHex(const std::string& path, unsigned& value) {
  std::ifstream in(path);
  std::string text;
  if (!(in >> text) || text.empty()) return false;
  char* end = nullptr;
  value = static_cast<unsigned>(std::strtoul(text.c_str(), &end, 16));
  return end && *end == '\0';
}

// The USB vendor id of the device that owns a port, looking a few folders up
// from the port's own folder (whose real path becomes the adapter's id).
bool VendorOf(const std::string& portLink, unsigned& vendor, std::string& realPath) {
  std::unique_ptr<char, decltype(&free)> real(realpath(portLink.c_str(), nullptr), &free);
  if (!real) return false;
  realPath = real.get();
  std::string folder = realPath;
  for (int up = 0; up <= kFoldersUpToDevice && !folder.empty(); ++up) {
    if (ReadHex(folder + "/idVendor", vendor)) return true;
    folder.resize(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/'));
  }
  return false;
}

bool PortNumber(const std::string& name, LONG& number) {
  if (!name.starts_with(kPortPrefix) || name.size() == std::string_view(kPortPrefix).size()) return false;
  const std::string digits = name.substr(std::string_view(kPortPrefix).size());
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) || digits.size() > 6)
    return false;
  number = static_cast<LONG>(std::atol(digits.c_str()));
  return true;
}

class LinuxSerialAdapterBackend : public SerialAdapterBackend {
 public:
  explicit LinuxSerialAdapterBackend(std::string sysRoot) : m_sysRoot(std::move(sysRoot)) {}
  std::vector<SerialAdapterInfo> Adapters() override { return FindUsbSerialAdapters(m_sysRoot); }

 private:
  std::string m_sysRoot;
};

}  // namespace

std::vector<SerialAdapterInfo> FindUsbSerialAdapters(const std::string& sysRoot) {
  const std::string folder = sysRoot + "/bus/usb-serial/devices";
  std::vector<SerialAdapterInfo> adapters;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), &closedir);
  if (!dir) return adapters;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    LONG number = 0;
    unsigned vendor = 0;
    std::string realPath;
    if (!PortNumber(name, number) || !VendorOf(folder + "/" + name, vendor, realPath)) continue;
    if (vendor == kAdapterVendorId) adapters.push_back({realPath, number});
  }
  std::sort(adapters.begin(), adapters.end(),
            [](const SerialAdapterInfo& a, const SerialAdapterInfo& b) { return a.comPort < b.comPort; });
  return adapters;
}

std::shared_ptr<SerialAdapterBackend> MakeLinuxSerialAdapterBackend(std::string sysRoot) {
  return std::make_shared<LinuxSerialAdapterBackend>(std::move(sysRoot));
}

}  // namespace platform
