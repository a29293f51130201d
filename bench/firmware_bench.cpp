// Speed of the firmware side: the HID image stage against the bare block
// exchanges it is made of, on a simulated device. (The container check is
// timed as a whole process against openssl by scripts/bench.sh.)
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "device/device_scans.h"
#include "device/hid_channel.h"
#include "firmware/container.h"
#include "firmware/hid_image_routes.h"
#include "platform/handles.h"
#include "sim/backends.h"
#include "sim/firmware_container.h"
#include "sim/hid_image_device.h"

namespace {

constexpr std::size_t kStageImage = 4u << 20;

// A simulated headset with its two interfaces open, fresh for every run.
struct StageBench {
  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  sim::BackendScope backends{bus};
  sim::HidImageDevice device{{.productId = 0x4310}};
  HANDLE first = nullptr;
  HANDLE second = nullptr;

  StageBench() {
    bus->Plug(device.Device());
    OpenProductInterfaces(0x4310, &first, &second);
  }
  ~StageBench() {
    for (HANDLE h : {first, second}) {
      if (h != nullptr) CloseHandle(h);
    }
  }
};

const FirmwareContainer& StageContainer() {
  static const FirmwareContainer container(
      sim::BuildContainer({.productId = 0x4310, .images = {{.data = sim::PatternBytes(kStageImage), .type = 2}}}));
  return container;
}

void BM_HidImageStage4MB(benchmark::State& state) {
  const FirmwareContainer& container = StageContainer();
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<StageBench>();
    state.ResumeTiming();
    if (!SendImagesToInterfaces(&bench->first, &bench->second, container, ImageTable::Long, [] { return false; })) {
      state.SkipWithError("the stage failed");
      break;
    }
    state.PauseTiming();
    bench.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kStageImage));
}
BENCHMARK(BM_HidImageStage4MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The same exchanges written out by hand: the device's share of the time.
void BM_BareBlockExchanges4MB(benchmark::State& state) {
  const FirmwareContainer& container = StageContainer();
  const ContainerImage image = *container.Image(ImageTable::Long, 0);
  const BYTE* data = container.ImageData(image);
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<StageBench>();
    state.ResumeTiming();
    BYTE request[kBlockRequestSize] = {1, 5};
    BYTE reply[kBlockReplySize] = {};
    bool ok = HidRequest(&bench->first, request, reply);
    request[1] = 6;
    for (std::size_t at = 0; ok && at < image.dataSize; at += 1019) {
      const std::size_t n = std::min<std::size_t>(1019, image.dataSize - at);
      request[2] = static_cast<BYTE>(n >> 8);
      request[3] = static_cast<BYTE>(n);
      std::memcpy(request + 4, data + at, n);
      ok = HidWriteRequest(&bench->first, request) && HidReadStatus(&bench->first);
    }
    request[1] = 7;
    if (!ok || !HidRequest(&bench->first, request, reply)) {
      state.SkipWithError("an exchange failed");
      break;
    }
    state.PauseTiming();
    bench.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kStageImage));
}
BENCHMARK(BM_BareBlockExchanges4MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
