// Simulated drives: folders that a test attaches as removable (or other)
// drives and detaches again, as a camera shows and hides its storage card.
//
// Install with platform::SetDriveSource(drives); the drive calls and every
// "E:\\..." path then see the attached folders, lettered from D: in the order
// they were attached.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/system/drives.h"

namespace sim {

class SimulatedDrives : public platform::DriveSource {
 public:
  // Attaches folder (a native path) as a drive of the given type; attaching a
  // folder that is attached already changes nothing.
  void Attach(const std::string& folder, UINT type = DRIVE_REMOVABLE);
  // Detaches the folder's drive; its files stay in the folder.
  void Detach(const std::string& folder);
  void DetachAll();

  std::vector<platform::MountedVolume> Volumes() override;

 private:
  std::mutex m_mutex;
  std::vector<platform::MountedVolume> m_volumes;
};

}  // namespace sim
