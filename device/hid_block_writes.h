// Writing a configuration block to a device behind the vendor HID interface:
// on the block channel (the words counted, sent high byte first) or on the
// command channel (the words low byte first, no count). True when the
// device took it.
#pragma once

#include "platform/types.h"

bool WriteHidBlock(HANDLE* h, BYTE block, const WORD* words, int count);
// The block channel's write request as WriteHidBlock sends it: {1, 4, block,
// count, the words high byte first}, the rest zero (kBlockRequestSize bytes).
void BuildHidBlockRequest(BYTE block, const WORD* words, int count, BYTE* request);
bool WriteHidCommandBlock(HANDLE* h, BYTE block, const WORD* words, int count);
