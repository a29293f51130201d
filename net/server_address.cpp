/*
 * Chooses the firmware server host from the local time zone and builds the base URLs from it.
 * GetServerHost reads Windows' dynamic time-zone data and takes the China host only when
 * IsChinaRegionTimeZone accepts both its bias and its key name.
 */
#include "net/server_address.h"

#include <cwchar>

#include "platform/system/time_zone.h"

const wchar_t* const kWorldServerHost = L"firmware.varlo-helmets.example";
const wchar_t* const kChinaServerHost = L"firmware-cn.varlo-helmets.example";

namespace {

constexpr LONG kChinaRegionBias = -480;  // UTC+8

// Parts of a time-zone key name that mark the China region, tested in this order.
constexpr const wchar_t* kChinaRegionKeyParts[] = {L"China", L"Chinese", L"Hong Kong"};

constexpr const wchar_t* kServerFolder = L"/zoltabluetoothmanager/";
constexpr const wchar_t* kX64Folder = L"x64/";

}  // namespace

BOOL IsChinaRegionTimeZone(LONG bias, const wchar_t* keyName) {
  // Bias is the minutes added to local time to reach UTC, so UTC+8 is -480; the offset alone is
  // not enough, because the key name must also match.
  if (bias != kChinaRegionBias || !keyName) return FALSE;
  for (const wchar_t* part : kChinaRegionKeyParts) {
    if (std::wcsstr(keyName, part)) return TRUE;
  }
  return FALSE;
}

CString GetServerHost() {
  DYNAMIC_TIME_ZONE_INFORMATION zone;
  const BOOL china = GetDynamicTimeZoneInformation(&zone) != TIME_ZONE_ID_INVALID &&
                     IsChinaRegionTimeZone(zone.Bias, zone.TimeZoneKeyName);
  return china ? kChinaServerHost : kWorldServerHost;
}

CString GetServerBaseUrl() { return CString::Formatted(L"https://%s%s", GetServerHost(), kServerFolder); }

CString GetServerBaseUrlX64() { return GetServerBaseUrl() + kX64Folder; }
