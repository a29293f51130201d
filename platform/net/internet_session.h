// HTTPS downloads in the shape of MFC's CInternetSession and CHttpFile.
//
//   CInternetSession session(L"Agent");
//   std::unique_ptr<CHttpFile> file = session.OpenURL(url, 1, INTERNET_FLAG_RELOAD);
//   DWORD status;  file->QueryInfoStatusCode(status);
//   while (UINT n = file->Read(buffer, 1024)) { ... }
//   file->Close();
//
// OpenURL blocks until the answer's status line and headers are in (or the
// request has failed); Read blocks until some of the body is in. Failures throw
// CInternetException BY VALUE (MFC throws a pointer): catch it as
// `catch (const CInternetException& e)`; there is nothing to Delete().
//
// Only https URLs are fetched; redirects are followed (at most 5, https only).
// Certificates and host names are always verified against the system's CA
// store; the usual proxy variables (https_proxy, no_proxy...) are honoured.
// Beneath Read the transfer is buffered (up to about 1 MiB), so small reads
// cost no more than a copy.
//
// Every wait is bounded: connecting (name look-up, TCP and TLS) gives up after
// InternetTimeouts::connectMs, and a transfer that receives nothing for
// InternetTimeouts::stallSeconds fails with ERROR_INTERNET_TIMEOUT. These are
// real time: the network does not follow the layer's (possibly virtual) clock.
// A transfer also ends (ERROR_INTERNET_OPERATION_CANCELLED) once the thread
// layer's shutdown is requested.
//
// A session and its files belong to one thread at a time; different threads
// may run their own sessions at once.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "platform/cstring.h"
#include "platform/types.h"


// OpenURL flags, with their Windows values.
constexpr DWORD INTERNET_FLAG_TRANSFER_ASCII = 0x00000001;
constexpr DWORD INTERNET_FLAG_TRANSFER_BINARY = 0x00000002;
constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000;  // always from the server (sends no-cache)

// Access types of the session; the system's settings (proxy variables) are always used.
constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;
constexpr DWORD PRE_CONFIG_INTERNET_ACCESS = INTERNET_OPEN_TYPE_PRECONFIG;

constexpr DWORD HTTP_STATUS_OK = 200;

// Windows error codes of internet failures (CInternetException::m_dwError).
constexpr DWORD ERROR_INTERNET_TIMEOUT = 12002;
constexpr DWORD ERROR_INTERNET_INTERNAL_ERROR = 12004;
constexpr DWORD ERROR_INTERNET_INVALID_URL = 12005;
constexpr DWORD ERROR_INTERNET_UNRECOGNIZED_SCHEME = 12006;
constexpr DWORD ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
constexpr DWORD ERROR_INTERNET_OPERATION_CANCELLED = 12017;
constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
constexpr DWORD ERROR_INTERNET_CONNECTION_ABORTED = 12030;
constexpr DWORD ERROR_INTERNET_CONNECTION_RESET = 12031;
constexpr DWORD ERROR_INTERNET_INVALID_CA = 12045;
constexpr DWORD ERROR_HTTP_INVALID_SERVER_RESPONSE = 12152;
constexpr DWORD ERROR_HTTP_REDIRECT_FAILED = 12156;
constexpr DWORD ERROR_INTERNET_SECURITY_CHANNEL_ERROR = 12157;

class CInternetException : public std::exception {
 public:
  CInternetException(DWORD error, DWORD_PTR context, std::string detail = {});

  // "<what went wrong>" and, when known, the transport's own words.
  BOOL GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext = nullptr) const;
  const char* what() const noexcept override;

  DWORD m_dwError;
  DWORD_PTR m_dwContext;

 private:
  std::string m_text;
};

class CHttpFile {
 public:
  ~CHttpFile();
  CHttpFile(const CHttpFile&) = delete;
  CHttpFile& operator=(const CHttpFile&) = delete;

  // Up to count bytes of the body; 0 at its end. Throws CInternetException
  // when the transfer fails (connection lost, stalled, body cut short).
  UINT Read(void* buffer, UINT count);
  // The answer's HTTP status (of the last answer when redirects were followed).
  BOOL QueryInfoStatusCode(DWORD& statusCode) const;
  // The body's length as the answer announced it; FALSE when it announced none.
  BOOL QueryInfoContentLength(ULONGLONG& length) const;
  CString GetFileURL() const { return m_url; }
  // Ends the transfer and releases the connection; Read returns 0 afterwards.
  void Close();

 private:
  friend class CInternetSession;
  struct Transfer;
  CHttpFile(std::unique_ptr<Transfer> transfer, CString url, DWORD_PTR context);

  std::unique_ptr<Transfer> m_transfer;
  CString m_url;
  DWORD_PTR m_context;
};

class CInternetSession {
 public:
  // agent: the User-Agent text; null takes the application's name (AfxGetApp).
  // The access type and proxy arguments are accepted for their shape only.
  explicit CInternetSession(const wchar_t* agent = nullptr, DWORD_PTR context = 1,
                            DWORD accessType = PRE_CONFIG_INTERNET_ACCESS, const wchar_t* proxyName = nullptr,
                            const wchar_t* proxyBypass = nullptr, DWORD flags = 0);
  ~CInternetSession();
  CInternetSession(const CInternetSession&) = delete;
  CInternetSession& operator=(const CInternetSession&) = delete;

  // Sends the GET request and waits for the answer's headers. headers: extra
  // request header lines separated by CR LF (headersLength is ignored; the
  // text ends at its NUL). Throws CInternetException when the request fails.
  std::unique_ptr<CHttpFile> OpenURL(const wchar_t* url, DWORD_PTR context = 1,
                                     DWORD flags = INTERNET_FLAG_TRANSFER_ASCII, const wchar_t* headers = nullptr,
                                     DWORD headersLength = 0);
  // Files already open stay usable; OpenURL fails afterwards.
  void Close();

 private:
  std::string m_agent;
  DWORD_PTR m_context;
  bool m_closed = false;
};

namespace platform {

// Time limits of every transfer. The defaults: 30 s to connect (look-up, TCP
// and TLS together), and a transfer fails after 60 s without receiving
// anything (waiting for the answer or within the body).
struct InternetTimeouts {
  long connectMs = 30000;
  long stallSeconds = 60;
  // The whole transfer, from its opening: however the server trickles, it
  // ends by then.
  long totalSeconds = 30 * 60;
};
InternetTimeouts GetInternetTimeouts();
// Tests shorten them; the values apply to transfers opened afterwards.
void SetInternetTimeouts(const InternetTimeouts& timeouts);

// Hooks that let the program's real server URLs reach a local test server.
// Only tests and the demonstration program set them; they apply to transfers
// opened afterwards, on every thread.
//
// A CA certificate (PEM file) trusted in place of the system's store: tests
// and the demonstration reach only their local server, and the store would
// be read again for every transfer. An empty path trusts the system's store.
void SetTrustedCaFile(const std::string& pemPath);
// Connections to host (any port) go to 127.0.0.1:port instead, without a
// proxy; the certificate must still be valid for host.
void RouteHostToLoopback(const std::string& host, int port);
// Trusts the system's store again, removes every route, and restores the
// default time limits.
void ResetInternetTestHooks();

}  // namespace platform
