/*
 * Turns a layer cursor handle into a GDK cursor found by its layer name, or null for the default
 * pointer.
 */
#include "platform_gtk/gtk_cursors.h"

#include <cstring>

#include "platform/ui/cursor.h"

namespace platform::gtk {

GdkCursor* MakeCursor(GdkDisplay* display, HCURSOR cursor) {
  // Without a display or handle, null also means the default pointer.
  if (!display || !cursor) return nullptr;
  const char* name = platform::ui::CursorName(cursor);
  if (std::strcmp(name, "default") == 0) return nullptr;  // the window's normal pointer
  return gdk_cursor_new_from_name(display, name);
}

}  // namespace platform::gtk
