// The routes of the products made of two parts: the device switches into a
// loader device with another product id, which takes one image; the device's
// own interface then takes the main image and restarts.
#pragma once

#include "firmware/route_frame.h"

// 0x5552, 0x5553, 0x5600: image 1 through the 0x3220 loader over the report
// channel, image 0 on the device's own interface.
void RunDualChipUpdate(RouteJob job);
// 0x5630, 0x5632: image 2 through the loader, image 0 on the device, and
// image 1 too unless the device already reports its version.
void RunDualChipUpdateTwoImages(RouteJob job);
// 0x6500, 0x6510, 0x3150: image 1 to the product's loader device over
// 65-byte reports, image 0 on the wizard's interface (short table).
void RunTripleStageUpdate(RouteJob job);
