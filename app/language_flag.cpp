/*
 * A picture control made to act as a button from the keyboard: it claims Enter from the dialog,
 * presses on Enter at once and on Space when released, and reports each press to its parent as a
 * click notification; focus changes repaint it so the focus rectangle appears or goes.
 */
#include "app/language_flag.h"

#include "platform/ui/paint_dc.h"

LRESULT CLanguageFlag::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: {
      // Enter is the flag's own: the wizard's default button is its "X".
      const LRESULT code = CStatic::WindowProc(message, wParam, lParam);
      return wParam == VK_RETURN ? code | DLGC_WANTALLKEYS : code;
    }
    case WM_KEYDOWN:
      if (wParam == VK_RETURN) {
        Press();
        return 0;
      }
      if (wParam == VK_SPACE) {
        m_spaceDown = true;
        return 0;
      }
      break;
    case WM_KEYUP:
      // A Space release with no recorded press, as after focus moved while the key was held, does
      // nothing.
      if (wParam == VK_SPACE && m_spaceDown) {
        m_spaceDown = false;
        Press();
        return 0;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      m_spaceDown = false;
      Invalidate(FALSE);
      break;
    default: break;
  }
  return CStatic::WindowProc(message, wParam, lParam);
}

void CLanguageFlag::OnPaint() {
  CStatic::OnPaint();
  if (::GetFocus() != m_hWnd) return;
  CClientDC dc(this);
  CRect edge;
  GetClientRect(&edge);
  dc.DrawFocusRect(&edge);
}

void CLanguageFlag::Press() {
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), STN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
  }
}
