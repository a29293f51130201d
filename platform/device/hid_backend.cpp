/*
 * Holds the process-wide HID backend behind a mutex. GetHidBackend hands out a shared copy, so a
 * caller keeps using the backend it got even after SetHidBackend swaps in another.
 */
#include "platform/device/hid_backend.h"

#include <mutex>

#include "platform/last_error.h"

namespace platform {

namespace {

// No HID devices at all: what tests and tools see unless they choose.
class NoHidDevices final : public HidBackend {
 public:
  std::vector<HidInterfaceInfo> Enumerate() override { return {}; }
  std::unique_ptr<HidConnection> Open(const CString&, bool) override {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
};

std::mutex g_mutex;
std::shared_ptr<HidBackend>& Slot() {
  // The slot is allocated and never deleted, so it stays valid through static destruction.
  static auto* slot = new std::shared_ptr<HidBackend>(std::make_shared<NoHidDevices>());
  return *slot;
}

}  // namespace

std::shared_ptr<HidBackend> GetHidBackend() {
  std::lock_guard lock(g_mutex);
  return Slot();
}

void SetHidBackend(std::shared_ptr<HidBackend> backend) {
  std::lock_guard lock(g_mutex);
  // Passing null restores the empty backend rather than leaving the slot null.
  Slot() = backend ? std::move(backend) : std::make_shared<NoHidDevices>();
}

}  // namespace platform
