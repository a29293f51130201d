// The headsets that take their firmware over the request channel on two
// vendor collections of one USB device (the 0x4310 family, 0x4210): the
// first collection takes images of types 0 and 2, the second the others.
// Each collection answers:
//   command 1, version: data {major, minor, type, number, extra};
//   commands 3, 4 and 17, the blocks of sim/vendor_blocks.h, each collection
//     keeping its own (block 5 holds the hardware variant in word 0);
//   command 13, ready: {0} for the first notReadyPolls polls, then {1};
//   the image commands of sim/image_receiver.h, each collection keeping the
//     images it took;
//   anything else is refused (status 2).
// The first finish restarts the device: it leaves the bus restartLeaveMs
// later (time for the other collection's finish) and is back restartReturnMs
// after that, answering its version after the update.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "sim/image_receiver.h"
#include "sim/vendor_blocks.h"
#include "sim/usb_bus.h"

namespace sim {

struct HidImageDeviceParams {
  WORD productId = 0x4310;
  std::array<BYTE, 5> version{1, 2, 0, 0, 0};
  std::optional<std::array<BYTE, 5>> versionAfterUpdate = std::nullopt;
  BYTE hardwareVariant = 0;
  DWORD restartLeaveMs = 1000;
  DWORD restartReturnMs = 2000;
  int notReadyPolls = 0;
};

class HidImageDevice {
 public:
  explicit HidImageDevice(const HidImageDeviceParams& params = {});

  const std::shared_ptr<UsbDevice>& Device() const { return m_device; }
  // The collection's HID function (0 first, 1 second), for faults and logs.
  std::shared_ptr<HidFunction> Collection(int index) const;
  // What the collection took, and its finishes.
  std::vector<ReceivedImage> Images(int index) const;
  int Finishes(int index) const;
  std::array<BYTE, 5> Version() const;
  // A block as the collection holds it now.
  std::optional<std::vector<WORD>> Block(int index, BYTE number) const;
  // The ready polls answered so far.
  int ReadyPolls() const;

  struct State;

 private:
  std::shared_ptr<State> m_state;
  std::shared_ptr<UsbDevice> m_device;
};

}  // namespace sim
