// How the job watch shows a running firmware job of a product: its route's
// facts, with the products that differ from their route, and the box that
// closes a successful update.
#pragma once

#include "model/update_routes.h"

ProgressBudget ProgressBudgetFor(int productId);
WriteEstimate WriteEstimateFor(int productId);
RestartEstimate RestartEstimateFor(int productId);

// The progress shown once the image has been checked (job state 5).
int CheckedImageProgress(int productId);

// The products whose estimate withholds the first ticks of writing and
// restarting.
bool WithholdsEstimateTicks(int productId);

// The box that closes a successful update.
enum class SuccessBox { None, PairAgain, PowerCycle, CameraReconnect };
SuccessBox SuccessBoxFor(int productId);
