// The system timer resolution calls. The layer's clock needs no resolution
// raised for 1 ms sleeps, so both are accepted and do nothing.
#pragma once

#include "platform/types.h"

using MMRESULT = UINT;
constexpr MMRESULT TIMERR_NOERROR = 0;

inline MMRESULT timeBeginPeriod(UINT) { return TIMERR_NOERROR; }
inline MMRESULT timeEndPeriod(UINT) { return TIMERR_NOERROR; }
