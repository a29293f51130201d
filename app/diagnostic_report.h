// The diagnostic report: the wizard's state, what is known of the device, the
// operating system and the hardware ids of the present USB devices, as 8-bit
// text with CR LF line ends for support to read.
//
// The report is composed from explicit inputs; the query functions below
// gather the system's part of them.
//
// The operating-system section keeps the keys and order it has on Windows
// and is filled from the running system:
//   OS             the system's name ("Linux"), "???" when it cannot be read
//   OS Version     6 when the extended version query answered, else 0
//   Major/Minor/Build Number  the numbers of the kernel release
//   CSD Version    the distribution's name (os-release PRETTY_NAME)
//   Windows        "64bits" when the system is 64-bit (a 64-bit program, or a
//                  32-bit one that the system reports running on 64 bits),
//                  else "32bits"
//   App Installed  the program's own word size, "64bit" or "32bit"
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/device_settings.h"
#include "platform/cstring.h"
#include "platform/ctime.h"

// The operating-system section's values.
struct DiagnosticSystemInfo {
  CString name;
  int code = 0;
  int major = 0;
  int minor = 0;
  int build = 0;
  CString csdVersion;
  CString systemBits;   // "64bits" / "32bits"
  CString programBits;  // "64bit" / "32bit"
};

struct DiagnosticReportInputs {
  CString status;  // the status line's text
  int recognized = 0;
  int targetDevice = 0;  // the wizard's m_productId
  int usbStatus = 0;
  CDeviceSettings device;
  // Absent when the version query failed.
  std::optional<DiagnosticSystemInfo> system;
  // The first hardware id of each present USB device in enumeration order;
  // absent when the device list could not be had.
  std::optional<std::vector<std::string>> usbHardwareIds;
};

// Shown in place of a section whose query failed.
inline constexpr const wchar_t* kDiagnosticQueryFailed = L"Failed to get information\n";

// The three pieces of the report, lines ending in '\n'.
CString DiagnosticManagerAndDevicePiece(const DiagnosticReportInputs& inputs);
CString DiagnosticSystemPiece(const std::optional<DiagnosticSystemInfo>& system);
CString DiagnosticUsbPiece(const std::optional<std::vector<std::string>>& hardwareIds);
// The whole report, lines ending in '\n'.
CString ComposeDiagnosticReport(const DiagnosticReportInputs& inputs);

// The products whose record holds two firmware versions (main unit and
// second unit), which the report lists both.
bool DiagnosticReportShowsTwoVersions(int productId);

// The section's values from a version record. extended: the extended query
// answered; systemName empty when it could not be read; programBits the
// program's word size; wow64 whether the system reports a 32-bit program
// running on a 64-bit system.
DiagnosticSystemInfo DescribeSystem(DWORD major, DWORD minor, DWORD build, const CString& csdVersion, bool extended,
                                    const CString& systemName, int programBits, bool wow64);

// The running system's values; absent when neither version query answers.
std::optional<DiagnosticSystemInfo> QueryDiagnosticSystemInfo();
// The present devices of the USB enumerator; absent when the list cannot be
// had. A device whose hardware id cannot be read, or does not fit in 256
// bytes, is left out.
std::optional<std::vector<std::string>> QueryUsbHardwareIds();

// "%Y%m%d%H%M%S_DiagnosticLog.kvtprlog" of the local time.
CString DiagnosticReportFileName(const CTime& time);

// Creates (or truncates) the file and writes the report as 8-bit text with
// CR LF line ends. False when the file cannot be created or written.
bool WriteDiagnosticReport(const CString& path, const CString& report);
