// Linked into a program beside its own main, for the start-up benchmark
// (scripts/bench.sh): the program starts as it is and ends once its first
// window's first frame is drawn.
#include <cstdlib>

#include "platform_gtk/gtk_display.h"

namespace {

// Before main runs; the display keeps the call until that frame.
[[maybe_unused]] const bool kEndsAfterFirstPaint = [] {
  platform::gtk::CallAfterFirstPaint([] { std::_Exit(0); });
  return true;
}();

}  // namespace
