// CFileDialog: builds the display's file question from OPENFILENAME and
// reads the answer back.
#include "platform/ui/file_dialog.h"

#include <algorithm>
#include <cwctype>
#include <utility>
#include <vector>

#include "platform/paths.h"
#include "platform/ui/display.h"
#include "platform/ui/file_dialog_request.h"

namespace {

using Filters = std::vector<std::pair<std::wstring, std::wstring>>;

// The patterns a description names in its last parentheses, "Text(*.txt)" →
// "*.txt", "Images (*.img, *.bin)" → "*.img;*.bin"; every file ("*") when it
// names none.
std::wstring PatternsOfDescription(const std::wstring& description) {
  // Only the last parenthesised group is read. The loop runs up to and including ')', so the
  // closing parenthesis flushes the last word. A word is kept only if it contains '*', '?' or '.':
  // "Files (all)" keeps nothing and yields "*".
  const std::size_t close = description.rfind(L')');
  const std::size_t open = close == std::wstring::npos ? std::wstring::npos : description.rfind(L'(', close);
  std::wstring patterns;
  if (open != std::wstring::npos) {
    std::wstring word;
    for (std::size_t i = open + 1; i <= close; ++i) {
      const wchar_t c = description[i];
      if (c != L')' && c != L';' && c != L',' && c != L' ') {
        word += c;
        continue;
      }
      if (word.find_first_of(L"*?.") != std::wstring::npos) patterns += (patterns.empty() ? L"" : L";") + word;
      word.clear();
    }
  }
  return patterns.empty() ? L"*" : patterns;
}

// Reads "description\0pattern\0...\0\0". A description left without a
// pattern (the "Text(*.txt)|" form) offers the files its text names.
Filters ParseFilter(const wchar_t* filter) {
  // At most 64 filters are read. A description with an empty pattern gets derived patterns and
  // ends the parse.
  constexpr int kMaxFilters = 64;
  Filters filters;
  const wchar_t* p = filter;
  while (p && *p && filters.size() < kMaxFilters) {
    std::wstring description = p;
    // Steps past the description's terminating null. The whole parse needs the list to end in two
    // nulls.
    p += description.size() + 1;
    std::wstring pattern = p;
    if (pattern.empty()) {
      std::wstring derived = PatternsOfDescription(description);
      filters.emplace_back(std::move(description), std::move(derived));
      break;
    }
    p += pattern.size() + 1;
    filters.emplace_back(std::move(description), std::move(pattern));
  }
  return filters;
}

std::wstring WithSlashes(const wchar_t* text) {
  std::wstring s = text ? text : L"";
  std::replace(s.begin(), s.end(), L'\\', L'/');
  return s;
}

// Where the name begins: after the last separator.
std::size_t NameStart(const std::wstring& path) {
  const auto it = std::find_if(path.rbegin(), path.rend(), platform::IsPathSeparator);
  // Returns the index just after the last separator, or 0 when there is none: "a/b.txt" gives 2.
  return static_cast<std::size_t>(path.rend() - it);
}

// Where the extension's dot is within the name; npos for none.
std::size_t ExtensionDot(const std::wstring& path) {
  const auto dot = path.rfind(L'.');
  // A dot counts only inside the name, so "dir.x/file" has no extension.
  return dot != std::wstring::npos && dot >= NameStart(path) ? dot : std::wstring::npos;
}

void CopyText(const std::wstring& text, wchar_t* buffer, DWORD size) {
  if (!buffer || size == 0) return;
  // Copies at most size - 1 characters and always writes the terminator.
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::copy_n(text.begin(), n, buffer);
  buffer[n] = 0;
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defExt, const wchar_t* fileName, DWORD flags,
                         const wchar_t* filter, CWnd* parent)
    : CDialog(0, parent), m_bOpenFileDialog(openFileDialog) {
  if (filter) {
    m_filter = filter;
    // Turns the '|' form into nulls. The two nulls added at the end make the list double-null
    // terminated even without a trailing '|'. m_ofn points into m_filter, so m_filter must not
    // change afterwards.
    std::replace(m_filter.begin(), m_filter.end(), L'|', L'\0');
    m_filter.append(2, L'\0');
    m_ofn.lpstrFilter = m_filter.c_str();
  }
  if (defExt) {
    m_defExt = defExt;
    m_ofn.lpstrDefExt = m_defExt.c_str();
  }
  CopyText(fileName ? fileName : L"", m_szFileName, kPathLength);
  m_ofn.lpstrFile = m_szFileName;
  m_ofn.nMaxFile = kPathLength;
  m_ofn.lpstrFileTitle = m_szFileTitle;
  m_ofn.nMaxFileTitle = kPathLength;
  // OFN_EXPLORER is always added to the caller's flags.
  m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal() {
  platform::ui::FileDialogRequest request;
  request.open = m_bOpenFileDialog != FALSE;
  request.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : L"";
  request.initialFolder = WithSlashes(m_ofn.lpstrInitialDir);
  // A proposed name with a folder: the folder is where the dialog starts,
  // unless the program named one.
  const std::wstring proposed = WithSlashes(m_ofn.lpstrFile);
  const std::size_t nameStart = NameStart(proposed);
  request.fileName = proposed.substr(nameStart);
  // The folder keeps its trailing slash: "C:/data/out.csv" gives the name "out.csv" and the folder
  // "C:/data/".
  if (nameStart > 0 && request.initialFolder.empty()) request.initialFolder = proposed.substr(0, nameStart);
  request.defaultExtension = m_ofn.lpstrDefExt ? m_ofn.lpstrDefExt : L"";
  if (!request.defaultExtension.empty() && request.defaultExtension.front() == L'.') request.defaultExtension.erase(0, 1);
  request.filters = ParseFilter(m_ofn.lpstrFilter);
  // Filter indices start at 1, so an nFilterIndex of 0 becomes 1.
  request.filterIndex = std::max<int>(1, static_cast<int>(m_ofn.nFilterIndex));
  request.flags = m_ofn.Flags;
  HWND owner = m_ofn.hwndOwner ? m_ofn.hwndOwner : (m_parent ? m_parent->m_hWnd : ::GetActiveWindow());
  owner = ::GetAncestorTopLevel(owner);
  request.owner = owner;

  const bool ownerEnabled = owner && ::IsWindowEnabled(owner);
  if (ownerEnabled) ::EnableWindow(owner, FALSE);
  std::wstring path;
  // An empty answer counts as a cancel.
  const bool chosen = platform::ui::CurrentDisplay().ChooseFile(request, &path) && !path.empty();
  if (ownerEnabled) {
    ::EnableWindow(owner, TRUE);
    ::SetActiveWindow(owner);
  }
  if (!chosen) return IDCANCEL;

  // Applies only to save dialogs, and only when the name has no extension: "report" with "txt"
  // becomes "report.txt".
  if (!request.open && !request.defaultExtension.empty() && ExtensionDot(path) == std::wstring::npos) {
    path += L'.' + request.defaultExtension;
  }
  CopyText(path, m_ofn.lpstrFile, m_ofn.nMaxFile);
  const std::size_t name = NameStart(path);
  const std::size_t dot = ExtensionDot(path);
  // nFileOffset is where the name starts, and nFileExtension is just past the dot, or the path
  // length when there is no dot. For "C:/d/a.txt" these are 5 and 7.
  m_ofn.nFileOffset = static_cast<WORD>(name);
  m_ofn.nFileExtension = static_cast<WORD>(dot == std::wstring::npos ? path.size() : dot + 1);
  CopyText(path.substr(name), m_ofn.lpstrFileTitle, m_ofn.nMaxFileTitle);
  return IDOK;
}

CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile ? m_ofn.lpstrFile : L""); }

CString CFileDialog::GetFileName() const {
  const std::wstring path = GetPathName().GetString();
  return CString(path.substr(NameStart(path)).c_str());
}

CString CFileDialog::GetFileExt() const {
  const std::wstring path = GetPathName().GetString();
  const std::size_t dot = ExtensionDot(path);
  return dot == std::wstring::npos ? CString() : CString(path.substr(dot + 1).c_str());
}

CString CFileDialog::GetFileTitle() const {
  const std::wstring path = GetPathName().GetString();
  const std::size_t name = NameStart(path);
  const std::size_t dot = ExtensionDot(path);
  // The name without its dot and extension.
  return CString(path.substr(name, dot == std::wstring::npos ? std::wstring::npos : dot - name).c_str());
}

CString CFileDialog::GetFolderPath() const {
  const std::wstring path = GetPathName().GetString();
  const std::size_t name = NameStart(path);
  // Returns the folder without its trailing separator, or an empty string when the path has none.
  return CString(path.substr(0, name > 0 ? name - 1 : 0).c_str());
}

std::wstring platform::ui::CaseInsensitiveGlob(const std::wstring& pattern) {
  std::wstring glob;
  for (wchar_t c : pattern) {
    const wchar_t lower = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    const wchar_t upper = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    // Characters with no case pair are kept as they are. Letters become a bracket class with both
    // cases: "*.Txt" becomes "*.[tT][xX][tT]".
    if (lower == upper) {
      glob += c;
    } else {
      glob += L'[';
      glob += lower;
      glob += upper;
      glob += L']';
    }
  }
  return glob;
}
