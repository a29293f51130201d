/*
 * Checks how platform::SplitCommandLine breaks a Windows-style command line into arguments, and
 * how platform::FindProgram turns a program name into an executable path. Split converts each
 * CString result to std::wstring so that whole vectors compare and print in assertions. The
 * FindProgram fixture points the program folder at a fresh temporary folder, fills it with scripts
 * through Make, and clears both afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/last_error.h"
#include "platform/paths.h"
#include "platform/system/command_line.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::wstring> Split(const wchar_t* line) {
  std::vector<std::wstring> out;
  for (const CString& arg : platform::SplitCommandLine(CString(line))) out.push_back(arg.str());
  return out;
}

TEST(SystemCommandLine, SplitsByTheWindowsRules) {
  struct Case {
    const wchar_t* line;
    std::vector<std::wstring> args;
  };
  // A run of backslashes is literal unless a quote follows. 2n backslashes before a quote give n
  // backslashes and the quote opens or closes quoting. 2n+1 give n backslashes and a literal
  // quote, so three give one backslash and a quote. Inside quotes, a doubled quote is one literal
  // quote.
  const Case cases[] = {
      {L"prog a b", {L"prog", L"a", L"b"}},
      {L"  prog\ta  \t b  ", {L"prog", L"a", L"b"}},
      {L"\"C:\\Program Files\\x.exe\" -c", {L"C:\\Program Files\\x.exe", L"-c"}},
      // The program name takes no escapes; the next argument follows at once.
      {L"\"dir\\\"x y", {L"dir\\", L"x", L"y"}},
      {L"prog \"a b\" c", {L"prog", L"a b", L"c"}},
      {L"prog a\\\\b c\\", {L"prog", L"a\\\\b", L"c\\"}},
      {L"prog a\\\"b", {L"prog", L"a\"b"}},
      {L"prog a\\\\\\\"b", {L"prog", L"a\\\"b"}},
      {L"prog a\\\\\\\\\"b c\"", {L"prog", L"a\\\\b c"}},
      {L"prog \"\" x \"\"", {L"prog", L"", L"x", L""}},
      {L"prog \"a\"\"b\"", {L"prog", L"a\"b"}},
      {L"prog a\"b c\"d", {L"prog", L"ab cd"}},
      {L"prog \"unterminated arg", {L"prog", L"unterminated arg"}},
      {L"prog \"C:\\dir\\\\\" next", {L"prog", L"C:\\dir\\", L"next"}},
      {L"", {}},
      {L"   ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.line), c.args) << "line: " << CString(c.line).ToUtf8();
}

// The two quoted paths with spaces each come back as a single argument. The rest of the line
// splits at spaces.
TEST(SystemCommandLine, SplitsTheLoaderCommandLine) {
  const auto args = Split(
      L"\"/opt/varlo dm/STMFlashLoader.exe\" -c --pn 4 --br 115200 -i STM32F1_Med-density_128K -e --all -d "
      L"--a 8000000 --fn \"/opt/varlo dm/__druv_can_fw__.hex\"");
  const std::vector<std::wstring> expected = {
      L"/opt/varlo dm/STMFlashLoader.exe", L"-c", L"--pn", L"4", L"--br", L"115200", L"-i",
      L"STM32F1_Med-density_128K", L"-e", L"--all", L"-d", L"--a", L"8000000", L"--fn",
      L"/opt/varlo dm/__druv_can_fw__.hex"};
  EXPECT_EQ(args, expected);
}

class SystemFindProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "varlo-program-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
    // FindProgram looks only here, so each test controls exactly which files it can find.
    platform::SetProgramFolderForTests(platform::FromNativePath(m_dir));
  }
  void TearDown() override {
    platform::SetProgramFolderForTests(CString());
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
  }
  std::string Make(const std::string& name, bool executable) {
    const std::string path = m_dir + "/" + name;
    std::ofstream(path) << "#!/bin/sh\n";
    ::chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
  }
  std::string m_dir;
};

TEST_F(SystemFindProgram, MapsAnExeNameToOurExecutableInTheProgramFolder) {
  const std::string ours = Make("STMFlashLoader", true);
  DWORD error = 0;
  EXPECT_EQ(platform::FindProgram(L"STMFlashLoader.exe", error), ours);
  // The ending matches in any case. ProgramFolder() must already end in a separator, since the
  // name is appended directly.
  EXPECT_EQ(platform::FindProgram(platform::ProgramFolder() + L"STMFlashLoader.EXE", error), ours);
  // Backslashes of a Windows-style path resolve like any file path.
  EXPECT_EQ(platform::FindProgram(platform::FromNativePath(m_dir) + L"\\STMFlashLoader.exe", error), ours);

  // With both present our executable wins over the name as given.
  Make("STMFlashLoader.exe", true);
  EXPECT_EQ(platform::FindProgram(L"STMFlashLoader.exe", error), ours);
  // A name kept with its ending is used as it is.
  const std::string script = Make("tool.exe", true);
  // There is no plain tool beside tool.exe, so the name is kept with its ending.
  EXPECT_EQ(platform::FindProgram(L"tool.exe", error), script);
}

TEST_F(SystemFindProgram, ReportsWhyNothingRuns) {
  struct Case {
    const wchar_t* program;
    DWORD error;
  };
  Make("plain", false);
  const Case cases[] = {
      {L"missing.exe", ERROR_FILE_NOT_FOUND},
      {L"nofolder\\missing.exe", ERROR_PATH_NOT_FOUND},
      {L"plain", ERROR_ACCESS_DENIED},
      // Nothing is looked up in PATH or in the current folder.
      {L"sh", ERROR_FILE_NOT_FOUND},
      {L"sh.exe", ERROR_FILE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    DWORD error = 0;
    // Each failure returns an empty path and reports its reason through the error argument. A
    // missing folder gives ERROR_PATH_NOT_FOUND rather than ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(platform::FindProgram(c.program, error), "") << CString(c.program).ToUtf8();
    EXPECT_EQ(error, c.error) << CString(c.program).ToUtf8();
  }
}

}  // namespace
