// The handle table shared by every kind of handle, and CreateFileW on files
// and device paths.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/file_handle.h"
#include "platform/last_error.h"
#include "platform/thread.h"

namespace {

namespace fs = std::filesystem;

// The thread handle is waited on, used for calls it does not support, then closed, so the loop
// below can retry its stale value next to null and INVALID_HANDLE_VALUE.
TEST(DeviceHandles, NullInvalidAndClosedHandlesFailEveryCall) {
  HANDLE h = CreateThread(nullptr, 0, [](void*) -> DWORD { return 3; }, nullptr, 0, nullptr);
  ASSERT_NE(nullptr, h);
  // WAIT_OBJECT_0 comes back once the thread function returns; the handle stays open until the
  // CloseHandle further down.
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(h, INFINITE));
  BYTE byte = 0;
  // done starts at 7 so the check below proves a failed ReadFile writes 0 into the count instead
  // of leaving it untouched.
  DWORD done = 7;
  // A thread handle is waitable but not readable.
  EXPECT_FALSE(ReadFile(h, &byte, 1, &done, nullptr));
  EXPECT_EQ(ERROR_INVALID_FUNCTION, GetLastError());
  EXPECT_EQ(0u, done);
  EXPECT_EQ(INVALID_FILE_SIZE, GetFileSize(h, nullptr));
  EXPECT_FALSE(TerminateThread(h, 0));
  EXPECT_EQ(ERROR_NOT_SUPPORTED, GetLastError());
  EXPECT_TRUE(CloseHandle(h));

  // h is already closed here, so its value stands for a stale handle and must be refused exactly
  // like the two values that were never handles.
  for (HANDLE bad : {static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE, h}) {
    // Clearing the error first shows that CloseHandle itself sets ERROR_INVALID_HANDLE, not an
    // earlier call.
    SetLastError(0);
    EXPECT_FALSE(CloseHandle(bad));
    EXPECT_EQ(ERROR_INVALID_HANDLE, GetLastError());
    EXPECT_FALSE(ReadFile(bad, &byte, 1, &done, nullptr));
    EXPECT_EQ(ERROR_INVALID_HANDLE, GetLastError());
    EXPECT_FALSE(WriteFile(bad, &byte, 1, &done, nullptr));
    // WaitForSingleObject signals failure with WAIT_FAILED instead of FALSE; a timeout of 0 keeps
    // the test from blocking if a bad handle were accepted.
    EXPECT_EQ(WAIT_FAILED, WaitForSingleObject(bad, 0));
  }
}

TEST(DeviceHandles, HandleValuesAreNeverReused) {
  HANDLE first = CreateFileW(L"/dev/null", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, first);
  // The count is taken while first is open, so closing it must lower the count by exactly one.
  const int open = platform::OpenHandleCount();
  EXPECT_TRUE(CloseHandle(first));
  EXPECT_EQ(open - 1, platform::OpenHandleCount());
  HANDLE second = CreateFileW(L"/dev/null", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // A new handle must get a fresh value even right after one was freed, so a stale copy of first
  // can never reach the new file; the ReadFile below checks first is still refused.
  EXPECT_NE(first, second);
  BYTE byte;
  DWORD done;
  EXPECT_FALSE(ReadFile(first, &byte, 1, &done, nullptr));
  EXPECT_TRUE(CloseHandle(second));
}

// Each test gets a folder in the temp directory named by process id, and TearDown removes it with
// everything the test created.
class DeviceFileHandles : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() / ("varlo-handles-" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
    // The file name is joined with a backslash, as a Windows caller would write it; the test at
    // 110 uses a forward slash.
    m_path = CString((m_folder.wstring() + L"\\data.bin").c_str());
  }
  void TearDown() override { fs::remove_all(m_folder); }

  fs::path m_folder;
  CString m_path;
};

// One file goes through CREATE_NEW, OPEN_ALWAYS and CREATE_ALWAYS, checking the last error each
// disposition leaves.
TEST_F(DeviceFileHandles, CreateWriteSizeAndReadBack) {
  HANDLE out = CreateFileW(m_path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, out);
  const char text[] = "0123456789";
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(out, text, 10, &written, nullptr));
  EXPECT_EQ(10u, written);
  // high starts at 9 so the check proves GetFileSize writes 0 into the high word for a 10-byte
  // file.
  DWORD high = 9;
  EXPECT_EQ(10u, GetFileSize(out, &high));
  EXPECT_EQ(0u, high);
  CloseHandle(out);

  EXPECT_EQ(INVALID_HANDLE_VALUE, CreateFileW(m_path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
  EXPECT_EQ(ERROR_FILE_EXISTS, GetLastError());

  HANDLE in = CreateFileW(m_path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, in);
  // OPEN_ALWAYS on an existing file succeeds yet sets ERROR_ALREADY_EXISTS, which tells the caller
  // no file was created.
  EXPECT_EQ(ERROR_ALREADY_EXISTS, GetLastError());
  // The zeroed 16-byte buffer leaves room for the 10 digits plus a terminating zero, which
  // EXPECT_STREQ relies on.
  char buffer[16] = {};
  DWORD read = 0;
  EXPECT_TRUE(ReadFile(in, buffer, sizeof buffer, &read, nullptr));
  EXPECT_EQ(10u, read);
  EXPECT_STREQ(text, buffer);
  EXPECT_TRUE(ReadFile(in, buffer, sizeof buffer, &read, nullptr));  // at the end: 0 bytes, success
  EXPECT_EQ(0u, read);
  EXPECT_FALSE(WriteFile(in, text, 1, &written, nullptr));  // opened for reading only
  CloseHandle(in);

  // CREATE_ALWAYS cuts the existing 10-byte file to 0 bytes and, like OPEN_ALWAYS, reports
  // ERROR_ALREADY_EXISTS.
  HANDLE again = CreateFileW(m_path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  EXPECT_EQ(ERROR_ALREADY_EXISTS, GetLastError());
  EXPECT_EQ(0u, GetFileSize(again, nullptr));
  CloseHandle(again);
}

TEST_F(DeviceFileHandles, OpeningWhatIsNotThereOrNotAFileFails) {
  const CString missing = m_path + L".missing";
  EXPECT_EQ(INVALID_HANDLE_VALUE, CreateFileW(missing, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
  const CString noFolder = CString(m_folder.wstring().c_str()) + L"/none/x.bin";
  EXPECT_EQ(INVALID_HANDLE_VALUE, CreateFileW(noFolder, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  EXPECT_EQ(ERROR_PATH_NOT_FOUND, GetLastError());
  EXPECT_EQ(INVALID_HANDLE_VALUE,
            CreateFileW(CString(m_folder.wstring().c_str()), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  EXPECT_EQ(ERROR_ACCESS_DENIED, GetLastError());
  // 9 is not one of the creation dispositions, so the call is refused with
  // ERROR_INVALID_PARAMETER.
  EXPECT_EQ(INVALID_HANDLE_VALUE, CreateFileW(m_path, GENERIC_READ, 0, nullptr, 9, 0, nullptr));
  EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
  // FILE_FLAG_OVERLAPPED is refused even with a valid path and OPEN_ALWAYS, so only synchronous
  // handles are handed out.
  EXPECT_EQ(INVALID_HANDLE_VALUE,
            CreateFileW(m_path, GENERIC_READ, 0, nullptr, OPEN_ALWAYS, FILE_FLAG_OVERLAPPED, nullptr));
  EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
}

TEST(DeviceHandles, DevicePathsGoToTheDeviceLayer) {
  // No backend installed: no HID device exists.
  const wchar_t* path = L"\\\\?\\hid#vid_7c35&pid_6042#x#{4d1e55b2-f16f-11cf-88cb-001111000030}";
  EXPECT_EQ(INVALID_HANDLE_VALUE, CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
  // A HID path names a device, so only OPEN_EXISTING is accepted; CREATE_ALWAYS gives
  // ERROR_INVALID_PARAMETER and creates nothing.
  EXPECT_EQ(INVALID_HANDLE_VALUE, CreateFileW(path, GENERIC_READ, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());
  EXPECT_EQ(INVALID_HANDLE_VALUE, CreateFileW(L"\\\\.\\COM3", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
}

}  // namespace
