/*
 * Implements wildcard matching and CFileFind. FindFile reads the whole folder at once, keeps the
 * matching entries with their stat data sorted by name in m_entries, and records the absolute
 * folder in m_root. FindNextFile only advances the index m_current, and every getter reads the
 * entry at that index through Current(), which yields nothing before the first step. Close, which
 * FindFile calls first, discards the list, so a new search never mixes with an old one.
 */
#include "platform/file_find.h"

#include "platform/system/drives.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/ctime.h"
#include "platform/last_error.h"
#include "platform/paths.h"

namespace platform {
namespace {

// Matches with backtracking to the most recent '*' only; on a mismatch that star takes one more
// character. Example: "a.txt" against "*.t?t": the star first matches nothing, '.' fails against
// 'a', the star takes "a", and the rest matches character by character.
bool MatchPlain(std::wstring_view name, std::wstring_view pattern) {
  constexpr std::size_t none = std::wstring_view::npos;
  std::size_t n = 0, p = 0;
  std::size_t starAt = none, starMatched = 0;  // backtrack point of the last '*'
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == L'?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == L'*') {
      starAt = p++;
      starMatched = n;
    } else if (starAt != none) {
      p = starAt + 1;
      n = ++starMatched;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  return p == pattern.size();
}

struct FolderCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

CString CurrentFolder() {
  // getcwd with a null buffer allocates the text, and unique_ptr frees it. If the call fails, "./"
  // is used instead.
  std::unique_ptr<char, decltype(&free)> cwd(getcwd(nullptr, 0), &free);
  return cwd ? FromNativePath(cwd.get()) + L"/" : CString(L"./");
}

}  // namespace

bool MatchesWildcard(std::wstring_view name, std::wstring_view pattern) {
  if (MatchPlain(name, pattern)) return true;
  // Example: "README" fails "*.*" because it has no dot, but matches the remaining "*".
  return pattern.ends_with(L".*") && MatchPlain(name, pattern.substr(0, pattern.size() - 2));
}

}  // namespace platform

BOOL CFileFind::FindFile(const wchar_t* pattern, DWORD) {
  // Clearing first means a failed call leaves no entries from an earlier search.
  Close();
  const std::wstring text = pattern && *pattern ? pattern : L"*.*";
  const std::size_t sep = text.find_last_of(L"/\\");
  // The folder keeps its trailing separator: "photos\\*.jpg" splits into "photos\\" and "*.jpg",
  // and a bare "*.jpg" has an empty folder.
  const std::wstring folder = sep == std::wstring::npos ? L"" : text.substr(0, sep + 1);
  const std::wstring namePattern = sep == std::wstring::npos ? text : text.substr(sep + 1);
  const bool absolute = !folder.empty() && (platform::IsPathSeparator(folder[0]) || platform::IsDrivePath(folder));
  // A relative folder is prefixed with the current folder, so GetRoot and GetFilePath are
  // absolute.
  m_root = absolute ? CString(folder) : platform::CurrentFolder() + CString(folder);

  const std::string nativeFolder = platform::NativePath(m_root);
  std::unique_ptr<DIR, platform::FolderCloser> dir(opendir(nativeFolder.c_str()));
  if (!dir) {
    // ENOTDIR means some part of the folder path is a file.
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    SetLastError(missing ? ERROR_PATH_NOT_FOUND : platform::WinErrorFromErrno(errno));
    return FALSE;
  }
  while (const dirent* item = readdir(dir.get())) {
    Entry entry;
    entry.name = platform::FromNativePath(item->d_name);
    if (!platform::MatchesWildcard(entry.name.str(), namePattern)) continue;
    // The name is appended directly, relying on the folder ending with a separator.
    const std::string path = nativeFolder + item->d_name;
    struct stat st{};
    // A dangling link is listed with what the link itself says.
    if (::stat(path.c_str(), &st) == 0 || ::lstat(path.c_str(), &st) == 0) {
      entry.isFolder = S_ISDIR(st.st_mode);
      // Folders report length 0. An entry whose stat and lstat both fail keeps the Entry defaults.
      entry.length = entry.isFolder ? 0 : static_cast<ULONGLONG>(st.st_size);
      entry.modified = st.st_mtim.tv_sec;
    }
    m_entries.push_back(std::move(entry));
  }
  // A folder that exists but has no match still fails, with ERROR_FILE_NOT_FOUND.
  if (m_entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  // Sorting makes the order independent of the order readdir returns.
  std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  const int count = static_cast<int>(m_entries.size());
  if (count == 0) return FALSE;
  // Example with 3 entries: successive calls select 0, 1, 2 and return TRUE, TRUE, FALSE; later
  // calls stay on 2 and return FALSE. With one entry the first call selects it and returns FALSE.
  if (m_current + 1 < count) ++m_current;
  return m_current + 1 < count ? TRUE : FALSE;
}

void CFileFind::Close() {
  m_entries.clear();
  m_current = -1;
  m_root.Empty();
}

const CFileFind::Entry* CFileFind::Current() const {
  return m_current >= 0 ? &m_entries[static_cast<std::size_t>(m_current)] : nullptr;
}

CString CFileFind::GetFileName() const {
  const Entry* e = Current();
  return e ? e->name : CString();
}

CString CFileFind::GetFilePath() const {
  const Entry* e = Current();
  return e ? m_root + e->name : CString();
}

CString CFileFind::GetFileTitle() const {
  const Entry* e = Current();
  if (!e) return CString();
  // "." and ".." are returned whole; cutting at the last dot would leave "" and ".".
  if (IsDots()) return e->name;
  const std::wstring& name = e->name.str();
  const std::size_t dot = name.rfind(L'.');
  // A dot at position 0, as in ".profile", is part of the name, and only the last extension goes:
  // "a.tar.gz" gives "a.tar".
  return CString(dot == std::wstring::npos || dot == 0 ? name : name.substr(0, dot));
}

ULONGLONG CFileFind::GetLength() const {
  const Entry* e = Current();
  return e ? e->length : 0;
}

BOOL CFileFind::IsDirectory() const {
  const Entry* e = Current();
  return e && e->isFolder ? TRUE : FALSE;
}

BOOL CFileFind::IsDots() const {
  const Entry* e = Current();
  return e && (e->name == L"." || e->name == L"..") ? TRUE : FALSE;
}

BOOL CFileFind::GetLastWriteTime(CTime& time) const {
  const Entry* e = Current();
  if (!e) return FALSE;
  time = CTime(e->modified);
  return TRUE;
}
