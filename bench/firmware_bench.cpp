// Speed of the firmware side: the container check of a 16 MB container
// against `openssl dgst -md5` on the same file, and the HID image stage
// against the bare block exchanges it is made of, on a simulated device.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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

constexpr std::size_t kContainerImage = 4u << 20;  // four of them: 16 MB
constexpr std::size_t kStageImage = 4u << 20;

const std::string& ContainerFile() {
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("varlo-container-bench-" + std::to_string(::getpid()))).string();
    sim::ContainerSpec spec{.productId = 0x4310, .images = {}};
    for (BYTE seed = 0; seed < 4; ++seed) spec.images.push_back({.data = sim::PatternBytes(kContainerImage, seed)});
    const std::vector<BYTE> bytes = sim::BuildContainer(spec);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    std::atexit([] { std::filesystem::remove(ContainerFile()); });
    return file;
  }();
  return path;
}

void BM_ContainerCheck16MB(benchmark::State& state) {
  const CString path(ContainerFile().c_str());
  for (auto _ : state) {
    FirmwareContainer container;
    const int bytes = CountFileBytes(path);
    if (!container.Load(path, bytes) || !IsProductAccepted(container, ContainerProductRule::MustMatch, 0x4310) ||
        !AreImagesIntact(container, ImageTable::Long)) {
      state.SkipWithError("the container failed its check");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(ContainerFile())));
}
BENCHMARK(BM_ContainerCheck16MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the same file's MD5 by the openssl program.
void BM_OpensslDgstMd5_16MB(benchmark::State& state) {
  const std::string command = "openssl dgst -md5 '" + ContainerFile() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("openssl failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(ContainerFile())));
}
BENCHMARK(BM_OpensslDgstMd5_16MB)->Unit(benchmark::kMillisecond)->UseRealTime();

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
