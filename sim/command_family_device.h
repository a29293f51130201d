// The helmet family that answers on the command channel (product 0x6838,
// the Ondrel-38): 62-byte output reports {1, 0x3C, command, parameters...}
// sent with HidD_SetOutputReport to its vendor collection (usage page 0xFF00,
// usage 1); the reply [command, status, data...] comes in chunks of input
// report 2. Words travel low byte first. Every reply to a command of the
// table below carries exactly that command's number of data bytes, zero
// filled where it has nothing to say, also when it refuses (the host gathers
// that many bytes before it looks at the status):
//   0x00 0 | 0x01 5 | 0x02 6 | 0x03 58 | 0x04 0 | 0x05 0 | 0x06 2 | 0x07 0
//   0x08 0 | 0x09 0 | 0x0A 1 | 0x0B 0 | 0x0C 0 | 0x0D 0 | 0x50 to 0x5B 0
// It answers:
//   command 1, version of unit byte 3 (0 or 1): {major, minor, type, number,
//     extra} of that unit (the host takes its auxiliary values from unit 1:
//     first = extra, second = major, third = minor); another unit is refused;
//   command 2, address: the six address bytes;
//   command 3, block read (block in byte 3): the block's 29 words; a block it
//     does not hold is refused;
//   command 4, block write (block in byte 3, 29 words from byte 4): stored;
//   the loader commands of sim/report_loader.h (5, 6, 0x5B, 8, 10): after a
//     run the device restarts with unit 0 at its version after the update;
//   the table's other commands: done, with the data of `replyData` (zeros by
//     default);
//   a command outside the table is refused with no data.
// Its blocks: 2 the name (UTF-8 bytes, zero padded, at most 58), 3 the
// configuration words w0 to w3, 5 to 7 the three speed-dial numbers (one
// character a byte).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sim/report_loader.h"
#include "sim/vendor_blocks.h"

namespace sim {

constexpr WORD kCommandFamilyProductId = 0x6838;
constexpr BYTE kCommandFamilyNameBlock = 2;

// How many data bytes the device's reply to a command carries, nothing for a
// command outside its table.
std::optional<std::size_t> CommandReplyLength(BYTE command);

// One product of the family. The name fills block 2 unless `blocks` holds a
// block 2 of its own.
struct CommandFamilyParams {
  WORD productId = kCommandFamilyProductId;
  std::array<std::array<BYTE, 5>, 2> unitVersions{{{2, 3, 0, 7, 1}, {1, 0, 0, 0, 5}}};
  std::string name = "ONDREL 38";  // UTF-8
  std::array<BYTE, 6> address{0x00, 0x1A, 0x7D, 0x41, 0x68, 0x38};
  BlockStore::Blocks blocks = DefaultBlocks();
  std::map<BYTE, std::vector<BYTE>> replyData{};  // the table's other commands
  bool decoyCollection = false;
  // Unit 0's version after a run (none: it stays), the restart that follows
  // (off the bus after leaveMs, back returnMs later), and the data block
  // whose CRC the loader answers swapped (0: none).
  std::optional<std::array<BYTE, 5>> versionAfterUpdate = std::nullopt;
  DWORD restartLeaveMs = 200;
  DWORD restartReturnMs = 3000;
  int swappedCrcBlock = 0;

  static BlockStore::Blocks DefaultBlocks();
};

class CommandFamilyPersonality final : public FamilyPersonality<CommandFamilyParams> {
 public:
  static constexpr Channel kChannel = Channel::Command;

  explicit CommandFamilyPersonality(const CommandFamilyParams& params = {});
  Reply Answer(const Request& request, DeviceControl& control) override;

  // The images the loader took, one per begin, and its runs.
  std::vector<std::vector<BYTE>> Images() const;
  int Runs() const;

 private:
  Reply Respond(const Request& request, DeviceControl& control);

  ReportLoader m_loader;
  std::array<std::array<BYTE, 5>, 2> m_unitVersions;
};

// The device with its vendor collection, after a decoy collection when the
// parameters ask for one (MakeFamilyDevice gives one for a personality).
std::shared_ptr<UsbDevice> MakeCommandFamilyDevice(const CommandFamilyParams& params = {});

}  // namespace sim
