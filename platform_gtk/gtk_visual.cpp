/*
 * Gives an X11 window the screen's default visual, found through GDK. On other backends, or on a
 * screen that is not X11, the window is left as it is.
 */
#include "platform_gtk/gtk_visual.h"

#include <gtk/gtk.h>

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

namespace platform::gtk {

void UseDefaultVisual(GtkWidget* window) {
#ifdef GDK_WINDOWING_X11
  GdkScreen* screen = gtk_widget_get_screen(window);
  if (!GDK_IS_X11_SCREEN(screen)) return;
  const Visual* defaultVisual = DefaultVisualOfScreen(gdk_x11_screen_get_xscreen(screen));
  // When GDK has no visual for that X visual id, the widget keeps the visual GTK chose.
  if (GdkVisual* visual = gdk_x11_screen_lookup_visual(screen, defaultVisual->visualid)) {
    gtk_widget_set_visual(window, visual);
  }
#else
  (void)window;
#endif
}

}  // namespace platform::gtk
