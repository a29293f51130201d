// Windows error codes that only the device calls give (the common ones are in
// platform/last_error.h).
#pragma once

#include "platform/last_error.h"

// A buffer of the wrong size for a report or a record whose cbSize is wrong.
constexpr DWORD ERROR_INVALID_USER_BUFFER = 1784;
