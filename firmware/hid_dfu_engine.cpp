/*
 * Provides the thread base of CHidDfuEngine and the engine's error texts. Threadable keeps its
 * thread handle and flags in a ThreadState guarded by one lock. Start creates a thread that calls
 * Run, Stop and RequestStop clear keepRunning, and Wait joins the thread and releases its handle.
 * CHidDfuEngine::Run calls the member that m_worker points to, and codes passed to SetLastError
 * become the text that LastErrorText returns.
 */
#include "firmware/hid_dfu_engine.h"

#include "platform/last_error.h"

namespace {

struct ErrorText {
  int code;
  const char* text;
};

// Codes not listed, such as -17 to -19 or any positive one, give "Unknown error code"; -20 has its
// own text.
constexpr ErrorText kErrorTexts[] = {
    {0, ""},
    {-1, "Invalid sequence (hidDfuConnect must be called first)"},
    {-2, "Failed to connect to device"},
    {-3, "Failed to open file"},
    {-4, "Failed to write to file"},
    {-5, "File format is invalid"},
    {-6, "File CRC is incorrect"},
    {-7, "File read failed"},
    {-8, "Upgrade failed"},
    {-9, "Device reset failed"},
    {-10, "Out of memory"},
    {-11, "Invalid parameter"},
    {-12, "Driver operation failed"},
    {-13, "Operation failed to start"},
    {-14, "Busy, operation in progress"},
    {-15, "Failed to clear device status"},
    {-16, "Device firmware is corrupt"},
    {-20, "Unknown error"},
};

constexpr int kBusy = -14;
constexpr DWORD kDestructorStopMs = 1000;

}  // namespace

CHidDfuEngine g_hidDfuEngine;
CHandleHolder g_hidDfuHandle;

Threadable::Threadable() : m_state(std::make_unique<ThreadState>()) {}

Threadable::~Threadable() {
  // Run works on this object, so a thread that did not stop in time is waited
  // for: it must not outlive the object.
  if (IsRunning() && !Stop(kDestructorStopMs)) Wait(0);
  // Releases the handle of a thread that ended on its own, which no Wait has joined.
  CSingleLock lock(&m_state->lock, TRUE);
  ReleaseThread();
}

DWORD Threadable::ThreadMain(void* self) {
  static_cast<Threadable*>(self)->Run();
  return 0;
}

bool Threadable::Start() {
  CSingleLock lock(&m_state->lock, TRUE);
  // A second Start fails while a handle is held, even one of a thread that has ended, until Wait
  // or the destructor releases it.
  if (m_state->thread) return false;
  m_state->thread = CreateThread(nullptr, 0, &Threadable::ThreadMain, this, 0, nullptr);
  // running stays false when CreateThread fails, so Start then returns false.
  m_state->running = m_state->thread != nullptr;
  return m_state->running;
}

bool Threadable::ThreadAlive() const {
  // A thread counts as alive only when the flag is set, a handle is held and a zero-time wait
  // times out, that is, the thread has not ended.
  return m_state->running && m_state->thread && WaitForSingleObject(m_state->thread, 0) == WAIT_TIMEOUT;
}

void Threadable::ReleaseThread() {
  if (m_state->thread) CloseHandle(m_state->thread);
  m_state->thread = nullptr;
  m_state->running = false;
}

bool Threadable::IsRunning() const {
  CSingleLock lock(&m_state->lock, TRUE);
  return ThreadAlive();
}

void Threadable::RequestStop() {
  CSingleLock lock(&m_state->lock, TRUE);
  // stopRequested is set only when the thread is not alive, while keepRunning is cleared in both
  // cases.
  if (!ThreadAlive()) m_state->stopRequested = true;
  m_state->keepRunning = false;
}

bool Threadable::Wait(DWORD ms) {
  HANDLE thread;
  {
    CSingleLock lock(&m_state->lock, TRUE);
    thread = m_state->thread;
  }
  // With no thread there is nothing to wait for. A ms of 0 below waits without limit.
  if (!thread) return true;
  // Without the lock: Run reads the flags while it winds down.
  if (WaitForSingleObject(thread, ms == 0 ? INFINITE : ms) != WAIT_OBJECT_0) return false;
  CSingleLock lock(&m_state->lock, TRUE);
  // The handle is released only if no later Start replaced it while the lock was free.
  if (m_state->thread == thread) ReleaseThread();
  return true;
}

bool Threadable::Stop(DWORD ms) {
  {
    CSingleLock lock(&m_state->lock, TRUE);
    if (ThreadAlive()) {
      RequestStop();
    } else {
      m_state->stopRequested = true;
      m_state->keepRunning = false;
    }
  }
  // Wait runs outside the lock. False means the thread is still running after ms.
  return Wait(ms);
}

bool Threadable::KeepRunning() const {
  CSingleLock lock(&m_state->lock, TRUE);
  return m_state->keepRunning;
}

bool Threadable::StopRequested() const {
  CSingleLock lock(&m_state->lock, TRUE);
  return m_state->stopRequested;
}

const char* HidDfuErrorTable::TextFor(int code) {
  for (const ErrorText& row : kErrorTexts) {
    if (row.code == code) return row.text;
  }
  return "Unknown error code";
}

void HidDfuErrorTable::SetLast(int code) {
  // SetLast and Last share m_lock, so a text is never read while it is being replaced.
  std::lock_guard lock(m_lock);
  m_lastError = TextFor(code);
}

std::string HidDfuErrorTable::Last() const {
  std::lock_guard lock(m_lock);
  return m_lastError;
}

CHidDfuEngine::~CHidDfuEngine() { Disconnect(); }

int CHidDfuEngine::Disconnect() {
  // While the worker runs, Disconnect returns -14, records the busy text and leaves the device
  // handle open.
  if (IsRunning()) return SetLastError(kBusy);
  if (m_device != INVALID_HANDLE_VALUE) CloseHandle(m_device);
  m_device = INVALID_HANDLE_VALUE;
  return 0;
}

int CHidDfuEngine::SetLastError(int code) {
  m_errors.SetLast(code);
  return code;
}

std::string CHidDfuEngine::LastErrorText() const { return m_errors.Last(); }

void CHidDfuEngine::Run() {
  // A null m_worker makes the thread end at once.
  if (m_worker) (this->*m_worker)();
}

CHandleHolder::~CHandleHolder() {
  // A zero handle is not closed.
  if (m_handle) CloseHandle(m_handle);
}
