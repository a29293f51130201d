/*
 * Sends the three speed-dial numbers by the product's SpeedDialRule: as word blocks or as command
 * reports (timed or not) over HID, or through the persistent store. The HID path first requires
 * the handles the recognition opened and matching unit versions, and, where the rule asks for it,
 * a ready status. It then writes one block per number, counting up from rule.firstBlock. The store
 * path writes each number with WritePsSpeedDialNumber inside WriteToRecognisedPsDevice, using the
 * SpeedDial check table.
 */
#include "device/speed_dial_write.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "device/hid_block_writes.h"
#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "device/ps_device_check.h"
#include "device/ps_settings_transfer.h"
#include "model/speed_dial_routes.h"

namespace {

constexpr int kTimedReportMs = 10000;
constexpr int kReportTextOffset = 4;
// The reply a block write gathers: the echo and the status, no data.
constexpr BYTE kBlockWriteReplyBytes = 2;
constexpr int kReplyCountByte = 1;

bool SendReport(HANDLE* h, BYTE block, const CString& number, bool timed) {
  BYTE report[kCommandReportSize];
  BuildSpeedDialReport(block, number, report);
  BYTE reply[kCommandReportSize] = {};
  // An untimed send succeeds on a nonzero HidCommand result; a timed send succeeds on a result of
  // 0.
  if (!timed) return HidCommand(h, report, reply) != FALSE;
  // Before a timed send, the reply's count byte is set to the number of bytes the write should
  // gather.
  reply[kReplyCountByte] = kBlockWriteReplyBytes;
  return HidCommandTimed(h, report, reply, kTimedReportMs) == 0;
}

bool WriteOverHid(const SpeedDialRule& rule, const SettingsWriteTarget& target, const CDeviceSettings& recorded,
                  const CDeviceSettings& working) {
  SettingsWriteChannels channels(target);
  if (!channels.Present() || !channels.VersionsMatch(rule.versions, recorded)) return false;
  if (rule.statusFirst && !channels.ReadyForBlocks()) return false;
  for (int i = 0; i < kSpeedDialCount; ++i) {
    // Number i goes to block firstBlock + i; for example, a first block of 0x20 gives blocks 0x20,
    // 0x21 and 0x22.
    const BYTE block = static_cast<BYTE>(rule.firstBlock + i);
    const CString& number = working.m_speedDial[i];
    bool written = false;
    if (rule.route == SpeedDialRoute::TimedReports || rule.route == SpeedDialRoute::CommandReports) {
      written = SendReport(channels.First(), block, number, rule.route == SpeedDialRoute::TimedReports);
    } else {
      // Zeroed, so that words past the number's characters are written as 0.
      WORD words[kDeviceTextWords] = {};
      const int count = SpeedDialWords(number, rule.emptyCount, words);
      written = WriteHidBlock(channels.First(), block, words, count);
    }
    if (!written) return false;
  }
  return true;
}

}  // namespace

int SpeedDialWords(const CString& number, int emptyCount, WORD words[kDeviceTextWords]) {
  // The helper's result is halved to give the word count; for example, 8 becomes 4.
  const int count = StringToWords(words, number) / 2;
  // An empty number still writes emptyCount words, all of them zero.
  return count == 0 ? emptyCount : count;
}

void BuildSpeedDialReport(BYTE block, const CString& number, BYTE* report) {
  std::fill(report, report + kCommandReportSize, BYTE{0});
  report[0] = 1;
  report[2] = kHidBlockWriteCommand;
  report[3] = block;
  // The number is converted to 8-bit ANSI text before it is copied into the report.
  const std::string text = platform::EncodeAnsi(number.GetString());
  // The text and its terminating zero within the report.
  const std::size_t length = std::min<std::size_t>(text.size(), kCommandReportSize - kReportTextOffset - 1);
  std::memcpy(report + kReportTextOffset, text.data(), length);
}

bool WriteSpeedDialNumbers(const SettingsWriteTarget& target, const CDeviceSettings& recorded,
                           const CDeviceSettings& working) {
  const SpeedDialRule& rule = SpeedDialRuleOf(target.productId);
  // Every route other than the store goes through WriteOverHid, which chooses between timed
  // reports, command reports and word blocks.
  if (rule.route != SpeedDialRoute::PersistentStore) return WriteOverHid(rule, target, recorded, working);
  // The first refused key ends the save.
  const auto writeNumbers = [&working](PsStore& store) {
    for (int i = 0; i < kSpeedDialCount; ++i) {
      if (!WritePsSpeedDialNumber(store, i, working.m_speedDial[i])) return false;
    }
    return true;
  };
  return WriteToRecognisedPsDevice(target.productId, target.usbStatus, recorded, writeNumbers,
                                   PsCheckTable::SpeedDial);
}
