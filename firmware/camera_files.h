// The two files a camera (0x3020) update takes out of its container into
// IMG: the DFU image the engine writes, and the card file that goes onto the
// camera's storage card once the camera is back.
#pragma once

#include "platform/cstring.h"

CString CameraDfuImagePath();
CString CameraCardFilePath();
// Both files removed; one that is missing is no failure.
void DeleteCameraFiles();
