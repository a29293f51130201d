// The loader-mode stage of the camera-and-loader route: request 80 on the
// device's interface brings up a loader interface (product id 0x3120),
// which takes two images in blocks of at most 58 bytes over the 1023-byte
// request channel, each block checked by its CRC-16 (request 90) and the
// whole image by its running CRC (request 91, up to six attempts). A loader
// older than 1.0 type 2 number 1 takes the first image without the checks.
#pragma once

#include "firmware/route_frame.h"

// True to go on, with the loader's handle in loader; false after the job's
// failure texts were written.
bool RunLoaderModeStage(RouteFrame& frame, HANDLE* device, OwnHandle& loader, const ContainerImage& first,
                        const ContainerImage& second);
