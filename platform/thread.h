// Threads and locks. Every thread the layer starts is registered with the
// clock and tracked, so the program can ask them to stop and wait for them at
// exit instead of leaving them running into destroyed objects.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/types.h"

namespace platform {

class ThreadRecord;

// Starts fn on a new tracked thread.
std::shared_ptr<ThreadRecord> StartThread(std::function<void()> fn);

// Waits up to timeoutMs (on the layer's clock) for the thread to end.
bool WaitForThread(const std::shared_ptr<ThreadRecord>& thread, DWORD timeoutMs);
bool IsThreadRunning(const std::shared_ptr<ThreadRecord>& thread);

// Asks every tracked thread to stop (Sleep and the layer's waits return at
// once from then on) and waits up to timeoutMs for all of them. Returns true
// when none is left running. Threads still running after the time-out are
// detached; the program is about to end.
bool ShutdownThreads(DWORD timeoutMs);
bool ShutdownRequested();

// Asks one tracked thread to stop: from then on its Sleep and the layer's
// waits on it return at once, as at shutdown, so its owner can wait for it
// to end between two steps instead of behind a long sleep.
void RequestThreadStop(const std::shared_ptr<ThreadRecord>& thread);
// True on a thread asked to stop, or once shutdown is requested.
bool StopRequested();
// The same as a wait's predicate, which the clock may call from any thread:
// it answers for the thread that made it.
std::function<bool()> StopCondition();
// Clears the request again (tests that shut down and go on).
void ResetShutdown();

// Number of tracked threads still running.
int RunningThreadCount();

// What a call that holds its thread in a loop of short waits (a transfer the
// program makes on its UI thread) runs between them. The window part of the
// layer installs the repaint of the calling thread's windows; until then,
// nothing.
void SetBetweenWaits(void (*call)());
void RunBetweenWaits();

}  // namespace platform

// Win32-style thread creation on top of StartThread. The handle lives in the
// layer's handle table (platform/handles.h): WaitForSingleObject waits for the
// thread, CloseHandle releases the handle without stopping the thread.
// WAIT_TIMEOUT comes from platform/last_error.h.
using LPTHREAD_START_ROUTINE = DWORD (*)(void* parameter);
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

HANDLE CreateThread(void* security, std::size_t stackSize, LPTHREAD_START_ROUTINE start, void* parameter,
                    DWORD flags, DWORD* threadId);
BOOL GetExitCodeThread(HANDLE handle, DWORD* exitCode);
// A thread cannot be killed safely here: fails with ERROR_NOT_SUPPORTED and
// the thread runs on (tracked, so ShutdownThreads still waits for it).
BOOL TerminateThread(HANDLE handle, DWORD exitCode);
DWORD GetCurrentThreadId();

// A Windows critical section: a recursive lock.
class CCriticalSection {
 public:
  BOOL Lock() { m_mutex.lock(); return TRUE; }
  BOOL Unlock() { m_mutex.unlock(); return TRUE; }

 private:
  std::recursive_mutex m_mutex;
};

// Scoped lock in the MFC style.
class CSingleLock {
 public:
  explicit CSingleLock(CCriticalSection* section, BOOL initialLock = FALSE) : m_section(section) {
    if (initialLock) Lock();
  }
  ~CSingleLock() { Unlock(); }
  CSingleLock(const CSingleLock&) = delete;
  CSingleLock& operator=(const CSingleLock&) = delete;
  BOOL Lock() {
    if (!m_locked) m_locked = m_section->Lock();
    return m_locked;
  }
  BOOL Unlock() {
    if (m_locked) m_section->Unlock();
    m_locked = FALSE;
    return TRUE;
  }
  BOOL IsLocked() const { return m_locked; }

 private:
  CCriticalSection* m_section;
  BOOL m_locked = FALSE;
};

struct CRITICAL_SECTION {
  std::recursive_mutex* mutex = nullptr;
};
void InitializeCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
