/*
 * Maps recognition results to fixed trace names by indexing a table kept in the enum's order.
 */
#include "device/recognition_result.h"

#include <iterator>

const char* RecognitionResultName(int result) {
  static constexpr const char* kNames[] = {
      "ok", "boot form", "nothing found", "unsupported device", "store fixed and device activated",
      "too few interfaces", "too many interfaces", "interface count mismatch", "interface count mismatch (2)",
      "odd interfaces", "no camera marker",
  };
  // Fails the build when a result is added to the enum without a name here.
  static_assert(std::size(kNames) == RECOGNITION_NO_CAMERA_MARKER + 1);
  // Negative or out-of-range values, such as -1 or 11, give "unknown".
  return result >= 0 && result < static_cast<int>(std::size(kNames)) ? kNames[result] : "unknown";
}
