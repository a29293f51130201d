/*
 * Runs an HTTPS server on a loopback port, using throwaway certificates written to a temporary
 * folder. Start binds the port and starts a listener thread. Each GET goes to Impl::Handle, which
 * records the request, looks up an answer in the in-memory map or the served folder, and streams
 * the body through a content provider that can pause or cut it off. Impl's mutex guards the
 * answers, folder, recorded requests and stopping flag; Stop sets that flag before stopping the
 * server so that paused bodies wake and end. RouteClientsHere needs the CA file and port that
 * Start fills in.
 */
#include "sim/firmware_server/firmware_server.h"

#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/net/internet_session.h"
#include "sim/firmware_server/test_certificates.h"

namespace sim {

namespace {

constexpr std::size_t kSendPiece = 256 * 1024;
constexpr auto kStartWait = std::chrono::seconds(10);
// How often a slow body's pause looks whether it was let go (the release
// only sets a flag, so that a signal handler may call it).
constexpr auto kReleasePoll = std::chrono::milliseconds(10);

// False when the file cannot be opened or the write fails; Start treats that as a failed start.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// A relative path inside the served folder: no way out of it.
bool IsInsideFolder(const std::string& relative) {
  // Rejects empty and absolute paths and every ".." component, so even "a/../b" is refused.
  if (relative.empty() || relative.front() == '/') return false;
  for (const auto& part : std::filesystem::path(relative)) {
    if (part == "..") return false;
  }
  return true;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

struct FirmwareServer::Impl {
  Options options;
  std::filesystem::path tempFolder;
  std::string caFile;
  std::unique_ptr<httplib::SSLServer> server;
  std::thread listener;
  int port = 0;
  bool routed = false;

  mutable std::mutex mutex;  // guards the fields below
  std::map<std::string, Answer> answers;
  std::string folder;
  std::vector<Request> requests;
  bool stopping = false;
  std::condition_variable stopped;
  // Kept outside the mutex so ReleaseSlowAnswers can set it without locking; the static_assert
  // keeps that store lock-free.
  std::atomic<bool> released{false};
  static_assert(std::atomic<bool>::is_always_lock_free);

  // Waits for delay unless the server stops or lets slow bodies go first;
  // false when it stopped.
  bool Pause(std::chrono::milliseconds delay) {
    const auto deadline = std::chrono::steady_clock::now() + delay;
    std::unique_lock lock(mutex);
    while (!stopping && !released.load() && std::chrono::steady_clock::now() < deadline) {
      // Sleeps in slices of at most kReleasePoll because setting released sends no notification;
      // only Stop's notify_all wakes it at once. A 1 s delay looks at the flag about every 10 ms.
      stopped.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + kReleasePoll));
    }
    return !stopping;
  }

  std::optional<Answer> AnswerFor(const std::string& relative) {
    std::string fromFolder;
    {
      std::lock_guard lock(mutex);
      // In-memory answers take precedence over the folder, and the answer is copied so the lock is
      // dropped before any body is sent.
      if (const auto it = answers.find(relative); it != answers.end()) return it->second;
      if (folder.empty() || !IsInsideFolder(relative)) return std::nullopt;
      fromFolder = folder + "/" + relative;
    }
    std::error_code ec;
    // The file is checked and read outside the lock, so a slow disk read holds up no other
    // request.
    if (!std::filesystem::is_regular_file(fromFolder, ec)) return std::nullopt;
    std::ifstream in(fromFolder, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A read error other than reaching end of file gives 404 rather than a partial body.
    if (!in && !in.eof()) return std::nullopt;
    Answer answer;
    answer.body = std::make_shared<const std::string>(std::move(body));
    return answer;
  }

  void Handle(const httplib::Request& req, httplib::Response& res) {
    // Every request is recorded, including those that end in 404, with header names lower-cased
    // for lookup.
    Request seen{req.path, {}};
    for (const auto& [name, value] : req.headers) seen.headers[Lower(name)] = value;
    {
      std::lock_guard lock(mutex);
      requests.push_back(std::move(seen));
    }

    const std::string_view prefix = kFolder;
    std::optional<Answer> found;
    // Paths outside kFolder never match; "/other/Firmware" gets 404.
    if (req.path.starts_with(prefix)) found = AnswerFor(req.path.substr(prefix.size()));
    if (!found) {
      res.status = 404;
      res.set_content("Not Found", "text/plain");
      return;
    }
    const Answer answer = std::move(*found);
    res.status = answer.status;
    // An empty body is set directly, since a content provider would have nothing to send.
    if (answer.body->empty()) {
      res.set_content("", "application/octet-stream");
      return;
    }
    // The provider is called again with growing offsets; the announced length stays the full body
    // size even when cutOffAfter is smaller.
    res.set_content_provider(
        answer.body->size(), "application/octet-stream",
        [this, answer](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          const std::string& body = *answer.body;
          // A 1000-byte body with cutOffAfter 400 sends bytes 0 to 399; at offset 400 the provider
          // returns false and the connection drops.
          const std::size_t limit = std::min(body.size(), answer.cutOffAfter);
          if (offset >= limit) return false;  // drops the connection before the end
          // Checked on each call, so a release in mid-body switches the rest to full 256 KiB
          // pieces.
          const bool slow = answer.slowStepBytes > 0 && answer.slowDelay.count() > 0 && !released.load();
          // The first piece goes out at once; later pieces wait slowDelay first, and a stop during
          // the wait ends the transfer.
          if (slow && offset > 0 && !Pause(answer.slowDelay)) return false;
          const std::size_t piece = slow ? answer.slowStepBytes : kSendPiece;
          const std::size_t n = std::min({length, limit - offset, piece});
          return sink.write(body.data() + offset, n);
        });
  }
};

FirmwareServer::FirmwareServer() : FirmwareServer(Options{}) {}

FirmwareServer::FirmwareServer(Options options) : m_impl(std::make_unique<Impl>()) {
  m_impl->options = std::move(options);
}

// Stop joins the listener before the hooks are reset and the temporary certificate folder is
// removed.
FirmwareServer::~FirmwareServer() {
  Stop();
  if (m_impl->routed) platform::ResetInternetTestHooks();
  std::error_code ec;
  if (!m_impl->tempFolder.empty()) std::filesystem::remove_all(m_impl->tempFolder, ec);
}

bool FirmwareServer::Start() {
  Impl& d = *m_impl;
  // A second Start makes nothing new and only reports whether the existing server is running.
  if (d.server) return d.server->is_running();

  const auto certificates = MakeTestCertificates(d.options.hostNames);
  if (!certificates) return false;
  std::string pattern = (std::filesystem::temp_directory_path() / "varlo-firmware-server-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place to make a unique folder, which then holds the
  // CA, the certificate and the key.
  if (!mkdtemp(pattern.data())) return false;
  d.tempFolder = pattern;
  d.caFile = (d.tempFolder / "ca.pem").string();
  const std::string certFile = (d.tempFolder / "server.pem").string();
  const std::string keyFile = (d.tempFolder / "server.key").string();
  if (!WriteFile(d.caFile, certificates->caCertificatePem) ||
      !WriteFile(certFile, certificates->serverCertificatePem) || !WriteFile(keyFile, certificates->serverKeyPem)) {
    return false;
  }

  d.server = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
  if (!d.server->is_valid()) return false;
  // One request per connection: nothing lingers once an answer is done.
  d.server->set_keep_alive_max_count(1);
  // Headers and body go out as separate writes; without this each answer
  // would wait for the client's delayed acknowledgement.
  d.server->set_tcp_nodelay(true);
  // Only GET is routed; every path goes to Handle, which does its own prefix check.
  d.server->Get(".*", [&d](const httplib::Request& req, httplib::Response& res) { d.Handle(req, res); });
  // Binding to any port picks an ephemeral one on the loopback address; a result of zero or less
  // means binding failed.
  d.port = d.server->bind_to_any_port("127.0.0.1");
  if (d.port <= 0) return false;
  // listen_after_bind blocks, so it runs on its own thread; the loop below polls each millisecond
  // until the server reports running or ten seconds pass.
  d.listener = std::thread([&d] { d.server->listen_after_bind(); });

  const auto deadline = std::chrono::steady_clock::now() + kStartWait;
  while (!d.server->is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return d.server->is_running();
}

void FirmwareServer::Stop() {
  Impl& d = *m_impl;
  {
    std::lock_guard lock(d.mutex);
    // Set under the mutex before notify_all, so a Pause between its check and its wait cannot miss
    // the wake-up.
    d.stopping = true;
  }
  d.stopped.notify_all();
  if (d.server) d.server->stop();
  // Also runs from the destructor; the listener is joined only if Start got far enough to create
  // it.
  if (d.listener.joinable()) d.listener.join();
}

bool FirmwareServer::IsRunning() const { return m_impl->server && m_impl->server->is_running(); }

int FirmwareServer::Port() const { return m_impl->port; }

const std::string& FirmwareServer::CaFile() const { return m_impl->caFile; }

std::string FirmwareServer::Url(const std::string& host, const std::string& relativePath) {
  return "https://" + host + kFolder + relativePath;
}

void FirmwareServer::AddFile(const std::string& relativePath, std::string body) {
  Answer answer;
  answer.body = std::make_shared<const std::string>(std::move(body));
  SetAnswer(relativePath, std::move(answer));
}

void FirmwareServer::SetAnswer(const std::string& relativePath, Answer answer) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->answers[relativePath] = std::move(answer);
}

void FirmwareServer::Remove(const std::string& relativePath) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->answers.erase(relativePath);
}

void FirmwareServer::ServeDirectory(const std::string& folder) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->folder = folder;
}

void FirmwareServer::ReleaseSlowAnswers() { m_impl->released.store(true); }

std::vector<FirmwareServer::Request> FirmwareServer::Requests() const {
  std::lock_guard lock(m_impl->mutex);
  return m_impl->requests;
}

int FirmwareServer::RequestCount(const std::string& relativePath) const {
  // Compares against the full recorded path, so relativePath comes without a leading slash:
  // "Firmware" counts requests for kFolder + "Firmware".
  const std::string path = kFolder + relativePath;
  std::lock_guard lock(m_impl->mutex);
  return static_cast<int>(std::count_if(m_impl->requests.begin(), m_impl->requests.end(),
                                        [&path](const Request& r) { return r.path == path; }));
}

void FirmwareServer::RouteClientsHere() {
  platform::SetTrustedCaFile(m_impl->caFile);
  // Each host name of the options is sent to this server's port; these values are empty or zero
  // until Start succeeds.
  for (const std::string& host : m_impl->options.hostNames) platform::RouteHostToLoopback(host, m_impl->port);
  // Tells the destructor to reset the platform's test hooks.
  m_impl->routed = true;
}

}  // namespace sim
