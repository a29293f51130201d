/*
 * Finds a camera's storage card among the removable drives, reads the camera's version from a text
 * file on it, and writes a firmware image onto it. FindCameraDrive supplies the root that the
 * other functions build their paths from. The image goes to a temporary name, is renamed to the
 * final name, and is then read back for its digest and size; a failure after the write deletes the
 * names it may have left.
 */
#include "firmware/camera_drive.h"

#include "firmware/file_checks.h"
#include "platform/file.h"
#include "platform/file_api.h"
#include "platform/file_find.h"
#include "platform/system/drives.h"

namespace {

constexpr int kDriveLetters = 26;

bool Exists(const CString& path) {
  CFileFind find;
  return find.FindFile(path) != FALSE;
}

// Field k of the text cut at '.', empty when there is none.
CString Field(const CString& text, int k) {
  int start = 0;
  for (int i = 0; i < k; ++i) {
    // Each pass skips one field: for "3.14.2" and k 1, the dot at 1 sets start to 2, then the next
    // dot at 4 gives Mid(2, 2), "14"; a k past the last field gives empty text.
    const int dot = text.Find(L'.', start);
    if (dot < 0) return CString();
    start = dot + 1;
  }
  const int end = text.Find(L'.', start);
  return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

}  // namespace

std::optional<CString> FindCameraDrive(const wchar_t* versionFile) {
  const DWORD drives = GetLogicalDrives();
  for (int letter = 0; letter < kDriveLetters; ++letter) {
    // Bit n of the mask is drive letter n counted from A, so bit 4 gives the root "E:\\".
    if ((drives & (1u << letter)) == 0) continue;
    const CString root = CString::Formatted(L"%c:\\", static_cast<wchar_t>(L'A' + letter));
    if (GetDriveTypeW(root) != DRIVE_REMOVABLE) continue;
    if (Exists(root + versionFile)) return root;
  }
  return std::nullopt;
}

// The version file's first line is all a camera writes there; no more than
// this much is read, whatever the card holds.
constexpr UINT kVersionFileBytesRead = 4096;

std::optional<CameraVersion> ReadCameraVersionFile(const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return std::nullopt;
  std::string bytes(kVersionFileBytesRead, '\0');
  try {
    bytes.resize(file.Read(bytes.data(), kVersionFileBytesRead));
  } catch (const CFileException&) {
    return std::nullopt;
  }
  file.Abort();
  // Only the first line counts; with no newline find gives npos and substr keeps everything that
  // was read.
  bytes = bytes.substr(0, bytes.find('\n'));
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  const CString text(platform::DecodeAnsi(bytes));
  // _wtoi gives 0 for an empty or non-numeric field, so a file holding just "7" reads as major 7,
  // minor 0.
  return CameraVersion{_wtoi(Field(text, 0)), _wtoi(Field(text, 1))};
}

bool IsImageVersion(const CameraVersion& version, const ContainerImage& image) {
  // Negative parts are refused before the casts, since -1 would otherwise become 0xFFFFFFFF and
  // could equal a table value.
  return version.major >= 0 && version.minor >= 0 && static_cast<std::uint32_t>(version.major) == image.version[0] &&
         static_cast<std::uint32_t>(version.minor) == image.version[1];
}

void DeleteIfPresent(const CString& path) {
  if (Exists(path)) DeleteFileW(path);
}

CardWrite WriteCameraImage(const CString& root, const CameraDriveFiles& files, const FirmwareContainer& container,
                           const ContainerImage& image) {
  const CString tempName = root + files.tempImageFile;
  const CString finalName = root + files.imageFile;
  switch (WriteWholeFile(tempName, container.ImageData(image), image.dataSize)) {
    case FileWrite::NotCreated: return CardWrite::NotCreated;
    case FileWrite::Short: return CardWrite::ShortWrite;
    case FileWrite::Written: break;
  }
  try {
    // The rename comes only after a complete write, so the final name never shows a partly written
    // file.
    CFile::Rename(tempName, finalName);
  } catch (const CFileException&) {
    DeleteIfPresent(tempName);
    DeleteIfPresent(finalName);
    return CardWrite::RenameFailed;
  }
  const std::optional<Md5Digest> digest = DigestOfFile(finalName);
  if (!digest) {
    DeleteIfPresent(finalName);
    return CardWrite::CannotReopen;
  }
  if (*digest != image.digest) {
    DeleteIfPresent(tempName);
    DeleteIfPresent(finalName);
    return CardWrite::DigestMismatch;
  }
  const std::optional<DWORD> size = SizeOfFile(finalName);
  if (!size || *size != image.dataSize) {
    DeleteFileW(finalName);
    return CardWrite::SizeMismatch;
  }
  return CardWrite::Written;
}
