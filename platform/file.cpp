/*
 * Implements CFile on POSIX file descriptors. Open turns the access and create bits into open()
 * flags, converts the path with NativePath and refuses folders; on failure it sets the last error
 * and fills a CFileException from errno. Read and Write loop until the full count is done,
 * retrying on EINTR. The other members on an open file first call CheckOpen, and any errno failure
 * is thrown as a CFileException naming the file. Rename and Remove go through MoveFileW and
 * DeleteFileW and throw from the last error.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_api.h"
#include "platform/last_error.h"
#include "platform/paths.h"

namespace {

// Indexed by the access bits of the open flags (3 is not a valid value;
// it opens for reading and writing).
constexpr int kAccessFlags[] = {O_RDONLY, O_WRONLY, O_RDWR, O_RDWR};
// Indexed by CFile::SeekPosition.
constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};

int OsOpenFlags(UINT openFlags) {
  // O_CLOEXEC keeps the descriptor out of child processes after exec.
  int flags = kAccessFlags[openFlags & 3] | O_CLOEXEC;
  if (openFlags & CFile::modeCreate) {
    flags |= O_CREAT;
    // With modeCreate, an existing file is emptied unless modeNoTruncate is also given.
    if (!(openFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
  }
  return flags;
}

bool IsFolder(int fd) {
  struct stat st{};
  return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

// Windows cannot open a folder as a file; neither can we.
int OpenFile(const std::string& native, UINT openFlags) {
  // A new file asks for mode 0666, which the process umask then reduces.
  const int fd = ::open(native.c_str(), OsOpenFlags(openFlags), 0666);
  // A folder can be opened for reading on Linux, so the check has to come after a successful open.
  if (fd < 0 || !IsFolder(fd)) return fd;
  ::close(fd);
  errno = EISDIR;
  return -1;
}

CString LastComponent(const CString& path) {
  const std::wstring& s = path.str();
  const std::size_t sep = s.find_last_of(L"/\\");
  // Both '/' and '\\' count as separators, so Windows-form and native paths both work.
  return CString(sep == std::wstring::npos ? s : s.substr(sep + 1));
}

[[noreturn]] void ThrowLastError(const wchar_t* fileName) {
  const LONG osError = static_cast<LONG>(GetLastError());
  throw CFileException(CFileException::OsErrorToException(osError), osError, fileName);
}

}  // namespace

CFile::CFile(const wchar_t* path, UINT openFlags) {
  CFileException error;
  // The constructor has no other way to report failure, so it throws the filled exception.
  if (!Open(path, openFlags, &error)) throw error;
}

CFile::~CFile() {
  if (m_hFile != hFileNull) ::close(m_hFile);
}

BOOL CFile::Open(const wchar_t* path, UINT openFlags, CFileException* error) {
  // Opening an object that is already open closes its old descriptor without reporting errors.
  if (m_hFile != hFileNull) Abort();
  const CString name(path);
  const int fd = OpenFile(platform::NativePath(name), openFlags);
  if (fd < 0) {
    const CFileException failure = CFileException::FromErrno(errno, name);
    // The last error is taken from the exception, so callers that check GetLastError see the same
    // code.
    SetLastError(static_cast<DWORD>(failure.m_lOsError));
    if (error) *error = failure;
    return FALSE;
  }
  m_hFile = fd;
  m_strFileName = name;
  m_openFlags = openFlags;
  return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
  CheckOpen();
  auto* bytes = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t n = ::read(m_hFile, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowErrno(errno);
    // End of file ends the loop, so fewer than count bytes come back only at the end of the file.
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CFile::Write(const void* buffer, UINT count) {
  CheckOpen();
  const auto* bytes = static_cast<const char*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t n = ::write(m_hFile, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowErrno(errno);
    // A write that moves no bytes is reported as a full disk instead of looping forever.
    if (n == 0) ThrowErrno(ENOSPC);
    done += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  CheckOpen();
  // `from` is checked before it indexes kWhence, which has only three entries.
  if (from > end) throw CFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER, m_strFileName);
  const off_t position = ::lseek(m_hFile, offset, kWhence[from]);
  // lseek gives EINVAL for a position before the start, reported as ERROR_NEGATIVE_SEEK.
  if (position < 0 && errno == EINVAL) {
    throw CFileException(CFileException::badSeek, ERROR_NEGATIVE_SEEK, m_strFileName);
  }
  if (position < 0) ThrowErrno(errno);
  return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const {
  CheckOpen();
  struct stat st{};
  if (fstat(m_hFile, &st) != 0) ThrowErrno(errno);
  return static_cast<ULONGLONG>(st.st_size);
}

ULONGLONG CFile::GetPosition() const {
  CheckOpen();
  const off_t position = ::lseek(m_hFile, 0, SEEK_CUR);
  if (position < 0) ThrowErrno(errno);
  return static_cast<ULONGLONG>(position);
}

// As in MFC, the position moves to the new end.
void CFile::SetLength(ULONGLONG length) {
  CheckOpen();
  if (::ftruncate(m_hFile, static_cast<off_t>(length)) != 0) ThrowErrno(errno);
  Seek(static_cast<LONGLONG>(length), begin);
}

void CFile::Flush() {
  CheckOpen();
  // Pipes and special files cannot be synced; there is nothing to commit.
  if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS) ThrowErrno(errno);
}

void CFile::Close() {
  if (m_hFile == hFileNull) return;
  const int fd = m_hFile;
  // The handle is cleared before close, so even when close fails and throws, the destructor will
  // not close the descriptor again.
  m_hFile = hFileNull;
  // EINTR from close is not reported.
  if (::close(fd) != 0 && errno != EINTR) ThrowErrno(errno);
}

void CFile::Abort() {
  if (m_hFile == hFileNull) return;
  ::close(m_hFile);
  m_hFile = hFileNull;
}

CString CFile::GetFileName() const { return LastComponent(m_strFileName); }

CString CFile::GetFileTitle() const {
  const std::wstring name = LastComponent(m_strFileName).str();
  const std::size_t dot = name.rfind(L'.');
  // A leading dot is not taken as an extension: ".profile" stays whole and "a.tar.gz" gives
  // "a.tar".
  return CString(dot == std::wstring::npos || dot == 0 ? name : name.substr(0, dot));
}

void CFile::Rename(const wchar_t* oldName, const wchar_t* newName) {
  if (!MoveFileW(oldName, newName)) ThrowLastError(oldName);
}

void CFile::Remove(const wchar_t* fileName) {
  if (!DeleteFileW(fileName)) ThrowLastError(fileName);
}

void CFile::ThrowErrno(int err) const { throw CFileException::FromErrno(err, m_strFileName); }

void CFile::CheckOpen() const {
  if (m_hFile == hFileNull) {
    throw CFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
  }
}
