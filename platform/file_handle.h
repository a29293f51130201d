// CreateFileW and the calls on the handles it gives. A path of the device
// namespace ("\\?\hid#..." from the device-setup calls) opens a HID
// interface (platform/device/hid.h); any other path opens a file. Read and
// write with ReadFile and WriteFile, close with CloseHandle
// (platform/handles.h). Overlapped I/O and templates are not supported.
#pragma once

#include "platform/file_api.h"
#include "platform/handles.h"
#include "platform/types.h"

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;

constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD FILE_SHARE_DELETE = 0x4;

constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;

constexpr DWORD FILE_FLAG_OVERLAPPED = 0x40000000;
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;

// Sharing flags are accepted and not enforced. Devices need OPEN_EXISTING.
// CREATE_ALWAYS and OPEN_ALWAYS on an existing file succeed with the last
// error ERROR_ALREADY_EXISTS, as on Windows.
HANDLE CreateFileW(LPCWSTR path, DWORD desiredAccess, DWORD shareMode, void* securityAttributes,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);
inline HANDLE CreateFile(LPCWSTR path, DWORD desiredAccess, DWORD shareMode, void* securityAttributes,
                         DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile) {
  return CreateFileW(path, desiredAccess, shareMode, securityAttributes, creationDisposition, flagsAndAttributes,
                     templateFile);
}

// The size of an open file: the low 32 bits, the high ones in *sizeHigh when
// given. INVALID_FILE_SIZE with the last error set on failure.
DWORD GetFileSize(HANDLE file, DWORD* sizeHigh);
