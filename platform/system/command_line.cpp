/*
 * Splits a Windows command line into arguments and finds the executable that a program path names.
 * SplitCommandLine skips blanks and reads the program name by its simpler rules. Each later
 * blank-separated piece then goes to TakeArgument, which applies the backslash and quote rules.
 * FindProgram resolves relative paths against ProgramFolder and checks each candidate with stat
 * and access.
 */
#include "platform/system/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_api.h"
#include "platform/last_error.h"
#include "platform/paths.h"
#include "platform/system/drives.h"

namespace platform {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// The program name: no escapes, quotes only around the whole of it.
std::size_t TakeProgramName(const std::wstring& text, std::size_t at, std::vector<CString>& args) {
  std::wstring name;
  if (at < text.size() && text[at] == L'"') {
    const std::size_t close = text.find(L'"', at + 1);
    // Without a closing quote the name runs to the end of the text, so "\"a b" gives the name a b.
    const std::size_t end = close == std::wstring::npos ? text.size() : close;
    name = text.substr(at + 1, end - at - 1);
    at = close == std::wstring::npos ? end : close + 1;
  } else {
    while (at < text.size() && !IsBlank(text[at])) name += text[at++];
  }
  args.emplace_back(name);
  return at;
}

// One later argument, starting at a character that is not blank.
std::size_t TakeArgument(const std::wstring& text, std::size_t at, std::vector<CString>& args) {
  std::wstring arg;
  bool quoted = false;
  while (at < text.size() && (quoted || !IsBlank(text[at]))) {
    std::size_t backslashes = 0;
    while (at < text.size() && text[at] == L'\\') {
      ++backslashes;
      ++at;
    }
    if (at < text.size() && text[at] == L'"') {
      // For example, the text a\\\"b yields a\"b: three backslashes give one backslash and a
      // literal quote.
      arg.append(backslashes / 2, L'\\');
      if (backslashes % 2 == 1) {
        arg += L'"';
      } else if (quoted && at + 1 < text.size() && text[at + 1] == L'"') {
        arg += L'"';
        ++at;
      } else {
        quoted = !quoted;
      }
      ++at;
    } else {
      arg.append(backslashes, L'\\');
      // Without backslashes the loop's test guarantees a character to take.
      if (backslashes == 0) arg += text[at++];
    }
  }
  args.emplace_back(arg);
  return at;
}

bool IsAbsoluteProgramPath(const CString& path) {
  const std::wstring& text = path.str();
  if (!text.empty() && IsPathSeparator(text[0])) return true;
  return IsDrivePath(text);
}

bool IsRunnableFile(const std::string& native) {
  struct stat st{};
  return ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::vector<CString> SplitCommandLine(const CString& commandLine) {
  const std::wstring& text = commandLine.str();
  std::vector<CString> args;
  std::size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  // A text of blanks only yields no arguments at all, not an empty program name.
  if (at == text.size()) return args;
  at = TakeProgramName(text, at, args);
  while (true) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size()) break;
    at = TakeArgument(text, at, args);
  }
  return args;
}

std::string FindProgram(const CString& program, DWORD& error) {
  const CString path = IsAbsoluteProgramPath(program) ? program : ProgramFolder() + program;
  std::vector<std::string> candidates;
  const std::wstring& text = path.str();
  constexpr std::wstring_view kExe = L".exe";
  // The path must be longer than four characters, so a bare ".exe" is never cut down to an empty
  // candidate.
  if (text.size() > kExe.size()) {
    CString ending = path.Mid(path.GetLength() - static_cast<int>(kExe.size()));
    if (ending.CompareNoCase(kExe.data()) == 0) candidates.push_back(NativePath(path.Left(path.GetLength() - 4)));
  }
  candidates.push_back(NativePath(path));

  error = ERROR_SUCCESS;
  for (const std::string& candidate : candidates) {
    if (!IsRunnableFile(candidate)) continue;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    // A file that exists but may not be run sets ERROR_ACCESS_DENIED; a later candidate that can
    // run still wins.
    error = ERROR_ACCESS_DENIED;
  }
  // When no candidate exists at all, the error is the one a missing file gives for this path.
  if (error == ERROR_SUCCESS) error = WinErrorForPath(ENOENT, path);
  return {};
}

}  // namespace platform
