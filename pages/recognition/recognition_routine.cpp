// The recognition routine's frame: set-up, the first HID probes that choose
// the path, the paths, and the outcome the user sees.
#include "device/device_scans.h"
#include "device/hid_channel.h"
#include "device/hid_recognition.h"
#include "device/hid_requests.h"
#include "device/ps_recognition.h"
#include "model/product_catalogue.h"
#include "model/recognition_rules.h"
#include "pages/message_box.h"
#include "pages/recognition/recognition_page.h"
#include "pages/support_email.h"
#include "pages/wizard.h"
#include "platform/diagnostics.h"
#include "text/common_words.h"
#include "text/status_texts.h"

// Runs one recognition and returns the result code that ShowRecognitionOutcome passes back. When a
// test hook is set, it replaces the whole routine, including the busy status, the trace and the
// outcome display. Otherwise the wizard is marked busy and the HID probes choose the path. The
// result code then goes to ShowRecognitionOutcome with showMessages, so outcomes marked
// onlyWithMessages stay silent when it is FALSE.
int CDialogDeviceRecognition::RecognizeDevice(CDeviceSettings* target, BOOL showMessages) {
  if (m_recognizeForTests) return m_recognizeForTests(target, showMessages);
  CWizard* wizard = GetMainDialog(this);
  platform::Trace("job", "recognition starts");

  // The busy status is shown and m_busy set before RefreshControls, so the controls are redrawn in
  // their busy state.
  wizard->ShowStatus(wizard->MakeBusyStatus(), FALSE);
  wizard->m_busy = 1;
  wizard->RefreshControls();
  ShowConnectInstructions();

  int result = RECOGNITION_NOTHING_FOUND;
  // Cleared on every run: only the persistent-store path sets it again, and ShowSuccess reads it
  // to choose between the failed and the succeeded status.
  m_restoreWriteFailed = false;
  if (m_pathsForTests) {
    result = m_pathsForTests(target);
  } else {
    // The HID open comes first because PassesStateQuery sends its query through the wizard's
    // m_hidHandle. The query still runs when the open failed.
    const bool hidFamily = OpenHidFamilyDevice(TRUE, nullptr, nullptr) != FALSE;
    const bool overHid = PassesStateQuery() && hidFamily;
    // The HID path needs both the open and the query to succeed. For example, an open that
    // succeeds with a query reply that points elsewhere goes to the persistent store with the
    // device closed and product id 0.
    result = overHid ? RecognizeOverHid(target) : RecognizeOverPersistentStore(target);
  }
  // Every path leaves the wizard idle; make sure of it before anything shows.
  if (wizard->m_busy) EndBusy();
  // The trace carries both the result's name and its number.
  platform::Trace("job", "recognition ends: " + std::string(RecognitionResultName(result)) + " (" +
                             std::to_string(result) + ")");
  return ShowRecognitionOutcome(result, showMessages);
}

// The state query of the target product; a failed query, or a state that
// points elsewhere, sends the recognition to the persistent store with the
// device closed and no target product.
bool CDialogDeviceRecognition::PassesStateQuery() {
  CWizard* wizard = GetMainDialog(this);
  const StateQuery query = StateQueryFor(wizard->m_productId);
  // A product without a state query stays on HID with no exchange at all.
  if (query == StateQuery::None) return true;
  BYTE request[kBlockRequestSize] = {};
  request[0] = 1;
  request[1] = kHidStateQueryCommand;
  BYTE reply[kBlockReplySize] = {};
  const bool answered = HidRequest(&wizard->m_hidHandle, request, reply) != FALSE;
  // With StayOnHidWhenNonZero, a reply[3] of 5 gives true == true and stays, while 0 moves on. For
  // the other query kind the test inverts, so a zero stays. An unanswered query never stays.
  const bool stays = answered && ((query == StateQuery::StayOnHidWhenNonZero) == (reply[3] != 0));
  if (stays) return true;
  // Closing the handles and clearing the product id is what lets the persistent-store path run
  // without a target product.
  wizard->CloseDeviceHandles();
  wizard->m_productId = 0;
  return false;
}

// The persistent-store path through the DFU engine.
int CDialogDeviceRecognition::RecognizeOverPersistentStore(CDeviceSettings* target) {
  CWizard* wizard = GetMainDialog(this);
  // The handles are closed before the DFU engine runs, whether or not the state query has already
  // closed them.
  wizard->CloseDeviceHandles();
  PsRecognitionState state{wizard->m_productId,     wizard->m_usbStatus,    wizard->m_recognized,
                           wizard->m_deviceSettings, wizard->m_subPageCount, wizard->m_subPageKinds,
                           wizard->m_subPageIndex,   wizard->m_deviceState};
  const PsRecognitionOutcome outcome = RecognizeOverDfuEngine(state, target);
  // Kept for ShowSuccess, which turns a failed archive write into a failed-restore status.
  m_restoreWriteFailed = outcome.restoreWriteFailed;
  // Ending the busy state here means RecognizeDevice finds m_busy already 0.
  EndBusy();
  return outcome.result;
}

// The HID path of 0x6042 and 0x6838: identity, name and versions, the
// archived record after a restore, the address, the settings, then the
// hand-over. No failed exchange stops it; each leaves its default.
int CDialogDeviceRecognition::RecognizeOverHid(CDeviceSettings* target) {
  CWizard* wizard = GetMainDialog(this);
  const int productId = wizard->m_productId;
  HANDLE* handle = &wizard->m_hidHandle;
  HidDeviceState state{wizard->m_deviceState, wizard->m_deviceState2, wizard->m_speakerAccessory,
                       wizard->m_deviceVariant};
  // Fills the wizard's settings record and device state; the record's recognized id and firmware
  // version later choose the sub-pages in HandOverHidDevice.
  ReadHidIdentity(handle, productId, wizard->m_deviceSettings, state, QueryHidProbeCode(), QueryHidDeviceVariant());
  // The archived record is written only when the caller passed a target.
  if (target != nullptr) WriteRestoredRecordOverHid(handle, productId, *target);
  ReadHidAddress(handle, productId, wizard->m_deviceSettings);
  ReadHidSettings(handle, productId, wizard->m_deviceSettings);
  HandOverHidDevice();
  // The HID path reports success whatever its exchanges returned.
  return RECOGNITION_OK;
}

// Undoes the three steps that begin a recognition: it clears busy, refreshes the controls and
// shows the connect instructions again.
void CDialogDeviceRecognition::EndBusy() {
  CWizard* wizard = GetMainDialog(this);
  wizard->m_busy = 0;
  wizard->RefreshControls();
  ShowConnectInstructions();
}

void CDialogDeviceRecognition::HandOverHidDevice() {
  CWizard* wizard = GetMainDialog(this);
  wizard->m_recognized = 1;
  // On the HID path the USB status is the product id itself.
  wizard->m_usbStatus = wizard->m_productId;
  const CDeviceSettings& record = wizard->m_deviceSettings;
  // The settings sub-pages are chosen from the recognized id and the firmware version that
  // ReadHidIdentity stored.
  GetSettingsPages(record.m_recognizedId, record.m_firmware.major, record.m_firmware.minor, &wizard->m_subPageCount,
                   wizard->m_subPageKinds, &wizard->m_subPageIndex, wizard->m_deviceState);
  EndBusy();
}

// --- the outcome --------------------------------------------------------------------

int CDialogDeviceRecognition::ShowRecognitionOutcome(int result, BOOL showMessages) {
  // The table entry for the result decides whether anything is shown, whether a status or a box
  // comes first, and whether the wizard moves on.
  const RecognitionOutcome& outcome = OutcomeOf(result);
  // With messages off, such outcomes return without any status, box or page change.
  if (outcome.onlyWithMessages && !showMessages) return result;
  // Success shows no box; ShowSuccess chooses the page and the status.
  if (outcome.move == OutcomeMove::Success) {
    ShowSuccess(result);
    return result;
  }
  // The entry decides the order. With the status first, it is already visible while the modal box
  // waits; otherwise it appears only after the box closes.
  if (outcome.statusBeforeBox) {
    SetOutcomeStatus(outcome, result);
    if (outcome.box == OutcomeBox::Activation) ResetPage(1);
    ShowOutcomeBox(outcome.box, result);
  } else {
    ShowOutcomeBox(outcome.box, result);
    SetOutcomeStatus(outcome, result);
  }
  // The move to device selection happens only after the box has been closed.
  if (outcome.move == OutcomeMove::Welcome) GetMainDialog(this)->EnterDeviceSelectionPage();
  return result;
}

void CDialogDeviceRecognition::SetOutcomeStatus(const RecognitionOutcome& outcome, int result) {
  // An outcome without a status leaves the current status text untouched.
  if (outcome.status == OutcomeStatus::None) return;
  CWizard* wizard = GetMainDialog(this);
  // The text is stored for every interface language before the status is shown.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    wizard->SetStatusText(OutcomeStatusText(result, wizard->m_currentPage, wizard->m_usbStatus, language), language);
  }
  wizard->ShowStatus(wizard->GetStatusText(), outcome.warning ? TRUE : FALSE);
}

void CDialogDeviceRecognition::ShowOutcomeBox(OutcomeBox box, int result) {
  if (box == OutcomeBox::None) return;
  CWizard* wizard = GetMainDialog(this);
  CString modelName;
  GetModelName(modelName, wizard->m_productId, FALSE);
  const OutcomeBoxContent content = OutcomeBoxOf(box, result, modelName, wizard->m_language);
  const CString ok = TextOk(wizard->m_language);
  const CString email = TextSendEmail(wizard->m_language);
  CDialogMessageBox message(wizard);
  message.SetMessage(content.text, content.symbol, content.offersEmail ? &email : nullptr, &ok, &content.size);
  // The support email opens only when the box offered the email button; an IDCANCEL from a box
  // without that button does nothing.
  if (message.DoModal() == IDCANCEL && content.offersEmail) OpenSupportEmail(*wizard);
}

void CDialogDeviceRecognition::ShowSuccess(int result) {
  CWizard* wizard = GetMainDialog(this);
  const bool bootForm = IsFirmwareManagementUsbStatus(wizard->m_usbStatus);
  // Values above 100 encode a page to go back to. For example, 103 goes to page 3, and a boot-form
  // status then gets its return text shown as a warning.
  if (m_returnPage > 100) {
    wizard->GoToPage(m_returnPage - 100);
    if (!bootForm) return;  // the page entry's own status stays
    for (int language = 0; language < kUiLanguageCount; ++language) {
      wizard->SetStatusText(BootFormReturnStatusText(wizard->m_currentPage, wizard->m_usbStatus, language),
                            language);
    }
    wizard->ShowStatus(wizard->GetStatusText(), TRUE);
    return;
  }
  // This relies on the five page constants being consecutive and in the order of kEntries:
  // PAGE_FIRMWARE_UPDATE + 2, for example, calls EnterDeviceSettingPage.
  if (m_returnPage >= PAGE_FIRMWARE_UPDATE && m_returnPage <= PAGE_SETTING_SPEED_DIAL) {
    using Entry = void (CWizard::*)(BOOL);
    const bool restoreFailed = m_restoreWriteFailed;
    constexpr Entry kEntries[] = {&CWizard::EnterFirmwareUpdatePage, &CWizard::EnterFirmwareRestorePage,
                                  &CWizard::EnterDeviceSettingPage, &CWizard::EnterDeviceSettingSecondPage,
                                  &CWizard::EnterDeviceSettingSpeedDialPage};
    const int page = m_returnPage;
    (wizard->*kEntries[page - PAGE_FIRMWARE_UPDATE])(FALSE);
    // The archived settings did not all reach the device: the restore failed.
    for (int language = 0; language < kUiLanguageCount; ++language) {
      // A failed write reads "<failed>. <try again>" and is shown as a warning; otherwise the
      // page's succeeded text is shown.
      wizard->SetStatusText(restoreFailed ? CString::Formatted(L"%s. %s",
                                                               StatusTextFailed(page, wizard->m_usbStatus, language),
                                                               StatusTextTryAgain(language))
                                          : StatusTextSucceeded(page, wizard->m_usbStatus, language),
                            language);
    }
    wizard->ShowStatus(wizard->GetStatusText(), restoreFailed ? TRUE : FALSE);
    return;
  }
  // Any other return page ends on the firmware update page with the result's success text, shown
  // as a warning only for a boot-form USB status.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    wizard->SetStatusText(SuccessStatusText(result, wizard->m_currentPage, wizard->m_usbStatus, language), language);
  }
  wizard->EnterFirmwareUpdatePage(FALSE);
  wizard->ShowStatus(wizard->GetStatusText(), bootForm ? TRUE : FALSE);
}
