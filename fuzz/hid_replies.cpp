// The HID recognition of the two vendor-interface products (0x6042 on the
// block channel, 0x6838 on the command channel) against a device whose every
// reply comes from the input: identity, name, versions, address, feature
// and configuration blocks, FM block and speed dial, through the real HID
// layer and channel code, in the order the recognition page asks.
//
// The fake device's replies are encoded compactly: a block reply is a count
// byte and that many bytes of the report (the rest zero); a chunk of the
// command channel is its report id, its length byte and as many data bytes
// as a chunk can hold. A device that has no more to say fails its reads and
// writes and sends chunks too long to take, so no exchange waits for it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "device/hid_channel.h"
#include "device/hid_recognition.h"
#include "fuzz/fuzz_input.h"
#include "model/product_ids.h"
#include "platform/clock.h"
#include "platform/device/hid_backend.h"
#include "platform/device/hid_path.h"
#include "platform/handles.h"

namespace {

constexpr int kChunkDataMax = 60;

fuzz::Input g_replies(nullptr, 0);

class ScriptedConnection final : public platform::HidConnection {
 public:
  bool Write(const BYTE*, std::size_t) override { return !g_replies.Empty(); }
  bool Read(BYTE* report, std::size_t size, std::uint64_t, const std::atomic<bool>&) override {
    if (g_replies.Empty()) return false;
    const std::string_view bytes = g_replies.Take(g_replies.Byte());
    std::memset(report, 0, size);
    std::memcpy(report, bytes.data(), std::min(bytes.size(), size));
    return true;
  }
  bool SetOutputReport(const BYTE*, std::size_t) override { return !g_replies.Empty(); }
  bool GetInputReport(BYTE* report, std::size_t size) override {
    if (size < 2) return false;
    std::memset(report, 0, size);
    if (g_replies.Empty()) {
      report[1] = 0xFF;
      return true;
    }
    report[0] = g_replies.Byte();
    report[1] = g_replies.Byte();
    const std::string_view data = g_replies.Take(std::min<std::size_t>(report[1], kChunkDataMax));
    std::memcpy(report + 2, data.data(), std::min(data.size(), size - 2));
    return true;
  }
  bool IsPresent() override { return true; }
};

platform::HidInterfaceInfo Interface(WORD productId) {
  const bool block = productId == kHidBlockProduct;
  platform::HidInterfaceInfo info;
  info.path = platform::FormatHidDevicePath({kMakerVendorId, productId, 0, 0, L"1&fuzz&0"});
  info.vendorId = kMakerVendorId;
  info.productId = productId;
  info.caps = {kVendorUsagePage, kVendorUsage, static_cast<WORD>(block ? kBlockReplySize : kCommandReportSize),
               static_cast<WORD>(block ? kBlockRequestSize : kCommandReportSize), 0};
  return info;
}

class ScriptedBackend final : public platform::HidBackend {
 public:
  std::vector<platform::HidInterfaceInfo> Enumerate() override {
    return {Interface(kHidBlockProduct), Interface(kHidCommandProduct)};
  }
  std::unique_ptr<platform::HidConnection> Open(const CString&, bool) override {
    return std::make_unique<ScriptedConnection>();
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The channel's pauses and retries pass at once on a virtual clock.
  platform::SetClock(platform::MakeVirtualClock());
  platform::SetHidBackend(std::make_shared<ScriptedBackend>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const int productId = in.Flag() ? kHidBlockProduct : kHidCommandProduct;
  const int probeCode = in.Byte();
  const int variant = in.Byte();
  g_replies = in;
  HANDLE handle = OpenHidDevice(productId);
  if (handle == nullptr) return 0;
  CDeviceSettings record;
  int deviceState = 0, deviceState2 = 0, speakerAccessory = 0, deviceVariant = 0;
  HidDeviceState state{deviceState, deviceState2, speakerAccessory, deviceVariant};
  ReadHidIdentity(&handle, productId, record, state, probeCode, variant);
  ReadHidAddress(&handle, productId, record);
  ReadHidSettings(&handle, productId, record);
  CloseHandle(handle);
  return 0;
}
