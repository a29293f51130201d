// What the maker's HID device families share: 16-bit words as the two kinds
// of channel carry them, the numbered configuration blocks a device keeps,
// and the vendor collection with an optional decoy before it.
//
// Block channels carry words high byte first: a block read answers {block,
// word count, words}, a block write brings {block, word count, words} from
// request byte 2 on. The command channel carries words low byte first and
// no word count: a block is always 29 words (58 bytes), read and written
// from byte 3 on {block, words}.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/personality.h"
#include "sim/sim_lock.h"
#include "sim/usb_bus.h"

namespace sim {

constexpr WORD kMakerVendorId = 0x7C35;
// The commands every family numbers alike.
constexpr BYTE kVersionCommand = 1;
constexpr BYTE kAddressCommand = 2;
constexpr BYTE kBlockReadCommand = 3;
constexpr BYTE kBlockWriteCommand = 4;
constexpr BYTE kBlockCommitCommand = 17;
// The words of a block read reply on the block channel (67-byte report).
constexpr std::size_t kMaxReplyWords = 31;
// The words of a block on the command channel (58 data bytes).
constexpr std::size_t kCommandBlockWords = 29;

enum class WordOrder { HighFirst, LowFirst };

void AppendWords(std::vector<BYTE>& out, const std::vector<WORD>& words, WordOrder order);
// `count` words of the request from byte `offset` on (0 past its end).
std::vector<WORD> WordsAt(const Request& request, std::size_t offset, std::size_t count, WordOrder order);
// Bytes packed two to a word, low byte first, zero padded to `words` words
// (cut there when longer).
std::vector<WORD> PackBytes(std::string_view bytes, std::size_t words);

// A device's numbered blocks. Each keeps the length it was last written
// with. A block may also be given stale words: what the device's buffer still
// holds past the block's end, sent after its words in a block-channel reply
// (up to the reply's 31 words) but not counted; a write drops them.
class BlockStore {
 public:
  using Blocks = std::map<BYTE, std::vector<WORD>>;

  explicit BlockStore(Blocks blocks = {}, Blocks stale = {});

  // A block read, write or commit answered; nothing for any other command.
  std::optional<Reply> Answer(const Request& request);
  // Command 3. Block channel: {block, word count, words high byte first},
  // a block longer than 31 words gives its first 31 and count 31. Command
  // channel: the block's 29 words low byte first. A block the device does not
  // hold is refused (status 2).
  Reply Read(const Request& request) const;
  // Command 4: stores the block as it comes (block channel: the request's
  // word count, as far as the report goes; command channel: 29 words).
  Reply Write(const Request& request);

  // The block as stored, nothing when the device does not hold it.
  std::optional<std::vector<WORD>> Block(BYTE number) const;
  // Command 17 (block channel) keeps the blocks written for good: answered
  // done and counted; its words are not looked at.
  int Commits() const { return m_commits; }

 private:
  Blocks m_blocks;
  Blocks m_stale;
  int m_commits = 0;
};

// A family's personality: one product's parameters and the blocks the
// device keeps.
template <class P>
class FamilyPersonality : public Personality {
 public:
  using Parameters = P;

  const P& Params() const { return m_params; }
  // The block as the device now holds it (taken under the simulator lock, as
  // the device may be answering on another thread).
  std::optional<std::vector<WORD>> Block(BYTE number) const {
    Guard guard;
    return m_blocks.Block(number);
  }
  int Commits() const {
    Guard guard;
    return m_blocks.Commits();
  }

 protected:
  FamilyPersonality(P params, BlockStore blocks) : m_params(std::move(params)), m_blocks(std::move(blocks)) {}

  const P m_params;
  BlockStore m_blocks;
};

// A device of the maker with one vendor collection on the given channel:
// on USB interface 0, or with a decoy (a keyboard collection, usage page 1,
// usage 6) on interface 0 and the vendor collection on interface 1.
std::shared_ptr<UsbDevice> MakeVendorDevice(WORD productId, Channel channel, std::shared_ptr<Personality> personality,
                                            bool decoy);

// The device of a family's personality, on the family's channel
// (F::kChannel), with the product id and decoy of its parameters; for a test
// that keeps the personality at hand.
template <class F>
std::shared_ptr<UsbDevice> MakeFamilyDevice(const std::shared_ptr<F>& personality) {
  const auto& params = personality->Params();
  return MakeVendorDevice(params.productId, F::kChannel, personality, params.decoyCollection);
}

}  // namespace sim
