// CFileDialog: the open and save file dialogs. DoModal disables the owner and
// asks the display (Display::ChooseFile) for a path; the headless display
// hands the question to a test's answerer. Paths are native paths of the
// system ('/' separators); the initial folder may be written with '\\'.
#pragma once

#include <string>

#include "platform/cstring.h"
#include "platform/ui/dialog.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_ENABLETEMPLATEHANDLE = 0x00000080;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_SHAREAWARE = 0x00004000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_NOTESTFILECREATE = 0x00010000;
constexpr DWORD OFN_NONETWORKBUTTON = 0x00020000;
constexpr DWORD OFN_NOLONGNAMES = 0x00040000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_NODEREFERENCELINKS = 0x00100000;
constexpr DWORD OFN_LONGNAMES = 0x00200000;
constexpr DWORD OFN_ENABLEINCLUDENOTIFY = 0x00400000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;
constexpr DWORD OFN_DONTADDTORECENT = 0x02000000;
constexpr DWORD OFN_FORCESHOWHIDDEN = 0x10000000;

struct OPENFILENAMEW {
  DWORD lStructSize = sizeof(OPENFILENAMEW);
  HWND hwndOwner = nullptr;
  HINSTANCE hInstance = nullptr;
  // "description\0pattern\0...\0\0"; CFileDialog makes it from the "|" form.
  const wchar_t* lpstrFilter = nullptr;
  wchar_t* lpstrCustomFilter = nullptr;
  DWORD nMaxCustFilter = 0;
  DWORD nFilterIndex = 1;  // 1-based
  wchar_t* lpstrFile = nullptr;  // in: the proposed name; out: the chosen path
  DWORD nMaxFile = 0;
  wchar_t* lpstrFileTitle = nullptr;  // out: the chosen file's name
  DWORD nMaxFileTitle = 0;
  const wchar_t* lpstrInitialDir = nullptr;
  const wchar_t* lpstrTitle = nullptr;
  DWORD Flags = 0;
  WORD nFileOffset = 0;
  WORD nFileExtension = 0;
  const wchar_t* lpstrDefExt = nullptr;
  LPARAM lCustData = 0;
  void* lpfnHook = nullptr;
  const wchar_t* lpTemplateName = nullptr;
};
using OPENFILENAME = OPENFILENAMEW;

class CFileDialog : public CDialog {
 public:
  // filter in the "description|pattern|description|pattern||" form, patterns
  // separated by ';'. A save dialog adds defExt to a chosen name that has no
  // extension.
  explicit CFileDialog(BOOL openFileDialog, const wchar_t* defExt = nullptr, const wchar_t* fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const wchar_t* filter = nullptr,
                       CWnd* parent = nullptr);

  // IDOK with the path chosen, or IDCANCEL.
  INT_PTR DoModal() override;

  CString GetPathName() const;    // the full path
  CString GetFileName() const;    // name and extension
  CString GetFileExt() const;     // extension without the dot
  CString GetFileTitle() const;   // name without the extension
  CString GetFolderPath() const;  // the folder, without a final separator

  OPENFILENAMEW m_ofn;
  BOOL m_bOpenFileDialog;

 private:
  static constexpr int kPathLength = 260;
  std::wstring m_filter;  // NUL-separated, as m_ofn.lpstrFilter shows it
  std::wstring m_defExt;
  wchar_t m_szFileName[kPathLength] = {};
  wchar_t m_szFileTitle[kPathLength] = {};
};
