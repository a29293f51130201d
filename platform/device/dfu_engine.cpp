// The engine half of the DFU engine: one tracked thread per bound engine runs
// the activities one after another and calls the report slots.
#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/device/dfu_backend.h"
#include "platform/device/dfu_file.h"
#include "platform/diagnostics.h"
#include "platform/thread.h"

namespace platform {

namespace {

// The activity's name in the trace.
const char* ActivityName(int activity) {
  // A linear lookup; any code missing from the table, such as activityIdle, is traced as
  // "activity".
  struct Named {
    int activity;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {DFUEngine::activityReconfigure, "reconfigure"},
      {DFUEngine::activityReconfigureDfu, "reconfigure (already in DFU mode)"},
      {DFUEngine::activityDownload, "download"},
      {DFUEngine::activityManifest, "manifest"},
  };
  for (const Named& named : kNames) {
    if (named.activity == activity) return named.name;
  }
  return "activity";
}

// How long Destroy waits for a running activity or slot to end.
constexpr DWORD kStopWaitMs = 10000;

}  // namespace

// Everything of one binding. The engine's thread holds it too, so nothing it
// touches goes away under it even when Destroy gives up waiting.
class DfuEngineCore final : public DfuActivityContext, public std::enable_shared_from_this<DfuEngineCore> {
 public:
  // The session is shared so that the thread's copy of the core keeps it alive after the engine
  // lets go.
  explicit DfuEngineCore(std::shared_ptr<DfuSession> session) : m_session(std::move(session)) {}

  // Must run only once the core is owned by a shared_ptr, because shared_from_this needs one; the
  // thread's captured copy keeps the core alive even when Destroy stops waiting.
  void Start() {
    auto self = shared_from_this();
    m_thread = StartThread([self] { self->Loop(); });
  }

  // Report reads the pointer under the same mutex, so a change takes effect at the next report; a
  // slot already running finishes with the old callback.
  void SetCallback(DFUEngine::Callback* callback) {
    std::lock_guard lock(m_mutex);
    m_callback = callback;
  }

  // The first check runs without the lock so IsPresent is never called under it; the second
  // repeats m_stopping under the lock. m_busy stays set from here until Loop clears it after Run,
  // so a second Begin during an activity returns false.
  bool Begin(const DfuActivityRequest& request) {
    if (m_stopping || !m_session->IsPresent()) return false;
    {
      std::lock_guard lock(m_mutex);
      if (m_stopping || m_busy) return false;
      m_busy = true;
      m_pending = request;
    }
    // Wakes the loop's wait so it sees the pending request.
    GetClock().Notify();
    return true;
  }

  // After the lock is released Report sees m_stopping and sends nothing more; a queued request
  // that has not started is dropped.
  void Stop() {
    {
      std::lock_guard lock(m_mutex);
      m_stopping = true;
      m_callback = nullptr;
      m_pending.reset();
    }
    GetClock().Notify();
    // From a slot on the engine's own thread the loop ends after the slot returns.
    if (GetCurrentThreadId() != m_threadId.load()) WaitForThread(m_thread, kStopWaitMs);
  }

  // DfuActivityContext
  bool Pause(DWORD milliseconds) override {
    // For example Pause(500) returns true after 500 ms if nothing stops the engine, and false as
    // soon as Stop or shutdown intervenes.
    Clock& clock = GetClock();
    clock.WaitUntil([this] { return Stopping(); }, clock.Now() + milliseconds);
    return !Stopping();
  }
  bool Stopping() override { return m_stopping.load() || ShutdownRequested(); }
  void Notify(int argument, const DFUEngine::Status& status) override { Report(0, argument, status); }
  void Progress(int argument, const DFUEngine::Status& status) override { Report(1, argument, status); }

 private:
  // The thread id is stored first so that Stop can tell whether it is called from a slot on this
  // thread.
  void Loop() {
    m_threadId = GetCurrentThreadId();
    Clock& clock = GetClock();
    for (;;) {
      clock.WaitUntil([this] { return Stopping() || HasPending(); }, kForever);
      std::optional<DfuActivityRequest> request;
      {
        std::lock_guard lock(m_mutex);
        if (m_stopping || ShutdownRequested()) break;
        // Swapping empties m_pending, so each request is run once.
        request.swap(m_pending);
      }
      // A wake with nothing pending goes back to waiting.
      if (!request) continue;
      if (TraceEnabled()) Trace("dfu", std::string(ActivityName(request->activity)) + " starts");
      DFUEngine::Status final = m_session->Run(*request, *this);
      // When shutdown alone ended the activity, the result slot still reports errorAborted (22);
      // after Stop, Report drops it.
      if (Stopping()) final.result = DFUEngine::Result::FromCode(DFUEngine::errorAborted);
      if (TraceEnabled()) {
        Trace("dfu", std::string(ActivityName(request->activity)) + " ends with result " +
                         std::to_string(final.result.GetCode()));
      }
      {
        // Free before the result goes out, so that its slot may start the next activity.
        std::lock_guard lock(m_mutex);
        m_busy = false;
      }
      Report(2, final.result.GetCode(), final);
    }
  }

  bool HasPending() {
    std::lock_guard lock(m_mutex);
    return m_pending.has_value();
  }

  // The callback is copied under the lock and called outside it, so a slot may call Begin, which
  // takes the same lock. Any slot number other than 0 or 1 goes to OnDfuResult.
  void Report(int slot, int argument, const DFUEngine::Status& status) {
    DFUEngine::Callback* callback;
    {
      std::lock_guard lock(m_mutex);
      if (m_stopping) return;
      callback = m_callback;
    }
    if (!callback) return;
    switch (slot) {
      case 0: callback->OnDfuNotify(argument, status); break;
      case 1: callback->OnDfuProgress(argument, status); break;
      default: callback->OnDfuResult(argument, status); break;
    }
  }

  const std::shared_ptr<DfuSession> m_session;
  std::shared_ptr<ThreadRecord> m_thread;
  // Written by the thread and read by Stop on other threads; 0 until Loop starts.
  std::atomic<DWORD> m_threadId{0};
  // Atomic because Begin and Stopping read it without the lock.
  std::atomic<bool> m_stopping{false};
  std::mutex m_mutex;  // guards what follows; never held while calling out
  DFUEngine::Callback* m_callback = nullptr;
  bool m_busy = false;
  std::optional<DfuActivityRequest> m_pending;
};

}  // namespace platform

DFUEngine::DFUEngine() = default;
DFUEngine::~DFUEngine() { Destroy(); }

// A failed Bind leaves the engine unbound, since Destroy has already dropped the old core. The new
// core starts with no callback, so SetCallback must follow CreateUSB.
bool DFUEngine::CreateUSB(const CStringX& deviceName) {
  Destroy();
  std::shared_ptr<platform::DfuSession> session = platform::GetDfuBackend()->Bind(deviceName);
  if (!session) return false;
  auto core = std::make_shared<platform::DfuEngineCore>(std::move(session));
  core->Start();
  m_core = std::move(core);
  return true;
}

// On an unbound engine the callback is dropped.
void DFUEngine::SetCallback(Callback* callback) {
  if (m_core) m_core->SetCallback(callback);
}

bool DFUEngine::StartReconfigure(bool, bool verifyFile, const CStringX& file) {
  if (!m_core) return false;
  platform::DfuActivityRequest request;
  request.activity = activityReconfigure;
  request.verifyFile = verifyFile;
  request.file = file;
  return m_core->Begin(request);
}

bool DFUEngine::StartDownload(const CStringX& file) {
  if (!m_core) return false;
  platform::DfuActivityRequest request;
  request.activity = activityDownload;
  request.file = file;
  return m_core->Begin(request);
}

bool DFUEngine::StartManifest() {
  if (!m_core) return false;
  platform::DfuActivityRequest request;
  request.activity = activityManifest;
  return m_core->Begin(request);
}

// m_core is emptied before Stop waits, so Start calls made meanwhile return false.
void DFUEngine::Destroy() {
  std::shared_ptr<platform::DfuEngineCore> core = std::move(m_core);
  if (core) core->Stop();
}

bool DFUEngine::IsDFUFileValid(const CStringX& file) {
  std::vector<BYTE> bytes;
  return platform::ReadDfuFile(file, &bytes) && platform::ParseDfuSuffix(bytes, nullptr);
}

// Unlike DFURequestsUSB::EnumerateDevices, this needs no initialised transport.
int DFUEngine::GetUSBDeviceNames(CStringListX& names) {
  names.RemoveAll();
  for (const CString& name : platform::GetDfuBackend()->DeviceNames()) names.AddTail(name);
  return names.GetCount();
}
