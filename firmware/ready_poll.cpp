/*
 * One loop sends the command through the caller's request buffer and reads into a local reply.
 * Cancellation and the 300 s limit are checked before every exchange.
 */
#include "firmware/ready_poll.h"

#include "device/hid_channel.h"
#include "platform/clock.h"

namespace {

constexpr ULONGLONG kPollLimitMs = 300000;
constexpr int kFailedInARowLimit = 100;
constexpr int kReadyByte = 3;

}  // namespace

PollEnd PollUntilReady(const RouteFrame& frame, HANDLE* h, BYTE* request, const ReadyPoll& poll) {
  const ULONGLONG start = GetTickCount64();
  BYTE reply[kBlockReplySize] = {};
  for (int failedInARow = 0;;) {
    if (frame.Cancelled() || GetTickCount64() - start > kPollLimitMs) return PollEnd::OutOfTime;
    request[0] = 1;
    request[1] = poll.command;
    if (!HidRequest(h, request, reply)) {
      if (!poll.retryFailed) return PollEnd::Failed;
      if (++failedInARow == kFailedInARowLimit) return PollEnd::Failed;
      continue;
    }
    // A good reply resets the count: 99 failures, one reply, then 99 more failures still keep the
    // poll going.
    failedInARow = 0;
    if (reply[kReadyByte] != 0) return PollEnd::Ready;
    Sleep(poll.notReadyPauseMs);
  }
}
