// Which firmware route serves a product (product rows, in the order the
// dispatcher tests them) and what each route is: one row of facts per route.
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

// How a route runs: a worker thread of its own, or the update page's USB DFU
// sequence.
enum class RouteSequence { Worker, DfuPath };

// What the dispatcher does before the route starts.
enum class RoutePreStep {
  None,
  LoaderCommandThenIdentity,  // the loader command, a pause, then the recognised unit again
  LoaderSwitch,               // the HID switch into the DFU loader
};

// How the job watch finds the written device again.
enum class DeviceBack {
  ProductInterface,  // the product's own HID interface
  TwoUnitChannels,   // both units' channels, as recognition opens them
  UsbList,           // the USB list (the DFU path)
};

// The seconds the job watch budgets for the phases before, during and after
// writing.
struct ProgressBudget {
  int pre;   // before writing
  int main;  // writing
  int post;  // the restart after writing
};

// One tick of the estimate while the device is written (job state 7).
enum class WriteEstimate {
  AdvanceTo77,    // ticks over (main + post), + 2, at most 77
  AdvanceTo97,    // the same, at most 97
  HoldByVariant,  // advances unless the device waits for the user (one or two controls)
  HoldOneButton,  // the same, always naming one control
  LoaderCount,    // one percent a tick; a stall fails the job
  DfuTransfer,    // the USB DFU path's estimate
};

// One tick while the device restarts (job state 9).
enum class RestartEstimate {
  Settle,               // from main towards main + post, at most 98
  SettleUnlessHolding,  // the same, or the hold pop-up while the device waits for the user
  DfuRestart,           // the USB DFU path's estimate, ending the job itself after a while at 98
};

struct RouteFacts {
  UpdateRoute route;
  RouteSequence sequence;
  RoutePreStep preStep;
  DeviceBack deviceBack;
  ProgressBudget budget;  // unless the product has a budget of its own
  WriteEstimate write;
  RestartEstimate restart;
  int checkedImageProgress;  // the percent shown once the image is checked
  // One of the longer HID writes, which the job's progress and the offer of
  // newer firmware treat alike.
  bool longHid;
};

const RouteFacts& RouteFactsOf(UpdateRoute route);
// Every route's row, in the order of UpdateRoute.
const RouteFacts* RouteFactsRows(int* count);

bool IsLongHidRoute(UpdateRoute route);

// The CRC loader products that write and restart quickly (the job estimates
// them as the short HID routes, and the offer rule is the default one).
inline constexpr ProductSet<5> kShortCrcLoaderProducts{0x3500, 0x3540, 0x3550, 0x3560, 0x3570};
