/*
 * Implements the shell's open on top of xdg-open. ShellExecuteW accepts only the open operation
 * and then sorts the target. A link with a scheme must use one of kOpenSchemes and is passed as
 * written; anything else is taken as a path, made absolute and checked with stat. The opener's
 * argv then goes to the test hook when one is set, else to StartDetached, whose errno is turned
 * into a shell error code. The hook is the only shared state, read and written under g_hookMutex.
 */
#include "platform/system/shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cwctype>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/paths.h"
#include "platform/system/process_internal.h"

namespace platform {
namespace {

constexpr std::uintptr_t kOpened = 42;  // any value above 32 means success
constexpr const wchar_t* kOpenSchemes[] = {L"https", L"http", L"mailto"};
constexpr const char* kOpeners[] = {"/usr/bin/xdg-open", "/usr/local/bin/xdg-open", "/bin/xdg-open"};
constexpr const char* kOpenerName = "xdg-open";

std::mutex g_hookMutex;
std::function<void(const ShellOpenRequest&)> g_hook;

HINSTANCE Result(std::uintptr_t value) { return reinterpret_cast<HINSTANCE>(value); }

// The scheme of a link ("https" of "https://..."); none for plain paths,
// drive letters included ("E:\\x" has a one-letter scheme).
std::optional<CString> SchemeOf(const CString& target) {
  const std::wstring& text = target.str();
  const std::size_t colon = text.find(L':');
  if (colon == std::wstring::npos || colon < 2) return std::nullopt;
  const auto schemeChar = [](wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'+' ||
           c == L'-' || c == L'.';
  };
  // The first character must be a letter and everything before the colon must be scheme
  // characters. "mailto:a" gives "mailto", while "my file:x" gives none because of the space.
  if (!std::iswalpha(text[0]) || !std::all_of(text.begin(), text.begin() + static_cast<long>(colon), schemeChar))
    return std::nullopt;
  return target.Left(static_cast<int>(colon));
}

std::string AbsoluteNative(const CString& path) {
  std::string native = NativePath(path);
  // A relative path gets the working directory in front: "docs/a.pdf" run in /home/u becomes
  // "/home/u/docs/a.pdf". When getcwd fails, the result is "/docs/a.pdf".
  if (native.starts_with('/')) return native;
  std::unique_ptr<char, decltype(&free)> cwd(getcwd(nullptr, 0), &free);
  return std::string(cwd ? cwd.get() : "") + "/" + native;
}

std::string FindOpener() {
  // The first executable candidate in kOpeners wins; an empty string means none was found.
  for (const char* opener : kOpeners) {
    if (::access(opener, X_OK) == 0) return opener;
  }
  return {};
}

}  // namespace

void SetShellOpenHookForTests(std::function<void(const ShellOpenRequest&)> hook) {
  std::lock_guard lock(g_hookMutex);
  g_hook = std::move(hook);
}

}  // namespace platform

HINSTANCE ShellExecuteW(HWND, const wchar_t* operation, const wchar_t* file, const wchar_t*, const wchar_t*, int) {
  using namespace platform;
  // A null or empty operation counts as open. The comparison ignores case, so "OPEN" works too.
  if (operation && *operation && CString(operation).CompareNoCase(L"open") != 0) return Result(SE_ERR_NOASSOC);
  if (!file || !*file) return Result(SE_ERR_FNF);
  const CString target(file);

  std::string argument;
  if (const std::optional<CString> scheme = SchemeOf(target)) {
    const bool known = std::any_of(std::begin(kOpenSchemes), std::end(kOpenSchemes),
                                   [&](const wchar_t* s) { return scheme->CompareNoCase(s) == 0; });
    if (!known) return Result(SE_ERR_NOASSOC);
    // A link is handed over as given, converted to UTF-8, with no check that it leads anywhere.
    argument = target.ToUtf8();
  } else {
    argument = AbsoluteNative(target);
    struct stat st{};
    // stat succeeds for folders too, so they are opened like files.
    if (::stat(argument.c_str(), &st) != 0) return Result(SE_ERR_FNF);
  }

  const std::string opener = FindOpener();
  // argv[0] falls back to the bare name when no opener was found, so a hook still sees a complete
  // request.
  ShellOpenRequest request{target, {opener.empty() ? kOpenerName : opener, argument}};
  std::function<void(const ShellOpenRequest&)> hook;
  {
    std::lock_guard lock(g_hookMutex);
    hook = g_hook;
  }
  if (hook) {
    hook(request);
    return Result(kOpened);
  }
  if (opener.empty()) return Result(SE_ERR_NOASSOC);
  const int error = system_detail::StartDetached(opener, request.argv);
  if (error == 0) return Result(kOpened);
  // Permission errnos become SE_ERR_ACCESSDENIED; every other start failure is reported as
  // SE_ERR_NOASSOC.
  return Result(error == EACCES || error == EPERM ? SE_ERR_ACCESSDENIED : SE_ERR_NOASSOC);
}
