// The recognition walk over the DFU engine against a simulated device whose
// persistent store comes from the input: the walk reads every key through
// the engine's real transport, so values of any length, missing keys and
// unreadable keys reach the decoding as a device would give them.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "device/ps_recognition.h"
#include "fuzz/fuzz_input.h"
#include "platform/clock.h"
#include "sim/backends.h"
#include "sim/ps_devices.h"

namespace {

// The keys the walk reads; any other key can still be named.
constexpr WORD kKeys[] = {sim::pskey::kAddress,       sim::pskey::kEdr,
                          sim::pskey::kName,          sim::pskey::kFeatures,
                          sim::pskey::kBaseVersion,   sim::pskey::kIntercomVox,
                          sim::pskey::kHandsfreeVox,  sim::pskey::kFmBlock,
                          sim::pskey::kProductId,     sim::pskey::kVersion,
                          sim::pskey::kAudioChannelTimeout, sim::pskey::kRadioTransmitGain,
                          sim::pskey::kSpeedDial,     sim::pskey::kSpeedDial + 1,
                          sim::pskey::kSpeedDial + 2, 49};

WORD KeyOf(fuzz::Input& in) {
  const std::uint8_t choice = in.Byte();
  return choice < std::size(kKeys) ? kKeys[choice] : in.Word();
}

sim::PsDeviceParams DeviceOf(fuzz::Input& in) {
  sim::PsDeviceParams params;
  const std::uint8_t shape = in.Byte();
  params.usbProductId = (shape & 1) != 0 ? static_cast<WORD>(fuzz::ProductId(in)) : in.Word();
  if ((shape & 2) == 0) params.productIdKey.reset();
  if ((shape & 4) == 0) params.settings.reset();
  if ((shape & 8) != 0) params.baseVersion = in.Byte();
  while (!in.Empty()) {
    const std::uint8_t record = in.Byte();
    const WORD key = KeyOf(in);
    if ((record & 0x80) != 0) {
      params.unreadableKeys.insert(key);
      continue;
    }
    const std::string_view value = in.Take(record);
    params.extraKeys[key].assign(value.begin(), value.end());
  }
  return params;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::SetClock(platform::MakeVirtualClock());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const bool restore = in.Flag();
  const sim::PsDeviceParams params = DeviceOf(in);
  const std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  const sim::BackendScope backends(bus);
  bus->Plug(sim::MakePsDevice(params));

  int productId = 0, usbStatus = 0, subPageCount = 0, subPageIndex = 0, deviceState = 0;
  int subPageKinds[kMaxSubPages] = {};
  BOOL recognized = 0;
  CDeviceSettings record;
  PsRecognitionState state{productId, usbStatus, recognized, record, subPageCount, subPageKinds, subPageIndex,
                           deviceState};
  const CDeviceSettings archived;
  RecognizeOverDfuEngine(state, restore ? &archived : nullptr);
  return 0;
}
