/*
 * Tests ShellExecuteW. A hook installed in SetUp records each request that would start the opener
 * instead of running it, so the tests check argv and the target without launching anything. Only
 * the "open" verb, or a null verb, with a web or mail link or an existing file reaches the opener.
 * Other verbs and schemes, and missing paths, return SE_ERR_ codes and record nothing. As with the
 * Win32 call, a result above 32 means success.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/system/shell.h"

namespace fs = std::filesystem;

namespace {

class SystemShell : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook captures this, so TearDown must clear it before the fixture is destroyed.
    platform::SetShellOpenHookForTests([this](const platform::ShellOpenRequest& r) { m_requests.push_back(r); });
  }
  void TearDown() override { platform::SetShellOpenHookForTests(nullptr); }

  static std::intptr_t Open(const wchar_t* verb, const wchar_t* target) {
    // The returned HINSTANCE is turned into an integer so it can be compared with 32 and the
    // SE_ERR_ codes.
    return reinterpret_cast<std::intptr_t>(ShellExecuteW(nullptr, verb, target, nullptr, nullptr, 1));
  }
  std::vector<platform::ShellOpenRequest> m_requests;
};

TEST_F(SystemShell, OpensLinksAsOneArgumentOfTheOpener) {
  // Spaces, query strings, non-ASCII text and a mail address that starts with '-' must each reach
  // the opener as one argv element, neither split nor escaped.
  const wchar_t* links[] = {
      L"https://example.com/zoltabluetoothmanager/help.html?lang=en&x=1",
      L"HTTP://example.com/a b",
      L"mailto:support@example.com?subject=Device manager \u00e9",
      L"mailto:-x@example.com",
  };
  for (const wchar_t* link : links) {
    m_requests.clear();
    EXPECT_GT(Open(L"open", link), 32) << CString(link).ToUtf8();
    ASSERT_EQ(m_requests.size(), 1u);
    const auto& argv = m_requests[0].argv;
    ASSERT_EQ(argv.size(), 2u);
    EXPECT_TRUE(argv[0].ends_with("xdg-open"));
    // argv holds the UTF-8 form of the link, while target keeps the wide string.
    EXPECT_EQ(argv[1], CString(link).ToUtf8());
    EXPECT_EQ(m_requests[0].target, CString(link));
  }
  // A null verb is treated as "open".
  EXPECT_GT(Open(nullptr, L"https://example.com/"), 32);
}

TEST_F(SystemShell, RefusesOtherOperationsSchemesAndMissingFiles) {
  const struct {
    const wchar_t* verb;
    const wchar_t* target;
    std::intptr_t result;
  } cases[] = {
      {L"print", L"https://example.com/", SE_ERR_NOASSOC},
      {L"open", L"javascript:alert(1)", SE_ERR_NOASSOC},
      {L"open", L"file:///etc/passwd", SE_ERR_NOASSOC},
      {L"open", L"smb://host/share", SE_ERR_NOASSOC},
      {L"open", L"no-such-file.txt", SE_ERR_FNF},
      {L"open", L"Q:\\no-drive\\x.txt", SE_ERR_FNF},
      {L"open", L"", SE_ERR_FNF},
      {L"open", nullptr, SE_ERR_FNF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Open(c.verb, c.target), c.result) << (c.target ? CString(c.target).ToUtf8() : "null");
  }
  // None of the refused cases reached the opener.
  EXPECT_TRUE(m_requests.empty());
}

TEST_F(SystemShell, OpensAnExistingFileByItsAbsolutePath) {
  std::string pattern = (fs::temp_directory_path() / "varlo-shell-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string dir = pattern;
  std::ofstream(dir + "/-rf.txt") << "x";
  const std::string previous = fs::current_path().string();
  // The relative name resolves against the current folder, so this changes it.
  fs::current_path(dir);

  // A relative name that looks like an option reaches the opener as a path.
  EXPECT_GT(Open(L"open", L"-rf.txt"), 32);
  EXPECT_GT(Open(L"open", (platform::FromNativePath(dir) + L"\\-rf.txt").GetString()), 32);
  // The folder is restored before the ASSERT below, so a failure there cannot leave the process
  // inside the temporary folder.
  fs::current_path(previous);
  ASSERT_EQ(m_requests.size(), 2u);
  // Both the relative name and the backslash path reach the opener as the same absolute native
  // path, which never starts with '-'.
  EXPECT_EQ(m_requests[0].argv[1], dir + "/-rf.txt");
  EXPECT_EQ(m_requests[1].argv[1], dir + "/-rf.txt");
  fs::remove_all(dir);
}

}  // namespace
