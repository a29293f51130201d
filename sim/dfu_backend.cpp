// The DFU engine of the simulator: the attached devices with a DFU side,
// their persistent stores, and the firmware activities of dfu_function.h.
#include "platform/device/dfu_file.h"
#include "sim/backends.h"
#include "sim/dfu_function.h"
#include "sim/sim_lock.h"

namespace sim {

namespace {

using Result = DFUEngine::Result;
using Status = DFUEngine::Status;

// A device's boot form is its product id with this bit set, so 0x6838 becomes 0xE838; Connect
// refuses a boot-form device, while Download and Manifest require one.
constexpr WORD kBootFormBit = 0x8000;
// How long an activity waits for its device to come back after a mode change
// beyond the time the device takes.
constexpr DWORD kReturnMarginMs = 5000;
// The interval at which ChangeMode checks whether the device is back, pausing through the activity
// context.
constexpr DWORD kPollMs = 50;

// Builds an engine status from an activity, a result code and the phase it was reached in.
Status MakeStatus(int activity, int code, int phase) {
  Status status;
  status.activity = activity;
  status.result = Result::FromCode(code);
  status.phase = phase;
  return status;
}

// Counts a request for the fault plan of the device's bus; the fault it meets.
RequestFault CountRequest(const std::shared_ptr<UsbDevice>& device) {
  // A device on no bus meets no fault, so its requests go ahead.
  const std::shared_ptr<UsbBus> bus = device->Bus();
  return bus ? bus->CountRequest(device) : RequestFault::None;
}

// What a fault of the plan makes of a store request or an activity.
struct FaultResult {
  RequestFault fault;
  int readCode;      // a key read
  int writeCode;     // a key write (0: written)
  int activityCode;  // a firmware activity
};
// RequestFault::None has no row, so ResultOf gives null for it and the request goes ahead
// normally; ReadFails leaves writes untouched.
constexpr FaultResult kFaultResults[] = {
    {RequestFault::WriteFails, DFUEngine::errorKeyUnreadable, DFUEngine::errorKeyNotWritten, DFUEngine::errorDeviceRefused},
    {RequestFault::ReadFails, DFUEngine::errorKeyUnreadable, 0, DFUEngine::errorDeviceRefused},
    {RequestFault::Silence, DFUEngine::errorKeyUnreadable, DFUEngine::errorKeyNotWritten, DFUEngine::errorDeviceRefused},
    {RequestFault::BusyForever, DFUEngine::errorKeyUnreadable, DFUEngine::errorKeyNotWritten, DFUEngine::errorBusy},
    {RequestFault::Unplug, DFUEngine::errorNoDevice, DFUEngine::errorNoDevice, DFUEngine::errorNoDevice},
};

const FaultResult* ResultOf(RequestFault fault) {
  for (const FaultResult& row : kFaultResults) {
    if (row.fault == fault) return &row;
  }
  return nullptr;
}

CString NameOf(const UsbDevice& device) {
  return platform::DfuDeviceName(device.VendorId(), device.ProductId(), DeviceInstance(device));
}

class SimPsConnection final : public platform::DfuPsConnection {
 public:
  // Records the attachment the connection was made on, so the connection stops working once the
  // device has left and come back, even under the same name.
  explicit SimPsConnection(std::shared_ptr<UsbDevice> device)
      : m_device(std::move(device)), m_attachment(m_device->Attachment()) {}

  Result ReadKey(WORD key, std::vector<BYTE>* value) override {
    Guard guard;
    if (m_device->Attachment() != m_attachment) return Result::FromCode(DFUEngine::errorNoDevice);
    // A request counts toward the bus fault plan only after the attachment check passes.
    if (const FaultResult* fault = ResultOf(CountRequest(m_device))) return Result::FromCode(fault->readCode);
    if (!m_device->Dfu()->Ps().HostRead(key, value)) return Result::FromCode(DFUEngine::errorKeyUnreadable);
    return Result();
  }

  Result WriteKey(WORD key, const std::vector<BYTE>& value) override {
    Guard guard;
    if (m_device->Attachment() != m_attachment) return Result::FromCode(DFUEngine::errorNoDevice);
    const FaultResult* fault = ResultOf(CountRequest(m_device));
    // WriteFails and Unplug stop the write before the store sees it; Silence and BusyForever let
    // it land and still report an error, so the host sees a failure for a key that was in fact
    // written.
    if (fault != nullptr && (fault->fault == RequestFault::WriteFails || fault->fault == RequestFault::Unplug)) {
      return Result::FromCode(fault->writeCode);
    }
    if (!m_device->Dfu()->Ps().HostWrite(key, value)) return Result::FromCode(DFUEngine::errorKeyNotWritten);
    if (fault != nullptr && fault->writeCode != 0) return Result::FromCode(fault->writeCode);
    return Result();
  }

 private:
  const std::shared_ptr<UsbDevice> m_device;
  const std::uint64_t m_attachment;
};

class SimDfuSession final : public platform::DfuSession {
 public:
  SimDfuSession(std::shared_ptr<UsbBus> bus, std::shared_ptr<UsbDevice> device)
      : m_bus(std::move(bus)), m_device(std::move(device)) {}

  // The session keeps its device object across re-enumeration, so presence is read live from it.
  bool IsPresent() override { return m_device->Attached(); }

  Status Run(const platform::DfuActivityRequest& request, platform::DfuActivityContext& context) override {
    switch (request.activity) {
      case DFUEngine::activityReconfigure: return Reconfigure(request, context);
      case DFUEngine::activityDownload: return Download(request, context);
      case DFUEngine::activityManifest: return Manifest(context);
      default: return MakeStatus(request.activity, DFUEngine::errorBadArgument, DFUEngine::phaseNone);
    }
  }

 private:
  bool InBootForm() { return (m_device->ProductId() & kBootFormBit) != 0; }

  // The notification that opens every activity; then a scripted failure, if any.
  bool Open(int activity, int phase, platform::DfuActivityContext& context, Status* failure) {
    // A detached device fails with no notification; otherwise the notification goes out before any
    // failure is decided, so the engine sees the activity start even when it then fails.
    if (!m_device->Attached()) {
      *failure = MakeStatus(activity, DFUEngine::errorNoDevice, DFUEngine::phaseNone);
      return false;
    }
    context.Notify(0, MakeStatus(activity, DFUEngine::success, phase));
    int code = 0;
    bool failed;
    {
      Guard guard;
      // Both reconfigure forms share one scripted-failure slot, the one under activityReconfigure.
      const int kind = activity == DFUEngine::activityReconfigureDfu ? DFUEngine::activityReconfigure : activity;
      failed = m_device->Dfu()->TakeFailure(kind, &code);
      // The request is counted toward the fault plan even when a scripted failure already applies,
      // but the scripted code takes precedence.
      if (const FaultResult* fault = ResultOf(CountRequest(m_device)); fault != nullptr && !failed) {
        failed = true;
        code = fault->activityCode;
      }
    }
    if (failed) *failure = MakeStatus(activity, code, phase);
    return !failed;
  }

  static bool ValidFile(const CString& file, std::vector<BYTE>* bytes) {
    return platform::ReadDfuFile(file, bytes) && platform::ParseDfuSuffix(*bytes, nullptr);
  }

  // The device leaves and comes back with productId; waits for it.
  bool ChangeMode(WORD productId, platform::DfuActivityContext& context) {
    const DfuTimings timings = m_device->Dfu()->Timings();
    Reenumeration how;
    how.returnAfterMs = timings.rebootMs;
    how.productId = productId;
    m_bus->Reenumerate(m_device, how);
    // Polls every kPollMs; with the default rebootMs of 1000 it gives up once more than 6000 ms
    // have passed, or at once when the context's Pause returns false.
    for (DWORD waited = 0; !m_device->Attached(); waited += kPollMs) {
      if (waited > timings.rebootMs + kReturnMarginMs || !context.Pause(kPollMs)) return false;
    }
    return true;
  }

  Status Reconfigure(const platform::DfuActivityRequest& request, platform::DfuActivityContext& context) {
    const bool boot = InBootForm();
    const int activity = boot ? DFUEngine::activityReconfigureDfu : DFUEngine::activityReconfigure;
    Status failure;
    if (!Open(activity, boot ? DFUEngine::phaseDfuMode : DFUEngine::phaseTransfer, context, &failure)) return failure;
    std::vector<BYTE> bytes;
    // The file is checked only when the request asks for it, and after the opening notification,
    // so an invalid file ends with phaseNone after a notified start.
    if (request.verifyFile && !ValidFile(request.file, &bytes)) {
      return MakeStatus(activity, DFUEngine::errorFileInvalid, DFUEngine::phaseNone);
    }
    // Already in boot form, there is nothing to hold or re-enumerate, so it reports DFU mode at
    // once.
    if (boot) return MakeStatus(activity, DFUEngine::success, DFUEngine::phaseDfuMode);

    const DfuTimings timings = m_device->Dfu()->Timings();
    // holdMs is split evenly across the reports: 1500 ms and 3 reports give three 500 ms pauses,
    // each followed by a progress report; a count of 0 or less becomes one full-length pause.
    const int reports = std::max(1, timings.holdReports);
    for (int i = 0; i < reports; ++i) {
      if (!context.Pause(timings.holdMs / static_cast<DWORD>(reports))) {
        return MakeStatus(activity, DFUEngine::errorAborted, DFUEngine::phaseTransfer);
      }
      context.Progress(0, MakeStatus(activity, DFUEngine::success, DFUEngine::phaseTransfer));
    }
    if (!ChangeMode(static_cast<WORD>(m_device->ProductId() | kBootFormBit), context)) {
      return MakeStatus(activity, DFUEngine::errorNoDevice, DFUEngine::phaseTransfer);
    }
    const Status done = MakeStatus(activity, DFUEngine::success, DFUEngine::phaseDfuMode);
    context.Progress(0, done);
    return done;
  }

  Status Download(const platform::DfuActivityRequest& request, platform::DfuActivityContext& context) {
    const int activity = DFUEngine::activityDownload;
    Status failure;
    if (!Open(activity, DFUEngine::phaseTransfer, context, &failure)) return failure;
    // Refused only after the notification, since Open has already announced the activity.
    if (!InBootForm()) return MakeStatus(activity, DFUEngine::errorDeviceRefused, DFUEngine::phaseNone);
    std::vector<BYTE> bytes;
    if (!ValidFile(request.file, &bytes)) return MakeStatus(activity, DFUEngine::errorFileInvalid, DFUEngine::phaseNone);
    const DfuTimings timings = m_device->Dfu()->Timings();
    const int steps = std::max(1, timings.downloadSteps);
    // The percentage is integral: 10 steps give 10, 20 and so on up to 100, and 3 steps give 33,
    // 66, 100; an unplug between steps ends the download with errorNoDevice.
    for (int i = 1; i <= steps; ++i) {
      if (!context.Pause(timings.stepMs)) return MakeStatus(activity, DFUEngine::errorAborted, DFUEngine::phaseTransfer);
      if (!m_device->Attached()) return MakeStatus(activity, DFUEngine::errorNoDevice, DFUEngine::phaseTransfer);
      context.Progress(i * 100 / steps, MakeStatus(activity, DFUEngine::success, DFUEngine::phaseTransfer));
    }
    {
      Guard guard;
      // The image is stored only after every step has passed, so an abandoned download changes
      // neither the image nor the download count.
      m_device->Dfu()->StoreImage(std::move(bytes));
    }
    return MakeStatus(activity, DFUEngine::success, DFUEngine::phaseTransfer);
  }

  Status Manifest(platform::DfuActivityContext& context) {
    const int activity = DFUEngine::activityManifest;
    Status failure;
    if (!Open(activity, DFUEngine::phaseManifest, context, &failure)) return failure;
    {
      Guard guard;
      // A manifest needs a download since the last manifest, because CompleteManifest clears
      // HasImage.
      if (!InBootForm() || !m_device->Dfu()->HasImage()) {
        return MakeStatus(activity, DFUEngine::errorDeviceRefused, DFUEngine::phaseNone);
      }
    }
    context.Progress(0, MakeStatus(activity, DFUEngine::success, DFUEngine::phaseManifest));
    if (!context.Pause(m_device->Dfu()->Timings().manifestMs)) {
      return MakeStatus(activity, DFUEngine::errorAborted, DFUEngine::phaseManifest);
    }
    WORD normalForm = 0;
    {
      Guard guard;
      // The hook runs with the lock held; the return id falls back to the current id without the
      // boot bit, so 0xE838 goes back to 0x6838.
      m_device->Dfu()->CompleteManifest(*m_device);
      normalForm = m_device->Dfu()->ProductIdAfterManifest().value_or(m_device->ProductId() & ~kBootFormBit);
    }
    if (!ChangeMode(normalForm, context)) {
      return MakeStatus(activity, DFUEngine::errorNoDevice, DFUEngine::phaseManifest);
    }
    // Success ends in phaseRestart, reported only once the device is back in its normal form.
    const Status done = MakeStatus(activity, DFUEngine::success, DFUEngine::phaseRestart);
    context.Progress(100, done);
    return done;
  }

  const std::shared_ptr<UsbBus> m_bus;
  const std::shared_ptr<UsbDevice> m_device;
};

class SimDfuBackend final : public platform::DfuBackend {
 public:
  explicit SimDfuBackend(std::shared_ptr<UsbBus> bus) : m_bus(std::move(bus)) {}

  std::vector<CString> DeviceNames() override {
    Guard guard;
    std::vector<CString> names;
    for (const auto& device : m_bus->Devices()) {
      // Only devices with a DFU side are listed, in bus order.
      if (device->Dfu()) names.push_back(NameOf(*device));
    }
    return names;
  }

  std::shared_ptr<platform::DfuPsConnection> Connect(const CString& internalPath, Result* result) override {
    Guard guard;
    for (const auto& device : m_bus->Devices()) {
      // Matches on the internal path derived from each device name, ignoring case; the first match
      // decides, so a match in boot form ends the search with errorNotConnected.
      if (!device->Dfu() || platform::DfuInternalPath(NameOf(*device)).CompareNoCase(internalPath) != 0) continue;
      // In its boot form a device has no persistent-store transport.
      if ((device->ProductId() & kBootFormBit) || device->Dfu()->ConnectionsRefused()) {
        *result = Result::FromCode(DFUEngine::errorNotConnected);
        return nullptr;
      }
      *result = Result();
      return std::make_shared<SimPsConnection>(device);
    }
    *result = Result::FromCode(DFUEngine::errorNoDevice);
    return nullptr;
  }

  std::unique_ptr<platform::DfuSession> Bind(const CString& deviceName) override {
    Guard guard;
    for (const auto& device : m_bus->Devices()) {
      // Bind matches the full device name rather than the internal path, also ignoring case, and
      // accepts a device in either form.
      if (device->Dfu() && NameOf(*device).CompareNoCase(deviceName) == 0) {
        return std::make_unique<SimDfuSession>(m_bus, device);
      }
    }
    return nullptr;
  }

 private:
  const std::shared_ptr<UsbBus> m_bus;
};

}  // namespace

std::shared_ptr<platform::DfuBackend> MakeDfuBackend(std::shared_ptr<UsbBus> bus) {
  // The backend reads the bus's device list at each call, so devices plugged in later are found.
  return std::make_shared<SimDfuBackend>(std::move(bus));
}

}  // namespace sim
