/*
 * Holds the behaviour the settings pages share: entering a page fills the working copy and the
 * DEFAULT snapshot from the wizard's device record, and SAVE runs a page-supplied write inside a
 * common busy, success and failure frame. After a successful save the record takes the working
 * copy and the device is recognised again. After a failure the page reverts and the wizard leaves
 * for device selection. A pending page, or kPendingClose, set before SAVE or a discard decides
 * where the wizard goes next. Control access goes through a per-page cache of window handles.
 */
#include "pages/settings/settings_page_base.h"

#include "model/legacy_layouts.h"
#include "pages/control_places.h"
#include "pages/message_box.h"
#include "pages/settings/common_row_placement.h"
#include "pages/wizard.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/window.h"
#include "text/common_words.h"
#include "text/status_texts.h"

namespace {

constexpr SIZE kFailureBoxSize{400, 165};
constexpr COLORREF kNoteColour = RGB(255, 0, 0);

}  // namespace

void CSettingsPageBase::EnterPage() {
  CWizard* wizard = GetMainDialog(this);
  // The working copy is taken from the record before the snapshot, so DEFAULT is derived from what
  // the device holds now.
  m_settings.CopyFrom(wizard->m_deviceSettings, TRUE);
  m_makeSnapshot(&m_snapshot, &m_settings);
  wizard->m_progress = -1;
  wizard->m_subPageIndex = wizard->FindSubPageIndex(m_pageNumber);
  RefreshValues();
  RefreshControls();
}

void CSettingsPageBase::PlaceDefaultAndCancel(int defaultId, int cancelId) {
  CWnd* const buttons[] = {GetDlgItem(defaultId), GetDlgItem(cancelId)};
  if (buttons[0] == nullptr || buttons[1] == nullptr) return;
  // The template's places are taken only on the first call, before any placement moves the
  // buttons, so a product without a band can always return them home.
  if (!m_buttonHomesKnown) {
    for (int i = 0; i < 2; ++i) m_buttonHomes[i] = RectIn(*this, *buttons[i]);
    m_buttonHomesKnown = true;
  }
  const CWizard* wizard = GetMainDialog(this);
  ButtonBand band{};
  // A legacy layout's band takes precedence; the grid's band is asked for only when the product
  // has no legacy layout.
  if (const LegacyLayout* layout = FindLegacyLayout(wizard->m_productId, wizard->m_deviceSettings)) {
    band = ButtonBand{layout->rowCount, layout->margin};
  } else if (!FindGridButtonBand(wizard->m_productId, wizard->m_deviceSettings, &band)) {
    for (int i = 0; i < 2; ++i) buttons[i]->MoveWindow(&m_buttonHomes[i]);
    return;
  }
  RECT page;
  GetWindowRect(&page);
  // Row 0 of the band, the same row on every sub-page.
  for (CWnd* button : buttons) PlaceControlInRow(page, band.rowCount, band.margin, 0, button);
}

BOOL CSettingsPageBase::IsModified() { return m_settings.IsDifferentFrom(GetMainDialog(this)->m_deviceSettings, TRUE); }

void CSettingsPageBase::WriteToDevice() {
  // The base page writes nothing and reports success, so SAVE still refreshes the record and
  // recognises the device again.
  SaveWith([](const CDeviceSettings&) { return true; });
}

void CSettingsPageBase::SaveWith(const std::function<bool(const CDeviceSettings&)>& write) {
  CWizard* wizard = GetMainDialog(this);
  // The pending close is cleared before the write. On success the page ends the program; on
  // failure nothing pending is left behind.
  const bool closing = m_pendingPage == kPendingClose;
  if (closing) m_pendingPage = 0;
  wizard->ShowStatus(wizard->MakeBusyStatus(), FALSE);
  wizard->m_busy = 1;
  wizard->RefreshControls();
  RefreshControls();
  // A test hook set in m_writeForTests replaces the device write entirely.
  const bool saved = m_writeForTests ? m_writeForTests(m_settings) : write(m_settings);
  if (saved) {
    wizard->m_busy = 0;
    wizard->RefreshControls();
    RefreshControls();
    // The record takes the working copy only after the write succeeded, so IsModified reports no
    // changes afterwards.
    wizard->m_deviceSettings.CopyFrom(m_settings, FALSE);
    if (closing) {
      // The close goes on as the "X" button's (IDOK), with nothing unsaved now.
      wizard->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      return;
    }
    // A pending page is passed as its number plus 100, for example 7 becomes 107, and with none
    // pending the current page is recognised again.
    wizard->EnterDeviceRecognitionPage(FALSE, nullptr,
                                       m_pendingPage != 0 ? m_pendingPage + 100 : wizard->m_currentPage);
    return;
  }
  // A failed save that the close asked for keeps the working copy, so the changes survive.
  if (!closing) RevertToRecord();
  // The failure status is built for every UI language, so switching language later still shows it.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    wizard->SetStatusText(
        CString::Formatted(L"%s. %s", StatusTextFailed(wizard->m_currentPage, wizard->m_usbStatus, language),
                           StatusTextNotRecognizedDevice(language)),
        language);
  }
  wizard->ShowStatus(wizard->GetStatusText(), TRUE);
  wizard->m_busy = 0;
  wizard->RefreshControls();
  RefreshControls();
  const CString ok = TextOk(wizard->m_language);
  CDialogMessageBox box(wizard);
  box.SetMessage(MessageTextDeviceNotConnected(wizard->m_language), 1, nullptr, &ok, &kFailureBoxSize);
  box.DoModal();
  // The wizard leaves for device selection only after the modal box is dismissed.
  if (!closing) wizard->EnterDeviceSelectionPage();
}

SettingsWriteTarget CSettingsPageBase::WriteTarget() {
  CWizard* wizard = GetMainDialog(this);
  return {wizard->m_productId, wizard->m_usbStatus, &wizard->m_hidHandle, &wizard->m_hidHandle2};
}

void CSettingsPageBase::RevertToRecord() {
  CWizard* wizard = GetMainDialog(this);
  m_settings.CopyFrom(wizard->m_deviceSettings, FALSE);
  wizard->RefreshControls();
  RefreshValues();
  RefreshControls();
}

// Only the control with noteId gets red text on a hollow brush; every other control keeps the
// brush passed in.
HBRUSH CSettingsPageBase::ColourNote(HBRUSH brush, CDC* dc, CWnd* wnd, int noteId) {
  if (wnd == nullptr || wnd->GetDlgCtrlID() != noteId) return brush;
  dc->SetTextColor(kNoteColour);
  return ToBrush(GetStockObject(HOLLOW_BRUSH));
}

void CSettingsPageBase::DiscardChangesAndLeave() {
  CWizard* wizard = GetMainDialog(this);
  // A whole-object assignment from the record rather than CopyFrom, before the typed values are
  // dropped, so the fields show the record.
  m_settings = wizard->m_deviceSettings;
  DropTypedValues();
  // m_currentPage keeps the value as stored, while GoToPage gets the plus-100 offset removed, for
  // example 107 becomes 7.
  wizard->m_currentPage = m_pendingPage;
  wizard->GoToPage(m_pendingPage > 100 ? m_pendingPage - 100 : m_pendingPage);
}

// A window handle is never given to another window, so a kept one that is
// still a child of the page is still that control.
HWND CSettingsPageBase::Item(int id) const {
  // Id 0 is never looked up, so rows without a control cost nothing.
  if (id == 0) return nullptr;
  const auto kept = m_items.find(id);
  // A kept handle is trusted only while its parent is still this page; otherwise the id is looked
  // up again and the cache entry replaced.
  if (kept != m_items.end() && ::GetParent(kept->second) == GetSafeHwnd()) return kept->second;
  const HWND found = ::GetDlgItem(GetSafeHwnd(), id);
  if (found != nullptr) m_items[id] = found;
  return found;
}

// The same text again is no change: the control is not repainted.
void CSettingsPageBase::SetCaption(int id, const CString& text) {
  const HWND control = Item(id);
  if (control == nullptr) return;
  CString current;
  CWnd::FromHandle(control)->GetWindowText(current);
  // Comparing first also prevents edit controls from sending an EN_CHANGE when the text is
  // unchanged.
  if (current != text) ::SetWindowTextW(control, text);
}

void CSettingsPageBase::ShowControl(int id, BOOL show) {
  if (const HWND control = Item(id)) ::ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

void CSettingsPageBase::EnableControl(int id, BOOL enable) {
  if (const HWND control = Item(id)) ::EnableWindow(control, enable);
}

void CSettingsPageBase::HideControl(int id) {
  // Checked here as well as in Item, so 0 returns at once without the show and enable calls.
  if (id == 0) return;
  ShowControl(id, FALSE);
  EnableControl(id, FALSE);
}

void CSettingsPageBase::SetCheck(int id, BOOL check) { CheckDlgButton(id, check ? BST_CHECKED : BST_UNCHECKED); }

// The wizard is refreshed after the checks change so its SAVE reflects the new selection.
void CSettingsPageBase::CheckOnly(int id, std::span<const int> group) {
  for (const int member : group) SetCheck(member, member == id);
  GetMainDialog(this)->RefreshControls();
}
