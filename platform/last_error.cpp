/*
 * Keeps each thread's last Win32-style error code and translates errno values into the nearest
 * Windows code by searching a fixed table in order.
 */
#include "platform/last_error.h"

#include <cerrno>

namespace {

// Each thread starts at ERROR_SUCCESS and sees only its own value; setting it on one thread never
// changes another's.
thread_local DWORD t_lastError = ERROR_SUCCESS;

struct ErrnoMapping {
  int err;
  DWORD winError;
};

// Several errno values share one code: EACCES, EPERM, EROFS and EISDIR all give
// ERROR_ACCESS_DENIED. So a Windows code cannot be turned back into one errno.
constexpr ErrnoMapping kErrnoMappings[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOTDIR, ERROR_PATH_NOT_FOUND},
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
    {ENFILE, ERROR_TOO_MANY_OPEN_FILES},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EROFS, ERROR_ACCESS_DENIED},
    {EISDIR, ERROR_ACCESS_DENIED},
    {EBADF, ERROR_INVALID_HANDLE},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EXDEV, ERROR_NOT_SAME_DEVICE},
    {EIO, ERROR_IO_DEVICE},
    {EBUSY, ERROR_SHARING_VIOLATION},
    {ETXTBSY, ERROR_SHARING_VIOLATION},
    {ESPIPE, ERROR_SEEK},
    {EINVAL, ERROR_INVALID_PARAMETER},
    {EEXIST, ERROR_ALREADY_EXISTS},
    {ENOTEMPTY, ERROR_DIR_NOT_EMPTY},
    {ENOSPC, ERROR_DISK_FULL},
    {EDQUOT, ERROR_DISK_FULL},
    {EFBIG, ERROR_FILE_TOO_LARGE},
    {ENOTSUP, ERROR_NOT_SUPPORTED},
    {ETIMEDOUT, ERROR_TIMEOUT},
    {ENODEV, ERROR_DEVICE_NOT_CONNECTED},
    {ENXIO, ERROR_DEVICE_NOT_CONNECTED},
};

}  // namespace

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD error) { t_lastError = error; }

namespace platform {

// A linear scan that returns the first matching entry; the table is short, so order only matters
// if an errno value appeared twice.
DWORD WinErrorFromErrno(int err) {
  for (const ErrnoMapping& m : kErrnoMappings) {
    if (m.err == err) return m.winError;
  }
  // Any value not listed, such as ELOOP or 0, gives ERROR_GEN_FAILURE.
  return ERROR_GEN_FAILURE;
}

}  // namespace platform
