/*
 * Finds where the running program lives and converts path texts between the program's form and the
 * OS's. The executable's folder and name come from /proc/self/exe once. ProgramFolder prefers a
 * test override kept under a mutex. GetModuleFileNameW joins that folder with the real executable
 * name.
 */
#include "platform/paths.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/last_error.h"
#include "platform/system/drives.h"

namespace platform {
namespace {

struct ExecutableLocation {
  CString folder;  // ends with '/'
  CString name;
};

// Reads /proc/self/exe once; the running executable does not move.
const ExecutableLocation& Executable() {
  // A static local is set up once even when several threads call in at the same time. A failed
  // readlink gives an empty path, which takes the "./" branch.
  static const ExecutableLocation location = [] {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ExecutableLocation{CString(L"./"), FromNativePath(path)};
    return ExecutableLocation{FromNativePath(path.substr(0, slash + 1)), FromNativePath(path.substr(slash + 1))};
  }();
  return location;
}

std::mutex g_overrideMutex;
CString g_folderOverride;

}  // namespace

std::string NativePath(const CString& path) {
  std::string native;
  // "E:\\..." names a file on a lettered drive.
  if (ResolveDrivePath(path.str(), native)) return native;
  native = EncodeUtf8(path.str());
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

CString FromNativePath(std::string_view native) { return CString(DecodeUtf8(native)); }

CString ProgramFolder() {
  {
    std::lock_guard lock(g_overrideMutex);
    // The copy returned is made while the lock is held, so a concurrent SetProgramFolderForTests
    // cannot change it halfway.
    if (!g_folderOverride.IsEmpty()) return g_folderOverride;
  }
  return Executable().folder;
}

namespace {
std::atomic<const wchar_t*> g_programName{nullptr};
}  // namespace

const wchar_t* ProgramName() { return g_programName.load(std::memory_order_acquire); }
// Only the pointer is stored, so the text must outlive every later ProgramName call. Release and
// acquire let a reader that sees the pointer also see the text.
void SetProgramName(const wchar_t* name) { g_programName.store(name, std::memory_order_release); }

void SetProgramFolderForTests(const CString& folder) {
  std::lock_guard lock(g_overrideMutex);
  g_folderOverride = folder;
  if (!folder.IsEmpty() && !IsPathSeparator(folder[folder.GetLength() - 1])) g_folderOverride += L'/';
}

}  // namespace platform

DWORD GetModuleFileNameW(HINSTANCE, wchar_t* buffer, DWORD size) {
  // Checked first because size - 1 below would wrap around for a size of 0.
  if (!buffer || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const CString path = platform::ProgramFolder() + platform::Executable().name;
  const DWORD length = static_cast<DWORD>(path.GetLength());
  // For example, with size 10 and a 15-character path, 9 characters and a NUL are written and 10
  // is returned.
  const DWORD copied = std::min(length, size - 1);
  std::copy_n(path.GetString(), copied, buffer);
  buffer[copied] = L'\0';
  if (copied < length) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  return copied;
}
