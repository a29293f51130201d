/*
 * Simulates one helmet on the command channel: Answer sizes every reply from the command table,
 * while Respond tries the block store, then the report loader, then a switch over version, address
 * and per-command data. A finished loader run sets unit 0's version and restarts the device;
 * Images and Runs read the loader under the simulator lock.
 */
#include "sim/command_family_device.h"
#include "sim/image_version.h"

#include <algorithm>

namespace sim {

namespace {

struct ReplyLength {
  BYTE command;
  std::size_t dataBytes;
};

// Commands 0x00 to 0x0D and 0x50 to 0x5B; only these four carry data.
constexpr ReplyLength kDataReplies[] = {{0x01, 5}, {0x02, 6}, {0x03, 58}, {0x06, 2}, {0x0A, 1}};

BlockStore::Blocks WithName(BlockStore::Blocks blocks, const std::string& name) {
  // try_emplace leaves a block 2 that the parameters already hold untouched, so the name fills it
  // only when the caller gave none.
  blocks.try_emplace(kCommandFamilyNameBlock, PackBytes(name, kCommandBlockWords));
  return blocks;
}

std::vector<WORD> CommandBlock(std::vector<WORD> words) {
  words.resize(kCommandBlockWords, 0);
  return words;
}

}  // namespace

std::optional<std::size_t> CommandReplyLength(BYTE command) {
  // Examples: 0x03 gives 58, 0x04 and 0x55 give 0 (in the table but with no data row), and 0x20
  // gives nothing.
  if (command > 0x0D && (command < 0x50 || command > 0x5B)) return std::nullopt;
  for (const ReplyLength& row : kDataReplies) {
    if (row.command == command) return row.dataBytes;
  }
  return 0;
}

BlockStore::Blocks CommandFamilyParams::DefaultBlocks() {
  return {
      {3, CommandBlock({0x020B, 0x2200, 0x0000, 0x0000})},
      {5, PackBytes("5550100", kCommandBlockWords)},
      {6, PackBytes("5550101", kCommandBlockWords)},
      {7, CommandBlock({})},
  };
}

CommandFamilyPersonality::CommandFamilyPersonality(const CommandFamilyParams& params)
    : FamilyPersonality(params, BlockStore(WithName(params.blocks, params.name))),
      m_loader(params.swappedCrcBlock),
      m_unitVersions(params.unitVersions) {}

std::vector<std::vector<BYTE>> CommandFamilyPersonality::Images() const {
  Guard guard;
  return m_loader.Images();
}

int CommandFamilyPersonality::Runs() const {
  Guard guard;
  return m_loader.Runs();
}

Reply CommandFamilyPersonality::Answer(const Request& request, DeviceControl& control) {
  const std::optional<std::size_t> length = CommandReplyLength(request.command);
  if (!length) return Reply::Refused();
  Reply reply = Respond(request, control);
  // Pads or cuts the data to the table's length, refusals included; for example, a refused version
  // request still carries five zero bytes.
  reply.data.resize(*length, 0);
  return reply;
}

Reply CommandFamilyPersonality::Respond(const Request& request, DeviceControl& control) {
  if (auto reply = m_blocks.Answer(request)) return *reply;
  bool ran = false;
  if (auto reply = m_loader.Answer(request, &ran)) {
    if (ran) {
      const auto& images = m_loader.Images();
      // The last image's embedded version wins; versionAfterUpdate applies only when the image
      // carries none, and with neither, unit 0 keeps its version.
      if (auto carried = images.empty() ? std::nullopt : ImageVersionOf<5>(images.back())) {
        m_unitVersions[0] = *carried;
      } else if (m_params.versionAfterUpdate) {
        m_unitVersions[0] = *m_params.versionAfterUpdate;
      }
      control.bus.Reenumerate(control.device, {m_params.restartLeaveMs, m_params.restartReturnMs, std::nullopt});
    }
    return *reply;
  }
  switch (request.command) {
    case kVersionCommand: {
      const BYTE unit = request.At(request.ParamOffset());
      // Only units 0 and 1 exist; a unit byte of 2 or more is refused.
      if (unit >= m_unitVersions.size()) return Reply::Refused();
      return Reply::Done({m_unitVersions[unit].begin(), m_unitVersions[unit].end()});
    }
    case kAddressCommand:
      return Reply::Done({m_params.address.begin(), m_params.address.end()});
    default: {
      auto it = m_params.replyData.find(request.command);
      return Reply::Done(it == m_params.replyData.end() ? std::vector<BYTE>{} : it->second);
    }
  }
}

std::shared_ptr<UsbDevice> MakeCommandFamilyDevice(const CommandFamilyParams& params) {
  return MakeFamilyDevice(std::make_shared<CommandFamilyPersonality>(params));
}

}  // namespace sim
