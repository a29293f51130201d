/*
 * Simulates a device family that talks over the block channel. Each request goes first to a block
 * store, then to an image receiver, then to fixed commands for the version, address and state
 * bytes. The constructor folds the name into block 0x3C unless the parameters supply that block.
 * When an image transfer finishes, the personality picks the new version and has the bus
 * reenumerate the device after the configured restart delays. The readers for images, finishes and
 * version take the simulator lock.
 */
#include "sim/block_family_device.h"
#include "sim/image_version.h"

namespace sim {

namespace {

constexpr BYTE kStateQuery = 18;
constexpr BYTE kDeviceState = 26;

// One reply word goes to word 0 and the rest carry name bytes; a longer name is cut off.
constexpr std::size_t kMaxNameBytes = kMaxReplyWords - 1;  // word 0 comes first

BlockStore::Blocks WithName(BlockStore::Blocks blocks, const std::string& name) {
  // A block 0x3C given in the parameters, even an empty one, takes precedence over the name.
  if (!blocks.contains(kBlockFamilyNameBlock)) {
    std::vector<WORD> words{0};
    const std::vector<WORD> characters = CharacterWords(std::string_view(name).substr(0, kMaxNameBytes));
    words.insert(words.end(), characters.begin(), characters.end());
    blocks[kBlockFamilyNameBlock] = std::move(words);
  }
  return blocks;
}

}  // namespace

std::vector<WORD> CharacterWords(std::string_view text) {
  std::vector<WORD> words;
  // Casting through BYTE keeps bytes above 0x7F from sign-extending into the high byte, so the
  // UTF-8 byte 0xC3 becomes the word 0x00C3.
  for (char c : text) words.push_back(static_cast<BYTE>(c));
  return words;
}

BlockStore::Blocks BlockFamilyParams::DefaultBlocks() {
  return {
      {4, {0x0000, 0x0000, 0x0000, 0x0000}},
      {5, {0x0000}},
      {0x36, {0x3C21, 0x0620}},  // w1: VOX sensitivity 3, equaliser Balance
      {0x37, CharacterWords("5550100")},
      {0x38, CharacterWords("5550101")},
      {0x39, {0x0000}},  // no number: one zero word, as the host writes it
      {0x44, {0x66E9, 8750, 1, 8750, 8910, 9170, 9450, 9710, 9930, 10150, 10370, 10590, 10790, 0, 0}},
  };
}

BlockFamilyPersonality::BlockFamilyPersonality(const BlockFamilyParams& params)
    : FamilyPersonality(params, BlockStore(WithName(params.blocks, params.name), params.staleWords)),
      m_version(params.version) {}

std::vector<ReceivedImage> BlockFamilyPersonality::Images() const {
  Guard guard;
  return m_receiver.Images();
}

namespace {

// The version the last image carrying one gives, else the configured one,
// else the current one.
std::array<BYTE, 5> VersionAfterUpdate(const std::vector<ReceivedImage>& images,
                                       const std::optional<std::array<BYTE, 5>>& configured,
                                       const std::array<BYTE, 5>& current) {
  // Walks from newest to oldest, so the last image with an embedded version wins.
  for (auto it = images.rbegin(); it != images.rend(); ++it) {
    if (auto carried = ImageVersionOf<5>(it->data)) return *carried;
  }
  return configured ? *configured : current;
}

}  // namespace

int BlockFamilyPersonality::Finishes() const {
  Guard guard;
  return m_receiver.Finishes();
}

std::array<BYTE, 5> BlockFamilyPersonality::Version() const {
  Guard guard;
  return m_version;
}

Reply BlockFamilyPersonality::Answer(const Request& request, DeviceControl& control) {
  if (auto reply = m_blocks.Answer(request)) return *reply;
  bool finished = false;
  if (auto reply = m_receiver.Answer(request, &finished)) {
    if (finished) {
      // The new version is set at the finish itself, so it is already in place when the restart
      // delays elapse.
      m_version = VersionAfterUpdate(m_receiver.Images(), m_params.versionAfterUpdate, m_version);
      control.bus.Reenumerate(control.device, {m_params.restartLeaveMs, m_params.restartReturnMs, std::nullopt});
    }
    return *reply;
  }
  switch (request.command) {
    case kVersionCommand: {
      // Eight data bytes: the five version bytes followed by the three aux bytes.
      std::vector<BYTE> data(m_version.begin(), m_version.end());
      data.insert(data.end(), m_params.auxVersion.begin(), m_params.auxVersion.end());
      return Reply::Done(std::move(data));
    }
    case kAddressCommand:
      return Reply::Done({m_params.address.begin(), m_params.address.end()});
    case kStateQuery:
      return Reply::Done({m_params.stateQuery});
    case kDeviceState:
      return Reply::Done({m_params.deviceState});
    default:
      return Reply::Refused();
  }
}

std::shared_ptr<UsbDevice> MakeBlockFamilyDevice(const BlockFamilyParams& params) {
  return MakeFamilyDevice(std::make_shared<BlockFamilyPersonality>(params));
}

}  // namespace sim
