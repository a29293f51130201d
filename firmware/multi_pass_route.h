// The multi-pass route of the largest HID family: up to three passes over
// the 1023-byte request channel, on a handle the route opens itself, each
// image followed by the device's restart:
//   a pre-update image first, for the products that need one and got it;
//   image 0 of the job's container;
//   image 1 too, for the product with a second image, unless the device
//   already holds it.
// Some products wait for the user to hold one control before the main image
// and two after it; the job watch shows the prompts.
#pragma once

#include "firmware/route_frame.h"

void RunHidMultiPassUpdate(RouteJob job);
