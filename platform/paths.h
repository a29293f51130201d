// Path texts of the program and where the program lives.
//
// The program writes paths with either separator ("IMG\\x.kvtprconf",
// "MISC/version.conf"); every file function of the layer accepts both and
// hands the OS a UTF-8 path with '/'.
#pragma once

#include <string>
#include <string_view>

#include "platform/cstring.h"
#include "platform/types.h"

namespace platform {

// '\\' becomes '/', the text is encoded as UTF-8.
std::string NativePath(const CString& path);
// A path from the OS back to program text (UTF-8, invalid bytes as Windows-1252).
CString FromNativePath(std::string_view native);

inline bool IsPathSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// The folder of the running executable, ending with '/'.
CString ProgramFolder();
// Tests point the program folder elsewhere; an empty text restores the real one.
// A missing final separator is added.
void SetProgramFolderForTests(const CString& folder);

// The program's name as its application object gives it; null without one.
const wchar_t* ProgramName();
void SetProgramName(const wchar_t* name);

}  // namespace platform

// The executable's path: ProgramFolder() followed by the executable's name (so
// an overridden program folder shows here too). The instance is ignored.
// When the buffer is too small the text is cut to size-1 characters, size is
// returned and the last error is ERROR_INSUFFICIENT_BUFFER; otherwise returns
// the number of characters copied, not counting the terminating NUL.
DWORD GetModuleFileNameW(HINSTANCE instance, wchar_t* buffer, DWORD size);
inline DWORD GetModuleFileName(HINSTANCE instance, wchar_t* buffer, DWORD size) {
  return GetModuleFileNameW(instance, buffer, size);
}
