// The DFU side of a simulated device: its persistent store, reached through
// the DFU engine's transport while the device is in normal mode, and the
// engine's firmware activities, which move it into its boot form (product
// id | 0x8000) and back on the bus.
//
// The activities, as the simulated engine reports them (slot: status):
//   reconfigure, device in normal mode: notify {2, phase 16}; progress
//     {2, 16} while the user is asked to hold the button; the device leaves
//     and comes back in boot form; progress {2, 17}; result {2, 17}.
//   reconfigure, device in boot form already: notify {3, 17}; result {3, 17}.
//   download (boot form only): notify {4, 16}; progress {4, 16} with the
//     percent as argument, step by step; result {4, 16}.
//   manifest (after a download): notify {5, 18}; progress {5, 18}; the device
//     leaves and comes back in normal form (see ReturnAfterManifestAs);
//     progress {5, 19}; result {5, 19}.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/types.h"
#include "sim/ps_key_store.h"

namespace sim {

class UsbDevice;

struct DfuTimings {
  DWORD holdMs = 1500;     // reconfigure from normal mode, before the device drops into DFU mode
  int holdReports = 3;     // progress reports meanwhile
  DWORD rebootMs = 1000;   // off the bus while it changes mode
  int downloadSteps = 10;
  DWORD stepMs = 100;
  DWORD manifestMs = 500;
};

class DfuFunction {
 public:
  PsKeyStore& Ps() { return m_ps; }

  void SetTimings(const DfuTimings& timings);
  DfuTimings Timings() const;

  // The next activity of this kind (DFUEngine::activityReconfigure covers both
  // reconfigure forms) ends right after its notification with this code.
  void FailActivity(int activity, int code);
  // Connections to the persistent store fail while set (in normal mode too).
  void RefuseConnections(bool refuse);
  // Runs when a manifest completes, with the downloaded file, under the
  // simulator lock: a personality moves its version keys here.
  void OnManifest(std::function<void(UsbDevice&, const std::vector<BYTE>&)> hook);
  // The product id the device comes back with after a manifest (unset: its
  // own, out of its boot form); a loader comes back as the product it loaded.
  void ReturnAfterManifestAs(WORD productId);

  std::vector<BYTE> Image() const;  // the last file downloaded
  int Downloads() const;
  int Manifests() const;

  // For the simulator's DFU backend, with the lock held.
  bool ConnectionsRefused() const { return m_refuseConnections; }
  bool TakeFailure(int activity, int* code);
  void StoreImage(std::vector<BYTE> image);
  bool HasImage() const { return m_hasImage; }
  void CompleteManifest(UsbDevice& device);
  std::optional<WORD> ProductIdAfterManifest() const { return m_returnAs; }

 private:
  PsKeyStore m_ps;
  DfuTimings m_timings;
  std::map<int, int> m_failures;
  bool m_refuseConnections = false;
  std::function<void(UsbDevice&, const std::vector<BYTE>&)> m_onManifest;
  std::optional<WORD> m_returnAs;
  std::vector<BYTE> m_image;
  bool m_hasImage = false;
  int m_downloads = 0;
  int m_manifests = 0;
};

}  // namespace sim
