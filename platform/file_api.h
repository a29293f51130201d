// Win32 and C runtime file functions over the POSIX calls. Paths may use '/'
// or '\\'. Failures set the thread's last error (platform/last_error.h).
#pragma once

#include <cstdio>

#include "platform/cstring.h"
#include "platform/types.h"

using errno_t = int;

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

BOOL DeleteFileW(const wchar_t* path);
// Moves a file or folder; fails with ERROR_ALREADY_EXISTS when newPath exists.
BOOL MoveFileW(const wchar_t* oldPath, const wchar_t* newPath);
// Copies contents, permissions and modification time. With failIfExists an
// existing target fails with ERROR_FILE_EXISTS; otherwise it is replaced.
BOOL CopyFileW(const wchar_t* source, const wchar_t* target, BOOL failIfExists);
// Fails with ERROR_ALREADY_EXISTS when the path exists, ERROR_PATH_NOT_FOUND
// when its parent folder is missing. The security attributes are ignored.
BOOL CreateDirectoryW(const wchar_t* path, const void* securityAttributes);
BOOL RemoveDirectoryW(const wchar_t* path);
// FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_NORMAL or INVALID_FILE_ATTRIBUTES.
DWORD GetFileAttributesW(const wchar_t* path);
BOOL PathFileExistsW(const wchar_t* path);

inline BOOL DeleteFile(const wchar_t* path) { return DeleteFileW(path); }
inline BOOL MoveFile(const wchar_t* oldPath, const wchar_t* newPath) { return MoveFileW(oldPath, newPath); }
inline BOOL CopyFile(const wchar_t* source, const wchar_t* target, BOOL failIfExists) {
  return CopyFileW(source, target, failIfExists);
}
inline BOOL CreateDirectory(const wchar_t* path, const void* securityAttributes) {
  return CreateDirectoryW(path, securityAttributes);
}
inline BOOL RemoveDirectory(const wchar_t* path) { return RemoveDirectoryW(path); }
inline DWORD GetFileAttributes(const wchar_t* path) { return GetFileAttributesW(path); }
inline BOOL PathFileExists(const wchar_t* path) { return PathFileExistsW(path); }

// Opens a stdio stream. mode is a Windows mode text ("rb", "wb", "r+b", "rt",
// "a"...); 't' and ",ccs=" parts are dropped: streams never translate line
// endings. Returns 0, or an errno value with *file set to nullptr.
errno_t _wfopen_s(FILE** file, const wchar_t* path, const wchar_t* mode);

namespace platform {

// The Windows code for errno err from a call on path: ENOENT becomes
// ERROR_PATH_NOT_FOUND when the folder that should hold path is missing.
DWORD WinErrorForPath(int err, const CString& path);

}  // namespace platform
