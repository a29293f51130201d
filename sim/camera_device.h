// The cameras and the products written like them over HID (the
// camera-and-loader family 0x3132 to 0x3900, the CRC loader family 0x3110
// to 0x3800 and the camera copy family 0x3030 to 0x6400). The device's
// vendor collection on the block channel answers:
//   0x20 drive mode on: the card shows as a removable drive (for the first
//     drivesShown times only); 0x21 drive mode off: the card leaves, and a
//     firmware file of the final name on it is installed (the version file
//     then says versionAfterInstall; a camera that does not install keeps
//     the file and its version); a camera that installs on its own
//     (selfInstallMs) instead leaves drive mode by itself that long after it
//     entered it with a firmware file on its card, and installs it then;
//     0x22 drive-mode query: data {1} in drive mode, {0} otherwise;
//   the image commands of sim/image_receiver.h on the device; a finish
//     restarts it (restartLeaveMs, restartReturnMs) under its product id, and
//     the loader interface goes;
//   0x0D button poll: {0} for the first buttonPolls polls, then {1};
//   80 loader mode: the loader interface 0x3120 is plugged beside the device
//     (unless loaderAppears is false);
//     82 and 83: no data;
//   128 image check: refused with data {1} for the first refusedImageChecks,
//     then done;
//   3 and 4, block read and write: block 4 (the voice-prompt language);
//   0x01 version: data {major, minor, 0, 0, 0} (version); 0x59 voice-prompt
//     language: the language byte kept (PromptLanguages);
//   anything else is refused (status 2).
// The loader interface 0x3120 (block channel) answers:
//   1 status: data {major, minor, type, number} (loaderVersion);
//   5 begin: a new image; 6 a data block (length high byte first), taken at
//     once; 90 block check (CRC-16 of the last block, low byte first from
//     byte 4): refused the first refusedBlockChecks times, the block then
//     dropped; 91 verify all (the running CRC): done when it is the CRC of
//     what the image holds, refused otherwise and the first refusedVerifies
//     times for the first image (begun with 0), refusedSecondVerifies times
//     for the second, the image then emptied for a new attempt; 7 end; 8 finish: the
//     loader leaves the bus; 71: no data.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "sim/drives.h"
#include "sim/image_receiver.h"
#include "sim/usb_bus.h"

namespace sim {

class CameraCard;

struct CameraDeviceParams {
  WORD productId = 0x3232;
  // The card: what the version file is called and says, and the final name
  // of a firmware file the camera installs.
  std::string versionFile = "MISC/version.conf";
  std::string imageFile = "AmbaSysFW_JQ8.bin";
  std::string version = "1.2";
  std::string versionAfterInstall = "1.3";
  int drivesShown = 1000;
  bool installs = true;
  DWORD selfInstallMs = 0;
  std::array<BYTE, 2> deviceVersion{1, 0};
  int buttonPolls = 0;
  int refusedImageChecks = 0;
  bool loaderAppears = true;
  std::array<BYTE, 4> loaderVersion{1, 0, 2, 1};
  int refusedBlockChecks = 0;
  int refusedVerifies = 0;
  int refusedSecondVerifies = 0;
  DWORD restartLeaveMs = 500;
  DWORD restartReturnMs = 3000;
};

class CameraDevice {
 public:
  CameraDevice(const CameraDeviceParams& params, std::shared_ptr<SimulatedDrives> drives);
  ~CameraDevice();

  const std::shared_ptr<UsbDevice>& Device() const { return m_device; }
  const std::shared_ptr<UsbDevice>& Loader() const { return m_loader; }
  HidFunction& Collection() const { return *m_device->HidFunctions().front(); }
  HidFunction& LoaderCollection() const { return *m_loader->HidFunctions().front(); }
  // The card's folder (native path).
  std::string CardFolder() const;

  std::vector<ReceivedImage> Images() const;
  int Finishes() const;
  // The images the loader took (as verified or ended), one per begin.
  std::vector<std::vector<BYTE>> LoaderImages() const;
  // The languages request 0x59 set, in order.
  std::vector<BYTE> PromptLanguages() const;
  // The firmware files the camera installed, in order.
  std::vector<std::vector<BYTE>> Installed() const;

  struct State;

 private:
  std::shared_ptr<State> m_state;
  std::shared_ptr<UsbDevice> m_device;
  std::shared_ptr<UsbDevice> m_loader;
};

}  // namespace sim
