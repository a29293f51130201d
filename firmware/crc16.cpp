/*
 * A table-driven CRC-16 with polynomial 0x1021: a 256-entry table is built at compile time, then
 * each byte costs one table lookup. The one-shot form starts the register at 0.
 */
#include "firmware/crc16.h"

#include <array>

namespace {

constexpr WORD kPolynomial = 0x1021;

// Entry i: the CRC of the single byte i from a register of 0.
constexpr std::array<WORD, 256> MakeTable() {
  std::array<WORD, 256> table{};
  for (int i = 0; i < 256; ++i) {
    WORD crc = static_cast<WORD>(i << 8);
    for (int bit = 0; bit < 8; ++bit) {
      crc = static_cast<WORD>((crc & 0x8000) ? (crc << 1) ^ kPolynomial : crc << 1);
    }
    table[static_cast<std::size_t>(i)] = crc;
  }
  return table;
}
constexpr std::array<WORD, 256> kTable = MakeTable();
static_assert(kTable[1] == 0x1021 && kTable[2] == 0x2042 && kTable[3] == 0x3063);

}  // namespace

WORD Crc16CcittUpdate(WORD crc, const BYTE* data, int length) {
  if (length < 0) return 0;
  for (int i = 0; i < length; ++i) {
    // The register's top byte XORed with the next data byte picks the table entry, and the low
    // byte moves up into the top.
    crc = static_cast<WORD>((crc << 8) ^ kTable[static_cast<std::size_t>((crc >> 8) ^ data[i])]);
  }
  return crc;
}

WORD Crc16Ccitt(const BYTE* data, int length) { return Crc16CcittUpdate(0, data, length); }
