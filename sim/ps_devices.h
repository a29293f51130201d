// Devices the host reaches through the DFU engine's persistent store, each
// one a row of parameters: a USB device of the maker with its DFU side and
// its store filled. Keys hold 16-bit words, low byte first:
//   675 product id: one word. A device that shows no USB identity of its own
//       (USB id 0x0001) names its real product here.
//   1 Bluetooth address: four words {LAP bits 23-16, LAP bits 15-0, UAP, NAP},
//       so in byte order b0 = LAP 23-16, b1 = 0, b2 = LAP 7-0, b3 = LAP
//       15-8, b4 = UAP, b5 = 0, b6 = NAP low, b7 = NAP high.
//   264 name: 8-bit characters, zero-terminated, zero-padded to 256 bytes.
//   676 firmware version: helmets b0 = version code (major x 10 + minor),
//       b1 = 0, b2 = number, b3 = type; the camera b0 = number, b1 = type,
//       b2 = minor, b3 = major.
//   659 base version (0x4D10, 0x4D30, 0x4D40 only): b0 = version code, then
//       zeros; 3 leaves key 676's code in force.
// Settings keys, held by the helmets only:
//   654 feature word, then a zero word (bit 0 phone VOX, 1 intercom VOX,
//       2 EDR, 3 voice prompt, 4 PLC, 5 bitpool rate, 6 microphone boost,
//       8 sidetone, 9 hushmark, 10 automatic gain);
//   664 intercom VOX, 665 phone VOX: one word each;
//   239 the link manager's feature mask, 8 bytes (EDR on or off below);
//   671 FM block, 15 words: marker (0x56E9 or 0x66E9), two further words,
//       ten presets, RDS AF, region;
//   0x2280 to 0x2282 the three speed-dial numbers, 20 words each, one
//       character in the low byte of a word, zero-filled;
//   684 radio transmit gain, 682 audio channel timeout in milliseconds.
//
// The families:
//   helmets (HelmetPs, Family4D10): USB id = product id; 675, 1, 264, 676 and
//     the settings keys; 0x4D10, 0x4D30 and 0x4D40 hold 659 as well.
//   unconfigured (UnconfiguredPs): USB id 0x0001, key 675 the real product,
//     the rest as that product's helmet.
//   boot forms (BootFormPs): USB id | 0x8000 (0xCD35, 0xCD10, ...); the store
//     is the normal form's, but a device in its boot form takes no connection.
//   0x5310 (TwoUnitPs): two units on the bus, each with 675 = 0x5310, its own
//     address, a name and 676; no settings keys. The first may be in its boot
//     form 0xD310.
//   the camera 0x3020 (CameraPs): 675, 1, 264 and 676 in the camera layout;
//     no settings keys. Its storage card is a removable drive holding
//     "lumak.bin" in its root (CameraCard).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/types.h"
#include "sim/drives.h"
#include "sim/usb_bus.h"

namespace sim {

namespace pskey {
constexpr WORD kAddress = 1;
constexpr WORD kEdr = 239;
constexpr WORD kName = 264;
constexpr WORD kFeatures = 654;
constexpr WORD kBaseVersion = 659;
constexpr WORD kIntercomVox = 664;
constexpr WORD kHandsfreeVox = 665;
constexpr WORD kFmBlock = 671;
constexpr WORD kProductId = 675;
constexpr WORD kVersion = 676;
constexpr WORD kAudioChannelTimeout = 682;
constexpr WORD kRadioTransmitGain = 684;
constexpr WORD kSpeedDial = 0x2280;  // then 0x2281, 0x2282
}  // namespace pskey

constexpr WORD kBootFormFlag = 0x8000;
constexpr WORD kNoUsbIdentity = 0x0001;
constexpr WORD kCameraProductId = 0x3020;
constexpr WORD kPsTwoUnitProductId = 0x5310;
constexpr std::size_t kPsNameBytes = 256;
constexpr std::size_t kSpeedDialWords = 20;
constexpr char kCameraMarkerFile[] = "lumak.bin";

// Key 239 with the EDR bits of the feature mask set, and clear.
constexpr std::array<BYTE, 8> kEdrOnFeatures{0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83};
constexpr std::array<BYTE, 8> kEdrOffFeatures{0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83};

struct PsSettings {
  WORD features = 0x0071;  // phone VOX, PLC, bitpool rate, microphone boost
  WORD intercomVox = 0;
  WORD handsfreeVox = 1;
  std::array<BYTE, 8> edr = kEdrOnFeatures;
  std::array<WORD, 15> fm{0x56E9, 8750, 1, 8750, 8910, 9170, 9450, 9710, 9930, 10150, 10370, 10590, 10790, 0, 0};
  std::array<std::string, 3> speedDial{"5550100", "5550101", ""};  // cut to 20 characters
  WORD radioTransmitGain = 15;
  WORD audioChannelTimeoutMs = 5000;
};

struct PsDeviceParams {
  WORD usbProductId = 0x4D10;                // what the bus shows
  std::optional<WORD> productIdKey = 0x4D10;  // key 675; none: the key is missing
  // NAP high, NAP low, UAP, LAP bits 23-16, 15-8, 7-0: the order of the
  // address text "NNNNUU[LLLLLL]". LAP 2C9BD1 is the last 0x4D10 made before
  // the batch whose radio keys the host corrects.
  std::array<BYTE, 6> address{0x00, 0x1A, 0x7D, 0x2C, 0x9B, 0xD1};
  std::string name = "DXQ40";                // cut to 255 bytes
  std::array<BYTE, 4> version{42, 0, 0, 0};  // key 676 as stored
  std::optional<BYTE> baseVersion;           // key 659
  std::optional<PsSettings> settings = PsSettings{};
  std::map<WORD, std::vector<BYTE>> extraKeys;  // set last, over the keys above
  std::set<WORD> unreadableKeys;
  bool refuseConnections = false;
  // Key 676 after a completed DFU update (none: the key stays).
  std::optional<std::array<BYTE, 4>> versionAfterUpdate = std::nullopt;
};

// Key 676 of a helmet, and of the camera.
std::array<BYTE, 4> HelmetVersion(int versionCode, BYTE type = 0, BYTE number = 0);
std::array<BYTE, 4> CameraVersion(BYTE major, BYTE minor, BYTE type, BYTE number);

// A helmet of any product: USB id and key 675 the product id, key 676 the
// version code, the default settings; named after its model word ("DXQ40"
// for 0x4D10, "TVK30" for 0x5010) or else "VARLO <id>".
PsDeviceParams HelmetPs(WORD productId, int versionCode);
// A helmet of the 0x4D10 family; 0x4D10, 0x4D30 and 0x4D40 hold key 659
// (base version 3 unless given).
PsDeviceParams Family4D10(WORD productId = 0x4D10, int versionCode = 42, std::optional<BYTE> baseVersion = 3);
// A helmet that shows no USB identity: the bus shows usbProductId (0x0001,
// or 0xFFFF, which like a boot form takes no connection), key 675 the product.
PsDeviceParams UnconfiguredPs(WORD productId, int versionCode = 42, WORD usbProductId = kNoUsbIdentity);
// The helmet in its boot form (product id | 0x8000).
PsDeviceParams BootFormPs(WORD productId, int versionCode = 42);
PsDeviceParams CameraPs(BYTE major = 1, BYTE minor = 3, BYTE type = 2, BYTE number = 7);
// The two units of 0x5310, alike but for their addresses; the first in its
// boot form (0xD310) when asked.
std::array<PsDeviceParams, 2> TwoUnitPs(bool firstInBootForm = false);

// The USB device with its DFU side enabled and its store filled; a manifest
// sets key 676 to versionAfterUpdate when given.
std::shared_ptr<UsbDevice> MakePsDevice(const PsDeviceParams& params);

// The two units of 0x5310, plugged and unplugged together, the first unit
// first, so they are listed in that order.
struct PsTwoUnitDevice {
  std::array<std::shared_ptr<UsbDevice>, 2> units;

  void Plug(UsbBus& bus, DWORD afterMs = 0) const;
  void Unplug(UsbBus& bus, DWORD afterMs = 0) const;
};
PsTwoUnitDevice MakePsTwoUnitDevice(const std::array<PsDeviceParams, 2>& units = TwoUnitPs());

// The camera's storage card: a fresh temporary folder, holding the marker
// file in its root when asked, attached to `drives` as a removable drive.
// Detached and removed when it goes.
class CameraCard {
 public:
  explicit CameraCard(std::shared_ptr<SimulatedDrives> drives, bool withMarker = true);
  ~CameraCard();
  CameraCard(const CameraCard&) = delete;
  CameraCard& operator=(const CameraCard&) = delete;

  const std::string& Folder() const { return m_folder; }
  // The card leaves, and comes back (under the lowest free letter).
  void Eject();
  void Insert();

 private:
  std::shared_ptr<SimulatedDrives> m_drives;
  std::string m_folder;
};

}  // namespace sim
