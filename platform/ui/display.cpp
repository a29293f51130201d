/*
 * Supplies the default Display behaviour: plain image surfaces, waiting and waking through the
 * layer's clock, and file questions passed to an answerer a test installs. It also keeps the
 * process-wide current display. A shared owner is guarded by a mutex, while an atomic raw pointer
 * serves reads without locking. A headless display is created on first use if none was set.
 */
#include "platform/ui/display.h"

#include <atomic>
#include <mutex>

#include "platform/clock.h"
#include "platform/gdi/surface.h"

namespace platform::ui {

std::unique_ptr<Surface> Display::MakeSurface(HWND, int width, int height) {
  return std::make_unique<Surface>(width, height);
}

bool Display::WaitForWork(const std::function<bool()>& ready, std::uint64_t deadline) {
  return GetClock().WaitUntil(ready, deadline);
}

void Display::Wake() { GetClock().Notify(); }

namespace {
std::mutex g_answererMutex;
FileDialogAnswerer& Answerer() {
  static auto* answerer = new FileDialogAnswerer;
  return *answerer;
}
}  // namespace

void SetFileDialogAnswerer(FileDialogAnswerer answerer) {
  std::lock_guard lock(g_answererMutex);
  Answerer() = std::move(answerer);
}

bool Display::ChooseFile(const FileDialogRequest& request, std::wstring* path) {
  FileDialogAnswerer answerer;
  {
    std::lock_guard lock(g_answererMutex);
    // The answerer is copied under the lock and called outside it. If no answerer is installed,
    // the question counts as cancelled.
    answerer = Answerer();
  }
  return answerer ? answerer(request, path) : false;
}

// Display::BeginUserMove of the headless display: user_move.cpp.

namespace {
std::mutex g_displayMutex;
std::shared_ptr<Display> g_displayOwner;
std::atomic<Display*> g_display{nullptr};
}  // namespace

Display& CurrentDisplay() {
  // Once a display is published, the pointer is read without the lock.
  if (Display* d = g_display.load(std::memory_order_acquire)) return *d;
  std::lock_guard lock(g_displayMutex);
  if (!g_displayOwner) {
    g_displayOwner = std::make_shared<Display>();  // headless: surfaces only
    g_display.store(g_displayOwner.get(), std::memory_order_release);
  }
  return *g_displayOwner;
}

void SetDisplay(std::shared_ptr<Display> display) {
  std::lock_guard lock(g_displayMutex);
  // A null display installs a fresh headless one.
  g_displayOwner = display ? std::move(display) : std::make_shared<Display>();
  g_display.store(g_displayOwner.get(), std::memory_order_release);
}

}  // namespace platform::ui
