// The FIRMWARE UPDATE page: its controls, texts and how it shows an offer.
#include "pages/update/update_page.h"

#include <cstdlib>

#include "model/firmware_version.h"
#include "model/product_ids.h"
#include "pages/bold_font.h"
#include "pages/wizard.h"
#include "platform/gdi/dc.h"
#include "platform/ui/message_map.h"
#include "res/resource_ids.h"
#include "text/audio_setting_texts.h"
#include "text/firmware_update_texts.h"
#include "text/language_names.h"
#include "text/status_texts.h"

// Starts at 1, so the first server check may offer newer firmware.
int g_offerNewFirmware = 1;
// No image is held at start; TakePreUpdateImage frees it and puts these back to null and 0.
char* g_preUpdateImage = nullptr;
int g_preUpdateImageSize = 0;

namespace {

// The template's controls.
constexpr int kImageFileLabel = 1027;
constexpr int kBrowseButton = 1029;
constexpr int kVersionLabel = 1030;
constexpr int kDownloadButton = 1031;
constexpr int kVoicePromptLabel = 1035;

// The controls shown in bold.
constexpr int kBoldControls[] = {kImageFileLabel, IDC_FIRMWARE_FILE, kBrowseButton, kVersionLabel,
                                 kDownloadButton, IDC_VOICE_PROMPT_LIST, kVoicePromptLabel, IDC_UPDATE_INSTRUCTIONS};

}  // namespace

CDialogFirmwareUpdate::CDialogFirmwareUpdate(CWnd* parent) : CWizardPage(IDD_FIRMWARE_UPDATE_PAGE, parent) {}

// The route worker holds pointers into this page's counters and job record, so it must end before
// they go.
CDialogFirmwareUpdate::~CDialogFirmwareUpdate() { StopRouteWorker(); }

void CDialogFirmwareUpdate::DoDataExchange(CDataExchange* dx) {
  CWizardPage::DoDataExchange(dx);
  DDX_Control(dx, kImageFileLabel, m_labelImageFile);
  DDX_Control(dx, IDC_FIRMWARE_FILE, m_editImageFile);
  DDX_Control(dx, kBrowseButton, m_buttonBrowse);
  DDX_Control(dx, kVersionLabel, m_labelVersion);
  DDX_Control(dx, kDownloadButton, m_buttonDownload);
  DDX_Control(dx, IDC_VOICE_PROMPT_LIST, m_comboVoicePrompt);
  DDX_Control(dx, kVoicePromptLabel, m_labelVoicePrompt);
  DDX_Control(dx, IDC_UPDATE_INSTRUCTIONS, m_labelHint);
}

BOOL CDialogFirmwareUpdate::OnInitDialog() {
  CWizardPage::OnInitDialog();
  // Cleared on each creation of the page, so the first route's device watch arms timer 205 itself.
  m_progressTimerId = 0;
  m_dfuManifestStarted = 0;
  if (CreateBoldFont(m_boldFont, *this)) {
    for (int id : kBoldControls) {
      // An id missing from the template is skipped; without a bold font, each control keeps its
      // own.
      if (CWnd* control = GetDlgItem(id)) control->SetFont(&m_boldFont, TRUE);
    }
  }
  return TRUE;
}

HBRUSH CDialogFirmwareUpdate::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  const HBRUSH brush = CWizardPage::OnCtlColor(dc, wnd, ctlColor);
  // Only the version label's text colour changes; the base class's brush and settings stand.
  if (wnd != nullptr && wnd->GetDlgCtrlID() == kVersionLabel) dc->SetTextColor(RGB(0, 0, 0));
  return brush;
}

bool CDialogFirmwareUpdate::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Built once; messages that match no entry go on to the wizard page base.
  static const MessageMap<CDialogFirmwareUpdate> map = {
      OnCommandId<CDialogFirmwareUpdate>(kBrowseButton, BN_CLICKED, &CDialogFirmwareUpdate::OnBrowseButton),
      OnCommandId<CDialogFirmwareUpdate>(kDownloadButton, BN_CLICKED, &CDialogFirmwareUpdate::OnDownloadButton),
      OnMessageId<CDialogFirmwareUpdate>(kDfuCallbackMessage, &CDialogFirmwareUpdate::OnDfuCallbackMessage),
  };
  return map.Dispatch(this, message, wParam, lParam, result) ||
         CWizardPage::DispatchMessageMap(message, wParam, lParam, result);
}

void CDialogFirmwareUpdate::ResetPage() {
  CWizard* wizard = GetMainDialog(this);
  // A new job: no progress (-1, which ShowHint needs before it shows the hint), no engine bound,
  // no auto-update, and a fresh job record, image file and edition list.
  wizard->m_progress = -1;
  m_engineInUse = 0;
  m_engine1Created = 0;
  m_engine2Created = 0;
  m_autoUpdate = 0;
  m_job.Reset(3);
  m_editImageFile.SetWindowText(L"");
  m_comboVoicePrompt.ResetContent();
  // Busy is set before the refresh, so Browse, Download and the list come up disabled; the server
  // check starts after 500 ms.
  wizard->m_busy = 1;
  wizard->RefreshControls();
  RefreshControls();
  SetTimer(kServerCheckTimer, 500);
}

CString CDialogFirmwareUpdate::OfferedVersionLine() {
  const int productId = GetMainDialog(this)->m_productId;
  // The server image path is added only when there is no edition list to show.
  const bool withPath = m_comboVoicePrompt.GetCount() < 2;
  const CString heading = TextLatestVersion();
  if (productId == kFourPartVersionProduct) {
    const CString version = CString::Formatted(L"%s: v%d.%d.%d.%d", heading, m_job.m_offeredType,
                                               m_job.m_offeredNumber, m_job.m_offeredMajor, m_job.m_offeredMinor);
    return withPath ? CString::Formatted(L"%s (%s)", version, m_job.m_serverImagePath) : version;
  }
  // Other products write major.minor plus the suffix of the secondary number.
  const CString suffix = SecondaryVersionSuffix(m_job.m_offeredNumber, productId);
  const CString version =
      CString::Formatted(L"%s: v%d.%d%s", heading, m_job.m_offeredMajor, m_job.m_offeredMinor, suffix);
  return withPath ? CString::Formatted(L"%s (%s)", version, m_job.m_serverImagePath) : version;
}

void CDialogFirmwareUpdate::RefreshControls() {
  CWizard* wizard = GetMainDialog(this);
  // Redraw is off while texts, visibility and position change, and the whole page is redrawn once
  // at the end.
  SetRedraw(FALSE);

  // Download sits beside the list, as tall as Browse.
  CRect browse, download, list;
  m_buttonBrowse.GetWindowRect(&browse);
  m_buttonDownload.GetWindowRect(&download);
  m_comboVoicePrompt.GetWindowRect(&list);
  // Download is centred on the list's height and made as tall as Browse, in screen coordinates.
  // List top 100 and height 24 with Download 20 high gives top 102; Browse 26 high gives bottom
  // 128.
  CRect downloadPlace(download.left, list.top + (list.Height() - download.Height()) / 2, download.right, 0);
  downloadPlace.bottom = downloadPlace.top + browse.Height();

  m_labelImageFile.SetWindowText(TextFirmwareToUpdate());
  m_buttonBrowse.SetWindowText(TextBrowseButton());
  m_buttonDownload.SetWindowText(TextDownloadButton());
  m_labelHint.SetWindowText(TextVoicePromptHint());

  // Busy disables the three inputs; the branches below may still hide them or disable Download.
  const BOOL idle = wizard->m_busy == 0;
  m_buttonBrowse.EnableWindow(idle);
  m_buttonDownload.EnableWindow(idle);
  m_comboVoicePrompt.EnableWindow(idle);

  CString versionLine;
  // No offer: Download stays disabled even when idle, and the version line says the server could
  // not be reached.
  if (NothingOffered()) {
    m_buttonDownload.EnableWindow(FALSE);
    versionLine = StatusTextCannotConnectToServer(wizard->m_language);
    m_comboVoicePrompt.ShowWindow(SW_HIDE);
    m_labelVoicePrompt.ShowWindow(SW_HIDE);
  } else if (m_comboVoicePrompt.GetCount() < 2) {
    versionLine = OfferedVersionLine();
    m_comboVoicePrompt.ShowWindow(SW_HIDE);
    m_labelVoicePrompt.ShowWindow(SW_HIDE);
    m_labelHint.SetWindowText(TextPressUpdateHint());
  } else {
    // The editions again, named in the interface language.
    const int selected = m_comboVoicePrompt.GetCurSel();
    m_comboVoicePrompt.ResetContent();
    for (int i = 0; i < m_job.m_choiceCount; ++i) {
      m_comboVoicePrompt.AddString(
          TranslateLanguageName(m_job.m_choiceLanguages[static_cast<std::size_t>(i)], wizard->m_language));
    }
    m_comboVoicePrompt.SetCurSel(selected);
    versionLine = OfferedVersionLine();
    m_comboVoicePrompt.ShowWindow(SW_SHOW);
    m_labelVoicePrompt.SetWindowText(g_textVoicePrompt.At(wizard->m_language, 0));
    m_labelVoicePrompt.ShowWindow(SW_SHOW);
    m_labelHint.SetWindowText(TextVoicePromptHint());
    // With the list shown, Download moves down by the gap between the list's bottom and Browse's
    // bottom.
    downloadPlace.OffsetRect(0, list.bottom - browse.bottom);
  }
  // Runs after every text is set, so ShowHint decides visibility only.
  ShowHint();

  // The rectangle was built in screen coordinates, but MoveWindow takes client ones.
  ScreenToClient(&downloadPlace);
  m_buttonDownload.MoveWindow(&downloadPlace);
  m_labelVersion.SetWindowText(versionLine);
  SetRedraw(TRUE);
  Invalidate();
}

bool CDialogFirmwareUpdate::NothingOffered() const {
  // Nothing is offered when all four offered fields compare equal to zeros.
  return CompareFirmwareVersions(m_job.m_offeredMajor, m_job.m_offeredMinor, m_job.m_offeredType,
                                 m_job.m_offeredNumber, 0, 0, 0, 0, FALSE) == 0;
}

// The editions' steps say how UPDATE becomes usable, so they stay.
void CDialogFirmwareUpdate::ShowHint() {
  // Without the label's window, as before the page is created, nothing is done.
  if (m_labelHint.GetSafeHwnd() == nullptr) return;
  const CWizard* wizard = GetMainDialog(this);
  // Hidden when there is no offer, and while a job shows progress (m_progress at 0 or above).
  bool shown = !NothingOffered() && wizard->m_progress < 0;
  if (shown && m_comboVoicePrompt.GetCount() < 2) {
    // With one edition or none, the press-UPDATE hint needs the wizard idle and an image file
    // named; with a list of editions, its steps stay shown.
    shown = wizard->m_busy == 0 && m_editImageFile.GetWindowTextLength() > 0;
  }
  m_labelHint.ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

bool CDialogFirmwareUpdate::HasImageFile() { return m_editImageFile.GetWindowTextLength() > 0; }

void CDialogFirmwareUpdate::ShowImageFile(const CString& path) {
  m_editImageFile.SetWindowText(path);
  const int end = path.GetLength();
  // Caret at the end and scrolled into view, so the tail of a long path shows.
  m_editImageFile.SetSel(end, end);
  m_editImageFile.SendMessage(EM_SCROLLCARET);
}

// --- texts --------------------------------------------------------------------------

CString CDialogFirmwareUpdate::TextBrowseButton() { return ::TextBrowseButton(GetMainDialog(this)->m_language); }
// Each text reads the wizard's language at call time, so a refresh after a language change shows
// the new one.
CString CDialogFirmwareUpdate::TextDownloadButton() { return ::TextDownloadButton(GetMainDialog(this)->m_language); }
CString CDialogFirmwareUpdate::TextFirmwareToUpdate() {
  return ::TextFirmwareToUpdate(GetMainDialog(this)->m_language);
}
CString CDialogFirmwareUpdate::TextLatestVersion() { return ::TextLatestVersion(GetMainDialog(this)->m_language); }
CString CDialogFirmwareUpdate::TextPressUpdateHint() {
  return ::TextPressUpdateHint(GetMainDialog(this)->m_language);
}
CString CDialogFirmwareUpdate::TextVoicePromptHint() {
  return ::TextVoicePromptHint(GetMainDialog(this)->m_language);
}
// The file filter is the same in every language.
CString CDialogFirmwareUpdate::TextFirmwareFilesFilter() { return ::TextFirmwareFilesFilter(); }
CString CDialogFirmwareUpdate::MessageTextPairAgain() {
  return ::MessageTextPairAgain(GetMainDialog(this)->m_language);
}
CString CDialogFirmwareUpdate::MessageTextCameraReconnect() {
  return ::MessageTextCameraReconnect(GetMainDialog(this)->m_language);
}
CString CDialogFirmwareUpdate::MessageTextPowerCycle() {
  return ::MessageTextPowerCycle(GetMainDialog(this)->m_language);
}
