/*
 * Implements CreateFileW and GetFileSize over POSIX. CreateFileW sends paths in the "\\\\?\\" and
 * "\\\\.\\" namespaces to OpenDevice, which opens HID interfaces only. Every other path goes to
 * OpenFile, which turns the access and disposition into open flags and registers the descriptor as
 * a FileHandle in the shared handle table. FileHandle owns its descriptor and closes it when
 * destroyed; its reads and writes retry interrupted calls and store failures as the last error.
 * GetFileSize looks the handle up again as a FileHandle and splits its size into two 32-bit
 * halves.
 */
#include "platform/file_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/device/hid_handle.h"
#include "platform/last_error.h"
#include "platform/paths.h"

namespace platform {

namespace {

class FileHandle final : public HandleObject {
 public:
  explicit FileHandle(int fd) : m_fd(fd) {}
  ~FileHandle() override { ::close(m_fd); }

  // Issues a single read, so the count may come up short; 0 means the end of the file.
  BOOL Read(void* buffer, DWORD size, DWORD* done) override {
    ssize_t n;
    do {
      n = ::read(m_fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return Fail(errno);
    *done = static_cast<DWORD>(n);
    return TRUE;
  }

  BOOL Write(const void* buffer, DWORD size, DWORD* done) override {
    const auto* bytes = static_cast<const char*>(buffer);
    DWORD written = 0;
    // Loops until all bytes are written, because write may accept only part of them.
    while (written < size) {
      const ssize_t n = ::write(m_fd, bytes + written, size - written);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return Fail(errno);
      written += static_cast<DWORD>(n);
    }
    *done = written;
    return TRUE;
  }

  // Returns bool while Fail gives BOOL; FALSE converts to false.
  bool Size(std::uint64_t* size) {
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) return Fail(errno);
    *size = static_cast<std::uint64_t>(st.st_size);
    return true;
  }

 private:
  static BOOL Fail(int err) {
    SetLastError(WinErrorFromErrno(err));
    return FALSE;
  }

  const int m_fd;
};

bool IsDeviceNamespace(const CString& path) {
  // Only the first four characters are compared, so the prefix must use backslashes exactly.
  return path.Left(4) == L"\\\\?\\" || path.Left(4) == L"\\\\.\\";
}

HANDLE OpenDevice(const CString& path, DWORD desiredAccess, DWORD disposition) {
  if (disposition != OPEN_EXISTING) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  CString lower = path;
  lower.MakeLower();
  // The text after the four-character prefix must start with "hid#" in any case, as in
  // "\\\\?\\HID#..."; anything else is reported as not found.
  if (lower.Mid(4, 4) != L"hid#") {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  // readWrite is true when either access bit is set.
  const bool readWrite = (desiredAccess & (GENERIC_READ | GENERIC_WRITE)) != 0;
  return OpenHidInterface(path, readWrite);
}

HANDLE OpenFile(const CString& path, DWORD desiredAccess, DWORD disposition) {
  const bool read = (desiredAccess & GENERIC_READ) != 0;
  const bool write = (desiredAccess & GENERIC_WRITE) != 0;
  // With neither access bit set, the file is opened read-only.
  int flags = O_CLOEXEC | (read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY);
  switch (disposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING:
      if (!write) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
      }
      flags |= O_TRUNC;
      break;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return INVALID_HANDLE_VALUE;
  }
  const std::string native = NativePath(path);
  struct stat st {};
  // The earlier stat lets a folder be refused before it is opened, and records whether the file
  // existed for the last error set at the end.
  const bool existed = ::stat(native.c_str(), &st) == 0;
  if (existed && S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  // 0666 applies only when the file is created, narrowed by the umask.
  const int fd = ::open(native.c_str(), flags, 0666);
  if (fd < 0) {
    const int err = errno;
    // EEXIST can only come from CREATE_NEW's O_EXCL.
    SetLastError(err == EEXIST ? ERROR_FILE_EXISTS : WinErrorForPath(err, path));
    return INVALID_HANDLE_VALUE;
  }
  // The handle table shares ownership of the FileHandle; the descriptor is closed when its last
  // owner releases it.
  HANDLE handle = RegisterHandle(std::make_shared<FileHandle>(fd));
  const bool reportsExisting = disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS;
  // Success also sets the last error: OPEN_ALWAYS or CREATE_ALWAYS on an existing file returns a
  // valid handle with ERROR_ALREADY_EXISTS, so callers must judge success by the handle.
  SetLastError(reportsExisting && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

}  // namespace
}  // namespace platform

HANDLE CreateFileW(LPCWSTR path, DWORD desiredAccess, DWORD, void*, DWORD creationDisposition,
                   DWORD flagsAndAttributes, HANDLE templateFile) {
  // Template files and overlapped I/O are not supported and fail at once.
  if (!path || !*path || templateFile || (flagsAndAttributes & FILE_FLAG_OVERLAPPED)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const CString text(path);
  if (platform::IsDeviceNamespace(text)) return platform::OpenDevice(text, desiredAccess, creationDisposition);
  return platform::OpenFile(text, desiredAccess, creationDisposition);
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh) {
  auto handle = platform::FindHandleAs<platform::FileHandle>(file);
  std::uint64_t size = 0;
  // A handle that is not found as a FileHandle, such as a device handle, is invalid here.
  if (!handle) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_FILE_SIZE;
  }
  if (!handle->Size(&size)) return INVALID_FILE_SIZE;
  // Example: 5 GiB = 0x140000000 gives a high part of 1 and a returned low part of 0x40000000.
  // Setting ERROR_SUCCESS lets a caller tell a low part equal to INVALID_FILE_SIZE from a failure.
  if (sizeHigh) *sizeHigh = static_cast<DWORD>(size >> 32);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(size);
}
