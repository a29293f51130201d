// What the program can learn of the system it runs on, in the Win32 form the
// diagnostic report asks for it.
//
// GetVersionExW describes the Linux system: an NT-style platform, the major,
// minor and third number of the kernel release (uname) as major, minor and
// build number, and the distribution's PRETTY_NAME from os-release as the
// service-pack text. IsWow64Process tells, as on Windows, whether a 32-bit
// program runs on a 64-bit system; it is reached by name through
// GetModuleHandleW(L"kernel32") and GetProcAddress.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

struct OSVERSIONINFOW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
};

struct OSVERSIONINFOEXW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
  WORD wServicePackMajor;
  WORD wServicePackMinor;
  WORD wSuiteMask;
  BYTE wProductType;
  BYTE wReserved;
};

constexpr DWORD VER_PLATFORM_WIN32s = 0;
constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;
constexpr BYTE VER_NT_WORKSTATION = 1;
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr DWORD ERROR_PROC_NOT_FOUND = 127;

using HMODULE = void*;
// "Some function": callers cast it to the function's own type. void (*)() is
// the type the compiler accepts such casts from without a warning.
using FARPROC = void (*)();

// dwOSVersionInfoSize must hold the size of the record passed (either record;
// a basic record pointer may carry an extended record, as on Windows).
// Otherwise FALSE with ERROR_INSUFFICIENT_BUFFER.
BOOL GetVersionExW(OSVERSIONINFOW* info);
BOOL GetVersionExW(OSVERSIONINFOEXW* info);

// Only the running program itself (GetCurrentProcess()) can be asked.
BOOL IsWow64Process(HANDLE process, BOOL* wow64);

// Null names the program itself; "kernel32" (any case, ".dll" optional) the
// system library whose one function here is IsWow64Process. Other names give
// null with ERROR_MOD_NOT_FOUND.
HMODULE GetModuleHandleW(const wchar_t* name);
inline HMODULE GetModuleHandle(const wchar_t* name) { return GetModuleHandleW(name); }
// "IsWow64Process" of the kernel32 handle; anything else null with
// ERROR_PROC_NOT_FOUND.
FARPROC GetProcAddress(HMODULE module, const char* name);

namespace platform {

struct OsVersion {
  DWORD major = 0;
  DWORD minor = 0;
  DWORD build = 0;
  std::wstring description;  // the service-pack text
};

// From a kernel release such as "6.1.0-18-amd64" (6, 1, 0) and the text of an
// os-release file (PRETTY_NAME, else NAME, else "Linux").
OsVersion OsVersionFrom(std::string_view kernelRelease, std::string_view osRelease);
// The system's own.
OsVersion CurrentOsVersion();

// The kernel's name of the system ("Linux"); empty when it cannot be read.
std::wstring SystemName();

// 32 or 64: the word size this program was built for.
int ProgramWordSize();

}  // namespace platform
