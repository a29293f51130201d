// CRC-16/XMODEM (polynomial 0x1021, start 0, most significant bit first, no
// reflection, no final XOR), as the loaders of the report channel check
// every block and every image: "123456789" gives 0x31C3.
#pragma once

#include "platform/types.h"

// 0 for a negative length.
WORD Crc16Ccitt(const BYTE* data, int length);
// The CRC continued from crc over more bytes: the CRC of a concatenation is
// the first part's CRC updated with the second part. crc itself for a
// length of 0, 0 for a negative one.
WORD Crc16CcittUpdate(WORD crc, const BYTE* data, int length);
