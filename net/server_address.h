// The firmware server: a world server and a China-region server, chosen by
// the PC's time zone each time an address is asked for.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

// The two servers' host names; nothing else of the program names them.
extern const wchar_t* const kWorldServerHost;
extern const wchar_t* const kChinaServerHost;

// TRUE when the time zone (bias in minutes, UTC = local + bias, and Windows
// key name) puts the PC in the China region: bias -480 and a key name that
// holds "China", "Chinese" or "Hong Kong" (case-sensitive).
BOOL IsChinaRegionTimeZone(LONG bias, const wchar_t* keyName);

// The host of the server for this PC's region.
CString GetServerHost();

// "https://<host>/zoltabluetoothmanager/"; file names are appended directly.
CString GetServerBaseUrl();
// The same followed by "x64/".
CString GetServerBaseUrlX64();
