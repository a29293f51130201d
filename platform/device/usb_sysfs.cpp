/*
 * Reads the USB device list from a sysfs-style tree. List scans the root folder once. It parses
 * each name into a DevicePosition (a bus and a port path) and keeps names containing ':' as
 * interface folders. It sorts the devices by position, which puts each bus's root hub ("usb<bus>",
 * no ports) ahead of that bus's other devices. For each device it reads the id, revision and
 * version files and collects the interface numbers from the interface folders that belong to it;
 * devices whose id files cannot be read are left out.
 */
#include "platform/device/usb_sysfs.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

namespace platform {

namespace {

namespace fs = std::filesystem;

// "usb3" → bus 3 with no ports; "3-1.4" → bus 3, ports 1, 4. Anything else
// (interfaces "3-1:1.0", other entries) is not a device.
struct DevicePosition {
  int bus = 0;
  std::vector<int> ports;
  // Compares the bus first and then the port lists element by element, so an empty list (the root
  // hub) sorts first and 3-1 < 3-1.4 < 3-2.
  bool operator<(const DevicePosition& o) const { return std::tie(bus, ports) < std::tie(o.bus, o.ports); }
};

std::optional<int> ParseNumber(const std::string& text) {
  // Digits only, at most 6 of them, so atoi cannot overflow; an empty text, a sign or a space is
  // refused.
  if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), ::isdigit)) return std::nullopt;
  return std::atoi(text.c_str());
}

std::optional<DevicePosition> ParseDeviceName(const std::string& name) {
  DevicePosition position;
  // "usb3" gives bus 3; "usb" alone or "usbx" is not a device.
  if (name.rfind("usb", 0) == 0) {
    auto bus = ParseNumber(name.substr(3));
    if (!bus) return std::nullopt;
    position.bus = *bus;
    return position;
  }
  const auto dash = name.find('-');
  // A colon marks an interface folder such as "3-1:1.0".
  if (dash == std::string::npos || name.find(':') != std::string::npos) return std::nullopt;
  auto bus = ParseNumber(name.substr(0, dash));
  if (!bus) return std::nullopt;
  position.bus = *bus;
  std::string rest = name.substr(dash + 1);
  // Splits the port path at dots: "1.4" gives ports 1 and 4, while an empty segment, as in "1..4"
  // or "1.", makes the whole name invalid.
  for (std::size_t start = 0;;) {
    const auto dot = rest.find('.', start);
    auto port = ParseNumber(rest.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (!port) return std::nullopt;
    position.ports.push_back(*port);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return position;
}

std::optional<std::string> ReadLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  const auto first = line.find_first_not_of(" \t");
  const auto last = line.find_last_not_of(" \t\r");
  // A line of only blanks gives an empty string, not nullopt, so callers must check for empty text
  // themselves.
  if (first == std::string::npos) return std::string();
  return line.substr(first, last - first + 1);
}

std::optional<unsigned> ReadHex(const fs::path& file) {
  auto text = ReadLine(file);
  // The whole trimmed text must be hexadecimal and fit in 16 bits, so "1d6b" gives 0x1D6B while
  // "10000" is refused.
  if (!text || text->empty() || text->size() > 8) return std::nullopt;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text->c_str(), &end, 16);
  if (*end != '\0' || value > 0xFFFF) return std::nullopt;
  return static_cast<unsigned>(value);
}

// "version" holds bcdUSB as " 2.00" or " 3.10".
WORD ReadUsbVersion(const fs::path& file) {
  auto text = ReadLine(file);
  if (!text) return 0x0200;
  unsigned major = 0, minor = 0;
  // The leading blank is already trimmed; "3.10" gives major 3 and minor 0x10, that is 0x0310. A
  // missing or unreadable file falls back to 0x0200.
  if (std::sscanf(text->c_str(), "%u.%x", &major, &minor) < 1) return 0x0200;
  return static_cast<WORD>(((major & 0xFF) << 8) | (minor & 0xFF));
}

class SysfsUsbList final : public UsbDeviceListBackend {
 public:
  explicit SysfsUsbList(std::string root) : m_root(std::move(root)) {}

  bool List(std::vector<UsbDeviceRecord>* devices) override {
    devices->clear();
    std::error_code error;
    fs::directory_iterator it(m_root, error);
    // A missing or unreadable root makes the whole list fail, not just come back empty.
    if (error) return false;
    std::vector<std::pair<DevicePosition, std::string>> names;
    std::vector<std::string> interfaceNames;
    for (const fs::directory_entry& entry : it) {
      const std::string name = entry.path().filename().string();
      if (auto position = ParseDeviceName(name)) names.emplace_back(*position, name);
      else if (name.find(':') != std::string::npos) interfaceNames.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const auto& [position, name] : names) {
      const fs::path folder = fs::path(m_root) / name;
      auto vendor = ReadHex(folder / "idVendor");
      auto product = ReadHex(folder / "idProduct");
      auto revision = ReadHex(folder / "bcdDevice");
      if (!vendor || !product || !revision) continue;  // gone while we looked, or not a device
      UsbDeviceRecord record;
      record.vendorId = static_cast<WORD>(*vendor);
      record.productId = static_cast<WORD>(*product);
      record.revision = static_cast<WORD>(*revision);
      // Only "usb<bus>" names have no ports, so only they are root hubs.
      record.rootHub = position.ports.empty();
      record.usbVersion = ReadUsbVersion(folder / "version");
      record.interfaces = Interfaces(name, interfaceNames);
      devices->push_back(std::move(record));
    }
    return true;
  }

 private:
  // Interface numbers of the device's active configuration ("<name>:<c>.<i>").
  std::vector<int> Interfaces(const std::string& device, const std::vector<std::string>& interfaceNames) const {
    // A set drops repeated numbers and returns them in ascending order.
    std::set<int> numbers;
    const std::string prefix = device + ":";
    for (const std::string& name : interfaceNames) {
      // The prefix includes the colon, so "3-1:" matches "3-1:1.0" but not "3-1.4:1.0".
      if (name.rfind(prefix, 0) != 0) continue;
      // bInterfaceNumber is read as hexadecimal; a folder whose file cannot be read adds no
      // number.
      auto number = ReadHex(fs::path(m_root) / name / "bInterfaceNumber");
      if (number) numbers.insert(static_cast<int>(*number));
    }
    return {numbers.begin(), numbers.end()};
  }

  const std::string m_root;
};

}  // namespace

std::shared_ptr<UsbDeviceListBackend> MakeSysfsUsbListBackend(std::string root) {
  return std::make_shared<SysfsUsbList>(std::move(root));
}

}  // namespace platform
