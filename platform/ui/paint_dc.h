// Device contexts of a window: CPaintDC inside WM_PAINT, CClientDC for
// drawing at once outside it.
#pragma once

#include "platform/gdi/dc.h"
#include "platform/ui/wnd.h"

class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  PAINTSTRUCT m_ps;

 private:
  HWND m_hWnd;
};

class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 private:
  HWND m_hWnd;
};

namespace platform::ui {
// Attaches dc to the window's client area; inside the window's paint pass it
// draws where the pass draws. paintRect receives the drawable area in client
// coordinates.
bool AttachClientDC(CDC& dc, HWND hwnd, bool forPaint, RECT* paintRect);
// Tells the display that drawing outside the paint pass changed the window.
void ClientDrawn(HWND hwnd);
}  // namespace platform::ui
