// The interactive display on GTK 3: each top-level window of the layer is a
// GTK window showing the surface the layer renders, and GTK's input becomes
// the layer's messages. Chosen by the executable, never by system code.
#pragma once

namespace platform::gtk {

// Opens the display with the program's arguments and installs it. False when
// no display can be opened (no graphical session).
bool InstallGtkDisplay(int* argc, char*** argv);

// Runs call once, after the first frame that shows a window the layer has
// painted is drawn (for the start-up benchmark: the time from nothing to the
// first painted window).
void CallAfterFirstPaint(void (*call)());

}  // namespace platform::gtk
