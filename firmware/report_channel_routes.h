// The routes that write over the 62-byte command-report channel of the
// device's own vendor interface, one image after the other with a restart
// between them: 0x6A01 to 0x6A04 (timed exchanges) and the 0x68xx family
// (table-driven exchanges).
#pragma once

#include "firmware/route_frame.h"

void RunReportChannelUpdatePolled(RouteJob job);
void RunReportChannelUpdate(RouteJob job);
