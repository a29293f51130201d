// How the job watch shows a running firmware job of a product: the seconds it
// budgets for the phases before, during and after writing, how the estimate
// moves while the device is written and while it restarts, and the box that
// closes a successful update.
#pragma once

struct ProgressBudget {
  int pre;   // before writing
  int main;  // writing
  int post;  // the restart after writing
};

ProgressBudget ProgressBudgetFor(int productId);

// One tick of the estimate while the device is written (job state 7).
enum class WriteEstimate {
  AdvanceTo77,    // ticks over (main + post), + 2, at most 77
  AdvanceTo97,    // the same, at most 97
  HoldByVariant,  // advances unless the device waits for the user (one or two controls)
  HoldOneButton,  // the same, always naming one control
  LoaderCount,    // one percent a tick; a stall fails the job
  DfuTransfer,    // the USB DFU path's estimate
};
WriteEstimate WriteEstimateFor(int productId);

// One tick while the device restarts (job state 9).
enum class RestartEstimate {
  Settle,               // from main towards main + post, at most 98
  SettleUnlessHolding,  // the same, or the hold pop-up while the device waits for the user
  DfuRestart,           // the USB DFU path's estimate, ending the job itself after a while at 98
};
RestartEstimate RestartEstimateFor(int productId);

// The progress shown once the image has been checked (job state 5).
int CheckedImageProgress(int productId);

// The products whose estimate withholds the first ticks of writing and
// restarting.
bool WithholdsEstimateTicks(int productId);

// The product of two DFU chips, whose bar shows each chip as one half.

// The box that closes a successful update.
enum class SuccessBox { None, PairAgain, PowerCycle, CameraReconnect };
SuccessBox SuccessBoxFor(int productId);
