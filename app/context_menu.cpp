// The context menu, the about box and the diagnostic report.
#include <algorithm>

#include "app/about_dlg.h"
#include "app/diagnostic_report.h"
#include "pages/file_dialog_folder.h"
#include "app/updater_dlg.h"
#include "platform/ctime.h"
#include "platform/paths.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/menu.h"
#include "res/resource_ids.h"
#include "text/common_captions.h"
#include "text/common_words.h"

namespace {

// The menu's commands and their texts in the current interface language.
struct MenuItemText {
  UINT command;
  CString (*text)(const CUpdaterDlg& wizard);
};

constexpr MenuItemText kMenuItemTexts[] = {
    {ID_MENU_ABOUT, [](const CUpdaterDlg& wizard) { return wizard.TextAbout(); }},
    {ID_MENU_LANGUAGE, [](const CUpdaterDlg& wizard) { return TextManagerLanguage(wizard.m_language); }},
    {ID_MENU_DIAGNOSTIC_LOG, [](const CUpdaterDlg& wizard) { return wizard.TextDiagnosticLog(); }},
    {ID_MENU_CLOSE, [](const CUpdaterDlg& wizard) { return wizard.TextClose(); }},
};

// From the keyboard the menu opens at the focused control: below it, or one
// row into a tall one (a list), so that it stays beside what has the focus.
constexpr int kKeyboardMenuDrop = 24;

POINT KeyboardMenuPoint(const CUpdaterDlg& wizard) {
  const HWND focus = ::GetFocus();
  CRect place;
  if (focus != nullptr && ::IsChild(wizard.GetSafeHwnd(), focus)) {
    ::GetWindowRect(focus, &place);
  } else {
    wizard.GetClientRect(&place);
    wizard.ClientToScreen(&place);
  }
  return POINT{place.left, place.top + std::min<int>(place.Height(), kKeyboardMenuDrop)};
}

constexpr const wchar_t* kReportFilter = L"Diagnostic Log Files(*.kvtprlog)|";
constexpr DWORD kReportDialogOptions = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES;

}  // namespace

// A point of (-1, -1) comes from the keyboard (Shift+F10, the Menu key).
void CUpdaterDlg::OnContextMenu(CWnd*, CPoint point) {
  if (m_busy || m_subPageListOpen) return;
  if (point.x == -1 && point.y == -1) point = KeyboardMenuPoint(*this);
  CMenu menu;
  if (!menu.LoadMenu(IDR_CONTEXT_MENU)) return;
  if (CMenu* popup = menu.GetSubMenu(0)) {
    for (const MenuItemText& item : kMenuItemTexts) {
      popup->ModifyMenu(item.command, MF_BYCOMMAND | MF_STRING, item.command, item.text(*this));
    }
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
  }
  menu.DestroyMenu();
}

// The menu's About goes through the "?" button's handler.
void CUpdaterDlg::OnMenuAbout() {
  if (m_busy || m_subPageListOpen) return;
  PostMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT_BUTTON, BN_CLICKED),
              reinterpret_cast<LPARAM>(m_aboutButton.GetSafeHwnd()));
}

void CUpdaterDlg::OnAboutButton() {
  if (m_busy || m_subPageListOpen) return;
  CAboutDlg about;
  about.DoModal();
}

void CUpdaterDlg::OnDiagnosticLog() {
  if (m_busy || m_subPageListOpen) return;

  const CString fileName = DiagnosticReportFileName(CTime::GetCurrentTime());
  const CString initialFolder = FileDialogStartFolder(m_currentPath);
  CFileDialog dialog(FALSE, nullptr, fileName, kReportDialogOptions, kReportFilter, this);
  dialog.m_ofn.lpstrInitialDir = initialFolder;
  if (dialog.DoModal() != IDOK) return;

  const CString path = dialog.GetPathName();
  DiagnosticReportInputs inputs;
  m_statusLine.GetWindowText(inputs.status);
  inputs.recognized = m_recognized;
  inputs.targetDevice = m_productId;
  inputs.usbStatus = m_usbStatus;
  inputs.device = m_deviceSettings;
  inputs.system = QueryDiagnosticSystemInfo();
  inputs.usbHardwareIds = QueryUsbHardwareIds();
  // A file that cannot be written is not reported; the folder is still kept.
  WriteDiagnosticReport(path, ComposeDiagnosticReport(inputs));

  m_currentPath = FolderOfPath(path);
}
