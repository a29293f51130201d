// The yardstick of the start-up benchmark: the least a GTK 3 program does to
// show a window of the wizard's size painted from an image surface, ending
// once that frame is drawn.
#include <gtk/gtk.h>

#include <cstdlib>

namespace {

constexpr int kWidth = 832;
constexpr int kHeight = 484;

gboolean Draw(GtkWidget*, cairo_t* cr, gpointer surface) {
  cairo_set_source_surface(cr, static_cast<cairo_surface_t*>(surface), 0, 0);
  cairo_paint(cr);
  g_idle_add(+[](gpointer) -> gboolean { std::_Exit(0); }, nullptr);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) return 1;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_size_request(area, kWidth, kHeight);
  gtk_container_add(GTK_CONTAINER(window), area);
  g_signal_connect(area, "draw", G_CALLBACK(Draw), surface);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
