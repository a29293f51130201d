/*
 * Translates Windows error codes into CFileException causes and causes into short English texts,
 * each through a small table searched in order. FromErrno chains errno through WinErrorForPath and
 * OsErrorToException, so a missing folder yields badPath while a missing file yields fileNotFound.
 * what() and GetErrorMessage both take their text from TextOfCause; only GetErrorMessage appends
 * the file name.
 */
#include <algorithm>
#include <string>

#include "platform/file.h"
#include "platform/file_api.h"
#include "platform/last_error.h"

namespace {

struct OsErrorCause {
  DWORD osError;
  int cause;
};

// Several codes share a cause: ERROR_ALREADY_EXISTS, ERROR_FILE_EXISTS and ERROR_DIR_NOT_EMPTY all
// report accessDenied. A code missing from the table becomes genericException.
constexpr OsErrorCause kOsErrorCauses[] = {
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_PATH_NOT_FOUND, CFileException::badPath},
    {ERROR_INVALID_NAME, CFileException::badPath},
    {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
    {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
    {ERROR_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_ALREADY_EXISTS, CFileException::accessDenied},
    {ERROR_FILE_EXISTS, CFileException::accessDenied},
    {ERROR_DIR_NOT_EMPTY, CFileException::accessDenied},
    {ERROR_INVALID_HANDLE, CFileException::invalidFile},
    {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
    {ERROR_SEEK, CFileException::badSeek},
    {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
    {ERROR_IO_DEVICE, CFileException::hardIO},
    {ERROR_READ_FAULT, CFileException::hardIO},
    {ERROR_WRITE_FAULT, CFileException::hardIO},
    {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
    {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
    {ERROR_FILE_TOO_LARGE, CFileException::diskFull},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
};

struct CauseText {
  int cause;
  const char* text;
};

constexpr CauseText kCauseTexts[] = {
    {CFileException::none, "no error"},
    {CFileException::genericException, "file error"},
    {CFileException::fileNotFound, "file not found"},
    {CFileException::badPath, "bad path"},
    {CFileException::tooManyOpenFiles, "too many open files"},
    {CFileException::accessDenied, "access denied"},
    {CFileException::invalidFile, "invalid file"},
    {CFileException::removeCurrentDir, "cannot remove the current folder"},
    {CFileException::directoryFull, "folder full"},
    {CFileException::badSeek, "bad seek"},
    {CFileException::hardIO, "hardware error"},
    {CFileException::sharingViolation, "sharing violation"},
    {CFileException::lockViolation, "lock violation"},
    {CFileException::diskFull, "disk full"},
    {CFileException::endOfFile, "end of file"},
};

// A cause outside the table reads like genericException.
const char* TextOfCause(int cause) {
  for (const CauseText& t : kCauseTexts) {
    if (t.cause == cause) return t.text;
  }
  return "file error";
}

}  // namespace

CFileException::CFileException(int cause, LONG osError, const wchar_t* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

int CFileException::OsErrorToException(LONG osError) {
  // ERROR_SUCCESS is checked before the table, which has no entry for it.
  if (osError == static_cast<LONG>(ERROR_SUCCESS)) return none;
  for (const OsErrorCause& m : kOsErrorCauses) {
    if (static_cast<LONG>(m.osError) == osError) return m.cause;
  }
  return genericException;
}

CFileException CFileException::FromErrno(int err, const CString& fileName) {
  // Example: ENOENT on "/a/b.txt" with "/a" present gives ERROR_FILE_NOT_FOUND, hence
  // fileNotFound; with "/a" missing it gives ERROR_PATH_NOT_FOUND, hence badPath.
  const LONG osError = static_cast<LONG>(platform::WinErrorForPath(err, fileName));
  return CFileException(OsErrorToException(osError), osError, fileName);
}

BOOL CFileException::GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  // A zero-length buffer has no room even for the terminator.
  if (!buffer || maxChars == 0) return FALSE;
  std::wstring message = platform::DecodeAnsi(TextOfCause(m_cause));
  if (!m_strFileName.IsEmpty()) message += L": " + m_strFileName.str();
  // One place is kept for the terminator: with maxChars 5, "bad path: x.txt" becomes "bad "
  // followed by L'\0'.
  const std::size_t n = std::min<std::size_t>(message.size(), maxChars - 1);
  std::copy_n(message.begin(), n, buffer);
  buffer[n] = L'\0';
  return TRUE;
}

// Returns the static cause text without the file name, so the pointer stays valid after the
// exception is gone.
const char* CFileException::what() const noexcept { return TextOfCause(m_cause); }
