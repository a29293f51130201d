// Which firmware route serves a product: one row per route, in the order the
// dispatcher tests them, and the progress the job watch shows for it.
#pragma once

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
