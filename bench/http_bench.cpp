// Speed of downloads from the firmware server over TLS on loopback: a 100 MB
// image to a file, read 1024 bytes at a time, against the curl program on the
// same file; and a 64 KB catalogue into memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "net/http_download.h"
#include "net/server_address.h"
#include "platform/net/internet_session.h"
#include "platform/system/time_zone.h"
#include "sim/firmware_server/firmware_server.h"

namespace {

constexpr std::size_t kImageSize = 100u << 20;
constexpr std::size_t kCatalogueSize = 64u << 10;

std::string WorldHost() { return CString(kWorldServerHost).ToUtf8(); }

// One server for every benchmark of the run.
sim::FirmwareServer& Server() {
  static sim::FirmwareServer* server = [] {
    auto* s = new sim::FirmwareServer({.hostNames = {WorldHost()}});
    if (!s->Start()) std::abort();
    std::string image(kImageSize, '\0');
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 131 + (i >> 12));
    s->AddFile("image.img", std::move(image));
    s->AddFile("Firmware", std::string(kCatalogueSize, 'c'));
    s->RouteClientsHere();
    platform::SetTimeZoneForTests(0, L"UTC");
    return s;
  }();
  return *server;
}

std::string TargetFile() {
  return (std::filesystem::temp_directory_path() / ("varlo-http-bench-" + std::to_string(::getpid()))).string();
}

void BM_HttpDownloadImageToFile(benchmark::State& state) {
  Server();
  const std::string target = TargetFile();
  const CString path(target.c_str());
  const CString url = GetServerBaseUrl() + L"image.img";
  for (auto _ : state) {
    CDownloadProgress progress;
    if (HttpDownload(url, nullptr, &path, &progress) != static_cast<int>(kImageSize)) {
      state.SkipWithError("download failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageSize));
  std::remove(target.c_str());
}
BENCHMARK(BM_HttpDownloadImageToFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The same file fetched by `curl -o`, the yardstick for the one above.
void BM_CurlProgramImageToFile(benchmark::State& state) {
  sim::FirmwareServer& server = Server();
  const std::string target = TargetFile();
  const std::string command = "curl -s -f -o '" + target + "' --cacert '" + server.CaFile() + "' --connect-to " +
                              WorldHost() + "::127.0.0.1:" + std::to_string(server.Port()) + " '" +
                              sim::FirmwareServer::Url(WorldHost(), "image.img") + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("curl failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageSize));
  std::remove(target.c_str());
}
BENCHMARK(BM_CurlProgramImageToFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A whole catalogue fetch: connection, TLS, request and body.
void BM_HttpDownloadCatalogueToMemory(benchmark::State& state) {
  Server();
  const CString url = GetServerBaseUrl() + L"Firmware";
  for (auto _ : state) {
    char* buffer = nullptr;
    const int n = HttpDownload(url, &buffer, nullptr, nullptr);
    std::free(buffer);
    if (n != static_cast<int>(kCatalogueSize)) {
      state.SkipWithError("download failed");
      break;
    }
  }
}
BENCHMARK(BM_HttpDownloadCatalogueToMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

// The catalogue's body alone, once the answer's headers are in: what the
// download adds after the connection is set up.
void BM_CatalogueBodyAfterOpen(benchmark::State& state) {
  Server();
  const CString url = GetServerBaseUrl() + L"Firmware";
  for (auto _ : state) {
    state.PauseTiming();
    CInternetSession session(L"bench");
    std::unique_ptr<CHttpFile> file = session.OpenURL(url, 1, INTERNET_FLAG_RELOAD | INTERNET_FLAG_TRANSFER_BINARY);
    state.ResumeTiming();
    std::string body;
    char chunk[1024];
    while (const UINT n = file->Read(chunk, sizeof chunk)) body.append(chunk, n);
    benchmark::DoNotOptimize(body.data());
    state.PauseTiming();
    file->Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CatalogueBodyAfterOpen)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
