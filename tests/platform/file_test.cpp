/*
 * Tests the program's Windows-style file layer as it runs on a POSIX system: CFile and CStdioFile,
 * the Win32-named file functions, path conversion and CFileFind. Each TEST_F gets a fresh folder
 * from TempFolder. The code under test reaches that folder through backslash paths from Path,
 * while the standard library prepares and checks the same files through Native. Most tests are
 * tables: a local Case struct holds inputs and expected results, and a loop with SCOPED_TRACE runs
 * each row so a failure names its row. A call whose failure is checked is preceded by
 * SetLastError, so the code read back is the one that call left.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/file.h"
#include "platform/file_api.h"
#include "platform/file_find.h"
#include "platform/last_error.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards. Files are prepared and checked
// with the standard library so the code under test does not check itself.
class TempFolder : public ::testing::Test {
 protected:
  // mkdtemp replaces the trailing XXXXXX in place, so the pattern string's own buffer is passed
  // through data() and afterwards holds the created folder's name; if creation fails, ASSERT_NE
  // ends SetUp and m_dir stays empty.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "varlo-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
  }
  void TearDown() override {
    // The error_code overload reports a failed removal in ignored instead of throwing from
    // TearDown.
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
  }

  // The POSIX spelling, joined with a forward slash, for the standard-library side of a check.
  std::string Native(const std::string& name) const { return m_dir + "/" + name; }
  // The program's own spelling of a path below the folder, with backslashes.
  CString Path(const wchar_t* name) const { return platform::FromNativePath(m_dir) + L"\\" + name; }

  // Binary mode writes the bytes exactly, with no newline translation, and creates or truncates
  // the file.
  void WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Native(name), std::ios::binary);
    out << bytes;
  }
  // Reads every byte back unchanged; a file that cannot be opened yields an empty string.
  std::string ReadBytes(const std::string& name) const {
    std::ifstream in(Native(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string m_dir;
};

// Reads a whole file back through CFile.
std::string ReadWithCFile(const CString& path) {
  // The constructor form throws on failure instead of returning; the buffer is sized from
  // GetLength, and the Read must fill all of it.
  CFile file(path, CFile::modeRead);
  std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
  EXPECT_EQ(file.Read(bytes.data(), static_cast<UINT>(bytes.size())), bytes.size());
  return bytes;
}

// Reads lines until ReadString reports the end, then checks that reaching the end clears the
// output string and that a second call also reports the end.
std::vector<CString> ReadAllLines(const CString& path) {
  CStdioFile file(path, CFile::modeRead);
  std::vector<CString> lines;
  CString line;
  while (file.ReadString(line)) lines.push_back(line);
  EXPECT_TRUE(line.IsEmpty());
  EXPECT_FALSE(file.ReadString(line));
  return lines;
}

// ---------------------------------------------------------------- CStdioFile

using StdioFileTest = TempFolder;

// Mode 0 writes like typeText, turning each \n into \r\n, while typeBinary writes \n unchanged;
// text is encoded as UTF-8, so é becomes C3 A9 and the euro sign becomes E2 82 AC.
TEST_F(StdioFileTest, WriteStringEndsLinesByMode) {
  struct Case {
    UINT mode;
    const wchar_t* text;
    std::string bytes;
  };
  const Case cases[] = {
      {0, L"one\ntwo\n", "one\r\ntwo\r\n"},
      {CFile::typeText, L"a\n\nb", "a\r\n\r\nb"},
      {CFile::typeBinary, L"one\ntwo\n", "one\ntwo\n"},
      {0, L"caf\u00e9 \u20ac\n", "caf\xC3\xA9 \xE2\x82\xAC\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    // Every row reuses one path, and modeCreate truncates what the previous row wrote.
    const CString path = Path(L"out.txt");
    {
      // The inner block closes the file before ReadWithCFile reads it back.
      CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | c.mode);
      file.WriteString(c.text);
    }
    EXPECT_EQ(ReadWithCFile(path), c.bytes);
  }
}

TEST_F(StdioFileTest, ReadStringAcceptsEveryLineEnding) {
  const std::string longLine(10000, 'x');
  // Covers LF, CRLF, empty lines in both styles, a lone CR that stays inside its line instead of
  // ending it, and a 10000-character line. It also covers the byte E9, which is not valid UTF-8
  // and is read as the ANSI é, and a last line with no terminator.
  WriteBytes("in.txt", "lf\ncrlf\r\n\n\r\nlone\rcr\n" + longLine + "\r\ncaf\xE9\nlast");
  const std::vector<CString> expected = {
      L"lf", L"crlf", L"", L"", L"lone\rcr", CString(std::wstring(10000, L'x')), L"caf\u00e9", L"last"};
  EXPECT_EQ(ReadAllLines(Path(L"in.txt")), expected);
}

TEST_F(StdioFileTest, ReadStringCopesWithLinesAroundBufferSizes) {
  // Lengths sit on and beside powers of two, so with the two-byte CRLF some line end falls just
  // before, on or across each such boundary in the file.
  const int lengths[] = {1, 254, 255, 256, 511, 512, 1023, 1024, 4094, 4095, 4096, 4097, 8191, 8192, 65535, 65536};
  std::string bytes;
  std::vector<CString> expected;
  for (int length : lengths) {
    bytes += std::string(static_cast<std::size_t>(length), 'a') + "\r\n";
    expected.push_back(CString(std::wstring(static_cast<std::size_t>(length), L'a')));
  }
  WriteBytes("in.txt", bytes);
  EXPECT_EQ(ReadAllLines(Path(L"in.txt")), expected);
}

TEST_F(StdioFileTest, LinesWrittenAndReadInOneFileRoundTrip) {
  // In text mode WriteString stores \r\n, and in binary mode a bare \n; ReadString must strip
  // either one, and the non-ASCII line must come back as written.
  for (UINT type : {CFile::typeText, CFile::typeBinary}) {
    CStdioFile file(Path(L"both.txt"), CFile::modeCreate | CFile::modeReadWrite | type);
    file.WriteString(L"first\n\u00e9t\u00e9\n");
    file.WriteString(L"third");
    // The file is written and then read while still open; the seek back to the start comes before
    // the first ReadString.
    file.SeekToBegin();
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"first");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"\u00e9t\u00e9");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"third");
    // third had no newline but is still returned as a line; only the following call reports the
    // end.
    EXPECT_FALSE(file.ReadString(line));
  }
}

// ---------------------------------------------------------------- CFile

using CFileTest = TempFolder;

// Each row says whether f.bin exists beforehand (holding the five bytes of hello), whether Open
// succeeds, and the length it then sees. A length of 5 means the content was kept; 0 means the
// file was created or truncated. For example, modeWrite alone keeps hello, while adding modeCreate
// empties it unless modeNoTruncate is also given.
TEST_F(CFileTest, OpenFlagsDecideCreationAndTruncation) {
  struct Case {
    const char* name;
    bool exists;
    UINT flags;
    bool opens;
    ULONGLONG length;
  };
  const Case cases[] = {
      {"read missing", false, CFile::modeRead, false, 0},
      {"write missing", false, CFile::modeWrite, false, 0},
      {"create missing", false, CFile::modeCreate | CFile::modeWrite, true, 0},
      {"create truncates", true, CFile::modeCreate | CFile::modeWrite, true, 0},
      {"create keeps", true, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite, true, 5},
      {"create or open missing", false, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, true, 0},
      {"read existing", true, CFile::modeRead | CFile::shareDenyWrite, true, 5},
      {"write existing keeps", true, CFile::modeWrite, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a known state; removing a missing file just returns false.
    fs::remove(Native("f.bin"));
    if (c.exists) WriteBytes("f.bin", "hello");
    CFile file;
    EXPECT_EQ(file.Open(Path(L"f.bin"), c.flags), c.opens ? TRUE : FALSE);
    // m_hFile must be hFileNull exactly when Open failed.
    EXPECT_EQ(file.m_hFile != CFile::hFileNull, c.opens);
    // A failed Open must not leave a new file behind.
    EXPECT_EQ(fs::exists(Native("f.bin")), c.exists || c.opens);
    if (c.opens) {
      EXPECT_EQ(file.GetLength(), c.length);
    }
  }
}

// Covers three ways a read-open fails: a missing file, a missing folder on the path, and a folder
// opened as a file. Each must map to its CFileException cause and keep the Windows error code.
TEST_F(CFileTest, FailedOpenDescribesTheCause) {
  fs::create_directory(Native("folder"));
  struct Case {
    const wchar_t* name;
    int cause;
    DWORD osError;
  };
  const Case cases[] = {
      {L"missing.txt", CFileException::fileNotFound, ERROR_FILE_NOT_FOUND},
      {L"nowhere\\missing.txt", CFileException::badPath, ERROR_PATH_NOT_FOUND},
      {L"folder", CFileException::accessDenied, ERROR_ACCESS_DENIED},
  };
  for (const Case& c : cases) {
    const CString path = Path(c.name);
    SCOPED_TRACE(path.ToUtf8());
    CFile file;
    CFileException error;
    // Cleared first, so the GetLastError check below can only pass if Open set the code.
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(file.Open(path, CFile::modeRead, &error));
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
    EXPECT_EQ(error.m_cause, c.cause);
    EXPECT_EQ(error.m_lOsError, static_cast<LONG>(c.osError));
    // The exception names the path exactly as it was passed, backslashes included.
    EXPECT_EQ(error.m_strFileName, path);
    EXPECT_EQ(GetLastError(), c.osError);
    // The constructor form must throw the same cause instead of returning.
    try {
      CFile thrown(path, CFile::modeRead);
      ADD_FAILURE() << "no exception";
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, c.cause);
      EXPECT_EQ(e.m_strFileName, path);
    }
  }
}

// CStdioFile replaces every byte operation, so both classes run the same steps.
TEST_F(CFileTest, ReadWriteSeekAndLengthInBothClasses) {
  // Both objects are used through a CFile pointer, so every call goes to whichever class the maker
  // built.
  const std::function<std::unique_ptr<CFile>()> makers[] = {
      [] { return std::make_unique<CFile>(); },
      [] { return std::make_unique<CStdioFile>(); },
  };
  for (const auto& make : makers) {
    std::unique_ptr<CFile> file = make();
    ASSERT_TRUE(file->Open(Path(L"data.bin"), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    file->Write("0123456789", 10);
    EXPECT_EQ(file->GetLength(), 10u);
    EXPECT_EQ(file->GetPosition(), 10u);
    // With a length of 10, an offset of -3 from the end gives position 7.
    EXPECT_EQ(file->Seek(-3, CFile::end), 7u);
    char buffer[8] = {};
    // Asking for 8 bytes at position 7 returns only the 3 that remain; a read at the end returns 0
    // rather than throwing.
    EXPECT_EQ(file->Read(buffer, 8), 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_EQ(file->Read(buffer, 8), 0u);
    file->SeekToBegin();
    // From the start, +2 gives position 2, so the three bytes read are 234 and the position
    // becomes 5.
    EXPECT_EQ(file->Seek(2, CFile::current), 2u);
    EXPECT_EQ(file->Read(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "234");
    // The file shrinks to 4 bytes, below the position of 5, and the position then reads as 4.
    file->SetLength(4);
    EXPECT_EQ(file->GetLength(), 4u);
    EXPECT_EQ(file->GetPosition(), 4u);
    EXPECT_EQ(file->SeekToEnd(), 4u);
    try {
      // A negative absolute offset must throw badSeek instead of moving.
      file->Seek(-1, CFile::begin);
      ADD_FAILURE() << "no exception";
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, CFileException::badSeek);
    }
    file->Flush();
    file->Close();
    EXPECT_EQ(file->m_hFile, CFile::hFileNull);
    // After Close, the disk holds the truncated content.
    EXPECT_EQ(ReadBytes("data.bin"), "0123");
    try {
      // Any byte operation on a closed object throws invalidFile.
      file->Read(buffer, 1);
      ADD_FAILURE() << "no exception";
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, CFileException::invalidFile);
    }
  }
}

// fcntl with F_GETFD returns -1 for a descriptor that is not open, so it shows whether the
// descriptor held in m_hFile was closed when the object was destroyed through its CFile pointer.
TEST_F(CFileTest, DestructorClosesTheDescriptor) {
  for (bool stdio : {false, true}) {
    int fd = -1;
    {
      std::unique_ptr<CFile> file = stdio ? std::make_unique<CStdioFile>() : std::make_unique<CFile>();
      ASSERT_TRUE(file->Open(Path(L"f.txt"), CFile::modeCreate | CFile::modeWrite));
      fd = file->m_hFile;
      ASSERT_NE(fcntl(fd, F_GETFD), -1);
    }
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
  }
}

// A backslash path with a non-ASCII name must reach a real file; GetFileName keeps the part after
// the last backslash, and GetFileTitle also drops the extension.
TEST_F(CFileTest, BackslashPathsReachNativeFiles) {
  ASSERT_TRUE(CreateDirectoryW(Path(L"IMG"), nullptr));
  const CString path = Path(L"IMG\\Caf\u00e9.kvtprconf");
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write("x", 1);
    EXPECT_EQ(file.GetFilePath(), path);
    EXPECT_EQ(file.GetFileName(), L"Caf\u00e9.kvtprconf");
    EXPECT_EQ(file.GetFileTitle(), L"Caf\u00e9");
  }
  // On disk, the backslash became a slash and é became the UTF-8 bytes C3 A9.
  EXPECT_EQ(ReadBytes("IMG/Caf\xC3\xA9.kvtprconf"), "x");
  // Forward and back slashes may be mixed in one path.
  const CString mixed = platform::FromNativePath(m_dir) + L"/IMG\\Caf\u00e9.kvtprconf";
  EXPECT_EQ(GetFileAttributesW(mixed), FILE_ATTRIBUTE_NORMAL);
}

// Rename must refuse an existing target, reporting accessDenied with ERROR_ALREADY_EXISTS and the
// source name, and must leave both files as they were.
TEST_F(CFileTest, RenameNeverReplacesAnExistingFile) {
  WriteBytes("old.txt", "old");
  WriteBytes("new.txt", "new");
  try {
    CFile::Rename(Path(L"old.txt"), Path(L"new.txt"));
    ADD_FAILURE() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    EXPECT_EQ(e.m_lOsError, static_cast<LONG>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(e.m_strFileName, Path(L"old.txt"));
  }
  EXPECT_EQ(ReadBytes("old.txt"), "old");
  EXPECT_EQ(ReadBytes("new.txt"), "new");

  // With the target gone, the same Rename succeeds and moves the content.
  fs::remove(Native("new.txt"));
  CFile::Rename(Path(L"old.txt"), Path(L"new.txt"));
  EXPECT_FALSE(fs::exists(Native("old.txt")));
  EXPECT_EQ(ReadBytes("new.txt"), "old");

  // old.txt no longer exists, so renaming it again throws fileNotFound.
  try {
    CFile::Rename(Path(L"old.txt"), Path(L"other.txt"));
    ADD_FAILURE() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  }
}

TEST_F(CFileTest, RemoveDeletesOrThrows) {
  WriteBytes("gone.txt", "x");
  CFile::Remove(Path(L"gone.txt"));
  EXPECT_FALSE(fs::exists(Native("gone.txt")));
  try {
    CFile::Remove(Path(L"gone.txt"));
    ADD_FAILURE() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    // The message written into the 128-character buffer must name the file.
    wchar_t message[128];
    EXPECT_TRUE(e.GetErrorMessage(message, 128));
    EXPECT_NE(std::wstring(message).find(L"gone.txt"), std::wstring::npos);
  }
}

// ---------------------------------------------------------------- Win32 functions

using FileApiTest = TempFolder;

// Each row calls one Win32-named function, which must return FALSE and leave the listed code; the
// lambdas capture by reference so they can call Path. CopyFileW with TRUE refuses an existing
// target with ERROR_FILE_EXISTS, while MoveFileW onto a file or folder gives ERROR_ALREADY_EXISTS.
TEST_F(FileApiTest, FailuresSetWindowsErrorCodes) {
  WriteBytes("file.txt", "abc");
  WriteBytes("other.txt", "xyz");
  fs::create_directory(Native("folder"));
  struct Case {
    const char* name;
    std::function<BOOL()> call;
    DWORD error;
  };
  const Case cases[] = {
      {"delete missing", [&] { return DeleteFileW(Path(L"missing")); }, ERROR_FILE_NOT_FOUND},
      {"delete in missing folder", [&] { return DeleteFileW(Path(L"no\\missing")); }, ERROR_PATH_NOT_FOUND},
      {"delete folder", [&] { return DeleteFileW(Path(L"folder")); }, ERROR_ACCESS_DENIED},
      {"move onto file", [&] { return MoveFileW(Path(L"file.txt"), Path(L"other.txt")); }, ERROR_ALREADY_EXISTS},
      {"move onto folder", [&] { return MoveFileW(Path(L"file.txt"), Path(L"folder")); }, ERROR_ALREADY_EXISTS},
      {"move missing", [&] { return MoveFileW(Path(L"missing"), Path(L"x")); }, ERROR_FILE_NOT_FOUND},
      {"move into missing folder", [&] { return MoveFileW(Path(L"file.txt"), Path(L"no\\x")); }, ERROR_PATH_NOT_FOUND},
      {"copy onto existing", [&] { return CopyFileW(Path(L"file.txt"), Path(L"other.txt"), TRUE); }, ERROR_FILE_EXISTS},
      {"copy missing", [&] { return CopyFileW(Path(L"missing"), Path(L"x"), FALSE); }, ERROR_FILE_NOT_FOUND},
      {"copy onto itself", [&] { return CopyFileW(Path(L"file.txt"), Path(L"file.txt"), FALSE); }, ERROR_SHARING_VIOLATION},
      {"create existing folder", [&] { return CreateDirectoryW(Path(L"folder"), nullptr); }, ERROR_ALREADY_EXISTS},
      {"create in missing folder", [&] { return CreateDirectoryW(Path(L"no\\sub"), nullptr); }, ERROR_PATH_NOT_FOUND},
      {"remove missing folder", [&] { return RemoveDirectoryW(Path(L"missing")); }, ERROR_FILE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(c.call());
    EXPECT_EQ(GetLastError(), c.error);
  }
  // None of the failed calls may have changed the two files.
  EXPECT_EQ(ReadBytes("file.txt"), "abc");
  EXPECT_EQ(ReadBytes("other.txt"), "xyz");
}

// A camera's card is another file system: a file moves there as a copy,
// which replaces nothing, and the source goes.
TEST_F(FileApiTest, AFileMovesToAnotherFileSystem) {
  // The process id keeps this folder's name apart from other test runs.
  const fs::path other = fs::path("/dev/shm") / ("varlo-move-" + std::to_string(::getpid()));
  struct stat here{}, there{};
  // Native("") names the temp folder itself; an equal st_dev means /dev/shm is on the same file
  // system, so there is nothing to test.
  if (::stat(Native("").c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev) {
    GTEST_SKIP() << "no second file system at hand";
  }
  fs::create_directories(other);
  // The target is an absolute POSIX path decoded from UTF-8, not one built by Path.
  const CString target(platform::DecodeUtf8((other / "card.bin").string()));
  WriteBytes("file.bin", "firmware");
  EXPECT_TRUE(MoveFileW(Path(L"file.bin"), target));
  EXPECT_FALSE(fs::exists(Native("file.bin")));
  std::ifstream moved(other / "card.bin");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), "firmware");

  WriteBytes("again.bin", "newer");
  SetLastError(0);
  // A second move onto the same target fails even across file systems, and the source stays in
  // place.
  EXPECT_FALSE(MoveFileW(Path(L"again.bin"), target));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_TRUE(fs::exists(Native("again.bin")));
  // other lies outside m_dir, so TearDown would not remove it.
  fs::remove_all(other);
}

TEST_F(FileApiTest, SuccessfulCallsChangeTheDisk) {
  WriteBytes("file.txt", "abc");
  // TRUE refuses an existing target, but copy.txt does not exist yet; the copy also carries over
  // the modification time.
  EXPECT_TRUE(CopyFileW(Path(L"file.txt"), Path(L"copy.txt"), TRUE));
  EXPECT_EQ(ReadBytes("copy.txt"), "abc");
  EXPECT_EQ(fs::last_write_time(Native("copy.txt")), fs::last_write_time(Native("file.txt")));
  WriteBytes("big.bin", std::string(200000, 'z'));
  // FALSE lets the larger file replace copy.txt completely.
  EXPECT_TRUE(CopyFileW(Path(L"big.bin"), Path(L"copy.txt"), FALSE));
  EXPECT_EQ(ReadBytes("copy.txt"), std::string(200000, 'z'));

  EXPECT_TRUE(MoveFileW(Path(L"copy.txt"), Path(L"moved.txt")));
  EXPECT_FALSE(fs::exists(Native("copy.txt")));
  EXPECT_TRUE(fs::exists(Native("moved.txt")));
  EXPECT_TRUE(DeleteFileW(Path(L"moved.txt")));
  EXPECT_FALSE(fs::exists(Native("moved.txt")));

  EXPECT_TRUE(CreateDirectoryW(Path(L"made"), nullptr));
  EXPECT_TRUE(fs::is_directory(Native("made")));

  struct Case {
    const wchar_t* name;
    DWORD attributes;
  };
  // A folder, a plain file and a missing name give DIRECTORY, NORMAL and INVALID_FILE_ATTRIBUTES;
  // PathFileExistsW must be true exactly when the attributes are valid.
  const Case cases[] = {
      {L"made", FILE_ATTRIBUTE_DIRECTORY},
      {L"file.txt", FILE_ATTRIBUTE_NORMAL},
      {L"missing", INVALID_FILE_ATTRIBUTES},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetFileAttributesW(Path(c.name)), c.attributes);
    EXPECT_EQ(PathFileExistsW(Path(c.name)), c.attributes != INVALID_FILE_ATTRIBUTES);
  }
  EXPECT_TRUE(RemoveDirectoryW(Path(L"made")));
  EXPECT_FALSE(fs::exists(Native("made")));
}

TEST_F(FileApiTest, WfopenSOpensStreamsWithoutTranslation) {
  // Any non-null start value works here, since it is never dereferenced; the pointer's own address
  // is one at hand.
  FILE* stream = reinterpret_cast<FILE*>(&stream);  // must be reset on failure
  // Failures return an errno value rather than setting a last-error code.
  EXPECT_EQ(_wfopen_s(&stream, Path(L"missing.bin"), L"rb"), ENOENT);
  EXPECT_EQ(stream, nullptr);

  ASSERT_EQ(_wfopen_s(&stream, Path(L"data.bin"), L"wb"), 0);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(fwrite("a\nb\r\n", 1, 5, stream), 5u);
  fclose(stream);
  EXPECT_EQ(ReadBytes("data.bin"), "a\nb\r\n");

  // Even text mode with a UTF-8 encoding opens the stream raw: the length is 5, and \r\n comes
  // back unchanged.
  ASSERT_EQ(_wfopen_s(&stream, Path(L"data.bin"), L"rt, ccs=UTF-8"), 0);
  char buffer[8] = {};
  ASSERT_EQ(fseek(stream, 0, SEEK_END), 0);
  EXPECT_EQ(ftell(stream), 5);
  ASSERT_EQ(fseek(stream, 0, SEEK_SET), 0);
  EXPECT_EQ(fread(buffer, 1, sizeof buffer, stream), 5u);
  EXPECT_EQ(std::string(buffer, 5), "a\nb\r\n");
  fclose(stream);

  // An unknown mode gives EINVAL and opening a folder gives EACCES; both leave the stream reset to
  // null.
  EXPECT_EQ(_wfopen_s(&stream, Path(L"data.bin"), L"q"), EINVAL);
  EXPECT_EQ(stream, nullptr);
  EXPECT_EQ(_wfopen_s(&stream, platform::FromNativePath(m_dir), L"rb"), EACCES);
  EXPECT_EQ(stream, nullptr);
}

// ---------------------------------------------------------------- paths

TEST(PathsTest, NativePathUsesSlashesAndUtf8) {
  // Backslashes become slashes, forward slashes and spaces stay, é becomes C3 A9, and an empty
  // path stays empty.
  struct Case {
    const wchar_t* path;
    const char* native;
  };
  const Case cases[] = {
      {L"IMG\\VARLOHelmetsDeviceManager.kvtprconf", "IMG/VARLOHelmetsDeviceManager.kvtprconf"},
      {L"MISC/version.conf", "MISC/version.conf"},
      {L"/opt/app\\a b\\caf\u00e9.txt", "/opt/app/a b/caf\xC3\xA9.txt"},
      {L"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::NativePath(c.path), c.native);
}

TEST(PathsTest, ProgramFolderAndModuleFileName) {
  // On Linux, /proc/self/exe links to the running executable, so its folder with a trailing slash
  // is what ProgramFolder must return.
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  const CString folder = platform::FromNativePath(exe.parent_path().string() + "/");
  EXPECT_EQ(platform::ProgramFolder(), folder);

  wchar_t buffer[4096];
  // The return value is the character count without the terminator.
  const DWORD length = GetModuleFileNameW(nullptr, buffer, 4096);
  EXPECT_EQ(CString(buffer), platform::FromNativePath(exe.string()));
  EXPECT_EQ(length, static_cast<DWORD>(wcslen(buffer)));

  SetLastError(ERROR_SUCCESS);
  // With room for 5 characters, the buffer gets the first 4 plus a terminator, the return value
  // equals the buffer size, and the last error is ERROR_INSUFFICIENT_BUFFER.
  EXPECT_EQ(GetModuleFileNameW(nullptr, buffer, 5), 5u);
  EXPECT_EQ(CString(buffer), platform::FromNativePath(exe.string().substr(0, 4)));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);

  // The override also moves the path GetModuleFileNameW reports, which keeps the executable's own
  // file name; an empty string restores the real folder so later tests see it.
  platform::SetProgramFolderForTests(L"/srv/varlo");
  EXPECT_EQ(platform::ProgramFolder(), L"/srv/varlo/");
  GetModuleFileNameW(nullptr, buffer, 4096);
  EXPECT_EQ(CString(buffer), L"/srv/varlo/" + platform::FromNativePath(exe.filename().string()));
  platform::SetProgramFolderForTests(L"");
  EXPECT_EQ(platform::ProgramFolder(), folder);
}

// ---------------------------------------------------------------- CFileFind

TEST(FileFindTest, WildcardMatching) {
  // Matching is case-sensitive and covers the whole name; *.* also matches names without a dot,
  // and noext.* matches noext. ? takes exactly one character, é included, and * must backtrack:
  // the first bc in abcbc is not at the end, so the star has to take abc.
  struct Case {
    const wchar_t* name;
    const wchar_t* pattern;
    bool matches;
  };
  const Case cases[] = {
      {L"a.txt", L"*.txt", true},      {L"a.txt", L"*.TXT", false},   {L"x.txt.bak", L"*.txt", false},
      {L"noext", L"*.*", true},        {L".", L"*.*", true},          {L"noext", L"noext.*", true},
      {L"noext", L"*.txt", false},     {L"a.b.c", L"*.c", true},      {L"abc", L"a?c", true},
      {L"ac", L"a?c", false},          {L"abcbc", L"*bc", true},      {L"abcbd", L"*bc", false},
      {L"ab", L"a*b*", true},          {L"abc", L"abc", true},        {L"abcd", L"abc", false},
      {L"caf\u00e9", L"caf?", true},  {L"aXbXc", L"a*b*c", true},    {L"abc", L"**c", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::MatchesWildcard(c.name, c.pattern), c.matches)
        << CString(c.name).ToUtf8() << " ~ " << CString(c.pattern).ToUtf8();
  }
}

using FileFindFolderTest = TempFolder;

// FindFile only starts the search. Each FindNextFile loads the next entry and returns FALSE when
// that entry is the last one, so the name is collected after every call, including the final one.
// A failing FindFile leaves the list empty.
std::vector<CString> FindAll(const CString& pattern) {
  std::vector<CString> names;
  CFileFind find;
  BOOL more = find.FindFile(pattern);
  while (more) {
    more = find.FindNextFile();
    names.push_back(find.GetFileName());
  }
  return names;
}

TEST_F(FileFindFolderTest, ListsMatchingEntriesInOrder) {
  // The files are written out of order, and A.TXT sits beside a.txt, which a case-sensitive file
  // system keeps apart.
  for (const char* name : {"b.txt", "a.txt", "A.TXT", "c.log", "noext"}) WriteBytes(name, "x");
  fs::create_directory(Native("sub"));
  const CString dir = platform::FromNativePath(m_dir);
  struct Case {
    const wchar_t* pattern;
    std::vector<CString> names;
  };
  // Names come back with . and .. first and the rest in ordinal order, uppercase before lowercase.
  // Both separators work before the pattern, and a missing folder simply gives no names.
  const Case cases[] = {
      {L"\\*.*", {L".", L"..", L"A.TXT", L"a.txt", L"b.txt", L"c.log", L"noext", L"sub"}},
      {L"/*", {L".", L"..", L"A.TXT", L"a.txt", L"b.txt", L"c.log", L"noext", L"sub"}},
      {L"\\*.txt", {L"a.txt", L"b.txt"}},
      {L"/?.log", {L"c.log"}},
      {L"\\s*", {L"sub"}},
      {L"\\noext", {L"noext"}},
      {L"\\*.zzz", {}},
      {L"\\missing\\*.*", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.pattern).ToUtf8());
    EXPECT_EQ(FindAll(dir + c.pattern), c.names);
  }
}

// Walks the FindNextFile return protocol across two matches and reads the getters on the last one.
TEST_F(FileFindFolderTest, FindNextFileProtocolAndGetters) {
  WriteBytes("a.txt", "1");
  WriteBytes("b.txt", "333");
  fs::create_directory(Native("sub"));
  const CString dir = platform::FromNativePath(m_dir);

  CFileFind find;
  ASSERT_TRUE(find.FindFile(dir + L"\\*.txt"));
  // FindFile alone loads no entry, so the name is still empty.
  EXPECT_EQ(find.GetFileName(), L"");
  EXPECT_TRUE(find.FindNextFile());
  EXPECT_EQ(find.GetFileName(), L"a.txt");
  // FALSE here does not mean nothing was found: b.txt, the last match, is now loaded.
  EXPECT_FALSE(find.FindNextFile());
  EXPECT_EQ(find.GetFileName(), L"b.txt");
  EXPECT_EQ(find.GetFileTitle(), L"b");
  // GetRoot ends with the separator the pattern used.
  EXPECT_EQ(find.GetRoot(), dir + L"\\");
  EXPECT_EQ(find.GetFilePath(), dir + L"\\b.txt");
  EXPECT_EQ(find.GetLength(), 3u);
  EXPECT_FALSE(find.IsDirectory());
  EXPECT_FALSE(find.IsDots());
  // Further calls keep returning FALSE and leave the last entry in place.
  EXPECT_FALSE(find.FindNextFile());
  EXPECT_EQ(find.GetFileName(), L"b.txt");

  ASSERT_TRUE(find.FindFile(dir + L"/*"));
  find.FindNextFile();
  EXPECT_EQ(find.GetFileName(), L".");
  EXPECT_TRUE(find.IsDots());
  EXPECT_TRUE(find.IsDirectory());
  while (find.FindNextFile()) {
  }
  EXPECT_EQ(find.GetFileName(), L"sub");
  EXPECT_TRUE(find.IsDirectory());
  EXPECT_FALSE(find.IsDots());

  // Close drops the search, so FindNextFile fails and the name is cleared.
  find.Close();
  EXPECT_FALSE(find.FindNextFile());
  EXPECT_EQ(find.GetFileName(), L"");
}

TEST_F(FileFindFolderTest, FailuresSetLastError) {
  const CString dir = platform::FromNativePath(m_dir);
  CFileFind find;
  // A missing folder gives ERROR_PATH_NOT_FOUND, while an existing folder with no match gives
  // ERROR_FILE_NOT_FOUND.
  EXPECT_FALSE(find.FindFile(dir + L"\\missing\\*.*"));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(find.FindFile(dir + L"\\*.txt"));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // After a failed FindFile there is nothing to step through.
  EXPECT_FALSE(find.FindNextFile());
}

TEST_F(FileFindFolderTest, RelativePatternGetsAnAbsoluteRoot) {
  WriteBytes("a.txt", "1");
  const fs::path previous = fs::current_path();
  // The relative pattern is resolved against the current folder when FindFile runs, so the root
  // stays correct after the folder is changed back.
  fs::current_path(m_dir);
  CFileFind find;
  const BOOL found = find.FindFile(L"*.txt");
  // Restored before the assertion, so a failure does not leave the process inside a folder that
  // TearDown deletes.
  fs::current_path(previous);
  ASSERT_TRUE(found);
  find.FindNextFile();
  // canonical resolves any symbolic link in the temp path, so the expected path matches the
  // resolved current folder the root was built from.
  const std::string expected = fs::canonical(m_dir).string() + "/a.txt";
  EXPECT_EQ(find.GetFilePath(), platform::FromNativePath(expected));
}

}  // namespace
