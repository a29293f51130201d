// The products made of two parts that switch into a loader device with a
// product id of its own (the dual-chip 0x5552 family and 0x5630/0x5632 with
// the 0x3220 loader; 0x6500, 0x6510 and 0x3150 with 0x6501, 0x6511 and
// 0x3160). The device's vendor collection on the block channel answers:
//   command 18, loader mode asked: data {switchState} (0: it may switch);
//   command 15, loader mode: the loader device is plugged beside the device
//     loaderAppearsMs later (never when loaderAppears is false); a device
//     that leavesOnSwitch leaves the bus restartLeaveMs later for good;
//   command 16, main stage: no data;
//   command 3, block read of block 62: 14 data bytes, the last the installed
//     version code (reply byte 16);
//   the image commands of sim/image_receiver.h; a finish restarts the
//     device under its own product id (it leaves restartLeaveMs later and is
//     back restartReturnMs after that) and the loader leaves the bus;
//   anything else is refused (status 2).
// The loader device:
//   report-channel loader (0x3220): the command-family loader of
//     sim/report_loader.h on the command channel; a run restarts the loader
//     (loaderRestartLeaveMs, loaderRestartReturnMs) under its product id;
//   short-report loader: 65-byte reports; command 0 answered with no data,
//     then the image commands 5, 6, 7 (sim/image_receiver.h); the finish (8)
//     restarts the loader the same way.
#pragma once

#include <memory>
#include <vector>

#include "sim/image_receiver.h"
#include "sim/usb_bus.h"

namespace sim {

enum class LoaderChannel { Report, ShortReports };

struct LoaderSwitchDeviceParams {
  WORD productId = 0x5552;
  WORD loaderProductId = 0x3220;
  LoaderChannel loaderChannel = LoaderChannel::Report;
  BYTE switchState = 0;
  BYTE installedVersionCode = 0;
  bool loaderAppears = true;
  DWORD loaderAppearsMs = 1000;
  bool leavesOnSwitch = false;
  DWORD loaderRestartLeaveMs = 200;
  DWORD loaderRestartReturnMs = 3000;
  DWORD restartLeaveMs = 500;
  DWORD restartReturnMs = 3000;
  // The report-channel loader answers this data block's CRC swapped (0: none).
  int swappedCrcBlock = 0;
};

class LoaderSwitchDevice {
 public:
  explicit LoaderSwitchDevice(const LoaderSwitchDeviceParams& params = {});

  const std::shared_ptr<UsbDevice>& Device() const { return m_device; }
  const std::shared_ptr<UsbDevice>& Loader() const { return m_loader; }
  HidFunction& Collection() const { return *m_device->HidFunctions().front(); }
  HidFunction& LoaderCollection() const { return *m_loader->HidFunctions().back(); }

  // What the device and the loader took.
  std::vector<ReceivedImage> Images() const;
  int Finishes() const;
  std::vector<std::vector<BYTE>> LoaderImages() const;

  struct State;

 private:
  std::shared_ptr<State> m_state;
  std::shared_ptr<UsbDevice> m_device;
  std::shared_ptr<UsbDevice> m_loader;
};

}  // namespace sim
