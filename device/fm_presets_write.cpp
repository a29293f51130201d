#include "device/fm_presets_write.h"

#include <vector>

#include "device/device_scans.h"
#include "device/hid_block_writes.h"
#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "device/ps_device_check.h"
#include "model/fm_write_routes.h"
#include "model/ps_rules.h"
#include "platform/handles.h"

namespace {

constexpr BYTE kFmBlock = 21;
constexpr BYTE kFmStatusBlock = 0x44;
constexpr BYTE kFmCommandBlock = 8;
constexpr int kSixPresets = 6;

// The product's own vendor interfaces, open for one save and closed after
// it; the wizard's handles where the recognition opened them.
class FmWriteChannels {
 public:
  explicit FmWriteChannels(const FmWriteTarget& target) {
    m_present = OpenProductInterfaces(target.productId, &m_own[0], &m_own[1]);
    m_first = target.first != nullptr && *target.first != nullptr ? target.first : &m_own[0];
    m_second = target.second != nullptr && *target.second != nullptr ? target.second : &m_own[1];
  }
  ~FmWriteChannels() {
    for (HANDLE h : m_own) {
      if (h != nullptr) CloseHandle(h);
    }
  }
  FmWriteChannels(const FmWriteChannels&) = delete;
  FmWriteChannels& operator=(const FmWriteChannels&) = delete;

  // The product's vendor interface is attached.
  bool Present() const { return m_present; }
  HANDLE* First() { return m_first; }
  HANDLE* Second() { return m_second; }

 private:
  HANDLE m_own[2] = {};
  bool m_present = false;
  HANDLE* m_first;
  HANDLE* m_second;
};

// The version a unit reports; 1.0 when it does not answer.
FirmwareVersion ReportedVersion(HANDLE* h) {
  BYTE reply[kBlockReplySize] = {};
  if (!HidBlockCommand(h, kHidIdentityCommand, 0, reply)) return FirmwareVersion{1, 0, 0, 0, 0};
  return FirmwareVersion{reply[3], reply[4], reply[5], reply[6], 0};
}

bool Reports(HANDLE* h, const FirmwareVersion& expected) {
  const FirmwareVersion v = ReportedVersion(h);
  return CompareFirmwareVersions(v.major, v.minor, v.secondaryType, v.secondary, expected.major, expected.minor,
                                 expected.secondaryType, expected.secondary, FALSE) == 0;
}

bool VersionsMatch(FmVersionCheck check, FmWriteChannels& channels, const CDeviceSettings& recorded) {
  switch (check) {
    case FmVersionCheck::Main:
      return Reports(channels.First(), recorded.m_firmware);
    case FmVersionCheck::Second:
      return Reports(channels.First(), recorded.m_secondFirmware);
    case FmVersionCheck::SecondAndThird:
      return Reports(channels.First(), recorded.m_secondFirmware) &&
             Reports(channels.Second(), recorded.m_thirdFirmware);
    case FmVersionCheck::None:
      return true;
  }
  return false;
}

// The block write and, where the rule asks, its commit: the same request
// with the commit command, its words swapped back.
bool WriteBlock(HANDLE* h, BYTE block, const std::vector<WORD>& words, bool commit) {
  BYTE request[kBlockRequestSize];
  BuildHidBlockRequest(block, words.data(), static_cast<int>(words.size()), request);
  BYTE reply[kBlockReplySize] = {};
  if (!HidRequest(h, request, reply)) return false;
  if (!commit) return true;
  request[1] = kHidBlockCommitCommand;
  request[2] = kFmBlock;
  SwapRequestWords(request);
  return HidRequest(h, request, reply) != FALSE;
}

bool StatusAllowsWrite(HANDLE* h) {
  BYTE reply[kBlockReplySize] = {};
  return HidBlockCommand(h, kHidStateQueryCommand, 0, reply) && reply[3] == 0;
}

bool WriteOverHid(const FmWriteRule& rule, const FmWriteTarget& target, const CDeviceSettings& recorded,
                  const CDeviceSettings& working) {
  FmWriteChannels channels(target);
  if (!channels.Present() || !VersionsMatch(rule.versions, channels, recorded)) return false;
  switch (rule.route) {
    case FmWriteRoute::SecondUnit:
      return WriteBlock(channels.Second(), kFmBlock, FmBlockWords(working, rule.marker, kFmPresetCount), false);
    case FmWriteRoute::Block21:
      return WriteBlock(channels.First(), kFmBlock, FmBlockWords(working, rule.marker, kFmPresetCount), rule.commit);
    case FmWriteRoute::SixPresets:
      return WriteBlock(channels.First(), kFmBlock, FmBlockWords(working, rule.marker, kSixPresets), rule.commit);
    case FmWriteRoute::Block44:
      if (rule.statusFirst && !StatusAllowsWrite(channels.First())) return false;
      return WriteBlock(channels.First(), kFmStatusBlock, FmBlockWords(working, rule.marker, kFmPresetCount), false);
    case FmWriteRoute::CommandReport: {
      const std::vector<WORD> words = FmBlockWords(working, rule.marker, kFmPresetCount);
      return WriteHidCommandBlock(channels.First(), kFmCommandBlock, words.data(), static_cast<int>(words.size()));
    }
    case FmWriteRoute::PersistentStore:
      break;
  }
  return false;
}

}  // namespace

bool WriteFmPresets(const FmWriteTarget& target, const CDeviceSettings& recorded, const CDeviceSettings& working) {
  const FmWriteRule* rule = FmWriteRuleOf(target.productId);
  if (rule == nullptr) return false;
  if (rule->route != FmWriteRoute::PersistentStore) return WriteOverHid(*rule, target, recorded, working);
  // A product whose FM block the store route cannot reach: nothing is saved.
  if (!rule->writesStoreKey) return false;
  const std::vector<WORD> block = FmBlockWords(working, rule->marker, kFmPresetCount);
  return WriteToRecognisedPsDevice(target.productId, target.usbStatus, recorded,
                                   [&block](PsStore& store) { return store.WriteWords(kPsKeyFmBlock, block); });
}
