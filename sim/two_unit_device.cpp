/*
 * Builds the two-unit device. Each unit gets its own personality, which answers block reads and
 * writes first, then image commands, then its own few commands. Each unit also gets its own USB
 * device carrying that personality on the block channel, with the boot product id in place of the
 * unit's own when bootForm is set.
 */
#include "sim/two_unit_device.h"

namespace sim {

namespace {

constexpr BYTE kUnitReady = 48;
constexpr BYTE kRole = 0x32;
constexpr BYTE kBeforeLoader = 0x33;
constexpr BYTE kAfterLoader = 0x34;

BlockStore::Blocks WithVariant(BlockStore::Blocks blocks, BYTE variant) {
  // try_emplace keeps a block 5 the caller supplied and adds the variant only when there is none.
  blocks.try_emplace(kHardwareVariantBlock, std::vector<WORD>{variant});
  return blocks;
}

}  // namespace

TwoUnitPersonality::TwoUnitPersonality(const UnitParams& params)
    : FamilyPersonality(params, BlockStore(WithVariant(params.blocks, params.hardwareVariant))) {}

Reply TwoUnitPersonality::Answer(const Request& request, DeviceControl& control) {
  if (auto reply = m_blocks.Answer(request)) return *reply;
  bool finished = false;
  if (auto reply = m_receiver.Answer(request, &finished)) {
    // A finished image schedules the unit to leave and return with its product id unchanged.
    if (finished) control.bus.Reenumerate(control.device, {m_params.restartLeaveMs, m_params.restartReturnMs, std::nullopt});
    return *reply;
  }
  switch (request.command) {
    case kVersionCommand:
      return Reply::Done({m_params.version.begin(), m_params.version.end()});
    // BYTE{bool} gives 1 for the unit that controls the loader and 0 for the other.
    case kRole: return Reply::Done({BYTE{m_params.controlsLoader}});
    case kUnitReady:
    case kBeforeLoader:
    case kAfterLoader:
      return Reply::Done();
    default:
      return Reply::Refused();
  }
}

std::vector<ReceivedImage> TwoUnitPersonality::Images() const {
  Guard guard;
  return m_receiver.Images();
}

int TwoUnitPersonality::Finishes() const {
  Guard guard;
  return m_receiver.Finishes();
}

void TwoUnitDevice::Plug(UsbBus& bus, DWORD afterMs) const {
  // Both units get the same delay, and the first unit's event is scheduled first. It is therefore
  // applied first and, on a first plug, takes the lower port.
  for (const auto& unit : units) bus.Plug(unit, afterMs);
}

void TwoUnitDevice::Unplug(UsbBus& bus, DWORD afterMs) const {
  for (const auto& unit : units) bus.Unplug(unit, afterMs);
}

TwoUnitDevice MakeTwoUnitDevice(const TwoUnitParams& params) {
  TwoUnitDevice device;
  for (std::size_t i = 0; i < params.units.size(); ++i) {
    const UnitParams& unit = params.units[i];
    device.personalities[i] = std::make_shared<TwoUnitPersonality>(unit);
    device.units[i] = MakeVendorDevice(unit.bootForm ? kTwoUnitBootProductId : unit.productId, Channel::Block,
                                       device.personalities[i], params.decoyCollection);
  }
  return device;
}

}  // namespace sim
