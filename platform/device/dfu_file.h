// DFU files: a firmware image followed by the 16-byte DFU suffix
// (bcdDevice, idProduct, idVendor, bcdDFU, "UFD", bLength, dwCRC; values
// little-endian). dwCRC is the CRC-32 of everything before it, without the
// final inversion.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

namespace platform {

constexpr std::size_t kDfuSuffixLength = 16;
// Larger files are not DFU files of any device of ours.
constexpr std::size_t kDfuFileLimit = 64u << 20;

struct DfuSuffix {
  WORD bcdDevice = 0;
  WORD productId = 0;
  WORD vendorId = 0;
  WORD bcdDfu = 0;
  BYTE length = 0;
  DWORD crc = 0;
};

DWORD DfuCrc32(const BYTE* data, std::size_t size);

// True when file ends in a well-formed suffix whose CRC matches.
bool ParseDfuSuffix(const std::vector<BYTE>& file, DfuSuffix* suffix);

// Appends a suffix (bcdDFU 0x0100) with the right CRC.
void AppendDfuSuffix(std::vector<BYTE>* image, WORD vendorId, WORD productId, WORD bcdDevice);

// Reads a whole file of at most kDfuFileLimit bytes.
bool ReadDfuFile(const CString& path, std::vector<BYTE>* bytes);

}  // namespace platform
