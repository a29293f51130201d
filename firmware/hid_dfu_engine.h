// The HID DFU engine object: a worker-thread wrapper, the engine's device
// handle and its table of error texts. The program holds one engine and one
// handle holder for its whole run; nothing connects the engine or starts its
// thread, so both only have to come and go without touching anything.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/handles.h"
#include "platform/thread.h"

// A base that makes its derived classes impossible to copy or assign.
class NoCopy {
 protected:
  NoCopy() = default;
  ~NoCopy() = default;

 public:
  NoCopy(const NoCopy&) = delete;
  NoCopy& operator=(const NoCopy&) = delete;
};

// An object with one worker thread that runs Run(). The thread is asked to
// stop through two flags Run reads: keep running (cleared by every stop
// request) and stop requested (set by a request made while no thread runs).
class Threadable : private NoCopy {
 public:
  Threadable();
  // Stops a running thread (1 s); one that does not stop is waited for, as
  // Run works on this object. Derived classes that Run reads must stop the
  // thread in their own destructors.
  virtual ~Threadable();

  // Starts Run() on a new tracked thread; false when a thread exists already
  // or none could be started.
  bool Start();
  bool IsRunning() const;
  virtual void RequestStop();
  // Waits up to ms milliseconds (0: without limit) for the thread to end and
  // then releases it. True at once when there is no thread.
  bool Wait(DWORD ms);
  // Asks the thread to stop and waits for it. A thread cannot be killed here:
  // one that does not end within ms keeps running and keeps its handle, and
  // Stop returns false (the platform's thread shutdown still waits for it).
  bool Stop(DWORD ms);

  bool KeepRunning() const;
  bool StopRequested() const;

 protected:
  // The body of the worker thread.
  virtual void Run() = 0;

 private:
  struct ThreadState {
    HANDLE thread = nullptr;  // null while no thread exists
    // Recursive: Stop calls RequestStop with it held.
    mutable CCriticalSection lock;
    bool running = false;
    bool stopRequested = false;
    bool keepRunning = true;
  };

  static DWORD ThreadMain(void* self);
  bool ThreadAlive() const;  // with the lock held
  void ReleaseThread();      // with the lock held

  std::unique_ptr<ThreadState> m_state;
};

// The engine's error texts and the text of the last error it set.
class HidDfuErrorTable {
 public:
  // The table's text for code, or "Unknown error code".
  static const char* TextFor(int code);

  void SetLast(int code);
  std::string Last() const;

 private:
  mutable std::mutex m_lock;
  std::string m_lastError;
};

class CHidDfuEngine : public Threadable {
 public:
  CHidDfuEngine() = default;
  ~CHidDfuEngine() override;

  // Closes the device unless the worker thread runs (then -14, busy).
  int Disconnect();
  // Records the text of code as the last error; returns code.
  int SetLastError(int code);
  std::string LastErrorText() const;

  // The connected device; INVALID_HANDLE_VALUE while there is none.
  HANDLE m_device = INVALID_HANDLE_VALUE;

 protected:
  void Run() override;

 private:
  HidDfuErrorTable m_errors;
  // The worker thread's body; nothing sets it, and Run does nothing without it.
  void (CHidDfuEngine::*m_worker)() = nullptr;
};

// One handle, closed when the holder goes.
class CHandleHolder : private NoCopy {
 public:
  CHandleHolder() = default;
  ~CHandleHolder();

  HANDLE m_handle = nullptr;
};

// The program's engine and handle holder, from start-up to exit.
extern CHidDfuEngine g_hidDfuEngine;
extern CHandleHolder g_hidDfuHandle;
