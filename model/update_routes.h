// Which firmware route serves a product: one row per route, in the order the
// dispatcher tests them, and the progress the job watch shows for it.
#pragma once

#include "model/product_set.h"

enum class UpdateRoute {
  HidImageVersionGate,   // 0x4210
  HidImage,              // two-interface headsets over the request channel
  Stm32Loader,           // the device with the external flash loader
  HidMultiPass,
  HidImageReopen,        // 0x6042
  TripleStage,
  DualChipTwoImages,
  DualChip,
  ReportChannelPolled,
  ReportChannel,
  CameraAndLoader,
  ReportAndHid,
  HidCrcLoader,
  CameraCopy,
  HidImageWithReboot,    // after a HID identity check
  LoaderSwitchThenDfu,   // the HID loader switch, then the USB DFU path
  UsbDfu,                // every other product
};

UpdateRoute UpdateRouteFor(int productId);

// The routes of the longer HID writes, which the job's progress and the
// offer of newer firmware treat alike.
bool IsLongHidRoute(UpdateRoute route);

// The CRC loader products that write and restart quickly (the job estimates
// them as the short HID routes, and the offer rule is the default one).
inline constexpr ProductSet<5> kShortCrcLoaderProducts{0x3500, 0x3540, 0x3550, 0x3560, 0x3570};
