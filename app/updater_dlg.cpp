/*
 * Sets up and tears down the wizard window and routes its messages. The constructor loads the
 * icon, the frame and flag pictures and the brushes. DoDataExchange binds the template's controls.
 * OnInitDialog creates the seven page dialogs inside the page frame, loads the settings and starts
 * a one-shot timer; that timer's tick applies the bold fonts and enters the device selection page.
 * Every close request ends in OnOK, which closes only when ReadyToClose and SaveSettings both
 * succeed. A static message map routes commands and two messages to the handlers, and anything it
 * does not handle falls through to CDialog's map.
 */
#include "app/updater_dlg.h"

#include <clocale>

#include "platform/gdi/bitmaps.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_map.h"
#include "res/dialog_templates.h"
#include "res/picture_ids.h"
#include "res/resource_ids.h"
#include "text/common_captions.h"

namespace {

// OnTimer acts only on this id; the first page entry waits for this tick instead of running inside
// OnInitDialog.
constexpr UINT_PTR kStartTimer = 1;
constexpr UINT kStartDelayMs = 100;

// The frame's brushes.
constexpr COLORREF kWhite = RGB(255, 255, 255);
// kBlue fills both m_blueBrush and m_statusBrush, and kOrange fills the warning brush that
// ShowStatus selects through m_statusNormal.
constexpr COLORREF kBlue = RGB(0, 117, 168);
constexpr COLORREF kOrange = RGB(255, 142, 0);

}  // namespace

CUpdaterDlg::CUpdaterDlg(CWnd* parent) : CWizard(IDD_UPDATER_DIALOG, parent) {
  m_hIcon = LoadImageW(nullptr, MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, 0, 0, 0);
  m_hidHandle = nullptr;
  m_hidHandle2 = nullptr;
  m_frameImage.LoadBitmap(IDB_PAGE_FRAME);
  // One flag picture per interface language, so kFlagPictureIds must hold kUiLanguageCount ids in
  // language order.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    m_flagImages[language].LoadBitmap(kFlagPictureIds[language]);
  }
  // m_whiteBrush and m_navBrush get the same colour but stay separate brush objects.
  m_whiteBrush.CreateSolidBrush(kWhite);
  m_navBrush.CreateSolidBrush(kWhite);
  m_blueBrush.CreateSolidBrush(kBlue);
  m_statusBrush.CreateSolidBrush(kBlue);
  m_warningBrush.CreateSolidBrush(kOrange);
}

// A firmware route still running uses the wizard's state: it stops first,
// and the dispatcher's pointers to this wizard go with it.
CUpdaterDlg::~CUpdaterDlg() {
  m_updatePage.StopRouteWorker();
  // The dispatcher's pointers are cleared only when they name this wizard, so a registration made
  // by another wizard is left alone.
  if (g_routeMainDialog == this) {
    g_routeMainDialog = nullptr;
    g_routeJob = nullptr;
  }
}

void CUpdaterDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_BACKGROUND, m_background);
  DDX_Control(dx, IDC_DEVICE_PICTURE, m_devicePicture);
  DDX_Control(dx, IDC_DEVICE_NAME, m_deviceNameLine);
  DDX_Control(dx, IDC_DEVICE_VERSION, m_versionLine);
  DDX_Control(dx, IDC_ABOUT_BUTTON, m_aboutButton);
  // The "X" button has the IDOK id, so clicking it reaches OnOK.
  DDX_Control(dx, IDOK, m_closeButton);
  // The five page buttons take consecutive ids: m_pageButtons[0] is IDC_PAGE_WELCOME and
  // m_pageButtons[4] is IDC_PAGE_WELCOME + 4, so the template's ids must stay consecutive.
  for (int i = 0; i < 5; ++i) DDX_Control(dx, IDC_PAGE_WELCOME + i, m_pageButtons[i]);
  DDX_Control(dx, IDC_TAB_STRIP, m_tabStrip);
  DDX_Control(dx, IDC_STATUS_BOX, m_statusBox);
  DDX_Control(dx, IDC_STATUS_LINE, m_statusLine);
  DDX_Control(dx, IDC_PAGE_FRAME, m_pageFrame);
  DDX_Control(dx, IDC_BACK, m_backButton);
  DDX_Control(dx, IDC_TO_UPDATE, m_toUpdateButton);
  DDX_Control(dx, IDC_NEXT, m_nextButton);
  DDX_Control(dx, IDC_TO_RESTORE, m_toRestoreButton);
  DDX_Control(dx, IDC_PROGRESS, m_progressBar);
  DDX_Control(dx, IDC_PERCENT_SIGN, m_percentSign);
  DDX_Control(dx, IDC_PERCENT_VALUE, m_percentValue);
  DDX_Control(dx, IDC_ACTION, m_actionButton);
  DDX_Control(dx, IDC_SUBPAGE_1, m_subPageButton1);
  DDX_Control(dx, IDC_SUBPAGE_2, m_subPageButton2);
  DDX_Control(dx, IDC_LANGUAGE_ICON, m_languageIcon);
  DDX_Control(dx, IDC_FULL_STATUS, m_fullStatusButton);
  DDX_Control(dx, IDC_SUBPAGE_LIST, m_subPageList);
}

BOOL CUpdaterDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_toolTip.Create(this);

  // The About entry and its separator are added only when the resource string loads non-empty.
  if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
    const CString aboutText = res::LoadResourceString(IDS_ABOUTBOX);
    if (!aboutText.IsEmpty()) {
      systemMenu->AppendMenu(MF_SEPARATOR);
      systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutText);
    }
  }

  SetWindowText(TextProductName(m_language));
  SetIcon(static_cast<HICON>(m_hIcon), TRUE);
  SetIcon(static_cast<HICON>(m_hIcon), FALSE);
  // Switches the C runtime to the user's default locale for every category before any page exists.
  std::setlocale(LC_ALL, "");
  m_background.SetBitmap(LoadBitmapW(nullptr, MAKEINTRESOURCEW(IDB_BACKGROUND)));

  // Tab goes through the shown page's controls as through the frame's.
  m_pageFrame.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
  // Each page is a child of m_pageFrame, created in the same order that PageDialog lists them.
  m_welcomePage.Create(IDD_WELCOME_PAGE, &m_pageFrame);
  m_recognitionPage.Create(IDD_RECOGNITION_PAGE, &m_pageFrame);
  m_updatePage.Create(IDD_FIRMWARE_UPDATE_PAGE, &m_pageFrame);
  m_restorePage.Create(IDD_FIRMWARE_RESTORE_PAGE, &m_pageFrame);
  m_settingPage.Create(IDD_DEVICE_SETTING_PAGE, &m_pageFrame);
  m_fmPage.Create(IDD_FM_RADIO_PAGE, &m_pageFrame);
  m_speedDialPage.Create(IDD_SPEED_DIAL_PAGE, &m_pageFrame);

  // The settings are loaded only after all seven pages exist.
  LoadSettings();
  UpdateToolTips();
  SetTimer(kStartTimer, kStartDelayMs);
  CreateToolTip();
  return TRUE;
}

// Does nothing once a tooltip window exists; OnInitDialog has already created one, so its later
// call here neither recreates nor deactivates it.
void CUpdaterDlg::CreateToolTip() {
  if (m_toolTip.GetSafeHwnd() != nullptr) return;
  m_toolTip.Create(this);
  m_toolTip.SendMessage(TTM_ACTIVATE, FALSE);
}

void CUpdaterDlg::OnTimer(UINT_PTR id) {
  if (id == kStartTimer) {
    // The timer is killed before the work, so the start-up steps run only once.
    KillTimer(kStartTimer);
    ApplyBoldFonts();
    EnterDeviceSelectionPage();
  }
  CDialog::OnTimer(id);
}

// The "X" button (clicked, or Enter or Space on it), the context menu's Close
// and the desktop's close: unsaved settings are asked about first; then the
// settings file is saved and the program ends.
void CUpdaterDlg::OnOK() {
  // The && skips SaveSettings whenever ReadyToClose keeps the program open.
  if (ReadyToClose() && SaveSettings()) CDialog::OnOK();
}

// Esc and Cancel never close the wizard.
void CUpdaterDlg::OnCancel() {}

// WM_CLOSE saves the settings and closes the device, but the default handling
// turns it into Cancel, so the window stays.
void CUpdaterDlg::OnClose() {
  if (SaveSettings()) CDialog::OnClose();
}

// The desktop's close (the title bar, Alt+F4, the taskbar) is the "X"
// button's: it closes the program when idle and is refused while busy.
void CUpdaterDlg::OnSysCommand(UINT id, LPARAM lParam) {
  // The low four bits of a system command id belong to the system, so they are masked off before
  // the comparison with SC_CLOSE.
  if ((id & 0xFFF0) == SC_CLOSE) return OnMenuClose();
  CDialog::OnSysCommand(id, lParam);
}

void CUpdaterDlg::OnMenuClose() {
  // While busy or while the sub-page list is open, the close request is dropped without a word.
  if (m_busy || m_subPageListOpen) return;
  // The command is posted, not sent, so OnOK runs after the current message is done. The close
  // button's window goes along as if that button had been clicked.
  PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0), reinterpret_cast<LPARAM>(m_closeButton.GetSafeHwnd()));
}

CDialog* CUpdaterDlg::PageDialog(int page) {
  CDialog* const pages[] = {&m_welcomePage, &m_recognitionPage, &m_updatePage, &m_restorePage,
                            &m_settingPage, &m_fmPage,          &m_speedDialPage};
  // Page numbers map to pages[page - 1], so PAGE_WELCOME must be 1. For example, page 4 gives
  // m_restorePage and page 8 gives null.
  return page >= PAGE_WELCOME && page <= PAGE_SETTING_SPEED_DIAL ? pages[page - 1] : nullptr;
}

CSettingsPageBase* CUpdaterDlg::SettingsPage(int page) {
  CSettingsPageBase* const pages[] = {&m_settingPage, &m_fmPage, &m_speedDialPage};
  // For example, page 6 gives pages[6 - 5], which is m_fmPage.
  return page >= PAGE_SETTING_BASIC && page <= PAGE_SETTING_SPEED_DIAL ? pages[page - PAGE_SETTING_BASIC] : nullptr;
}

bool CUpdaterDlg::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  using Map = MessageMap<CUpdaterDlg>;
  // The map is built once on the first dispatch and shared by every instance. Two buttons share a
  // handler (IDC_PAGE_UPDATE and IDC_TO_UPDATE), and the menu entries match with notification code
  // 0.
  static const Map map = {
      OnCommandId<CUpdaterDlg>(IDC_ABOUT_BUTTON, BN_CLICKED, &CUpdaterDlg::OnAboutButton),
      OnCommandId<CUpdaterDlg>(IDC_LANGUAGE_ICON, STN_CLICKED, &CUpdaterDlg::OnManagerLanguage),
      OnCommandId<CUpdaterDlg>(IDC_PAGE_WELCOME, BN_CLICKED, &CUpdaterDlg::OnWelcomeButton),
      OnCommandId<CUpdaterDlg>(IDC_PAGE_RECOGNITION, BN_CLICKED, &CUpdaterDlg::OnRecognitionButton),
      OnCommandId<CUpdaterDlg>(IDC_PAGE_UPDATE, BN_CLICKED, &CUpdaterDlg::OnFirmwareUpdateButton),
      OnCommandId<CUpdaterDlg>(IDC_TO_UPDATE, BN_CLICKED, &CUpdaterDlg::OnFirmwareUpdateButton),
      OnCommandId<CUpdaterDlg>(IDC_PAGE_RESTORE, BN_CLICKED, &CUpdaterDlg::OnFirmwareRestoreButton),
      OnCommandId<CUpdaterDlg>(IDC_TO_RESTORE, BN_CLICKED, &CUpdaterDlg::OnFirmwareRestoreButton),
      OnCommandId<CUpdaterDlg>(IDC_PAGE_SETTING, BN_CLICKED, &CUpdaterDlg::OnDeviceSettingButton),
      OnCommandId<CUpdaterDlg>(IDC_BACK, BN_CLICKED, &CUpdaterDlg::OnBackButton),
      OnCommandId<CUpdaterDlg>(IDC_NEXT, BN_CLICKED, &CUpdaterDlg::OnNextButton),
      OnCommandId<CUpdaterDlg>(IDC_ACTION, BN_CLICKED, &CUpdaterDlg::OnActionButton),
      OnCommandId<CUpdaterDlg>(IDC_SUBPAGE_1, BN_CLICKED, &CUpdaterDlg::OnPrevSubPageButton),
      OnCommandId<CUpdaterDlg>(IDC_SUBPAGE_2, BN_CLICKED, &CUpdaterDlg::OnSubPageListButton),
      OnCommandId<CUpdaterDlg>(IDC_SUBPAGE_LIST, LBN_SELCHANGE, &CUpdaterDlg::OnSubPageListSelChange),
      OnCommandId<CUpdaterDlg>(ID_MENU_ABOUT, 0, &CUpdaterDlg::OnMenuAbout),
      OnCommandId<CUpdaterDlg>(ID_MENU_LANGUAGE, 0, &CUpdaterDlg::OnManagerLanguage),
      OnCommandId<CUpdaterDlg>(ID_MENU_DIAGNOSTIC_LOG, 0, &CUpdaterDlg::OnDiagnosticLog),
      OnCommandId<CUpdaterDlg>(ID_MENU_CLOSE, 0, &CUpdaterDlg::OnMenuClose),
      OnMessageId<CUpdaterDlg>(kFocusCheckMessage, &CUpdaterDlg::OnFocusCheck),
      OnMessageId<CUpdaterDlg>(WM_ACTIVATE, &CUpdaterDlg::OnActivateMessage),
  };
  // The wizard's own map is tried first; CDialog's map sees the message only when no entry here
  // handled it.
  return map.Dispatch(this, message, wParam, lParam, result) ||
         CDialog::DispatchMessageMap(message, wParam, lParam, result);
}

// --- texts in the current interface language ---------------------------------

CString CUpdaterDlg::TextNextButton() const { return ::TextNextButton(m_language); }
// Each of these text members passes the current m_language to the free function of the same name;
// the :: prefix reaches that free function instead of calling the member again.
CString CUpdaterDlg::TextBackButton() const { return ::TextBackButton(m_language); }
CString CUpdaterDlg::TextNewDeviceButton() const { return ::TextNewDeviceButton(m_language); }
CString CUpdaterDlg::TextToFirmwareUpdateButton() const { return ::TextToFirmwareUpdateButton(m_language); }
CString CUpdaterDlg::TextToFirmwareRestoreButton() const { return ::TextToFirmwareRestoreButton(m_language); }
CString CUpdaterDlg::TextUpdateButton() const { return ::TextUpdateButton(m_language); }
CString CUpdaterDlg::TextRestoreButton() const { return ::TextRestoreButton(m_language); }
CString CUpdaterDlg::TextSaveButton() const { return ::TextSaveButton(m_language); }
CString CUpdaterDlg::TextAbout() const { return ::TextAbout(m_language); }
CString CUpdaterDlg::TextDiagnosticLog() const { return ::TextDiagnosticLog(m_language); }
CString CUpdaterDlg::TextClose() const { return ::TextClose(m_language); }
CString CUpdaterDlg::MessageTextSaveSettingChanges() const { return ::MessageTextSaveSettingChanges(m_language); }
