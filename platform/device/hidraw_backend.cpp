/*
 * Backs the HID layer with the hidapi hidraw library, loaded on the first scan. Each scan lists
 * hidraw nodes through hidapi and reads each node's report descriptor from sysfs. It gives one
 * interface per top-level collection, falling back to hidapi's usage when the descriptor yields
 * none. Open parses the path, scans again to find the node and collection, and opens the node only
 * when read/write is asked. A connection records the sysfs identity of its device at open and
 * treats a later change as removal. Reads poll in short slices and, when collections share a node,
 * skip reports whose id belongs to another.
 */
#include "platform/device/hidraw_backend.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "platform/clock.h"
#include "platform/device/hid_descriptor.h"
#include "platform/device/hid_path.h"
#include "platform/last_error.h"
#include "platform/lazy_library.h"
#include "platform/paths.h"
#include "platform/thread.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// hid_read_timeout is called in slices this long so that the layer's clock,
// a closed handle and shutdown are noticed.
constexpr int kReadSliceMs = 50;

struct Node {
  std::string name;  // "hidraw3"
  WORD vendorId = 0;
  WORD productId = 0;
  WORD release = 0;
  int interfaceNumber = -1;
  WORD usagePage = 0;  // what hidapi says, when the descriptor cannot be read
  WORD usage = 0;
};

bool Fail(DWORD error) {
  SetLastError(error);
  return false;
}

std::vector<HidTopCollection> ReadCollections(const std::string& node) {
  // A missing or unreadable file gives no bytes and so no collections; Collections then falls back
  // to hidapi's usage.
  std::ifstream in("/sys/class/hidraw/" + node + "/device/report_descriptor", std::ios::binary);
  std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseHidReportDescriptor(bytes.data(), bytes.size());
}

// The kernel's HID device behind the node ("0003:7C35:6042.000A"): its
// number changes whenever the device enumerates again.
std::string DeviceIdentity(const std::string& node) {
  std::error_code error;
  // canonical resolves the sysfs link to the kernel's device directory. If that fails, the
  // identity is empty.
  fs::path device = fs::canonical("/sys/class/hidraw/" + node + "/device", error);
  return error ? std::string() : device.filename().string();
}

std::string NodeName(const char* path) {
  const std::string text = path ? path : "";
  const auto slash = text.rfind('/');
  // "/dev/hidraw3" becomes "hidraw3"; a null path gives an empty name.
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

// hidapi, loaded by the first device scan.
#define VARLO_HIDAPI_FUNCTIONS(X)                                                                      \
  X(hid_, init) X(hid_, enumerate) X(hid_, free_enumeration) X(hid_, open_path) X(hid_, close) X(hid_, write) \
  X(hid_, read_timeout) X(hid_, get_input_report)
VARLO_LAZY_LIBRARY_API(HidapiApi, LoadedHidapi, "libhidapi-hidraw.so.0", VARLO_HIDAPI_FUNCTIONS)

// Only where a scan has found hidapi loaded (a connection comes from one).
const HidapiApi& Hidapi() { return *LoadedHidapi(); }

// False when hidapi cannot be loaded: no device is found then.
bool InitHidapi() {
  static std::once_flag once;
  std::call_once(once, [] {
    // init runs at most once per process, and only if the library loaded.
    if (LoadedHidapi() != nullptr) Hidapi().init();
  });
  return LoadedHidapi() != nullptr;
}

class HidrawConnection final : public HidConnection {
 public:
  HidrawConnection(hid_device* device, std::string node, HidTopCollection collection, bool shared)
      : m_device(device), m_node(std::move(node)), m_identity(DeviceIdentity(m_node)),
        m_collection(std::move(collection)), m_sharedNode(shared) {}
  ~HidrawConnection() override {
    if (m_device) Hidapi().close(m_device);
  }

  bool IsPresent() override {
    // An identity that was empty at open means the connection never counts as present.
    return !m_identity.empty() && DeviceIdentity(m_node) == m_identity;
  }

  bool Write(const BYTE* report, std::size_t size) override {
    if (!m_device) return Fail(ERROR_ACCESS_DENIED);
    const int n = Hidapi().write(m_device, report, size);
    // Without numbered reports the kernel drops the leading 0 and may count it or not.
    if (n < 0 || static_cast<std::size_t>(n) + 1 < size) return Fail(IoError(ERROR_WRITE_FAULT));
    return true;
  }

  bool Read(BYTE* report, std::size_t size, std::uint64_t deadline, const std::atomic<bool>& cancelled) override {
    if (!m_device || size == 0) return Fail(ERROR_ACCESS_DENIED);
    std::vector<BYTE> buffer(size + 1);
    // Unnumbered reports arrive without their id: Windows puts a 0 first.
    const std::size_t offset = m_collection.numberedReports ? 0 : 1;
    for (;;) {
      if (cancelled) return Fail(ERROR_OPERATION_ABORTED);
      if (StopRequested()) return Fail(ERROR_OPERATION_ABORTED);
      const std::uint64_t now = Now();
      if (now >= deadline) return Fail(ERROR_TIMEOUT);
      // Waits for the time left, capped at kReadSliceMs. With 120 ms left a slice is 50; with 30
      // left it is 30.
      const int slice = static_cast<int>(std::min<std::uint64_t>(deadline - now, kReadSliceMs));
      const int n = Hidapi().read_timeout(m_device, buffer.data() + offset, size - offset, slice);
      if (n < 0) return Fail(IoError(ERROR_READ_FAULT));
      // A slice with no data loops back, so cancel, stop and the deadline are checked again.
      if (n == 0) continue;
      buffer[0] = offset ? 0 : buffer[0];
      // A report for another collection on the same node is dropped, and waiting continues toward
      // the same deadline.
      if (!BelongsHere(buffer[0])) continue;
      std::fill(report, report + size, 0);
      // The report is zero-filled first, so a short report leaves a zero tail. At most size bytes
      // are copied.
      std::copy_n(buffer.begin(), std::min<std::size_t>(size, static_cast<std::size_t>(n) + offset), report);
      return true;
    }
  }

  // hidapi 0.13 has no control-pipe output report; the interrupt pipe (or
  // the control pipe, for a device without an OUT endpoint) takes it.
  bool SetOutputReport(const BYTE* report, std::size_t size) override { return Write(report, size); }

  bool GetInputReport(BYTE* report, std::size_t size) override {
    if (!m_device) return Fail(ERROR_ACCESS_DENIED);
    // The copy keeps report[0], which holds the report id being asked for.
    std::vector<BYTE> buffer(report, report + size);
    const int n = Hidapi().get_input_report(m_device, buffer.data(), size);
    if (n < 0) return Fail(IoError(ERROR_READ_FAULT));
    // The whole buffer is copied back whatever n is.
    std::copy(buffer.begin(), buffer.end(), report);
    return true;
  }

 private:
  // Several collections share a node: each handle sees its own reports only.
  bool BelongsHere(BYTE id) const {
    // A node with one collection, or with unnumbered reports, accepts every report.
    if (!m_sharedNode || !m_collection.numberedReports) return true;
    const auto& ids = m_collection.inputReportIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

  // An I/O failure on a device whose identity changed is reported as disconnected instead.
  DWORD IoError(DWORD otherwise) { return IsPresent() ? otherwise : ERROR_DEVICE_NOT_CONNECTED; }

  hid_device* const m_device;  // null when opened for attributes only
  const std::string m_node;
  const std::string m_identity;
  const HidTopCollection m_collection;
  const bool m_sharedNode;
};

class HidrawBackend final : public HidBackend {
 public:
  std::vector<HidInterfaceInfo> Enumerate() override {
    std::vector<HidInterfaceInfo> result;
    for (const Node& node : Nodes()) {
      auto collections = Collections(node);
      for (std::size_t i = 0; i < collections.size(); ++i) {
        HidPathParts parts;
        parts.vendorId = node.vendorId;
        parts.productId = node.productId;
        parts.interfaceNumber = node.interfaceNumber;
        // A collection number is written only when the node has several, matching the optional
        // "&colNN".
        parts.collection = collections.size() > 1 ? static_cast<int>(i + 1) : 0;
        // The node name becomes the instance, which Open reads back to find the node.
        parts.instance = FromNativePath(node.name);
        HidInterfaceInfo info;
        info.path = FormatHidDevicePath(parts);
        info.vendorId = node.vendorId;
        info.productId = node.productId;
        info.versionNumber = node.release;
        info.caps.usagePage = collections[i].usagePage;
        info.caps.usage = collections[i].usage;
        info.caps.inputReportLength = collections[i].inputLength;
        info.caps.outputReportLength = collections[i].outputLength;
        info.caps.featureReportLength = collections[i].featureLength;
        result.push_back(std::move(info));
      }
    }
    return result;
  }

  std::unique_ptr<HidConnection> Open(const CString& path, bool readWrite) override {
    HidPathParts parts;
    if (!ParseHidDevicePath(path, &parts)) {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return nullptr;
    }
    const std::string name = parts.instance.ToUtf8();
    for (const Node& node : Nodes()) {
      // Name and both ids must match, so a node name now used by another device does not open.
      if (node.name != name || node.vendorId != parts.vendorId || node.productId != parts.productId) continue;
      auto collections = Collections(node);
      // A path without "&col" selects the first collection.
      const std::size_t index = parts.collection > 0 ? static_cast<std::size_t>(parts.collection - 1) : 0;
      // A collection number past the count ends the search with ERROR_FILE_NOT_FOUND.
      if (index >= collections.size()) break;
      hid_device* device = nullptr;
      // Without readWrite no device is opened, and the connection's report calls fail with
      // ERROR_ACCESS_DENIED.
      if (readWrite) {
        device = Hidapi().open_path(("/dev/" + name).c_str());
        if (!device) {
          SetLastError(ERROR_ACCESS_DENIED);  // hidapi gives no reason; permissions are the usual one
          return nullptr;
        }
      }
      return std::make_unique<HidrawConnection>(device, name, collections[index], collections.size() > 1);
    }
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }

 private:
  // One entry per hidraw node, ordered by node number.
  static std::vector<Node> Nodes() {
    std::vector<Node> nodes;
    // Without hidapi the list is empty, so no device is found.
    if (!InitHidapi()) return nodes;
    hid_device_info* list = Hidapi().enumerate(0, 0);
    for (hid_device_info* d = list; d; d = d->next) {
      const std::string name = NodeName(d->path);
      // Only the first hidapi entry for each node name is kept.
      if (std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) { return n.name == name; })) continue;
      Node node;
      node.name = name;
      node.vendorId = d->vendor_id;
      node.productId = d->product_id;
      node.release = d->release_number;
      node.interfaceNumber = d->interface_number;
      node.usagePage = d->usage_page;
      node.usage = d->usage;
      nodes.push_back(std::move(node));
    }
    Hidapi().free_enumeration(list);
    std::sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) {
      // Sorting by length before text puts hidraw9 ahead of hidraw10.
      return std::make_pair(a.name.size(), a.name) < std::make_pair(b.name.size(), b.name);
    });
    return nodes;
  }

  static std::vector<HidTopCollection> Collections(const Node& node) {
    auto collections = ReadCollections(node.name);
    // The fallback collection has all report lengths 0.
    if (collections.empty()) {
      HidTopCollection fallback;
      fallback.usagePage = node.usagePage;
      fallback.usage = node.usage;
      collections.push_back(fallback);
    }
    return collections;
  }
};

}  // namespace

std::shared_ptr<HidBackend> MakeHidrawBackend() { return std::make_shared<HidrawBackend>(); }

}  // namespace platform
