/*
 * Finds a control's rectangle in its window's client coordinates, and moves the control only when
 * that rectangle differs from the wanted one.
 */
#include "pages/control_places.h"

CRect RectIn(const CWnd& window, const CWnd& control) {
  CRect rect;
  control.GetWindowRect(&rect);
  window.ScreenToClient(&rect);
  return rect;
}

void MoveUnlessThere(const CWnd& window, CWnd& control, const CRect& place) {
  if (RectIn(window, control) != place) control.MoveWindow(&place);
}
