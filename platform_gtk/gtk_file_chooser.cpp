#include "platform_gtk/gtk_file_chooser.h"

#include <sstream>

#include "platform/clock.h"
#include "platform/cstring.h"
#include "platform/ui/thread_queue.h"
#include "platform/ui/wnd.h"
#include "platform_gtk/gtk_visual.h"

namespace platform::gtk {

namespace {

constexpr DWORD kOverwritePrompt = 0x00000002;  // OFN_OVERWRITEPROMPT

std::string Utf8(const std::wstring& text) { return platform::EncodeUtf8(text); }

void AddFilters(GtkFileChooser* chooser, const platform::ui::FileDialogRequest& request) {
  int index = 1;
  for (const auto& [description, patterns] : request.filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, Utf8(description).c_str());
    std::wstringstream list(patterns);
    std::wstring pattern;
    while (std::getline(list, pattern, L';')) {
      if (!pattern.empty()) {
        gtk_file_filter_add_pattern(filter, Utf8(platform::ui::CaseInsensitiveGlob(pattern)).c_str());
      }
    }
    gtk_file_chooser_add_filter(chooser, filter);
    if (index++ == request.filterIndex) gtk_file_chooser_set_filter(chooser, filter);
  }
}

// Longer than the chooser's own name-field timer (150 ms).
constexpr guint kSettleMs = 300;

struct Answer {
  bool done = false;
  int response = GTK_RESPONSE_CANCEL;
};

// The title the caller gave, or the standard one.
std::string TitleOf(const platform::ui::FileDialogRequest& request) {
  if (!request.title.empty()) return Utf8(request.title);
  return request.open ? "Open" : "Save As";
}

// Keeps the chooser within the screen's work area (its own default size can
// be taller than a small screen).
void FitToWorkArea(GtkWindow* window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  if (!monitor) return;
  GdkRectangle area;
  gdk_monitor_get_workarea(monitor, &area);
  GdkGeometry limits{};
  limits.max_width = area.width * 9 / 10;
  limits.max_height = area.height * 9 / 10;
  gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MAX_SIZE);
}

}  // namespace

bool RunFileChooser(GtkWindow* parent, const platform::ui::FileDialogRequest& request, std::wstring* path) {
  const bool open = request.open;
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      TitleOf(request).c_str(), parent, open ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE,
      "_Cancel", GTK_RESPONSE_CANCEL, open ? "_Open" : "_Save", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  UseDefaultVisual(dialog);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  FitToWorkArea(GTK_WINDOW(dialog));
  // Escape and the window manager's close answer through "response"; the
  // dialog stays until it is destroyed below, once.
  g_signal_connect(dialog, "delete-event", G_CALLBACK(gtk_widget_hide_on_delete), nullptr);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, (request.flags & kOverwritePrompt) != 0);
  if (!request.initialFolder.empty()) gtk_file_chooser_set_current_folder(chooser, Utf8(request.initialFolder).c_str());
  if (!request.fileName.empty()) {
    if (open) {
      gtk_file_chooser_set_filename(chooser, Utf8(request.fileName).c_str());
    } else {
      gtk_file_chooser_set_current_name(chooser, Utf8(request.fileName).c_str());
    }
  }
  AddFilters(chooser, request);

  Answer answer;
  g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog*, gint response, gpointer data) {
                     auto* a = static_cast<Answer*>(data);
                     a->response = response;
                     a->done = true;
                     PostMessageW(nullptr, WM_NULL, 0, 0);  // wakes the loop below
                   }),
                   &answer);
  gtk_widget_show_all(dialog);
  // The program's own messages keep flowing while the user chooses.
  MSG msg;
  while (!answer.done) {
    const auto r = platform::ui::FetchMessage(&msg, platform::kForever);
    if (r == platform::ui::FetchResult::Quit) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    platform::ui::DispatchLoopMessage(msg);
  }
  bool chosen = false;
  if (answer.response == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(chooser)) {
      *path = platform::DecodeUtf8(name);
      g_free(name);
      chosen = true;
    }
  }
  // GTK 3's chooser leaves a timer of 150 ms running after a change of its
  // name field, and that timer reaches into the chooser's parts: destroyed at
  // once, the chooser would meet it gone. Hidden now, destroyed once it ran.
  gtk_widget_hide(dialog);
  g_timeout_add(kSettleMs, +[](gpointer widget) -> gboolean {
    gtk_widget_destroy(GTK_WIDGET(widget));
    return G_SOURCE_REMOVE;
  }, dialog);
  return chosen;
}

}  // namespace platform::gtk
