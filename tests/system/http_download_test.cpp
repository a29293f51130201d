// Server addresses by region and HttpDownload against the firmware server
// fixture, over real TLS on loopback, through the program's own server URLs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "net/http_download.h"
#include "net/server_address.h"
#include "platform/net/internet_session.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/wnd.h"
#include "platform/system/time_zone.h"
#include "sim/firmware_server/firmware_server.h"

namespace {

namespace fs = std::filesystem;

// Converts a wide string to UTF-8 for gtest traces and for server host names.
std::string Narrow(const wchar_t* text) { return CString(text).ToUtf8(); }

std::string Pattern(std::size_t size) {
  std::string s(size, '\0');
  // The i/1024 term shifts the letters in each 1024-byte chunk, so a misplaced chunk is noticed.
  // At i = 1024, (7168 + 1) % 26 = 19 gives 'T'; without the term it would be 'S'.
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>('A' + (i * 7 + i / 1024) % 26);
  return s;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as binary. A missing file yields an empty string.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// ---- server addresses --------------------------------------------------------

class ServerAddressTest : public ::testing::Test {
 protected:
  // The time zone override is process-wide, so every test restores it.
  void TearDown() override { platform::ResetTimeZoneForTests(); }
};

TEST_F(ServerAddressTest, RegionFollowsBiasAndKeyName) {
  struct Case {
    LONG bias;
    const wchar_t* key;
    bool china;
  };
  // Only bias -480 together with one of the keys marked true selects China. Another bias,
  // different key case, or an empty key selects the world host.
  const Case cases[] = {
      {-480, L"China Standard Time", true},
      {-480, L"Taipei Standard Time", false},
      {-540, L"China Standard Time", false},
      {-480, L"china standard time", false},
      {-480, L"Chinese Time", true},
      {-480, L"Hong Kong Standard Time", true},
      {-480, L"Singapore Standard Time", false},
      {0, L"UTC", false},
      {-480, L"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.key) + " " + std::to_string(c.bias));
    platform::SetTimeZoneForTests(c.bias, c.key);
    const CString host = c.china ? kChinaServerHost : kWorldServerHost;
    // Both URLs use the same host; the x64 URL only adds "x64/".
    EXPECT_STREQ(GetServerBaseUrl(), L"https://" + host + L"/zoltabluetoothmanager/");
    EXPECT_STREQ(GetServerBaseUrlX64(), L"https://" + host + L"/zoltabluetoothmanager/x64/");
  }
}

TEST_F(ServerAddressTest, RegionOfRealZones) {
  const std::pair<const char*, const wchar_t*> cases[] = {
      {"Asia/Shanghai", kChinaServerHost},   {"Asia/Hong_Kong", kChinaServerHost},
      {"Asia/Taipei", kWorldServerHost},     {"Asia/Singapore", kWorldServerHost},
      {"Australia/Perth", kWorldServerHost}, {"Europe/Berlin", kWorldServerHost},
  };
  for (const auto& [zone, host] : cases) {
    SCOPED_TRACE(zone);
    platform::SetTimeZoneForTests(zone);
    EXPECT_STREQ(GetServerHost(), host);
  }
}

// ---- HttpDownload ------------------------------------------------------------

class HttpDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // UTC pins every URL to the world host unless a test sets another zone.
    platform::SetTimeZoneForTests(0, L"UTC");
    ASSERT_TRUE(server.Start());
    server.RouteClientsHere();
    // The process id keeps the folders of concurrent runs apart.
    folder = fs::temp_directory_path() / ("varlo-download-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    // Timeouts and host routes set by a test are undone here, so they do not leak into later
    // tests.
    platform::ResetInternetTestHooks();
    platform::ResetTimeZoneForTests();
    fs::remove_all(folder);
  }

  // The URL is built from the current region's base, so it follows any zone a test sets.
  static CString Url(const wchar_t* file) { return GetServerBaseUrl() + file; }
  CString Target(const char* name) const { return CString((folder / name).c_str()); }

  void Serve(const std::string& file, std::size_t size) { server.AddFile(file, Pattern(size)); }

  // Announces size bytes and sends only the first sent of them.
  void ServeCutOff(const std::string& file, std::size_t size, std::size_t sent) {
    sim::FirmwareServer::Answer answer;
    answer.body = std::make_shared<const std::string>(Pattern(size));
    answer.cutOffAfter = sent;
    server.SetAnswer(file, answer);
  }

  // The server answers both host names, so downloads work from either region.
  sim::FirmwareServer server{{.hostNames = {Narrow(kWorldServerHost), Narrow(kChinaServerHost)}}};
  fs::path folder;
};

TEST_F(HttpDownloadTest, MemoryModeHandsOverTheBodyFollowedByZeros) {
  // Sizes around the 10240-byte steps of the buffer.
  const std::size_t sizes[] = {0, 1, 1023, 10239, 10240, 10241, 20480, 65536};
  for (const std::size_t size : sizes) {
    SCOPED_TRACE(size);
    Serve("Firmware", size);
    // A non-null seed value shows that HttpDownload writes the pointer on success and on failure
    // alike (nullptr at 673).
    char* buffer = reinterpret_cast<char*>(1);
    const int n = HttpDownload(Url(L"Firmware"), &buffer, nullptr, nullptr);
    ASSERT_EQ(n, static_cast<int>(size));
    ASSERT_NE(buffer, nullptr);
    EXPECT_TRUE(std::string(buffer, size) == Pattern(size));
    // The buffer is the next multiple of 10240 above the body, zeroed behind it.
    const std::size_t capacity = (size / 10240 + 1) * 10240;
    EXPECT_EQ(std::count(buffer + size, buffer + capacity, '\0'), static_cast<long>(capacity - size));
    // The buffer is released with std::free, as the memory mode hands it over.
    std::free(buffer);
  }
}

TEST_F(HttpDownloadTest, FileModeWritesTheBodyAndFinishesTheProgress) {
  struct Case {
    std::size_t size;
    bool progress;
  };
  const Case cases[] = {{0, true}, {1 << 20, true}, {1 << 20, false}, {101 * 1024, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    Serve("Setup.exe", c.size);
    fs::path target = folder / "Setup.exe";
    // The target already exists and is longer than some bodies. Matching the pattern afterwards
    // shows the old file was truncated.
    std::ofstream(target) << "an older installer that is longer than nothing";
    CDownloadProgress progress;
    // The seed shows whether progress was touched: with a null progress it must stay 12345.
    progress.m_done = 12345;
    const CString path(target.c_str());
    EXPECT_EQ(HttpDownload(Url(L"Setup.exe"), nullptr, path, c.progress ? &progress : nullptr),
              static_cast<int>(c.size));
    EXPECT_TRUE(ReadAll(target) == Pattern(c.size));
    // The announced length stands for 100 %; an empty body announces nothing useful.
    const int total = c.size > 0 ? static_cast<int>(c.size) : 0x6400000;
    EXPECT_EQ(progress.m_total.load(), c.progress ? total : 0);
    EXPECT_EQ(progress.m_done.load(), c.progress ? total : 12345);
  }
}

// m_done follows the byte count on every 102nd chunk of 1024 bytes only. A
// body cut off after the 101st or 102nd chunk shows where the download got to.
TEST_F(HttpDownloadTest, ProgressMovesOnTheHundredAndSecondChunk) {
  // The 300 KiB body is cut after the given number of chunks, so the result is -1. After 101
  // chunks done is still the seed. After 102 and 203 it is 102·1024 = 104448. After 204 it is
  // 208896.
  const std::pair<std::size_t, int> cases[] = {{101, 12345}, {102, 102 * 1024}, {203, 102 * 1024}, {204, 204 * 1024}};
  for (const auto& [chunks, expected] : cases) {
    SCOPED_TRACE(chunks);
    ServeCutOff("Setup.exe", 300 * 1024, chunks * 1024);
    CDownloadProgress progress;
    progress.m_done = 12345;
    const CString path = Target("Setup.exe");
    EXPECT_EQ(HttpDownload(Url(L"Setup.exe"), nullptr, &path, &progress), -1);
    EXPECT_EQ(progress.m_done.load(), expected);
  }
}

TEST_F(HttpDownloadTest, FailedDownloadsLeaveNothingBehind) {
  // An error status fails even though a body arrives with it.
  server.SetAnswer("Missing", {.status = 404, .body = std::make_shared<const std::string>("<html>Not Found</html>")});
  server.SetAnswer("Broken", {.status = 500, .body = std::make_shared<const std::string>("error page")});
  ServeCutOff("Cut", 64 * 1024, 30000);
  for (const wchar_t* file : {L"Missing", L"Broken", L"Cut"}) {
    SCOPED_TRACE(Narrow(file));
    // The same seed as in memory mode, so the reset to nullptr on failure is visible.
    char* buffer = reinterpret_cast<char*>(1);
    EXPECT_EQ(HttpDownload(Url(file), &buffer, nullptr, nullptr), -1);
    EXPECT_EQ(buffer, nullptr);

    const CString path = Target("image.img");
    CDownloadProgress progress;
    EXPECT_EQ(HttpDownload(Url(file), nullptr, &path, &progress), -1);
    // A failed or cut-off download leaves no partial file at the target.
    EXPECT_FALSE(fs::exists(folder / "image.img"));
  }
}

TEST_F(HttpDownloadTest, ErrorAnswerLeavesAnExistingFileAlone) {
  server.SetAnswer("Missing", {.status = 404, .body = std::make_shared<const std::string>("Not Found")});
  std::ofstream(folder / "image.img") << "kept";
  const CString path = Target("image.img");
  EXPECT_EQ(HttpDownload(Url(L"Missing"), nullptr, &path, nullptr), -1);
  // An error answer neither truncates nor removes a file already at the target.
  EXPECT_EQ(ReadAll(folder / "image.img"), "kept");
}

TEST_F(HttpDownloadTest, UnreachableOrUntrustedServerGivesMinusOne) {
  Serve("Firmware", 100);
  const CString path = Target("Firmware");

  // A second server claims the world host name and offers a different body. The client must return
  // -1 and not that body.
  sim::FirmwareServer stranger({.hostNames = {Narrow(kWorldServerHost)}});
  ASSERT_TRUE(stranger.Start());
  stranger.AddFile("Firmware", "catalogue");
  platform::RouteHostToLoopback(Narrow(kWorldServerHost), stranger.Port());
  char* buffer = nullptr;
  EXPECT_EQ(HttpDownload(Url(L"Firmware"), &buffer, nullptr, nullptr), -1);
  EXPECT_EQ(HttpDownload(Url(L"Firmware"), nullptr, &path, nullptr), -1);
  EXPECT_FALSE(fs::exists(folder / "Firmware"));

  server.RouteClientsHere();
  // The route points back at the real server, which is then stopped, so the host is unreachable.
  server.Stop();
  EXPECT_EQ(HttpDownload(Url(L"Firmware"), &buffer, nullptr, nullptr), -1);
  EXPECT_EQ(HttpDownload(Url(L"Firmware"), nullptr, &path, nullptr), -1);
  // The server is tried before the file: an unreachable server wins over a bad path.
  const CString badPath = Target("no-such-folder/Firmware");
  EXPECT_EQ(HttpDownload(Url(L"Firmware"), nullptr, &badPath, nullptr), -1);
  EXPECT_FALSE(fs::exists(folder / "Firmware"));
}

TEST_F(HttpDownloadTest, FileThatCannotBeCreatedGivesMinusTwo) {
  Serve("Setup.exe", 5000);
  const CString inMissingFolder = Target("no-such-folder/Setup.exe");
  // A directory as the target cannot be opened as a file, so the result is again -2.
  const CString isAFolder = CString(folder.c_str());
  CDownloadProgress progress;
  EXPECT_EQ(HttpDownload(Url(L"Setup.exe"), nullptr, &inMissingFolder, &progress), -2);
  EXPECT_EQ(HttpDownload(Url(L"Setup.exe"), nullptr, &isAFolder, &progress), -2);
  // Without a buffer or a path there is nowhere to put the body, which also gives -2.
  EXPECT_EQ(HttpDownload(Url(L"Setup.exe"), nullptr, static_cast<const CString*>(nullptr), nullptr), -2);
  // The progress is handed to both failing calls but never gets a total.
  EXPECT_EQ(progress.m_total.load(), 0);
}

TEST_F(HttpDownloadTest, StalledBodyGivesUpWithinTheTimeLimit) {
  // The 1 s stall limit is far below the server's 5 s pause after the first 4096 bytes.
  platform::SetInternetTimeouts({.connectMs = 5000, .stallSeconds = 1});
  sim::FirmwareServer::Answer stalled;
  stalled.body = std::make_shared<const std::string>(Pattern(8192));
  stalled.slowStepBytes = 4096;
  stalled.slowDelay = std::chrono::milliseconds(5000);
  server.SetAnswer("Firmware", stalled);
  const CString path = Target("Firmware");
  EXPECT_EQ(HttpDownload(Url(L"Firmware"), nullptr, &path, nullptr), -1);
  EXPECT_FALSE(fs::exists(folder / "Firmware"));
}

// A window of the calling thread that counts its paints while a flag is set.
class PaintCounter : public CWnd {
 public:
  bool downloading = false;
  int paintsDuringDownload = 0;
  void OnPaint() override {
    // CPaintDC validates the window. Each pending invalidation is then painted once, and it is
    // counted only while the flag is set.
    CPaintDC dc(this);
    if (downloading) ++paintsDuringDownload;
  }
};

// A download on the UI thread (the catalogues are fetched there) keeps that
// thread's windows painted: what waited to be painted when it started is
// painted while it runs, though no message is taken.
TEST_F(HttpDownloadTest, ADownloadOnTheUiThreadKeepsItsWindowsPainted) {
  PaintCounter window;
  ASSERT_TRUE(window.CreateEx(0, L"Window", L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 80), nullptr, 0));
  sim::FirmwareServer::Answer slow;
  slow.body = std::make_shared<const std::string>(Pattern(8192));
  slow.slowStepBytes = 2048;
  slow.slowDelay = std::chrono::milliseconds(150);
  server.SetAnswer("Firmware", slow);
  // The invalidation happens before the download. Exactly one paint during the download means the
  // pending paint was served once, and served inside HttpDownload.
  window.Invalidate();
  window.downloading = true;
  char* buffer = nullptr;
  EXPECT_EQ(HttpDownload(Url(L"Firmware"), &buffer, nullptr, nullptr), 8192);
  window.downloading = false;
  std::free(buffer);
  EXPECT_EQ(window.paintsDuringDownload, 1);
  window.DestroyWindow();
}

// A server that trickles just fast enough never to stall still gives up
// the line at the transfer's overall deadline.
TEST_F(HttpDownloadTest, ATricklingServerIsGivenUpAtTheOverallDeadline) {
  // 512 bytes every 250 ms never idles for 2 s, but the 8192 bytes would take about 4 s. The 1 s
  // total limit must end the transfer well under the 2500 ms bound.
  platform::SetInternetTimeouts({.connectMs = 5000, .stallSeconds = 2, .totalSeconds = 1});
  sim::FirmwareServer::Answer trickle;
  trickle.body = std::make_shared<const std::string>(Pattern(8192));
  trickle.slowStepBytes = 512;
  trickle.slowDelay = std::chrono::milliseconds(250);
  server.SetAnswer("Firmware", trickle);
  const auto start = std::chrono::steady_clock::now();
  char* buffer = nullptr;
  EXPECT_EQ(HttpDownload(Url(L"Firmware"), &buffer, nullptr, nullptr), -1);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

TEST_F(HttpDownloadTest, MemoryModeRefusesAnOversizedBody) {
  // One byte over 4 MiB is refused in memory mode, and no buffer is handed back.
  server.AddFile("Firmware", std::string((4u << 20) + 1, 'x'));
  char* buffer = nullptr;
  EXPECT_EQ(HttpDownload(Url(L"Firmware"), &buffer, nullptr, nullptr), -1);
  EXPECT_EQ(buffer, nullptr);
}

// The China-region host reaches the server too, and a worker thread and the
// calling thread download at the same time.
TEST_F(HttpDownloadTest, WorkerAndCallerDownloadAtOnce) {
  // The China zone makes both downloads use the China host, and the server checks that host in
  // every request's Host header.
  platform::SetTimeZoneForTests(-480, L"China Standard Time");
  Serve("Setup.exe", 2 << 20);
  Serve("Firmware", 30000);
  const CString path = Target("Setup.exe");
  CDownloadProgress progress;
  int fileResult = 0;
  // The worker writes a 2 MiB file with progress while the calling thread downloads into memory.
  std::thread worker([&] { fileResult = HttpDownload(Url(L"Setup.exe"), nullptr, &path, &progress); });
  char* buffer = nullptr;
  EXPECT_EQ(HttpDownload(Url(L"Firmware"), &buffer, nullptr, nullptr), 30000);
  std::free(buffer);
  worker.join();
  EXPECT_EQ(fileResult, 2 << 20);
  // When a file download finishes, its done count has reached the announced total.
  EXPECT_EQ(progress.m_done.load(), progress.m_total.load());
  for (const auto& request : server.Requests()) {
    EXPECT_EQ(request.headers.at("host"), Narrow(kChinaServerHost));
  }
}

}  // namespace
