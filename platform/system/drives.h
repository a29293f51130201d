// Drive letters over the volumes the machine has mounted, as the program's
// drive calls see them (GetLogicalDrives, GetDriveTypeW, "E:\\MISC/version.conf").
//
// C: is the root file system (a fixed drive). Every other volume a drive source
// reports gets a letter from D: upward; a volume keeps its letter while it stays
// mounted, a new volume takes the lowest free letter, and volumes present at the
// same time are lettered in the source's order. At most 23 volumes get letters.
//
// The source is chosen at start-up: the Linux one (removable disks and optical
// drives among the mounted file systems) unless the executable or a test
// installs another, such as the simulator's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

constexpr UINT DRIVE_UNKNOWN = 0;
constexpr UINT DRIVE_NO_ROOT_DIR = 1;
constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;
constexpr UINT DRIVE_CDROM = 5;
constexpr UINT DRIVE_RAMDISK = 6;

// Bit i set for each drive letter 'A' + i that exists now.
DWORD GetLogicalDrives();
// The type of the drive whose root is given as "E:\\", "E:/" or "E:" (either
// case). A missing letter or any other text gives DRIVE_NO_ROOT_DIR; a null
// root means the drive of the current folder, the root file system.
UINT GetDriveTypeW(const wchar_t* root);
inline UINT GetDriveType(const wchar_t* root) { return GetDriveTypeW(root); }

namespace platform {

// One mounted volume as a drive source reports it.
struct MountedVolume {
  std::string mountPath;  // where its files are, e.g. "/media/user/CAMERA"
  UINT type = DRIVE_REMOVABLE;
};

class DriveSource {
 public:
  virtual ~DriveSource() = default;
  // The volumes mounted now, in the order letters are handed out.
  virtual std::vector<MountedVolume> Volumes() = 0;
};

// Installs the drive source; nullptr restores the Linux one. Letters handed out
// by the previous source are forgotten.
void SetDriveSource(std::shared_ptr<DriveSource> source);

// The Linux source: removable disks (/sys/block/<disk>/removable is 1) as
// DRIVE_REMOVABLE and optical drives (sr*, or SCSI type 5) as DRIVE_CDROM,
// taken from the mount table; the root file system and every other volume stay
// out. The paths are parameters so tests can point them at fixture files.
std::shared_ptr<DriveSource> MakeLinuxDriveSource(std::string mountTable = "/proc/self/mounts",
                                                  std::string sysBlock = "/sys/block");

struct DriveLetter {
  wchar_t letter = L'C';
  UINT type = DRIVE_FIXED;
  std::string mountPath;  // "/" for C:
};
// The lettered drives now, C: first and then by letter.
std::vector<DriveLetter> CurrentDrives();

// True when text starts with a drive letter and a colon ("E:\\x", "e:", "E:x").
bool IsDrivePath(std::wstring_view text);

// When text starts with a drive letter and a colon ("E:\\MISC/version.conf",
// "e:", "E:foo"), sets native to the drive's folder followed by the rest of the
// text with '\\' turned into '/', and returns true. A letter that names no
// drive resolves below "/dev/null/", where every file call fails with "path
// not found" instead of touching a folder of the current directory.
// Any other text returns false and leaves native alone.
bool ResolveDrivePath(std::wstring_view text, std::string& native);

}  // namespace platform
