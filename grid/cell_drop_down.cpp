/*
 * Drop-down cells: a text area with a combo arrow at its right that opens a popup list, placed
 * below the cell or above it when below leaves the screen. Clicks reach OnClick only inside
 * m_buttonRect, which SetActiveRect sets; F4 or Alt+Down reach it through OnKeyDown. The arrow's
 * pushed look comes from one global press state under a critical section, written by the UI thread
 * and by short-lived worker threads that recheck the mouse 200 ms after a click. The list reports
 * back through OnPopupResult, and SetPopupShown mirrors the open state into the grid's flag.
 * CCellComboBox parses its options in Init and owns its list.
 */
#include "grid/cell_drop_down.h"

#include <algorithm>
#include <utility>

#include "grid/cell_popup.h"
#include "grid/config_list_ctrl.h"
#include "platform/clock.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/frame_control.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/window.h"

// One press state for every drop-down cell and every worker thread.
CButtonCritSect g_buttonLock;

BOOL ReadPressState() {
  // The lock is held only for the read; the write below holds it the same way.
  CSingleLock lock(&g_buttonLock, TRUE);
  return g_buttonLock.m_state;
}

void WritePressState(BOOL pressed) {
  CSingleLock lock(&g_buttonLock, TRUE);
  g_buttonLock.m_state = pressed;
}

namespace {

// How long a worker waits after a click before checking the button.
constexpr DWORD kPressCheckDelayMs = 200;
// The room a combo box leaves above and below its box in the row.
constexpr int kBoxGap = 2;
// A worker sleeps once; a cell that goes waits this long for it at most.
constexpr DWORD kPressWorkerWaitMs = 2000;

// The box a combo box draws in its row.
RECT BoxIn(const RECT& row) { return RECT{row.left, row.top + kBoxGap, row.right, row.bottom - kBoxGap}; }

bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The physical state, so the press worker sees it too.
bool LeftButtonDown() { return GetAsyncKeyState(VK_LBUTTON) < 0; }

}  // namespace

// --- the drop-down --------------------------------------------------------------------

CCellDropDown::CCellDropDown() : m_buttonWidth(GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CXEDGE)) {}

CCellDropDown::~CCellDropDown() {
  // Workers go first; the shown flag is cleared so the grid's flag does not read open.
  StopPressWorkers();
  if (m_popupShown) SetPopupShown(FALSE);
}

BOOL CCellDropDown::OnClick(UINT, int x, int y) {
  // A too-narrow cell ignores the click; an open list is hidden instead, so a second click on the
  // arrow closes it.
  if (m_tooNarrow || m_popupShown) {
    if (!m_tooNarrow && m_popup != nullptr && m_popup->GetSafeHwnd() != nullptr) {
      m_popup->ShowWindow(SW_HIDE);
      SetPopupShown(FALSE);
    }
    return TRUE;
  }
  CWnd* grid = CWnd::FromHandle(m_owner);
  // Nothing opens without the grid window or a created list window.
  if (grid == nullptr || m_popup == nullptr || m_popup->GetSafeHwnd() == nullptr) return TRUE;
  // Below the cell, unless that leaves the screen.
  RECT r;
  GetPopupRect(&r, TRUE);
  RECT screen = r;
  grid->ClientToScreen(&screen);
  // Checked in screen coordinates against the full-screen client size: a list ending at y = 900
  // with a height of 880 fails and is placed above, which is not checked again.
  const bool fits = screen.left >= 0 && screen.top >= 0 && screen.right <= GetSystemMetrics(SM_CXFULLSCREEN) &&
                    screen.bottom <= GetSystemMetrics(SM_CYFULLSCREEN);
  if (!fits) GetPopupRect(&r, FALSE);
  grid->ClientToScreen(&r);
  // A null insert-after handle without SWP_NOZORDER brings the list to the top of the Z order.
  m_popup->SetWindowPos(nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW);
  SyncPopup();
  m_popup->SetFocus();
  SetPopupShown(TRUE);
  // The shared press state reads pushed until a worker or a mouse move finds the button up.
  WritePressState(TRUE);
  InvalidateRect(m_owner, &m_dropButtonRect, FALSE);
  // Only cells that track presses, which a combo box turns on when first drawn, start a worker.
  if (m_trackPress) StartPressWorker(POINT{x, y});
  return TRUE;
}

void CCellDropDown::StartPressWorker(POINT point) {
  // Finished workers are pruned first, so the list holds only live ones.
  std::erase_if(m_pressWorkers, [](const auto& worker) { return !platform::IsThreadRunning(worker); });
  const RECT rect = m_dropButtonRect;
  const HWND grid = m_owner;
  // The worker holds copies of the click point, the arrow rectangle and the grid handle.
  m_pressWorkers.push_back(platform::StartThread([point, rect, grid] {
    Sleep(kPressCheckDelayMs);
    if (platform::StopRequested()) return;
    const BOOL was = ReadPressState();
    // It tests the click point, not the pointer's current place, with the button's physical state;
    // a list opened by key passes (0, 0).
    const BOOL pressed = LeftButtonDown() && Contains(rect, point) ? TRUE : FALSE;
    if (pressed == was) return;
    WritePressState(pressed);
    InvalidateRect(grid, &rect, FALSE);
  }));
}

// A worker touches no cell, but it must not outlive the one that started it.
void CCellDropDown::StopPressWorkers() {
  // All stops are requested before any wait, so the waits overlap; each is bounded by 2 s.
  for (const auto& worker : m_pressWorkers) platform::RequestThreadStop(worker);
  for (const auto& worker : m_pressWorkers) platform::WaitForThread(worker, kPressWorkerWaitMs);
  m_pressWorkers.clear();
}

void CCellDropDown::OnConfirm() {
  // Needs an open list; it then ends the list's popup and repaints text and arrow.
  if (!m_popupShown) return;
  SetPopupShown(FALSE);
  m_popup->EndPopup();
  InvalidateTextAndButton();
}

void CCellDropDown::OnDismiss() {
  if (m_popupShown) ClosePopup();
}

void CCellDropDown::Deactivate() {
  // Unlike ClosePopup, there is no repaint and no focus change.
  m_active = FALSE;
  HidePopup();
}

void CCellDropDown::SetCellRect(const RECT* rect) {
  m_cellRect = *rect;
  // A 19-pixel button in a 19-pixel cell is too narrow, so OnClick ignores clicks.
  m_tooNarrow = rect->right - rect->left <= m_buttonWidth;
  LayoutText();
}

void CCellDropDown::SetActiveRect(const RECT* rect) {
  m_cellRect = *rect;
  LayoutText();
  m_dropButtonRect = *rect;
  // The arrow is the cell's rightmost m_buttonWidth pixels; the clickable area is the whole cell
  // when m_wholeCellOpens is set, as for a combo box.
  m_dropButtonRect.left = rect->right - m_buttonWidth;
  m_buttonRect = m_wholeCellOpens ? *rect : m_dropButtonRect;
}

// F4, or Alt+Down, opens the list.
BOOL CCellDropDown::OnKeyDown(UINT key, UINT, UINT flags) {
  // Alt is held when GetKeyState's high bit is set; the key still gets the grid's default
  // processing.
  if (key == VK_F4 || (key == VK_DOWN && GetKeyState(VK_MENU) < 0)) OnClick(flags, 0, 0);
  return TRUE;
}

// While the list is open the wheel turns it, wherever over the grid it is
// turned: the grid must not scroll away from under the list.
BOOL CCellDropDown::OnMouseWheel(UINT flags, short delta, int x, int y) {
  // A hidden list leaves the wheel to the grid.
  if (m_popup == nullptr || m_popup->GetSafeHwnd() == nullptr || !m_popup->IsWindowVisible()) return TRUE;
  // Repacked as WM_MOUSEWHEEL: key flags and delta in wParam, the point in lParam; FALSE keeps the
  // grid from scrolling too.
  m_popup->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(flags), static_cast<WORD>(delta)),
                       MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  return FALSE;
}

BOOL CCellDropDown::OnLButtonDown(UINT flags, int x, int y) {
  // Active before the base call so the arrow may draw flat; FALSE skips the grid's default
  // processing.
  m_active = TRUE;
  CCellButton::OnLButtonDown(flags, x, y);
  return FALSE;
}

BOOL CCellDropDown::OnLButtonUp(UINT, int, int) {
  m_active = FALSE;
  InvalidateButton();
  return FALSE;
}

// The grid scrolled: the list no longer lies at its cell. The next click
// only forgets it.
BOOL CCellDropDown::OnVScroll(UINT, UINT, CScrollBar*) {
  if (m_popup != nullptr && m_popup->GetSafeHwnd() != nullptr) m_popup->ShowWindow(SW_HIDE);
  return TRUE;
}

BOOL CCellDropDown::OnHScroll(UINT code, UINT pos, CScrollBar* bar) { return OnVScroll(code, pos, bar); }

void CCellDropDown::OnKillFocus(CWnd* newWindow) {
  if (m_popup == nullptr || m_popup->GetSafeHwnd() == nullptr) return;
  const HWND gaining = newWindow != nullptr ? newWindow->GetSafeHwnd() : nullptr;
  // Focus moving into the list itself keeps it open, and a hidden list needs nothing.
  if (gaining == m_popup->GetSafeHwnd() || !m_popup->IsWindowVisible()) return;
  HidePopup();
  InvalidateRect(m_owner, &m_dropButtonRect, FALSE);
}

void CCellDropDown::RepositionPopup() {
  // Placed below without the screen check OnClick makes.
  if (!m_popupShown) return;
  CWnd* grid = CWnd::FromHandle(m_owner);
  if (grid == nullptr || m_popup == nullptr || m_popup->GetSafeHwnd() == nullptr) return;
  RECT r;
  GetPopupRect(&r, TRUE);
  grid->ClientToScreen(&r);
  // It stays above its dialog: behind it, it could not be seen.
  m_popup->SetWindowPos(nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW | SWP_NOZORDER);
}

void CCellDropDown::OnPopupResult(WPARAM code, LPARAM value) {
  switch (code) {
    // A pick sets the value without a repaint, then closing repaints and gives focus back to the
    // grid.
    case kCellPicked:
      SelectItem(static_cast<int>(value));
      ClosePopup();
      break;
    case kCellNotified:
      // A notification keeps the list open and repaints only the text.
      OnPopupNotify(static_cast<int>(value));
      InvalidateRect(m_owner, &m_textRect, FALSE);
      break;
    case kCellCancelled:
      ClosePopup();
      break;
    default:
      break;
  }
}

void CCellDropDown::LayoutText() {
  // The text runs from just inside the cell's edges to the arrow's left side.
  m_textRect = RECT{m_cellRect.left + GetSystemMetrics(SM_CXEDGE), m_cellRect.top + GetSystemMetrics(SM_CYEDGE),
                    m_cellRect.right - m_buttonWidth, m_cellRect.bottom - GetSystemMetrics(SM_CYEDGE)};
}

void CCellDropDown::HidePopup() {
  if (m_popup != nullptr && m_popup->GetSafeHwnd() != nullptr) m_popup->ShowWindow(SW_HIDE);
  SetPopupShown(FALSE);
}

void CCellDropDown::ClosePopup() {
  SetPopupShown(FALSE);
  if (m_popup != nullptr && m_popup->GetSafeHwnd() != nullptr) m_popup->ShowWindow(SW_HIDE);
  InvalidateTextAndButton();
  if (IsWindow(m_owner)) ::SetFocus(m_owner);
}

void CCellDropDown::TrackPress(POINT point) {
  // Uses the pointer's current place, unlike a worker; repaints only on a change.
  const BOOL before = ReadPressState();
  WritePressState(LeftButtonDown() && Contains(m_dropButtonRect, point) ? TRUE : FALSE);
  if (ReadPressState() != before) InvalidateRect(m_owner, &m_dropButtonRect, FALSE);
}

void CCellDropDown::SetPopupShown(BOOL shown) {
  m_popupShown = shown;
  auto* grid = dynamic_cast<CConfigListCtrl*>(CWnd::FromHandle(m_owner));
  // Only an owner that is a CConfigListCtrl with a flag pointer set sees the state.
  if (grid != nullptr && grid->m_popupOpenFlag != nullptr) *grid->m_popupOpenFlag = shown;
}

void CCellDropDown::InvalidateTextAndButton() const {
  InvalidateRect(m_owner, &m_textRect, FALSE);
  InvalidateRect(m_owner, &m_dropButtonRect, FALSE);
}

void CCellDropDown::DrawDropButton(CDC* dc, const RECT* rect) {
  const int saved = dc->SaveDC();
  DrawCellFrame(dc, rect);
  // Too narrow is decided again on each paint: SM_CXVSCROLL 17 and SM_CXEDGE 2 make m_buttonWidth
  // 19, so a 19-pixel box draws no arrow and takes no clicks.
  if (rect->right - rect->left > m_buttonWidth) {
    const int edgeX = GetSystemMetrics(SM_CXEDGE);
    const int edgeY = GetSystemMetrics(SM_CYEDGE);
    RECT button{rect->right - edgeX - GetSystemMetrics(SM_CXVSCROLL), rect->top + edgeY, rect->right - edgeX,
                rect->bottom - edgeY};
    // Tracking cells show the shared press state; others look pushed while the list is open.
    const BOOL pushed = m_trackPress ? ReadPressState() : m_popupShown;
    UINT state = 0;
    // Disabled wins over pushed, and pushed draws flat only while the cell is active.
    if (IsDrawnDisabled()) {
      state = DFCS_INACTIVE;
    } else if (pushed && m_active) {
      state = DFCS_FLAT;
    }
    DrawFrameControl(dc->GetSafeHdc(), &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | state);
    m_tooNarrow = FALSE;
  } else {
    m_tooNarrow = TRUE;
  }
  dc->RestoreDC(saved);
}

// --- the combo box ----------------------------------------------------------------------

CCellComboBox::CCellComboBox() {
  // The combo box owns its list and deletes it in its destructor.
  m_popup = new CPopUpScrollList;
  m_wholeCellOpens = TRUE;
}

CCellComboBox::~CCellComboBox() {
  // The list goes first: its window may still be reporting to the grid.
  if (m_popupShown) SetPopupShown(FALSE);
  delete m_popup;
  m_popup = nullptr;
}

CPopUpScrollList* CCellComboBox::PopUpList() const { return static_cast<CPopUpScrollList*>(m_popup); }

void CCellComboBox::Init(HWND owner, const BOOL* gridEnabled, LPCWSTR text) {
  CCellDropDown::Init(owner, gridEnabled, text);
  m_options.clear();
  // Splits on '\n': "B\nA\nB\nC" gives B, A, B, C; B matches option 2, so the first piece goes,
  // leaving A, B, C with m_curSel 1 and m_text "B". Matching ignores case, and m_text takes the
  // option's own spelling.
  for (int start = 0;;) {
    const int end = m_text.Find(L'\n', start);
    if (end < 0) {
      m_options.push_back(m_text.Mid(start));
      break;
    }
    m_options.push_back(m_text.Mid(start, end - start));
    start = end + 1;
  }
  // The first piece is the current value: when an option matches it, it
  // goes and that option is selected; otherwise it stays as option 0.
  const CString current = m_options.front();
  m_curSel = -1;
  for (std::size_t i = 1; i < m_options.size(); ++i) {
    if (m_options[i].CompareNoCase(current) == 0) {
      m_options.erase(m_options.begin());
      m_curSel = static_cast<int>(i) - 1;
      break;
    }
  }
  // With no match, or text without '\n', m_curSel stays -1 and m_text is empty.
  m_text = m_curSel >= 0 ? GetOption(m_curSel) : CString();
  // The list window is created once; a later Init reuses it.
  if (PopUpList()->GetSafeHwnd() == nullptr) PopUpList()->Create(owner, this);
}

BOOL CCellComboBox::SetCurSel(int index) {
  // Out of range changes nothing and returns FALSE.
  if (index < 0 || index >= GetOptionCount()) return FALSE;
  m_curSel = index;
  m_text = GetOption(index);
  LayoutText();
  // The whole grid repaints and then receives the new text through UpdateCellTexts.
  InvalidateRect(m_owner, nullptr, TRUE);
  if (auto* grid = dynamic_cast<CConfigListCtrl*>(CWnd::FromHandle(m_owner))) grid->UpdateCellTexts(this, m_text);
  return TRUE;
}

void CCellComboBox::SelectItem(int index) {
  // Only the value changes; SelectItem neither repaints nor calls the grid.
  if (index < 0 || index >= GetOptionCount()) return;
  m_curSel = index;
  m_text = GetOption(index);
}

void CCellComboBox::SyncPopup() { PopUpList()->SyncToSelection(); }

// Against the box: its top on the box's bottom, or its bottom on the box's top.
void CCellComboBox::GetPopupRect(RECT* rect, BOOL below) {
  *rect = BoxIn(m_cellRect);
  int lineHeight = 0;
  if (CWnd* grid = CWnd::FromHandle(m_owner)) {
    CClientDC dc(grid);
    CFont* font = grid->GetFont();
    CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
    // The line height of the grid's font, or 0 when there is no grid window.
    lineHeight = dc.GetTextExtent(L"M").cy;
    if (old != nullptr) dc.SelectObject(old);
  }
  // 12 options, 8 visible rows, 16-pixel lines and 1-pixel borders give 8 × 16 + 2 = 130; no
  // options give one thumb height.
  const int rows = std::min(GetOptionCount(), m_visibleItems);
  const int height = rows > 0 ? lineHeight * rows + 2 * GetSystemMetrics(SM_CYBORDER) : GetSystemMetrics(SM_CYVTHUMB);
  if (below) {
    rect->top = rect->bottom;
    rect->bottom += height;
  } else {
    rect->bottom = rect->top;
    rect->top -= height;
  }
}

int CCellComboBox::GetPreferredWidth() {
  if (!IsWindow(m_owner)) return 0;
  // 0 while the grid window is gone.
  return MeasureCellText(m_owner, &m_font, m_text) + m_buttonWidth;
}

int CCellComboBox::WidthForOptions(const std::vector<CString>& options) {
  if (!IsWindow(m_owner)) return 0;
  int widest = 0;
  for (const CString& option : options) widest = std::max(widest, MeasureCellText(m_owner, &m_font, option));
  // The box needs frame and arrow room, the list needs borders and frames plus a scroll bar only
  // with more options than visible rows; the larger wins.
  const int inBox = widest + 2 * GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXVSCROLL);
  const bool scrolls = static_cast<int>(options.size()) > m_visibleItems;
  const int inList = widest + 2 * (GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXDLGFRAME)) +
                     (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0);
  return std::max(inBox, inList);
}

BOOL CCellComboBox::OnMouseMove(UINT, int x, int y) {
  // Follows the pointer, so the arrow un-pushes when the pointer or the button leaves it.
  TrackPress(POINT{x, y});
  return TRUE;
}

// One line, centred between the top and the bottom of its place.
void CCellComboBox::DrawOptionText(CDC* dc, const RECT* rect, const CString& text, BOOL, BOOL disabled) {
  dc->SetTextColor(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  dc->SetBkMode(TRANSPARENT);
  RECT r = *rect;
  // The fourth argument is not used.
  dc->DrawText(text, &r, GetTextAlignment() | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void CCellComboBox::Draw(CDC* dc, RECT* rect, UINT) {
  const int saved = dc->SaveDC();
  const bool disabled = IsDrawnDisabled();
  // The box keeps clear of the row's top and bottom, so the boxes of two
  // rows never touch.
  dc->FillSolidRect(rect, GetSysColor(COLOR_WINDOW));
  const RECT box = BoxIn(*rect);
  dc->FillSolidRect(&box, GetSysColor(disabled ? COLOR_BTNFACE : COLOR_WINDOW));
  const int frameX = GetSystemMetrics(SM_CXDLGFRAME);
  const int frameY = GetSystemMetrics(SM_CYDLGFRAME);
  // The text stops short of the frame and of the arrow's width.
  const RECT text{box.left + frameX, box.top + frameY, box.right - frameX - GetSystemMetrics(SM_CXVSCROLL),
                  box.bottom - frameY};
  SelectCellFont(dc);
  DrawOptionText(dc, &text, m_text, FALSE, disabled ? TRUE : FALSE);
  DrawDropButton(dc, &box);
  // Press tracking begins once the cell has been painted.
  m_trackPress = TRUE;
  dc->RestoreDC(saved);
}
