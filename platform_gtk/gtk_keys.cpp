/*
 * Maps GDK key values to virtual-key codes. A table lists the named keys, and letters, digits and
 * F1 to F12 are worked out by offset. Any other key gives 0.
 */
#include "platform_gtk/gtk_keys.h"

#include <gdk/gdkkeysyms.h>

#include "platform/ui/messages.h"

namespace platform::gtk {

namespace {

struct KeyRow {
  unsigned keyval;
  UINT vk;
};

// Several key values share one code: both Enter keys give VK_RETURN, Tab and ISO_Left_Tab
// (Shift+Tab) give VK_TAB, and the left and right modifiers each give one code.
constexpr KeyRow kKeys[] = {
    {GDK_KEY_Return, VK_RETURN},     {GDK_KEY_KP_Enter, VK_RETURN},  {GDK_KEY_Escape, VK_ESCAPE},
    {GDK_KEY_Tab, VK_TAB},           {GDK_KEY_ISO_Left_Tab, VK_TAB}, {GDK_KEY_BackSpace, VK_BACK},
    {GDK_KEY_Delete, VK_DELETE},     {GDK_KEY_Insert, VK_INSERT},    {GDK_KEY_space, VK_SPACE},
    {GDK_KEY_Left, VK_LEFT},         {GDK_KEY_Right, VK_RIGHT},      {GDK_KEY_Up, VK_UP},
    {GDK_KEY_Down, VK_DOWN},         {GDK_KEY_Home, VK_HOME},        {GDK_KEY_End, VK_END},
    {GDK_KEY_Page_Up, VK_PRIOR},     {GDK_KEY_Page_Down, VK_NEXT},   {GDK_KEY_Shift_L, VK_SHIFT},
    {GDK_KEY_Shift_R, VK_SHIFT},     {GDK_KEY_Control_L, VK_CONTROL}, {GDK_KEY_Control_R, VK_CONTROL},
    {GDK_KEY_Alt_L, VK_MENU},        {GDK_KEY_Alt_R, VK_MENU},       {GDK_KEY_Menu, 0x5D /* VK_APPS */},
};

}  // namespace

UINT VirtualKeyOf(unsigned keyval) {
  // The table is searched first, so a named key never reaches the ranges below.
  for (const KeyRow& row : kKeys) {
    if (row.keyval == keyval) return row.vk;
  }
  // Both cases give the uppercase letter code: GDK_KEY_c and GDK_KEY_C each give 'A' + 2 = 'C'.
  if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return 'A' + (keyval - GDK_KEY_a);
  if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return 'A' + (keyval - GDK_KEY_A);
  if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return '0' + (keyval - GDK_KEY_0);
  // Counts by offset from F1; for example, F5 gives VK_F1 + 4.
  if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12) return VK_F1 + (keyval - GDK_KEY_F1);
  return 0;
}

}  // namespace platform::gtk
