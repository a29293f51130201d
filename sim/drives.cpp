/*
 * Keeps the attached folders in one mutex-guarded list. Attach appends in call order and skips a
 * folder already present, Detach removes by path, and Volumes hands back a copy.
 */
#include "sim/drives.h"

#include <algorithm>

namespace sim {

void SimulatedDrives::Attach(const std::string& folder, UINT type) {
  std::lock_guard lock(m_mutex);
  // Matches by exact path string, so two spellings of one folder count as separate drives.
  const bool attached = std::any_of(m_volumes.begin(), m_volumes.end(),
                                    [&](const platform::MountedVolume& v) { return v.mountPath == folder; });
  if (!attached) m_volumes.push_back({folder, type});
}

void SimulatedDrives::Detach(const std::string& folder) {
  std::lock_guard lock(m_mutex);
  std::erase_if(m_volumes, [&](const platform::MountedVolume& v) { return v.mountPath == folder; });
}

void SimulatedDrives::DetachAll() {
  std::lock_guard lock(m_mutex);
  m_volumes.clear();
}

std::vector<platform::MountedVolume> SimulatedDrives::Volumes() {
  std::lock_guard lock(m_mutex);
  return m_volumes;
}

}  // namespace sim
