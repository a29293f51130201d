#include "platform_gtk/gtk_display.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <map>
#include <memory>
#include <utility>

#include "platform/clock.h"
#include "platform/cstring.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/surface.h"
#include "platform/ui/display.h"
#include "platform/ui/input_state.h"
#include "platform/ui/thread_queue.h"
#include "platform/ui/window.h"
#include "platform/ui/window_data.h"
#include "platform_gtk/gtk_cursors.h"
#include "platform_gtk/gtk_file_chooser.h"
#include "platform_gtk/gtk_keys.h"
#include "platform_gtk/gtk_visual.h"

namespace platform::gtk {

namespace {

using platform::ui::Find;

class GtkDisplay;
GtkDisplay* g_display = nullptr;
void (*g_afterFirstPaint)() = nullptr;

struct TopWindow {
  HWND hwnd = nullptr;
  GtkWidget* window = nullptr;
  GtkWidget* area = nullptr;
  bool painted = false;  // the layer has painted its surface at least once
};

// Windows that float over others without taking the focus: menus, drop-down
// lists, tooltips.
bool IsFloating(const platform::ui::WindowData& w) {
  return (w.exStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST)) != 0;
}

WPARAM MouseKeys(guint state) {
  WPARAM keys = 0;
  if (state & GDK_BUTTON1_MASK) keys |= MK_LBUTTON;
  if (state & GDK_BUTTON3_MASK) keys |= MK_RBUTTON;
  if (state & GDK_SHIFT_MASK) keys |= MK_SHIFT;
  if (state & GDK_CONTROL_MASK) keys |= MK_CONTROL;
  return keys;
}

// A window-relative GTK point in the layer's screen coordinates.
POINT ScreenPoint(HWND hwnd, double x, double y) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  return POINT{rc.left + static_cast<LONG>(x), rc.top + static_cast<LONG>(y)};
}

class GtkDisplay final : public platform::ui::Display {
 public:
  void TopLevelCreated(HWND hwnd) override {
    auto w = Find(hwnd);
    if (!w) return;
    TopWindow top;
    top.hwnd = hwnd;
    top.window = gtk_window_new(IsFloating(*w) ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
    UseDefaultVisual(top.window);
    gtk_window_set_decorated(GTK_WINDOW(top.window), (w->style & WS_CAPTION) == WS_CAPTION);
    gtk_window_set_resizable(GTK_WINDOW(top.window), FALSE);
    gtk_window_set_title(GTK_WINDOW(top.window), Utf8(w->text).c_str());
    if (HWND owner = w->owner) {
      auto it = m_windows.find(owner);
      if (it != m_windows.end()) gtk_window_set_transient_for(GTK_WINDOW(top.window), GTK_WINDOW(it->second.window));
    }
    top.area = gtk_drawing_area_new();
    gtk_widget_set_can_focus(top.area, TRUE);
    gtk_widget_add_events(top.area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                        GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK);
    gtk_container_add(GTK_CONTAINER(top.window), top.area);
    const gpointer key = hwnd;
    g_signal_connect(top.area, "draw", G_CALLBACK(OnDraw), key);
    g_signal_connect(top.area, "button-press-event", G_CALLBACK(OnButton), key);
    g_signal_connect(top.area, "button-release-event", G_CALLBACK(OnButton), key);
    g_signal_connect(top.area, "motion-notify-event", G_CALLBACK(OnMotion), key);
    g_signal_connect(top.area, "scroll-event", G_CALLBACK(OnScroll), key);
    g_signal_connect(top.window, "key-press-event", G_CALLBACK(OnKey), key);
    g_signal_connect(top.window, "key-release-event", G_CALLBACK(OnKey), key);
    g_signal_connect(top.window, "delete-event", G_CALLBACK(OnDelete), key);
    g_signal_connect(top.window, "focus-in-event", G_CALLBACK(OnFocusIn), key);
    g_signal_connect(top.window, "configure-event", G_CALLBACK(OnConfigure), key);
    g_signal_connect(top.window, "map-event", G_CALLBACK(OnMap), key);
    m_windows[hwnd] = top;
    Place(top, w->rect);
  }

  void TopLevelDestroyed(HWND hwnd) override {
    auto it = m_windows.find(hwnd);
    if (it == m_windows.end()) return;
    GtkWidget* window = it->second.window;
    m_windows.erase(it);
    gtk_widget_destroy(window);
  }

  void TopLevelShown(HWND hwnd, bool shown) override {
    auto it = m_windows.find(hwnd);
    if (it == m_windows.end()) return;
    if (shown) {
      if (auto w = Find(hwnd)) gtk_window_set_title(GTK_WINDOW(it->second.window), Utf8(w->text).c_str());
      gtk_widget_show_all(it->second.window);
      ApplyCursor(it->second);
    } else {
      gtk_widget_hide(it->second.window);
    }
  }

  void TopLevelMoved(HWND hwnd, const RECT& rect) override {
    auto it = m_windows.find(hwnd);
    if (it != m_windows.end()) Place(it->second, rect);
  }

  // A top-level's pixels in memory the X server reads directly: a frame
  // shows them without first copying them into such memory (which would
  // hold a second window's worth of pixels).
  std::unique_ptr<Surface> MakeSurface(HWND hwnd, int width, int height) override {
    auto it = m_windows.find(hwnd);
    if (it != m_windows.end()) {
      gtk_widget_realize(it->second.area);
      if (GdkWindow* window = gtk_widget_get_window(it->second.area)) {
        cairo_surface_t* image = gdk_window_create_similar_image_surface(window, CAIRO_FORMAT_RGB24, width, height, 1);
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
            cairo_surface_get_type(image) == CAIRO_SURFACE_TYPE_IMAGE &&
            cairo_image_surface_get_format(image) == CAIRO_FORMAT_RGB24) {
          return std::make_unique<Surface>(Surface::OverImage(image));
        }
        cairo_surface_destroy(image);
      }
    }
    return Display::MakeSurface(hwnd, width, height);
  }

  void SurfaceUpdated(HWND hwnd, const RECT& r) override {
    auto it = m_windows.find(hwnd);
    if (it == m_windows.end()) return;
    it->second.painted = true;
    gtk_widget_queue_draw_area(it->second.area, r.left, r.top, r.right - r.left, r.bottom - r.top);
  }

  void CursorChanged(HCURSOR cursor) override {
    m_cursor = cursor;
    for (auto& [hwnd, top] : m_windows) ApplyCursor(top);
  }

  SIZE ScreenSize() override {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
    if (!monitor && display) monitor = gdk_display_get_monitor(display, 0);
    if (!monitor) return Display::ScreenSize();
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    return SIZE{area.width, area.height};
  }

  bool WaitForWork(const std::function<bool()>& ready, std::uint64_t deadline) override {
    Clock& clock = GetClock();
    for (;;) {
      if (ready && ready()) return true;
      const std::uint64_t now = clock.Now();
      if (now >= deadline) return ready ? ready() : false;
      guint timeout = 0;
      if (deadline != kForever) {
        const auto wait = static_cast<guint>(std::min<std::uint64_t>(clock.RealMilliseconds(deadline - now), INT_MAX));
        timeout = g_timeout_add(wait, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr);
      }
      g_main_context_iteration(nullptr, TRUE);
      if (timeout) {
        if (GSource* source = g_main_context_find_source_by_id(nullptr, timeout)) g_source_destroy(source);
      }
    }
  }

  void Wake() override {
    g_main_context_wakeup(nullptr);
    GetClock().Notify();
  }

  // GTK draws from its main loop: let it run what is pending, bounded. Input
  // it hands over only joins the layer's queue.
  void ShowPainted() override {
    for (int i = 0; i < kShowPaintedIterations && g_main_context_pending(nullptr); ++i) {
      g_main_context_iteration(nullptr, FALSE);
    }
  }
  static constexpr int kShowPaintedIterations = 64;

  // Timers wait for the first painted frame on the screen, or this long after
  // the display opened at most (a first frame takes a fifth of a second).
  std::uint64_t TimersHeldUntil() override {
    if (m_firstFrameShown.load(std::memory_order_acquire)) return 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_holdEnd - std::chrono::steady_clock::now());
    if (left.count() <= 0) return 0;
    return GetClock().Now() + static_cast<std::uint64_t>(left.count());
  }

  bool ChooseFile(const platform::ui::FileDialogRequest& request, std::wstring* path) override {
    auto it = m_windows.find(request.owner ? platform::ui::TopLevelOf(request.owner) : nullptr);
    GtkWindow* parent = it == m_windows.end() ? nullptr : GTK_WINDOW(it->second.window);
    return RunFileChooser(parent, request, path);
  }

  void BeginUserMove(HWND hwnd, POINT screen) override {
    auto it = m_windows.find(hwnd);
    if (it == m_windows.end()) return;
    gtk_window_begin_move_drag(GTK_WINDOW(it->second.window), 1, screen.x, screen.y, GDK_CURRENT_TIME);
  }

 private:
  static std::string Utf8(const std::wstring& text) { return CString(text).ToUtf8(); }

  void Place(TopWindow& top, const RECT& r) {
    m_placing = true;
    // GTK refuses empty windows; a window of no size shows as one pixel.
    const int width = std::max(1, static_cast<int>(r.right - r.left));
    const int height = std::max(1, static_cast<int>(r.bottom - r.top));
    gtk_widget_set_size_request(top.area, width, height);
    gtk_window_resize(GTK_WINDOW(top.window), width, height);
    gtk_window_move(GTK_WINDOW(top.window), r.left, r.top);
    m_placing = false;
  }

  void ApplyCursor(TopWindow& top) {
    GdkWindow* window = gtk_widget_get_window(top.area);
    if (!window) return;
    GdkCursor* cursor = MakeCursor(gdk_window_get_display(window), m_cursor);
    gdk_window_set_cursor(window, cursor);
    if (cursor) g_object_unref(cursor);
  }

  static gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer key) {
    auto w = Find(static_cast<HWND>(key));
    if (!w || !w->surface) return TRUE;
    auto* surface = static_cast<cairo_surface_t*>(w->surface->NativeHandle());
    cairo_surface_flush(surface);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    if (g_display && !g_display->m_firstFrameDrawn && g_display->IsPainted(static_cast<HWND>(key))) {
      g_display->m_firstFrameDrawn = true;
      g_idle_add(AfterFirstFrame, nullptr);
    }
    return TRUE;
  }

  // GTK may draw a window before the layer has painted it (a blank frame).
  bool IsPainted(HWND hwnd) const {
    auto it = m_windows.find(hwnd);
    return it != m_windows.end() && it->second.painted;
  }

  // Runs once the first painted frame is complete: idle work comes after
  // GTK's drawing of a frame and its flush to the screen.
  static gboolean AfterFirstFrame(gpointer) {
    if (g_display) {
      g_display->m_firstFrameShown.store(true, std::memory_order_release);
      g_display->Wake();
    }
    if (void (*call)() = std::exchange(g_afterFirstPaint, nullptr)) call();
    return G_SOURCE_REMOVE;
  }

  static gboolean OnButton(GtkWidget* widget, GdkEventButton* event, gpointer key) {
    if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE) return TRUE;
    const bool press = event->type == GDK_BUTTON_PRESS;
    UINT message = 0;
    if (event->button == 1) message = press ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    if (event->button == 3) message = press ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    if (!message) return TRUE;
    if (press) gtk_widget_grab_focus(widget);
    WPARAM keys = MouseKeys(event->state);
    // The state describes the buttons before this event.
    if (event->button == 1) keys = press ? (keys | MK_LBUTTON) : (keys & ~static_cast<WPARAM>(MK_LBUTTON));
    if (event->button == 3) keys = press ? (keys | MK_RBUTTON) : (keys & ~static_cast<WPARAM>(MK_RBUTTON));
    platform::ui::QueueMouseInput(message, ScreenPoint(static_cast<HWND>(key), event->x, event->y), keys);
    return TRUE;
  }

  static gboolean OnMotion(GtkWidget*, GdkEventMotion* event, gpointer key) {
    platform::ui::QueueMouseInput(WM_MOUSEMOVE, ScreenPoint(static_cast<HWND>(key), event->x, event->y),
                                  MouseKeys(event->state));
    return TRUE;
  }

  static gboolean OnScroll(GtkWidget*, GdkEventScroll* event, gpointer key) {
    int delta = 0;
    if (event->direction == GDK_SCROLL_UP) delta = 120;
    if (event->direction == GDK_SCROLL_DOWN) delta = -120;
    if (event->direction == GDK_SCROLL_SMOOTH) delta = static_cast<int>(-event->delta_y * 120);
    if (!delta) return TRUE;
    // The window under the pointer takes it, as any other mouse input.
    platform::ui::QueueMouseInput(
        WM_MOUSEWHEEL, ScreenPoint(static_cast<HWND>(key), event->x, event->y),
        MAKEWPARAM(static_cast<WORD>(MouseKeys(event->state)), static_cast<WORD>(delta)));
    return TRUE;
  }

  static gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer) {
    const bool press = event->type == GDK_KEY_PRESS;
    const bool alt = (event->state & GDK_MOD1_MASK) != 0;
    const UINT vk = VirtualKeyOf(event->keyval);
    if (vk) {
      const UINT message = alt ? (press ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (press ? WM_KEYDOWN : WM_KEYUP);
      const LPARAM flags = platform::ui::kCharsDelivered | (press ? 1 : static_cast<LPARAM>(0xC0000001u));
      platform::ui::QueueKeyInput(message, vk, flags);
    }
    if (press && !alt && !(event->state & GDK_CONTROL_MASK)) {
      gunichar ch = gdk_keyval_to_unicode(event->keyval);
      if (vk == VK_RETURN) ch = '\r';
      if (vk == VK_BACK || vk == VK_TAB || vk == VK_ESCAPE) ch = vk;
      if (ch) platform::ui::QueueKeyInput(WM_CHAR, ch, 1);
    }
    return TRUE;
  }

  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer key) {
    // The window manager's close becomes the system close; the program decides.
    PostMessageW(static_cast<HWND>(key), WM_SYSCOMMAND, SC_CLOSE, 0);
    return TRUE;
  }

  static gboolean OnFocusIn(GtkWidget*, GdkEvent*, gpointer key) {
    HWND hwnd = static_cast<HWND>(key);
    if (IsWindowEnabled(hwnd) && GetActiveWindow() != hwnd) SetActiveWindow(hwnd);
    return FALSE;
  }

  // Where the window manager put the window's content, in screen
  // coordinates: a window placed by it (or moved) reports it in a configure
  // event, which may come before the window is mapped, so the position is
  // read again once it is.
  static gboolean OnConfigure(GtkWidget* window, GdkEventConfigure*, gpointer key) {
    if (!g_display || g_display->m_placing) return FALSE;
    NoteContentOrigin(window, static_cast<HWND>(key));
    return FALSE;
  }

  static gboolean OnMap(GtkWidget* window, GdkEvent*, gpointer key) {
    if (g_display) NoteContentOrigin(window, static_cast<HWND>(key));
    return FALSE;
  }

  static void NoteContentOrigin(GtkWidget* window, HWND hwnd) {
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    if (gdkWindow == nullptr) return;
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gdkWindow, &x, &y);
    platform::ui::NoteTopLevelMoved(hwnd, POINT{x, y});
  }

  static constexpr std::chrono::milliseconds kFirstFrameHold{2000};

  std::map<HWND, TopWindow> m_windows;
  HCURSOR m_cursor = nullptr;
  bool m_placing = false;
  bool m_firstFrameDrawn = false;
  std::atomic<bool> m_firstFrameShown{false};
  const std::chrono::steady_clock::time_point m_holdEnd = std::chrono::steady_clock::now() + kFirstFrameHold;
};

}  // namespace

bool InstallGtkDisplay(int* argc, char*** argv) {
  // Our windows show image surfaces only: GDK's OpenGL set-up at display
  // open (loading the GL drivers) buys nothing. Asked for by environment, as
  // GDK reads it while it opens the display; the user's own choice stands,
  // and programs we start do not inherit ours.
  const bool glChosen = g_getenv("GDK_GL") != nullptr;
  if (!glChosen) g_setenv("GDK_GL", "disable", TRUE);
  const bool opened = gtk_init_check(argc, argv);
  if (!glChosen) g_unsetenv("GDK_GL");
  if (!opened) return false;
  // The font configuration is read on a thread of its own while GTK loads
  // its theme here; the first window needs both.
  platform::StartFontEngine();
  gtk_settings_get_default();
  auto display = std::make_shared<GtkDisplay>();
  g_display = display.get();
  platform::ui::SetDisplay(display);
  return true;
}

void CallAfterFirstPaint(void (*call)()) { g_afterFirstPaint = call; }

}  // namespace platform::gtk
