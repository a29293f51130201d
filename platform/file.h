// CFile and CStdioFile: files with MFC's interface over POSIX descriptors.
//
// Paths may use '/' or '\\' (see platform/paths.h). Failing operations throw
// CFileException BY VALUE (MFC throws a pointer): catch it as
// `catch (const CFileException& e)`; there is nothing to Delete().
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>

#include "platform/cstring.h"
#include "platform/types.h"


class CFileException : public std::exception {
 public:
  // MFC's numbering.
  enum Cause : int {
    none = 0,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };

  explicit CFileException(int cause = none, LONG osError = -1, const wchar_t* fileName = nullptr);

  // The cause for a Windows error code (see platform/last_error.h).
  static int OsErrorToException(LONG osError);
  // Builds the exception for a failed call: m_lOsError is the Windows code for
  // err (ERROR_PATH_NOT_FOUND when the folder of fileName is missing).
  static CFileException FromErrno(int err, const CString& fileName);

  // "<what went wrong>: <file>" into buffer; FALSE when there is no buffer.
  BOOL GetErrorMessage(wchar_t* buffer, UINT maxChars, UINT* helpContext = nullptr) const;
  const char* what() const noexcept override;

  int m_cause;
  LONG m_lOsError;  // a Windows error code, -1 when there is none
  CString m_strFileName;
};

class CFile {
 public:
  // Open flags, with their Windows values. Sharing flags are accepted and
  // ignored; every descriptor is opened close-on-exec.
  static constexpr UINT modeRead = 0x0000;
  static constexpr UINT modeWrite = 0x0001;
  static constexpr UINT modeReadWrite = 0x0002;
  static constexpr UINT shareCompat = 0x0000;
  static constexpr UINT shareExclusive = 0x0010;
  static constexpr UINT shareDenyWrite = 0x0020;
  static constexpr UINT shareDenyRead = 0x0030;
  static constexpr UINT shareDenyNone = 0x0040;
  static constexpr UINT modeNoInherit = 0x0080;
  static constexpr UINT modeCreate = 0x1000;
  static constexpr UINT modeNoTruncate = 0x2000;
  static constexpr UINT typeText = 0x4000;
  static constexpr UINT typeBinary = 0x8000;

  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  static constexpr int hFileNull = -1;

  CFile() = default;
  // Opens or throws CFileException.
  CFile(const wchar_t* path, UINT openFlags);
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Without modeCreate the file must exist; modeCreate truncates unless
  // modeNoTruncate is given. A folder cannot be opened (accessDenied).
  // On failure fills *error (when given), sets the last error, returns FALSE.
  virtual BOOL Open(const wchar_t* path, UINT openFlags, CFileException* error = nullptr);

  // Returns the bytes read; fewer than count only at the end of the file.
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  // Returns the new position; a position before the start throws badSeek.
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetLength() const;
  virtual ULONGLONG GetPosition() const;
  virtual void SetLength(ULONGLONG length);
  // Commits written data to the disk.
  virtual void Flush();
  // Close throws when the system reports a failure; Abort never throws.
  virtual void Close();
  virtual void Abort();

  // The path as given to Open, its last component, and that without extension.
  CString GetFilePath() const { return m_strFileName; }
  CString GetFileName() const;
  CString GetFileTitle() const;

  // Fails (throws) when newName exists: an existing file is never replaced.
  static void Rename(const wchar_t* oldName, const wchar_t* newName);
  static void Remove(const wchar_t* fileName);

  int m_hFile = hFileNull;  // the descriptor

 protected:
  // Throws the exception for the errno of a failed call on this file.
  [[noreturn]] void ThrowErrno(int err) const;
  void CheckOpen() const;

  CString m_strFileName;
  UINT m_openFlags = 0;
};

// A CFile read and written through a stdio stream, line by line.
// Text mode (the default unless typeBinary is given) writes each '\n' of
// WriteString as CR LF; ReadString accepts LF and CR LF in both modes.
// Lines are 8-bit text, decoded and encoded with platform::DecodeAnsi/EncodeAnsi.
// Read and Write move bytes unchanged in either mode.
class CStdioFile : public CFile {
 public:
  CStdioFile() = default;
  CStdioFile(const wchar_t* path, UINT openFlags);  // throws CFileException
  ~CStdioFile() override;

  BOOL Open(const wchar_t* path, UINT openFlags, CFileException* error = nullptr) override;

  // The next line without its line ending; FALSE at the end of the file.
  virtual BOOL ReadString(CString& line);
  virtual void WriteString(const wchar_t* text);

  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetLength() const override;
  ULONGLONG GetPosition() const override;
  void SetLength(ULONGLONG length) override;
  // Hands buffered data to the system (no disk commit, as in MFC).
  void Flush() override;
  void Close() override;
  void Abort() override;

  FILE* m_pStream = nullptr;

 private:
  bool IsTextMode() const { return (m_openFlags & typeBinary) == 0; }
  void CheckStream() const;
};
