// How the frame paints: colours of the statics, owner-drawn buttons, the wait
// cursor, dragging the caption-less window and the transparent device picture.
#include <algorithm>

#include "app/frame_colors.h"
#include "app/updater_dlg.h"
#include "platform/gdi/dc.h"
#include "platform/ui/cursor.h"
#include "platform/ui/paint_dc.h"
#include "res/resource_ids.h"

namespace {

using namespace frame_colors;

// --- colours of the frame's controls -------------------------------------------

enum class BrushKind { White, Nav, Blue, Status, StockWhite, Header };
struct ColorRow {
  int id;
  BrushKind brush;
};
// The dialog itself, which has no control id.
constexpr int kDialogItself = -1;
constexpr ColorRow kColorRows[] = {
    {IDC_ABOUT_BUTTON, BrushKind::White},   {IDOK, BrushKind::White},
    {IDC_LANGUAGE_ICON, BrushKind::White},
    {IDC_NEXT, BrushKind::White},           {IDC_TO_RESTORE, BrushKind::White},
    {IDC_BACK, BrushKind::White},           {IDC_TO_UPDATE, BrushKind::White},
    {IDC_ACTION, BrushKind::White},         {IDC_PROGRESS, BrushKind::White},
    {IDC_PERCENT_VALUE, BrushKind::White},  {IDC_PERCENT_SIGN, BrushKind::White},
    {IDC_SUBPAGE_LIST, BrushKind::White},   {IDC_FULL_STATUS, BrushKind::White},
    {IDC_PAGE_FRAME, BrushKind::White},     {kDialogItself, BrushKind::White},
    {IDC_PAGE_WELCOME, BrushKind::Nav},     {IDC_PAGE_RECOGNITION, BrushKind::Nav},
    {IDC_PAGE_UPDATE, BrushKind::Nav},      {IDC_PAGE_RESTORE, BrushKind::Nav},
    {IDC_PAGE_SETTING, BrushKind::Nav},     {IDC_TAB_STRIP, BrushKind::Blue},
    {IDC_SUBPAGE_1, BrushKind::Blue},       {IDC_SUBPAGE_2, BrushKind::Blue},
    {IDC_STATUS_BOX, BrushKind::Status},    {IDC_STATUS_LINE, BrushKind::Status},
    {IDC_BACKGROUND, BrushKind::StockWhite}, {IDC_DEVICE_PICTURE, BrushKind::Header},
    {IDC_DEVICE_NAME, BrushKind::Header},   {IDC_DEVICE_VERSION, BrushKind::Header},
};

const ColorRow* FindColorRow(int id) {
  for (const ColorRow& row : kColorRows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// Header controls in the order of their kept brushes.
constexpr int kHeaderBrushCount = 3;
constexpr int kHeaderControls[kHeaderBrushCount] = {IDC_DEVICE_PICTURE, IDC_DEVICE_NAME, IDC_DEVICE_VERSION};

// --- owner-drawn buttons ----------------------------------------------------------

enum class ButtonKind { Page, Ellipsis, Command, Action, SubPage };
struct ButtonRow {
  int id;
  ButtonKind kind;
  UINT align;
};
constexpr ButtonRow kButtonRows[] = {
    {IDC_PAGE_WELCOME, ButtonKind::Page, DT_CENTER},     {IDC_PAGE_RECOGNITION, ButtonKind::Page, DT_CENTER},
    {IDC_PAGE_UPDATE, ButtonKind::Page, DT_CENTER},      {IDC_PAGE_RESTORE, ButtonKind::Page, DT_CENTER},
    {IDC_PAGE_SETTING, ButtonKind::Page, DT_CENTER},     {IDC_FULL_STATUS, ButtonKind::Ellipsis, DT_CENTER},
    {IDC_BACK, ButtonKind::Command, DT_LEFT},            {IDC_TO_UPDATE, ButtonKind::Command, DT_LEFT},
    {IDC_NEXT, ButtonKind::Command, DT_RIGHT},           {IDC_TO_RESTORE, ButtonKind::Command, DT_RIGHT},
    {IDC_ACTION, ButtonKind::Action, DT_CENTER},         {IDC_ABOUT_BUTTON, ButtonKind::Command, DT_CENTER},
    {IDOK, ButtonKind::Command, DT_CENTER},              {IDC_SUBPAGE_1, ButtonKind::SubPage, DT_CENTER},
    {IDC_SUBPAGE_2, ButtonKind::SubPage, DT_CENTER},
};

const ButtonRow* FindButtonRow(int id) {
  for (const ButtonRow& row : kButtonRows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// The four looks of a button, in the order: pushed and enabled, pushed and
// disabled, not pushed and enabled, not pushed and disabled.
int LookIndex(bool pushed, bool disabled) { return (pushed ? 0 : 2) + (disabled ? 1 : 0); }

enum class Edge { Flat, Raised, Sunken };
struct BoxLook {
  COLORREF face;
  Edge edge;
  COLORREF text;
};
constexpr BoxLook kPageLooks[4] = {
    {kBlue, Edge::Sunken, kBlack}, {kBlue, Edge::Flat, kBlack}, {kWhite, Edge::Raised, kBlack}, {kWhite, Edge::Flat, kGrey}};
constexpr BoxLook kEllipsisLooks[4] = {{kCream, Edge::Sunken, kBlack},
                                       {kPale, Edge::Flat, kDarkGrey},
                                       {kWhite, Edge::Raised, kBlack},
                                       {kLightCream, Edge::Flat, kGrey}};

struct PillLook {
  COLORREF brush;
  COLORREF pen;
  COLORREF text;
};
constexpr PillLook kActionLooks[4] = {
    {kGrey, kDarkGrey, kBlack}, {kWhite, kWhite, kDarkGrey}, {kPale, kGrey, kBlack}, {kWhite, kWhite, kGrey}};
constexpr PillLook kCommandLooks[4] = {
    {kCream, kCream, kBlack}, {kWhite, kWhite, kDarkGrey}, {kWhite, kWhite, kBlack}, {kWhite, kWhite, kGrey}};

// The pill lies this far inside its item: close to the item's top and
// bottom, so that accents above capitals and the strokes below the line
// keep a row clear of its pen in every language.
constexpr int kPillMarginX = 5;
constexpr int kPillMarginY = 2;
constexpr int kPillPenWidth = 3;
constexpr int kFocusInset = 3;
constexpr int kTabFrameWidth = 2;
constexpr int kMaxCaption = 260;

void DrawCaption(CDC& dc, const CString& caption, RECT rect, UINT align, COLORREF color) {
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(color);
  dc.DrawText(caption, &rect, align | DT_SINGLELINE | DT_VCENTER);
}

// Page buttons and "...": a flat face, or a raised or sunken box with the
// focus rectangle inside it.
void DrawBoxButton(CDC& dc, const CRect& rect, const BoxLook& look, bool focused) {
  if (look.edge == Edge::Flat) {
    dc.FillSolidRect(&rect, look.face);
    return;
  }
  dc.Draw3dRect(&rect, kWhite, kBlack);
  CRect face = rect;
  face.DeflateRect(1, 1);
  dc.FillSolidRect(&face, look.face);
  CRect edge = rect;
  dc.DrawEdge(&edge, look.edge == Edge::Raised ? EDGE_RAISED : EDGE_SUNKEN, BF_RECT);
  if (focused) {
    CRect focus = rect;
    focus.DeflateRect(kFocusInset, kFocusInset);
    dc.DrawFocusRect(&focus);
  }
}

// The focus mark of a command button: the pill's outline once more, dotted black.
void DrawDottedPill(CDC& dc, const CRect& rect, int ellipse) {
  CPen dotted(PS_DOT, 1, kBlack);
  CPen* oldPen = dc.SelectObject(&dotted);
  CGdiObject* oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  dc.RoundRect(rect.left, rect.top, rect.right, rect.bottom, ellipse, ellipse);
  dc.SetBkMode(oldMode);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

// Command buttons: a pill drawn inside the item with a 3-pixel pen, and a
// dotted pill over it while the enabled button has the focus.
void DrawPillButton(CDC& dc, CRect rect, const PillLook& look, bool focused, bool disabled) {
  rect.DeflateRect(kPillMarginX, kPillMarginY);
  const int ellipse = rect.Height() - 3;
  CPen pen(PS_SOLID, kPillPenWidth, look.pen);
  CBrush brush(look.brush);
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  dc.RoundRect(rect.left, rect.top, rect.right, rect.bottom, ellipse, ellipse);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  if (focused && !disabled) DrawDottedPill(dc, rect, ellipse);
}

// Sub-page tabs: the current one (disabled) is open at the bottom; the
// other one, while it has the focus, shows the focus rectangle inside its
// frame.
void DrawSubPageButton(CDC& dc, const CRect& rect, bool disabled, bool focused) {
  dc.FillSolidRect(&rect, disabled ? kWhite : kBlue);
  const int w = kTabFrameWidth;
  dc.FillSolidRect(rect.left, rect.top, w, rect.Height(), kDarkGrey);
  dc.FillSolidRect(rect.right - w, rect.top, w, rect.Height(), kDarkGrey);
  dc.FillSolidRect(rect.left, rect.top, rect.Width(), w, kDarkGrey);
  if (!disabled) dc.FillSolidRect(rect.left, rect.bottom - w, rect.Width(), w, kDarkGrey);
  if (focused && !disabled) {
    CRect focus = rect;
    focus.DeflateRect(kFocusInset, kFocusInset);
    dc.DrawFocusRect(&focus);
  }
}

}  // namespace

HBRUSH CUpdaterDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
  if (dc == nullptr || wnd == nullptr) return brush;
  const int id = wnd->GetSafeHwnd() == GetSafeHwnd() ? kDialogItself : wnd->GetDlgCtrlID();
  const ColorRow* row = FindColorRow(id);
  if (row == nullptr) return brush;
  dc->SetBkMode(TRANSPARENT);
  switch (row->brush) {
    case BrushKind::White: return m_whiteBrush;
    case BrushKind::Nav: return m_navBrush;
    case BrushKind::Blue: return m_blueBrush;
    case BrushKind::Status:
      dc->SetTextColor(kBlack);
      return m_statusNormal ? m_statusBrush : m_warningBrush;
    case BrushKind::StockWhite: return ToBrush(GetStockObject(WHITE_BRUSH));
    case BrushKind::Header: return HeaderPatternBrush(dc, wnd);
  }
  return brush;
}

HBRUSH CUpdaterDlg::HeaderPatternBrush(CDC* dc, CWnd* control) {
  const int id = control->GetDlgCtrlID();
  int slot = 0;
  while (slot < kHeaderBrushCount && kHeaderControls[slot] != id) ++slot;
  if (slot == kHeaderBrushCount) return ToBrush(GetStockObject(NULL_BRUSH));
  CBrush& brush = m_headerBrushes[slot];
  if (brush.GetSafeHandle() != nullptr) return brush;

  // What lies under the control now: the background picture.
  CRect area;
  control->GetClientRect(&area);
  CBitmap copy;
  if (!copy.CreateCompatibleBitmap(dc, area.Width(), area.Height())) return ToBrush(GetStockObject(NULL_BRUSH));
  CDC memory;
  memory.CreateCompatibleDC(dc);
  CBitmap* old = memory.SelectObject(&copy);
  memory.BitBlt(0, 0, area.Width(), area.Height(), dc, 0, 0, SRCCOPY);
  memory.SelectObject(old);
  brush.CreatePatternBrush(&copy);
  if (id == IDC_DEVICE_PICTURE) {
    m_devicePicture.m_backgroundCopy.DeleteObject();
    m_devicePicture.m_backgroundCopy.Attach(copy.Detach());
  }
  return brush;
}

void CUpdaterDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  const ButtonRow* row = dis != nullptr && dis->CtlType == ODT_BUTTON ? FindButtonRow(id) : nullptr;
  CDC* dc = row != nullptr ? CDC::FromHandle(dis->hDC) : nullptr;
  CWnd* button = row != nullptr ? CWnd::FromHandle(dis->hwndItem) : nullptr;
  if (dc == nullptr || button == nullptr) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  const bool pushed = (dis->itemState & ODS_SELECTED) != 0;
  const bool disabled = (dis->itemState & ODS_DISABLED) != 0;
  const bool focused = (dis->itemState & ODS_FOCUS) != 0;
  const int look = LookIndex(pushed, disabled);
  CString caption = button->GetWindowText();
  if (caption.GetLength() > kMaxCaption) caption = caption.Left(kMaxCaption);

  const int saved = dc->SaveDC();
  if (CFont* font = button->GetFont()) dc->SelectObject(font);
  CRect rect = dis->rcItem;
  switch (row->kind) {
    case ButtonKind::Page:
    case ButtonKind::Ellipsis: {
      const BoxLook& box = (row->kind == ButtonKind::Page ? kPageLooks : kEllipsisLooks)[look];
      DrawBoxButton(*dc, rect, box, focused);
      DrawCaption(*dc, caption, rect, row->align, box.text);
      break;
    }
    case ButtonKind::Command:
    case ButtonKind::Action: {
      const PillLook& pill = (row->kind == ButtonKind::Action ? kActionLooks : kCommandLooks)[look];
      DrawPillButton(*dc, rect, pill, focused, disabled);
      rect.DeflateRect(kPillMarginX, kPillMarginY);
      DrawCaption(*dc, caption, rect, row->align, pill.text);
      break;
    }
    case ButtonKind::SubPage:
      DrawSubPageButton(*dc, rect, disabled, focused);
      DrawCaption(*dc, caption, rect, row->align, disabled ? kBlack : kWhite);
      break;
  }
  dc->RestoreDC(saved);
}

BOOL CUpdaterDlg::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  if (m_busy) {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    return TRUE;
  }
  return CDialog::OnSetCursor(wnd, hitTest, message);
}

// The window has no caption: a press on its background moves it instead.
void CUpdaterDlg::OnLButtonDown(UINT flags, CPoint point) {
  CDialog::OnLButtonDown(flags, point);
  SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

void CMyStatic::OnPaint() {
  const HBITMAP picture = GetBitmap();
  if (picture == nullptr) {
    CStatic::OnPaint();
    return;
  }
  CPaintDC dc(this);
  // The owner makes the copy of the background on the first colour request;
  // ask for it when the picture came before any plain painting did.
  if (m_backgroundCopy.GetSafeHandle() == nullptr) {
    if (CWnd* owner = GetParent()) {
      owner->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(m_hWnd));
    }
  }
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  BITMAP info{};
  if (m_backgroundCopy.GetSafeHandle() != nullptr && m_backgroundCopy.GetBitmap(&info) != 0) {
    CBitmap* old = memory.SelectObject(&m_backgroundCopy);
    dc.BitBlt(0, 0, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
  }
  CBitmap* image = CBitmap::FromHandle(picture);
  if (image == nullptr || image->GetBitmap(&info) == 0) return;
  CBitmap* old = memory.SelectObject(image);
  // The corner pixel's colour is the picture's background.
  const COLORREF key = memory.GetPixel(0, 0);
  dc.TransparentBlt(0, 0, info.bmWidth, info.bmHeight, &memory, 0, 0, info.bmWidth, info.bmHeight, key);
  memory.SelectObject(old);
}
