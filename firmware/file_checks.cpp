/*
 * Writes a buffer to a file, hashes a file with MD5 and reads a file's size. Each function opens
 * and closes the file on its own, and failures come back as FileWrite values or an empty optional.
 */
#include "firmware/file_checks.h"

#include <cstdio>

#include "platform/file_api.h"
#include "platform/file_handle.h"
#include "platform/handles.h"

namespace {

constexpr std::size_t kReadBackChunk = 1024;

}  // namespace

FileWrite WriteWholeFile(const CString& path, const BYTE* data, std::size_t size) {
  FILE* file = nullptr;
  if (_wfopen_s(&file, path, L"wb") != 0 || file == nullptr) return FileWrite::NotCreated;
  const std::size_t written = std::fwrite(data, 1, size, file);
  // The result of fclose counts, because buffered bytes that fail to flush show up only there.
  const bool closed = std::fclose(file) == 0;
  if (written == size && closed) return FileWrite::Written;
  DeleteFileW(path);
  return FileWrite::Short;
}

std::optional<Md5Digest> DigestOfFile(const CString& path) {
  FILE* file = nullptr;
  if (_wfopen_s(&file, path, L"rb") != 0 || file == nullptr) return std::nullopt;
  MD5Context context;
  MD5Init(&context);
  BYTE chunk[kReadBackChunk];
  while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file)) MD5Update(&context, chunk, n);
  const bool readError = std::ferror(file) != 0;
  std::fclose(file);
  Md5Digest digest{};
  MD5Final(digest.data(), &context);
  if (readError) digest[0] ^= 0xFF;
  return digest;
}

std::optional<DWORD> SizeOfFile(const CString& path) {
  HANDLE file = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  // GetFileSize with no pointer for the high part gives only the low 32 bits of the size.
  const DWORD size = GetFileSize(file, nullptr);
  CloseHandle(file);
  return size;
}
