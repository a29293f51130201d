/*
 * Keeps a table of drive letters for the volumes a DriveSource reports and resolves "X:" path
 * texts through it. Each query takes the table's lock and refreshes the table from the source
 * first, so letters follow mounts and unmounts as they happen. C: is put in front for the root
 * file system. SetDriveSource swaps the source and forgets the letters. GetLogicalDrives and
 * GetDriveTypeW are built on the same snapshot.
 */
#include "platform/system/drives.h"

#include <algorithm>
#include <cwctype>
#include <mutex>
#include <optional>

#include "platform/cstring.h"
#include "platform/paths.h"

namespace platform {
namespace {

constexpr wchar_t kFirstVolumeLetter = L'D';
constexpr wchar_t kLastLetter = L'Z';
constexpr const char* kRootMount = "/";
constexpr const char* kMissingDriveFolder = "/dev/null/";

struct Assignment {
  wchar_t letter;
  MountedVolume volume;
};

// Letters stay with their volumes between calls, so the table lives here,
// behind one lock with the source it was built from.
struct DriveTable {
  std::mutex mutex;
  std::shared_ptr<DriveSource> source;
  std::vector<Assignment> assigned;  // sorted by letter
};

DriveTable& Table() {
  // Never destroyed, so calls made while other static objects are torn down still find the table.
  static auto* table = new DriveTable;
  return *table;
}

// Brings the letters up to date with the source. Called with the lock held.
void Refresh(DriveTable& table) {
  // The Linux source is created on first use when none has been installed.
  if (!table.source) table.source = MakeLinuxDriveSource();
  std::vector<MountedVolume> volumes = table.source->Volumes();
  std::erase_if(volumes, [](const MountedVolume& v) { return v.mountPath.empty() || v.mountPath == kRootMount; });

  auto& assigned = table.assigned;
  // Volumes that are no longer mounted give back their letters first, so a new volume can reuse
  // them.
  std::erase_if(assigned, [&](const Assignment& a) {
    return std::none_of(volumes.begin(), volumes.end(),
                        [&](const MountedVolume& v) { return v.mountPath == a.volume.mountPath; });
  });
  for (const MountedVolume& volume : volumes) {
    auto known = std::find_if(assigned.begin(), assigned.end(),
                              [&](const Assignment& a) { return a.volume.mountPath == volume.mountPath; });
    if (known != assigned.end()) {
      known->volume.type = volume.type;
      continue;
    }
    // The lowest free letter from D: wins: with D: unmounted and E: still in use, the next new
    // volume gets D:. When all 23 letters are taken, the volume gets no letter.
    for (wchar_t letter = kFirstVolumeLetter; letter <= kLastLetter; ++letter) {
      const bool taken =
          std::any_of(assigned.begin(), assigned.end(), [&](const Assignment& a) { return a.letter == letter; });
      if (taken) continue;
      assigned.push_back({letter, volume});
      // Sorting after each insert keeps the table in letter order.
      std::sort(assigned.begin(), assigned.end(),
                [](const Assignment& a, const Assignment& b) { return a.letter < b.letter; });
      break;
    }
  }
}

std::vector<DriveLetter> Snapshot() {
  DriveTable& table = Table();
  std::lock_guard lock(table.mutex);
  Refresh(table);
  std::vector<DriveLetter> drives{{L'C', DRIVE_FIXED, kRootMount}};
  for (const Assignment& a : table.assigned) drives.push_back({a.letter, a.volume.type, a.volume.mountPath});
  return drives;
}

std::optional<DriveLetter> FindDrive(wchar_t letter) {
  letter = static_cast<wchar_t>(std::towupper(letter));
  // Each lookup refreshes the table, so a letter is checked against the mounts of this moment.
  for (DriveLetter& drive : Snapshot()) {
    if (drive.letter == letter) return drive;
  }
  return std::nullopt;
}

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

}  // namespace

void SetDriveSource(std::shared_ptr<DriveSource> source) {
  DriveTable& table = Table();
  std::lock_guard lock(table.mutex);
  table.source = std::move(source);
  table.assigned.clear();
}

std::vector<DriveLetter> CurrentDrives() { return Snapshot(); }

bool IsDrivePath(std::wstring_view text) { return text.size() >= 2 && IsDriveLetter(text[0]) && text[1] == L':'; }

bool ResolveDrivePath(std::wstring_view text, std::string& native) {
  if (!IsDrivePath(text)) return false;
  std::wstring_view rest = text.substr(2);
  while (!rest.empty() && IsPathSeparator(rest.front())) rest.remove_prefix(1);

  const std::optional<DriveLetter> drive = FindDrive(text[0]);
  std::string folder;
  if (drive) {
    folder = drive->mountPath;
    if (folder.empty() || folder.back() != '/') folder += '/';
  } else {
    folder = kMissingDriveFolder;
    folder += static_cast<char>(std::towupper(text[0]));
    // For example, "q:\\a" with no Q: drive gives "/dev/null/Q/a".
    folder += "/";
  }
  std::string tail = EncodeUtf8(rest);
  std::replace(tail.begin(), tail.end(), '\\', '/');
  native = folder + tail;
  return true;
}

}  // namespace platform

DWORD GetLogicalDrives() {
  DWORD mask = 0;
  // C: sets bit 2, so C: and D: alone give 0xC.
  for (const platform::DriveLetter& drive : platform::Snapshot()) mask |= DWORD{1} << (drive.letter - L'A');
  return mask;
}

UINT GetDriveTypeW(const wchar_t* root) {
  if (!root) return DRIVE_FIXED;
  const std::wstring_view text(root);
  // Accepts only "E:", "E:\\" and "E:/"; "E:\\x" is not a root.
  const bool rootForm = platform::IsDrivePath(text) &&
                        (text.size() == 2 || (text.size() == 3 && platform::IsPathSeparator(text[2])));
  if (!rootForm) return DRIVE_NO_ROOT_DIR;
  const std::optional<platform::DriveLetter> drive = platform::FindDrive(text[0]);
  return drive ? drive->type : DRIVE_NO_ROOT_DIR;
}
