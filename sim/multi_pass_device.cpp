/*
 * Answers block-channel requests for the multi-pass family. Each request goes first to the image
 * receiver, and a finished image schedules a restart. The two control polls each count their own
 * calls and answer 1 once the count passes the configured threshold. Block reads go to a
 * BlockStore seeded at construction with the version block. The accessors read the counters and
 * the receiver under the simulator lock.
 */
#include "sim/multi_pass_device.h"

namespace sim {

namespace {

constexpr BYTE kOneControlPoll = 13;
constexpr BYTE kOneControlDone = 19;
constexpr BYTE kTwoControlsPoll = 18;
constexpr BYTE kVersionBlock = 24;

// The minor version comes first, then the major; secondImageVersion {2, 5} gives block 24 the
// bytes {5, 2, 0, 0}.
BlockStore::Blocks VersionBlocks(const std::array<BYTE, 2>& version) {
  return {{kVersionBlock, {version[1], version[0], 0, 0}}};
}

}  // namespace

MultiPassPersonality::MultiPassPersonality(const MultiPassDeviceParams& params)
    : FamilyPersonality(params, BlockStore(VersionBlocks(params.secondImageVersion))) {}

Reply MultiPassPersonality::Answer(const Request& request, DeviceControl& control) {
  bool finished = false;
  if (auto reply = m_receiver.Answer(request, &finished)) {
    if (finished) {
      control.bus.Reenumerate(control.device, {m_params.restartLeaveMs, m_params.restartReturnMs, std::nullopt});
    }
    return *reply;
  }
  switch (request.command) {
    // The counter is incremented before the compare: with oneControlPolls 2, polls one and two
    // answer {0} and the third answers {1}; with 0, the first poll already answers {1}.
    case kOneControlPoll: return Reply::Done({BYTE{++m_oneControlPolls > m_params.oneControlPolls}});
    case kOneControlDone: return Reply::Done();
    case kTwoControlsPoll: return Reply::Done({BYTE{++m_twoControlPolls > m_params.twoControlPolls}});
    case kBlockReadCommand: return m_blocks.Read(request);
    default: return Reply::Refused();
  }
}

std::vector<ReceivedImage> MultiPassPersonality::Images() const {
  Guard guard;
  return m_receiver.Images();
}

int MultiPassPersonality::Finishes() const {
  Guard guard;
  return m_receiver.Finishes();
}

int MultiPassPersonality::OneControlPolls() const {
  Guard guard;
  return m_oneControlPolls;
}

int MultiPassPersonality::TwoControlPolls() const {
  Guard guard;
  return m_twoControlPolls;
}

}  // namespace sim
