// The shell's "open": a web page, a mail link or a file, shown by the
// desktop's own program for it (xdg-open), as on Windows.
//
// Only https:, http: and mailto: links and existing files or folders are
// opened; the target reaches xdg-open as one argument, never through a shell,
// and a file is passed as an absolute path so it cannot be read as an option.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_NOASSOC = 31;

// operation: null, "" or "open". parameters and directory are not used (no
// program is run through here). Returns a value above 32 once the opener has
// been started; SE_ERR_FNF for a missing file, SE_ERR_NOASSOC for another
// operation, another kind of link, or when no opener is installed.
HINSTANCE ShellExecuteW(HWND window, const wchar_t* operation, const wchar_t* file, const wchar_t* parameters,
                        const wchar_t* directory, int showCommand);
inline HINSTANCE ShellExecute(HWND window, const wchar_t* operation, const wchar_t* file, const wchar_t* parameters,
                              const wchar_t* directory, int showCommand) {
  return ShellExecuteW(window, operation, file, parameters, directory, showCommand);
}

namespace platform {

// What ShellExecuteW would run: the target as given and the argv of the opener.
struct ShellOpenRequest {
  CString target;
  std::vector<std::string> argv;
};

// Tests record the requests instead of running them; an empty function
// restores running them.
void SetShellOpenHookForTests(std::function<void(const ShellOpenRequest&)> hook);

}  // namespace platform
