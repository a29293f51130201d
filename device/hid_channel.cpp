/*
 * Low-level exchanges with the maker's vendor HID interface over two channels. The block channel
 * writes a fixed-size request with WriteFile and reads replies with ReadFile, re-reading while the
 * status byte says busy, bounded by BusyBound. The command channel sends an output report carrying
 * a marker byte, then polls input report 2 and gathers chunks with ReplyGathering until the
 * expected byte count has arrived. Discovery walks the present HID interfaces through SetupAPI and
 * hands each path to a visitor until one accepts it.
 */
#include "device/hid_channel.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/clock.h"
#include "platform/device/hid.h"
#include "platform/device/setupapi.h"
#include "platform/diagnostics.h"
#include "platform/file_handle.h"
#include "platform/system/timer_resolution.h"

namespace {

// The command channel's commands and the number of reply data bytes of each.
struct CommandReplyRow {
  BYTE command;
  BYTE dataBytes;
};
// HidCommandReplyDataBytes looks commands up here, and HidCommand refuses a command that is
// missing from the table before anything is sent.
constexpr CommandReplyRow kHidCommandReplyTable[] = {
    {0x00, 0},  {0x01, 5},  {0x02, 6},  {0x03, 58}, {0x04, 0},  {0x05, 0},  {0x06, 2},  {0x07, 0},  {0x08, 0},
    {0x09, 0},  {0x0A, 1},  {0x0B, 0},  {0x0C, 0},  {0x0D, 0},  {0x50, 0},  {0x51, 0},  {0x52, 0},  {0x53, 0},
    {0x54, 0},  {0x55, 0},  {0x56, 0},  {0x57, 0},  {0x58, 0},  {0x59, 0},  {0x5A, 0},  {0x5B, 0},
};
// Pins the row count so that any edit to the table is noticed.
static_assert(std::size(kHidCommandReplyTable) == 26);

// HidSendCommandReport writes this value into byte 1 of every command report.
constexpr BYTE kCommandMarker = 0x3C;
constexpr BYTE kChunkReportId = 2;
// A chunk's byte 1 is its data length, and a length above 60 counts as an overrun.
constexpr int kChunkDataMax = 60;
// Where a block reply's status byte and a command reply's bytes sit.
constexpr int kBlockStatus = 2;
// Layout of a gathered command reply: byte 0 holds the first chunk's report id, byte 1 the running
// data count, and from byte 2 the data, whose first byte echoes the command and whose second is
// the status.
constexpr int kReplyId = 0;
constexpr int kReplyCount = 1;
constexpr int kReplyEcho = 2;
constexpr int kReplyStatus = 3;
constexpr int kRequestCommand = 2;

constexpr DWORD kRetryPauseMs = 100;
constexpr DWORD kTimedPollPauseMs = 5;
constexpr int kTimedBusyPolls = 20000;  // 100 s at 5 ms a poll
// HidCommand makes at most this many polls, each after a pause of at least 1 ms.
constexpr int kCommandPolls = 10000;

// How long a device may go on answering busy: kHidBusyTimeLimitMs, or
// kHidBusyReadLimit replies in a row should the clock not move.
class BusyBound {
 public:
  // The clock starts when the bound is made, so busy time counts from the start of that exchange's
  // busy handling.
  BusyBound() : m_start(platform::Now()) {}
  bool Allows() {
    // The count is incremented before the comparison, so reply number kHidBusyReadLimit is still
    // allowed and the next one fails; the time limit must hold as well.
    if (++m_replies <= kHidBusyReadLimit && platform::Now() - m_start < kHidBusyTimeLimitMs) return true;
    platform::Trace("hid", "the device stayed busy too long: the exchange fails");
    return false;
  }

 private:
  const std::uint64_t m_start;
  int m_replies = 0;
};

bool WriteReport(HANDLE* h, const BYTE* report, int size) {
  DWORD done = 0;
  // A write counts only when every byte went out, and a null HANDLE pointer fails without any
  // call.
  return h && WriteFile(*h, report, static_cast<DWORD>(size), &done, nullptr) && done == static_cast<DWORD>(size);
}

bool ReadReport(HANDLE* h, BYTE* reply, int size) {
  DWORD done = 0;
  // Any non-empty read counts as success; the length read is not compared with size.
  return h && ReadFile(*h, reply, static_cast<DWORD>(size), &done, nullptr) && done > 0;
}

// Re-reads at once while the reply says busy; TRUE when it ends done.
BOOL ReadPastBusy(HANDLE* h, BYTE* reply, int size) {
  BusyBound bound;
  // Each re-read starts with the status preset to none, so a read that delivers nothing ends the
  // loop with a status that is not done.
  while (reply[kBlockStatus] == kHidStatusBusy) {
    if (!bound.Allows()) return FALSE;
    reply[kBlockStatus] = kHidStatusNone;
    ReadReport(h, reply, size);  // a read that delivers nothing leaves the preset: failure
  }
  return reply[kBlockStatus] == kHidStatusDone ? TRUE : FALSE;
}

BOOL BlockRequest(HANDLE* h, const BYTE* request, int requestSize, BYTE* reply, int replySize) {
  // The preset stops a stale busy or done byte in the caller's buffer from deciding the result.
  reply[kBlockStatus] = kHidStatusNone;
  if (!WriteReport(h, request, requestSize)) return FALSE;
  if (!ReadReport(h, reply, replySize)) return FALSE;
  return ReadPastBusy(h, reply, replySize);
}

// Reads the reply to an earlier write without sending anything. The buffer is local, so only the
// status reaches the caller.
BOOL BlockReadStatus(HANDLE* h, int replySize) {
  BYTE reply[kBlockReplySize] = {};
  reply[kBlockStatus] = kHidStatusNone;
  if (!ReadReport(h, reply, replySize)) return FALSE;
  return ReadPastBusy(h, reply, replySize);
}

// Gathering a command reply from its chunks.
enum class Chunk { Empty, Short, Complete, Overrun };

// Appends chunk data after the reply's two header bytes and keeps byte 1 equal to the running
// count. Restart clears only the count and the first-chunk flag, so the next gathering overwrites
// from the start.
class ReplyGathering {
 public:
  ReplyGathering(BYTE* reply, int expected) : m_reply(reply), m_expected(expected) {}

  // One poll of input report 2.
  Chunk Poll(HANDLE* h) {
    BYTE chunk[kCommandReportSize] = {};
    chunk[0] = kChunkReportId;
    if (h) HidD_GetInputReport(*h, chunk, kCommandReportSize);  // an empty chunk when it fails
    const int n = chunk[1];
    if (n == 0) return Chunk::Empty;
    // Overrun when a chunk claims more than 60 bytes, would pass the expected total, or would run
    // past the report; for example, with 8 expected and 5 gathered, a 4-byte chunk is an overrun.
    if (n > kChunkDataMax || m_count + n > m_expected || 2 + m_count + n > kCommandReportSize) {
      return Chunk::Overrun;
    }
    // Only the first chunk's report id is kept in byte 0.
    if (!m_seen) {
      m_reply[kReplyId] = chunk[0];
      m_seen = true;
    }
    std::memcpy(m_reply + 2 + m_count, chunk + 2, static_cast<std::size_t>(n));
    m_count += n;
    m_reply[kReplyCount] = static_cast<BYTE>(m_count);
    // With 8 expected, chunks of 3 and then 5 bytes give Short, then Complete.
    return m_count < m_expected ? Chunk::Short : Chunk::Complete;
  }

  void Restart() {
    m_count = 0;
    m_seen = false;
  }

 private:
  BYTE* const m_reply;
  const int m_expected;
  int m_count = 0;
  bool m_seen = false;
};

// A 1 ms pause with the system timer at 1 ms resolution, as the command
// channel's polls take.
void PausePoll() {
  // The 1 ms resolution is requested only around the sleep, and each begin is paired with an end.
  timeBeginPeriod(1);
  Sleep(1);
  timeEndPeriod(1);
}

// Polls with 1 ms pauses until the reply is complete; Complete or Overrun,
// or Empty when the polls ran out.
Chunk GatherWithPauses(HANDLE* h, ReplyGathering& gathering, int maxPolls) {
  // The pause comes before each poll, so the device gets at least a millisecond before the first
  // read.
  for (int poll = 0; poll < maxPolls; ++poll) {
    PausePoll();
    const Chunk chunk = gathering.Poll(h);
    if (chunk == Chunk::Complete || chunk == Chunk::Overrun) return chunk;
  }
  return Chunk::Empty;
}

}  // namespace

// Linear search; -1 for a command that is not in the table.
int HidCommandReplyDataBytes(BYTE command) {
  for (const CommandReplyRow& row : kHidCommandReplyTable) {
    if (row.command == command) return row.dataBytes;
  }
  return -1;
}

// --- finding and opening --------------------------------------------------------

bool ForEachHidInterfacePath(const std::function<bool(const std::wstring& path)>& visit) {
  GUID hidGuid;
  HidD_GetHidGuid(&hidGuid);
  HDEVINFO list = SetupDiGetClassDevsW(&hidGuid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (list == INVALID_HANDLE_VALUE) return false;
  bool found = false;
  SP_DEVICE_INTERFACE_DATA data;
  data.cbSize = sizeof data;
  // Stops at the first path the visitor accepts, with paths visited in SetupAPI's enumeration
  // order.
  for (DWORD index = 0; !found && SetupDiEnumDeviceInterfaces(list, nullptr, &hidGuid, index, &data); ++index) {
    DWORD size = 0;
    // The first call only asks for the needed size, and an interface whose size is smaller than
    // the fixed structure is skipped.
    SetupDiGetDeviceInterfaceDetailW(list, &data, nullptr, 0, &size, nullptr);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) continue;
    std::vector<BYTE> storage(size);
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(storage.data());
    // cbSize must be the fixed structure's size, not the buffer's, for the detail call to accept
    // it.
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    if (!SetupDiGetDeviceInterfaceDetailW(list, &data, detail, size, nullptr, nullptr)) continue;
    found = visit(detail->DevicePath);
  }
  // The list is destroyed after every enumeration, including when the visitor stopped it early.
  SetupDiDestroyDeviceInfoList(list);
  return found;
}

HANDLE OpenHidPath(const std::wstring& path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // Callers test for null, so INVALID_HANDLE_VALUE is mapped to nullptr.
  return h == INVALID_HANDLE_VALUE ? nullptr : h;
}

bool IsVendorCollection(HANDLE h) {
  PHIDP_PREPARSED_DATA preparsed = nullptr;
  if (!HidD_GetPreparsedData(h, &preparsed)) return false;
  HIDP_CAPS caps{};
  // A collection counts only when both the usage page and the usage match; the preparsed data is
  // freed either way.
  const bool vendor = HidP_GetCaps(preparsed, &caps) == HIDP_STATUS_SUCCESS && caps.UsagePage == kVendorUsagePage &&
                      caps.Usage == kVendorUsage;
  HidD_FreePreparsedData(preparsed);
  return vendor;
}

// Opens each interface only to read its attributes, then closes it. The first match's path is
// copied, cut to pathChars - 1 characters and terminated; the result is 1 when found and 0
// otherwise.
int FindHidDevicePath(wchar_t* path, int pathChars, int productId) {
  const bool found = ForEachHidInterfacePath([&](const std::wstring& devicePath) {
    HANDLE h = OpenHidPath(devicePath);
    if (!h) return false;
    HIDD_ATTRIBUTES attributes{};
    attributes.Size = sizeof attributes;
    // Only productId's low 16 bits are compared with the 16-bit attribute.
    const bool match = HidD_GetAttributes(h, &attributes) && attributes.ProductID == (productId & 0xFFFF) &&
                       attributes.VendorID == kMakerVendorId && IsVendorCollection(h);
    CloseHandle(h);
    if (match && path && pathChars > 0) {
      const std::size_t n = std::min<std::size_t>(devicePath.size(), static_cast<std::size_t>(pathChars) - 1);
      std::copy_n(devicePath.begin(), n, path);
      path[n] = 0;
    }
    return match;
  });
  return found ? 1 : 0;
}

// The device is opened twice: once to check it during the lookup and once more here to keep the
// handle.
HANDLE OpenHidDevice(int productId) {
  wchar_t path[kHidPathChars] = {};
  if (!FindHidDevicePath(path, kHidPathChars, productId)) return nullptr;
  return OpenHidPath(path);
}

// --- block channels -----------------------------------------------------------------

BOOL HidWriteRequest(HANDLE* h, const BYTE* request) { return WriteReport(h, request, kBlockRequestSize); }
BOOL HidReadStatus(HANDLE* h) { return BlockReadStatus(h, kBlockReplySize); }
// A full exchange: write the request, read the first reply, then re-read past busy. The result is
// TRUE only when the final status is done.
BOOL HidRequest(HANDLE* h, const BYTE* request, BYTE* reply) {
  return BlockRequest(h, request, kBlockRequestSize, reply, kBlockReplySize);
}

// The same exchanges, sized kShortReportSize in both directions.
BOOL HidWriteRequest65(HANDLE* h, const BYTE* request) { return WriteReport(h, request, kShortReportSize); }
BOOL HidReadStatus65(HANDLE* h) { return BlockReadStatus(h, kShortReportSize); }
BOOL HidRequest65(HANDLE* h, const BYTE* request, BYTE* reply) {
  return BlockRequest(h, request, kShortReportSize, reply, kShortReportSize);
}

// Like HidRequest, but with a 100 ms pause after each busy re-read. For example, with busyLimit 3
// the fourth busy re-read in a row rewrites the request and resets the count, while BusyBound
// still caps the whole exchange.
BOOL HidRequestWithRetry(HANDLE* h, const BYTE* request, BYTE* reply, int busyLimit) {
  reply[kBlockStatus] = kHidStatusNone;
  if (!WriteReport(h, request, kBlockRequestSize)) return FALSE;
  if (!ReadReport(h, reply, kBlockReplySize)) return FALSE;
  BusyBound bound;
  int busyReads = 0;
  while (reply[kBlockStatus] == kHidStatusBusy) {
    if (!bound.Allows()) return FALSE;
    reply[kBlockStatus] = kHidStatusNone;
    ReadReport(h, reply, kBlockReplySize);
    Sleep(kRetryPauseMs);
    if (reply[kBlockStatus] != kHidStatusBusy || ++busyReads <= busyLimit) continue;
    // Busy for too many reads in a row: ask again.
    busyReads = 0;
    reply[kBlockStatus] = kHidStatusNone;
    if (!WriteReport(h, request, kBlockRequestSize)) return FALSE;
    if (!ReadReport(h, reply, kBlockReplySize)) return FALSE;
  }
  return reply[kBlockStatus] == kHidStatusDone ? TRUE : FALSE;
}

BOOL HidBlockCommand(HANDLE* h, BYTE command, BYTE parameter, BYTE* reply) {
  BYTE request[kBlockRequestSize] = {};
  // Report id 1, then the command and its parameter, with the rest zero.
  request[0] = 1;
  request[1] = command;
  request[2] = parameter;
  return HidRequest(h, request, reply);
}

void SwapWordBytes(int count, BYTE* words) {
  // count is in words, so 2 * count bytes are swapped in place.
  for (int i = 0; i < count; ++i) std::swap(words[2 * i], words[2 * i + 1]);
}

// Never past the report: a reply holds at most 31 words after byte 5, a
// request at most 509 after byte 4.
void SwapReplyWords(BYTE* reply) { SwapWordBytes(std::min<int>(reply[4], (kBlockReplySize - 5) / 2), reply + 5); }
// The count comes from request[3], the byte that BuildHidBlockRequest fills.
void SwapRequestWords(BYTE* request) {
  SwapWordBytes(std::min<int>(request[3], (kBlockRequestSize - 4) / 2), request + 4);
}

// --- command channel --------------------------------------------------------------

int HidSendCommandReport(HANDLE* h, BYTE* report) {
  report[1] = kCommandMarker;
  // Returns 0 on success and -1 on failure or a null handle pointer.
  return h && HidD_SetOutputReport(*h, report, kCommandReportSize) ? 0 : -1;
}

int HidReadCommandReply(HANDLE* h, BYTE* reply, int maxPolls) {
  // The caller puts the expected data count in reply[1] before the call, and the gathering
  // overwrites that byte as chunks arrive.
  ReplyGathering gathering(reply, reply[kReplyCount]);
  if (GatherWithPauses(h, gathering, maxPolls) != Chunk::Complete) return -1;
  return reply[kReplyId] == kChunkReportId && reply[kReplyStatus] == kHidStatusDone ? 0 : -1;
}

int HidCommandTimed(HANDLE* h, BYTE* request, BYTE* reply, int timeoutMs) {
  // The expected count is taken from reply[1] before the buffer is cleared. The first wait allows
  // timeoutMs / 5 polls, so 1000 ms gives 200.
  const int expected = reply[kReplyCount];
  int pollLimit = timeoutMs / 5;
  std::memset(reply, 0, kCommandReportSize);
  reply[kReplyStatus] = kHidStatusNone;
  if (HidSendCommandReport(h, request) != 0) return -1;
  Sleep(kTimedPollPauseMs);

  ReplyGathering gathering(reply, expected);
  BusyBound bound;
  for (int poll = 0;;) {
    if (poll >= pollLimit) return -1;
    ++poll;
    const Chunk chunk = gathering.Poll(h);
    if (chunk == Chunk::Empty || chunk == Chunk::Short) {
      Sleep(kTimedPollPauseMs);
      continue;
    }
    if (chunk == Chunk::Overrun) return -1;
    // A complete reply must carry report id 2 and echo the command that was sent.
    if (reply[kReplyId] != kChunkReportId || reply[kReplyEcho] != request[kRequestCommand]) return -1;
    if (reply[kReplyStatus] == kHidStatusDone) return 0;
    if (reply[kReplyStatus] != kHidStatusBusy || !bound.Allows()) return -1;
    // Busy: gather the next reply at once, with 100 s of polls for it.
    gathering.Restart();
    poll = 0;
    pollLimit = kTimedBusyPolls;
  }
}

BOOL HidCommand(HANDLE* h, BYTE* request, BYTE* reply) {
  // The expected length is the command's data bytes plus 2 for the echo and status bytes; for
  // example, command 0x02 expects 8.
  const int dataBytes = HidCommandReplyDataBytes(request[kRequestCommand]);
  if (dataBytes < 0) return FALSE;
  std::memset(reply, 0, kCommandReportSize);
  reply[kReplyStatus] = kHidStatusNone;
  if (HidSendCommandReport(h, request) != 0) return FALSE;
  ReplyGathering gathering(reply, dataBytes + 2);
  if (GatherWithPauses(h, gathering, kCommandPolls) != Chunk::Complete) return FALSE;
  return reply[kReplyId] == kChunkReportId && reply[kReplyEcho] == request[kRequestCommand] &&
                 reply[kReplyStatus] == kHidStatusDone
             ? TRUE
             : FALSE;
}

// Report id 1, the command at index 2 and the parameter at index 3; byte 1 receives the marker
// when the report is sent.
BOOL HidCommandWith(HANDLE* h, BYTE command, BYTE parameter, BYTE* reply) {
  BYTE request[kCommandReportSize] = {};
  request[0] = 1;
  request[kRequestCommand] = command;
  request[kRequestCommand + 1] = parameter;
  return HidCommand(h, request, reply);
}
