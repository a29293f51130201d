/*
 * Builds the diagnostic report as one wide string from three pieces (manager and device, operating
 * system, USB hardware ids) and writes it to a text file. The composing functions read only the
 * inputs they are handed. The query functions gather the system part from the version API, the
 * program's word size, the WOW64 check and the SetupAPI device list. A failed query becomes a
 * fixed failure line in its own section instead of stopping the report. The caller queries, then
 * composes, then writes.
 */
#include "app/diagnostic_report.h"

#include <cstring>

#include "model/product_ids.h"
#include "platform/device/setupapi.h"
#include "platform/file.h"
#include "platform/system/os_info.h"
#include "platform/system/process.h"

namespace {

// The code of a system whose extended version query answers, and of any other.
constexpr int kCodeCurrentSystem = 6;
// Written whenever only the basic version query answered.
constexpr int kCodeUnknownSystem = 0;
// Written as the OS name when the platform returns an empty one.
constexpr const wchar_t* kUnknownSystemName = L"???";

// Hardware ids are read into a buffer of this size; longer ones are left out.
constexpr DWORD kHardwareIdBufferSize = 256;

using IsWow64ProcessFunction = BOOL (*)(HANDLE, BOOL*);

// Picks the firmware block by the recognized product. A two-unit product lists m_secondFirmware
// and m_thirdFirmware as 01 and 02; any other lists m_firmware once. Each block ends in a blank
// line that separates it from the Windows header.
CString VersionBlock(const CDeviceSettings& device) {
  if (DiagnosticReportShowsTwoVersions(device.m_recognizedId)) {
    const FirmwareVersion& first = device.m_secondFirmware;
    const FirmwareVersion& second = device.m_thirdFirmware;
    return CString::Formatted(
        L"Device Version 01: %d.%d\nSecondary Version Type 01: %d\nSecondary Version 01: %d\n"
        L"Device Version 02: %d.%d\nSecondary Version Type 02: %d\nSecondary Version 02: %d\n\n",
        first.major, first.minor, first.secondaryType, first.secondary, second.major, second.minor,
        second.secondaryType, second.secondary);
  }
  const FirmwareVersion& version = device.m_firmware;
  return CString::Formatted(L"Device Version: %d.%d\nSecondary Version Type: %d\nSecondary Version: %d\n\n",
                            version.major, version.minor, version.secondaryType, version.secondary);
}


// Looks IsWow64Process up at run time instead of linking it, so a system without the function
// reports false. Any failure on the way, including the call itself failing, also gives false.
bool RunsUnderWow64() {
  const HMODULE kernel = GetModuleHandleW(L"kernel32");
  if (kernel == nullptr) return false;
  const FARPROC found = GetProcAddress(kernel, "IsWow64Process");
  if (found == nullptr) return false;
  const auto isWow64Process = reinterpret_cast<IsWow64ProcessFunction>(found);
  BOOL wow64 = FALSE;
  return isWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

}  // namespace

bool DiagnosticReportShowsTwoVersions(int productId) { return kTwoUnitProducts.Contains(productId); }

CString DiagnosticManagerAndDevicePiece(const DiagnosticReportInputs& inputs) {
  const CDeviceSettings& device = inputs.device;
  // The version block is spliced in through the last %s, so the [Windows Information] header
  // follows its blank line. Ids print as four uppercase hex digits, for example 0x1A2 as "01A2".
  CString piece = CString::Formatted(
      L"[Manager Information]\nStatus: %s\nVersion: %d.%d%s\n\n[Device Information]\nRecognized: %d\n"
      L"Target Device: %04X\nUSB Status: %04X\nRecognized Device: %04X\nBD Address: %s\nHardwareVersion: %s\n"
      L"Device Name: %s\n%s[Windows Information]\n",
      inputs.status, 1, 0, L"", inputs.recognized, inputs.targetDevice, inputs.usbStatus, device.m_recognizedId,
      device.m_deviceAddress, device.m_hardwareText, device.m_deviceName, VersionBlock(device));
  return piece;
}

CString DiagnosticSystemPiece(const std::optional<DiagnosticSystemInfo>& system) {
  // The failure line replaces the whole body, including the [USB Information] header that this
  // piece otherwise ends with.
  if (!system) return kDiagnosticQueryFailed;
  return CString::Formatted(
      L"OS: %s\nOS Version: %d\nMajor Version: %d\nMinor Version: %d\nBuild Number: %d\nCSD Version: %s\n"
      L"Windows: %s\nApp Installed: %s\n\n[USB Information]\n",
      system->name, system->code, system->major, system->minor, system->build, system->csdVersion,
      system->systemBits, system->programBits);
}

// One id per line in enumeration order. An empty list gives an empty piece, so the report then
// ends right after the USB header.
CString DiagnosticUsbPiece(const std::optional<std::vector<std::string>>& hardwareIds) {
  if (!hardwareIds) return kDiagnosticQueryFailed;
  CString piece;
  for (const std::string& id : *hardwareIds) {
    piece += CString(id.c_str());
    piece += L"\n";
  }
  return piece;
}

CString ComposeDiagnosticReport(const DiagnosticReportInputs& inputs) {
  // The order matters, because each piece ends with the header of the section that follows it.
  return DiagnosticManagerAndDevicePiece(inputs) + DiagnosticSystemPiece(inputs.system) +
         DiagnosticUsbPiece(inputs.usbHardwareIds);
}

DiagnosticSystemInfo DescribeSystem(DWORD major, DWORD minor, DWORD build, const CString& csdVersion, bool extended,
                                    const CString& systemName, int programBits, bool wow64) {
  DiagnosticSystemInfo info;
  info.name = systemName.IsEmpty() ? CString(kUnknownSystemName) : systemName;
  info.code = extended ? kCodeCurrentSystem : kCodeUnknownSystem;
  info.major = static_cast<int>(major);
  info.minor = static_cast<int>(minor);
  info.build = static_cast<int>(build);
  info.csdVersion = csdVersion;
  // A 32-bit program under WOW64 gives "64bits" for the system and "32bit" for the program. A
  // 64-bit program gives "64bits" whatever wow64 says.
  info.systemBits = programBits == 64 || wow64 ? L"64bits" : L"32bits";
  info.programBits = CString::Formatted(L"%dbit", programBits);
  return info;
}

std::optional<DiagnosticSystemInfo> QueryDiagnosticSystemInfo() {
  // The extended record is tried first and the basic one only when that call fails. The result is
  // absent only when both fail.
  OSVERSIONINFOEXW extended{};
  extended.dwOSVersionInfoSize = sizeof(extended);
  OSVERSIONINFOW basic{};
  basic.dwOSVersionInfoSize = sizeof(basic);
  const bool haveExtended = GetVersionExW(&extended) != FALSE;
  if (!haveExtended && GetVersionExW(&basic) == FALSE) return std::nullopt;

  const DWORD major = haveExtended ? extended.dwMajorVersion : basic.dwMajorVersion;
  const DWORD minor = haveExtended ? extended.dwMinorVersion : basic.dwMinorVersion;
  const DWORD build = haveExtended ? extended.dwBuildNumber : basic.dwBuildNumber;
  // csd points into a local record, so it is copied into a CString before the records go out of
  // scope.
  const wchar_t* csd = haveExtended ? extended.szCSDVersion : basic.szCSDVersion;
  return DescribeSystem(major, minor, build, CString(csd), haveExtended, CString(platform::SystemName().c_str()),
                        platform::ProgramWordSize(), RunsUnderWow64());
}

std::optional<std::vector<std::string>> QueryUsbHardwareIds() {
  // A null class GUID with DIGCF_ALLCLASSES and the "USB" enumerator lists every present device of
  // that enumerator, whatever its class.
  const HDEVINFO devices = SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  if (devices == INVALID_HANDLE_VALUE) return std::nullopt;

  std::vector<std::string> ids;
  SP_DEVINFO_DATA device{};
  device.cbSize = sizeof(device);
  // Enumeration stops at the first index the call rejects, which ends the list.
  for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
    BYTE buffer[kHardwareIdBufferSize] = {};
    DWORD type = 0;
    DWORD required = 0;
    // Any failure, including a multi-string too long for the buffer, skips just that device.
    if (!SetupDiGetDeviceRegistryPropertyA(devices, &device, SPDRP_HARDWAREID, &type, buffer, sizeof(buffer),
                                           &required)) {
      continue;
    }
    // The first id of the list; the buffer always ends in NUL when it fits.
    const char* first = reinterpret_cast<const char*>(buffer);
    // strnlen bounds the scan to the buffer, so only the text before the first NUL is kept.
    ids.emplace_back(first, ::strnlen(first, sizeof(buffer)));
  }
  // The list is released only here; the early return happens before any list exists.
  SetupDiDestroyDeviceInfoList(devices);
  return ids;
}

CString DiagnosticReportFileName(const CTime& time) {
  // A time of 14:05:09 gives a name whose digits end in "140509", followed by
  // "_DiagnosticLog.kvtprlog".
  return CString::Formatted(L"%s_DiagnosticLog.kvtprlog", time.Format(L"%Y%m%d%H%M%S"));
}

bool WriteDiagnosticReport(const CString& path, const CString& report) {
  CStdioFile file;
  // modeCreate without modeNoTruncate empties any existing file first.
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return false;
  try {
    file.WriteString(report);
    file.Close();
  } catch (const CFileException&) {
    // Abort closes the file without throwing again, so a write failure returns false instead of
    // escaping.
    file.Abort();
    return false;
  }
  return true;
}
