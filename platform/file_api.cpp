/*
 * Provides Win32 and C runtime file calls on top of POSIX, turning paths into native form with
 * NativePath and each failing errno into a Windows code stored as the thread's last error. Fail
 * and FailWith carry every error out and return FALSE. WinErrorForPath is shared with other files:
 * it tells a missing file from a missing folder by looking at the parent. MoveFileW renames
 * without replacing through RenameNoReplace; when the target is on another device it falls back to
 * CopyFileW followed by DeleteFileW.
 */
#include "platform/file_api.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/last_error.h"
#include "platform/paths.h"

namespace {

using platform::NativePath;

// Closes the descriptor it holds.
struct Descriptor {
  int fd;
  explicit Descriptor(int f) : fd(f) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
};

// Trailing slashes are dropped first, keeping a lone "/", so "/a/b/" gives "/a", "/x" gives "/"
// and "name" gives ".".
std::string ParentFolder(std::string native) {
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  const std::size_t slash = native.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : native.substr(0, slash);
}

// stat follows links, so a link to a folder counts as a folder.
bool IsExistingFolder(const std::string& native) {
  struct stat st{};
  return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat, so a dangling link still counts as existing and is never renamed over.
bool Exists(const std::string& native) {
  struct stat st{};
  return ::lstat(native.c_str(), &st) == 0;
}

BOOL FailWith(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// The errno is translated for this path, so ENOENT can become ERROR_PATH_NOT_FOUND.
BOOL Fail(int err, const CString& path) { return FailWith(platform::WinErrorForPath(err, path)); }

// The Windows mode letters fopen understands, plus close-on-exec; the rest
// ('t', 'c', 'n', ",ccs=...") has no meaning here.
std::string StreamMode(const wchar_t* mode) {
  std::string out;
  // Reading stops at the first ',', so "r+t,ccs=UTF-8" gives "r+", and the trailing 'e' (glibc's
  // close-on-exec letter) makes it "r+e".
  for (const wchar_t* p = mode; *p && *p != L','; ++p) {
    if (std::wstring_view(L"rwa+bx").find(*p) != std::wstring_view::npos) out.push_back(static_cast<char>(*p));
  }
  return out + "e";
}

// Returns true when the input reaches its end and false with errno set on any failure; interrupted
// calls are retried, and the inner loop finishes partial writes.
bool CopyContents(int in, int out) {
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        // A write of zero bytes sets no errno, so ENOSPC is supplied for the caller's error
        // translation.
        if (w == 0) errno = ENOSPC;
        return false;
      }
      done += w;
    }
  }
}

// Refuses an existing target even where the file system cannot rename
// atomically without replacing.
int RenameNoReplace(const std::string& from, const std::string& to) {
  // renameat2 answers EINVAL where the file system lacks RENAME_NOREPLACE and ENOSYS where the
  // kernel lacks the call; only those two fall back to an existence check and a plain rename.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (Exists(to)) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from.c_str(), to.c_str());
}

}  // namespace

namespace platform {

DWORD WinErrorForPath(int err, const CString& path) {
  if (err != ENOENT) return WinErrorFromErrno(err);
  // Example: ENOENT for "/data/new/a.txt" gives ERROR_PATH_NOT_FOUND when "/data/new" is not a
  // folder, otherwise ERROR_FILE_NOT_FOUND.
  return IsExistingFolder(ParentFolder(NativePath(path))) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

}  // namespace platform

BOOL DeleteFileW(const wchar_t* path) {
  const CString name(path);
  return ::unlink(NativePath(name).c_str()) == 0 ? TRUE : Fail(errno, name);
}

BOOL MoveFileW(const wchar_t* oldPath, const wchar_t* newPath) {
  const CString from(oldPath), to(newPath);
  const std::string nativeFrom = NativePath(from);
  if (RenameNoReplace(nativeFrom, NativePath(to)) == 0) return TRUE;
  // A file moves to another volume (a camera's card) as Windows moves it: a
  // copy that must not replace anything, then the source goes.
  if (errno == EXDEV) {
    struct stat info{};
    // CopyFileW refuses folders, so a folder cannot cross devices.
    if (::stat(nativeFrom.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return FailWith(ERROR_NOT_SAME_DEVICE);
    if (!CopyFileW(oldPath, newPath, TRUE)) {
      const DWORD error = GetLastError();
      // The copy's ERROR_FILE_EXISTS is reported with the code MoveFileW promises for an existing
      // target.
      return FailWith(error == ERROR_FILE_EXISTS ? ERROR_ALREADY_EXISTS : error);
    }
    if (!DeleteFileW(oldPath)) {
      const DWORD error = GetLastError();
      // Removing the copy again leaves the file in one place only, at its source.
      DeleteFileW(newPath);
      return FailWith(error);
    }
    return TRUE;
  }
  // ENOENT names the source when it is missing, otherwise the target's folder.
  return Fail(errno, errno == ENOENT && Exists(nativeFrom) ? to : from);
}

BOOL CopyFileW(const wchar_t* source, const wchar_t* target, BOOL failIfExists) {
  const CString from(source), to(target);
  // Descriptor closes the source on every return path below.
  const Descriptor in(::open(NativePath(from).c_str(), O_RDONLY | O_CLOEXEC));
  if (in.fd < 0) return Fail(errno, from);
  struct stat sourceInfo{};
  if (fstat(in.fd, &sourceInfo) != 0) return Fail(errno, from);
  if (S_ISDIR(sourceInfo.st_mode)) return FailWith(ERROR_ACCESS_DENIED);

  const std::string nativeTo = NativePath(to);
  struct stat targetInfo{};
  // The target is examined before it is opened, because opening with O_TRUNC would already empty
  // it.
  if (::stat(nativeTo.c_str(), &targetInfo) == 0) {
    if (failIfExists) return FailWith(ERROR_FILE_EXISTS);
    // Truncating the target would destroy the source.
    if (targetInfo.st_dev == sourceInfo.st_dev && targetInfo.st_ino == sourceInfo.st_ino) {
      return FailWith(ERROR_SHARING_VIOLATION);
    }
  }
  // With failIfExists, O_EXCL still refuses a target that appears after the check; its EEXIST
  // becomes ERROR_FILE_EXISTS.
  const int createFlags = O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC);
  const Descriptor out(::open(nativeTo.c_str(), createFlags, sourceInfo.st_mode & 0777));
  if (out.fd < 0) return errno == EEXIST ? FailWith(ERROR_FILE_EXISTS) : Fail(errno, to);
  if (!CopyContents(in.fd, out.fd)) {
    // errno is saved first because unlink may overwrite it.
    const int err = errno;
    ::unlink(nativeTo.c_str());
    return Fail(err, to);
  }
  // Like Windows, the copy keeps the source's attributes and time stamp.
  ::fchmod(out.fd, sourceInfo.st_mode & 0777);
  // The first element sets the access time and the second the modification time.
  const timespec times[2] = {sourceInfo.st_atim, sourceInfo.st_mtim};
  ::futimens(out.fd, times);
  return TRUE;
}

BOOL CreateDirectoryW(const wchar_t* path, const void*) {
  const CString name(path);
  // 0777 is narrowed by the process umask.
  return ::mkdir(NativePath(name).c_str(), 0777) == 0 ? TRUE : Fail(errno, name);
}

BOOL RemoveDirectoryW(const wchar_t* path) {
  const CString name(path);
  return ::rmdir(NativePath(name).c_str()) == 0 ? TRUE : Fail(errno, name);
}

DWORD GetFileAttributesW(const wchar_t* path) {
  const CString name(path);
  struct stat st{};
  if (::stat(NativePath(name).c_str(), &st) != 0) {
    Fail(errno, name);
    return INVALID_FILE_ATTRIBUTES;
  }
  // Anything that is not a folder, devices and sockets included, reports FILE_ATTRIBUTE_NORMAL.
  return S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

BOOL PathFileExistsW(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

errno_t _wfopen_s(FILE** file, const wchar_t* path, const wchar_t* mode) {
  if (!file) return EINVAL;
  *file = nullptr;
  // The mode must start with 'r', 'w' or 'a'.
  if (!path || !mode || std::wstring_view(L"rwa").find(mode[0]) == std::wstring_view::npos) {
    return EINVAL;
  }
  FILE* stream = std::fopen(NativePath(path).c_str(), StreamMode(mode).c_str());
  if (!stream) return errno;
  struct stat st{};
  // fopen can open a folder for reading on Linux, so a folder is closed again and refused with
  // EACCES.
  if (fstat(fileno(stream), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(stream);
    return EACCES;
  }
  *file = stream;
  return 0;
}
