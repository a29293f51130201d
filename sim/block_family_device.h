// The helmet family that answers on the block channel (product 0x6042, the
// Kelvo-12): 1023-byte requests written to its vendor collection (usage page
// 0xFF00, usage 1), 67-byte replies read back as {report id 1, command,
// status, data...}. Words travel high byte first. It answers:
//   command 1, version: data {major, minor, type, number, extra, aux 1, aux 2,
//     aux 3} (reply bytes 3 to 10);
//   command 2, address: data the six address bytes (reply bytes 3 to 8);
//   command 3, block read (block in byte 2; byte 3 is not looked at): data
//     {block, word count, words}; the count is the block's own length (at most
//     31 words in a reply); a block it does not hold is refused;
//   command 4, block write (block in byte 2, word count in byte 3, words from
//     byte 4): stores the block with that length; no data;
//   command 18, state query: data {the state byte} (0 keeps the host on the
//     HID path);
//   command 26, device state: data {the device-state byte} (0: the host
//     records device state 4);
//   command 17, commit: answered done and counted (sim/vendor_blocks.h);
//   commands 5, 6, 7, 8, 10 and 14, firmware images (sim/image_receiver.h):
//     after a finish the device restarts with its version after the update;
//   anything else is refused (status 2).
// Its blocks: 4 configuration (voice-prompt language in the low byte of word
// 3), 5 hardware variant (low byte of word 0), 0x36 feature word and word 1,
// 0x37 to 0x39 the three speed-dial numbers (one character in the low byte of
// each word), 0x3C the name (word 0, then one name byte a word, at most 30),
// 0x44 the FM block (marker, frequency, current preset, ten presets, RDS,
// region). Every block is kept as last written, with its own word count.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "sim/image_receiver.h"
#include "sim/vendor_blocks.h"

namespace sim {

constexpr WORD kBlockFamilyProductId = 0x6042;
constexpr BYTE kBlockFamilyNameBlock = 0x3C;

// Bytes as speed-dial words: one byte in the low byte of each word.
std::vector<WORD> CharacterWords(std::string_view text);

// One product of the family. The name fills block 0x3C unless `blocks` holds
// a block 0x3C of its own (an empty one answers word count 0).
struct BlockFamilyParams {
  WORD productId = kBlockFamilyProductId;
  std::array<BYTE, 5> version{1, 6, 0, 12, 0};  // major, minor, type, number, extra
  std::array<BYTE, 3> auxVersion{1, 0, 4};
  std::string name = "KELVO 12";  // UTF-8
  std::array<BYTE, 6> address{0x00, 0x1A, 0x7D, 0x33, 0x24, 0x10};
  BYTE stateQuery = 0;   // command 18
  BYTE deviceState = 0;  // command 26
  BlockStore::Blocks blocks = DefaultBlocks();
  BlockStore::Blocks staleWords{};  // see BlockStore
  bool decoyCollection = false;
  // The version a finished update leaves (none: the version stays), and the
  // restart that follows the finish: off the bus after leaveMs, back returnMs later.
  std::optional<std::array<BYTE, 5>> versionAfterUpdate = std::nullopt;
  DWORD restartLeaveMs = 500;
  DWORD restartReturnMs = 3000;

  static BlockStore::Blocks DefaultBlocks();
};

class BlockFamilyPersonality final : public FamilyPersonality<BlockFamilyParams> {
 public:
  static constexpr Channel kChannel = Channel::Block;

  explicit BlockFamilyPersonality(const BlockFamilyParams& params = {});
  Reply Answer(const Request& request, DeviceControl& control) override;

  // What the device took, as it stands now.
  std::vector<ReceivedImage> Images() const;
  int Finishes() const;
  std::array<BYTE, 5> Version() const;

 private:
  ImageReceiver m_receiver;
  std::array<BYTE, 5> m_version;
};

// The device with its vendor collection, after a decoy collection when the
// parameters ask for one (MakeFamilyDevice gives one for a personality).
std::shared_ptr<UsbDevice> MakeBlockFamilyDevice(const BlockFamilyParams& params = {});

}  // namespace sim
