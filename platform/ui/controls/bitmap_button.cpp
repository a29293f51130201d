// CBitmapButton: an owner-drawn button that shows a bitmap for each state.
#include "platform/gdi/dc.h"
#include "platform/ui/common_controls.h"

namespace {

// Loads a registered bitmap into slot; id 0 leaves the slot empty.
bool Load(CBitmap& slot, UINT id) {
  slot.DeleteObject();
  return id == 0 || slot.LoadBitmap(id);
}

// The bitmap for a drawing state: the first given of the state's own and the
// normal one.
CBitmap* Choose(CBitmapButton& button, UINT state) {
  struct Row {
    UINT state;
    CBitmap CBitmapButton::*bitmap;
  };
  static constexpr Row kStates[] = {
      {ODS_SELECTED, &CBitmapButton::m_bitmapSel},
      {ODS_FOCUS, &CBitmapButton::m_bitmapFocus},
      {ODS_DISABLED, &CBitmapButton::m_bitmapDisabled},
  };
  for (const Row& r : kStates) {
    CBitmap& bitmap = button.*r.bitmap;
    if ((state & r.state) && bitmap.GetSafeHandle()) return &bitmap;
  }
  return &button.m_bitmap;
}

}  // namespace

BOOL CBitmapButton::LoadBitmaps(UINT normal, UINT selected, UINT focus, UINT disabled) {
  const bool ok = Load(m_bitmap, normal) && normal != 0;
  // Every bitmap is loaded, whichever fails.
  const bool selectedLoaded = Load(m_bitmapSel, selected);
  const bool focusLoaded = Load(m_bitmapFocus, focus);
  const bool disabledLoaded = Load(m_bitmapDisabled, disabled);
  const bool others = selectedLoaded && focusLoaded && disabledLoaded;
  if (m_hWnd) Invalidate(FALSE);
  return ok && others ? TRUE : FALSE;
}

void CBitmapButton::SizeToContent() {
  BITMAP info{};
  if (!m_hWnd || !m_bitmap.GetSafeHandle() || !m_bitmap.GetBitmap(&info)) return;
  SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = dis ? CDC::FromHandle(dis->hDC) : nullptr;
  CBitmap* bitmap = dis ? Choose(*this, dis->itemState) : nullptr;
  if (!dc || !bitmap->GetSafeHandle()) return;
  BITMAP info{};
  bitmap->GetBitmap(&info);
  CDC memory;
  memory.CreateCompatibleDC(dc);
  CBitmap* old = memory.SelectObject(bitmap);
  dc->BitBlt(dis->rcItem.left, dis->rcItem.top, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
  // The focus shows as on every other button, whatever the focus bitmap is
  // (often the normal one again).
  if (dis->itemState & ODS_FOCUS) dc->DrawFocusRect(&dis->rcItem);
}
