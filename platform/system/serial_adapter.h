// The USB-serial adapter library: open an adapter by its index, read the
// number of the serial port it shows, close it. Each call returns a status,
// FT_OK (0) on success, with the numbers of the adapter maker's library.
//
// In the maker's library these are ordinals 1 (SerialAdapterOpen), 80
// (SerialAdapterGetComPortNumber) and 2 (SerialAdapterClose).
//
// Which adapters exist comes from a backend chosen at start-up: the Linux one
// unless the executable or a test installs another (the simulator's).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

using FT_STATUS = ULONG;
using FT_HANDLE = void*;

constexpr FT_STATUS FT_OK = 0;
constexpr FT_STATUS FT_INVALID_HANDLE = 1;
constexpr FT_STATUS FT_DEVICE_NOT_FOUND = 2;
constexpr FT_STATUS FT_DEVICE_NOT_OPENED = 3;
constexpr FT_STATUS FT_IO_ERROR = 4;
constexpr FT_STATUS FT_INVALID_PARAMETER = 6;

namespace platform {

// Opens adapter number index (0 is the first) and sets *handle. Fails with
// FT_DEVICE_NOT_FOUND when there is no such adapter, FT_DEVICE_NOT_OPENED when
// it is open already or refuses to open, FT_INVALID_PARAMETER for a null handle.
FT_STATUS SerialAdapterOpen(int index, FT_HANDLE* handle);
// Sets *port to the adapter's serial port number, -1 when it shows no port.
// FT_IO_ERROR when the adapter has gone since it was opened.
FT_STATUS SerialAdapterGetComPortNumber(FT_HANDLE handle, LONG* port);
FT_STATUS SerialAdapterClose(FT_HANDLE handle);
// Handles open now (tests check that every open was closed).
int OpenSerialAdapterCount();

// One adapter as a backend reports it.
struct SerialAdapterInfo {
  std::string id;      // stays the same while the adapter is attached
  LONG comPort = -1;   // -1: no port
  FT_STATUS openStatus = FT_OK;      // what an open of this adapter gives
  FT_STATUS comPortStatus = FT_OK;   // what reading its port number gives
};

class SerialAdapterBackend {
 public:
  virtual ~SerialAdapterBackend() = default;
  // The adapters attached now, in index order.
  virtual std::vector<SerialAdapterInfo> Adapters() = 0;
};

// Installs the backend; nullptr restores the Linux one. An open handle keeps
// asking the backend it was opened through.
void SetSerialAdapterBackend(std::shared_ptr<SerialAdapterBackend> backend);

// The Linux backend: adapters of the maker's USB vendor id 0x0403 bound to the
// kernel's USB-serial driver, found as /sys/bus/usb-serial/devices/ttyUSB<N>,
// in the order of N. The port number of /dev/ttyUSB<N> is N.
std::shared_ptr<SerialAdapterBackend> MakeLinuxSerialAdapterBackend(std::string sysRoot = "/sys");
std::vector<SerialAdapterInfo> FindUsbSerialAdapters(const std::string& sysRoot);

}  // namespace platform
