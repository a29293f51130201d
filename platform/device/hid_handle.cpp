/*
 * Puts an open HID interface into the layer's handle table and implements the HidD_ and HidP_
 * calls on it. OpenHidInterface finds the path among the backend's present interfaces, opens a
 * connection and registers a HidInterfaceHandle. Read and Write override the handle object's
 * calls, and each exported function looks the handle up again. Preparsed data is a second handle
 * object holding a copy of the capabilities. It is registered by HidD_GetPreparsedData and closed
 * by HidD_FreePreparsedData. Closing an interface sets m_closed, which a pending Read watches as
 * its cancel flag.
 */
#include "platform/device/hid_handle.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/device/hid.h"
#include "platform/device/hid_backend.h"
#include "platform/handles.h"

namespace platform {

namespace {

class HidInterfaceHandle final : public HandleObject {
 public:
  HidInterfaceHandle(HidInterfaceInfo info, std::unique_ptr<HidConnection> connection, bool readWrite)
      : m_info(std::move(info)), m_connection(std::move(connection)), m_readWrite(readWrite) {}

  const HidInterfaceInfo& Info() const { return m_info; }

  // The common checks of every call: the device is still there, and reports
  // need a handle opened for them.
  bool Usable(bool forReports) {
    // The closed check comes first, so a closed handle reports ERROR_INVALID_HANDLE even if the
    // device is also gone.
    if (m_closed) return Fail(ERROR_INVALID_HANDLE);
    if (!m_connection->IsPresent()) return Fail(ERROR_DEVICE_NOT_CONNECTED);
    if (forReports && !m_readWrite) return Fail(ERROR_ACCESS_DENIED);
    return true;
  }

  BOOL Read(void* buffer, DWORD size, DWORD* done) override {
    if (!Usable(true)) return FALSE;
    const DWORD length = m_info.caps.inputReportLength;
    // A collection without an input report cannot be read at all.
    if (length == 0) return Fail(ERROR_INVALID_FUNCTION);
    // Read always transfers exactly the input report length. A larger buffer is only partly
    // filled; a smaller one fails, so a length of 65 with a 64-byte buffer gives
    // ERROR_INVALID_USER_BUFFER.
    if (size < length) return Fail(ERROR_INVALID_USER_BUFFER);
    const std::uint64_t deadline = Now() + kHidReadTimeoutMs;
    // m_closed is the cancel flag, so a CloseHandle on another thread ends this wait with
    // ERROR_OPERATION_ABORTED.
    const bool read = m_connection->Read(static_cast<BYTE*>(buffer), length, deadline, m_closed);
    TraceExchange("read", buffer, length, read);
    if (!read) return FALSE;
    *done = length;
    return TRUE;
  }

  BOOL Write(const void* buffer, DWORD size, DWORD* done) override {
    if (!Usable(true)) return FALSE;
    const DWORD length = m_info.caps.outputReportLength;
    if (length == 0) return Fail(ERROR_INVALID_FUNCTION);
    // Unlike Read, Write demands exactly the output report length.
    if (size != length) return Fail(ERROR_INVALID_USER_BUFFER);
    const bool written = m_connection->Write(static_cast<const BYTE*>(buffer), size);
    TraceExchange("write", buffer, size, written);
    if (!written) return FALSE;
    *done = size;
    return TRUE;
  }

  bool SetOutputReport(const BYTE* report, ULONG size) {
    if (!Usable(true)) return false;
    // The control-pipe calls accept any length from 1 up to the capability length.
    if (size == 0 || size > m_info.caps.outputReportLength) return Fail(ERROR_INVALID_PARAMETER);
    const bool set = m_connection->SetOutputReport(report, size);
    TraceExchange("set output report", report, size, set);
    return set;
  }

  bool GetInputReport(BYTE* report, ULONG size) {
    if (!Usable(true)) return false;
    if (size == 0 || size > m_info.caps.inputReportLength) return Fail(ERROR_INVALID_PARAMETER);
    const bool got = m_connection->GetInputReport(report, size);
    TraceExchange("get input report", report, size, got);
    return got;
  }

  void OnClose() override {
    // The flag is set before Notify, so a woken reader already sees it.
    m_closed = true;
    GetClock().Notify();  // a read waiting on another thread gives up
    if (TraceEnabled()) Trace("hid", Describe("closed"));
  }

  // "<product id> <what>", the prefix of every trace line of this handle.
  std::string Describe(const char* what) const {
    char line[96];
    // The prefix is the product id and the usage page, each as four hex digits.
    std::snprintf(line, sizeof line, "0x%04X/0x%04X %s", m_info.productId, m_info.caps.usagePage, what);
    return line;
  }

 private:
  static bool Fail(DWORD error) {
    SetLastError(error);
    return false;
  }

  // Traces one exchange: the bytes that went or came, or the failure's error.
  void TraceExchange(const char* what, const void* data, std::size_t size, bool ok) const {
    if (!TraceEnabled()) return;
    if (ok) {
      TraceBytes("hid", Describe(what), data, size);
    } else {
      // GetLastError is read here, so tracing must run before anything else touches the last
      // error.
      Trace("hid", Describe(what) + " failed, error " + std::to_string(GetLastError()));
    }
  }

  const HidInterfaceInfo m_info;
  const std::unique_ptr<HidConnection> m_connection;
  const bool m_readWrite;
  // Atomic because CloseHandle on one thread writes it while Read on another polls it.
  std::atomic<bool> m_closed{false};
};

// What HidD_GetPreparsedData hands out: the capabilities, kept in the handle
// table so that a wrong or freed pointer is refused instead of followed.
class PreparsedData final : public HandleObject {
 public:
  // Holds its own copy of the capabilities, so it does not depend on the interface handle it came
  // from.
  explicit PreparsedData(const HidCapabilities& caps) : caps(caps) {}
  const HidCapabilities caps;
};

std::shared_ptr<HidInterfaceHandle> FindInterface(HANDLE device) {
  auto handle = FindHandleAs<HidInterfaceHandle>(device);
  // The failed lookup sets the error here, so callers only return FALSE.
  if (!handle) SetLastError(ERROR_INVALID_HANDLE);
  return handle;
}

std::shared_ptr<PreparsedData> FindPreparsed(PHIDP_PREPARSED_DATA data) {
  // Sets no error; each caller reports failure in its own way.
  return FindHandleAs<PreparsedData>(reinterpret_cast<HANDLE>(data));
}

}  // namespace

HANDLE OpenHidInterface(const CString& path, bool readWrite) {
  auto backend = GetHidBackend();
  for (HidInterfaceInfo& info : backend->Enumerate()) {
    // Matching ignores case, and the first match wins. The backend is then given the enumerated
    // spelling rather than the caller's.
    if (info.path.CompareNoCase(path) != 0) continue;
    auto connection = backend->Open(info.path, readWrite);
    if (TraceEnabled()) Trace("hid", (connection ? "opened " : "cannot open ") + path.ToUtf8());
    if (!connection) return INVALID_HANDLE_VALUE;  // the backend set the error
    return RegisterHandle(std::make_shared<HidInterfaceHandle>(std::move(info), std::move(connection), readWrite));
  }
  SetLastError(ERROR_FILE_NOT_FOUND);
  return INVALID_HANDLE_VALUE;
}

}  // namespace platform

void HidD_GetHidGuid(LPGUID hidGuid) {
  if (hidGuid) *hidGuid = platform::kHidInterfaceClassGuid;
}

BOOLEAN HidD_GetAttributes(HANDLE device, PHIDD_ATTRIBUTES attributes) {
  auto handle = platform::FindInterface(device);
  // Usable(false) lets attribute calls work on handles opened without read/write access, but
  // refuses closed or unplugged ones.
  if (!handle || !handle->Usable(false)) return FALSE;
  if (!attributes) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  attributes->Size = sizeof(HIDD_ATTRIBUTES);
  attributes->VendorID = handle->Info().vendorId;
  attributes->ProductID = handle->Info().productId;
  attributes->VersionNumber = handle->Info().versionNumber;
  return TRUE;
}

BOOLEAN HidD_GetPreparsedData(HANDLE device, PHIDP_PREPARSED_DATA* preparsedData) {
  auto handle = platform::FindInterface(device);
  if (!handle || !handle->Usable(false)) return FALSE;
  if (!preparsedData) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Each call registers a new object, so each one needs its own HidD_FreePreparsedData.
  HANDLE data = platform::RegisterHandle(std::make_shared<platform::PreparsedData>(handle->Info().caps));
  *preparsedData = reinterpret_cast<PHIDP_PREPARSED_DATA>(data);
  return TRUE;
}

BOOLEAN HidD_FreePreparsedData(PHIDP_PREPARSED_DATA preparsedData) {
  // Checking the type first keeps CloseHandle from being called on an interface handle passed here
  // by mistake.
  if (!platform::FindPreparsed(preparsedData)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return CloseHandle(reinterpret_cast<HANDLE>(preparsedData)) ? TRUE : FALSE;
}

NTSTATUS HidP_GetCaps(PHIDP_PREPARSED_DATA preparsedData, PHIDP_CAPS capabilities) {
  auto data = platform::FindPreparsed(preparsedData);
  // Failures come back only as the NTSTATUS; the last error is left untouched.
  if (!data || !capabilities) return HIDP_STATUS_INVALID_PREPARSED_DATA;
  *capabilities = HIDP_CAPS{};
  capabilities->UsagePage = data->caps.usagePage;
  capabilities->Usage = data->caps.usage;
  capabilities->InputReportByteLength = data->caps.inputReportLength;
  capabilities->OutputReportByteLength = data->caps.outputReportLength;
  capabilities->FeatureReportByteLength = data->caps.featureReportLength;
  // One link collection is always reported.
  capabilities->NumberLinkCollectionNodes = 1;
  return HIDP_STATUS_SUCCESS;
}

BOOLEAN HidD_SetOutputReport(HANDLE device, void* reportBuffer, ULONG reportBufferLength) {
  auto handle = platform::FindInterface(device);
  // Usable is left to SetOutputReport, which checks it with forReports true.
  if (!handle) return FALSE;
  if (!reportBuffer) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return handle->SetOutputReport(static_cast<const BYTE*>(reportBuffer), reportBufferLength) ? TRUE : FALSE;
}

BOOLEAN HidD_GetInputReport(HANDLE device, void* reportBuffer, ULONG reportBufferLength) {
  auto handle = platform::FindInterface(device);
  // As in HidD_SetOutputReport, GetInputReport does the usability and length checks.
  if (!handle) return FALSE;
  if (!reportBuffer) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return handle->GetInputReport(static_cast<BYTE*>(reportBuffer), reportBufferLength) ? TRUE : FALSE;
}
