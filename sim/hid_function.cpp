/*
 * Simulates the report channels of one HID collection for a personality. HostSend logs each output
 * report, applies bus and scripted faults, asks the personality for a reply and queues it as a
 * Pending on the block or command queue. HostRead hands block replies out in order, and
 * HostGetInputReport cuts command replies into chunks through QueueChunks. The scripting methods
 * take the shared Guard and fill maps keyed by command or HidOp, which HostSend and Fault consume;
 * the Host methods expect the lock to be held already. Each log entry, each FailNext and each
 * Reset advances m_generation, which waiting readers watch.
 */
#include "sim/hid_function.h"

#include <algorithm>
#include <limits>

#include "platform/clock.h"
#include "platform/device/device_errors.h"
#include "sim/sim_lock.h"
#include "sim/usb_bus.h"

namespace sim {

namespace {

constexpr BYTE kBlockReplyId = 1;
constexpr BYTE kChunkReportId = 2;
// A hard cap on any chunk, whatever sizes were scripted.
constexpr std::size_t kMaxChunk = 60;
// The status byte of every busy reply on both channels.
constexpr BYTE kBusy = 1;
// A device that stays busy (the fault plan's) sends its busy replies at this
// pace; instant ones would let a host read millions of them. Scripted busy
// replies may take another pace (ScriptBusy).
constexpr std::uint64_t kBusyPaceMs = 10;

struct ChannelLengths {
  Channel channel;
  WORD input;
  WORD output;
};

// The report lengths of each channel; HostSend later recognises the channel from the output length
// (62 for command, 65 for short block, anything else block).
constexpr ChannelLengths kChannelLengths[] = {
    {Channel::Block, 67, 1023},
    {Channel::ShortBlock, 65, 65},
    {Channel::Command, 62, 62},
};

bool Fail(DWORD error) {
  SetLastError(error);
  return false;
}

}  // namespace

// A channel missing from the table keeps the default lengths of 67 and 1023.
HidFunctionConfig HidFunctionConfig::Vendor(Channel channel, int usbInterface) {
  HidFunctionConfig config;
  for (const ChannelLengths& row : kChannelLengths) {
    if (row.channel != channel) continue;
    config.inputLength = row.input;
    config.outputLength = row.output;
  }
  config.usbInterface = usbInterface;
  return config;
}

HidFunctionConfig HidFunctionConfig::Other(WORD usagePage, WORD usage, WORD inputLength, WORD outputLength,
                                           int usbInterface) {
  HidFunctionConfig config;
  config.usagePage = usagePage;
  config.usage = usage;
  config.inputLength = inputLength;
  config.outputLength = outputLength;
  config.usbInterface = usbInterface;
  return config;
}

HidFunction::HidFunction(HidFunctionConfig config, std::shared_ptr<Personality> personality)
    : m_config(config), m_personality(std::move(personality)) {}

platform::HidCapabilities HidFunction::Capabilities() const {
  platform::HidCapabilities caps;
  caps.usagePage = m_config.usagePage;
  caps.usage = m_config.usage;
  caps.inputReportLength = m_config.inputLength;
  caps.outputReportLength = m_config.outputLength;
  caps.featureReportLength = m_config.featureLength;
  return caps;
}

void HidFunction::ScriptBusy(BYTE command, int replies, std::uint64_t paceMs) {
  Guard guard;
  m_busy[command] = {replies, paceMs};
}

// A negative count never reaches zero in Fault, so -1 keeps failing until FailNext(op, 0); the
// generation bump wakes a waiting reader so it meets the new fault.
void HidFunction::FailNext(HidOp op, int count) {
  Guard guard;
  m_faults[op] = count;
  ++m_generation;
  Changed();
}

void HidFunction::Silence(BYTE command, int count) {
  Guard guard;
  m_silenced[command] = count;
}

void HidFunction::SilenceAll(bool silent) {
  Guard guard;
  m_silentAll = silent;
}

// The target is an absolute use number: after 3 uses of the command, n = 2 refuses the 5th use.
void HidFunction::RefuseNthUse(BYTE command, int n, BYTE status) {
  Guard guard;
  m_refusals[command] = {m_uses[command] + n, status};
}

// With skip = 2, calls 1 and 2 pass and call 3 fails; Fault then erases the entry.
void HidFunction::FailAfter(HidOp op, int skip) {
  Guard guard;
  m_delayedFaults[op] = std::max(0, skip);
}

// Non-positive sizes are dropped, an empty list falls back to one size of kMaxChunk, and the cycle
// starts again at its first size.
void HidFunction::SetChunkSizes(std::vector<int> sizes) {
  Guard guard;
  std::erase_if(sizes, [](int n) { return n <= 0; });
  m_chunkSizes = sizes.empty() ? std::vector<int>{static_cast<int>(kMaxChunk)} : std::move(sizes);
  m_nextChunkSize = 0;
}

void HidFunction::SetEmptyPolls(int polls) {
  Guard guard;
  m_emptyPolls = std::max(0, polls);
}

void HidFunction::ScriptEcho(BYTE command, BYTE echo) {
  Guard guard;
  m_echoes[command] = echo;
}

std::vector<LoggedReport> HidFunction::Log() const {
  Guard guard;
  return m_log;
}

// Leaves out reads, opens and reports refused by a fault, keeping only output reports that reached
// the device.
std::vector<std::vector<BYTE>> HidFunction::Requests() const {
  Guard guard;
  std::vector<std::vector<BYTE>> requests;
  for (const LoggedReport& entry : m_log) {
    if (entry.delivered && (entry.op == HidOp::Write || entry.op == HidOp::SetOutputReport)) {
      requests.push_back(entry.bytes);
    }
  }
  return requests;
}

void HidFunction::ClearLog() {
  Guard guard;
  m_log.clear();
  m_inputPolls = 0;
}

int HidFunction::InputPolls() const {
  Guard guard;
  return m_inputPolls;
}

int HidFunction::UseCount(BYTE command) const {
  Guard guard;
  auto it = m_uses.find(command);
  return it == m_uses.end() ? 0 : it->second;
}

// The delayed fault is checked first with a post-decrement: with skip 2, the counter reads 2 and
// then 1 on passing calls and fires when it reads 0. A counted fault fires while its count is
// non-zero.
bool HidFunction::Fault(HidOp op) {
  if (auto delayed = m_delayedFaults.find(op); delayed != m_delayedFaults.end()) {
    if (delayed->second-- == 0) {
      m_delayedFaults.erase(delayed);
      return true;
    }
  }
  auto it = m_faults.find(op);
  if (it == m_faults.end() || it->second == 0) return false;
  if (it->second > 0) --it->second;
  return true;
}

// Bumping the generation on every logged report, delivered or not, lets a reader waiting in Read
// re-check after any send.
void HidFunction::Log(HidOp op, const BYTE* report, std::size_t size, bool delivered) {
  ++m_generation;
  Changed();
  m_log.push_back({op, std::vector<BYTE>(report, report + size), delivered, platform::Now()});
}

bool HidFunction::HostOpen() { return !Fault(HidOp::Open); }

bool HidFunction::HostSend(HidOp op, const BYTE* report, std::size_t size, UsbBus& bus,
                           const std::shared_ptr<UsbDevice>& device) {
  // The bus counts the request before anything else, so an unplug or write fault from the bus plan
  // applies even when the function has no personality.
  const RequestFault fault = bus.CountRequest(device);
  if (fault == RequestFault::Unplug) {
    Log(op, report, size, false);
    return Fail(ERROR_DEVICE_NOT_CONNECTED);
  }
  if (Fault(op) || fault == RequestFault::WriteFails) {
    Log(op, report, size, false);
    return Fail(ERROR_GEN_FAILURE);
  }
  Log(op, report, size, true);
  Request request;
  request.report.assign(report, report + size);
  // SetOutputReport always goes to the command channel, whatever the lengths; a Write is classed
  // by the configured output length.
  if (op == HidOp::SetOutputReport || m_config.outputLength == 62) request.channel = Channel::Command;
  else if (m_config.outputLength == 65) request.channel = Channel::ShortBlock;
  else request.channel = Channel::Block;
  request.command = request.At(request.channel == Channel::Command ? 2 : 1);
  // A function without a personality logs and counts the report on the bus but records no use and
  // queues nothing.
  if (!m_personality) return true;  // a decoy swallows everything

  // The use is counted before the refusal check, so the use number from RefuseNthUse matches here;
  // a refused use never reaches the personality.
  const int use = ++m_uses[request.command];
  Reply reply;
  if (auto it = m_refusals.find(request.command); it != m_refusals.end() && it->second.first == use) {
    reply = Reply::Refused(it->second.second);  // refused: the device does nothing
    m_refusals.erase(it);
  } else {
    DeviceControl control{bus, device, *this};
    reply = m_personality->Answer(request, control);
  }
  if (auto it = m_silenced.find(request.command); it != m_silenced.end() && it->second != 0) {
    if (it->second > 0) --it->second;
    reply.silent = true;
  }
  // A silenced request has already counted its use and consumed any refusal, but it leaves a
  // scripted echo or busy count for the next request with that command.
  if (reply.silent || m_silentAll || fault == RequestFault::Silence) return true;

  Pending pending;
  pending.command = request.command;
  if (auto it = m_echoes.find(request.command); it != m_echoes.end()) {
    pending.command = it->second;
    m_echoes.erase(it);
  }
  pending.reply = std::move(reply);
  pending.readyAt = platform::Now() + pending.reply.delayMs;
  if (auto it = m_busy.find(request.command); it != m_busy.end()) {
    pending.busyLeft = it->second.replies;
    pending.paceMs = it->second.paceMs;
    m_busy.erase(it);
  }
  // The bus plan's endless busy overrides any scripted busy count and paces it at kBusyPaceMs.
  if (fault == RequestFault::BusyForever) {
    pending.busyLeft = std::numeric_limits<int>::max();
    pending.paceMs = kBusyPaceMs;
  }
  auto& queue = request.channel == Channel::Command ? m_commandReplies : m_blockReplies;
  // A request sent again while the last one is still busy takes its place:
  // the device stays busy as long as it would have, then answers the new one.
  if (!queue.empty() && queue.back().busyLeft > 0) {
    // With 3 busy replies left on the old request and 1 scripted for the new one, the new one
    // answers busy 3 times. On the command channel, chunks already cut from the old reply are
    // dropped with it.
    pending.busyLeft = std::max(pending.busyLeft, queue.back().busyLeft);
    queue.pop_back();
    if (request.channel == Channel::Command) m_chunks.clear();
  }
  queue.push_back(std::move(pending));
  Changed();
  return true;
}

// Sized to the input report length, with data beyond it cut off; a length under 3 yields an
// all-zero report.
std::vector<BYTE> HidFunction::BlockReport(BYTE command, BYTE status, const std::vector<BYTE>& data) const {
  std::vector<BYTE> report(m_config.inputLength, 0);
  if (report.size() < 3) return report;
  report[0] = kBlockReplyId;
  report[1] = command;
  report[2] = status;
  std::copy_n(data.begin(), std::min(data.size(), report.size() - 3), report.begin() + 3);
  return report;
}

// Only the head of the queue counts, so a later reply cannot overtake one that is delayed. A busy
// reply stays at the head, and with a pace it moves its ready time forward by paceMs after each
// busy report.
bool HidFunction::HostRead(BYTE* report, std::size_t size, std::uint64_t* nextReady, bool* failed) {
  *failed = false;
  *nextReady = platform::kForever;
  if (Fault(HidOp::Read)) {
    *failed = true;
    return Fail(ERROR_GEN_FAILURE);
  }
  if (m_blockReplies.empty()) return false;
  Pending& head = m_blockReplies.front();
  if (head.readyAt > platform::Now()) {
    *nextReady = head.readyAt;
    return false;
  }
  std::vector<BYTE> bytes;
  if (head.busyLeft > 0) {
    --head.busyLeft;
    bytes = BlockReport(head.command, kBusy, {});
    if (head.paceMs) head.readyAt = platform::Now() + head.paceMs;
  } else {
    bytes = BlockReport(head.command, head.reply.status, head.reply.data);
    m_blockReplies.pop_front();
  }
  // The caller's buffer is zero-filled and receives at most size bytes of the report.
  std::fill(report, report + size, 0);
  std::copy_n(bytes.begin(), std::min(size, bytes.size()), report);
  return true;
}

// Empty chunks come first, then the payload [command, status, data...]. With sizes {10, 60} and
// 100 data bytes, the 102-byte payload gives chunks of 10, 60, 10 and 22; the size index carries
// over to the next reply.
void HidFunction::QueueChunks(BYTE command, BYTE status, const std::vector<BYTE>& data) {
  std::vector<BYTE> payload{command, status};
  payload.insert(payload.end(), data.begin(), data.end());
  for (int i = 0; i < m_emptyPolls; ++i) m_chunks.push_back({});
  for (std::size_t pos = 0; pos < payload.size();) {
    const auto wanted = static_cast<std::size_t>(m_chunkSizes[m_nextChunkSize]);
    m_nextChunkSize = (m_nextChunkSize + 1) % m_chunkSizes.size();
    const std::size_t n = std::min({wanted, kMaxChunk, payload.size() - pos});
    m_chunks.emplace_back(payload.begin() + static_cast<long>(pos), payload.begin() + static_cast<long>(pos + n));
    pos += n;
  }
}

bool HidFunction::HostGetInputReport(BYTE* report, std::size_t size) {
  // Counted before the fault check, so failed polls also show up in InputPolls.
  ++m_inputPolls;
  if (Fault(HidOp::GetInputReport)) return Fail(ERROR_GEN_FAILURE);
  // The caller sets the wanted report id in byte 0; only id 2 can get data, and any other id comes
  // back zeroed apart from its id.
  const BYTE id = report[0];
  std::vector<BYTE> chunk;
  if (id == kChunkReportId) {
    // A new reply is cut into chunks only after the previous chunks are all handed out and once
    // its ready time has come.
    if (m_chunks.empty() && !m_commandReplies.empty() && m_commandReplies.front().readyAt <= platform::Now()) {
      Pending& head = m_commandReplies.front();
      if (head.busyLeft > 0) {
        // As long as the real reply, so a host that gathers the reply's
        // length before it looks at the status sees the busy status.
        --head.busyLeft;
        if (head.paceMs) head.readyAt = platform::Now() + head.paceMs;
        QueueChunks(head.command, kBusy, std::vector<BYTE>(head.reply.data.size(), 0));
      } else {
        QueueChunks(head.command, head.reply.status, head.reply.data);
        m_commandReplies.pop_front();
      }
    }
    if (!m_chunks.empty()) {
      chunk = std::move(m_chunks.front());
      m_chunks.pop_front();
    }
  }
  std::fill(report, report + size, 0);
  report[0] = id;
  if (size >= 2 && !chunk.empty()) {
    // Byte 1 holds the bytes actually copied; if the buffer is shorter than the chunk plus two,
    // the rest of that chunk is lost.
    const std::size_t n = std::min(chunk.size(), size - 2);
    report[1] = static_cast<BYTE>(n);
    std::copy_n(chunk.begin(), n, report + 2);
  }
  return true;
}

// Scripts, use counts and the log are kept; only queued replies and chunks go.
void HidFunction::Reset() {
  ++m_generation;
  m_blockReplies.clear();
  m_commandReplies.clear();
  m_chunks.clear();
}

}  // namespace sim
