// What does the work behind the DFU engine (platform/device/dfu_engine.h). The
// engine keeps the threading, the transport's init count and the rule that a
// failed PS read leaves the caller's buffer alone; a backend only lists,
// connects, reads and writes keys, and runs one activity at a time.
#pragma once

#include <memory>
#include <vector>

#include "platform/cstring.h"
#include "platform/device/dfu_engine.h"
#include "platform/types.h"

namespace platform {

// A connection to one device's persistent store. Called under no lock of the
// engine; one call at a time per connection.
class DfuPsConnection {
 public:
  virtual ~DfuPsConnection() = default;
  // Reads the key's value into *value; a failure leaves it empty.
  virtual DFUEngine::Result ReadKey(WORD key, std::vector<BYTE>* value) = 0;
  virtual DFUEngine::Result WriteKey(WORD key, const std::vector<BYTE>& value) = 0;
};

// What an activity asks for.
struct DfuActivityRequest {
  int activity = DFUEngine::activityIdle;  // activityReconfigure, activityDownload or activityManifest
  bool verifyFile = false;                 // reconfigure: check the file first
  CString file;                            // reconfigure and download
};

// Given to a running activity on the engine's thread.
class DfuActivityContext {
 public:
  virtual ~DfuActivityContext() = default;
  // Waits on the layer's clock; false when the engine is being stopped (or
  // the program shuts down) and the activity should end.
  virtual bool Pause(DWORD milliseconds) = 0;
  virtual bool Stopping() = 0;
  // Reports through the first two slots.
  virtual void Notify(int argument, const DFUEngine::Status& status) = 0;
  virtual void Progress(int argument, const DFUEngine::Status& status) = 0;
};

// One device bound to an engine with CreateUSB; it follows the device when it
// enumerates again during an update.
class DfuSession {
 public:
  virtual ~DfuSession() = default;
  virtual bool IsPresent() = 0;
  // Runs the activity to its end on the engine's thread and returns the
  // status of its final report (the result slot).
  virtual DFUEngine::Status Run(const DfuActivityRequest& request, DfuActivityContext& context) = 0;
};

class DfuBackend {
 public:
  virtual ~DfuBackend() = default;
  // The instance ids of the attached DFU-capable devices, in a stable order:
  // "USB\VID_7C35&PID_4D10\<instance>" (see DfuDeviceName).
  virtual std::vector<CString> DeviceNames() = 0;
  // Connects to the device with this internal path (compare without regard
  // to case). Null with the failure in *result.
  virtual std::shared_ptr<DfuPsConnection> Connect(const CString& internalPath, DFUEngine::Result* result) = 0;
  // Binds a session to the device with this name; null when it is not attached.
  virtual std::unique_ptr<DfuSession> Bind(const CString& deviceName) = 0;
};

// The backend in use; the default has no devices.
std::shared_ptr<DfuBackend> GetDfuBackend();
void SetDfuBackend(std::shared_ptr<DfuBackend> backend);

// The device name and internal path of a device instance; instance must not
// contain '\\' or '#'.
CString DfuDeviceName(WORD vendorId, WORD productId, const CString& instance);
CString DfuInternalPath(const CString& deviceName);

}  // namespace platform
