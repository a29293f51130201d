// The two-unit helmet device: two units, each with its own vendor collection
// (usage page 0xFF00, usage 1) on the block channel, that the host finds by
// the product ids in their paths, 0x5345 for the first unit and 0x5346 for
// the second, or 0xD340 for a unit in its boot form. A USB device carries one
// product id for all its interfaces, so each unit is a USB device of its own;
// the two are plugged together, the first unit first, and enumerate in that
// order. Each unit answers, on 1023-byte requests and 67-byte replies
// {report id 1, command, status, data...} with words high byte first:
//   command 1, version: data {major, minor, number, extra} (reply bytes 3 to 6;
//     the host adds type 2 itself);
//   command 48: done, no data;
//   command 3, block read (block in byte 2): data {block, word count, words};
//     block 5 holds the hardware variant in the low byte of word 0 (reply byte
//     6 before the host swaps the words); a block it does not hold is refused;
//   command 4, block write (block in byte 2, word count in byte 3, words from
//     byte 4): stored with that length;
//   command 0x32, role: data {1} from the unit that controls the STM32
//     part (controlsLoader), {0} from the other; 0x33 and 0x34, before and
//     after the flash loader: done;
//   the image commands of sim/image_receiver.h; a finish restarts the unit
//     (restartLeaveMs, restartReturnMs);
//   anything else is refused (status 2).
// A unit in its boot form answers the same way; the host asks it nothing.
#pragma once

#include <array>
#include <memory>

#include "sim/image_receiver.h"
#include "sim/vendor_blocks.h"

namespace sim {

constexpr WORD kTwoUnitFirstProductId = 0x5345;
constexpr WORD kTwoUnitSecondProductId = 0x5346;
constexpr WORD kTwoUnitBootProductId = 0xD340;
constexpr BYTE kHardwareVariantBlock = 5;

// One unit of the two-unit device. Block 5 is {hardwareVariant} unless
// `blocks` holds a block 5 of its own.
struct UnitParams {
  WORD productId = kTwoUnitFirstProductId;
  std::array<BYTE, 4> version{1, 2, 3, 0};  // major, minor, number, extra
  BYTE hardwareVariant = 16;
  BlockStore::Blocks blocks{{4, {0x0000, 0x0000, 0x0000, 0x0000}}};
  bool bootForm = false;  // enumerates as 0xD340
  bool controlsLoader = false;
  DWORD restartLeaveMs = 500;
  DWORD restartReturnMs = 3000;
};

struct TwoUnitParams {
  std::array<UnitParams, 2> units{
      UnitParams{},
      UnitParams{.productId = kTwoUnitSecondProductId, .version = {1, 2, 4, 0}, .hardwareVariant = 16}};
  // On each unit, before its vendor collection. The host opens the units by
  // the product id in the path alone, so it takes a decoy for a unit.
  bool decoyCollection = false;
};

class TwoUnitPersonality final : public FamilyPersonality<UnitParams> {
 public:
  explicit TwoUnitPersonality(const UnitParams& params = {});
  Reply Answer(const Request& request, DeviceControl& control) override;

  std::vector<ReceivedImage> Images() const;
  int Finishes() const;

 private:
  ImageReceiver m_receiver;
};

struct TwoUnitDevice {
  std::array<std::shared_ptr<UsbDevice>, 2> units;
  std::array<std::shared_ptr<TwoUnitPersonality>, 2> personalities;

  void Plug(UsbBus& bus, DWORD afterMs = 0) const;
  void Unplug(UsbBus& bus, DWORD afterMs = 0) const;
};

TwoUnitDevice MakeTwoUnitDevice(const TwoUnitParams& params = {});

}  // namespace sim
