/*
 * Keeps a device's DFU state: the public setters and readers take the lock, while TakeFailure,
 * StoreImage and CompleteManifest expect the caller to hold it; a download sets HasImage, and a
 * manifest clears it and passes the image to the hook.
 */
#include "sim/dfu_function.h"

#include "sim/sim_lock.h"

namespace sim {

void DfuFunction::SetTimings(const DfuTimings& timings) {
  Guard guard;
  m_timings = timings;
}

DfuTimings DfuFunction::Timings() const {
  Guard guard;
  return m_timings;
}

void DfuFunction::FailActivity(int activity, int code) {
  Guard guard;
  m_failures[activity] = code;
}

void DfuFunction::RefuseConnections(bool refuse) {
  Guard guard;
  m_refuseConnections = refuse;
}

void DfuFunction::OnManifest(std::function<void(UsbDevice&, const std::vector<BYTE>&)> hook) {
  Guard guard;
  m_onManifest = std::move(hook);
}

void DfuFunction::ReturnAfterManifestAs(WORD productId) {
  Guard guard;
  m_returnAs = productId;
}

std::vector<BYTE> DfuFunction::Image() const {
  Guard guard;
  return m_image;
}

int DfuFunction::Downloads() const {
  Guard guard;
  return m_downloads;
}

int DfuFunction::Manifests() const {
  Guard guard;
  return m_manifests;
}

bool DfuFunction::TakeFailure(int activity, int* code) {
  auto it = m_failures.find(activity);
  if (it == m_failures.end()) return false;
  *code = it->second;
  // Erased on use, so a scripted failure hits one activity only.
  m_failures.erase(it);
  return true;
}

void DfuFunction::StoreImage(std::vector<BYTE> image) {
  m_image = std::move(image);
  m_hasImage = true;
  ++m_downloads;
}

void DfuFunction::CompleteManifest(UsbDevice& device) {
  ++m_manifests;
  // m_image stays, so Image still returns the last file after the manifest.
  m_hasImage = false;
  if (m_onManifest) m_onManifest(device, m_image);
}

}  // namespace sim
