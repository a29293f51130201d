// The files a camera keeps on its storage card, by product: the version file
// (its presence marks the camera's drive, its text the camera's version), the
// temporary name a new firmware file is written under, and the final name
// the camera installs from. Names are relative to the drive's root and kept
// as they stand (a forward slash included).
#pragma once

struct CameraDriveFiles {
  const wchar_t* versionFile;
  const wchar_t* tempImageFile;
  const wchar_t* imageFile;
};

// The files of a camera; null for a product that is none.
const CameraDriveFiles* CameraDriveFilesOf(int productId);
