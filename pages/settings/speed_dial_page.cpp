/*
 * Runs the speed dial settings page: number fields edited into the working copy, DEFAULT and
 * CANCEL buttons, and a red note. Typing is filtered and cut to the allowed length as it happens.
 * On one product the whole page is disabled while a feature bit in the working copy is clear.
 * Unlike the base page, it counts only the speed dial numbers as modified, and SAVE writes them
 * through the base page's SaveWith frame.
 */
#include "pages/settings/speed_dial_page.h"

#include "device/speed_dial_write.h"
#include "model/speed_dial_routes.h"
#include "pages/bold_font.h"
#include "pages/wizard.h"
#include "platform/ui/message_map.h"
#include "res/resource_ids.h"
#include "text/common_words.h"
#include "text/radio_page_texts.h"

namespace {

constexpr int kGatedProduct = 0x3136;
constexpr WORD kSmartphoneConnectionBit = 0x200;

// The one product whose numbers follow the Smartphone Connection feature, from
// firmware 1.2 on: true while the feature is off.
bool NumbersInactive(int productId, const CDeviceSettings& device, const CDeviceSettings& working) {
  // Firmware is read from the device record, but the feature bit from the working copy, so turning
  // the feature on or off elsewhere without saving already changes this page.
  return productId == kGatedProduct && device.CompareFirmwareVersion2(1, 2) >= 0 &&
         (working.GetExtraFeatureWord() & kSmartphoneConnectionBit) == 0;
}

int IndexOfNumberField(UINT id) {
  for (int i = 0; i < kSpeedDialCount; ++i) {
    // The edit control id is matched against each row's number field id. An id that is not a
    // number field gives -1 and is ignored by the caller.
    if (static_cast<int>(id) == kSpeedDialRowIds[i].number) return i;
  }
  return -1;
}

}  // namespace

CDialogDeviceSettingSpeedDial::CDialogDeviceSettingSpeedDial(CWnd* parent)
    : CSettingsPageBase(IDD_SPEED_DIAL_PAGE, 7, MakeDefaultSpeedDial, parent) {}

BOOL CDialogDeviceSettingSpeedDial::OnInitDialog() {
  CSettingsPageBase::OnInitDialog();
  // The bold font is applied to every child control when it can be created; otherwise the
  // template's fonts stay.
  if (CreateBoldFont(m_boldFont, *this)) {
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
      child->SetFont(&m_boldFont, FALSE);
    }
  }
  return TRUE;
}

HBRUSH CDialogDeviceSettingSpeedDial::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  return ColourNote(CSettingsPageBase::OnCtlColor(dc, wnd, ctlColor), dc, wnd, IDC_SPEED_DIAL_NOTE);
}

bool CDialogDeviceSettingSpeedDial::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  using Self = CDialogDeviceSettingSpeedDial;
  static const MessageMap<Self> map = {
      OnCommandId<Self>(IDC_SPEED_DIAL_DEFAULT, BN_CLICKED, &Self::OnDefaultButton),
      OnCommandId<Self>(IDC_SPEED_DIAL_CANCEL, BN_CLICKED, &Self::OnCancelButton),
      OnCommandRange<Self>(kSpeedDialRowIds[0].number, kSpeedDialRowIds[2].number, EN_CHANGE, &Self::OnNumberChanged),
  };
  return map.Dispatch(this, message, wParam, lParam, result) ||
         CSettingsPageBase::DispatchMessageMap(message, wParam, lParam, result);
}

void CDialogDeviceSettingSpeedDial::RefreshValues() {
  PlaceDefaultAndCancel(IDC_SPEED_DIAL_DEFAULT, IDC_SPEED_DIAL_CANCEL);
  for (int i = 0; i < kSpeedDialCount; ++i) SetCaption(kSpeedDialRowIds[i].number, m_settings.m_speedDial[i]);
}

void CDialogDeviceSettingSpeedDial::RefreshControls() {
  CWizard* wizard = GetMainDialog(this);
  const int language = wizard->m_language;
  // Redrawing is held off during the many caption and enable changes, then the whole page is
  // repainted once.
  SetRedraw(FALSE);
  SetCaption(IDC_SPEED_DIAL_DEFAULT, TextDefault(language));
  SetCaption(IDC_SPEED_DIAL_CANCEL, TextCancel(language));
  for (int i = 0; i < kSpeedDialCount; ++i) {
    SetCaption(kSpeedDialRowIds[i].label, CString::Formatted(L"%s %d", g_textSpeedDial.At(language, 0), i + 1));
    // Number fields are locked while the wizard is busy or its sub-page list is open.
    EnableControl(kSpeedDialRowIds[i].number, !(wizard->m_busy || wizard->m_subPageListOpen));
  }
  const bool inactive = NumbersInactive(wizard->m_productId, wizard->m_deviceSettings, m_settings);
  for (int i = 0; i < kSpeedDialCount; ++i) {
    EnableControl(kSpeedDialRowIds[i].label, !inactive);
    // The inactive state overrides the busy check, disabling the fields even when the wizard is
    // idle.
    if (inactive) EnableControl(kSpeedDialRowIds[i].number, FALSE);
  }
  EnableControl(IDC_SPEED_DIAL_DEFAULT, !inactive);
  EnableControl(IDC_SPEED_DIAL_CANCEL, !inactive);
  EnableControl(IDC_SPEED_DIAL_NOTE, inactive);
  if (inactive) {
    SetCaption(IDC_SPEED_DIAL_NOTE, g_textSpeedDialInactiveNote.At(language, 0));
  } else if (wizard->m_productId == kGatedProduct) {
    SetCaption(IDC_SPEED_DIAL_NOTE, L"");
  }
  SetRedraw(TRUE);
  Invalidate(TRUE);
}

// Only the numbers count, so other differences in the working copy do not mark this page modified.
BOOL CDialogDeviceSettingSpeedDial::IsModified() {
  const CDeviceSettings& record = GetMainDialog(this)->m_deviceSettings;
  for (int i = 0; i < kSpeedDialCount; ++i) {
    if (m_settings.m_speedDial[i] != record.m_speedDial[i]) return TRUE;
  }
  return FALSE;
}

void CDialogDeviceSettingSpeedDial::WriteToDevice() {
  const CDeviceSettings& recorded = GetMainDialog(this)->m_deviceSettings;
  SaveWith([this, &recorded](const CDeviceSettings& working) {
    return WriteSpeedDialNumbers(WriteTarget(), recorded, working);
  });
}

void CDialogDeviceSettingSpeedDial::OnNumberChanged(UINT id) {
  const int index = IndexOfNumberField(id);
  if (index >= 0) OnNumberChanged(index);
}

void CDialogDeviceSettingSpeedDial::OnNumberChanged(int index) {
  auto* field = static_cast<CEdit*>(GetDlgItem(kSpeedDialRowIds[index].number));
  CString& number = m_settings.m_speedDial[index];
  field->GetWindowText(number);
  int start = 0;
  int end = 0;
  field->GetSel(start, end);
  // Worked example: "12a3" with the caret at 3 filters to "123". The selection then moves back one
  // place to 2, which matches a single removed character.
  const CString kept = FilterSpeedDialNumber(number);
  if (kept.GetLength() != number.GetLength()) {
    number = kept;
    // Refresh writes the number back into the field via SetCaption. The EN_CHANGE that follows
    // finds nothing more to remove or cut, so the recursion ends there.
    Refresh();
    field->SetSel(start - 1, end - 1);
    field->SendMessage(EM_SCROLLCARET, 0, 0);
  } else if (number.GetLength() > kSpeedDialLength) {
    number = number.Left(kSpeedDialLength);
    Refresh();
    field->SetSel(start, end);
    field->SendMessage(EM_SCROLLCARET, 0, 0);
  }
  // The wizard is refreshed so its SAVE follows the modified state.
  GetMainDialog(this)->RefreshControls();
  field->Invalidate(TRUE);
}

void CDialogDeviceSettingSpeedDial::OnDefaultButton() {
  CWizard* wizard = GetMainDialog(this);
  // DEFAULT is ignored while the wizard is busy or the sub-page list is open, the same states that
  // lock the fields.
  if (wizard->m_busy || wizard->m_subPageListOpen) return;
  m_settings.CopyFrom(m_snapshot, FALSE);
  wizard->RefreshControls();
  Refresh();
}

// CANCEL takes back every unsaved number by returning to the device's record.
void CDialogDeviceSettingSpeedDial::OnCancelButton() { RevertToRecord(); }

void CDialogDeviceSettingSpeedDial::Refresh() {
  RefreshValues();
  RefreshControls();
}
