// The page machine: page entries, BACK, NEXT, ACTION and the page buttons.
#include <algorithm>
#include <iterator>
#include <mutex>
#include <string>

#include "app/updater_dlg.h"
#include "model/product_catalogue.h"
#include "model/settings_entry.h"
#include "pages/message_box.h"
#include "pages/settings/settings_page_base.h"
#include "platform/diagnostics.h"
#include "platform/handles.h"
#include "res/resource_ids.h"
#include "text/common_captions.h"
#include "text/common_words.h"

namespace {

// --- actions of the buttons, by page ------------------------------------------

using WizardAction = void (*)(CUpdaterDlg&);

void ToWelcome(CUpdaterDlg& w) { w.EnterDeviceSelectionPage(); }
void ToRecognition(CUpdaterDlg& w) { w.EnterDeviceRecognitionPage(1, nullptr, 0); }
void ToFirmwareUpdate(CUpdaterDlg& w) { w.EnterFirmwareUpdatePage(1); }
void ToFirmwareRestore(CUpdaterDlg& w) { w.EnterFirmwareRestorePage(1); }
void ToSettingBasic(CUpdaterDlg& w) { w.EnterDeviceSettingPage(1); }
void ToSettingSecond(CUpdaterDlg& w) { w.EnterDeviceSettingSecondPage(1); }
void ToSettingSpeedDial(CUpdaterDlg& w) { w.EnterDeviceSettingSpeedDialPage(1); }

void NextFromWelcome(CUpdaterDlg& w) {
  w.m_productId = kDefaultTargetProduct;
  w.EnterDeviceRecognitionPage(1, nullptr, 0);
}

// NEXT on page 2: recognition with its messages; on success it moves on itself.
void NextFromRecognition(CUpdaterDlg& w) { w.m_recognitionPage.RecognizeDevice(nullptr, TRUE); }

void NextFromFirmwarePages(CUpdaterDlg& w) {
  if (w.NextLeadsToWelcome()) {
    w.EnterDeviceSelectionPage();
  } else if (SettingsEntryFor(w.m_productId, w.m_deviceSettings) == SettingsEntry::SpeedDial) {
    w.EnterDeviceSettingSpeedDialPage(1);
  } else {
    w.EnterDeviceSettingPage(1);
  }
}

void DeviceSettingButton(CUpdaterDlg& w) {
  switch (SettingsEntryFor(w.m_productId, w.m_deviceSettings)) {
    case SettingsEntry::None: return;
    case SettingsEntry::Basic: w.EnterDeviceSettingPage(1); return;
    case SettingsEntry::SpeedDial: w.EnterDeviceSettingSpeedDialPage(1); return;
    case SettingsEntry::BasicThenFocus: {
      // Only when the button entered the page: a fallback leaves another page
      // current, and the save question over unsaved settings (the page shown
      // asks too) leaves the focus where the user is, or to the page entered
      // once the question is answered.
      CSettingsPageBase* shown = w.SettingsPage(w.m_currentPage);
      const bool asks = shown != nullptr && shown->HasUnsavedChanges() == 1;
      w.EnterDeviceSettingPage(1);
      if (!asks && w.m_currentPage == PAGE_SETTING_BASIC && w.m_settingPage.m_grid.GetSafeHwnd() != nullptr) {
        w.m_settingPage.m_grid.SetFocus();
      }
      return;
    }
  }
}

void StartUpdate(CUpdaterDlg& w) { w.m_updatePage.StartUpdate(); }
void StartRestore(CUpdaterDlg& w) { w.m_restorePage.StartRestore(); }
void SaveCurrentSettingsPage(CUpdaterDlg& w) {
  CSettingsPageBase* page = w.SettingsPage(w.m_currentPage);
  if (page->TakeTypedValues()) page->WriteToDevice();
}

// What NEXT, BACK and ACTION do on each page, and how GoToPage enters it.
struct PageRow {
  WizardAction next;
  WizardAction back;
  WizardAction action;
  WizardAction goTo;
};
constexpr PageRow kPageRows[] = {
    /* 0 none */ {nullptr, nullptr, nullptr, nullptr},
    /* 1 WELCOME */ {NextFromWelcome, nullptr, nullptr, ToWelcome},
    /* 2 DEVICE RECOGNITION */ {NextFromRecognition, ToWelcome, nullptr, ToRecognition},
    /* 3 FIRMWARE UPDATE */ {NextFromFirmwarePages, ToRecognition, StartUpdate, ToFirmwareUpdate},
    /* 4 FIRMWARE RESTORE */ {NextFromFirmwarePages, ToRecognition, StartRestore, ToFirmwareRestore},
    /* 5 DEVICE SETTING */ {ToWelcome, ToFirmwareUpdate, SaveCurrentSettingsPage, ToSettingBasic},
    /* 6 FM radio presets */ {ToWelcome, ToFirmwareUpdate, SaveCurrentSettingsPage, ToSettingSecond},
    /* 7 speed dial */ {ToWelcome, ToFirmwareUpdate, SaveCurrentSettingsPage, ToSettingSpeedDial},
};
static_assert(std::size(kPageRows) == PAGE_SETTING_SPEED_DIAL + 1);

void RunForPage(CUpdaterDlg& w, int page, WizardAction PageRow::*column) {
  if (page < 0 || page >= static_cast<int>(std::size(kPageRows))) return;
  if (const WizardAction action = kPageRows[page].*column) action(w);
}

// The page buttons (1020 and 1024 share the handlers of 1009 and 1010).
struct PageButtonRow {
  int controlId;
  WizardAction action;
};
constexpr PageButtonRow kPageButtons[] = {
    {IDC_PAGE_WELCOME, ToWelcome},
    {IDC_PAGE_RECOGNITION, ToRecognition},
    {IDC_PAGE_UPDATE, ToFirmwareUpdate},
    {IDC_PAGE_RESTORE, ToFirmwareRestore},
    {IDC_PAGE_SETTING, DeviceSettingButton},
};

// Navigation and actions do nothing while work runs or the sub-page list is open.
bool NavigationInert(const CUpdaterDlg& w) { return w.m_busy || w.m_subPageListOpen; }

// A box that was up while the wizard's window went away returns into code
// that would enter a page: its pages are gone, so nothing is entered.
bool WizardGone(const CUpdaterDlg& w) { return w.GetSafeHwnd() == nullptr; }

void RunPageButton(CUpdaterDlg& w, int controlId) {
  if (NavigationInert(w)) return;
  for (const PageButtonRow& row : kPageButtons) {
    if (row.controlId == controlId) row.action(w);
  }
}

// The settings sub-page kind each settings page shows.
struct PageKindRow {
  int page;
  int kind;
};
constexpr PageKindRow kPageKinds[] = {
    {PAGE_SETTING_BASIC, SUBPAGE_BASIC},
    {PAGE_SETTING_SECOND, SUBPAGE_SECOND},
    {PAGE_SETTING_SPEED_DIAL, SUBPAGE_SPEED_DIAL},
};

// Route workers close the handles too (see CloseDeviceHandles).
std::mutex g_deviceHandleMutex;

}  // namespace

// --- page entries --------------------------------------------------------------

// Leaving a settings page that holds unsaved changes: the user chooses to
// save or to drop them, and the settings page completes the move itself; a
// question closed without an answer keeps the page and its changes.
bool CUpdaterDlg::AskToSaveChanges(int entering, std::initializer_list<int> settingsPages) {
  if (std::find(settingsPages.begin(), settingsPages.end(), m_currentPage) == settingsPages.end()) return false;
  CSettingsPageBase* leaving = SettingsPage(m_currentPage);
  if (leaving == nullptr) return false;
  leaving->m_pendingPage = entering;
  if (leaving->HasUnsavedChanges() != 1) return false;

  switch (AskSaveQuestion()) {
    case SaveAnswer::Save:
      // A typed value the page refuses keeps the page, as no answer does.
      if (leaving->TakeTypedValues()) {
        leaving->WriteToDevice();
      } else {
        StayOnSettingsPage(*leaving);
      }
      break;
    case SaveAnswer::Discard: leaving->DiscardChangesAndLeave(); break;
    case SaveAnswer::Stay: StayOnSettingsPage(*leaving); break;
  }
  return true;
}

// Only NO drops the changes: Escape and the box's own close are no answer.
CUpdaterDlg::SaveAnswer CUpdaterDlg::AskSaveQuestion() {
  const CString no = ::TextNo(m_language);
  const CString yes = ::TextYes(m_language);
  const SIZE size{400, 130};
  CDialogMessageBox question(this);
  question.SetMessage(MessageTextSaveSettingChanges(), 0, &no, &yes, &size);
  switch (question.DoModal()) {
    case IDOK: return SaveAnswer::Save;
    case IDCANCEL: return SaveAnswer::Discard;
    default: return SaveAnswer::Stay;
  }
}

// The move is cancelled: the sub-page the user picked on the way is forgotten
// and the page shows again if the sub-page list had hidden it.
void CUpdaterDlg::StayOnSettingsPage(CSettingsPageBase& page) {
  page.m_pendingPage = 0;
  m_subPageIndex = FindSubPageIndex(m_currentPage);
  m_subPageListOpen = 0;
  RestoreFrame();
}

bool CUpdaterDlg::ReadyToClose() {
  if (m_busy || m_subPageListOpen) return false;
  CSettingsPageBase* page = SettingsPage(m_currentPage);
  if (page == nullptr || page->HasUnsavedChanges() != 1) return true;
  switch (AskSaveQuestion()) {
    case SaveAnswer::Save:
      if (!page->TakeTypedValues()) return false;
      page->m_pendingPage = CSettingsPageBase::kPendingClose;
      page->WriteToDevice();
      return false;
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Stay: return false;
  }
  return false;
}

// Entering WELCOME or DEVICE RECOGNITION forgets the recognised device.
void CUpdaterDlg::ForgetDevice(int page) {
  m_currentPage = page;
  m_recognized = 0;
  ResetDeviceHandles();
  ResetSubPages();
  m_usbStatus = 0;
  // A fresh record, so nothing of the forgotten device (its id, versions,
  // name) stays behind in the words the defaults do not set.
  m_deviceSettings = CDeviceSettings();
  m_deviceSettings.SetDefaults(0, 0, 0);
}

void CUpdaterDlg::EnterDeviceSelectionPage() {
  if (WizardGone(*this)) return;
  if (AskToSaveChanges(PAGE_WELCOME, {PAGE_SETTING_BASIC, PAGE_SETTING_SECOND, PAGE_SETTING_SPEED_DIAL})) return;
  ForgetDevice(PAGE_WELCOME);
  ShowCurrentPage();
  m_welcomePage.EnterPage();
  UpdatePageStatus();
  RefreshControls();
}

void CUpdaterDlg::EnterDeviceRecognitionPage(BOOL updateStatus, CDeviceSettings* target, int returnPage) {
  if (WizardGone(*this)) return;
  if (AskToSaveChanges(PAGE_RECOGNITION, {PAGE_SETTING_BASIC, PAGE_SETTING_SECOND, PAGE_SETTING_SPEED_DIAL})) return;
  ForgetDevice(PAGE_RECOGNITION);
  if (m_productId == 0) {
    EnterDeviceSelectionPage();
    return;
  }
  ShowCurrentPage();
  m_recognitionPage.m_returnPage = returnPage;
  m_recognitionPage.ResetPage(0);
  if (updateStatus) UpdatePageStatus();
  RefreshControls();
  if (returnPage == 0) return;  // the user presses NEXT once the device is connected

  // Silent recognition; on success it enters the page of returnPage itself.
  const int result = m_recognitionPage.RecognizeDevice(target, FALSE);
  if (IsRetriedRecognitionResult(result)) {
    PostMessage(WM_COMMAND, MAKEWPARAM(IDC_NEXT, BN_CLICKED), reinterpret_cast<LPARAM>(m_nextButton.GetSafeHwnd()));
  }
}

// The guards of pages 3 to 7: a target product and a recognised device.
bool CUpdaterDlg::FallBackWithoutDevice() {
  if (m_productId == 0) {
    EnterDeviceSelectionPage();
    return true;
  }
  if (!m_recognized) {
    EnterDeviceRecognitionPage(1, nullptr, 0);
    return true;
  }
  return false;
}

void CUpdaterDlg::EnterFirmwareUpdatePage(BOOL updateStatus) {
  if (WizardGone(*this)) return;
  if (AskToSaveChanges(PAGE_FIRMWARE_UPDATE, {PAGE_SETTING_BASIC, PAGE_SETTING_SECOND, PAGE_SETTING_SPEED_DIAL})) {
    return;
  }
  m_currentPage = PAGE_FIRMWARE_UPDATE;
  if (FallBackWithoutDevice()) return;
  ShowCurrentPage();
  m_updatePage.ResetPage();
  if (updateStatus) UpdatePageStatus();
  RefreshControls();
}

void CUpdaterDlg::EnterFirmwareRestorePage(BOOL updateStatus) {
  if (WizardGone(*this)) return;
  if (AskToSaveChanges(PAGE_FIRMWARE_RESTORE, {PAGE_SETTING_BASIC, PAGE_SETTING_SECOND, PAGE_SETTING_SPEED_DIAL})) {
    return;
  }
  m_currentPage = PAGE_FIRMWARE_RESTORE;
  if (FallBackWithoutDevice()) return;
  ShowCurrentPage();
  m_restorePage.ResetPanel(updateStatus);
  if (updateStatus) UpdatePageStatus();
  RefreshControls();
}

void CUpdaterDlg::EnterSettingsPage(int page, BOOL updateStatus) {
  if (WizardGone(*this)) return;
  CSettingsPageBase* settingsPage = SettingsPage(page);
  if (settingsPage == nullptr) return;
  // The page shown asks too: entering it again reloads the record over the
  // user's changes.
  if (AskToSaveChanges(page, {PAGE_SETTING_BASIC, PAGE_SETTING_SECOND, PAGE_SETTING_SPEED_DIAL})) return;
  m_currentPage = page;
  settingsPage->m_pendingPage = 0;
  if (FallBackWithoutDevice()) return;
  ShowCurrentPage();
  settingsPage->EnterPage();
  if (updateStatus) UpdatePageStatus();
  RefreshControls();
}

void CUpdaterDlg::EnterDeviceSettingPage(BOOL updateStatus) { EnterSettingsPage(PAGE_SETTING_BASIC, updateStatus); }
void CUpdaterDlg::EnterDeviceSettingSecondPage(BOOL updateStatus) {
  EnterSettingsPage(PAGE_SETTING_SECOND, updateStatus);
}
void CUpdaterDlg::EnterDeviceSettingSpeedDialPage(BOOL updateStatus) {
  EnterSettingsPage(PAGE_SETTING_SPEED_DIAL, updateStatus);
}

void CUpdaterDlg::GoToPage(int page) {
  RunForPage(*this, page, &PageRow::goTo);
}

void CUpdaterDlg::ShowCurrentPage() {
  platform::Trace("job", "page " + std::to_string(m_currentPage));
  m_focusOnEntry = true;
  for (int page = PAGE_WELCOME; page <= PAGE_SETTING_SPEED_DIAL; ++page) PageDialog(page)->ShowWindow(SW_HIDE);
  if (CDialog* dialog = PageDialog(m_currentPage)) {
    m_pageFrame.SetBitmap(m_frameImage);
    dialog->EnableWindow(TRUE);
    dialog->ShowWindow(SW_SHOW);
  }
}

// --- device handles and the sub-page list -----------------------------------

void CUpdaterDlg::CloseDeviceHandles() {
  std::lock_guard lock(g_deviceHandleMutex);
  for (HANDLE* handle : {&m_hidHandle, &m_hidHandle2}) {
    if (*handle == nullptr) continue;
    CloseHandle(*handle);
    *handle = nullptr;
  }
}

// Closing clears both handles under the lock; nothing is written outside it.
void CUpdaterDlg::ResetDeviceHandles() { CloseDeviceHandles(); }

void CUpdaterDlg::ResetSubPages() {
  ClearSettingsPages(&m_subPageCount, m_subPageKinds, &m_subPageIndex);
  m_subPageListOpen = 0;
}

int CUpdaterDlg::FindSubPageIndex(int page) const {
  const auto row = std::find_if(std::begin(kPageKinds), std::end(kPageKinds),
                                [page](const PageKindRow& r) { return r.page == page; });
  if (row == std::end(kPageKinds)) return -1;
  const int count = std::min(m_subPageCount, kMaxSubPages);
  for (int index = 0; index < count; ++index) {
    if (m_subPageKinds[index] == row->kind) return index;
  }
  return -1;
}

// --- the buttons ---------------------------------------------------------------

void CUpdaterDlg::OnWelcomeButton() { RunPageButton(*this, IDC_PAGE_WELCOME); }
void CUpdaterDlg::OnRecognitionButton() { RunPageButton(*this, IDC_PAGE_RECOGNITION); }
void CUpdaterDlg::OnFirmwareUpdateButton() { RunPageButton(*this, IDC_PAGE_UPDATE); }
void CUpdaterDlg::OnFirmwareRestoreButton() { RunPageButton(*this, IDC_PAGE_RESTORE); }
void CUpdaterDlg::OnDeviceSettingButton() { RunPageButton(*this, IDC_PAGE_SETTING); }

void CUpdaterDlg::OnBackButton() {
  if (!NavigationInert(*this)) RunForPage(*this, m_currentPage, &PageRow::back);
}

void CUpdaterDlg::OnNextButton() {
  if (!NavigationInert(*this)) RunForPage(*this, m_currentPage, &PageRow::next);
}

void CUpdaterDlg::OnActionButton() {
  if (!NavigationInert(*this)) RunForPage(*this, m_currentPage, &PageRow::action);
}

bool CUpdaterDlg::NextLeadsToWelcome() const {
  return m_usbStatus >= kUsbStatusUpdateMode ||
         SettingsEntryFor(m_productId, m_deviceSettings) == SettingsEntry::None;
}
