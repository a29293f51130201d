// One HTTPS GET of a file from the firmware server, into memory or to disk.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/cstring.h"
#include "platform/types.h"

// Progress of a download to a file: written by the downloading thread, read
// by a UI timer. m_done holds a negative failure code when the caller stores one.
struct CDownloadProgress {
  std::atomic<std::int32_t> m_total{0};  // the byte count that stands for 100 %
  std::atomic<std::int32_t> m_done{0};   // bytes written so far, refreshed every 102 chunks
};

// The byte count that a file download with progress takes for 100 % when the
// server announces no length (with a length, m_total is that length).
constexpr std::int32_t kDownloadProgressTotal = 0x6400000;

constexpr int HTTP_DOWNLOAD_CANNOT_CONNECT = -1;  // the URL could not be fetched
constexpr int HTTP_DOWNLOAD_CANNOT_WRITE = -2;    // the file could not be created or written

// Fetches url. Returns the body's byte count (0 for an empty body), -1 when
// the URL could not be fetched whole (no connection, untrusted certificate, an
// answer other than 2xx, the body cut off or stalled), -2 when the file cannot
// be created or written.
//
// ppBuffer non-null: memory mode. *ppBuffer receives a malloc'ed block of
// the next multiple of 10240 bytes above the body's size (10240 for an empty
// body, 20480 for 10240 bytes): the body, then zero bytes. The caller frees it
// with free, also when the result is 0. On failure *ppBuffer is null. A body
// larger than 4 MiB fails.
// ppBuffer null: file mode. The body goes to pFilePath (an existing file is
// replaced); after a failure no file is left. pProgress, when given, gets
// m_total at the start (the announced length, else kDownloadProgressTotal) and
// m_done = m_total at the end.
//
// Blocks until done; safe on any thread, several at once.
int HttpDownload(const CString& url, char** ppBuffer, const CString* pFilePath, CDownloadProgress* pProgress);
// The same with the file path by reference.
int HttpDownload(const CString& url, char** ppBuffer, const CString& filePath, CDownloadProgress* pProgress);
