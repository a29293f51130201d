#include "platform_gtk/gtk_cursors.h"

namespace platform::gtk {

GdkCursor* MakeCursor(GdkDisplay*, HCURSOR) { return nullptr; }

}  // namespace platform::gtk
