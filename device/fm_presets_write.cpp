/*
 * Looks up the FM-preset write rule for the target's product and carries it out. The HID routes
 * build the block's words from the working record and send them on the first or second interface,
 * as a block write (optionally committed) or as a command report, but only after the interfaces
 * and recorded versions pass their checks. The store route writes the same words under the FM key
 * through the PS device check. Each path returns false when a rule, check or request fails.
 */
#include "device/fm_presets_write.h"

#include <vector>

#include "device/hid_block_writes.h"
#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "device/ps_device_check.h"
#include "device/settings_write_channels.h"
#include "model/fm_write_routes.h"
#include "model/ps_rules.h"

namespace {

// The commit request always names block 21, whatever block was written.
constexpr BYTE kFmBlock = 21;
constexpr BYTE kFmStatusBlock = 0x44;
constexpr BYTE kFmCommandBlock = 8;
// The SixPresets route builds words for six presets instead of kFmPresetCount.
constexpr int kSixPresets = 6;

// The block write and, where the rule asks, its commit: the same request
// with the commit command, its words swapped back.
bool WriteBlock(HANDLE* h, BYTE block, const std::vector<WORD>& words, bool commit) {
  BYTE request[kBlockRequestSize];
  BuildHidBlockRequest(block, words.data(), static_cast<int>(words.size()), request);
  BYTE reply[kBlockReplySize] = {};
  if (!HidRequest(h, request, reply)) return false;
  if (!commit) return true;
  // The commit reuses the built request and changes only the command and block bytes. request[3]
  // still holds the count, so SwapRequestWords undoes exactly the words the first swap turned.
  request[1] = kHidBlockCommitCommand;
  request[2] = kFmBlock;
  SwapRequestWords(request);
  return HidRequest(h, request, reply) != FALSE;
}

bool WriteOverHid(const FmWriteRule& rule, const SettingsWriteTarget& target, const CDeviceSettings& recorded,
                  const CDeviceSettings& working) {
  SettingsWriteChannels channels(target);
  // Nothing is sent unless the recognition's interfaces are present and the recorded versions
  // satisfy the rule.
  if (!channels.Present() || !channels.VersionsMatch(rule.versions, recorded)) return false;
  switch (rule.route) {
    case FmWriteRoute::SecondUnit:
      // The second unit's write never commits, whatever rule.commit says.
      return WriteBlock(channels.Second(), kFmBlock, FmBlockWords(working, rule.marker, kFmPresetCount), false);
    case FmWriteRoute::Block21:
      return WriteBlock(channels.First(), kFmBlock, FmBlockWords(working, rule.marker, kFmPresetCount), rule.commit);
    case FmWriteRoute::SixPresets:
      return WriteBlock(channels.First(), kFmBlock, FmBlockWords(working, rule.marker, kSixPresets), rule.commit);
    case FmWriteRoute::Block44:
      // With statusFirst set, the device has to report ready before block 0x44 is written, and
      // that write is never committed.
      if (rule.statusFirst && !channels.ReadyForBlocks()) return false;
      return WriteBlock(channels.First(), kFmStatusBlock, FmBlockWords(working, rule.marker, kFmPresetCount), false);
    case FmWriteRoute::CommandReport: {
      const std::vector<WORD> words = FmBlockWords(working, rule.marker, kFmPresetCount);
      return WriteHidCommandBlock(channels.First(), kFmCommandBlock, words.data(), static_cast<int>(words.size()));
    }
    case FmWriteRoute::PersistentStore:
      // WriteFmPresets handles the store route itself, so reaching here falls through to false.
      break;
  }
  return false;
}

}  // namespace

bool WriteFmPresets(const SettingsWriteTarget& target, const CDeviceSettings& recorded,
                    const CDeviceSettings& working) {
  // A product with no rule writes nothing.
  const FmWriteRule* rule = FmWriteRuleOf(target.productId);
  if (rule == nullptr) return false;
  if (rule->route != FmWriteRoute::PersistentStore) return WriteOverHid(*rule, target, recorded, working);
  // A product whose FM block the store route cannot reach: nothing is saved.
  if (!rule->writesStoreKey) return false;
  const std::vector<WORD> block = FmBlockWords(working, rule->marker, kFmPresetCount);
  return WriteToRecognisedPsDevice(
      target.productId, target.usbStatus, recorded,
      [&block](PsStore& store) { return store.WriteWords(kPsKeyFmBlock, block); }, PsCheckTable::FmPresets);
}
