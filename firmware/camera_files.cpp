/*
 * Builds the paths of the two camera update files in the program's IMG folder, and deletes both.
 */
#include "firmware/camera_files.h"

#include "platform/file_api.h"
#include "platform/paths.h"

namespace {

constexpr const wchar_t* kCameraDfuImage = L"__lumak_dfu_bluetooth__.img";
constexpr const wchar_t* kCameraCardFile = L"__lumak_firmware__.bin";

CString ImageFolder() {
  const CString folder = platform::ProgramFolder();
  // With no program folder each path becomes "\\" followed by the file name.
  return folder.IsEmpty() ? CString(L"\\") : folder + L"IMG\\";
}

}  // namespace

CString CameraDfuImagePath() { return ImageFolder() + kCameraDfuImage; }

CString CameraCardFilePath() { return ImageFolder() + kCameraCardFile; }

void DeleteCameraFiles() {
  DeleteFileW(CameraDfuImagePath());
  DeleteFileW(CameraCardFilePath());
}
