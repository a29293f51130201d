#include "net/http_download.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "platform/file_api.h"
#include "platform/net/internet_session.h"

namespace {

constexpr const wchar_t* kUserAgent = L"VARLO Helmets Device Manager";
constexpr UINT kChunkSize = 1024;
constexpr std::size_t kMemoryStep = 10240;         // memory mode sizes its buffer in these steps
constexpr std::size_t kMemoryLimit = 4u << 20;     // catalogues and lists are far smaller
constexpr long long kFileLimit = 256ll << 20;      // no firmware image or installer comes near it
// However the server trickles, a transfer ends by then: lists are fetched on
// the UI thread and are small; files may be large on a slow line.
constexpr std::chrono::seconds kMemoryDeadline{120};
constexpr std::chrono::seconds kFileDeadline{30 * 60};
constexpr std::size_t kFileBufferSize = 256 * 1024;
constexpr int kChunksPerProgressUpdate = 100;      // m_done changes on every 102nd chunk

bool IsSuccessStatus(DWORD status) { return status >= 200 && status <= 299; }

// Memory mode: the body in a zeroed buffer of the next multiple of 10240
// bytes above its size, so at least one zero byte follows it. The body is
// gathered first and copied once, which keeps large bodies linear in time.
int ReadToMemory(CHttpFile& file, char** ppBuffer) {
  std::vector<char> body;
  char chunk[kChunkSize];
  const auto deadline = std::chrono::steady_clock::now() + kMemoryDeadline;
  try {
    while (const UINT n = file.Read(chunk, kChunkSize)) {
      if (body.size() + n > kMemoryLimit) return HTTP_DOWNLOAD_CANNOT_CONNECT;
      if (std::chrono::steady_clock::now() > deadline) return HTTP_DOWNLOAD_CANNOT_CONNECT;
      body.insert(body.end(), chunk, chunk + n);
    }
  } catch (const std::exception&) {  // the transfer failed, or memory ran out
    return HTTP_DOWNLOAD_CANNOT_CONNECT;
  }
  const std::size_t size = (body.size() / kMemoryStep + 1) * kMemoryStep;
  char* buffer = static_cast<char*>(std::calloc(size, 1));
  if (!buffer) return HTTP_DOWNLOAD_CANNOT_CONNECT;
  if (!body.empty()) std::memcpy(buffer, body.data(), body.size());
  *ppBuffer = buffer;
  return static_cast<int>(body.size());
}

// The byte count that stands for 100 %: the announced length when the server
// gave one, else the fixed amount.
std::int32_t ProgressTotal(const CHttpFile& file) {
  ULONGLONG length = 0;
  if (file.QueryInfoContentLength(length) && length > 0 && length <= static_cast<ULONGLONG>(INT_MAX)) {
    return static_cast<std::int32_t>(length);
  }
  return kDownloadProgressTotal;
}

// File mode: a failed download leaves no file behind.
int ReadToFile(CHttpFile& file, const CString& path, CDownloadProgress* pProgress) {
  FILE* out = nullptr;
  if (_wfopen_s(&out, path, L"wb") != 0 || !out) return HTTP_DOWNLOAD_CANNOT_WRITE;
  std::setvbuf(out, nullptr, _IOFBF, kFileBufferSize);
  auto fail = [&](int result) {
    std::fclose(out);
    DeleteFileW(path);
    return result;
  };

  if (pProgress) pProgress->m_total = ProgressTotal(file);
  long long count = 0;
  int chunksSinceUpdate = 0;
  char chunk[kChunkSize];
  const auto deadline = std::chrono::steady_clock::now() + kFileDeadline;
  try {
    while (const UINT n = file.Read(chunk, kChunkSize)) {
      if (std::fwrite(chunk, 1, n, out) != n) return fail(HTTP_DOWNLOAD_CANNOT_WRITE);
      count += n;
      if (count > kFileLimit || std::chrono::steady_clock::now() > deadline) return fail(HTTP_DOWNLOAD_CANNOT_CONNECT);
      if (pProgress) {
        if (chunksSinceUpdate <= kChunksPerProgressUpdate) {
          ++chunksSinceUpdate;
        } else {
          chunksSinceUpdate = 0;
          pProgress->m_done = static_cast<std::int32_t>(count);
        }
      }
    }
  } catch (const std::exception&) {  // the transfer failed in mid-body
    return fail(HTTP_DOWNLOAD_CANNOT_CONNECT);
  }
  if (std::fclose(out) != 0) {
    DeleteFileW(path);
    return HTTP_DOWNLOAD_CANNOT_WRITE;
  }
  if (pProgress) pProgress->m_done = pProgress->m_total.load();
  return static_cast<int>(count);
}

}  // namespace

int HttpDownload(const CString& url, char** ppBuffer, const CString* pFilePath, CDownloadProgress* pProgress) {
  if (ppBuffer) *ppBuffer = nullptr;

  CInternetSession session(kUserAgent);
  std::unique_ptr<CHttpFile> file;
  try {
    file = session.OpenURL(url, 1, INTERNET_FLAG_RELOAD | INTERNET_FLAG_TRANSFER_BINARY);
  } catch (const CInternetException&) {
    session.Close();
    return HTTP_DOWNLOAD_CANNOT_CONNECT;
  }
  DWORD status = 0;
  if (!file || !file->QueryInfoStatusCode(status) || !IsSuccessStatus(status)) {
    session.Close();
    return HTTP_DOWNLOAD_CANNOT_CONNECT;
  }

  int result;
  if (ppBuffer) result = ReadToMemory(*file, ppBuffer);
  else if (pFilePath) result = ReadToFile(*file, *pFilePath, pProgress);
  else result = HTTP_DOWNLOAD_CANNOT_WRITE;
  file->Close();
  session.Close();
  return result;
}

int HttpDownload(const CString& url, char** ppBuffer, const CString& filePath, CDownloadProgress* pProgress) {
  return HttpDownload(url, ppBuffer, &filePath, pProgress);
}
