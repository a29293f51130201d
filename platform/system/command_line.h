// Windows command lines on Linux: splitting one text into arguments by the
// Windows rules, and finding the executable a Windows program path names.
#pragma once

#include <string>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

namespace platform {

// Splits a command line the way a Windows program receives it.
// The program name (first argument): a leading '"' quotes it up to the next
// '"', otherwise it ends at the first blank or tab; backslashes are plain
// characters in it, and the next argument starts right after it.
// Every later argument ends at a blank or tab outside quotes; '"' starts or
// ends quoting; inside quotes "" stands for one '"'. Backslashes are plain
// characters unless a '"' follows them: 2n backslashes then give n and the
// '"' quotes, 2n+1 give n and a literal '"'. "" makes an empty argument.
std::vector<CString> SplitCommandLine(const CString& commandLine);

// The executable a program path of a command line names. A path that is not
// absolute (no leading separator and no drive letter) is taken relative to
// ProgramFolder(); drive letters and '\\' resolve like every file path. For a
// name ending in ".exe" (any case) the file without that ending is tried first
// ("STMFlashLoader.exe" runs our "STMFlashLoader" beside the program), then the
// name as given. The executable must be a regular file we may run; nothing is
// looked up in PATH or in the current folder.
// Returns the native path, or an empty text with error set to
// ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND or ERROR_ACCESS_DENIED.
std::string FindProgram(const CString& program, DWORD& error);

}  // namespace platform
