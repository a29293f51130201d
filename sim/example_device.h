// A made-up device that shows how a device family becomes a personality of
// the simulator's HID engine. Product 0x7E01 of the maker; it answers on any
// channel:
//   command 1, identity: data {2, 5, 1, 7, 3} (firmware 2.5, type 1, number 7, extra 3);
//   command 3, block read (block in the first parameter byte): on the block
//     channels {block, word count, words big-endian}, on the command channel
//     the block's 29 words little-endian (58 bytes);
//   command 4, block write: block channels {block, count, words big-endian},
//     command channel {block, 29 words little-endian};
// anything else is refused with status 2. Blocks hold 29 words, zero at first.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "sim/personality.h"
#include "sim/usb_bus.h"

namespace sim {

constexpr WORD kExampleProductId = 0x7E01;
constexpr BYTE kExampleVersion[] = {2, 5, 1, 7, 3};

class ExamplePersonality final : public Personality {
 public:
  static constexpr std::size_t kBlockWords = 29;

  Reply Answer(const Request& request, DeviceControl& control) override;
  std::vector<WORD> Block(BYTE number) const;

 private:
  std::map<BYTE, std::vector<WORD>> m_blocks;
};

// The device with its personality: a keyboard collection (usage page 1, usage
// 6) on USB interface 0 as a decoy, and the vendor collection with the given
// channel on interface 1.
std::shared_ptr<UsbDevice> MakeExampleDevice(Channel channel = Channel::Block, WORD productId = kExampleProductId);

}  // namespace sim
