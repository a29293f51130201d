/*
 * Implements CStdioFile as a C stdio stream over the descriptor CFile::Open produces, so reads,
 * writes and seeks go through the stream's buffer. Open wraps the descriptor with fdopen and
 * undoes the CFile open when that fails. Every other method first checks for a stream through
 * CheckStream. errno is cleared before each call so a stale value is never reported, and a
 * fallback code stands in when the library sets none. Text mode writes CR LF line ends, and lines
 * read lose a CR that comes before their LF.
 */
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/file.h"
#include "platform/last_error.h"

namespace {

// Indexed by the access bits of the open flags. The descriptor is already
// open, so "w" does not truncate here.
constexpr const char* kStreamModes[] = {"r", "w", "r+", "r+"};
// Indexed by CFile::SeekPosition.
constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};

// Puts a CR before each LF, so "a\nb" becomes "a\r\nb". The reserve allows for one line end per 16
// bytes.
std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

int ErrnoOr(int fallback) { return errno != 0 ? errno : fallback; }

}  // namespace

CStdioFile::CStdioFile(const wchar_t* path, UINT openFlags) {
  CFileException error;
  if (!Open(path, openFlags, &error)) throw error;
}

CStdioFile::~CStdioFile() { Abort(); }

BOOL CStdioFile::Open(const wchar_t* path, UINT openFlags, CFileException* error) {
  // Reopening an open object first drops the old stream, ignoring any error from closing it.
  if (m_hFile != hFileNull) Abort();
  if (!CFile::Open(path, openFlags, error)) return FALSE;
  m_pStream = fdopen(m_hFile, kStreamModes[openFlags & 3]);
  if (m_pStream) return TRUE;
  // Taken from errno before CFile::Abort runs, so the close cannot overwrite the error that is
  // reported.
  const CFileException failure = CFileException::FromErrno(errno, m_strFileName);
  CFile::Abort();
  SetLastError(static_cast<DWORD>(failure.m_lOsError));
  if (error) *error = failure;
  return FALSE;
}

// Reads byte by byte from the stream's buffer, so a line may be of any length
// and a CR LF may straddle two refills of that buffer.
BOOL CStdioFile::ReadString(CString& line) {
  CheckStream();
  std::string bytes;
  bool readAnything = false;
  int c = EOF;
  errno = 0;
  while ((c = getc_unlocked(m_pStream)) != EOF) {
    readAnything = true;
    if (c == '\n') break;
    bytes.push_back(static_cast<char>(c));
  }
  if (c == EOF && ferror(m_pStream)) ThrowErrno(ErrnoOr(EIO));
  // Only a CR directly before the LF is dropped; a last line without an LF keeps a trailing CR.
  if (c == '\n' && !bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  line = CString(platform::DecodeAnsi(bytes));
  // An empty line "\n" still returns TRUE with an empty text. FALSE comes only when the file ends
  // before any byte is read.
  return readAnything ? TRUE : FALSE;
}

void CStdioFile::WriteString(const wchar_t* text) {
  CheckStream();
  if (!text) return;
  const std::string bytes = platform::EncodeAnsi(text);
  const std::string onDisk = IsTextMode() ? WithCrLf(bytes) : bytes;
  Write(onDisk.data(), static_cast<UINT>(onDisk.size()));
}

UINT CStdioFile::Read(void* buffer, UINT count) {
  CheckStream();
  errno = 0;
  const std::size_t n = fread(buffer, 1, count, m_pStream);
  if (n < count && ferror(m_pStream)) ThrowErrno(ErrnoOr(EIO));
  return static_cast<UINT>(n);
}

void CStdioFile::Write(const void* buffer, UINT count) {
  CheckStream();
  errno = 0;
  if (fwrite(buffer, 1, count, m_pStream) != count) ThrowErrno(ErrnoOr(ENOSPC));
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
  CheckStream();
  if (from > end) throw CFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER, m_strFileName);
  if (fseeko(m_pStream, static_cast<off_t>(offset), kWhence[from]) != 0) {
    // fseeko reports EINVAL for a position before the start, such as offset -1 from begin.
    if (errno == EINVAL) throw CFileException(CFileException::badSeek, ERROR_NEGATIVE_SEEK, m_strFileName);
    ThrowErrno(errno);
  }
  return GetPosition();
}

ULONGLONG CStdioFile::GetLength() const {
  CheckStream();
  const off_t position = ftello(m_pStream);
  // Measures the length by seeking to the end and then back to the saved position, which leaves
  // the position unchanged.
  if (position < 0 || fseeko(m_pStream, 0, SEEK_END) != 0) ThrowErrno(errno);
  const off_t length = ftello(m_pStream);
  if (length < 0 || fseeko(m_pStream, position, SEEK_SET) != 0) ThrowErrno(errno);
  return static_cast<ULONGLONG>(length);
}

ULONGLONG CStdioFile::GetPosition() const {
  CheckStream();
  const off_t position = ftello(m_pStream);
  if (position < 0) ThrowErrno(errno);
  return static_cast<ULONGLONG>(position);
}

void CStdioFile::SetLength(ULONGLONG length) {
  CheckStream();
  // Buffered writes go out first; otherwise a later flush could write past the new length.
  if (fflush(m_pStream) != 0) ThrowErrno(errno);
  if (::ftruncate(fileno(m_pStream), static_cast<off_t>(length)) != 0) ThrowErrno(errno);
  // Leaves the stream's position at the new length.
  Seek(static_cast<LONGLONG>(length), begin);
}

void CStdioFile::Flush() {
  CheckStream();
  if (fflush(m_pStream) != 0) ThrowErrno(errno);
}

void CStdioFile::Close() {
  if (!m_pStream) return;
  FILE* stream = m_pStream;
  // Cleared before fclose so that a failing close still leaves the object closed and the
  // destructor's Abort does nothing.
  m_pStream = nullptr;
  m_hFile = hFileNull;
  if (fclose(stream) != 0) ThrowErrno(errno);
}

void CStdioFile::Abort() {
  if (!m_pStream) return;
  fclose(m_pStream);
  m_pStream = nullptr;
  m_hFile = hFileNull;
}

void CStdioFile::CheckStream() const {
  if (!m_pStream) throw CFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
}
