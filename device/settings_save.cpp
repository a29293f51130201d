/*
 * Saves the settings page by one of three routes: two fixed HID block writes, one HID command
 * block write, or persistent-store writes of only those keys whose values differ between the
 * recorded and the working record. The store route first checks the time-out range. It then hands
 * a key writer to WriteToRecognisedPsDevice, which runs it against the recognised device's store
 * using the DeviceSetting check table. PsSaveKeysOf, given the product and the recorded record,
 * decides which groups of keys may be written at all.
 */
#include "device/settings_save.h"

#include <iterator>
#include <vector>

#include "device/hid_block_writes.h"
#include "device/ps_device_check.h"
#include "device/ps_store.h"
#include "model/ps_rules.h"
#include "model/settings_save_rules.h"

namespace {

constexpr BYTE kFeatureBlock = 0x36;
constexpr BYTE kVoxSensitivityBlock = 0x17;
constexpr BYTE kCommandConfigurationBlock = 3;
constexpr int kShortestTimeout = 3;
constexpr int kLongestTimeout = 60;
constexpr unsigned kMillisecondsPerSecond = 1000;

// Keeps the low 16 bits; for example, 70000 becomes 4464.
WORD Low16(int value) { return static_cast<WORD>(value); }

// The keys whose values the working copy changed, in the store's order.
bool WriteChangedKeys(PsStore& store, int productId, const CDeviceSettings& recorded, const CDeviceSettings& working) {
  // Because each write is joined with written &&, the first refused key stops all later writes and
  // makes the result false.
  bool written = true;
  if (working.m_edr != recorded.m_edr) {
    // A nonzero m_edr writes the EDR-off value, and zero writes the EDR-on value.
    const BYTE* value = working.m_edr != 0 ? kPsEdrOffValue : kPsEdrOnValue;
    written = written && store.WriteBytes(kPsKeyEdr, std::vector<BYTE>(value, value + kPsEdrLength));
  }
  const PsSaveKeys keys = PsSaveKeysOf(productId, recorded);
  if (keys.voxKeys && working.m_intercomVox != recorded.m_intercomVox) {
    written = written && store.WriteWord(kPsKeyIntercomVox, Low16(working.m_intercomVox));
  }
  if (keys.voxKeys && working.m_handsfreeVox != recorded.m_handsfreeVox) {
    written = written && store.WriteWord(kPsKeyPhoneVox, Low16(working.m_handsfreeVox));
  }
  if (keys.featureWord && working.GetFeatureWord() != recorded.GetFeatureWord()) {
    // The feature word is followed by a zero word, so the key receives 4 bytes.
    written = written && store.WriteWords(kPsKeyFeatureWord, {working.GetFeatureWord(), 0});
  }
  if (keys.gainAndTimeout && working.m_radioTransmitGain != recorded.m_radioTransmitGain) {
    written = written && store.WriteWord(kPsKeyRadioTransmitGain, Low16(working.m_radioTransmitGain));
  }
  if (keys.gainAndTimeout && working.m_audioChannelTimeout != recorded.m_audioChannelTimeout) {
    // Seconds become milliseconds; the range check in SavePsProductSettings keeps this between
    // 3000 and 60000, which fits a WORD.
    const unsigned milliseconds = static_cast<unsigned>(working.m_audioChannelTimeout) * kMillisecondsPerSecond;
    written = written && store.WriteWord(kPsKeyAudioChannelTimeout, static_cast<WORD>(milliseconds));
  }
  return written;
}

}  // namespace

bool SaveBlockProductSettings(HANDLE* h, const CDeviceSettings& working) {
  const WORD features[] = {working.GetFeatureWord(), Low16(working.m_words[1])};
  // A refused feature block stops the save before block 0x17 is written, but an accepted feature
  // block stays written if block 0x17 is then refused.
  if (!WriteHidBlock(h, kFeatureBlock, features, static_cast<int>(std::size(features)))) return false;
  const WORD voxSensitivity[] = {Low16(working.m_words[14])};
  return WriteHidBlock(h, kVoxSensitivityBlock, voxSensitivity, 1);
}

bool SaveCommandProductSettings(HANDLE* h, const CDeviceSettings& working) {
  // The low 16 bits of words 0, 1 and 2, in that order, form one three-word block.
  const WORD words[] = {Low16(working.m_words[0]), Low16(working.m_words[1]), Low16(working.m_words[2])};
  return WriteHidCommandBlock(h, kCommandConfigurationBlock, words, static_cast<int>(std::size(words)));
}

bool SavePsProductSettings(int productId, int usbStatus, const CDeviceSettings& recorded,
                           const CDeviceSettings& working) {
  // A time-out outside what the field offers is never written.
  if (PsSaveKeysOf(productId, recorded).gainAndTimeout &&
      (working.m_audioChannelTimeout < kShortestTimeout || working.m_audioChannelTimeout > kLongestTimeout)) {
    // The range is checked only for products whose keys include gain and time-out; a value of 2 or
    // 61 fails here before any key is written.
    return false;
  }
  return WriteToRecognisedPsDevice(
      productId, usbStatus, recorded,
      [&](PsStore& store) { return WriteChangedKeys(store, productId, recorded, working); },
      PsCheckTable::DeviceSetting);
}
