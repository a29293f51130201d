// Kernel handles of the layer. One table maps every HANDLE value to the object
// behind it: a thread, an open device or file, a pipe end, a device list...
// Handle values are never reused, so a closed handle stays invalid for good,
// and NULL or INVALID_HANDLE_VALUE never name an object.
//
// The Win32 calls that work on any handle (CloseHandle, ReadFile, WriteFile,
// WaitForSingleObject) look the object up and ask it; an object refuses what
// its kind does not support.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/types.h"

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))

// Overlapped I/O is not supported; calls take the parameter for the Win32
// signature and require it to be null.
struct OVERLAPPED;
using LPOVERLAPPED = OVERLAPPED*;

namespace platform {

class HandleObject {
 public:
  virtual ~HandleObject() = default;

  // ReadFile / WriteFile on this handle. The defaults fail with
  // ERROR_INVALID_FUNCTION. *done is set by the caller to 0 beforehand.
  virtual BOOL Read(void* buffer, DWORD size, DWORD* done);
  virtual BOOL Write(const void* buffer, DWORD size, DWORD* done);

  // WaitForSingleObject; the default fails (WAIT_FAILED, ERROR_INVALID_HANDLE).
  virtual DWORD Wait(DWORD milliseconds);

  // Called once when CloseHandle takes the handle out of the table. Calls in
  // progress on other threads keep the object alive until they return.
  virtual void OnClose() {}
};

// Enters an object into the table and returns its new handle value.
HANDLE RegisterHandle(std::shared_ptr<HandleObject> object);

// The object behind a handle, or null (NULL, INVALID_HANDLE_VALUE, closed or
// never issued).
std::shared_ptr<HandleObject> FindHandle(HANDLE handle);

template <class T>
std::shared_ptr<T> FindHandleAs(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(FindHandle(handle));
}

// Number of handles in the table (tests use it to find leaks).
int OpenHandleCount();

}  // namespace platform

// Takes the handle out of the table. FALSE with ERROR_INVALID_HANDLE when it
// names nothing.
BOOL CloseHandle(HANDLE handle);

// Synchronous reads and writes on a handle that supports them.
BOOL ReadFile(HANDLE handle, void* buffer, DWORD bytesToRead, DWORD* bytesRead, LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE handle, const void* buffer, DWORD bytesToWrite, DWORD* bytesWritten,
               LPOVERLAPPED overlapped);

// Waits on a waitable handle (a thread); WAIT_FAILED for anything else.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
