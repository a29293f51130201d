// The DEVICE SETTING page's fixed rows: their values from the working copy,
// their places one under the other, and what their buttons, lists and
// seconds field change.
#include <algorithm>

#include "model/legacy_layouts.h"
#include "model/legacy_switches.h"
#include "model/product_catalogue.h"
#include "pages/message_box.h"
#include "pages/settings/common_row_placement.h"
#include "pages/settings/device_setting_page.h"
#include "pages/settings/legacy_row_controls.h"
#include "pages/support_email.h"
#include "pages/wizard.h"
#include "res/resource_ids.h"
#include "text/common_words.h"
#include "text/help_texts_1.h"

namespace {

constexpr int kTimeoutMin = 3;
constexpr int kTimeoutMax = 60;
// The veilmix list stores 10 less the chosen entry.
constexpr int kVeilmixTop = 10;
constexpr SIZE kRestartNoteBoxSize{510, 160};

}  // namespace

// All values are set before the first control moves; the grid is built last.
void CDialogDeviceSetting::RefreshValues() {
  SetLegacyChecks();
  PlaceLegacyRows();
  BuildSettingsGrid();
}

// Every pair the product's rows show, and the gain and time-out, from the
// working copy; nothing moves yet.
void CDialogDeviceSetting::SetLegacyChecks() {
  CWizard* wizard = GetMainDialog(this);
  const LegacyLayout* layout = FindLegacyLayout(wizard->m_productId, wizard->m_deviceSettings);
  if (layout == nullptr) return;
  for (const LegacyPlacement& placement : layout->rows) {
    const LegacyRowControls& controls = ControlsOf(placement.row);
    const LegacySwitch* position = FindLegacySwitch(placement.row, wizard->m_productId);
    if (position == nullptr || controls.enable == 0) continue;
    const bool enabled = IsLegacySwitchEnabled(*position, m_settings);
    SetCheck(controls.enable, enabled);
    SetCheck(controls.disable, !enabled);
  }
  if (ShowsLegacyRow(*layout, LegacyRow::RadioTransmitGain)) {
    const int index = RadioGainToIndex(m_settings.m_radioTransmitGain);
    for (const GainButton& button : kGainButtons) SetCheck(button.id, RadioGainToIndex(button.gain) == index);
  }
  if (ShowsLegacyRow(*layout, LegacyRow::AudioChannelTimeout)) {
    // The field's change handler stores what the spin makes of it.
    const int timeout = m_settings.m_audioChannelTimeout;
    m_timeoutEdit.SetWindowText(CString::Formatted(L"%d", timeout));
    m_timeoutSpin.SetPos(std::clamp(timeout, kTimeoutMin, kTimeoutMax));
  }
}

// DEFAULT and CANCEL in row 0, the rows at theirs, the restart note at its
// own; a grid product's page places only the two buttons.
void CDialogDeviceSetting::PlaceLegacyRows() {
  CWizard* wizard = GetMainDialog(this);
  RECT band;
  GetWindowRect(&band);
  const auto place = [&](float rows, int margin, float row, int id) {
    if (CWnd* control = id != 0 ? GetDlgItem(id) : nullptr) PlaceControlInRow(band, rows, margin, row, control);
  };
  PlaceDefaultAndCancel(IDC_SETTING_DEFAULT, IDC_SETTING_CANCEL);
  const LegacyLayout* layout = FindLegacyLayout(wizard->m_productId, wizard->m_deviceSettings);
  if (layout == nullptr) return;
  const float rows = layout->rowCount;
  const int margin = layout->margin;
  for (const LegacyPlacement& placement : layout->rows) {
    if (placement.position == kNotMoved) continue;
    const LegacyRowControls& controls = ControlsOf(placement.row);
    for (const int id : {controls.label, controls.enable, controls.disable, controls.help}) {
      place(rows, margin, placement.position, id);
    }
  }
  for (const int id : kRestartNoteControls) place(rows, margin, layout->noteRow, id);
}

// --- what the fixed rows' controls change ---------------------------------------------

bool CDialogDeviceSetting::Blocked() {
  const CWizard* wizard = GetMainDialog(this);
  return wizard->m_busy || wizard->m_subPageListOpen;
}

void CDialogDeviceSetting::OnLegacyButton(UINT id) {
  const int button = static_cast<int>(id);
  if (button == IDC_SETTING_MORE) return;
  if (Blocked()) return;
  if (button == IDC_RESTART_NOTE_BUTTON) return ShowRestartNote();
  if (FindLegacyHelp(button) != nullptr) return ShowLegacyHelp(button);
  const int productId = GetMainDialog(this)->m_productId;
  for (const LegacyRowControls& row : LegacyRowControlTable()) {
    if (button != row.enable && button != row.disable) continue;
    const LegacySwitch* position = FindLegacySwitch(row.row, productId);
    if (position == nullptr) return;
    SetLegacySwitch(*position, m_settings, button == row.enable);
    const int pair[] = {row.enable, row.disable};
    return CheckOnly(button, pair);
  }
  for (const GainButton& gain : kGainButtons) {
    if (button != gain.id) continue;
    m_settings.m_radioTransmitGain = gain.gain;
    const int triple[] = {kGainButtons[0].id, kGainButtons[1].id, kGainButtons[2].id};
    return CheckOnly(button, triple);
  }
}

void CDialogDeviceSetting::OnMotionListChange() {
  if (Blocked()) return;
  m_settings.SetMotionSensorSensitivityW3(m_motionList.GetCurSel() + 1);
  GetMainDialog(this)->RefreshControls();
}

void CDialogDeviceSetting::OnVeilmixListChange() {
  if (Blocked()) return;
  m_settings.SetWord0(kVeilmixTop - m_veilmixList.GetCurSel());
  GetMainDialog(this)->RefreshControls();
}

// The spin reads the field; a number it cannot take is kept within its range.
void CDialogDeviceSetting::OnTimeoutEditChange() {
  if (m_timeoutSpin.GetSafeHwnd() == nullptr) return;
  BOOL outside = FALSE;
  int seconds = m_timeoutSpin.GetPos32(&outside);
  if (outside) {
    CString text;
    m_timeoutEdit.GetWindowText(text);
    seconds = std::clamp(_wtoi(text), kTimeoutMin, kTimeoutMax);
  }
  m_settings.m_audioChannelTimeout = seconds;
  GetMainDialog(this)->RefreshControls();
}

void CDialogDeviceSetting::ShowLegacyHelp(int button) {
  const LegacyHelp* help = FindLegacyHelp(button);
  CWizard* wizard = GetMainDialog(this);
  const int language = wizard->m_language;
  CString modelName;
  GetModelName(modelName, wizard->m_productId, FALSE);
  const bool japaneseSize = language == kLanguageJapanese && help->japaneseSize.cx != 0;
  const SIZE size = japaneseSize ? help->japaneseSize : help->size;
  const CString ok = TextOk(language);
  const CString email = TextSendEmail(language);
  CDialogMessageBox box(wizard);
  box.SetMessage(help->text(language, modelName), 0, help->offersEmail ? &email : nullptr, &ok, &size);
  // Only the SEND Email button opens the address; Escape just closes the box.
  if (box.DoModal() == IDCANCEL && help->offersEmail) OpenSupportEmail(*wizard);
}

void CDialogDeviceSetting::ShowRestartNote() {
  CWizard* wizard = GetMainDialog(this);
  const int language = wizard->m_language;
  CString note;
  GetDlgItemText(IDC_RESTART_NOTE, note);
  const CString text = CString::Formatted(L"[%s]\n%s", TextPageTitle(wizard->m_currentPage, language), note);
  const CString ok = TextOk(language);
  CDialogMessageBox box(wizard);
  box.SetMessage(text, 0, nullptr, &ok, &kRestartNoteBoxSize);
  box.DoModal();
}
