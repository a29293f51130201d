// The yardstick of the start-up benchmark: the least a GTK 3 program does to
// show a window of the wizard's size with text on it (a label and two
// buttons, laid out and drawn by GTK with the desktop's fonts), ending once
// that window's first frame is drawn, as the program's start-up benchmark
// ends once its first frame is drawn.
#include <gtk/gtk.h>

#include <cstdlib>

namespace {

constexpr int kWidth = 832;
constexpr int kHeight = 484;

gboolean Drawn(GtkWidget*, cairo_t*, gpointer) {
  g_idle_add(+[](gpointer) -> gboolean { std::_Exit(0); }, nullptr);
  return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) return 1;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "VARLO Helmets Device Manager");
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
  gtk_widget_set_size_request(column, kWidth, kHeight);
  GtkWidget* label = gtk_label_new("Welcome! Connect your headset with its USB cable, then press NEXT.");
  gtk_box_pack_start(GTK_BOX(column), label, TRUE, TRUE, 0);
  GtkWidget* buttons = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
  gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_END);
  gtk_container_add(GTK_CONTAINER(buttons), gtk_button_new_with_label("BACK"));
  gtk_container_add(GTK_CONTAINER(buttons), gtk_button_new_with_label("NEXT"));
  gtk_box_pack_end(GTK_BOX(column), buttons, FALSE, FALSE, 8);
  gtk_container_add(GTK_CONTAINER(window), column);
  // After GTK's own drawing of the window's content.
  g_signal_connect_after(window, "draw", G_CALLBACK(Drawn), nullptr);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
