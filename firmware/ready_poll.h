// Asking a device again and again until it says it is ready (reply byte 3
// not 0), as while it restarts or waits for a user to hold its controls. A
// "not yet" is asked again after a pause; a failed exchange at once, or it
// ends the poll. Every poll is bounded: 300 s, and 100 failed exchanges in a
// row (a device that has gone).
#pragma once

#include "firmware/route_frame.h"

enum class PollEnd { Ready, Failed, OutOfTime };

struct ReadyPoll {
  BYTE command = 0;
  DWORD notReadyPauseMs = 0;
  bool retryFailed = true;  // else the first failed exchange ends the poll
};

// The request goes out in request (bytes 0 and 1 set here, the others as
// the caller left them). A route asked to stop ends the poll as out of time.
PollEnd PollUntilReady(const RouteFrame& frame, HANDLE* h, BYTE* request, const ReadyPoll& poll);
