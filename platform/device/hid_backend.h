// Where HID interfaces come from: a backend chosen at start-up by the program
// (hidraw) or by a test (the simulator). The Win32-style calls of hid.h and
// setupapi.h sit on top of it; system code never sees a backend.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

namespace platform {

// A ReadFile on a HID handle waits at most this long (on the layer's clock)
// for the next input report, then fails with ERROR_TIMEOUT. Windows would wait
// for ever; a device that never answers must not hang the program.
constexpr DWORD kHidReadTimeoutMs = 5000;

// What HidP_GetCaps reports of a top-level collection. Report lengths count
// the report id byte, as on Windows; 0 means the collection has no such report.
struct HidCapabilities {
  WORD usagePage = 0;
  WORD usage = 0;
  WORD inputReportLength = 0;
  WORD outputReportLength = 0;
  WORD featureReportLength = 0;
};

// One present HID interface (one top-level collection of a device).
struct HidInterfaceInfo {
  CString path;  // Windows form, see hid_path.h
  WORD vendorId = 0;
  WORD productId = 0;
  WORD versionNumber = 0;
  HidCapabilities caps;
};

// An open interface. Buffers carry the report id in byte 0 (0 for a device
// without numbered reports). Failing calls set the thread's last error.
class HidConnection {
 public:
  virtual ~HidConnection() = default;
  // An output report through the interrupt pipe; all bytes or failure.
  virtual bool Write(const BYTE* report, std::size_t size) = 0;
  // The next input report into report[0..size). Waits on the layer's clock
  // until deadline (ERROR_TIMEOUT) or until cancelled turns true
  // (ERROR_OPERATION_ABORTED); fails at once when the device is gone.
  virtual bool Read(BYTE* report, std::size_t size, std::uint64_t deadline, const std::atomic<bool>& cancelled) = 0;
  // Output and input reports through the control pipe. For GetInputReport
  // report[0] holds the id asked for.
  virtual bool SetOutputReport(const BYTE* report, std::size_t size) = 0;
  virtual bool GetInputReport(BYTE* report, std::size_t size) = 0;
  // False once the device is unplugged or has enumerated again.
  virtual bool IsPresent() = 0;
};

class HidBackend {
 public:
  virtual ~HidBackend() = default;
  // Present interfaces in a stable order (the order of the device list).
  virtual std::vector<HidInterfaceInfo> Enumerate() = 0;
  // Opens the interface with this path (compared without regard to case).
  // readWrite false opens for attributes and capabilities only.
  virtual std::unique_ptr<HidConnection> Open(const CString& path, bool readWrite) = 0;
};

// The backend in use. The default has no devices.
std::shared_ptr<HidBackend> GetHidBackend();
void SetHidBackend(std::shared_ptr<HidBackend> backend);

}  // namespace platform
