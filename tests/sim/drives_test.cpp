/*
 * Checks the simulated drive source: folders attached to a SimulatedDrives object show as drive
 * letters to GetLogicalDrives, GetDriveTypeW, CStdioFile and PathFileExistsW, and they vanish when
 * detached. The fixture makes a fresh temporary folder with card and stick subfolders. It installs
 * the drive source before each test and removes it before the folder is deleted. C: is always
 * present, and attached folders take D: and E: in the order they were attached.
 */
#include "sim/drives.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/file_api.h"
#include "platform/last_error.h"
#include "platform/file.h"

namespace fs = std::filesystem;

namespace {

class SimDrives : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "varlo-simdrives-XXXXXX").string();
    // mkdtemp replaces the X's in place, which is why the pattern buffer itself becomes m_dir.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
    for (const char* name : {"card", "stick"}) fs::create_directories(m_dir + "/" + name);
    platform::SetDriveSource(m_drives);
  }
  void TearDown() override {
    // The source is cleared before the folder is deleted, so no drive still points into it.
    platform::SetDriveSource(nullptr);
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
  }
  std::string Folder(const char* name) const { return m_dir + "/" + name; }

  std::shared_ptr<sim::SimulatedDrives> m_drives = std::make_shared<sim::SimulatedDrives>();
  std::string m_dir;
};

// The drive-mask bit for a letter: A is bit 0, so D gives 1 << 3 = 8.
constexpr DWORD Bit(wchar_t letter) { return DWORD{1} << (letter - L'A'); }

TEST_F(SimDrives, AttachedFoldersShowAsDrivesUntilDetached) {
  EXPECT_EQ(GetLogicalDrives(), Bit(L'C'));
  m_drives->Attach(Folder("stick"));
  m_drives->Attach(Folder("card"));
  // A folder attached twice keeps its single letter.
  m_drives->Attach(Folder("card"));  // once only
  EXPECT_EQ(GetLogicalDrives(), Bit(L'C') | Bit(L'D') | Bit(L'E'));
  EXPECT_EQ(GetDriveTypeW(L"D:\\"), DRIVE_REMOVABLE);

  std::ofstream(Folder("card") + "/version.txt") << "2.1\n";
  CStdioFile file;
  ASSERT_TRUE(file.Open(L"E:\\version.txt", CFile::modeRead | CFile::typeText));
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, CString(L"2.1"));
  file.Close();

  // The card leaves and comes back under the same letter as long as the stick
  // holds D:.
  m_drives->Detach(Folder("card"));
  EXPECT_EQ(GetLogicalDrives(), Bit(L'C') | Bit(L'D'));
  // A letter with no folder behind it reports DRIVE_NO_ROOT_DIR.
  EXPECT_EQ(GetDriveTypeW(L"E:\\"), DRIVE_NO_ROOT_DIR);
  EXPECT_FALSE(PathFileExistsW(L"E:\\version.txt"));
  m_drives->Attach(Folder("card"));
  EXPECT_TRUE(PathFileExistsW(L"E:\\version.txt"));

  m_drives->DetachAll();
  EXPECT_EQ(GetLogicalDrives(), Bit(L'C'));
  m_drives->Attach(Folder("stick"), DRIVE_FIXED);
  // The root is accepted without a trailing backslash as well.
  EXPECT_EQ(GetDriveTypeW(L"D:"), DRIVE_FIXED);
}

}  // namespace
