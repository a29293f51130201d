/*
 * Reports the running Linux system through Win32-style version, module and process queries.
 * CurrentOsVersion reads the kernel release from uname and the first readable os-release file, and
 * OsVersionFrom turns them into three numbers and a description. Fill copies that into either
 * version record, and the two GetVersionExW overloads hand a record to each other according to its
 * size field. GetModuleHandleW gives out two fixed handles, and GetProcAddress on the kernel
 * handle yields only IsWow64Process, which compares this program's pointer width with the machine
 * name from uname.
 */
#include "platform/system/os_info.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/cstring.h"
#include "platform/last_error.h"
#include "platform/system/process.h"

namespace platform {
namespace {

constexpr const char* kOsReleaseFiles[] = {"/etc/os-release", "/usr/lib/os-release"};
constexpr const char* kFallbackDescription = "Linux";

// Handles GetModuleHandleW gives out; they name modules, nothing is loaded.
const auto kProgramModule = reinterpret_cast<HMODULE>(static_cast<std::uintptr_t>(0x400000));
const auto kKernelModule = reinterpret_cast<HMODULE>(static_cast<std::uintptr_t>(0x7FF00000));

constexpr std::wstring_view kKernelNames[] = {L"kernel32", L"kernel32.dll"};

// One value of an os-release line: quotes removed, backslash escapes undone.
std::string UnquoteOsReleaseValue(std::string_view value) {
  // Quotes are removed only when both ends hold the same quote character. Single-quoted text is
  // kept literally. In double-quoted text a backslash is dropped and the next character kept, so
  // "a\"b" gives a"b, and a lone trailing backslash stays.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    const char quote = value.front();
    value = value.substr(1, value.size() - 2);
    if (quote == '\'') return std::string(value);
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      out += value[i];
    }
    return out;
  }
  return std::string(value);
}

std::string OsReleaseValue(std::string_view text, std::string_view key) {
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    // The key must start the line and be followed directly by '=', so "NAME" never matches
    // "PRETTY_NAME=...". The first matching line wins.
    if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=')
      return UnquoteOsReleaseValue(std::string_view(line).substr(key.size() + 1));
  }
  return {};
}

// Reads the leading decimal number of text, moving text past it and one '.'.
DWORD TakeVersionPart(std::string_view& text) {
  DWORD value = 0;
  std::size_t i = 0;
  // Digits stop being taken once the value reaches this bound. The next character is then a digit,
  // not a '.', so the text empties and later parts read 0.
  constexpr DWORD kLargestPart = 100000000;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < kLargestPart)
    value = value * 10 + static_cast<DWORD>(text[i++] - '0');
  const bool dot = i > 0 && i < text.size() && text[i] == '.';
  // Trace for "6.1.0-18-amd64": the first call takes 6 and leaves "1.0-18-amd64". The second takes
  // 1 and leaves "0-18-amd64". The third takes 0, finds '-' instead of '.', and empties the text,
  // so any further part is 0.
  text = i == 0 ? std::string_view() : text.substr(dot ? i + 1 : text.size());
  return value;
}

std::string ReadOsRelease() {
  for (const char* path : kOsReleaseFiles) {
    std::ifstream in(path);
    // The first file that opens is used even if it is empty; the second path is read only when the
    // first cannot be opened.
    if (in) return std::string(std::istreambuf_iterator<char>(in), {});
  }
  return {};
}

bool IsSixtyFourBitMachine(std::string_view machine) {
  // Matching "64" covers names such as x86_64, aarch64 and ppc64le; s390x has no "64" in it and is
  // listed separately.
  return machine.find("64") != std::string_view::npos || machine == "s390x";
}

template <typename Record>
void Fill(Record* info) {
  const OsVersion version = CurrentOsVersion();
  info->dwMajorVersion = version.major;
  info->dwMinorVersion = version.minor;
  info->dwBuildNumber = version.build;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  // Keeps the last slot for the terminator: a 200-character name is cut to 127 characters plus
  // NUL.
  const std::size_t length = std::min(version.description.size(), std::size(info->szCSDVersion) - 1);
  std::copy_n(version.description.begin(), length, info->szCSDVersion);
  info->szCSDVersion[length] = L'\0';
}

}  // namespace

OsVersion OsVersionFrom(std::string_view kernelRelease, std::string_view osRelease) {
  OsVersion version;
  version.major = TakeVersionPart(kernelRelease);
  version.minor = TakeVersionPart(kernelRelease);
  version.build = TakeVersionPart(kernelRelease);
  std::string name = OsReleaseValue(osRelease, "PRETTY_NAME");
  if (name.empty()) name = OsReleaseValue(osRelease, "NAME");
  // Each fallback applies when the key is absent, and also when it is present with an empty value.
  if (name.empty()) name = kFallbackDescription;
  version.description = DecodeUtf8(name);
  return version;
}

OsVersion CurrentOsVersion() {
  utsname system{};
  // If uname fails, the release is empty and the version reads 0.0.0.
  const std::string release = ::uname(&system) == 0 ? system.release : "";
  return OsVersionFrom(release, ReadOsRelease());
}

std::wstring SystemName() {
  utsname system{};
  return ::uname(&system) == 0 ? DecodeUtf8(system.sysname) : std::wstring();
}

int ProgramWordSize() { return static_cast<int>(sizeof(void*) * 8); }

}  // namespace platform

BOOL GetVersionExW(OSVERSIONINFOEXW* info) {
  if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXW)) {
    // A basic-size record passed as the extended type goes to the basic overload, which fills only
    // the basic fields.
    if (info && info->dwOSVersionInfoSize == sizeof(OSVERSIONINFOW))
      return GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(info));
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  platform::Fill(info);
  // The extended fields are fixed: no service pack, no suites, a workstation product.
  info->wServicePackMajor = 0;
  info->wServicePackMinor = 0;
  info->wSuiteMask = 0;
  info->wProductType = VER_NT_WORKSTATION;
  info->wReserved = 0;
  return TRUE;
}

BOOL GetVersionExW(OSVERSIONINFOW* info) {
  // The overloads forward only on an exact size match, so a record moves between them at most
  // once.
  if (info && info->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXW))
    return GetVersionExW(reinterpret_cast<OSVERSIONINFOEXW*>(info));
  if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOW)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  platform::Fill(info);
  return TRUE;
}

BOOL IsWow64Process(HANDLE process, BOOL* wow64) {
  if (process != GetCurrentProcess() || !wow64) {
    // A null output pointer reports ERROR_INVALID_PARAMETER even when the handle is also foreign.
    SetLastError(wow64 ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  utsname system{};
  // A failed uname counts as a system that is not 64-bit, so the answer is then FALSE.
  const bool sixtyFourBitSystem = ::uname(&system) == 0 && platform::IsSixtyFourBitMachine(system.machine);
  *wow64 = platform::ProgramWordSize() == 32 && sixtyFourBitSystem ? TRUE : FALSE;
  return TRUE;
}

HMODULE GetModuleHandleW(const wchar_t* name) {
  if (!name) return platform::kProgramModule;
  const CString text(name);
  for (std::wstring_view kernel : platform::kKernelNames) {
    // Case is ignored, so "KERNEL32.DLL" also matches.
    if (text.CompareNoCase(std::wstring(kernel).c_str()) == 0) return platform::kKernelModule;
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  // A name below 0x10000 is an ordinal, which this module does not export.
  const bool byName = reinterpret_cast<std::uintptr_t>(name) > 0xFFFF;
  // byName is tested before strcmp, so an ordinal value is never read as a string.
  if (module == platform::kKernelModule && byName && std::strcmp(name, "IsWow64Process") == 0)
    return reinterpret_cast<FARPROC>(&IsWow64Process);
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}
