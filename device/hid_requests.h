// The request numbers of the devices' vendor HID interfaces: the byte after
// the report id on the request channel ({1, request, ...}) and after the
// marker on the command channel ({1, 0x3C, request, ...}). One name each, for
// recognition, the firmware routes and the settings writes.
#pragma once

#include "platform/types.h"

constexpr BYTE kHidIdentityCommand = 1;    // product id, version and hardware facts
constexpr BYTE kHidBlockReadCommand = 3;   // a configuration block by number
constexpr BYTE kHidBlockWriteCommand = 4;  // a configuration block back
constexpr BYTE kHidBlockCommitCommand = 17;  // the blocks written kept for good
constexpr BYTE kHidStateQueryCommand = 18;   // 0: ready for blocks on this channel
// Writing an image: begin, data blocks, end, then the finish; the status of
// the last block; whether the device is ready; the last data block of an
// image that is finished on its own.
constexpr BYTE kHidBeginCommand = 5;
constexpr BYTE kHidDataCommand = 6;
constexpr BYTE kHidEndCommand = 7;
constexpr BYTE kHidFinishCommand = 8;
constexpr BYTE kHidStatusCommand = 10;
constexpr BYTE kHidReadyCommand = 13;
constexpr BYTE kHidLastDataCommand = 14;
// A camera's card shown to the computer as a drive, hidden again, asked for.
constexpr BYTE kHidDriveModeOnCommand = 32;
constexpr BYTE kHidDriveModeOffCommand = 33;
constexpr BYTE kHidDriveModeQueryCommand = 34;
