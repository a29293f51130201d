/*
 * Keeps one process-wide table of open USB-serial adapter handles, guarded by one mutex.
 * SerialAdapterOpen asks the installed backend for the attached adapters, picks one by index and
 * records its backend and id under a new handle value. SerialAdapterGetComPortNumber later finds
 * the adapter again by that id in the same backend's fresh list, and SerialAdapterClose drops the
 * record. A backend is created on the first open when none was installed.
 */
#include "platform/system/serial_adapter.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace platform {
namespace {

// What a handle stands for: the backend it was opened through, kept alive by this entry, and the
// adapter's id, so a later lookup does not depend on index order.
struct OpenAdapter {
  std::shared_ptr<SerialAdapterBackend> backend;
  std::string id;
};

struct AdapterTable {
  std::mutex mutex;
  std::shared_ptr<SerialAdapterBackend> backend;
  std::map<std::uintptr_t, OpenAdapter> open;
  // Each open adds 4 before use, so the first handle is 0x5E000004 and the next 0x5E000008.
  std::uintptr_t nextHandle = 0x5E000000;
};

AdapterTable& Table() {
  // Allocated once and not deleted here, so the table is not destroyed at exit and calls made
  // during static destruction still find it.
  static auto* table = new AdapterTable;
  return *table;
}

std::uintptr_t Key(FT_HANDLE handle) { return reinterpret_cast<std::uintptr_t>(handle); }

}  // namespace

void SetSerialAdapterBackend(std::shared_ptr<SerialAdapterBackend> backend) {
  AdapterTable& table = Table();
  std::lock_guard lock(table.mutex);
  table.backend = std::move(backend);
}

FT_STATUS SerialAdapterOpen(int index, FT_HANDLE* handle) {
  if (!handle) return FT_INVALID_PARAMETER;
  AdapterTable& table = Table();
  std::lock_guard lock(table.mutex);
  // A null backend, at start or after SetSerialAdapterBackend(nullptr), brings in the Linux one
  // here. The adapter list is read fresh on every open.
  if (!table.backend) table.backend = MakeLinuxSerialAdapterBackend();
  const std::vector<SerialAdapterInfo> adapters = table.backend->Adapters();
  if (index < 0 || static_cast<std::size_t>(index) >= adapters.size()) return FT_DEVICE_NOT_FOUND;
  const SerialAdapterInfo& adapter = adapters[static_cast<std::size_t>(index)];
  if (adapter.openStatus != FT_OK) return adapter.openStatus;
  // An adapter counts as busy only when a handle holds the same id through the same backend
  // object. After the backend is replaced, the same id can be opened again.
  const bool busy = std::any_of(table.open.begin(), table.open.end(), [&](const auto& entry) {
    return entry.second.backend == table.backend && entry.second.id == adapter.id;
  });
  if (busy) return FT_DEVICE_NOT_OPENED;
  table.nextHandle += 4;
  table.open[table.nextHandle] = {table.backend, adapter.id};
  *handle = reinterpret_cast<FT_HANDLE>(table.nextHandle);
  return FT_OK;
}

FT_STATUS SerialAdapterGetComPortNumber(FT_HANDLE handle, LONG* port) {
  OpenAdapter adapter;
  {
    AdapterTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.open.find(Key(handle));
    if (it == table.open.end()) return FT_INVALID_HANDLE;
    adapter = it->second;
  }
  // The handle is checked first, so an unknown handle gives FT_INVALID_HANDLE even when port is
  // null.
  if (!port) return FT_INVALID_PARAMETER;
  // The backend is asked after the lock is released, so its Adapters call does not block other
  // calls on the table. The copied shared pointer keeps the backend alive meanwhile, even if
  // another one was installed.
  for (const SerialAdapterInfo& info : adapter.backend->Adapters()) {
    if (info.id != adapter.id) continue;
    if (info.comPortStatus != FT_OK) return info.comPortStatus;
    *port = info.comPort;
    return FT_OK;
  }
  // The id is no longer among the attached adapters.
  return FT_IO_ERROR;
}

FT_STATUS SerialAdapterClose(FT_HANDLE handle) {
  AdapterTable& table = Table();
  std::lock_guard lock(table.mutex);
  // erase returns the number of entries removed, so a second close of the same handle gives
  // FT_INVALID_HANDLE.
  return table.open.erase(Key(handle)) ? FT_OK : FT_INVALID_HANDLE;
}

int OpenSerialAdapterCount() {
  AdapterTable& table = Table();
  std::lock_guard lock(table.mutex);
  return static_cast<int>(table.open.size());
}

}  // namespace platform
