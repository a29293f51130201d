// The route of the device with an STM32 part (0x5345): its CAN image through
// the external STM32 flash loader and the USB-serial adapter, its Bluetooth
// image over its two vendor interfaces.
#pragma once

#include "firmware/route_frame.h"

void RunStm32LoaderUpdate(RouteJob job);

// The loader's command line for a COM port number and the program folder.
CString Stm32LoaderCommandLine(const CString& folder, LONG comPort);
// True when the loader's run counts as done: its output has "DOWNLOADING"
// (case-sensitive) and it ended on its own with exit status 0.
struct ProcessRun;
bool IsLoaderRunSuccessful(const ProcessRun& run);
