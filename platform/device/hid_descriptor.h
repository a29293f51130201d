// Reading a HID report descriptor into what Windows reports per top-level
// collection: usage page, usage and report lengths (report id byte included).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/types.h"

namespace platform {

struct HidTopCollection {
  WORD usagePage = 0;
  WORD usage = 0;
  WORD inputLength = 0;    // 0 when the collection has no input report
  WORD outputLength = 0;
  WORD featureLength = 0;
  bool numberedReports = false;    // the descriptor uses report ids
  std::vector<BYTE> inputReportIds;  // the ids of the collection's input reports
};

// The top-level collections in descriptor order. Malformed items end the
// reading; what was read so far is kept.
std::vector<HidTopCollection> ParseHidReportDescriptor(const BYTE* data, std::size_t size);

}  // namespace platform
