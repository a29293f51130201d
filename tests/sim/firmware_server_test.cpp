// The session layer against the firmware server fixture, over real TLS on
// loopback: streaming reads, statuses, the fixture's faults, trust, time
// limits, shutdown and parallel transfers.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/internet_session.h"
#include "platform/thread.h"
#include "platform/ui/app.h"
#include "sim/firmware_server/firmware_server.h"

namespace {

// The host name that the server's certificate holds and that the session layer is routed to.
constexpr const char* kHost = "firmware.test.example";

std::string Pattern(std::size_t size, unsigned seed = 1) {
  std::string s(size, '\0');
  // Multiplying the seed by 2654435761 spreads neighbouring seeds apart before the linear
  // congruential steps.
  unsigned x = seed * 2654435761u;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    // Keeps the top byte of each 32-bit state, since the low bits of such a generator repeat after
    // short periods.
    c = static_cast<char>(x >> 24);
  }
  return s;
}

std::wstring WideUrl(const std::string& relative) {
  const std::string url = sim::FirmwareServer::Url(kHost, relative);
  // Widens byte by byte, which holds only for ASCII URLs.
  return std::wstring(url.begin(), url.end());
}

struct Result {
  DWORD status = 0;
  std::string body;
  DWORD error = 0;  // of the exception that ended the transfer, 0 when none
};

// Opens url and reads it to the end in 1024-byte pieces.
Result Fetch(const std::wstring& url, const wchar_t* agent = L"VARLO Helmets Device Manager") {
  Result r;
  CInternetSession session(agent);
  try {
    std::unique_ptr<CHttpFile> file = session.OpenURL(url.c_str(), 1, INTERNET_FLAG_RELOAD | INTERNET_FLAG_TRANSFER_BINARY);
    // The status is read before the body, so it is kept even when Read later throws.
    EXPECT_TRUE(file->QueryInfoStatusCode(r.status));
    char chunk[1024];
    // Read returns 0 at the end of the body. A lost connection throws instead, and the bytes read
    // so far are kept in r.body.
    while (const UINT n = file->Read(chunk, sizeof chunk)) {
      EXPECT_LE(n, sizeof chunk);
      r.body.append(chunk, n);
    }
    file->Close();
    // After Close, Read must return 0 rather than throw.
    EXPECT_EQ(file->Read(chunk, sizeof chunk), 0u);
  } catch (const CInternetException& e) {
    // Only the error code is kept; the status and body stay as far as they got.
    r.error = e.m_dwError;
  }
  return r;
}

class FirmwareServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    // Points the session layer's lookups for the fixture host at this server.
    server.RouteClientsHere();
  }
  // Undoes the routing, timeouts and trust that the tests set, so one test's hooks do not reach
  // the next.
  void TearDown() override { platform::ResetInternetTestHooks(); }

  sim::FirmwareServer server{{.hostNames = {kHost}}};
};

TEST_F(FirmwareServerTest, BodyArrivesWholeInSmallReads) {
  // 3 << 20 is 3 MiB, many times the size of the 1024-byte reads.
  const std::string body = Pattern(3 << 20);
  server.AddFile("x64/Software", body);
  const Result r = Fetch(WideUrl("x64/Software"));
  EXPECT_EQ(r.error, 0u);
  EXPECT_EQ(r.status, 200u);
  // Compared with == rather than EXPECT_EQ, so a mismatch does not print megabytes.
  EXPECT_TRUE(r.body == body);

  // The request asks past any cache and names the program.
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // The URL helper places relative paths under a fixed folder on the server.
  EXPECT_EQ(requests[0].path, "/zoltabluetoothmanager/x64/Software");
  // Header names are stored and compared in lower case.
  EXPECT_EQ(requests[0].headers.at("user-agent"), "VARLO Helmets Device Manager");
  EXPECT_EQ(requests[0].headers.at("cache-control"), "no-cache");
  EXPECT_EQ(requests[0].headers.at("pragma"), "no-cache");
}

// Without an agent of its own, a session names the application object's program.
TEST_F(FirmwareServerTest, ASessionWithoutAnAgentNamesTheApplication) {
  server.AddFile("Empty", "");
  // The application object must exist while the session is made, because the session takes its
  // program name from it.
  CWinApp app(L"Named Program");
  EXPECT_EQ(Fetch(WideUrl("Empty"), nullptr).status, 200u);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].headers.at("user-agent"), "Named Program");
}

TEST_F(FirmwareServerTest, AnswersCarryTheirStatusAndBody) {
  server.SetAnswer("Firmware", {.status = 500, .body = std::make_shared<const std::string>("oops")});
  server.AddFile("Empty", "");
  struct Case {
    const char* path;
    DWORD status;
    const char* body;
  };
  // A path that climbs out of the served area gets the same 404 as a missing file.
  const Case cases[] = {
      {"Firmware", 500, "oops"},
      {"Empty", 200, ""},
      {"Missing", 404, "Not Found"},
      {"../etc/passwd", 404, "Not Found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Result r = Fetch(WideUrl(c.path));
    EXPECT_EQ(r.error, 0u);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
  }
}

TEST_F(FirmwareServerTest, ServesAFolderWithoutLeavingIt) {
  const auto folder = std::filesystem::temp_directory_path() / "varlo-served-folder";
  std::filesystem::create_directories(folder / "x64");
  std::ofstream(folder / "x64" / "Software") << "VARLOHelmetsDeviceManagerForWindows:v1.1:Setup.exe\n";
  server.ServeDirectory(folder.string());
  EXPECT_EQ(Fetch(WideUrl("x64/Software")).body, "VARLOHelmetsDeviceManagerForWindows:v1.1:Setup.exe\n");
  // Percent-encoded dot segments are refused as well.
  EXPECT_EQ(Fetch(WideUrl("x64/%2E%2E/x64/Software")).status, 404u);
  std::filesystem::remove_all(folder);
}

// The answer arrives, so opening succeeds; the bytes sent can be read, then
// Read reports the loss, however early the connection drops.
TEST_F(FirmwareServerTest, BodyCutOffFailsAfterTheBytesThatCame) {
  const std::string body = Pattern(200000);
  // The body is cut after 0, 2048 and 50000 bytes. Even at 0 the status still reads 200 and the
  // body stays empty.
  for (const std::size_t sent : {std::size_t{0}, std::size_t{2048}, std::size_t{50000}}) {
    SCOPED_TRACE(sent);
    sim::FirmwareServer::Answer cut;
    cut.body = std::make_shared<const std::string>(body);
    cut.cutOffAfter = sent;
    server.SetAnswer("Firmware", cut);
    const Result r = Fetch(WideUrl("Firmware"));
    EXPECT_EQ(r.error, ERROR_INTERNET_CONNECTION_ABORTED);
    EXPECT_EQ(r.status, 200u);
    EXPECT_TRUE(r.body == body.substr(0, sent));
  }
}

TEST_F(FirmwareServerTest, SlowBodyCompletesButAStalledOneTimesOut) {
  // Sets a stall limit of 1 s. Slow steps of 20 ms stay well within it, while 4000 ms between
  // steps exceeds it.
  platform::SetInternetTimeouts({.connectMs = 5000, .stallSeconds = 1});
  sim::FirmwareServer::Answer slow;
  slow.body = std::make_shared<const std::string>(Pattern(8192));
  slow.slowStepBytes = 1024;
  slow.slowDelay = std::chrono::milliseconds(20);
  server.SetAnswer("Slow", slow);
  slow.slowDelay = std::chrono::milliseconds(4000);
  server.SetAnswer("Stalled", slow);

  const Result fine = Fetch(WideUrl("Slow"));
  EXPECT_EQ(fine.error, 0u);
  EXPECT_TRUE(fine.body == *slow.body);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Fetch(WideUrl("Stalled")).error, ERROR_INTERNET_TIMEOUT);
  // Must fail within 4 s, before the first 4000 ms step would have come.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

// A slow body the server lets go sends the rest at once, whole; so does one
// asked for later.
TEST_F(FirmwareServerTest, ASlowBodyLetGoArrivesWholeAtOnce) {
  using std::chrono::milliseconds;
  sim::FirmwareServer::Answer slow;
  slow.body = std::make_shared<const std::string>(Pattern(8192));
  slow.slowStepBytes = 1024;
  // A step delay of 60 s, so the body can arrive in time only if the server lets it go.
  slow.slowDelay = milliseconds(60000);
  server.SetAnswer("Slow", slow);

  std::atomic<bool> done{false};
  Result result;
  std::thread reader([&] {
    result = Fetch(WideUrl("Slow"));
    done = true;
  });
  // Waits up to 10 s (1000 × 10 ms) for the request to reach the server, then waits 300 ms more.
  for (int i = 0; i < 1000 && server.RequestCount("Slow") == 0; ++i) std::this_thread::sleep_for(milliseconds(10));
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_FALSE(done.load()) << "the slow body arrived before it was let go";
  const auto start = std::chrono::steady_clock::now();
  server.ReleaseSlowAnswers();
  reader.join();
  EXPECT_EQ(result.error, 0u);
  EXPECT_TRUE(result.body == *slow.body);
  EXPECT_TRUE(Fetch(WideUrl("Slow")).body == *slow.body);
  // Both fetches end well under 30 s, far short of even one 60 s step.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST_F(FirmwareServerTest, CertificateMustBeTrustedAndNameTheHost) {
  server.AddFile("Firmware", "catalogue");
  // Another throwaway CA signed this server's certificate.
  sim::FirmwareServer stranger({.hostNames = {kHost}});
  ASSERT_TRUE(stranger.Start());
  stranger.AddFile("Firmware", "catalogue");
  platform::RouteHostToLoopback(kHost, stranger.Port());
  EXPECT_EQ(Fetch(WideUrl("Firmware")).error, ERROR_INTERNET_INVALID_CA);

  // The trusted server, reached under a name its certificate does not hold.
  platform::RouteHostToLoopback("other.example", server.Port());
  // This name is routed to the trusted server, but its certificate holds only kHost.
  EXPECT_EQ(Fetch(L"https://other.example/zoltabluetoothmanager/Firmware").error, ERROR_INTERNET_INVALID_CA);

  // Without the extra CA the system's store alone does not trust the fixture.
  platform::RouteHostToLoopback(kHost, server.Port());
  // An empty path drops the fixture's CA and leaves only the system's store.
  platform::SetTrustedCaFile("");
  EXPECT_EQ(Fetch(WideUrl("Firmware")).error, ERROR_INTERNET_INVALID_CA);
}

TEST_F(FirmwareServerTest, StoppedServerRefusesConnections) {
  server.AddFile("Firmware", "catalogue");
  EXPECT_EQ(Fetch(WideUrl("Firmware")).body, "catalogue");
  server.Stop();
  EXPECT_FALSE(server.IsRunning());
  // After Stop, the port refuses connections, which gives a different error from a certificate
  // failure.
  EXPECT_EQ(Fetch(WideUrl("Firmware")).error, ERROR_INTERNET_CANNOT_CONNECT);
}

TEST_F(FirmwareServerTest, ShutdownEndsATransferInProgress) {
  sim::FirmwareServer::Answer slow;
  slow.body = std::make_shared<const std::string>(Pattern(4096));
  slow.slowStepBytes = 1024;
  // A step delay of 10 s keeps the transfer open while shutdown runs.
  slow.slowDelay = std::chrono::milliseconds(10000);
  server.SetAnswer("Slow", slow);

  std::atomic<DWORD> error{0};
  std::thread reader([&] { error = Fetch(WideUrl("Slow")).error; });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto start = std::chrono::steady_clock::now();
  // Gives threads 1000 ms and cancels the reader's transfer; ResetShutdown follows only after the
  // reader has joined.
  platform::ShutdownThreads(1000);
  reader.join();
  platform::ResetShutdown();
  EXPECT_EQ(error.load(), ERROR_INTERNET_OPERATION_CANCELLED);
  // Done in under 2 s, well short of the 10 s step.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(FirmwareServerTest, ParallelTransfersKeepTheirOwnBodies) {
  constexpr int kCount = 6;
  std::vector<std::string> bodies;
  for (int i = 0; i < kCount; ++i) {
    // Each body has its own seed and a size one byte apart from the others, so a mix-up between
    // transfers would show.
    bodies.push_back(Pattern(512 * 1024 + static_cast<std::size_t>(i), static_cast<unsigned>(i + 1)));
    server.AddFile("File" + std::to_string(i), bodies.back());
  }
  std::vector<Result> results(kCount);
  std::vector<std::thread> threads;
  for (int i = 0; i < kCount; ++i) {
    // Each thread writes only its own slot of results, and the vector is sized before the threads
    // start.
    threads.emplace_back([&, i] { results[static_cast<std::size_t>(i)] = Fetch(WideUrl("File" + std::to_string(i))); });
  }
  for (auto& t : threads) t.join();
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(results[static_cast<std::size_t>(i)].error, 0u);
    EXPECT_TRUE(results[static_cast<std::size_t>(i)].body == bodies[static_cast<std::size_t>(i)]) << i;
  }
}

}  // namespace
