/*
 * Fetches HTTPS resources behind an MFC-style CInternetSession, CHttpFile and CInternetException
 * interface, with libcurl loaded on first use. OpenURL builds a Transfer around one easy handle in
 * its own multi handle. It runs Pump until the final answer's headers or the first body bytes
 * arrive, then hands the Transfer to a CHttpFile. Read pumps again whenever its buffer is empty,
 * resuming curl if the body callback paused it. Test hooks sit in one mutex-guarded struct that
 * each OpenURL copies once.
 */
#include "platform/net/internet_session.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/last_error.h"
#include "platform/lazy_library.h"
#include "platform/paths.h"
#include "platform/thread.h"

namespace {

// libcurl, loaded by the first session: it and its TLS chain are most of
// the libraries the program would otherwise load before its first window.
#define VARLO_CURL_FUNCTIONS(X)                                                                         \
  X(curl_, global_init) X(curl_, easy_init) X(curl_, easy_cleanup) X(curl_, easy_setopt)                \
  X(curl_, easy_getinfo) X(curl_, easy_strerror) X(curl_, easy_pause) X(curl_, multi_init)              \
  X(curl_, multi_cleanup) X(curl_, multi_add_handle) X(curl_, multi_remove_handle) X(curl_, multi_perform) \
  X(curl_, multi_info_read) X(curl_, multi_timeout) X(curl_, multi_poll) X(curl_, slist_append)         \
  X(curl_, slist_free_all) X(curl_, url) X(curl_, url_set) X(curl_, url_get) X(curl_, url_cleanup)      \
  X(curl_, free)
// Defines CurlApi, CurlApiLibrary() and LoadedCurl(); LoadedCurl is null unless every listed
// function was found.
VARLO_LAZY_LIBRARY_API(CurlApi, LoadedCurl, "libcurl.so.4", VARLO_CURL_FUNCTIONS)

// Only where a session has found libcurl loaded.
const CurlApi& Curl() { return *LoadedCurl(); }

// How much of the body is held beneath Read before the transfer is paused.
constexpr std::size_t kBufferLimit = 1 << 20;
// curl's own receive buffer: large reads keep TLS and copying cheap.
constexpr long kReceiveBufferSize = 256 * 1024;
// The longest a wait for the socket lasts before shutdown is looked at again.
constexpr int kPollSliceMs = 100;
// Given to CURLOPT_MAXREDIRS: one redirect more ends the transfer with CURLE_TOO_MANY_REDIRECTS,
// which ErrorOfCurl turns into ERROR_HTTP_REDIRECT_FAILED.
constexpr long kMaxRedirects = 5;

// ---- the transport's failures as Windows codes --------------------------------

struct CurlFailure {
  CURLcode code;
  DWORD error;
};

// Several curl codes share one Windows code; both name-resolution failures give
// ERROR_INTERNET_NAME_NOT_RESOLVED.
constexpr CurlFailure kCurlFailures[] = {
    {CURLE_UNSUPPORTED_PROTOCOL, ERROR_INTERNET_UNRECOGNIZED_SCHEME},
    {CURLE_URL_MALFORMAT, ERROR_INTERNET_INVALID_URL},
    {CURLE_COULDNT_RESOLVE_PROXY, ERROR_INTERNET_NAME_NOT_RESOLVED},
    {CURLE_COULDNT_RESOLVE_HOST, ERROR_INTERNET_NAME_NOT_RESOLVED},
    {CURLE_COULDNT_CONNECT, ERROR_INTERNET_CANNOT_CONNECT},
    {CURLE_OPERATION_TIMEDOUT, ERROR_INTERNET_TIMEOUT},
    {CURLE_PEER_FAILED_VERIFICATION, ERROR_INTERNET_INVALID_CA},
    {CURLE_SSL_CACERT_BADFILE, ERROR_INTERNET_SECURITY_CHANNEL_ERROR},
    {CURLE_SSL_CONNECT_ERROR, ERROR_INTERNET_SECURITY_CHANNEL_ERROR},
    {CURLE_SEND_ERROR, ERROR_INTERNET_CONNECTION_RESET},
    {CURLE_RECV_ERROR, ERROR_INTERNET_CONNECTION_RESET},
    {CURLE_PARTIAL_FILE, ERROR_INTERNET_CONNECTION_ABORTED},
    {CURLE_GOT_NOTHING, ERROR_HTTP_INVALID_SERVER_RESPONSE},
    {CURLE_WEIRD_SERVER_REPLY, ERROR_HTTP_INVALID_SERVER_RESPONSE},
    {CURLE_TOO_MANY_REDIRECTS, ERROR_HTTP_REDIRECT_FAILED},
    {CURLE_ABORTED_BY_CALLBACK, ERROR_INTERNET_OPERATION_CANCELLED},
    {CURLE_OUT_OF_MEMORY, ERROR_NOT_ENOUGH_MEMORY},
};

DWORD ErrorOfCurl(CURLcode code) {
  for (const CurlFailure& f : kCurlFailures) {
    if (f.code == code) return f.error;
  }
  // Any code missing from the table is reported as an internal error.
  return ERROR_INTERNET_INTERNAL_ERROR;
}

struct ErrorText {
  DWORD error;
  const char* text;
};

// The base message of each exception; the constructor appends the detail in parentheses.
constexpr ErrorText kErrorTexts[] = {
    {ERROR_INTERNET_TIMEOUT, "the operation timed out"},
    {ERROR_INTERNET_INTERNAL_ERROR, "an internal error occurred"},
    {ERROR_INTERNET_INVALID_URL, "the URL is invalid"},
    {ERROR_INTERNET_UNRECOGNIZED_SCHEME, "the URL does not use a supported protocol"},
    {ERROR_INTERNET_NAME_NOT_RESOLVED, "the server name could not be resolved"},
    {ERROR_INTERNET_OPERATION_CANCELLED, "the operation was cancelled"},
    {ERROR_INTERNET_CANNOT_CONNECT, "the connection to the server could not be established"},
    {ERROR_INTERNET_CONNECTION_ABORTED, "the connection with the server was ended early"},
    {ERROR_INTERNET_CONNECTION_RESET, "the connection with the server was reset"},
    {ERROR_INTERNET_INVALID_CA, "the server's certificate is not trusted"},
    {ERROR_HTTP_INVALID_SERVER_RESPONSE, "the server returned an invalid response"},
    {ERROR_HTTP_REDIRECT_FAILED, "the redirection failed"},
    {ERROR_INTERNET_SECURITY_CHANNEL_ERROR, "the secure connection could not be set up"},
    {ERROR_NOT_ENOUGH_MEMORY, "not enough memory"},
    {ERROR_INVALID_HANDLE, "the session is closed"},
};

const char* TextOfError(DWORD error) {
  for (const ErrorText& t : kErrorTexts) {
    if (t.error == error) return t.text;
  }
  // Fallback for codes without an entry, such as ERROR_INVALID_PARAMETER.
  return "the internet operation failed";
}

// ---- process-wide set-up and test hooks ---------------------------------------

// False when libcurl cannot be loaded.
bool EnsureCurlInitialised() {
  // global_init runs at most once per process, and never when libcurl is missing; LoadedCurl
  // caches its own result, so later calls only read it.
  static std::once_flag once;
  std::call_once(once, [] {
    if (LoadedCurl() != nullptr) Curl().global_init(CURL_GLOBAL_DEFAULT);
  });
  return LoadedCurl() != nullptr;
}

// Settings changed through the platform functions at the end of this file; route keys are
// lower-case host names.
struct Hooks {
  std::string caFile;
  std::map<std::string, int> routes;  // host -> loopback port
  platform::InternetTimeouts timeouts;
};

std::mutex g_hooksMutex;
Hooks& SharedHooks() {
  // Allocated and never deleted, so the hooks outlive static destruction and stay usable until the
  // process ends.
  static auto* hooks = new Hooks;
  return *hooks;
}

// A copy, so one OpenURL sees a consistent set even when the hooks change while it runs.
Hooks CopyHooks() {
  std::lock_guard lock(g_hooksMutex);
  return SharedHooks();
}

// ---- URLs ---------------------------------------------------------------------

// UTF-8 with spaces, controls and non-ASCII bytes escaped, as a browser sends them.
std::string RequestUrl(const wchar_t* url) {
  // Example: L"a b/é" becomes "a%20b/%C3%A9"; a null URL becomes "".
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string utf8 = CString(url ? url : L"").ToUtf8();
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    // Bytes up to 0x20 (controls and space) and from 0x7F up (DEL and every byte of a multi-byte
    // UTF-8 sequence) are escaped. '%' and reserved characters pass unchanged.
    if (b <= 0x20 || b >= 0x7F) {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Returns the host as curl parses it, lower-cased to match the route keys, or "" when the URL
// cannot be parsed.
std::string HostOf(const std::string& url) {
  std::string host;
  CURLU* parsed = Curl().url();
  if (!parsed) return host;
  char* part = nullptr;
  if (Curl().url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      Curl().url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
    host = part;
    // The part was allocated by curl and is released through curl's own free.
    Curl().free(part);
  }
  Curl().url_cleanup(parsed);
  return Lower(host);
}

}  // namespace

// ---- one transfer -------------------------------------------------------------

struct CHttpFile::Transfer {
  CURL* easy = nullptr;
  // A multi handle of its own, so Pump drives this transfer and nothing else.
  CURLM* multi = nullptr;
  // Set once multi_add_handle succeeded; the destructor then detaches the easy handle before
  // cleaning up either handle.
  bool added = false;
  curl_slist* headers = nullptr;
  curl_slist* connectTo = nullptr;
  std::string url;
  std::string caFile;

  // Bytes before head have already been read. OnBody drops them before appending, and Read clears
  // the vector once head reaches its end.
  std::vector<char> buffer;  // body received and not read yet, from head on
  std::size_t head = 0;
  // Set when OnBody refused data; Read must resume curl before it waits again.
  bool paused = false;
  bool bodyStarted = false;
  bool headersDone = false;
  bool done = false;
  CURLcode result = CURLE_OK;
  long status = 0;
  // Registered as CURLOPT_ERRORBUFFER; Pump writes its own reasons here as well, and ThrowFailure
  // prefers this text when it is not empty.
  char errorText[CURL_ERROR_SIZE] = {};
  // Real time, not the layer's clock: the network does not run on a virtual one.
  std::chrono::steady_clock::duration stallLimit{};
  // No limit until OpenURL sets one from the hooks' total timeout.
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  // Refreshed by both callbacks; Pump measures stalls from it.
  std::chrono::steady_clock::time_point lastArrival = std::chrono::steady_clock::now();

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (added) Curl().multi_remove_handle(multi, easy);
    if (easy) Curl().easy_cleanup(easy);
    if (multi) Curl().multi_cleanup(multi);
    Curl().slist_free_all(headers);
    Curl().slist_free_all(connectTo);
  }

  std::size_t Buffered() const { return buffer.size() - head; }

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    t->bodyStarted = true;
    t->lastArrival = std::chrono::steady_clock::now();
    // A paused chunk is not consumed: curl hands the same bytes over again after CURLPAUSE_CONT.
    // The buffer can exceed the limit by one chunk, because the check comes before the append.
    if (t->Buffered() >= kBufferLimit) {
      t->paused = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    try {
      if (t->head > 0) {
        // Compacting only when new data arrives keeps Read a plain copy; each compaction moves the
        // unread tail to the front.
        t->buffer.erase(t->buffer.begin(), t->buffer.begin() + static_cast<std::ptrdiff_t>(t->head));
        t->head = 0;
      }
      t->buffer.insert(t->buffer.end(), data, data + bytes);
    } catch (const std::bad_alloc&) {
      return 0;  // ends the transfer with a write error
    }
    return bytes;
  }

  // The blank line after a final answer's headers ends the wait of OpenURL.
  // Interim answers (1xx) and redirects that are followed go on.
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    t->lastArrival = std::chrono::steady_clock::now();
    // Each header line arrives with its line ending; only the empty line ending a header block is
    // at most two bytes and starts with CR or LF.
    if (bytes <= 2 && bytes > 0 && (data[0] == '\r' || data[0] == '\n')) {
      long code = 0;
      Curl().easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
      t->status = code;
      // 2xx, 4xx and 5xx answers are final. 1xx and followed 3xx answers leave the flag unset, so
      // after a 302 and then a 200 only the second blank line sets it.
      if (code >= 200 && (code < 300 || code >= 400)) t->headersDone = true;
    }
    return bytes;
  }

  void Finish(CURLcode code) {
    done = true;
    result = code;
    long lastStatus = 0;
    // Keeps the status seen by OnHeader when curl reports none; a connection that failed before
    // any answer leaves status 0.
    if (Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &lastStatus) == CURLE_OK && lastStatus != 0) {
      status = lastStatus;
    }
    if (platform::TraceEnabled()) {
      platform::Trace("http", "transfer ended: " + std::string(Curl().easy_strerror(code)) + ", status " +
                                  std::to_string(status));
    }
  }

  [[noreturn]] void ThrowFailure(DWORD_PTR context) const {
    // Pump's or curl's specific text first, else curl's generic text for the result code.
    std::string detail = errorText[0] ? errorText : Curl().easy_strerror(result);
    throw CInternetException(ErrorOfCurl(result), context, std::move(detail));
  }

  // Runs the transfer until ready() holds or it ends. Each wait for the socket
  // is short, so a shutdown request is seen; the connect limit (curl's) and
  // the stall limit bound the whole.
  template <class Ready>
  void Pump(Ready ready) {
    const auto waitStart = std::chrono::steady_clock::now();  // time the caller spent elsewhere does not count
    while (!done) {
      int running = 0;
      // A failure of the multi handle itself ends the transfer as a receive error.
      if (Curl().multi_perform(multi, &running) != CURLM_OK) {
        std::snprintf(errorText, sizeof errorText, "%s", "the transfer could not go on");
        Finish(CURLE_RECV_ERROR);
        return;
      }
      int left = 0;
      // Drains every queued message; with a single easy handle, CURLMSG_DONE always refers to this
      // transfer.
      while (CURLMsg* msg = Curl().multi_info_read(multi, &left)) {
        if (msg->msg == CURLMSG_DONE) Finish(msg->data.result);
      }
      // Checked right after perform, so data curl has already delivered returns without waiting on
      // the socket.
      if (done || ready()) return;
      // For example, with a 30 s stall limit and a Read that comes 2 minutes after the last byte,
      // the count starts at waitStart, so 30 more seconds are allowed.
      if (std::chrono::steady_clock::now() - std::max(lastArrival, waitStart) > stallLimit) {
        std::snprintf(errorText, sizeof errorText, "%s", "nothing arrived from the server in time");
        Finish(CURLE_OPERATION_TIMEDOUT);
        return;
      }
      // Set once in OpenURL, so it bounds the whole transfer, including time spent between Reads.
      if (std::chrono::steady_clock::now() > deadline) {
        std::snprintf(errorText, sizeof errorText, "%s", "the transfer took longer than it may");
        Finish(CURLE_OPERATION_TIMEDOUT);
        return;
      }
      if (platform::StopRequested()) {
        std::snprintf(errorText, sizeof errorText, "%s", "the program is shutting down");
        Finish(CURLE_ABORTED_BY_CALLBACK);
        return;
      }
      // A transfer on the UI thread keeps its windows painted.
      platform::RunBetweenWaits();
      // multi_timeout gives -1 when curl has no timer pending. That and any longer wait are cut to
      // the slice: 250 becomes 100, while 7 stays 7.
      long waitMs = kPollSliceMs;
      Curl().multi_timeout(multi, &waitMs);
      if (waitMs < 0 || waitMs > kPollSliceMs) waitMs = kPollSliceMs;
      // multi_poll returns early on socket activity, so the slice only bounds idle waits.
      Curl().multi_poll(multi, nullptr, 0, static_cast<int>(waitMs), nullptr);
    }
  }
};

// ---- CInternetException ---------------------------------------------------------

CInternetException::CInternetException(DWORD error, DWORD_PTR context, std::string detail)
    : m_dwError(error), m_dwContext(context), m_text(TextOfError(error)) {
  // The text is the table message for the code, plus " (detail)" when a detail was given.
  if (!detail.empty()) m_text += " (" + detail + ")";
}

BOOL CInternetException::GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  // Without a buffer or room nothing is written and FALSE is returned; helpContext is still
  // zeroed.
  if (!buffer || maxChars == 0) return FALSE;
  const std::wstring message = CString(m_text.c_str()).str();
  // Truncates to leave room for the terminator: maxChars 10 and a 40-character message give 9
  // characters and L'\0'.
  const std::size_t n = std::min<std::size_t>(message.size(), maxChars - 1);
  std::copy_n(message.begin(), n, buffer);
  buffer[n] = L'\0';
  return TRUE;
}

const char* CInternetException::what() const noexcept { return m_text.c_str(); }

// ---- CHttpFile ----------------------------------------------------------------

CHttpFile::CHttpFile(std::unique_ptr<Transfer> transfer, CString url, DWORD_PTR context)
    : m_transfer(std::move(transfer)), m_url(std::move(url)), m_context(context) {}

// Destroying the file destroys its Transfer, which detaches and frees the curl handles and ends
// the download.
CHttpFile::~CHttpFile() = default;

UINT CHttpFile::Read(void* buffer, UINT count) {
  // After Close, or when asked for 0 bytes, returns 0 without error.
  if (!m_transfer || count == 0) return 0;
  Transfer& t = *m_transfer;
  // Waits only when nothing is buffered; bytes already held are served even after the transfer has
  // ended.
  if (t.Buffered() == 0 && !t.done) {
    if (t.paused) {
      t.paused = false;
      Curl().easy_pause(t.easy, CURLPAUSE_CONT);  // may hand over the held-back data at once
    }
    t.Pump([&t] { return t.Buffered() > 0; });
  }
  // Pump can return with nothing buffered when the transfer ended, so n may be 0 here.
  const std::size_t n = std::min<std::size_t>(count, t.Buffered());
  if (n > 0) {
    std::memcpy(buffer, t.buffer.data() + t.head, n);
    t.head += n;
    if (t.head == t.buffer.size()) {
      t.buffer.clear();
      t.head = 0;
    }
    return static_cast<UINT>(n);
  }
  // A failed transfer is reported only after every received byte was read. After a clean end each
  // further call returns 0.
  if (t.result != CURLE_OK) t.ThrowFailure(m_context);
  return 0;
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& statusCode) const {
  // Status stays 0 until an answer arrives, and FALSE is returned until then.
  if (!m_transfer || m_transfer->status <= 0) return FALSE;
  statusCode = static_cast<DWORD>(m_transfer->status);
  return TRUE;
}

BOOL CHttpFile::QueryInfoContentLength(ULONGLONG& length) const {
  if (!m_transfer || !m_transfer->easy) return FALSE;
  curl_off_t announced = -1;
  // curl reports -1 when the answer announced no Content-Length, and FALSE is returned then.
  if (Curl().easy_getinfo(m_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) != CURLE_OK ||
      announced < 0) {
    return FALSE;
  }
  length = static_cast<ULONGLONG>(announced);
  return TRUE;
}

// After Close, Read returns 0 and both queries return FALSE.
void CHttpFile::Close() { m_transfer.reset(); }

// ---- CInternetSession -----------------------------------------------------------

CInternetSession::CInternetSession(const wchar_t* agent, DWORD_PTR context, DWORD, const wchar_t*, const wchar_t*,
                                   DWORD)
    : m_context(context) {
  // A null agent falls back to the program name; an empty m_agent leaves curl's default user
  // agent.
  if (!agent) agent = platform::ProgramName();
  if (agent) m_agent = CString(agent).ToUtf8();
  // The result is ignored here; OpenURL checks again and throws with the library's load error.
  EnsureCurlInitialised();
}

CInternetSession::~CInternetSession() = default;

// Only refuses later OpenURL calls; files already opened own their transfers and keep working.
void CInternetSession::Close() { m_closed = true; }

std::unique_ptr<CHttpFile> CInternetSession::OpenURL(const wchar_t* url, DWORD_PTR context, DWORD flags,
                                                     const wchar_t* headers, DWORD) {
  if (m_closed) throw CInternetException(ERROR_INVALID_HANDLE, context);
  if (!EnsureCurlInitialised()) {
    throw CInternetException(ERROR_INTERNET_INTERNAL_ERROR, context, "libcurl: " + CurlApiLibrary().LoadError());
  }
  const Hooks hooks = CopyHooks();

  // Kept on the heap: it stays at this address when the unique_ptr moves into the CHttpFile, which
  // the callbacks' self pointer relies on.
  auto t = std::make_unique<CHttpFile::Transfer>();
  t->url = RequestUrl(url);
  t->stallLimit = std::chrono::seconds(hooks.timeouts.stallSeconds);
  t->deadline = std::chrono::steady_clock::now() + std::chrono::seconds(hooks.timeouts.totalSeconds);
  t->easy = Curl().easy_init();
  t->multi = Curl().multi_init();
  if (!t->easy || !t->multi) throw CInternetException(ERROR_NOT_ENOUGH_MEMORY, context);
  CURL* e = t->easy;
  CHttpFile::Transfer* self = t.get();

  Curl().easy_setopt(e, CURLOPT_URL, t->url.c_str());
  // HTTPS only, for the first request and for every redirect; an http URL fails as
  // CURLE_UNSUPPORTED_PROTOCOL, reported as ERROR_INTERNET_UNRECOGNIZED_SCHEME.
  Curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
  Curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  Curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Checks the certificate chain, and the value 2 also requires the certificate to name the host.
  Curl().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // curl uses no signals for its timeouts, as libcurl requires in a program with several threads.
  Curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(e, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  Curl().easy_setopt(e, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
  Curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, hooks.timeouts.connectMs);
  // The buffer lives inside the Transfer, so it outlasts the easy handle that writes into it.
  Curl().easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  if (!m_agent.empty()) Curl().easy_setopt(e, CURLOPT_USERAGENT, m_agent.c_str());
  Curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &CHttpFile::Transfer::OnBody);
  Curl().easy_setopt(e, CURLOPT_WRITEDATA, self);
  Curl().easy_setopt(e, CURLOPT_HEADERFUNCTION, &CHttpFile::Transfer::OnHeader);
  Curl().easy_setopt(e, CURLOPT_HEADERDATA, self);

  if (flags & INTERNET_FLAG_RELOAD) {
    // INTERNET_FLAG_RELOAD asks caches along the way for a fresh copy.
    t->headers = Curl().slist_append(t->headers, "Cache-Control: no-cache");
    t->headers = Curl().slist_append(t->headers, "Pragma: no-cache");
  }
  if (headers) {
    const std::string text = CString(headers).ToUtf8();
    std::size_t start = 0;
    // Splits on CR or LF and skips empty pieces: "A: 1\r\nB: 2" gives two headers, and the empty
    // piece between CR and LF is dropped.
    while (start < text.size()) {
      std::size_t end = text.find_first_of("\r\n", start);
      if (end == std::string::npos) end = text.size();
      if (end > start) t->headers = Curl().slist_append(t->headers, text.substr(start, end - start).c_str());
      start = end + 1;
    }
  }
  // The list is owned by the Transfer and freed only after the easy handle, as curl reads it
  // during the transfer.
  if (t->headers) Curl().easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

  const std::string host = HostOf(t->url);
  if (const auto route = hooks.routes.find(host); route != hooks.routes.end()) {
    // The empty port field makes the rule match any port; TLS still checks the certificate against
    // the original host name.
    const std::string entry = host + "::127.0.0.1:" + std::to_string(route->second);
    t->connectTo = Curl().slist_append(nullptr, entry.c_str());
    Curl().easy_setopt(e, CURLOPT_CONNECT_TO, t->connectTo);
    // An empty proxy string disables every proxy, including those set in the environment.
    Curl().easy_setopt(e, CURLOPT_PROXY, "");
  }
  if (!hooks.caFile.empty()) {
    // Only the local server's CA: the system's store is not loaded at all.
    t->caFile = hooks.caFile;
    Curl().easy_setopt(e, CURLOPT_CAINFO, t->caFile.c_str());
    // With no CA directory, only the given file is trusted.
    Curl().easy_setopt(e, CURLOPT_CAPATH, nullptr);
  }

  if (Curl().multi_add_handle(t->multi, e) != CURLM_OK) {
    throw CInternetException(ERROR_INTERNET_INTERNAL_ERROR, context);
  }
  t->added = true;
  if (platform::TraceEnabled()) platform::Trace("http", "GET " + CString(url ? url : L"").ToUtf8());
  // Returns at the first final answer or body byte, leaving the rest of the body for Read.
  t->Pump([self] { return self->headersDone || self->bodyStarted; });
  // A transfer that failed after its answer came is reported by Read, once
  // the bytes that did arrive have been read.
  if (t->done && t->result != CURLE_OK && !t->headersDone && !t->bodyStarted) t->ThrowFailure(context);
  return std::unique_ptr<CHttpFile>(new CHttpFile(std::move(t), CString(url ? url : L""), context));
}

// ---- hooks ----------------------------------------------------------------------

namespace platform {

// A copy taken under the lock.
InternetTimeouts GetInternetTimeouts() {
  std::lock_guard lock(g_hooksMutex);
  return SharedHooks().timeouts;
}

void SetInternetTimeouts(const InternetTimeouts& timeouts) {
  std::lock_guard lock(g_hooksMutex);
  SharedHooks().timeouts = timeouts;
}

void SetTrustedCaFile(const std::string& pemPath) {
  std::lock_guard lock(g_hooksMutex);
  SharedHooks().caFile = pemPath;
}

void RouteHostToLoopback(const std::string& host, int port) {
  std::lock_guard lock(g_hooksMutex);
  // Lower-cased so it matches the host that HostOf returns.
  SharedHooks().routes[Lower(host)] = port;
}

void ResetInternetTestHooks() {
  std::lock_guard lock(g_hooksMutex);
  // Back to defaults: no CA file, no routes and default-constructed timeouts.
  SharedHooks() = Hooks{};
}

}  // namespace platform
