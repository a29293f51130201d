// The visual the display's windows are drawn in.
#pragma once

typedef struct _GtkWidget GtkWidget;

namespace platform::gtk {

// Gives a top-level GTK window (before it is realised) the screen's default
// visual. GTK otherwise prefers a GL-capable visual, which on many X servers
// differs from the root window's; screen readers that compose the screen by
// visual (xwd -root, import, screen sharing) then take the pixels of an owned
// window from the owner below it, and the message box or pop-up menu comes out
// black. The surfaces are shown as plain images, so nothing needs GL.
void UseDefaultVisual(GtkWidget* window);

}  // namespace platform::gtk
