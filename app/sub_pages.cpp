// The settings sub-page buttons, their pop-up list and the wizard's message filter.
#include <algorithm>
#include <iterator>

#include "app/updater_dlg.h"
#include "model/product_catalogue.h"
#include "platform/gdi/dc.h"
#include "platform/ui/window.h"
#include "res/resource_ids.h"
#include "text/settings_page_names.h"

namespace {

// A list of settings sub-pages: the wizard's own on pages 5 to 7, the restore
// panel's archived one on page 4.
struct SubPageList {
  int* count;
  int* kinds;
  int* index;

  int Count() const { return std::clamp(*count, 0, kMaxSubPages); }
  bool IsValidIndex(int i) const { return i >= 0 && i < Count(); }
};

bool IsSettingsPage(int page) { return page >= PAGE_SETTING_BASIC && page <= PAGE_SETTING_SPEED_DIAL; }

// The list the sub-page handlers drive on the current page; false on other pages.
bool ListOfCurrentPage(CUpdaterDlg& w, SubPageList* list) {
  if (IsSettingsPage(w.m_currentPage)) {
    *list = {&w.m_subPageCount, w.m_subPageKinds, &w.m_subPageIndex};
    return true;
  }
  if (w.m_currentPage == PAGE_FIRMWARE_RESTORE) {
    CDialogFirmwareRestore& panel = w.m_restorePage;
    *list = {&panel.m_subPageCount, panel.m_subPageKinds, &panel.m_subPageIndex};
    return true;
  }
  return false;
}

// The page entered for a sub-page kind.
struct KindEntryRow {
  int kind;
  void (CUpdaterDlg::*enter)(BOOL updateStatus);
};

}  // namespace

// The sub-page buttons enter kind 1 and 2 by their page and any other kind as
// the FM radio presets page.
void CUpdaterDlg::EnterSubPageKind(int kind) {
  if (!EnterKnownSubPageKind(kind)) EnterDeviceSettingSecondPage(1);
}

bool CUpdaterDlg::EnterKnownSubPageKind(int kind) {
  static constexpr KindEntryRow kKindEntries[] = {
      {SUBPAGE_BASIC, &CUpdaterDlg::EnterDeviceSettingPage},
      {SUBPAGE_SPEED_DIAL, &CUpdaterDlg::EnterDeviceSettingSpeedDialPage},
      {SUBPAGE_SECOND, &CUpdaterDlg::EnterDeviceSettingSecondPage},
  };
  for (const KindEntryRow& row : kKindEntries) {
    if (row.kind != kind) continue;
    (this->*row.enter)(1);
    return true;
  }
  return false;
}

// Page 4 shows the archived settings of the panel's selected sub-page.
void CUpdaterDlg::RefreshRestorePanel() {
  RefreshControls();
  m_restorePage.FillArchivedSettingTexts();
  m_restorePage.RefreshPanel();
}

void CUpdaterDlg::RestoreFrame() {
  m_pageFrame.SetBitmap(m_frameImage);
  if (CDialog* page = PageDialog(m_currentPage)) {
    page->EnableWindow(TRUE);
    page->ShowWindow(SW_SHOW);
  }
  RefreshControls();
}

void CUpdaterDlg::FillSubPageList(const int* kinds, int count, int selected) {
  m_subPageList.ResetContent();
  for (int i = 0; i < count; ++i) {
    CString name;
    GetSettingsPageName(name, kinds[i], m_language);
    m_subPageList.AddString(name);
  }
  m_subPageList.SetCurSel(selected);
}

void CUpdaterDlg::OnPrevSubPageButton() {
  if (m_busy) return;
  SubPageList list{};
  if (!ListOfCurrentPage(*this, &list)) return;
  if (*list.count != 2 || *list.index != 1) return;
  *list.index = 0;
  if (m_currentPage == PAGE_FIRMWARE_RESTORE) {
    RefreshRestorePanel();
  } else {
    EnterSubPageKind(list.kinds[0]);
  }
}

void CUpdaterDlg::OnSubPageListButton() {
  if (m_busy) return;
  SubPageList list{};
  if (!ListOfCurrentPage(*this, &list)) return;
  const bool onPanel = m_currentPage == PAGE_FIRMWARE_RESTORE;

  if (*list.count == 2) {
    *list.index = 1;
    if (onPanel) {
      RefreshRestorePanel();
    } else {
      EnterSubPageKind(list.kinds[1]);
    }
    return;
  }
  if (*list.count < 3) return;

  m_subPageListOpen = !m_subPageListOpen;
  if (!m_subPageListOpen) {
    RestoreFrame();
    return;
  }
  // The list opens over a still picture of the page, so the live page
  // cannot be clicked behind it.
  if (onPanel) FillSubPageList(list.kinds, list.Count(), *list.index);
  SnapshotCurrentPage();
  if (CDialog* page = PageDialog(m_currentPage)) {
    page->EnableWindow(FALSE);
    page->ShowWindow(SW_HIDE);
  }
  if (!onPanel) FillSubPageList(list.kinds, list.Count(), *list.index);
  RefreshControls();
}

void CUpdaterDlg::OnSubPageListSelChange() {
  m_subPageListOpen = 0;
  SubPageList list{};
  if (!ListOfCurrentPage(*this, &list)) {
    RefreshControls();
    return;
  }
  const int chosen = m_subPageList.GetCurSel();
  if (!list.IsValidIndex(chosen) || chosen == *list.index) {
    RestoreFrame();
    return;
  }
  *list.index = chosen;
  if (m_currentPage == PAGE_FIRMWARE_RESTORE) {
    m_restorePage.EnableWindow(TRUE);
    m_restorePage.ShowWindow(SW_SHOW);
    RefreshRestorePanel();
  } else if (!EnterKnownSubPageKind(list.kinds[chosen])) {
    // No page for that kind: bring the current page back.
    RestoreFrame();
  }
}

void CUpdaterDlg::SnapshotCurrentPage() {
  CDialog* page = PageDialog(m_currentPage);
  if (page == nullptr) return;

  RECT frameArea;
  m_pageFrame.GetClientRect(&frameArea);
  RECT pageArea;
  page->GetClientRect(&pageArea);
  const int width = frameArea.right - frameArea.left;
  const int height = frameArea.bottom - frameArea.top;

  CDC* frameDc = m_pageFrame.GetDC();
  CDC memory;
  memory.CreateCompatibleDC(frameDc);
  CBitmap snapshot;
  snapshot.CreateCompatibleBitmap(frameDc, width, height);
  CBitmap* previous = memory.SelectObject(&snapshot);
  memory.BitBlt(0, 0, width, height, frameDc, 0, 0, SRCCOPY);
  CDC* pageDc = page->GetDC();
  memory.BitBlt(0, 0, pageArea.right - pageArea.left, pageArea.bottom - pageArea.top, pageDc, 0, 0, SRCCOPY);
  page->ReleaseDC(pageDc);
  memory.SelectObject(previous);
  m_pageFrame.ReleaseDC(frameDc);

  // The frame shows the new picture before the previous one is dropped.
  m_pageFrame.SetBitmap(snapshot);
  m_pageSnapshot.DeleteObject();
  m_pageSnapshot.Attach(snapshot.Detach());
}

// A focused push button, the "X" among them, is pressed by Enter as by Space.
bool CUpdaterDlg::EnterWouldClose(HWND target) const {
  if (target != m_hWnd && !::IsChild(m_hWnd, target)) return false;  // another window's Enter
  const HWND focus = ::GetFocus();
  if (focus == nullptr) return true;
  const UINT code = static_cast<UINT>(::SendMessageW(focus, WM_GETDLGCODE, VK_RETURN, 0));
  if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return false;  // the control takes Enter itself
  return !platform::ui::IsPressedByEnter(focus);
}

// The pages' keys come here too (CWizardPage).
BOOL CUpdaterDlg::PreTranslateMessage(MSG* msg) {
  m_toolTip.RelayEvent(msg);
  // Enter presses the focused button, never the default one: that is the
  // "X", and only the "X" itself, focused, may end the program.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && EnterWouldClose(msg->hwnd)) return TRUE;
  // Shift+F10 and the Menu key open the wizard's menu wherever the focus is,
  // also on a control that keeps every key to itself (a grid cell).
  if (platform::ui::IsContextMenuKey(msg->message, msg->wParam) &&
      (msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd))) {
    SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(msg->hwnd), MAKELPARAM(0xFFFF, 0xFFFF));
    return TRUE;
  }
  if (msg->message == WM_LBUTTONDOWN) {
    // With the sub-page list open, a click anywhere else only closes it.
    if (m_subPageListOpen && msg->hwnd != m_subPageButton2.GetSafeHwnd() &&
        msg->hwnd != m_subPageList.GetSafeHwnd()) {
      SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SUBPAGE_2, BN_CLICKED),
                  reinterpret_cast<LPARAM>(m_subPageButton2.GetSafeHwnd()));
      m_aboutButton.SendMessage(WM_KILLFOCUS);
      m_closeButton.SendMessage(WM_KILLFOCUS);
      return TRUE;
    }
    // An open drop-down of the settings grid: the click only closes it.
    if (m_settingPage.m_dropDownOpen) {
      m_settingPage.m_grid.DeactivateActiveCell();
      return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(msg);
}
