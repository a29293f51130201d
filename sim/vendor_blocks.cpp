/*
 * Implements the helpers shared by the maker's HID device families. These convert 16-bit words to
 * and from report bytes in either byte order, and keep a per-device store of numbered blocks that
 * answers block read, write and commit requests. Answer dispatches on the command byte and hands
 * reads and writes to Read and Write, which choose the wire format from the request's channel. Any
 * other command yields nothing, so the caller's own handling can take it. MakeVendorDevice builds
 * the USB device whose vendor collection the personality answers on.
 */
#include "sim/vendor_blocks.h"

#include <algorithm>

#include "sim/sim_lock.h"

namespace sim {

// Each word becomes two bytes: for example, 0x1234 appends 0x12, 0x34 high first or 0x34, 0x12 low
// first.
void AppendWords(std::vector<BYTE>& out, const std::vector<WORD>& words, WordOrder order) {
  for (WORD w : words) {
    const BYTE high = static_cast<BYTE>(w >> 8), low = static_cast<BYTE>(w & 0xFF);
    out.push_back(order == WordOrder::HighFirst ? high : low);
    out.push_back(order == WordOrder::HighFirst ? low : high);
  }
}

// Relies on Request::At giving 0 past the report's end, so a short report yields zero words
// instead of failing.
std::vector<WORD> WordsAt(const Request& request, std::size_t offset, std::size_t count, WordOrder order) {
  std::vector<WORD> words(count);
  for (std::size_t i = 0; i < count; ++i) {
    const BYTE first = request.At(offset + 2 * i), second = request.At(offset + 2 * i + 1);
    words[i] = order == WordOrder::HighFirst ? static_cast<WORD>((first << 8) | second)
                                             : static_cast<WORD>(first | (second << 8));
  }
  return words;
}

// Byte i goes into word i/2, shifted up by 8 when i is odd, so "ab" packs into 0x6261. The cast
// through BYTE keeps a negative char from sign-extending into the high byte.
std::vector<WORD> PackBytes(std::string_view bytes, std::size_t words) {
  std::vector<WORD> packed(words, 0);
  for (std::size_t i = 0; i < std::min(bytes.size(), 2 * words); ++i) {
    packed[i / 2] |= static_cast<WORD>(static_cast<BYTE>(bytes[i]) << (i % 2 ? 8 : 0));
  }
  return packed;
}

BlockStore::BlockStore(Blocks blocks, Blocks stale) : m_blocks(std::move(blocks)), m_stale(std::move(stale)) {}

std::optional<Reply> BlockStore::Answer(const Request& request) {
  if (request.command == kBlockReadCommand) return Read(request);
  if (request.command == kBlockWriteCommand) return Write(request);
  // A commit that arrives on the command channel is not a block-store command, so it falls through
  // to nothing.
  if (request.command == kBlockCommitCommand && request.channel != Channel::Command) {
    ++m_commits;
    return Reply::Done();
  }
  return std::nullopt;
}

Reply BlockStore::Read(const Request& request) const {
  const BYTE number = request.At(request.ParamOffset());
  auto it = m_blocks.find(number);
  if (it == m_blocks.end()) return Reply::Refused();
  std::vector<WORD> words = it->second;
  std::vector<BYTE> data;
  if (request.channel == Channel::Command) {
    words.resize(kCommandBlockWords, 0);
    AppendWords(data, words, WordOrder::LowFirst);
    return Reply::Done(std::move(data));
  }
  // The count is taken before the stale words are appended. The count byte therefore names only
  // the block's own words, capped at 31, while the stale words fill out the rest: a 5-word block
  // with 40 stale words sends count 5 and 31 words.
  const std::size_t count = std::min(words.size(), kMaxReplyWords);
  if (auto stale = m_stale.find(number); stale != m_stale.end()) {
    words.insert(words.end(), stale->second.begin(), stale->second.end());
  }
  words.resize(std::min(words.size(), kMaxReplyWords));
  data = {number, static_cast<BYTE>(count)};
  AppendWords(data, words, WordOrder::HighFirst);
  return Reply::Done(std::move(data));
}

Reply BlockStore::Write(const Request& request) {
  const std::size_t p = request.ParamOffset();
  const BYTE number = request.At(p);
  if (request.channel == Channel::Command) {
    m_blocks[number] = WordsAt(request, p + 1, kCommandBlockWords, WordOrder::LowFirst);
  } else {
    const std::size_t first = p + 2;  // after the block number and the word count
    // The size check keeps the unsigned subtraction from wrapping on a report shorter than its
    // header. For example, a 10-byte report with p = 1 gives first = 3 and room = 3, so a claimed
    // count of 20 stores only 3 words.
    const std::size_t room = request.report.size() > first ? (request.report.size() - first) / 2 : 0;
    m_blocks[number] = WordsAt(request, first, std::min<std::size_t>(request.At(p + 1), room), WordOrder::HighFirst);
  }
  // A write replaces the block, so any stale words given at construction no longer follow it.
  m_stale.erase(number);
  return Reply::Done();
}

std::optional<std::vector<WORD>> BlockStore::Block(BYTE number) const {
  Guard guard;
  auto it = m_blocks.find(number);
  if (it == m_blocks.end()) return std::nullopt;
  return it->second;
}

std::shared_ptr<UsbDevice> MakeVendorDevice(WORD productId, Channel channel, std::shared_ptr<Personality> personality,
                                            bool decoy) {
  auto device = std::make_shared<UsbDevice>(kMakerVendorId, productId);
  // The decoy is added first so that it takes interface 0. The vendor collection's interface
  // argument, 1 or 0, has to match that order.
  if (decoy) device->AddHid(HidFunctionConfig::Other(0x01, 0x06, 9, 2, 0));
  device->AddHid(HidFunctionConfig::Vendor(channel, decoy ? 1 : 0), std::move(personality));
  return device;
}

}  // namespace sim
