// The Linux drive source: which mounted file systems are removable disks or
// optical drives, from the mount table and the block devices in sysfs.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/system/drives.h"

namespace platform {
namespace {

constexpr int kScsiTypeOptical = 5;

// The mount table writes ' ', '\t', '\n' and '\\' in paths as octal escapes.
std::string DecodeMountField(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto isOctal = [&](std::size_t at) { return field[at] >= '0' && field[at] <= '7'; };
    const bool octal = field[i] == '\\' && i + 3 < field.size() && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3);
    if (octal) {
      out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

bool IsFolder(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

class LinuxDriveSource : public DriveSource {
 public:
  LinuxDriveSource(std::string mountTable, std::string sysBlock)
      : m_mountTable(std::move(mountTable)), m_sysBlock(std::move(sysBlock)) {}

  std::vector<MountedVolume> Volumes() override {
    struct Found {
      std::string device;
      MountedVolume volume;
    };
    std::vector<Found> found;
    std::ifstream table(m_mountTable);
    std::string line;
    while (std::getline(table, line)) {
      std::istringstream fields(line);
      std::string source, mountPoint;
      if (!(fields >> source >> mountPoint)) continue;
      const std::string device = BlockDeviceName(DecodeMountField(source));
      if (device.empty()) continue;
      const UINT type = TypeOf(device);
      if (type == DRIVE_UNKNOWN) continue;
      // A volume mounted twice keeps its first mount point.
      const bool seen = std::any_of(found.begin(), found.end(), [&](const Found& f) { return f.device == device; });
      if (!seen) found.push_back({device, {DecodeMountField(mountPoint), type}});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.device < b.device; });
    std::vector<MountedVolume> volumes;
    for (Found& f : found) volumes.push_back(std::move(f.volume));
    return volumes;
  }

 private:
  // "sdb1" for "/dev/sdb1" (a link such as /dev/disk/by-label/X is followed
  // when it exists); empty for sources that are no device file.
  static std::string BlockDeviceName(const std::string& source) {
    if (!source.starts_with("/dev/")) return {};
    std::string path = source;
    if (std::unique_ptr<char, decltype(&free)> real(realpath(source.c_str(), nullptr), &free); real) path = real.get();
    return path.substr(path.rfind('/') + 1);
  }

  // The disk that holds a device: itself when it is a whole disk, otherwise
  // the disk whose sysfs folder lists it as a partition.
  std::string DiskOf(const std::string& device) const {
    if (IsFolder(m_sysBlock + "/" + device)) return device;
    std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(m_sysBlock.c_str()), &closedir);
    if (!folder) return {};
    while (const dirent* entry = readdir(folder.get())) {
      const std::string disk = entry->d_name;
      if (disk == "." || disk == "..") continue;
      if (IsFolder(m_sysBlock + "/" + disk + "/" + device)) return disk;
    }
    return {};
  }

  UINT TypeOf(const std::string& device) const {
    const std::string disk = DiskOf(device);
    if (disk.empty()) return DRIVE_UNKNOWN;
    const std::string folder = m_sysBlock + "/" + disk;
    const bool optical =
        disk.starts_with("sr") || std::atoi(ReadFirstLine(folder + "/device/type").c_str()) == kScsiTypeOptical;
    if (optical) return DRIVE_CDROM;
    return ReadFirstLine(folder + "/removable") == "1" ? DRIVE_REMOVABLE : DRIVE_UNKNOWN;
  }

  std::string m_mountTable;
  std::string m_sysBlock;
};

}  // namespace

std::shared_ptr<DriveSource> MakeLinuxDriveSource(std::string mountTable, std::string sysBlock) {
  return std::make_shared<LinuxDriveSource>(std::move(mountTable), std::move(sysBlock));
}

}  // namespace platform
