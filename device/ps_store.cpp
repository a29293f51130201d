/*
 * Gives the persistent store word and byte helpers on top of the Read and Write that DfuPsStore
 * passes to its transport's BCCMD get and set calls. DfuEngineRun brackets one use of the USB DFU
 * transport: it initialises it, lists the device paths, connects to one path at a time through its
 * single transport, and deinitialises it when destroyed. The free functions take the vendor and
 * product ids out of a path and turn an address key into text.
 */
#include "device/ps_store.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "device/hid_channel.h"
#include "model/device_scan_rules.h"
#include "platform/diagnostics.h"

bool PsStore::ReadWord(WORD key, WORD* value) {
  BYTE bytes[2] = {};
  if (!Read(key, bytes, sizeof bytes)) return false;
  *value = static_cast<WORD>(bytes[0] | (bytes[1] << 8));
  return true;
}

bool PsStore::WriteWord(WORD key, WORD value) { return WriteWords(key, {value}); }

bool PsStore::WriteBytes(WORD key, const std::vector<BYTE>& value) {
  // Values are cut to kPsWriteBufferSize bytes; only n bytes are passed, so the zero padding is
  // never written.
  std::array<BYTE, kPsWriteBufferSize> buffer{};
  const std::size_t n = std::min(value.size(), buffer.size());
  std::copy_n(value.begin(), n, buffer.begin());
  return Write(key, buffer.data(), static_cast<WORD>(n));
}

bool PsStore::WriteWords(WORD key, const std::vector<WORD>& words) {
  std::vector<BYTE> bytes;
  for (const WORD word : words) {
    // Each word goes out low byte first.
    bytes.push_back(static_cast<BYTE>(word & 0xFF));
    bytes.push_back(static_cast<BYTE>(word >> 8));
  }
  return WriteBytes(key, bytes);
}

bool DfuPsStore::Read(WORD key, BYTE* buffer, WORD length) {
  WORD lengthRead = 0;
  return static_cast<bool>(m_transport.BCCMDGetPS(key, buffer, length, &lengthRead));
}

bool DfuPsStore::Write(WORD key, const BYTE* value, WORD length) {
  return static_cast<bool>(m_transport.BCCMDSetPS(key, value, length));
}

// The transport is initialised before enumerating; the destructor deinitialises it, so one run
// covers one init and deinit pair.
DfuEngineRun::DfuEngineRun() {
  DFUTransportUSB::init();
  DFURequestsUSB::EnumerateDevices(m_names);
  for (CStringListX::Position pos = m_names.GetHeadPosition(); static_cast<CStringX*>(pos) != nullptr;) {
    m_paths.push_back(DFUTransportUSB::PathInternal(m_names.GetNext(pos)));
  }
  platform::Trace("dfu", "engine run: " + std::to_string(m_paths.size()) + " devices");
}

DfuEngineRun::~DfuEngineRun() { DFUTransportUSB::deinit(); }

bool DfuEngineRun::Connect(const CString& path) {
  return static_cast<bool>(DFURequestsUSB::ConnectDevice(CStringX(path), m_transport));
}

namespace {

// Reads up to four hex digits and stops at the first other character; letters must be upper case.
// "12AB" gives 0x12AB, and "12G" gives 0x12.
int FourHexDigits(const CString& text, int at) {
  int value = 0;
  for (int i = at; i < at + 4 && i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    int digit = -1;
    if (c >= L'0' && c <= L'9') digit = c - L'0';
    else if (c >= L'A' && c <= L'F') digit = c - L'A' + 10;
    if (digit < 0) break;
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace

DfuPathIds IdsOfDfuPath(CString path) {
  path.MakeUpper();
  DfuPathIds ids;
  const int vid = path.Find(L"VID_");
  // The ids stay at their defaults when "VID_" is missing or starts the path.
  if (vid <= 0) return ids;
  ids.vendor = FourHexDigits(path, vid + 4);
  // "PID_" is searched for only from the vendor id's position on.
  const int pid = path.Find(L"PID_", vid);
  if (pid >= 0) ids.product = FourHexDigits(path, pid + 4);
  return ids;
}

bool IsDfuCandidatePath(const CString& path) {
  const DfuPathIds ids = IdsOfDfuPath(path);
  return ids.vendor == kMakerVendorId && IsCountedUsbProductId(ids.product);
}

CString AddressTextOfKey(const BYTE* address) {
  // The first three bytes are 7, 6 and 4; the bracketed three are 0, 3 and 2.
  return CString::Formatted(L"%02X%02X%02X[%02X%02X%02X]", address[7], address[6], address[4], address[0], address[3],
                            address[2]);
}
