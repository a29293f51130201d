// The steps of the routes that write part of a device through a loader
// device with a product id of its own. Each fails the job with its tag.
#pragma once

#include "firmware/route_frame.h"

// The loader device on the report channel.

// Loader mode on the device's interface: request 18 (its reply byte 3 must
// be 0), request 15, then 2 s for the loader device to appear.
bool SwitchToLoaderMode(RouteFrame& frame, HANDLE* h);

// The image through the report-channel loader: the loader found (100
// attempts a second apart), the image written with its CRC checks and run,
// the loader found again 6 s later and asked for its status. The failure
// texts carry the image's target.
bool WriteThroughReportLoader(RouteFrame& frame, const ContainerImage& image);
