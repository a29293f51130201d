// The transport half of the DFU engine: device names and paths, init and
// deinit, connection and PS keys.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/device/dfu_backend.h"
#include "platform/diagnostics.h"

namespace platform {

namespace {

// A failed call dumps no bytes, whatever the value holds.
void TracePsKey(const char* what, WORD key, const DFUEngine::Result& result, const std::vector<BYTE>& value) {
  if (!TraceEnabled()) return;
  char head[64];
  std::snprintf(head, sizeof head, "PS key 0x%04x %s, result %d", key, what, result.GetCode());
  TraceBytes("dfu", head, value.data(), result ? value.size() : 0);
}

// The backend in place until SetDfuBackend installs another: Connect fails with errorNoDevice and
// Bind returns null, so CreateUSB returns false.
class NoDfuDevices final : public DfuBackend {
 public:
  std::vector<CString> DeviceNames() override { return {}; }
  std::shared_ptr<DfuPsConnection> Connect(const CString&, DFUEngine::Result* result) override {
    *result = DFUEngine::Result::FromCode(DFUEngine::errorNoDevice);
    return nullptr;
  }
  std::unique_ptr<DfuSession> Bind(const CString&) override { return nullptr; }
};

struct TransportState {
  std::mutex mutex;
  std::shared_ptr<DfuBackend> backend = std::make_shared<NoDfuDevices>();
  DfuTransportCounters counters;
  // Moves on when the last deinit closes the transport; connections made
  // under an older epoch are gone.
  std::uint64_t epoch = 1;
};

// Allocated once and never deleted, so calls during static destruction still find it.
TransportState& State() {
  static auto* state = new TransportState;
  return *state;
}

// The current epoch when the transport is initialised, else 0.
std::uint64_t OpenEpoch() {
  TransportState& state = State();
  std::lock_guard lock(state.mutex);
  return state.counters.depth > 0 ? state.epoch : 0;
}

}  // namespace

std::shared_ptr<DfuBackend> GetDfuBackend() {
  std::lock_guard lock(State().mutex);
  return State().backend;
}

// Null installs the empty backend again, so GetDfuBackend never returns null.
void SetDfuBackend(std::shared_ptr<DfuBackend> backend) {
  std::lock_guard lock(State().mutex);
  State().backend = backend ? std::move(backend) : std::make_shared<NoDfuDevices>();
}

DfuTransportCounters GetDfuTransportCounters() {
  std::lock_guard lock(State().mutex);
  return State().counters;
}

// The epoch moves on too, so connections made before the reset fail with errorNotConnected.
void ResetDfuTransportCounters() {
  std::lock_guard lock(State().mutex);
  State().counters = DfuTransportCounters();
  ++State().epoch;
}

// For example vendor 0x7C35, product 0x4D10 and instance "5&1a&0&1" give
// "USB\VID_7C35&PID_4D10\5&1a&0&1".
CString DfuDeviceName(WORD vendorId, WORD productId, const CString& instance) {
  return CString::Formatted(L"USB\\VID_%04X&PID_%04X\\", vendorId, productId) + instance;
}

CString DfuInternalPath(const CString& deviceName) {
  if (deviceName.Left(4).CompareNoCase(L"USB\\") != 0) return deviceName;
  CString path = deviceName;
  path.Replace(L'\\', L'#');
  path.MakeLower();
  return L"\\\\?\\" + path + L"#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
}

}  // namespace platform

// Always succeeds; nested inits only deepen the count.
DFUEngine::Result DFUTransportUSB::init() {
  platform::TransportState& state = platform::State();
  std::lock_guard lock(state.mutex);
  ++state.counters.inits;
  ++state.counters.depth;
  return DFUEngine::Result();
}

DFUEngine::Result DFUTransportUSB::deinit() {
  platform::TransportState& state = platform::State();
  std::lock_guard lock(state.mutex);
  ++state.counters.deinits;
  // An unmatched deinit still counts in deinits, so tests can see it.
  if (state.counters.depth == 0) return DFUEngine::Result::FromCode(DFUEngine::errorNotInitialised);
  // The last deinit moves the epoch on, which makes every DFUTransportCOM connected under the old
  // one fail with errorNotConnected.
  if (--state.counters.depth == 0) ++state.epoch;
  return DFUEngine::Result();
}

CStringX DFUTransportUSB::PathInternal(const CStringX& deviceName) { return platform::DfuInternalPath(deviceName); }

int DFURequestsUSB::EnumerateDevices(CStringListX& names) {
  // The list is emptied even when the call fails for lack of init.
  names.RemoveAll();
  if (platform::OpenEpoch() == 0) return 0;
  for (const CString& name : platform::GetDfuBackend()->DeviceNames()) names.AddTail(name);
  return names.GetCount();
}

DFUEngine::Result DFURequestsUSB::ConnectDevice(const CStringX& internalPath, DFUTransportCOM& transport) {
  // Reset first, so any failure leaves the transport disconnected.
  transport.m_connection.reset();
  const std::uint64_t epoch = platform::OpenEpoch();
  if (epoch == 0) return DFUEngine::Result::FromCode(DFUEngine::errorNotInitialised);
  DFUEngine::Result result;
  auto connection = platform::GetDfuBackend()->Connect(internalPath, &result);
  // A backend that returns null but reports success is turned into errorNoDevice, so a failure
  // never reads as success.
  if (!connection) return result ? DFUEngine::Result::FromCode(DFUEngine::errorNoDevice) : result;
  transport.m_connection = std::move(connection);
  transport.m_epoch = epoch;
  return DFUEngine::Result();
}

DFUTransportCOM::DFUTransportCOM() = default;
DFUTransportCOM::~DFUTransportCOM() = default;

DFUEngine::Result DFUTransportCOM::BCCMDGetPS(WORD key, void* buffer, WORD length, WORD* lengthRead) {
  // The connection check comes first, so a stale transport reports errorNotConnected even with bad
  // arguments.
  if (!m_connection || m_epoch != platform::OpenEpoch()) {
    return DFUEngine::Result::FromCode(DFUEngine::errorNotConnected);
  }
  if (!buffer || length == 0 || length % 2 != 0) return DFUEngine::Result::FromCode(DFUEngine::errorBadArgument);
  std::vector<BYTE> value;
  DFUEngine::Result result = m_connection->ReadKey(key, &value);
  platform::TracePsKey("read", key, result, value);
  if (!result) return result;
  // Only a successful read touches the caller's buffer.
  // A key may hold no bytes at all: nothing is copied then, and the buffer
  // reads as zeros.
  const std::size_t copied = std::min<std::size_t>(value.size(), length);
  if (copied > 0) std::memcpy(buffer, value.data(), copied);
  std::memset(static_cast<BYTE*>(buffer) + copied, 0, length - copied);
  // Clamped to what a WORD holds.
  if (lengthRead) *lengthRead = static_cast<WORD>(std::min<std::size_t>(value.size(), 0xFFFF));
  return result;
}

DFUEngine::Result DFUTransportCOM::BCCMDSetPS(WORD key, const void* data, WORD length) {
  if (!m_connection || m_epoch != platform::OpenEpoch()) {
    return DFUEngine::Result::FromCode(DFUEngine::errorNotConnected);
  }
  if (!data || length == 0 || length % 2 != 0) return DFUEngine::Result::FromCode(DFUEngine::errorBadArgument);
  const auto* bytes = static_cast<const BYTE*>(data);
  // Exactly length bytes become the key's value; nothing is padded.
  const std::vector<BYTE> value(bytes, bytes + length);
  DFUEngine::Result result = m_connection->WriteKey(key, value);
  platform::TracePsKey("write", key, result, value);
  return result;
}

CStringX Device::Canonicalise(const CStringX& path, bool upper) {
  CStringX result = path;
  if (upper) result.MakeUpper();
  else result.MakeLower();
  return result;
}
