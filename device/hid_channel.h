// The HID channel: finding the maker's vendor interface of a product and
// carrying requests and replies over it.
//
// Three report formats share one set of command numbers:
// - block channel: a 1023-byte request written with WriteFile, a 67-byte
//   reply read with ReadFile; reply byte 2 is the status (0 done, 1 busy,
//   anything else failure) and is preset to 0xFF before every read, so a read
//   that delivers nothing counts as a failure;
// - short block channel: the same with 65-byte requests and replies;
// - command channel: a 62-byte output report (byte 1 = 0x3C, byte 2 the
//   command) sent with HidD_SetOutputReport; the reply is gathered from
//   62-byte input reports of id 2 (byte 1 the length n <= 60 of the data in
//   the chunk) into a 62-byte reply: byte 0 the report id (2), byte 1 the
//   count gathered, byte 2 the echo of the command, byte 3 the status, then
//   the data.
//
// Payload words travel big-endian on the block channels and little-endian on
// the command channel. The channel knows nothing of products and never closes
// a handle it is given. Two result conventions: the block functions and
// HidCommand return TRUE on success; HidSendCommandReport,
// HidReadCommandReply and HidCommandTimed return 0 on success, -1 on failure.
//
// Busy replies are re-read, but never for ever: a device that stays busy for
// kHidBusyReadLimit replies in a row or for kHidBusyTimeLimitMs fails the
// exchange. Reads themselves end after the platform's HID read time-out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/types.h"

constexpr WORD kMakerVendorId = 0x7C35;
constexpr WORD kVendorUsagePage = 0xFF00;
constexpr WORD kVendorUsage = 1;

constexpr int kBlockRequestSize = 1023;
constexpr int kBlockReplySize = 67;
constexpr int kShortReportSize = 65;
constexpr int kCommandReportSize = 62;
constexpr int kHidPathChars = 260;

constexpr BYTE kHidStatusDone = 0;
constexpr BYTE kHidStatusBusy = 1;
constexpr BYTE kHidStatusNone = 0xFF;  // preset: nothing was delivered

// How long a device may answer busy (ms on the layer's clock): well above
// the 100 s the command channel allows a busy device, whatever its reply
// rate. The count of busy replies in a row is only a guard against a clock
// that stands still, far above what that time allows at one reply a
// millisecond.
constexpr std::uint64_t kHidBusyTimeLimitMs = 150000;
constexpr int kHidBusyReadLimit = 2000000;

// What callers pass: the busy limit of HidRequestWithRetry, the polls of
// HidReadCommandReply, the time-outs of HidCommandTimed.
constexpr int kHidRetryBusyLimit = 50;
constexpr int kHidReplyPolls = 1000;
constexpr int kHidQuickTimeoutMs = 500;
constexpr int kHidSlowTimeoutMs = 10000;

// Number of reply data bytes of a command channel command; -1 for a command
// the channel does not know.
int HidCommandReplyDataBytes(BYTE command);

// Finding and opening the vendor interface (usage page 0xFF00, usage 1) of a
// product: the first matching interface wins. path may be null.
int FindHidDevicePath(wchar_t* path, int pathChars, int productId);
HANDLE OpenHidDevice(int productId);

// The device paths of the present HID interfaces, in the system's order,
// until visit returns true (found); true when it did.
bool ForEachHidInterfacePath(const std::function<bool(const std::wstring& path)>& visit);
// Opens an interface for reports (read and write, shared); null on failure.
HANDLE OpenHidPath(const std::wstring& path);
// True when the open interface is the maker's vendor collection.
bool IsVendorCollection(HANDLE h);

// Block channel.
BOOL HidWriteRequest(HANDLE* h, const BYTE* request);
BOOL HidReadStatus(HANDLE* h);
BOOL HidRequest(HANDLE* h, const BYTE* request, BYTE* reply);
BOOL HidRequestWithRetry(HANDLE* h, const BYTE* request, BYTE* reply, int busyLimit);
// Short block channel.
BOOL HidWriteRequest65(HANDLE* h, const BYTE* request);
BOOL HidReadStatus65(HANDLE* h);
BOOL HidRequest65(HANDLE* h, const BYTE* request, BYTE* reply);

// A block request {1, command, parameter} (the rest zero) with its reply.
BOOL HidBlockCommand(HANDLE* h, BYTE command, BYTE parameter, BYTE* reply);

// Word order of the block channels.
void SwapWordBytes(int count, BYTE* words);
void SwapReplyWords(BYTE* reply);
void SwapRequestWords(BYTE* request);

// Command channel.
int HidSendCommandReport(HANDLE* h, BYTE* report);
int HidReadCommandReply(HANDLE* h, BYTE* reply, int maxPolls);
int HidCommandTimed(HANDLE* h, BYTE* request, BYTE* reply, int timeoutMs);
BOOL HidCommand(HANDLE* h, BYTE* request, BYTE* reply);
// A command report {1, 0x3C, command, parameter} (the rest zero) through HidCommand.
BOOL HidCommandWith(HANDLE* h, BYTE command, BYTE parameter, BYTE* reply);
