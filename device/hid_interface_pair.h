// The two vendor interfaces of the maker's two-unit device (product ids
// 0x5345 and 0x5346, usage page 0xFF00, usage 1), in the order the system
// lists them, as the STM32 loader route keeps both open.
#pragma once

#include "device/hid_channel.h"
#include "platform/types.h"

// How many such interfaces there are, at most maxCount; the path of the
// first and of the second into the buffers given (kHidPathChars each).
int FindHidInterfacePaths(wchar_t* firstPath, wchar_t* secondPath, int pathCapacity, int maxCount);

// Both handles null first; with at least count interfaces present, the first
// (and with count 2 the second) opened. TRUE when every handle asked for is
// open; on FALSE a handle that was opened still belongs to the caller.
BOOL OpenHidInterfacePair(HANDLE* first, HANDLE* second, int count);
