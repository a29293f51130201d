// The file dialog of the GTK display.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "platform/ui/file_dialog_request.h"

namespace platform::gtk {

// Shows GTK's file chooser for the request and runs the layer's messages
// until the user answers (timers keep running meanwhile). False when cancelled.
bool RunFileChooser(GtkWindow* parent, const platform::ui::FileDialogRequest& request, std::wstring* path);

}  // namespace platform::gtk
