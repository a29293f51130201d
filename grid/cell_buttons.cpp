/*
 * The grid's clickable cells. CCellButton activates on any left press and passes it to OnClick
 * only when it lands in m_buttonRect, which each Draw recomputes, so a cell takes no clicks before
 * it is painted. The check box keeps its state as the first character of m_text ('0' or '1') with
 * the label after it, and draws either one image with its label or two labelled halves from an
 * image list all check boxes share. The push button posts its stored message on a click and draws
 * a raised or, while pressed, etched face with a caption or a cached bitmap.
 */
#include "grid/cell_buttons.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/gdi/sys_colors.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/window.h"
#include "platform/ui/wnd.h"
#include "res/picture_ids.h"

namespace {

// Pixels of this colour in the image strip are drawn transparent by the image list.
constexpr COLORREF kImageMask = RGB(255, 0, 255);
constexpr int kDisabledImages = 2;  // greyed images follow the two normal ones
constexpr UINT kLabelFormat = DT_END_ELLIPSIS | DT_BOTTOM;
// Pixels trimmed from each side of a push button's cell to give its face.
constexpr int kPushButtonInset = 15;
// Offset of a push button's bitmap from the cell's top-left corner, not from the inset face.
constexpr int kBitmapLeft = 3;
constexpr int kBitmapTop = 2;

// The radio images every check box shares: empty, dotted, and both greyed.
CImageList& CheckBoxImages() {
  // Allocated on first use and never freed, so it outlives every cell; its images are loaded by
  // the first check box Init.
  static CImageList* images = new CImageList;
  return *images;
}

// A push button's bitmap, loaded once for every cell that shows it (cells
// are painted on the UI thread only); null when it cannot be loaded.
CBitmap* CellBitmap(UINT id) {
  // A failed load is stored as null too, so each id is tried once and later calls return that null
  // without loading again.
  static auto* loaded = new std::map<UINT, std::unique_ptr<CBitmap>>;
  auto it = loaded->find(id);
  if (it == loaded->end()) {
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->LoadBitmap(id)) bitmap.reset();
    it = loaded->emplace(id, std::move(bitmap)).first;
  }
  return it->second.get();
}

// Half-open: a rectangle {0, 0, 20, 20} contains x = 19 but not x = 20.
bool Contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

int MeasureCellText(HWND owner, CFont* font, const CString& text) {
  CClientDC dc(CWnd::FromHandle(owner));
  // The old font goes back before the client DC is released.
  CFont* old = dc.SelectObject(font);
  const int width = dc.GetTextExtent(text + L"i").cx;
  dc.SelectObject(old);
  return width;
}

// --- the clickable area ---------------------------------------------------------------

BOOL CCellButton::OnLButtonDown(UINT flags, int x, int y) {
  // Any press activates the cell; only one inside the clickable area, with the grid window still
  // alive, reaches OnClick. TRUE asks the grid for its default processing.
  Activate();
  if (Contains(m_buttonRect, x, y) && IsWindow(m_owner)) OnClick(flags, x, y);
  return TRUE;
}

void CCellButton::UpdateHot(UINT, int x, int y) {
  // Repaints only when the pointer crosses the area's edge, not on every move inside or outside
  // it.
  const BOOL hot = Contains(m_buttonRect, x, y) ? TRUE : FALSE;
  if (hot == m_hot) return;
  m_hot = hot;
  InvalidateButton();
}

void CCellButton::ResetHover() {
  m_hover = FALSE;
  m_hot = FALSE;
}

void CCellButton::InvalidateButton() const { InvalidateRect(m_owner, &m_buttonRect, FALSE); }

// --- the check box --------------------------------------------------------------------

CCellCheckBox::CCellCheckBox() { m_style = kStyleCentre; }

void CCellCheckBox::Init(HWND owner, const BOOL* gridEnabled, LPCWSTR text) {
  CCellButton::Init(owner, gridEnabled, text);
  // Guarantees the state character: "Enable" becomes "0Enable", while "1Enable" keeps its text and
  // reads as checked.
  if (m_text.IsEmpty() || (m_text[0] != L'0' && m_text[0] != L'1')) m_text = L"0" + m_text;
  // Captions are cleared, so the two-option form must be set after Init.
  m_uncheckedLabel.Empty();
  m_checkedLabel.Empty();
  // The shared list is built once, by whichever check box is initialised first.
  if (CheckBoxImages().GetSafeHandle() == nullptr) {
    CheckBoxImages().Create(IDB_CHECKBOX_STRIP, kImageSize, kImageSize, kImageMask);
  }
}

BOOL CCellCheckBox::GetCheck() const { return !m_text.IsEmpty() && m_text[0] == L'1'; }

void CCellCheckBox::SetCheck(BOOL check) {
  // Gives SetAt an index 0 to write to.
  if (m_text.IsEmpty()) m_text = L"0";
  m_text.SetAt(0, check ? L'1' : L'0');
}

BOOL CCellCheckBox::OnClick(UINT, int, int) {
  // Toggles without repainting; OnConfirm is the path that also invalidates.
  SetCheck(!GetCheck());
  return TRUE;
}

void CCellCheckBox::OnConfirm() {
  // Only an active cell toggles here, and it repaints its own area since SetCheck does not.
  if (!m_active) return;
  SetCheck(!GetCheck());
  InvalidateButton();
}

int CCellCheckBox::GetPreferredWidth() {
  // The image plus the label without its state character; a 20-pixel image and a 45-pixel label
  // give 65.
  return kImageSize + (m_text.IsEmpty() ? 0 : MeasureCellText(m_owner, &m_font, GetLabel()));
}

int CCellCheckBox::WidthForCaptions() {
  // 0 while the grid window is gone; without captions the one-option width is used.
  if (!IsWindow(m_owner)) return 0;
  if (m_uncheckedLabel.IsEmpty()) return GetPreferredWidth();
  const int caption = std::max(MeasureCellText(m_owner, &m_font, m_uncheckedLabel),
                               MeasureCellText(m_owner, &m_font, m_checkedLabel));
  // Captions 40 and 55 pixels wide give 2 × (20 + 55) = 150, so each half fits the longer one.
  return 2 * (kImageSize + caption);
}

void CCellCheckBox::Draw(CDC* dc, RECT* rect, UINT) {
  // SaveDC and RestoreDC undo the font, colours and background mode set below.
  const int saved = dc->SaveDC();
  // Cleared first, so a cell drawn too narrow for its image ends with nothing to click.
  m_buttonRect = RECT{0, 0, 0, 0};
  m_cellRect = *rect;
  const bool disabled = IsDrawnDisabled();
  dc->FillSolidRect(rect, GetSysColor(COLOR_WINDOW));
  dc->SetTextColor(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  dc->SetBkMode(TRANSPARENT);
  SelectCellFont(dc);
  // A non-empty unchecked caption selects the two-option form.
  if (!m_uncheckedLabel.IsEmpty()) {
    DrawTwoOptions(dc, *rect, disabled);
  } else {
    DrawOneOption(dc, *rect, disabled);
  }
  dc->RestoreDC(saved);
}

// Two options side by side; the clickable one is always the one not chosen.
void CCellCheckBox::DrawTwoOptions(CDC* dc, const RECT& rect, bool disabled) {
  // Integer halves: a 101-pixel cell gives a 50-pixel left half and a 51-pixel right half.
  const int half = (rect.right - rect.left) / 2;
  const int greyed = disabled ? kDisabledImages : 0;
  struct Option {
    RECT r;
    bool chosen;
    const CString& label;
  };
  const Option options[] = {
      {RECT{rect.left, rect.top, rect.left + half, rect.bottom}, !GetCheck(), m_uncheckedLabel},
      {RECT{rect.left + half, rect.top, rect.right, rect.bottom}, GetCheck() != FALSE, m_checkedLabel},
  };
  for (const Option& option : options) {
    RECT r = option.r;
    // Exactly one option is chosen, so the clickable area ends as the whole half not chosen;
    // clicking it toggles the state and so picks that option.
    if (!option.chosen) m_buttonRect = r;
    // Image 1 (dotted) marks the chosen option and image 0 the other, one pixel below the row's
    // top.
    CheckBoxImages().Draw(dc, (option.chosen ? 1 : 0) + greyed, POINT{r.left, rect.top + 1}, ILD_NORMAL);
    r.left += kImageSize;
    r.top += 3;
    dc->DrawText(option.label, &r, kLabelFormat);
  }
}

void CCellCheckBox::DrawOneOption(CDC* dc, const RECT& rect, bool disabled) {
  const CString label = GetLabel();
  const CSize extent = dc->GetTextExtent(label);
  const int w = extent.cx + kImageSize;
  const int width = rect.right - rect.left;
  RECT r = rect;
  int imageX = rect.left;
  // Too wide: image at the left edge, label clipped to the rest of the cell.
  if (w > width) {
    r.left = rect.left + kImageSize;
  } else if (m_style & kStyleCentre) {
    // Centred: a 100-pixel cell and w = 60 put the image at left + 20 and the label from left + 40
    // to left + 81.
    imageX = rect.left + (width - w) / 2;
    r.left = imageX + kImageSize;
    r.right = imageX + w + 1;
  } else if (m_style & kStyleRight) {
    // The label's rectangle ends at the cell's right edge with the image just left of it; with
    // zero text height the label rectangle collapses and the image sits at the right edge.
    if (extent.cy != 0) {
      r.right = rect.right;
      r.left = rect.right - w - 1;
      imageX = r.left - kImageSize;
    } else {
      r.left = r.right = 0;
      imageX = rect.right - kImageSize;
    }
  } else {
    r.left = imageX + kImageSize;
    r.right = imageX + w + 1;
  }
  if (width < kImageSize) {
    // Too narrow for the image: the label alone, and nothing to click.
    r.left -= kImageSize;
    dc->DrawText(label, &r, kLabelFormat | DT_CENTER);
    return;
  }
  // Checked and disabled gives image 1 + 2 = 3.
  const int image = (GetCheck() ? 1 : 0) + (disabled ? kDisabledImages : 0);
  CheckBoxImages().Draw(dc, image, POINT{imageX, rect.top}, ILD_NORMAL);
  dc->DrawText(label, &r, kLabelFormat | DT_CENTER);
  // Only the image square is clickable, not the label.
  m_buttonRect = RECT{imageX, rect.top, imageX + kImageSize, rect.top + kImageSize};
}

// --- the push button --------------------------------------------------------------------

CCellPushButton::CCellPushButton(HWND target, UINT message, WPARAM wParam, LPARAM lParam)
    : m_target(target), m_message(message), m_wParam(wParam), m_lParam(lParam) {
  m_style = kStyleCentre;
}

BOOL CCellPushButton::OnClick(UINT, int, int) {
  // Posted, not sent, so the target handles it after the click returns.
  if (m_target != nullptr) PostMessageW(m_target, m_message, m_wParam, m_lParam);
  return TRUE;
}

void CCellPushButton::OnConfirm() {
  if (m_active) InvalidateButton();
}

BOOL CCellPushButton::OnLButtonDown(UINT flags, int x, int y) {
  // Pressed before the base call so Draw shows the etched face; FALSE stops the grid's default
  // processing.
  m_active = TRUE;
  CCellButton::OnLButtonDown(flags, x, y);
  return FALSE;
}

BOOL CCellPushButton::OnLButtonUp(UINT, int, int) {
  // Release returns the face to raised; the click itself was handled at press time.
  m_active = FALSE;
  InvalidateButton();
  return FALSE;
}

int CCellPushButton::GetPreferredWidth() {
  return CCellCheckBox::kImageSize + (m_text.IsEmpty() ? 0 : MeasureCellText(m_owner, &m_font, m_text));
}

void CCellPushButton::Draw(CDC* dc, RECT* rect, UINT) {
  const int saved = dc->SaveDC();
  // The unshrunk cell places a bitmap; the caller's rectangle is shrunk by the inset on every
  // side.
  const RECT cell = *rect;
  m_buttonRect = RECT{0, 0, 0, 0};
  *rect = RECT{rect->left + kPushButtonInset, rect->top + kPushButtonInset, rect->right - kPushButtonInset,
               rect->bottom - kPushButtonInset};
  // Reset from the inset rectangle on each Draw, so the pressed shift below never accumulates.
  m_frameRect = *rect;
  const bool disabled = IsDrawnDisabled();
  dc->FillSolidRect(rect, GetSysColor(disabled ? COLOR_BTNFACE : COLOR_WINDOW));
  dc->SetTextColor(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  dc->SetBkMode(TRANSPARENT);
  SelectCellFont(dc);
  m_buttonRect = *rect;
  // One edge width comes off the right side of the drawn face and of the clickable area.
  m_buttonRect.right -= GetSystemMetrics(SM_CXEDGE);
  CBrush face(GetSysColor(COLOR_BTNFACE));
  // The face brush fills the Rectangle call; the old brush goes back before the face brush is
  // destroyed.
  CBrush* oldBrush = dc->SelectObject(&face);
  dc->Rectangle(&m_buttonRect);
  dc->SelectObject(oldBrush);
  if (!m_text.IsEmpty()) {
    RECT edge = m_buttonRect;
    if (m_active && !disabled) {
      // Pressed: an etched edge and the caption one border further.
      dc->DrawEdge(&edge, EDGE_ETCHED, BF_RECT);
      // With 1-pixel borders the caption moves one pixel right and one down.
      const int dx = GetSystemMetrics(SM_CXBORDER);
      const int dy = GetSystemMetrics(SM_CYBORDER);
      m_frameRect = RECT{m_frameRect.left + dx, m_frameRect.top + dy, m_frameRect.right + dx, m_frameRect.bottom + dy};
    } else {
      dc->DrawEdge(&edge, EDGE_RAISED, BF_RECT);
    }
    dc->DrawText(m_text, &m_frameRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  } else if (m_bitmapId != 0) {
    CBitmap* bitmap = CellBitmap(m_bitmapId);
    BITMAP info{};
    // A null cache entry or a failed GetBitmap draws nothing.
    if (bitmap != nullptr && bitmap->GetBitmap(&info) != 0) {
      CDC memory;
      memory.CreateCompatibleDC(dc);
      CBitmap* old = memory.SelectObject(bitmap);
      // Drawn at full size from the cell's corner, with white as the transparent colour.
      dc->TransparentBlt(cell.left + kBitmapLeft, cell.top + kBitmapTop, info.bmWidth, info.bmHeight, &memory, 0, 0,
                         info.bmWidth, info.bmHeight, RGB(255, 255, 255));
      memory.SelectObject(old);
    }
  }
  dc->RestoreDC(saved);
}
