// CFileFind: lists the entries of a folder that match a wildcard pattern.
#pragma once

#include <ctime>
#include <string_view>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

class CTime;

namespace platform {

// '*' matches any run of characters, '?' exactly one; case-sensitive.
// As on Windows, a pattern ending in ".*" also matches names without that
// extension, so "*.*" matches every name.
bool MatchesWildcard(std::wstring_view name, std::wstring_view pattern);

}  // namespace platform

class CFileFind {
 public:
  CFileFind() = default;
  virtual ~CFileFind() = default;

  // Collects the entries of the pattern's folder whose names match its last
  // component ("." and ".." included when they match), sorted by name.
  // FALSE when the folder is missing (last error ERROR_PATH_NOT_FOUND) or
  // nothing matches (ERROR_FILE_NOT_FOUND). A null or empty pattern is "*.*".
  virtual BOOL FindFile(const wchar_t* pattern = L"*.*", DWORD unused = 0);
  // Steps to the next entry and returns nonzero while entries remain after it.
  // The call that reaches the last entry returns FALSE; the getters then
  // describe that last entry. Before the first call they describe nothing.
  virtual BOOL FindNextFile();
  void Close();

  CString GetFileName() const;
  // GetRoot() + GetFileName().
  CString GetFilePath() const;
  // The name without its extension.
  CString GetFileTitle() const;
  // The pattern's folder, made absolute, ending with a separator.
  CString GetRoot() const { return m_root; }
  ULONGLONG GetLength() const;
  BOOL IsDirectory() const;
  // "." or "..".
  BOOL IsDots() const;
  BOOL GetLastWriteTime(CTime& time) const;

 private:
  struct Entry {
    CString name;
    bool isFolder = false;
    ULONGLONG length = 0;
    std::time_t modified = 0;
  };
  const Entry* Current() const;

  std::vector<Entry> m_entries;
  int m_current = -1;
  CString m_root;
};
