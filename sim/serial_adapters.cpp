/*
 * Keeps the plugged adapters in plug order under one mutex, each under an id that only grows, so
 * an unplugged id is not handed out again. Adapters copies them into infos named after that id.
 */
#include "sim/serial_adapters.h"

#include <string>

namespace sim {

int SimulatedSerialAdapters::Plug(const SimulatedSerialAdapter& adapter) {
  std::lock_guard lock(m_mutex);
  m_entries.push_back({m_nextId, adapter});
  return m_nextId++;
}

void SimulatedSerialAdapters::Unplug(int id) {
  std::lock_guard lock(m_mutex);
  // An unknown id removes nothing.
  std::erase_if(m_entries, [&](const Entry& e) { return e.id == id; });
}

std::vector<platform::SerialAdapterInfo> SimulatedSerialAdapters::Adapters() {
  std::lock_guard lock(m_mutex);
  std::vector<platform::SerialAdapterInfo> adapters;
  for (const Entry& e : m_entries) {
    adapters.push_back({"sim-adapter-" + std::to_string(e.id), e.adapter.comPort, e.adapter.openStatus,
                        e.adapter.comPortStatus});
  }
  return adapters;
}

}  // namespace sim
