// The worker of every route that runs on a thread of its own.
#pragma once

#include "firmware/route_frame.h"
#include "model/update_routes.h"

using RouteWorker = void (*)(RouteJob job);

// The route's worker, or null for a route that has none.
RouteWorker WorkerOf(UpdateRoute route);
