/*
 * Asks whether to download newer firmware, showing the device's current version beside the one the
 * server offers. OnInitDialog loads the logo and applies a bold font when one can be made. It then
 * fills the texts in the wizard's language and the two version lines, and copies the update page's
 * edition list. All data comes from the wizard found as the dialog's owner: the device record for
 * the current version and the update page's job for the offered one. Without that owner the
 * version lines stay empty and the texts fall back to English. YES runs OnOK, which writes the
 * chosen edition's index back into the page's list before the dialog closes.
 */
#include "pages/update/new_update_found.h"

#include <initializer_list>

#include "model/firmware_version.h"
#include "model/product_ids.h"
#include "pages/bold_font.h"
#include "pages/update/update_page.h"
#include "pages/wizard.h"
#include "platform/gdi/dc.h"
#include "platform/ui/message_map.h"
#include "res/picture_ids.h"
#include "res/resource_ids.h"
#include "text/audio_setting_texts.h"
#include "text/common_words.h"
#include "text/firmware_update_texts.h"

namespace {

// Ids of the dialog template's controls, bound to the members by DoDataExchange.
constexpr int kPicture = 1025;
constexpr int kQuestion = 1026;
constexpr int kCurrentLabel = 1027;
constexpr int kNewLabel = 1028;
constexpr int kCurrentVersion = 1029;
constexpr int kNewVersion = 1030;
constexpr int kVoicePromptList = 1032;
constexpr int kVoicePromptLabel = 1168;

// Background colour set on the device context for each control's text; the brush itself comes from
// the wizard.
constexpr COLORREF kTextBackground = RGB(236, 236, 216);

}  // namespace

CDialogNewUpdateFound::CDialogNewUpdateFound(CWnd* parent) : CDialog(IDD_NEW_UPDATE_FOUND, parent) {}

void CDialogNewUpdateFound::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPicture, m_picture);
  DDX_Control(dx, kQuestion, m_question);
  DDX_Control(dx, kCurrentLabel, m_currentLabel);
  DDX_Control(dx, kNewLabel, m_newLabel);
  DDX_Control(dx, kCurrentVersion, m_currentVersion);
  DDX_Control(dx, kNewVersion, m_newVersion);
  DDX_Control(dx, kVoicePromptList, m_voicePromptList);
  DDX_Control(dx, kVoicePromptLabel, m_voicePromptLabel);
  DDX_Control(dx, IDOK, m_yesButton);
  DDX_Control(dx, IDCANCEL, m_noButton);
}

bool CDialogNewUpdateFound::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Built once, on the first dispatch; only YES is handled here, and every other message goes on
  // to the base class.
  static const MessageMap<CDialogNewUpdateFound> map = {
      OnCommandId<CDialogNewUpdateFound>(IDOK, BN_CLICKED, &CDialogNewUpdateFound::OnYesClicked),
  };
  return map.Dispatch(this, message, wParam, lParam, result) ||
         CDialog::DispatchMessageMap(message, wParam, lParam, result);
}

// Null when the owner is not the wizard, and each caller checks for that before use.
CWizard* CDialogNewUpdateFound::Wizard() const { return dynamic_cast<CWizard*>(GetOwner()); }

int CDialogNewUpdateFound::Language() const {
  const CWizard* wizard = Wizard();
  return wizard != nullptr ? wizard->m_language : kLanguageEnglish;
}

BOOL CDialogNewUpdateFound::OnInitDialog() {
  CDialog::OnInitDialog();
  m_symbol.LoadBitmap(IDB_PRODUCT_LOGO);
  m_picture.SetBitmap(m_symbol);
  // When the bold font cannot be made, the controls keep the template's font.
  if (CreateBoldFont(m_boldFont, *this)) {
    for (CWnd* control : std::initializer_list<CWnd*>{&m_question, &m_currentLabel, &m_newLabel, &m_currentVersion,
                                                      &m_newVersion, &m_voicePromptList, &m_voicePromptLabel,
                                                      &m_yesButton, &m_noButton}) {
      control->SetFont(&m_boldFont, TRUE);
    }
  }
  const int language = Language();
  m_question.SetWindowText(MessageTextNewFirmware());
  m_currentLabel.SetWindowText(TextCurrentVersion());
  m_newLabel.SetWindowText(TextNewVersion());
  m_yesButton.SetWindowText(TextYes(language));
  m_noButton.SetWindowText(TextNo(language));
  m_currentVersion.SetWindowText(DeviceVersionText());
  m_newVersion.SetWindowText(OfferedVersionText());
  CopyEditionList();
  return TRUE;
}

CString CDialogNewUpdateFound::DeviceVersionText() const {
  const CWizard* wizard = Wizard();
  if (wizard == nullptr) return CString();
  const FirmwareVersion& version = wizard->m_deviceSettings.m_firmware;
  if (wizard->m_productId == kFourPartVersionProduct) {
    return CString::Formatted(L"%d.%d.%d.%d", version.secondaryType, version.secondary, version.major, version.minor);
  }
  switch (version.secondaryType) {
    // A release candidate adds its number only when that number is not 0: major 1, minor 4,
    // secondary 2 gives "1.4rc2", and secondary 0 gives "1.4rc".
    case VERSION_TYPE_RC:
      return CString::Formatted(L"%d.%drc%s", version.major, version.minor,
                                version.secondary != 0 ? CString::Formatted(L"%d", version.secondary) : CString());
    case VERSION_TYPE_BUILD:
      return CString::Formatted(L"%d.%d%s", version.major, version.minor,
                                SecondaryVersionSuffix(version.secondary, wizard->m_productId));
    // Any other type shows major and minor alone, e.g. "1.4".
    default: return CString::Formatted(L"%d.%d", version.major, version.minor);
  }
}

CString CDialogNewUpdateFound::OfferedVersionText() const {
  CWizard* wizard = Wizard();
  if (wizard == nullptr) return CString();
  const CFirmwareJobContext& offer = wizard->UpdatePage().m_job;
  // Same four-part layout as the device version; for other products the offer has no
  // release-candidate form and always takes the shared suffix.
  if (wizard->m_productId == kFourPartVersionProduct) {
    return CString::Formatted(L"%d.%d.%d.%d", offer.m_offeredType, offer.m_offeredNumber, offer.m_offeredMajor,
                              offer.m_offeredMinor);
  }
  return CString::Formatted(L"%d.%d%s", offer.m_offeredMajor, offer.m_offeredMinor,
                            SecondaryVersionSuffix(offer.m_offeredNumber, wizard->m_productId));
}

// The page's editions in the same order, with the same one selected.
void CDialogNewUpdateFound::CopyEditionList() {
  m_voicePromptList.ResetContent();
  CWizard* wizard = Wizard();
  CComboBox* pageList = wizard != nullptr ? &wizard->UpdatePage().m_comboVoicePrompt : nullptr;
  // With no wizard, or with zero or one edition, there is nothing to choose: the list and label
  // are hidden and the list disabled, and the emptied list makes OnOK leave the page's choice
  // alone.
  if (pageList == nullptr || pageList->GetCount() < 2) {
    m_voicePromptList.ShowWindow(SW_HIDE);
    m_voicePromptList.EnableWindow(FALSE);
    m_voicePromptLabel.ShowWindow(SW_HIDE);
    return;
  }
  for (int i = 0; i < pageList->GetCount(); ++i) {
    CString entry;
    pageList->GetLBText(i, entry);
    m_voicePromptList.AddString(entry);
  }
  // Same indices as the page's list, so the page's selection carries over; when nothing is
  // selected there (-1), nothing is selected here.
  m_voicePromptList.SetCurSel(pageList->GetCurSel());
  m_voicePromptList.ShowWindow(SW_SHOW);
  m_voicePromptList.EnableWindow(TRUE);
  m_voicePromptLabel.SetWindowText(g_textVoicePrompt.At(Language(), 0));
  m_voicePromptLabel.ShowWindow(SW_SHOW);
}

void CDialogNewUpdateFound::OnOK() {
  CWizard* wizard = Wizard();
  // Only when the list was filled; the index is valid in the page's list because CopyEditionList
  // copied it entry for entry.
  if (wizard != nullptr && m_voicePromptList.GetCount() > 0) {
    wizard->UpdatePage().m_comboVoicePrompt.SetCurSel(m_voicePromptList.GetCurSel());
  }
  // The base OnOK closes the dialog, so the selection has to be read before it runs.
  CDialog::OnOK();
}

void CDialogNewUpdateFound::OnYesClicked() { OnOK(); }

HBRUSH CDialogNewUpdateFound::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  // The base result is discarded: controls paint on the wizard's white brush, or on no brush when
  // there is no wizard.
  CDialog::OnCtlColor(dc, wnd, ctlColor);
  dc->SetBkMode(TRANSPARENT);
  dc->SetBkColor(kTextBackground);
  const CWizard* wizard = Wizard();
  return wizard != nullptr ? wizard->WhiteBrush() : nullptr;
}

CString CDialogNewUpdateFound::MessageTextNewFirmware() { return ::MessageTextNewFirmware(Language()); }
CString CDialogNewUpdateFound::TextCurrentVersion() { return ::TextCurrentVersion(Language()); }
CString CDialogNewUpdateFound::TextNewVersion() { return ::TextNewVersion(Language()); }
