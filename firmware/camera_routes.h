// The routes of the cameras and of the products written like them.
#pragma once

#include "firmware/route_frame.h"

// The camera-and-loader products: the cameras' card file first (0x3232,
// 0x3233, 0x3240), two images through the 0x3120 loader interface, the main
// images on the device's interface, the restart and the voice-prompt
// language back.
void RunCameraAndLoaderUpdate(RouteJob job);
// The camera copy products: for the cameras, drive mode and the card file
// first; then the images over HID, the button poll where the product has
// one, the finish and the restart.
void RunCameraCopyUpdate(RouteJob job);

// The card stage of the camera-and-loader cameras: drive mode, the camera's
// version, the file written unless the camera has the image's version, the
// camera restarted through drive mode and its new version confirmed. True to
// go on; false after the job's failure texts were written.
bool RunCameraDriveStage(RouteFrame& frame, HANDLE* device, const ContainerImage& cameraImage);
