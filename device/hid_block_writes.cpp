/*
 * Builds and sends configuration-block writes on two HID channels. BuildHidBlockRequest lays out
 * the block channel's request and WriteHidBlock sends it through HidRequest; WriteHidCommandBlock
 * lays out a command-channel report and sends it through HidCommand.
 */
#include "device/hid_block_writes.h"

#include <algorithm>

#include "device/hid_channel.h"
#include "device/hid_requests.h"

void BuildHidBlockRequest(BYTE block, const WORD* words, int count, BYTE* request) {
  std::fill(request, request + kBlockRequestSize, BYTE{0});
  request[0] = 1;
  request[1] = kHidBlockWriteCommand;
  request[2] = block;
  request[3] = static_cast<BYTE>(count);
  // Words are stored low byte first, and SwapRequestWords then makes them high byte first. Words
  // that would pass the request's end are left out, while request[3] still holds count cast to a
  // byte.
  for (int i = 0; i < count && 5 + 2 * i < kBlockRequestSize; ++i) {
    request[4 + 2 * i] = static_cast<BYTE>(words[i] & 0xFF);
    request[5 + 2 * i] = static_cast<BYTE>(words[i] >> 8);
  }
  SwapRequestWords(request);
}

bool WriteHidBlock(HANDLE* h, BYTE block, const WORD* words, int count) {
  BYTE request[kBlockRequestSize];
  BuildHidBlockRequest(block, words, count, request);
  BYTE reply[kBlockReplySize] = {};
  return HidRequest(h, request, reply) != FALSE;
}

bool WriteHidCommandBlock(HANDLE* h, BYTE block, const WORD* words, int count) {
  BYTE request[kCommandReportSize] = {};
  request[0] = 1;
  // The command goes at index 2 and index 1 stays 0, because HidSendCommandReport writes its
  // marker into byte 1.
  request[2] = kHidBlockWriteCommand;
  request[3] = block;
  for (int i = 0; i < count && 5 + 2 * i < kCommandReportSize; ++i) {
    request[4 + 2 * i] = static_cast<BYTE>(words[i] & 0xFF);
    request[5 + 2 * i] = static_cast<BYTE>(words[i] >> 8);
  }
  BYTE reply[kCommandReportSize] = {};
  return HidCommand(h, request, reply) != FALSE;
}
