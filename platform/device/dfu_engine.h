// The USB DFU engine the program drives: device names, persistent-store (PS)
// key access through a transport, and the reconfigure, download and manifest
// activities of a firmware update, reported through three callback slots from
// the engine's own thread.
//
// The engine is only the interface here; the work is done by a backend that
// the program or a test installs (platform/device/dfu_backend.h). Without one
// no DFU device is ever seen. On Linux the only backend is the simulator's.
//
// Paths. EnumerateDevices and GetUSBDeviceNames give device names
// ("USB\VID_7C35&PID_4D10\5&1a&0&1"); PathInternal turns a name into the
// device's internal path ("\\?\usb#vid_7c35&pid_4d10#5&1a&0&1#{...}"). Both
// carry "VID_" and "PID_" with four hexadecimal digits, in any case. A name
// stays valid only while the device stays attached: after it enumerates again
// it has a new one.
#pragma once

#include <memory>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

namespace platform {
class DfuEngineCore;
class DfuPsConnection;
}  // namespace platform

// The library's string: a CString.
class CStringX : public CString {
 public:
  CStringX() = default;
  CStringX(const CString& text) : CString(text) {}
  CStringX(const wchar_t* text) : CString(text) {}
};

// The library's list of strings. Walk it like an MFC list:
//   for (CStringListX::Position pos = list.GetHeadPosition(); pos;) { CStringX& s = list.GetNext(pos); ... }
// A position converts to a pointer to its element, null past the end.
class CStringListX {
 public:
  class Position {
   public:
    Position() = default;
    operator CStringX*() const;

   private:
    friend class CStringListX;
    Position(const CStringListX* list, std::size_t index) : m_list(list), m_index(index) {}
    const CStringListX* m_list = nullptr;
    std::size_t m_index = 0;
  };

  Position GetHeadPosition() const { return Position(this, 0); }
  // The element at pos; pos moves to the next one. A position past the end
  // gives an empty string and stays there.
  CStringX& GetNext(Position& pos);
  int GetCount() const { return static_cast<int>(m_items.size()); }
  BOOL IsEmpty() const { return m_items.empty(); }
  void AddTail(const CStringX& item) { m_items.push_back(std::make_unique<CStringX>(item)); }
  void RemoveAll() { m_items.clear(); }

 private:
  std::vector<std::unique_ptr<CStringX>> m_items;
  CStringX m_pastEnd;
};

class DFUEngine {
 public:
  // The outcome of a call or an activity: a code (0 = success) and its text.
  class Result {
   public:
    explicit Result(int code = 0, const wchar_t* text = L"") : m_code(code), m_text(text) {}
    // The code with the engine's own text for it.
    static Result FromCode(int code);

    int GetCode() const { return m_code; }
    const CStringX& GetText() const { return m_text; }
    explicit operator bool() const { return m_code == success; }

   private:
    int m_code;
    CStringX m_text;
  };

  // Result codes.
  static constexpr int success = 0;
  static constexpr int errorNoDevice = 7;         // the device is not attached
  static constexpr int errorNotInitialised = 11;  // DFUTransportUSB::init missing
  static constexpr int errorNotConnected = 12;    // no device behind the transport
  static constexpr int errorKeyUnreadable = 13;   // the PS key cannot be read
  static constexpr int errorKeyNotWritten = 14;   // the PS key cannot be written
  static constexpr int errorBadArgument = 15;
  static constexpr int errorFileInvalid = 20;     // not a DFU file, or not for this device
  static constexpr int errorBusy = 21;            // another activity runs
  static constexpr int errorAborted = 22;         // the engine was destroyed meanwhile
  static constexpr int errorDeviceRefused = 28;   // the device refused the request

  // Activities, as a status names them.
  static constexpr int activityIdle = 0;
  static constexpr int activityReconfigure = 2;      // a device in normal mode is sent into DFU mode
  static constexpr int activityReconfigureDfu = 3;   // the device is in DFU mode already
  static constexpr int activityDownload = 4;
  static constexpr int activityManifest = 5;

  // Phases of a running activity.
  static constexpr int phaseNone = 0;
  static constexpr int phaseTransfer = 16;   // waiting for the device, or transferring (argument: percent)
  static constexpr int phaseDfuMode = 17;    // the device is in DFU mode
  static constexpr int phaseManifest = 18;   // the device takes the new image in
  static constexpr int phaseRestart = 19;    // the device restarts with it

  // What a report carries. An ordinary value: copy it freely.
  struct Status {
    int activity = activityIdle;
    Result result;
    int phase = phaseNone;
  };

  // The three report slots. They are called on the engine's thread, one at a
  // time, and never after Destroy has returned. A slot must not wait for the
  // thread that destroys the engine.
  class Callback {
   public:
    virtual ~Callback() = default;
    virtual void OnDfuNotify(int argument, const Status& status) = 0;    // an activity starts
    virtual void OnDfuProgress(int argument, const Status& status) = 0;  // a step of it
    virtual void OnDfuResult(int argument, const Status& status) = 0;    // its end; argument: result code
  };

  DFUEngine();
  ~DFUEngine();  // Destroy
  DFUEngine(const DFUEngine&) = delete;
  DFUEngine& operator=(const DFUEngine&) = delete;

  // Binds the engine to a named device (a bound engine is destroyed first)
  // and starts its thread. False when no such device is attached.
  bool CreateUSB(const CStringX& deviceName);
  void SetCallback(Callback* callback);

  // Each starts an activity on the engine's thread and returns true, or
  // returns false at once: not bound, device gone, or an activity running.
  // The activity ends with one OnDfuResult. The reconfigure brings the device
  // into DFU mode; quick is not used; verifyFile checks the file first.
  bool StartReconfigure(bool quick, bool verifyFile, const CStringX& file);
  bool StartDownload(const CStringX& file);
  bool StartManifest();

  // Stops a running activity and the engine's thread and unbinds the device.
  // Waits (bounded) for a slot that is running on another thread.
  void Destroy();

  // True when the file is a DFU file: it ends in a DFU suffix ("UFD", length
  // at least 16) whose CRC-32 matches the rest of the file.
  static bool IsDFUFileValid(const CStringX& file);
  // Fills names with the attached DFU devices; returns their number.
  static int GetUSBDeviceNames(CStringListX& names);

 private:
  std::shared_ptr<platform::DfuEngineCore> m_core;
};

// The USB transport. init before, deinit after every walk over the devices:
// enumeration and connection need an initialised transport, and the last
// deinit disconnects every DFUTransportCOM.
class DFUTransportUSB {
 public:
  static DFUEngine::Result init();
  static DFUEngine::Result deinit();
  static CStringX PathInternal(const CStringX& deviceName);
};

// A connection to one device's persistent store.
class DFUTransportCOM {
 public:
  DFUTransportCOM();
  ~DFUTransportCOM();
  DFUTransportCOM(const DFUTransportCOM&) = delete;
  DFUTransportCOM& operator=(const DFUTransportCOM&) = delete;

  // Reads key into buffer (length bytes, even; words little-endian). A key
  // shorter than length fills the rest with zeros; *lengthRead gets the
  // key's own length. On failure the buffer is left as it was.
  DFUEngine::Result BCCMDGetPS(WORD key, void* buffer, WORD length, WORD* lengthRead);
  // Writes length bytes as the key's value.
  DFUEngine::Result BCCMDSetPS(WORD key, const void* data, WORD length);

 private:
  friend class DFURequestsUSB;
  std::shared_ptr<platform::DfuPsConnection> m_connection;
  std::uint64_t m_epoch = 0;
};

class DFURequestsUSB {
 public:
  // Replaces the list's contents with the names of the attached DFU-capable
  // devices; returns their number (0 without init).
  static int EnumerateDevices(CStringListX& names);
  // Connects the transport to the device with this internal path (any case).
  // True when its persistent store is reachable: a device in DFU mode is not.
  static DFUEngine::Result ConnectDevice(const CStringX& internalPath, DFUTransportCOM& transport);
};

class Device {
 public:
  // The path in its canonical form: upper case when upper, else lower case.
  static CStringX Canonicalise(const CStringX& path, bool upper);
};

namespace platform {

// Counters of the transport's init and deinit calls, for tests that check a
// walk releases it on every way out.
struct DfuTransportCounters {
  int inits = 0;
  int deinits = 0;
  int depth = 0;  // inits not yet matched by a deinit
};
DfuTransportCounters GetDfuTransportCounters();
void ResetDfuTransportCounters();

}  // namespace platform
