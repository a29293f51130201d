// What a downloaded installer must be before it is kept: the format its name
// on the server says. A body of another kind (an error page served as the
// file, say) is no installer.
#pragma once

#include "platform/cstring.h"

// True when the file at path holds what serverName's ending names: for
// ".exe" (any case) a Windows program, whose DOS header "MZ" points at 0x3C
// to the "PE\0\0" signature inside the file. A name of any other ending names
// no installer.
bool IsInstallerFile(const CString& serverName, const CString& path);
