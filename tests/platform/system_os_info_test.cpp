/*
 * Tests the OS-information layer. It checks the parser that turns a kernel release string and
 * os-release text into a version record, and GetVersionExW as this program reports it. It also
 * covers module and procedure lookup by name, which is how IsWow64Process is found, and the
 * timer-resolution pair. Because the calls answer for the running system, the expectations cover
 * only what every run shares: the NT platform id, the workstation product type and a non-empty
 * service-pack string.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/last_error.h"
#include "platform/system/os_info.h"
#include "platform/system/process.h"
#include "platform/system/timer_resolution.h"

namespace {

TEST(SystemOsInfo, VersionFromKernelReleaseAndOsRelease) {
  const struct {
    const char* release;
    const char* osRelease;
    DWORD major, minor, build;
    const wchar_t* description;
  } cases[] = {
      {"6.1.0-18-amd64", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n", 6, 1, 0,
       L"Debian GNU/Linux 12 (bookworm)"},
      {"5.15.133.1-microsoft-standard-WSL2", "NAME=Ubuntu\nVERSION_ID=\"22.04\"\n", 5, 15, 133, L"Ubuntu"},
      {"6.8.12", "PRETTY_NAME='Arch \"rolling\"'\n", 6, 8, 12, L"Arch \"rolling\""},
      {"4.19", "PRETTY_NAME=\"Say \\\"hi\\\" \\$HOME\"\n", 4, 19, 0, L"Say \"hi\" $HOME"},
      {"x.y", "", 0, 0, 0, L"Linux"},
      {"", "PRETTY_NAMES=nope\n", 0, 0, 0, L"Linux"},
  };
  for (const auto& c : cases) {
    const platform::OsVersion v = platform::OsVersionFrom(c.release, c.osRelease);
    // Each failure message carries the release string, so the failing row can be told apart.
    EXPECT_EQ(v.major, c.major) << c.release;
    EXPECT_EQ(v.minor, c.minor) << c.release;
    EXPECT_EQ(v.build, c.build) << c.release;
    EXPECT_EQ(v.description, c.description) << c.release;
  }
}

TEST(SystemOsInfo, GetVersionExDescribesThisSystem) {
  OSVERSIONINFOEXW extended{};
  // The size field chooses which record layout the call fills, so it has to be set before the
  // call.
  extended.dwOSVersionInfoSize = sizeof(extended);
  ASSERT_TRUE(GetVersionExW(&extended));
  EXPECT_EQ(extended.dwPlatformId, VER_PLATFORM_WIN32_NT);
  EXPECT_GE(extended.dwMajorVersion, 3u);  // any kernel this program builds on
  EXPECT_EQ(extended.wProductType, VER_NT_WORKSTATION);
  EXPECT_GT(std::wstring(extended.szCSDVersion).size(), 0u);

  // The basic record, and an extended one passed as a basic record pointer.
  OSVERSIONINFOW basic{};
  basic.dwOSVersionInfoSize = sizeof(basic);
  ASSERT_TRUE(GetVersionExW(&basic));
  EXPECT_EQ(basic.dwMajorVersion, extended.dwMajorVersion);
  EXPECT_EQ(basic.dwBuildNumber, extended.dwBuildNumber);
  OSVERSIONINFOEXW viaBasic{};
  viaBasic.dwOSVersionInfoSize = sizeof(viaBasic);
  // The size field, not the pointer type, decides that the extended fields are written, so
  // wProductType arrives even through the basic pointer.
  ASSERT_TRUE(GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&viaBasic)));
  EXPECT_EQ(viaBasic.wProductType, VER_NT_WORKSTATION);

  OSVERSIONINFOW wrongSize{};
  // 12 is smaller than either record, so the call is refused and sets ERROR_INSUFFICIENT_BUFFER.
  wrongSize.dwOSVersionInfoSize = 12;
  EXPECT_FALSE(GetVersionExW(&wrongSize));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(SystemOsInfo, IsWow64ProcessIsFoundByNameInKernel32) {
  using IsWow64Function = BOOL (*)(HANDLE, BOOL*);
  HMODULE kernel = GetModuleHandleW(L"kernel32");
  ASSERT_NE(kernel, nullptr);
  // Module names match without regard to case and with or without the .DLL suffix, so both
  // spellings give the same handle.
  EXPECT_EQ(GetModuleHandleW(L"KERNEL32.DLL"), kernel);
  auto isWow64 = reinterpret_cast<IsWow64Function>(GetProcAddress(kernel, "IsWow64Process"));
  ASSERT_NE(isWow64, nullptr);
  // Starts as TRUE so that, on a 64-bit build, a call that succeeded without writing the flag
  // would still fail the check below.
  BOOL wow64 = TRUE;
  ASSERT_TRUE(isWow64(GetCurrentProcess(), &wow64));
  // A program built for the system's own word size is never emulated.
  if (platform::ProgramWordSize() == 64) {
    EXPECT_FALSE(wow64);
  }
  // The word size is the pointer width in bits: an 8-byte pointer gives 64.
  EXPECT_EQ(platform::ProgramWordSize(), static_cast<int>(sizeof(void*) * 8));

  // user32 is not provided, so the lookup fails with ERROR_MOD_NOT_FOUND instead of loading
  // anything.
  EXPECT_EQ(GetModuleHandleW(L"user32"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
  // IsWow64Process2 is not exported, so callers that probe for it must handle a null result.
  EXPECT_EQ(GetProcAddress(kernel, "IsWow64Process2"), nullptr);
  // A pointer value of 1 is an ordinal, not a name, and is refused with ERROR_PROC_NOT_FOUND.
  EXPECT_EQ(GetProcAddress(kernel, reinterpret_cast<const char*>(static_cast<std::uintptr_t>(1))), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  // A null name gives the handle of the program's own module.
  EXPECT_NE(GetModuleHandleW(nullptr), nullptr);
}

TEST(SystemOsInfo, TimerResolutionCallsSucceed) {
  // Begin and end are called as a pair with the same period, and each returns TIMERR_NOERROR.
  EXPECT_EQ(timeBeginPeriod(1), TIMERR_NOERROR);
  EXPECT_EQ(timeEndPeriod(1), TIMERR_NOERROR);
}

}  // namespace
