// A camera's storage card as the PC sees it while the camera is in drive
// mode: a removable drive, found by the camera's version file, whose text
// gives the camera's version; a new firmware file is written under a
// temporary name, renamed to the name the camera installs from, and read
// back for its digest and size. Both camera routes use these steps.
#pragma once

#include <optional>

#include "firmware/container.h"
#include "model/camera_drive_files.h"
#include "platform/cstring.h"

struct CameraVersion {
  int major = 0;
  int minor = 0;
};

// The root ("E:\\") of the first removable drive, in letter order, whose
// root followed by versionFile exists; nothing when there is none.
std::optional<CString> FindCameraDrive(const wchar_t* versionFile);

// The version a version file gives: its lines joined, the number before the
// first '.' as the major, the one after it as the minor (read as _wtoi reads
// them); nothing when the file cannot be read.
std::optional<CameraVersion> ReadCameraVersionFile(const CString& path);

// True when the camera's version is the image's (its first two version parts).
bool IsImageVersion(const CameraVersion& version, const ContainerImage& image);

// Deletes the file when there is one.
void DeleteIfPresent(const CString& path);

// How writing the firmware file onto the card ended. After a failure the card
// keeps nothing unverified: a short write deletes the temporary file, a
// failed rename and a wrong digest both names, a final file that cannot be
// read back or has the wrong size the final name.
enum class CardWrite { Written, NotCreated, ShortWrite, RenameFailed, CannotReopen, DigestMismatch, SizeMismatch };

CardWrite WriteCameraImage(const CString& root, const CameraDriveFiles& files, const FirmwareContainer& container,
                           const ContainerImage& image);
