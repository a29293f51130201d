// The device backends of the real program on Linux: HID through hidraw, the
// USB device list from sysfs. There is no DFU engine on Linux; the devices
// reached only through it need the simulator (sim/).
#pragma once

namespace platform {

void InstallRealDeviceBackends();

}  // namespace platform
