// Where the keyboard focus goes after a page entry, or once it was lost (the
// control that had it was hidden or disabled, or a box closed over a busy
// frame): the control the user most likely goes on with on that page.
#include <algorithm>
#include <initializer_list>

#include "app/updater_dlg.h"
#include "res/resource_ids.h"

namespace {

// Shown and enabled, and so is every window between it and the wizard.
bool CanTakeFocusIn(HWND wizard, HWND control) {
  if (control == nullptr || !::IsWindowVisible(control)) return false;
  for (HWND window = control; window != nullptr && window != wizard; window = ::GetParent(window)) {
    if (!::IsWindowEnabled(window)) return false;
  }
  return true;
}

// The page's first Tab stop that is not one of its DEFAULT and CANCEL buttons,
// which only undo edits.
HWND FirstValueControl(CDialog& page, std::initializer_list<int> undoButtons) {
  const HWND first = ::GetNextDlgTabItem(page.GetSafeHwnd(), nullptr, FALSE);
  for (HWND control = first; control != nullptr;) {
    const int id = ::GetDlgCtrlID(control);
    if (std::find(undoButtons.begin(), undoButtons.end(), id) == undoButtons.end()) return control;
    control = ::GetNextDlgTabItem(page.GetSafeHwnd(), control, FALSE);
    if (control == first) break;
  }
  return nullptr;
}

using FocusCandidate = HWND (*)(CUpdaterDlg& wizard);

HWND NextButton(CUpdaterDlg& w) { return w.m_nextButton.GetSafeHwnd(); }
HWND ActionButton(CUpdaterDlg& w) { return w.m_actionButton.GetSafeHwnd(); }
HWND SettingsGrid(CUpdaterDlg& w) { return w.m_settingPage.m_grid.GetSafeHwnd(); }
HWND FirstOfUpdatePage(CUpdaterDlg& w) { return FirstValueControl(w.m_updatePage, {}); }
HWND FirstOfRestorePage(CUpdaterDlg& w) { return FirstValueControl(w.m_restorePage, {}); }
HWND FirstOfSettingPage(CUpdaterDlg& w) {
  return FirstValueControl(w.m_settingPage, {IDC_SETTING_DEFAULT, IDC_SETTING_CANCEL});
}
HWND FirstOfFmPage(CUpdaterDlg& w) { return FirstValueControl(w.m_fmPage, {IDC_FM_DEFAULT, IDC_FM_CANCEL}); }
HWND FirstOfSpeedDialPage(CUpdaterDlg& w) {
  return FirstValueControl(w.m_speedDialPage, {IDC_SPEED_DIAL_DEFAULT, IDC_SPEED_DIAL_CANCEL});
}

// Each page's candidates, the first that can take the focus winning: ACTION
// where it is usable is the next step (an image ready, a restore ready).
struct NaturalFocusRow {
  int page;
  FocusCandidate first;
  FocusCandidate second;
};
constexpr NaturalFocusRow kNaturalFocus[] = {
    {PAGE_WELCOME, NextButton, nullptr},
    {PAGE_RECOGNITION, NextButton, nullptr},
    {PAGE_FIRMWARE_UPDATE, ActionButton, FirstOfUpdatePage},
    {PAGE_FIRMWARE_RESTORE, ActionButton, FirstOfRestorePage},
    {PAGE_SETTING_BASIC, SettingsGrid, FirstOfSettingPage},
    {PAGE_SETTING_SECOND, FirstOfFmPage, nullptr},
    {PAGE_SETTING_SPEED_DIAL, FirstOfSpeedDialPage, nullptr},
};

}  // namespace

HWND CUpdaterDlg::NaturalControl() {
  if (m_subPageListOpen) return CanTakeFocusIn(m_hWnd, m_subPageList) ? m_subPageList.GetSafeHwnd() : nullptr;
  for (const NaturalFocusRow& row : kNaturalFocus) {
    if (row.page != m_currentPage) continue;
    for (const FocusCandidate candidate : {row.first, row.second}) {
      const HWND control = candidate != nullptr ? candidate(*this) : nullptr;
      if (CanTakeFocusIn(m_hWnd, control)) return control;
    }
  }
  // Any page: NEXT, or the first Tab stop of all.
  if (CanTakeFocusIn(m_hWnd, m_nextButton)) return m_nextButton.GetSafeHwnd();
  const HWND first = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
  return CanTakeFocusIn(m_hWnd, first) ? first : nullptr;
}

void CUpdaterDlg::TakeFocusWhereNeeded() {
  // Not while work runs (most controls are off) or a box is up over the
  // wizard (it has the focus, and gives it back when it closes).
  if (m_busy || !IsWindowVisible() || !IsWindowEnabled()) return;
  const HWND focus = ::GetFocus();
  const bool ours = focus != nullptr && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
  if (focus != nullptr && !ours) return;  // another window's: a list, a menu
  const bool lost = focus == nullptr || focus == m_hWnd || !CanTakeFocusIn(m_hWnd, focus);
  if (!m_focusOnEntry && !lost) return;
  m_focusOnEntry = false;
  if (const HWND control = NaturalControl(); control != nullptr && control != focus) ::SetFocus(control);
}

void CUpdaterDlg::CheckFocusSoon() {
  if (!m_focusCheckPosted) m_focusCheckPosted = PostMessage(kFocusCheckMessage) != FALSE;
}

LRESULT CUpdaterDlg::OnFocusCheck(WPARAM, LPARAM) {
  m_focusCheckPosted = false;
  TakeFocusWhereNeeded();
  return 0;
}

// Active again (a box closed): the box gave the focus back where it could.
LRESULT CUpdaterDlg::OnActivateMessage(WPARAM state, LPARAM) {
  const LRESULT result = Default();
  if (LOWORD(state) != WA_INACTIVE) CheckFocusSoon();
  return result;
}
