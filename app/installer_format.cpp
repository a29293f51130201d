/*
 * Decides whether a downloaded file is an installer: its server name must end with a listed
 * ending, compared case-insensitively, and the file at path must pass that ending's content check.
 * For ".exe" the check wants "MZ" at the start and "PE\0\0" at the offset stored at 0x3C.
 */
#include "app/installer_format.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "platform/file.h"

namespace {

constexpr UINT kDosHeaderBytes = 0x40;
constexpr UINT kNewHeaderOffsetAt = 0x3C;

bool ReadWhole(CFile& file, void* buffer, UINT count) { return file.Read(buffer, count) == count; }

bool IsWindowsProgram(CFile& file) {
  std::array<unsigned char, kDosHeaderBytes> dos{};
  if (!ReadWhole(file, dos.data(), kDosHeaderBytes) || dos[0] != 'M' || dos[1] != 'Z') return false;
  std::uint32_t newHeader = 0;
  // Little-endian: bytes 80 00 00 00 at 0x3C give 0x80.
  for (int i = 3; i >= 0; --i) newHeader = (newHeader << 8) | dos[kNewHeaderOffsetAt + static_cast<UINT>(i)];
  // The offset must lie past the DOS header and leave four bytes for the signature.
  if (newHeader < kDosHeaderBytes || newHeader > file.GetLength() - 4) return false;
  file.Seek(newHeader, CFile::begin);
  char signature[4] = {};
  return ReadWhole(file, signature, sizeof signature) && std::memcmp(signature, "PE\0\0", 4) == 0;
}

struct InstallerFormat {
  const wchar_t* ending;
  bool (*matches)(CFile& file);
};
constexpr InstallerFormat kInstallerFormats[] = {
    {L".exe", IsWindowsProgram},
};

}  // namespace

bool IsInstallerFile(const CString& serverName, const CString& path) {
  for (const InstallerFormat& format : kInstallerFormats) {
    const int length = static_cast<int>(std::wcslen(format.ending));
    // A name that is only the ending, such as ".exe", is skipped.
    if (serverName.GetLength() <= length || serverName.Right(length).CompareNoCase(format.ending) != 0) continue;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) return false;
    try {
      // Checking the length first keeps GetLength() - 4 from wrapping.
      return file.GetLength() >= kDosHeaderBytes && format.matches(file);
    } catch (const CFileException&) {
      return false;
    }
  }
  return false;
}
