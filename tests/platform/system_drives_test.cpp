/*
 * Tests how mounted volumes become Windows drive letters and how drive paths reach them. A
 * platform::DriveSource lists the volumes, and once platform::SetDriveSource installs one,
 * CurrentDrives, GetLogicalDrives, GetDriveTypeW, NativePath and the file calls all read from it.
 * Tests use either the Linux source over a fake mount table and sysfs tree, or ListedVolumes,
 * whose list they replace mid-test. TearDown clears the source.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "platform/file.h"
#include "platform/file_api.h"
#include "platform/last_error.h"
#include "platform/paths.h"
#include "platform/system/drives.h"

namespace fs = std::filesystem;

namespace {

// The mask bit for a letter as GetLogicalDrives sets it. A is bit 0, so Bit(L'C') is 4.
constexpr DWORD Bit(wchar_t letter) { return DWORD{1} << (letter - L'A'); }

// A drive source whose volumes the test sets directly.
class ListedVolumes : public platform::DriveSource {
 public:
  void Set(std::vector<platform::MountedVolume> volumes) {
    // The lock lets the list be replaced while Volumes reads it from another thread.
    std::lock_guard lock(m_mutex);
    m_volumes = std::move(volumes);
  }
  std::vector<platform::MountedVolume> Volumes() override {
    std::lock_guard lock(m_mutex);
    return m_volumes;
  }

 private:
  std::mutex m_mutex;
  std::vector<platform::MountedVolume> m_volumes;
};

class SystemDrives : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "varlo-drives-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
  }
  void TearDown() override {
    platform::SetDriveSource(nullptr);
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
  }
  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories(fs::path(m_dir + "/" + relative).parent_path());
    std::ofstream(m_dir + "/" + relative) << text;
  }
  std::string Read(const std::string& relative) {
    std::ifstream in(m_dir + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string m_dir;
};

// A mount table and sysfs block tree as a machine with a system disk, a card
// reader holding a card, a whole-disk camera and an optical drive has them.
TEST_F(SystemDrives, LinuxSourceLettersRemovableAndOpticalVolumes) {
  // sda is not removable, so only its root mount becomes the fixed C:. /home on sda2 gets no
  // letter.
  Write("sys/block/sda/removable", "0\n");
  fs::create_directories(m_dir + "/sys/block/sda/sda1");
  fs::create_directories(m_dir + "/sys/block/sda/sda2");
  Write("sys/block/sdb/removable", "1\n");
  fs::create_directories(m_dir + "/sys/block/sdb/sdb1");
  Write("sys/block/sdc/removable", "1\n");
  Write("sys/block/sr0/removable", "1\n");
  // sdd is marked removable, but because its device/type reads 5 it comes out as DRIVE_CDROM.
  Write("sys/block/sdd/removable", "1\n");
  Write("sys/block/sdd/device/type", "5\n");
  Write("mounts",
        "/dev/sda1 / ext4 rw,relatime 0 0\n"
        "proc /proc proc rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "tmpfs /tmp tmpfs rw 0 0\n"
        "/dev/sdc /media/user/MY\\040CAM vfat rw 0 0\n"
        "/dev/sr0 /media/user/DISC iso9660 ro 0 0\n"
        "/dev/sdb1 /media/user/CARD vfat rw 0 0\n"
        "/dev/sdb1 /mnt/card-again vfat rw 0 0\n"
        "/dev/sdd /media/user/DVD udf ro 0 0\n"
        "/dev/sde1 /media/user/UNKNOWN vfat rw 0 0\n");
  platform::SetDriveSource(platform::MakeLinuxDriveSource(m_dir + "/mounts", m_dir + "/sys/block"));

  const std::vector<platform::DriveLetter> drives = platform::CurrentDrives();
  // proc, tmpfs, /home, the second mount of sdb1 and sde1 (which has no sys/block entry) get no
  // letter, which leaves five drives.
  ASSERT_EQ(drives.size(), 5u);
  // The mount table writes a space as \040, so MY\040CAM comes back as MY CAM. The letters follow
  // sdb1, sdc, sdd and sr0 rather than the order of the mount table.
  const struct {
    wchar_t letter;
    UINT type;
    const char* path;
  } expected[] = {{L'C', DRIVE_FIXED, "/"},
                  {L'D', DRIVE_REMOVABLE, "/media/user/CARD"},
                  {L'E', DRIVE_REMOVABLE, "/media/user/MY CAM"},
                  {L'F', DRIVE_CDROM, "/media/user/DVD"},
                  {L'G', DRIVE_CDROM, "/media/user/DISC"}};
  for (std::size_t i = 0; i < drives.size(); ++i) {
    EXPECT_EQ(drives[i].letter, expected[i].letter);
    EXPECT_EQ(drives[i].type, expected[i].type);
    EXPECT_EQ(drives[i].mountPath, expected[i].path);
  }
  // Bits 2 to 6, which is 0x7C.
  EXPECT_EQ(GetLogicalDrives(), Bit(L'C') | Bit(L'D') | Bit(L'E') | Bit(L'F') | Bit(L'G'));
}

TEST_F(SystemDrives, DriveTypeOfRootTexts) {
  auto volumes = std::make_shared<ListedVolumes>();
  volumes->Set({{"/media/card", DRIVE_REMOVABLE}, {"/media/disc", DRIVE_CDROM}});
  platform::SetDriveSource(volumes);
  const struct {
    const wchar_t* root;
    UINT type;
  } cases[] = {
      {L"C:\\", DRIVE_FIXED},    {L"D:\\", DRIVE_REMOVABLE}, {L"d:/", DRIVE_REMOVABLE},
      {L"D:", DRIVE_REMOVABLE},  {L"E:\\", DRIVE_CDROM},     {L"F:\\", DRIVE_NO_ROOT_DIR},
      {L"A:\\", DRIVE_NO_ROOT_DIR}, {L"D:\\MISC", DRIVE_NO_ROOT_DIR}, {L"/media/card", DRIVE_NO_ROOT_DIR},
      {L"", DRIVE_NO_ROOT_DIR},
  };
  // Letters match in either case, followed by a backslash, a slash or nothing. A letter with no
  // volume, a path below the root and a native path all give DRIVE_NO_ROOT_DIR.
  for (const auto& c : cases) EXPECT_EQ(GetDriveTypeW(c.root), c.type) << CString(c.root).ToUtf8();
  EXPECT_EQ(GetDriveTypeW(nullptr), DRIVE_FIXED);
}

TEST_F(SystemDrives, VolumesKeepTheirLettersWhileOthersComeAndGo) {
  auto volumes = std::make_shared<ListedVolumes>();
  platform::SetDriveSource(volumes);
  const auto letters = [] {
    std::wstring out;
    for (const auto& drive : platform::CurrentDrives()) out += drive.letter;
    return out;
  };
  const auto letterOf = [](const std::string& path) {
    for (const auto& drive : platform::CurrentDrives()) {
      if (drive.mountPath == path) return drive.letter;
    }
    return L'?';
  };
  volumes->Set({{"/a", DRIVE_REMOVABLE}, {"/b", DRIVE_REMOVABLE}});
  // C: is always present. The volumes take D: onward in list order.
  EXPECT_EQ(letters(), L"CDE");
  volumes->Set({{"/b", DRIVE_REMOVABLE}});
  // With /a gone, /b keeps E: instead of moving down to D:, so the mask is bits 2 and 4, which is
  // 0x14.
  EXPECT_EQ(letterOf("/b"), L'E');
  EXPECT_EQ(GetLogicalDrives(), Bit(L'C') | Bit(L'E'));
  // A new volume takes the lowest free letter; a returning one is new.
  volumes->Set({{"/b", DRIVE_REMOVABLE}, {"/c", DRIVE_REMOVABLE}, {"/a", DRIVE_REMOVABLE}});
  EXPECT_EQ(letterOf("/c"), L'D');
  // With D: taken by /c and E: held by /b, /a gets F:.
  EXPECT_EQ(letterOf("/a"), L'F');
  EXPECT_EQ(letterOf("/b"), L'E');

  // No more than D: to Z:.
  std::vector<platform::MountedVolume> many;
  for (int i = 0; i < 30; ++i) many.push_back({"/v" + std::to_string(i), DRIVE_REMOVABLE});
  volumes->Set(many);
  // D: to Z: is 23 letters, plus C: makes 24. Seven of the 30 volumes get no letter.
  EXPECT_EQ(platform::CurrentDrives().size(), 24u);
  // Bits 2 (C) through 25 (Z).
  EXPECT_EQ(GetLogicalDrives(), 0x3FFFFFCu);
}

TEST_F(SystemDrives, DrivePathsResolveToTheVolumeFolder) {
  auto volumes = std::make_shared<ListedVolumes>();
  volumes->Set({{"/media/user/CAM", DRIVE_REMOVABLE}});
  platform::SetDriveSource(volumes);
  // The rest of the path follows the mount folder, with backslashes turned into slashes, and
  // non-ASCII text comes out as UTF-8. C: maps to /. An unassigned G: maps below /dev/null, which
  // is a device and not a folder, so nothing under it can be opened or created.
  const struct {
    const wchar_t* text;
    const char* native;
  } cases[] = {
      {L"D:\\MISC/version.conf", "/media/user/CAM/MISC/version.conf"},
      {L"d:\\IMG\\a b.bin", "/media/user/CAM/IMG/a b.bin"},
      {L"D:\\", "/media/user/CAM/"},
      {L"D:", "/media/user/CAM/"},
      {L"D:file", "/media/user/CAM/file"},
      {L"D:\\\u00e9t\u00e9", "/media/user/CAM/\xc3\xa9t\xc3\xa9"},
      {L"C:\\Users\\x", "/Users/x"},
      {L"G:\\MISC/version.conf", "/dev/null/G/MISC/version.conf"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::NativePath(c.text), c.native) << CString(c.text).ToUtf8();

  // Texts that are no drive paths are left to the usual rule.
  std::string untouched = "kept";
  // Two letters, a digit, or a letter with no colon is not a drive path. ResolveDrivePath then
  // returns false and leaves its output as it was.
  for (const wchar_t* text : {L"/abs/x", L"IMG\\x", L"ab:\\x", L"1:\\x", L"D"})
    EXPECT_FALSE(platform::ResolveDrivePath(text, untouched)) << CString(text).ToUtf8();
  EXPECT_EQ(untouched, "kept");
}

TEST_F(SystemDrives, FileCallsReachTheDriveAndMissingDrivesFail) {
  auto volumes = std::make_shared<ListedVolumes>();
  volumes->Set({{m_dir + "/card", DRIVE_REMOVABLE}});
  platform::SetDriveSource(volumes);
  fs::create_directories(m_dir + "/card");

  // The folder is created as m_dir/card/MISC.
  ASSERT_TRUE(CreateDirectoryW(L"D:\\MISC", nullptr));
  {
    // The inner scope closes the file before its content is read back.
    CFile file(L"D:\\MISC/version.conf", CFile::modeCreate | CFile::modeWrite);
    file.Write("2.1.0\n", 6);
  }
  EXPECT_EQ(Read("card/MISC/version.conf"), "2.1.0\n");
  EXPECT_TRUE(PathFileExistsW(L"d:\\MISC\\version.conf"));

  // A letter without a drive never turns into a folder of the current directory.
  EXPECT_FALSE(CreateDirectoryW(L"H:\\MISC", nullptr));
  // H: has no volume, so the call fails as it would for a missing path.
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  CFile file;
  EXPECT_FALSE(file.Open(L"H:\\new.bin", CFile::modeCreate | CFile::modeWrite));
  EXPECT_FALSE(fs::exists("H:"));
}

}  // namespace
