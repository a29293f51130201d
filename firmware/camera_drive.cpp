#include "firmware/camera_drive.h"

#include <cstdio>

#include "platform/file.h"
#include "platform/file_api.h"
#include "platform/file_find.h"
#include "platform/file_handle.h"
#include "platform/handles.h"
#include "platform/md5.h"
#include "platform/system/drives.h"

namespace {

constexpr int kDriveLetters = 26;
constexpr std::size_t kReadBackChunk = 1024;

bool Exists(const CString& path) {
  CFileFind find;
  return find.FindFile(path) != FALSE;
}

// Field k of the text cut at '.', empty when there is none.
CString Field(const CString& text, int k) {
  int start = 0;
  for (int i = 0; i < k; ++i) {
    const int dot = text.Find(L'.', start);
    if (dot < 0) return CString();
    start = dot + 1;
  }
  const int end = text.Find(L'.', start);
  return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

// The file's MD5, read back in chunks; nothing when it cannot be opened.
// A read error ends the reading: the digest then differs.
std::optional<Md5Digest> DigestOfFile(const CString& path) {
  FILE* file = nullptr;
  if (_wfopen_s(&file, path, L"rb") != 0 || file == nullptr) return std::nullopt;
  MD5Context context;
  MD5Init(&context);
  BYTE chunk[kReadBackChunk];
  while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file)) MD5Update(&context, chunk, n);
  const bool readError = std::ferror(file) != 0;
  std::fclose(file);
  Md5Digest digest{};
  MD5Final(digest.data(), &context);
  if (readError) digest[0] ^= 0xFF;
  return digest;
}

// The file's size, opened on its own with no sharing; nothing when it cannot be.
std::optional<DWORD> SizeOfFile(const CString& path) {
  HANDLE file = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const DWORD size = GetFileSize(file, nullptr);
  CloseHandle(file);
  return size;
}

}  // namespace

std::optional<CString> FindCameraDrive(const wchar_t* versionFile) {
  const DWORD drives = GetLogicalDrives();
  for (int letter = 0; letter < kDriveLetters; ++letter) {
    if ((drives & (1u << letter)) == 0) continue;
    const CString root = CString::Formatted(L"%c:\\", static_cast<wchar_t>(L'A' + letter));
    if (GetDriveTypeW(root) != DRIVE_REMOVABLE) continue;
    if (Exists(root + versionFile)) return root;
  }
  return std::nullopt;
}

std::optional<CameraVersion> ReadCameraVersionFile(const CString& path) {
  CStdioFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeText)) return std::nullopt;
  CString text;
  try {
    CString line;
    while (file.ReadString(line)) text += line;
  } catch (const CFileException&) {
    return std::nullopt;
  }
  file.Close();
  return CameraVersion{_wtoi(Field(text, 0)), _wtoi(Field(text, 1))};
}

bool IsImageVersion(const CameraVersion& version, const ContainerImage& image) {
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
  FILE* file = nullptr;
  if (_wfopen_s(&file, tempName, L"wb") != 0 || file == nullptr) return CardWrite::NotCreated;
  const std::size_t written = std::fwrite(container.ImageData(image), 1, image.dataSize, file);
  // A full card may only show when the last buffer goes out.
  const bool closed = std::fclose(file) == 0;
  if (written != image.dataSize || !closed) {
    DeleteFileW(tempName);
    return CardWrite::ShortWrite;
  }
  try {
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
