/*
 * Implements the example personality. Answer reads the block number from the first parameter byte
 * and serves identity, block read and block write. Whether the request came on the command channel
 * decides the byte order and framing. Block lets tests look at a block afterwards.
 */
#include "sim/example_device.h"

#include "sim/sim_lock.h"

namespace sim {

namespace {

constexpr BYTE kIdentity = 1;
constexpr BYTE kBlockRead = 3;
constexpr BYTE kBlockWrite = 4;

}  // namespace

std::vector<WORD> ExamplePersonality::Block(BYTE number) const {
  Guard guard;
  auto it = m_blocks.find(number);
  return it == m_blocks.end() ? std::vector<WORD>(kBlockWords, 0) : it->second;
}

Reply ExamplePersonality::Answer(const Request& request, DeviceControl&) {
  const std::size_t p = request.ParamOffset();
  const bool command = request.channel == Channel::Command;
  const BYTE number = request.At(p);
  // A zeroed 29-word block is made for any number seen, even on identity or refused commands, so
  // reading an unwritten block gives zeros.
  std::vector<WORD>& block = m_blocks.try_emplace(number, kBlockWords, WORD{0}).first->second;
  switch (request.command) {
    case kIdentity:
      return Reply::Done({std::begin(kExampleVersion), std::end(kExampleVersion)});
    case kBlockRead: {
      std::vector<BYTE> data;
      if (!command) data = {number, static_cast<BYTE>(kBlockWords)};
      for (WORD w : block) {
        const BYTE high = static_cast<BYTE>(w >> 8), low = static_cast<BYTE>(w & 0xFF);
        // The command channel puts the low byte first: word 0x1234 goes out as 0x34, 0x12 there
        // and as 0x12, 0x34 on block channels.
        data.push_back(command ? low : high);
        data.push_back(command ? high : low);
      }
      return Reply::Done(std::move(data));
    }
    case kBlockWrite: {
      // On block channels the count byte is capped at 29, so count 40 writes 29 words from byte
      // p+2; words past a smaller count keep their values.
      const std::size_t count = command ? kBlockWords : std::min<std::size_t>(request.At(p + 1), kBlockWords);
      const std::size_t first = command ? p + 1 : p + 2;
      for (std::size_t i = 0; i < count; ++i) {
        const BYTE a = request.At(first + 2 * i), b = request.At(first + 2 * i + 1);
        block[i] = command ? static_cast<WORD>(a | (b << 8)) : static_cast<WORD>((a << 8) | b);
      }
      return Reply::Done();
    }
    default:
      return Reply::Refused();
  }
}

std::shared_ptr<UsbDevice> MakeExampleDevice(Channel channel, WORD productId) {
  auto device = std::make_shared<UsbDevice>(0x7C35, productId);
  device->AddHid(HidFunctionConfig::Other(0x01, 0x06, 9, 2, 0));
  device->AddHid(HidFunctionConfig::Vendor(channel, 1), std::make_shared<ExamplePersonality>());
  return device;
}

}  // namespace sim
