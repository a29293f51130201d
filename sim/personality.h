// How a simulated device family answers HID requests. The engine of
// hid_function.h takes the reports apart, applies the scripted busy replies
// and faults, logs every report and builds the replies; a personality only
// decides what each request means.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/types.h"

namespace sim {

class UsbBus;
class UsbDevice;
class HidFunction;

// The report channels of the maker's vendor interface.
enum class Channel {
  Block,       // 1023-byte output report by WriteFile, 67-byte input report by ReadFile
  ShortBlock,  // 65-byte output and input reports
  Command,     // 62-byte output report by HidD_SetOutputReport; the reply comes in
               // chunks of input report 2 fetched with HidD_GetInputReport
};

struct Request {
  Channel channel = Channel::Block;
  BYTE command = 0;          // byte 1 of a block report, byte 2 of a command report
  std::vector<BYTE> report;  // the output report exactly as the host sent it

  // Byte i of the report, 0 past its end.
  BYTE At(std::size_t i) const { return i < report.size() ? report[i] : 0; }
  // The first parameter byte: byte 2 of a block report, byte 3 of a command report.
  std::size_t ParamOffset() const { return channel == Channel::Command ? 3 : 2; }
};

struct Reply {
  BYTE status = 0;          // 0 done, 1 busy, anything else refused
  std::vector<BYTE> data;   // block reply from byte 3 on; command reply from byte 4 on
  bool silent = false;      // no reply at all
  DWORD delayMs = 0;        // readable this long after the request

  static Reply Done(std::vector<BYTE> data = {}) { return Reply{0, std::move(data), false, 0}; }
  static Reply Refused(BYTE status = 2) { return Reply{status, {}, false, 0}; }
  static Reply None() { return Reply{0, {}, true, 0}; }
};

// What a personality may do to its device while it answers: all changes are
// scheduled on the bus and happen later, so the reply is read first.
struct DeviceControl {
  UsbBus& bus;
  const std::shared_ptr<UsbDevice>& device;
  HidFunction& function;
};

class Personality {
 public:
  virtual ~Personality() = default;
  // Called with the simulator lock held: must not wait.
  virtual Reply Answer(const Request& request, DeviceControl& control) = 0;
};

}  // namespace sim
