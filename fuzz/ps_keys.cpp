// The persistent-store keys of a device reached through the DFU engine, as
// the recognition's steps read them for any product: the batch fix-ups the
// address decides, the firmware version with its fallbacks, and the settings
// keys by product and version. The store's keys come from the input, each read as
// the engine's transport reads it (the value cut or zero-filled to the
// length asked; odd lengths refused).
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <map>
#include <vector>

#include "device/ps_batch_fixups.h"
#include "device/ps_firmware_version.h"
#include "device/ps_settings_transfer.h"
#include "device/ps_store.h"
#include "fuzz/fuzz_input.h"
#include "model/ps_rules.h"

namespace {

// The keys the recognition reads; any other key can still be named.
constexpr WORD kKeys[] = {kPsKeyAddress,  kPsKeyBatchTable,          kPsKeyEdr,
                          kPsKeyFeatureWord, kPsKeyBaseVersion,      kPsKeyIntercomVox,
                          kPsKeyPhoneVox, kPsKeyFmBlock,             kPsKeyVersion,
                          kPsKeyAudioChannelTimeout, kPsKeyRadioTransmitGain, kPsKeyFirstSpeedDial,
                          kPsKeyFirstSpeedDial + 1,  kPsKeyFirstSpeedDial + 2, 264, 675};

class ScriptedStore final : public PsStore {
 public:
  explicit ScriptedStore(fuzz::Input& in) {
    while (!in.Empty()) {
      const std::uint8_t choice = in.Byte();
      const WORD key = choice < std::size(kKeys) ? kKeys[choice] : in.Word();
      const std::string_view value = in.Take(in.Byte() * 2u);
      m_keys[key].assign(value.begin(), value.end());
    }
  }
  bool Read(WORD key, BYTE* buffer, WORD length) override {
    const auto found = m_keys.find(key);
    if (found == m_keys.end() || length == 0 || length % 2 != 0) return false;
    const std::vector<BYTE>& value = found->second;
    const std::size_t copied = std::min<std::size_t>(value.size(), length);
    std::copy_n(value.begin(), copied, buffer);
    std::fill(buffer + copied, buffer + length, BYTE{0});
    return true;
  }
  bool Write(WORD key, const BYTE* value, WORD length) override {
    if (length == 0 || length % 2 != 0) return false;
    m_keys[key].assign(value, value + length);
    return true;
  }

 private:
  std::map<WORD, std::vector<BYTE>> m_keys;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const int targetProductId = fuzz::ProductId(in);
  const int psProductId = fuzz::ProductId(in);
  ScriptedStore store(in);

  BYTE address[kPsAddressLength] = {};
  if (store.Read(kPsKeyAddress, address, kPsAddressLength)) {
    ApplyForwardFixUp(store, targetProductId, LapTextOfAddress(address));
  }
  const PsFirmwareVersion version = ReadPsFirmwareVersion(store, psProductId);
  CDeviceSettings record;
  StorePsSettings(ReadPsSettings(store, psProductId, version.major, version.minor), record);
  ApplyReverseFixUp(store, psProductId);
  return 0;
}
