// A device's persistent store (PS) as the recognition and the settings pages
// reach it through the DFU engine: 16-bit keys holding byte values (16-bit
// words, little-endian), read and written by even lengths in bytes.
#pragma once

#include <memory>
#include <vector>

#include "platform/cstring.h"
#include "platform/device/dfu_engine.h"
#include "platform/types.h"

// The largest value a key is written with; writes are prepared in a zeroed
// buffer of this size with the value at its start.
constexpr int kPsWriteBufferSize = 512;

class PsStore {
 public:
  virtual ~PsStore() = default;
  // Reads length bytes of key into buffer; false (buffer untouched) when the
  // key cannot be read.
  virtual bool Read(WORD key, BYTE* buffer, WORD length) = 0;
  // Writes the first length bytes of value; false when the device refused it.
  virtual bool Write(WORD key, const BYTE* value, WORD length) = 0;

  // Helpers over Read and Write.
  // A 2-byte key as a 16-bit value; false (value untouched) when unreadable.
  bool ReadWord(WORD key, WORD* value);
  bool WriteWord(WORD key, WORD value);
  // Writes the bytes from a zeroed kPsWriteBufferSize buffer.
  bool WriteBytes(WORD key, const std::vector<BYTE>& value);
  bool WriteWords(WORD key, const std::vector<WORD>& words);
};

// The store of the device a transport is connected to.
class DfuPsStore final : public PsStore {
 public:
  explicit DfuPsStore(DFUTransportCOM& transport) : m_transport(transport) {}
  bool Read(WORD key, BYTE* buffer, WORD length) override;
  bool Write(WORD key, const BYTE* value, WORD length) override;

 private:
  DFUTransportCOM& m_transport;
};

// One run over the DFU engine's devices: the transport initialised for the
// run's lifetime and released exactly once when it ends, whatever way out
// the caller takes; the engine's device names listed at the start.
class DfuEngineRun {
 public:
  DfuEngineRun();
  ~DfuEngineRun();
  DfuEngineRun(const DfuEngineRun&) = delete;
  DfuEngineRun& operator=(const DfuEngineRun&) = delete;

  // The devices' internal paths, in the engine's order.
  const std::vector<CString>& Paths() const { return m_paths; }
  // Connects the run's transport to a device; false for a device whose store
  // cannot be reached (one in its boot form).
  bool Connect(const CString& path);
  // The store of the device connected last.
  PsStore& Store() { return m_store; }

 private:
  CStringListX m_names;
  std::vector<CString> m_paths;
  DFUTransportCOM m_transport;
  DfuPsStore m_store{m_transport};
};

// The ids a device path names: the four hexadecimal characters after the
// first "VID_" (found past the path's start) and after the next "PID_"; 0
// for an id it does not name.
struct DfuPathIds {
  int vendor = 0;
  int product = 0;
};
DfuPathIds IdsOfDfuPath(CString path);
// True when the path names one of the maker's DFU products (the list the
// device count uses).
bool IsDfuCandidatePath(const CString& path);

// Key 1's eight bytes as the recognition records the address: NAP, UAP and
// the LAP in brackets ("001A7D[2C9BD1]").
CString AddressTextOfKey(const BYTE* address);
