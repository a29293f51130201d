// How the frame paints: colours of the statics, owner-drawn buttons, the wait
// cursor, dragging the caption-less window and the transparent device picture.
#include "app/updater_dlg.h"

HBRUSH CUpdaterDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) { return CDialog::OnCtlColor(dc, wnd, ctlColor); }
void CUpdaterDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) { CDialog::OnDrawItem(id, dis); }
BOOL CUpdaterDlg::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  return CDialog::OnSetCursor(wnd, hitTest, message);
}
void CUpdaterDlg::OnLButtonDown(UINT flags, CPoint point) { CDialog::OnLButtonDown(flags, point); }
void CMyStatic::OnPaint() { CStatic::OnPaint(); }
