// Simulated USB-serial adapters: a test plugs adapters in and out and makes
// them fail to open or to report their port.
//
// Install with platform::SetSerialAdapterBackend(adapters); the adapter calls
// of platform/system/serial_adapter.h then see these adapters, index 0 being
// the first plugged in that is still attached.
#pragma once

#include <mutex>
#include <vector>

#include "platform/system/serial_adapter.h"

namespace sim {

struct SimulatedSerialAdapter {
  LONG comPort = 3;                   // -1: the adapter shows no port
  FT_STATUS openStatus = FT_OK;       // e.g. FT_DEVICE_NOT_OPENED: it refuses to open
  FT_STATUS comPortStatus = FT_OK;    // e.g. FT_IO_ERROR: its port cannot be read
};

class SimulatedSerialAdapters : public platform::SerialAdapterBackend {
 public:
  // Returns an id for Unplug.
  int Plug(const SimulatedSerialAdapter& adapter = {});
  void Unplug(int id);

  std::vector<platform::SerialAdapterInfo> Adapters() override;

 private:
  struct Entry {
    int id;
    SimulatedSerialAdapter adapter;
  };
  std::mutex m_mutex;
  std::vector<Entry> m_entries;
  int m_nextId = 1;
};

}  // namespace sim
