/*
 * Keeps one process-wide table from handle numbers to shared HandleObjects, guarded by a mutex.
 * RegisterHandle stores an object under a fresh number; FindHandle and the Win32-style calls look
 * it up and hold a shared_ptr copy while they use it; CloseHandle removes the entry and then calls
 * OnClose. ReadFile, WriteFile and WaitForSingleObject dispatch to the virtual Read, Write and
 * Wait, whose base versions fail, and failures are reported through SetLastError.
 */
#include "platform/handles.h"

#include <map>
#include <mutex>

#include "platform/last_error.h"
#include "platform/thread.h"

namespace platform {

// Objects that do not override Read or Write fail with ERROR_INVALID_FUNCTION.
BOOL HandleObject::Read(void*, DWORD, DWORD*) {
  SetLastError(ERROR_INVALID_FUNCTION);
  return FALSE;
}

BOOL HandleObject::Write(const void*, DWORD, DWORD*) {
  SetLastError(ERROR_INVALID_FUNCTION);
  return FALSE;
}

// Objects that do not override Wait fail with WAIT_FAILED and ERROR_INVALID_HANDLE.
DWORD HandleObject::Wait(DWORD) {
  SetLastError(ERROR_INVALID_HANDLE);
  return WAIT_FAILED;
}

namespace {

struct HandleTable {
  std::mutex mutex;
  std::map<std::uintptr_t, std::shared_ptr<HandleObject>> objects;
  // Multiples of 4 from 0x1000 on, as Windows hands them out; never reused.
  std::uintptr_t next = 0x1000;
};

HandleTable& Table() {
  static auto* table = new HandleTable;  // outlives static destructors that close handles
  return *table;
}

}  // namespace

HANDLE RegisterHandle(std::shared_ptr<HandleObject> object) {
  if (!object) return nullptr;
  HandleTable& table = Table();
  std::lock_guard lock(table.mutex);
  // The counter is advanced before use, so the first handle is 0x1004; a null object gets no entry
  // and a null handle.
  table.next += 4;
  table.objects[table.next] = std::move(object);
  return reinterpret_cast<HANDLE>(table.next);
}

std::shared_ptr<HandleObject> FindHandle(HANDLE handle) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
  HandleTable& table = Table();
  std::lock_guard lock(table.mutex);
  auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  // The shared_ptr copy keeps the object alive for the caller even if CloseHandle removes the
  // entry meanwhile.
  return it == table.objects.end() ? nullptr : it->second;
}

int OpenHandleCount() {
  HandleTable& table = Table();
  std::lock_guard lock(table.mutex);
  return static_cast<int>(table.objects.size());
}

}  // namespace platform

BOOL CloseHandle(HANDLE handle) {
  std::shared_ptr<platform::HandleObject> object;
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
    platform::HandleTable& table = platform::Table();
    std::lock_guard lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it != table.objects.end()) {
      // The object is moved out under the lock and OnClose runs after the lock is released, so
      // OnClose can use the handle table without deadlocking on the non-recursive mutex; a second
      // close of the same handle finds nothing and fails with ERROR_INVALID_HANDLE.
      object = std::move(it->second);
      table.objects.erase(it);
    }
  }
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  object->OnClose();
  return TRUE;
}

BOOL ReadFile(HANDLE handle, void* buffer, DWORD bytesToRead, DWORD* bytesRead, LPOVERLAPPED overlapped) {
  // The count is zeroed first, so every failure path reports 0 bytes.
  if (bytesRead) *bytesRead = 0;
  auto object = platform::FindHandle(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Overlapped I/O is refused, as is a null buffer with a nonzero size; a null buffer with size 0
  // still reaches Read.
  if (overlapped || (!buffer && bytesToRead > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD done = 0;
  const BOOL ok = object->Read(buffer, bytesToRead, &done);
  // A failed Read reports 0 bytes even if it set a count.
  if (bytesRead) *bytesRead = ok ? done : 0;
  return ok;
}

BOOL WriteFile(HANDLE handle, const void* buffer, DWORD bytesToWrite, DWORD* bytesWritten,
               LPOVERLAPPED overlapped) {
  if (bytesWritten) *bytesWritten = 0;
  auto object = platform::FindHandle(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The same checks as ReadFile, with the same zero count on every failure.
  if (overlapped || (!buffer && bytesToWrite > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD done = 0;
  const BOOL ok = object->Write(buffer, bytesToWrite, &done);
  if (bytesWritten) *bytesWritten = ok ? done : 0;
  return ok;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  auto object = platform::FindHandle(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  // The wait runs outside the table lock, so other threads can use and close handles meanwhile.
  return object->Wait(milliseconds);
}
