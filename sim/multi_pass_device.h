// The largest HID family, written in passes (the 0x4D06 and 0x5590
// headsets and their kin): one vendor collection on the block channel
// (1023-byte requests, 67-byte replies). It answers:
//   the image commands of sim/image_receiver.h (5, 6, 14, 7, 8, 10); each
//     finish restarts the device: it leaves the bus restartLeaveMs later and
//     is back restartReturnMs after that, under its own product id;
//   command 13, one control held: data {0} for the first oneControlPolls
//     polls, then {1};
//   command 19, the one-control stage done: no data;
//   command 18, two controls held: data {0} for the first twoControlPolls
//     polls, then {1};
//   command 3, block read of block 24: {24, 4, words high byte first}, the
//     first word's low byte the second image's minor version, the second
//     word's its major (secondImageVersion);
//   anything else is refused (status 2).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "sim/image_receiver.h"
#include "sim/vendor_blocks.h"

namespace sim {

struct MultiPassDeviceParams {
  WORD productId = 0x5590;
  std::array<BYTE, 2> secondImageVersion{0, 0};  // major, minor
  int oneControlPolls = 0;
  int twoControlPolls = 0;
  DWORD restartLeaveMs = 500;
  DWORD restartReturnMs = 3000;
  bool decoyCollection = false;
};

class MultiPassPersonality final : public FamilyPersonality<MultiPassDeviceParams> {
 public:
  static constexpr Channel kChannel = Channel::Block;

  explicit MultiPassPersonality(const MultiPassDeviceParams& params = {});
  Reply Answer(const Request& request, DeviceControl& control) override;

  std::vector<ReceivedImage> Images() const;
  int Finishes() const;
  // The control polls answered so far (commands 13 and 18).
  int OneControlPolls() const;
  int TwoControlPolls() const;

 private:
  ImageReceiver m_receiver;
  int m_oneControlPolls = 0;
  int m_twoControlPolls = 0;
};

}  // namespace sim
