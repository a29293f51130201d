/*
 * Builds a simulated device whose two vendor block-channel collections share one State. Each
 * collection's CollectionPersonality answers from its own BlockStore first, then its own
 * ImageReceiver, then the version and ready commands, and refuses the rest. The first finish on
 * either collection sets restarting, switches to versionAfterUpdate if one is given and asks the
 * bus to re-enumerate the device; a later begin clears the flag so a new update can restart it
 * again. The accessors take the Guard because the personalities run with the lock held.
 */
#include "sim/hid_image_device.h"

#include "sim/sim_lock.h"
#include "sim/vendor_blocks.h"

namespace sim {

namespace {

constexpr BYTE kHardwareVariantBlock = 5;
constexpr BYTE kReadyCommand = 13;

}  // namespace

// Shared by both collections: version, restarting and readyPolls are common, while blocks and
// receivers are indexed by collection.
struct HidImageDevice::State {
  HidImageDeviceParams params;
  std::array<BYTE, 5> version;
  std::array<ImageReceiver, 2> receivers;
  std::array<BlockStore, 2> blocks;
  bool restarting = false;
  int readyPolls = 0;
};

namespace {

class CollectionPersonality final : public Personality {
 public:
  CollectionPersonality(std::shared_ptr<HidImageDevice::State> state, int index)
      : m_state(std::move(state)), m_index(index) {}

  Reply Answer(const Request& request, DeviceControl& control) override {
    HidImageDevice::State& state = *m_state;
    if (auto reply = state.blocks[static_cast<std::size_t>(m_index)].Answer(request)) return *reply;
    bool finished = false;
    if (auto reply = state.receivers[static_cast<std::size_t>(m_index)].Answer(request, &finished)) {
      // A begin on either collection clears restarting, so the finish of a new update can trigger
      // another restart.
      if (request.command == ImageReceiver::kBegin) state.restarting = false;
      // Once restarting is set, the other collection's finish is still counted by its receiver but
      // does not re-enumerate the device a second time.
      if (finished && !state.restarting) {
        state.restarting = true;
        if (state.params.versionAfterUpdate) state.version = *state.params.versionAfterUpdate;
        control.bus.Reenumerate(control.device,
                                {state.params.restartLeaveMs, state.params.restartReturnMs, std::nullopt});
      }
      return *reply;
    }
    switch (request.command) {
      case kVersionCommand: return Reply::Done({state.version.begin(), state.version.end()});
      // The poll counter is shared and bumped before the comparison: with notReadyPolls 2, the
      // replies are {0}, {0}, then {1}.
      case kReadyCommand: return Reply::Done({BYTE{++state.readyPolls > state.params.notReadyPolls}});
      default: return Reply::Refused();
    }
  }

 private:
  std::shared_ptr<HidImageDevice::State> m_state;
  int m_index;
};

}  // namespace

HidImageDevice::HidImageDevice(const HidImageDeviceParams& params)
    : m_state(std::make_shared<State>(State{params, params.version, {}, {BlockStore(), BlockStore()}, false, 0})),
      m_device(std::make_shared<UsbDevice>(kMakerVendorId, params.productId)) {
  // The collection index is also its USB interface number, and each collection's block 5 starts
  // with the hardware variant in word 0.
  for (int index = 0; index < 2; ++index) {
    m_state->blocks[static_cast<std::size_t>(index)] =
        BlockStore(BlockStore::Blocks{{kHardwareVariantBlock, std::vector<WORD>{params.hardwareVariant}}});
    m_device->AddHid(HidFunctionConfig::Vendor(Channel::Block, index),
                     std::make_shared<CollectionPersonality>(m_state, index));
  }
}

std::shared_ptr<HidFunction> HidImageDevice::Collection(int index) const {
  return m_device->HidFunctions().at(static_cast<std::size_t>(index));
}

std::optional<std::vector<WORD>> HidImageDevice::Block(int index, BYTE number) const {
  Guard guard;
  return m_state->blocks.at(static_cast<std::size_t>(index)).Block(number);
}

std::vector<ReceivedImage> HidImageDevice::Images(int index) const {
  Guard guard;
  return m_state->receivers.at(static_cast<std::size_t>(index)).Images();
}

int HidImageDevice::Finishes(int index) const {
  Guard guard;
  return m_state->receivers.at(static_cast<std::size_t>(index)).Finishes();
}

int HidImageDevice::ReadyPolls() const {
  Guard guard;
  return m_state->readyPolls;
}

std::array<BYTE, 5> HidImageDevice::Version() const {
  Guard guard;
  return m_state->version;
}

}  // namespace sim
