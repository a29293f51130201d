/*
 * Checks, before an HID save, that the units the recognition opened report the recorded firmware
 * versions, and that the first unit is ready to take blocks. Each check sends one block command
 * and reads fixed reply bytes.
 */
#include "device/settings_write_channels.h"

#include "device/hid_channel.h"
#include "device/hid_requests.h"

namespace {

// The version a unit reports; 1.0 when it does not answer.
FirmwareVersion ReportedVersion(HANDLE* h) {
  BYTE reply[kBlockReplySize] = {};
  if (!HidBlockCommand(h, kHidIdentityCommand, 0, reply)) return FirmwareVersion{1, 0, 0, 0, 0};
  // Reply bytes 3 to 6 give major, minor, secondary type and secondary; the fifth field is always
  // 0.
  return FirmwareVersion{reply[3], reply[4], reply[5], reply[6], 0};
}

bool Reports(HANDLE* h, const FirmwareVersion& expected) {
  const FirmwareVersion v = ReportedVersion(h);
  // Only the four fields listed are compared, and only a result of 0 (equal) passes.
  return CompareFirmwareVersions(v.major, v.minor, v.secondaryType, v.secondary, expected.major, expected.minor,
                                 expected.secondaryType, expected.secondary, FALSE) == 0;
}

}  // namespace

bool SettingsWriteChannels::VersionsMatch(UnitVersionCheck check, const CDeviceSettings& recorded) {
  switch (check) {
    case UnitVersionCheck::Main:
      return Reports(m_first, recorded.m_firmware);
    case UnitVersionCheck::Second:
      // The Second check asks the first handle for the second firmware; SecondAndThird also asks
      // the second handle for the third firmware.
      return Reports(m_first, recorded.m_secondFirmware);
    case UnitVersionCheck::SecondAndThird:
      return Reports(m_first, recorded.m_secondFirmware) && Reports(m_second, recorded.m_thirdFirmware);
    case UnitVersionCheck::None:
      return true;
  }
  // Reached only for a value outside the enum, and such a value fails.
  return false;
}

bool SettingsWriteChannels::ReadyForBlocks() {
  BYTE reply[kBlockReplySize] = {};
  // A refused request fails whatever the reply holds.
  return HidBlockCommand(m_first, kHidStateQueryCommand, 0, reply) && reply[3] == 0;
}
