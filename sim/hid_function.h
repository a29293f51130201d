// One HID top-level collection of a simulated device, and the engine that
// serves the report channels on it for a personality.
//
// Block channels: each output report written with WriteFile becomes one
// pending reply; ReadFile takes the pending replies in order. A reply
// scripted busy first gives that many reports with status 1 (one per read),
// then the real one. Reply layout: byte 0 report id 1, byte 1 the command,
// byte 2 the status, bytes 3.. the data. A request sent while the previous
// one is still answering busy replaces it; the device stays busy for the
// replies it had left.
//
// Command channel: HidD_SetOutputReport queues a reply; HidD_GetInputReport
// for report 2 returns it cut in chunks (byte 0 = 2, byte 1 = n, n bytes of
// [command, status, data...]), an empty chunk (n = 0) when nothing is ready.
// A busy reply is a whole reply with status 1 (its data zero, as long as the
// real reply's), then the real one follows.
//
// A collection without a personality (a decoy) takes reports and never answers.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/device/hid_backend.h"
#include "sim/personality.h"

namespace sim {

struct HidFunctionConfig {
  WORD usagePage = 0xFF00;
  WORD usage = 1;
  WORD inputLength = 67;
  WORD outputLength = 1023;
  WORD featureLength = 0;
  int usbInterface = 0;

  // The maker's vendor collection with the report lengths of a channel.
  static HidFunctionConfig Vendor(Channel channel, int usbInterface = 0);
  // Another collection (a keyboard is 1/6 with 9/2 bytes, consumer controls 0x0C/1).
  static HidFunctionConfig Other(WORD usagePage, WORD usage, WORD inputLength, WORD outputLength,
                                 int usbInterface = 0);
};

// The host operations on a collection, for faults and the log.
enum class HidOp { Open, Write, Read, SetOutputReport, GetInputReport };

struct LoggedReport {
  HidOp op = HidOp::Write;
  std::vector<BYTE> bytes;  // the output report as sent
  bool delivered = true;    // false when a scripted fault refused it
  std::uint64_t time = 0;   // layer clock, ms
};

class HidFunction {
 public:
  HidFunction(HidFunctionConfig config, std::shared_ptr<Personality> personality);

  const HidFunctionConfig& Config() const { return m_config; }
  platform::HidCapabilities Capabilities() const;

  // Scripting; each is thread-safe and takes effect from the next request.
  // The next request with this command answers busy `replies` times first;
  // with paceMs, one busy reply per paceMs (a device busy for a while).
  void ScriptBusy(BYTE command, int replies, std::uint64_t paceMs = 0);
  // The next `count` calls of op fail (-1: every call until cleared with 0).
  void FailNext(HidOp op, int count = 1);
  // The call of op after the next `skip` calls fails, once.
  void FailAfter(HidOp op, int skip);
  // Requests with this command get no reply (count requests; -1 all).
  void Silence(BYTE command, int count = -1);
  // No request gets a reply while set.
  void SilenceAll(bool silent);
  // The n-th use (1-based, counted from now) of the command is refused with status.
  void RefuseNthUse(BYTE command, int n, BYTE status = 2);
  // Command replies are cut in chunks of these sizes, cycled (default 60).
  void SetChunkSizes(std::vector<int> sizes);
  // Empty chunks handed out before each command reply.
  void SetEmptyPolls(int polls);
  // The next reply to this command echoes another command (a confused device).
  void ScriptEcho(BYTE command, BYTE echo);

  std::vector<LoggedReport> Log() const;
  // The output reports that reached the device, in order.
  std::vector<std::vector<BYTE>> Requests() const;
  void ClearLog();
  // Requests with this command since the start.
  int UseCount(BYTE command) const;
  // Polls of input report 2 (HidD_GetInputReport) since the log was cleared.
  int InputPolls() const;

  // The host side, for the simulator's HID backend; called with the lock held.
  // Output reports (Write or SetOutputReport). False with the last error set.
  bool HostSend(HidOp op, const BYTE* report, std::size_t size, UsbBus& bus,
                const std::shared_ptr<UsbDevice>& device);
  bool HostOpen();
  // ReadFile: true with a report, or false with *nextReady the time one will
  // be readable (platform::kForever: none coming) and no error; false with
  // *failed set when a scripted fault fails the read.
  bool HostRead(BYTE* report, std::size_t size, std::uint64_t* nextReady, bool* failed);
  bool HostGetInputReport(BYTE* report, std::size_t size);
  // Drops pending replies (the device left the bus).
  void Reset();
  // Moves on whenever the host sends or the script changes: readers waiting
  // for a reply watch it.
  std::uint64_t Generation() const { return m_generation; }

 private:
  struct Pending {
    BYTE command = 0;
    Reply reply;
    int busyLeft = 0;
    std::uint64_t readyAt = 0;
    std::uint64_t paceMs = 0;  // busy replies come one per paceMs (a device that stays busy); 0: at once
  };

  bool Fault(HidOp op);
  void Log(HidOp op, const BYTE* report, std::size_t size, bool delivered);
  std::vector<BYTE> BlockReport(BYTE command, BYTE status, const std::vector<BYTE>& data) const;
  void QueueChunks(BYTE command, BYTE status, const std::vector<BYTE>& data);

  const HidFunctionConfig m_config;
  const std::shared_ptr<Personality> m_personality;
  std::deque<Pending> m_blockReplies;
  std::deque<Pending> m_commandReplies;
  std::deque<std::vector<BYTE>> m_chunks;
  struct ScriptedBusy {
    int replies = 0;
    std::uint64_t paceMs = 0;
  };
  std::map<BYTE, ScriptedBusy> m_busy;
  std::map<HidOp, int> m_faults;
  std::map<HidOp, int> m_delayedFaults;  // op → calls left before it fails
  std::map<BYTE, int> m_silenced;
  bool m_silentAll = false;
  std::map<BYTE, std::pair<int, BYTE>> m_refusals;  // command → (use number, status)
  std::map<BYTE, int> m_uses;
  std::map<BYTE, BYTE> m_echoes;
  std::vector<int> m_chunkSizes{60};
  std::size_t m_nextChunkSize = 0;
  int m_emptyPolls = 0;
  std::vector<LoggedReport> m_log;
  int m_inputPolls = 0;
  std::uint64_t m_generation = 0;
};

}  // namespace sim
