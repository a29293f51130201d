/*
 * Reads DFU files, checks the 16-byte suffix at their end and builds one. ReadDfuFile loads the
 * bytes, ParseDfuSuffix reads the last 16 bytes and compares their CRC with DfuCrc32 over all but
 * the final 4, and AppendDfuSuffix writes the suffix in the same field order and computes the CRC
 * over the same range, so a file it builds passes ParseDfuSuffix.
 */
#include "platform/device/dfu_file.h"

#include <array>
#include <fstream>

#include "platform/paths.h"

namespace platform {

namespace {

// Each of the 256 entries is its byte value run through eight shift-and-xor steps; the table is
// computed at compile time.
constexpr std::array<DWORD, 256> MakeCrcTable() {
  std::array<DWORD, 256> table{};
  for (DWORD i = 0; i < 256; ++i) {
    DWORD c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<DWORD, 256> kCrcTable = MakeCrcTable();

// Little-endian: the bytes 0x34, 0x12 give 0x1234. The caller must supply two readable bytes.
WORD Word(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
void PutWord(std::vector<BYTE>* out, WORD value) {
  out->push_back(static_cast<BYTE>(value & 0xFF));
  out->push_back(static_cast<BYTE>(value >> 8));
}

}  // namespace

// Starts from all ones and leaves out the final inversion; an empty range gives 0xFFFFFFFF.
DWORD DfuCrc32(const BYTE* data, std::size_t size) {
  DWORD crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) crc = kCrcTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

// Fields are read before any check, but *suffix is written only when every check passes. The
// signature sits at offsets 8 to 10, the length byte at 11 must lie between 16 and the file size,
// and the CRC covers file.size() - 4 bytes: the image plus the first 12 suffix bytes.
bool ParseDfuSuffix(const std::vector<BYTE>& file, DfuSuffix* suffix) {
  if (file.size() < kDfuSuffixLength) return false;
  const BYTE* s = file.data() + file.size() - kDfuSuffixLength;
  DfuSuffix parsed;
  parsed.bcdDevice = Word(s);
  parsed.productId = Word(s + 2);
  parsed.vendorId = Word(s + 4);
  parsed.bcdDfu = Word(s + 6);
  parsed.length = s[11];
  parsed.crc = static_cast<DWORD>(s[12] | (s[13] << 8) | (s[14] << 16)) | (static_cast<DWORD>(s[15]) << 24);
  if (s[8] != 'U' || s[9] != 'F' || s[10] != 'D') return false;
  if (parsed.length < kDfuSuffixLength || parsed.length > file.size()) return false;
  if (parsed.crc != DfuCrc32(file.data(), file.size() - 4)) return false;
  if (suffix) *suffix = parsed;
  return true;
}

// The CRC is computed after the first 12 suffix bytes are pushed, so it covers exactly the range
// ParseDfuSuffix checks.
void AppendDfuSuffix(std::vector<BYTE>* image, WORD vendorId, WORD productId, WORD bcdDevice) {
  PutWord(image, bcdDevice);
  PutWord(image, productId);
  PutWord(image, vendorId);
  PutWord(image, 0x0100);
  image->push_back('U');
  image->push_back('F');
  image->push_back('D');
  image->push_back(static_cast<BYTE>(kDfuSuffixLength));
  const DWORD crc = DfuCrc32(image->data(), image->size());
  for (int shift = 0; shift < 32; shift += 8) image->push_back(static_cast<BYTE>(crc >> shift));
}

// Opening at the end lets tellg give the size. A file over kDfuFileLimit fails with bytes left
// empty; an empty file succeeds with no bytes, which ParseDfuSuffix then rejects.
bool ReadDfuFile(const CString& path, std::vector<BYTE>* bytes) {
  bytes->clear();
  std::ifstream in(NativePath(path), std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<std::uint64_t>(size) > kDfuFileLimit) return false;
  bytes->resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return size == 0 || static_cast<bool>(in.read(reinterpret_cast<char*>(bytes->data()), size));
}

}  // namespace platform
