// The FM radio presets page's handlers: the preset rows (check box, spin,
// typed frequency), the region, RDS AF, DEFAULT and CANCEL.
#include "model/fm_presets.h"
#include "pages/message_box.h"
#include "pages/settings/device_setting_second_page.h"
#include "pages/wizard.h"
#include "platform/ui/window.h"
#include "res/resource_ids.h"
#include "text/common_words.h"
#include "text/radio_page_texts.h"

namespace {

constexpr int kRows = CDialogDeviceSettingSecond::kPresetRows;
constexpr SIZE kPresetBoxSize{415, 130};
constexpr SIZE kHelpBoxSize{540, 195};
constexpr int kRdsGroup[] = {IDC_FM_RDS_ENABLE, IDC_FM_RDS_DISABLE};

// The row a control belongs to, and which of its controls it is.
enum class RowPart { None, Check, Text, Value };
struct RowControl {
  int row;
  RowPart part;
};
RowControl FindRowControl(UINT id) {
  for (int r = 0; r < kRows; ++r) {
    const FmPresetRowIds& ids = kFmPresetRowIds[r];
    if (static_cast<int>(id) == ids.check) return {r, RowPart::Check};
    if (static_cast<int>(id) == ids.text) return {r, RowPart::Text};
    if (static_cast<int>(id) == ids.value) return {r, RowPart::Value};
  }
  return {-1, RowPart::None};
}

void ShowMessage(CWnd* owner, const CString& text, int symbol, const SIZE& size, int language) {
  const CString ok = TextOk(language);
  CDialogMessageBox box(owner);
  box.SetMessage(text, symbol, nullptr, &ok, &size);
  box.DoModal();
}

}  // namespace

int& CDialogDeviceSettingSecond::Preset(int row) { return m_settings.m_words[kWordFmFirstPreset + row]; }
int CDialogDeviceSettingSecond::Region() const { return ConfinedFmRegion(m_settings.m_words[kWordFmRegion]); }

bool CDialogDeviceSettingSecond::Blocked() {
  const CWizard* wizard = GetMainDialog(this);
  return wizard->m_busy || wizard->m_subPageListOpen;
}

void CDialogDeviceSettingSecond::ShowPreset(int row) {
  const CString text = Preset(row) != 0 ? CString::Formatted(L"%0.1f", Preset(row) / 100.0)
                                        : g_textEmpty.At(GetMainDialog(this)->m_language, 0);
  m_presetEdits[row].SetWindowText(text);
  m_typedPresets[row] = false;
}

void CDialogDeviceSettingSecond::SetValueText(int row, int position) {
  const CString text = CString::Formatted(L"%d", position);
  CString shown;
  m_presetValues[row].GetWindowText(shown);
  if (shown != text) m_presetValues[row].SetWindowText(text);
}

void CDialogDeviceSettingSecond::OnRowClicked(UINT id) {
  const RowControl control = FindRowControl(id);
  if (control.part == RowPart::Check) OnPresetCheckClicked(control.row);
}

void CDialogDeviceSettingSecond::OnRowEditChange(UINT id) {
  const RowControl control = FindRowControl(id);
  if (control.part == RowPart::Value) OnPresetSpinChanged(control.row);
  if (control.part == RowPart::Text) OnPresetEditChanged(control.row);
}

void CDialogDeviceSettingSecond::OnRowSetFocus(UINT id) {
  const RowControl control = FindRowControl(id);
  if (control.part == RowPart::Text) OnPresetEditSetFocus(control.row);
}

void CDialogDeviceSettingSecond::OnRowKillFocus(UINT id) {
  const RowControl control = FindRowControl(id);
  if (control.part != RowPart::Text) return;
  // A box over the wizard (the save question among them) disables it and so
  // takes the focus: the typed value stays in its field, the box's answer
  // decides what becomes of it, and the field has the focus again after.
  if (!::IsWindowEnabled(::GetAncestorTopLevel(GetSafeHwnd()))) return;
  CommitTypedPreset(control.row);
}

BOOL CDialogDeviceSettingSecond::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && ::GetParent(msg->hwnd) == GetSafeHwnd()) {
    const RowControl control = FindRowControl(static_cast<UINT>(::GetDlgCtrlID(msg->hwnd)));
    if (control.part == RowPart::Text) {
      // The value taken shows selected, to be typed over as on entering.
      if (CommitTypedPreset(control.row)) OnPresetEditSetFocus(control.row);
      return TRUE;
    }
  }
  return CSettingsPageBase::PreTranslateMessage(msg);
}

bool CDialogDeviceSettingSecond::HasTypedPreset(int row) {
  if (!m_typedPresets[row]) return false;
  CString typed;
  m_presetEdits[row].GetWindowText(typed);
  const std::optional<int> value = TypedPresetValue(typed);
  return !value || CheckFmPreset(m_settings.m_words[kWordFmRegion], *value) != 0 || *value != Preset(row);
}

BOOL CDialogDeviceSettingSecond::IsModified() {
  if (CSettingsPageBase::IsModified()) return TRUE;
  for (int r = 0; r < kRows; ++r) {
    if (HasTypedPreset(r)) return TRUE;
  }
  return FALSE;
}

bool CDialogDeviceSettingSecond::TakeTypedValues() {
  for (int r = 0; r < kRows; ++r) {
    if (HasTypedPreset(r) && !CommitTypedPreset(r)) return false;
  }
  return true;
}

void CDialogDeviceSettingSecond::DropTypedValues() {
  for (int r = 0; r < kRows; ++r) {
    if (HasTypedPreset(r)) ShowPreset(r);
  }
}

void CDialogDeviceSettingSecond::OnPresetCheckClicked(int row) {
  if (Blocked()) return;
  const FmBand band = FmBandOf(m_settings.m_words[kWordFmRegion]);
  const bool checked = m_presetChecks[row].GetCheck() == BST_CHECKED;
  if (!checked) {
    m_presetSpins[row].SetPos32(band.min);
    Preset(row) = 0;
  } else {
    // The nearest checked row above with a preset, then below; else the
    // band's lowest frequency.
    int start = band.min;
    bool found = false;
    for (int r = row - 1; r >= 0 && !found; --r) {
      if (m_presetChecks[r].GetCheck() == BST_CHECKED && Preset(r) > 0) start = Preset(r), found = true;
    }
    for (int r = row + 1; r < kRows && !found; ++r) {
      if (m_presetChecks[r].GetCheck() == BST_CHECKED && Preset(r) > 0) start = Preset(r), found = true;
    }
    m_presetSpins[row].SetPos32(start);
  }
  EnableRow(row, checked);
  // Written even when unchanged: the spin handler stores (or empties) the row.
  m_presetValues[row].SetWindowText(CString::Formatted(L"%d", m_presetSpins[row].GetPos32()));
}

void CDialogDeviceSettingSecond::OnPresetSpinChanged(int row) {
  CWizard* wizard = GetMainDialog(this);
  if (Blocked() || wizard->m_currentPage != PAGE_SETTING_SECOND) return;
  if (m_presetChecks[row].GetCheck() == BST_CHECKED) {
    const int v = SpinPresetValue(m_settings.m_words[kWordFmRegion], m_presetSpins[row].GetPos32(), Preset(row));
    m_presetSpins[row].SetPos32(v);
    SetValueText(row, m_presetSpins[row].GetPos32());
    Preset(row) = v;
  } else {
    Preset(row) = 0;
  }
  ShowPreset(row);
  wizard->RefreshControls();
}

void CDialogDeviceSettingSecond::OnPresetEditSetFocus(int row) {
  m_presetEdits[row].SetSel(0, -1);
  m_presetEdits[row].SendMessage(EM_SCROLLCARET, 0, 0);
}

// A character that cannot be part of a frequency is refused as it is typed
// (or pasted), the caret staying where it was; what the page itself writes
// there (a frequency, or the word for empty while the row is off) is left.
void CDialogDeviceSettingSecond::OnPresetEditChanged(int row) {
  CEdit& field = m_presetEdits[row];
  if (::GetFocus() == field.GetSafeHwnd()) {
    CString typed;
    field.GetWindowText(typed);
    const CString kept = FilterTypedFrequency(typed);
    if (kept != typed) {
      int start = 0;
      int end = 0;
      field.GetSel(start, end);
      const auto keptBefore = [&typed](int at) { return FilterTypedFrequency(typed.Left(at)).GetLength(); };
      field.SetWindowText(kept);
      field.SetSel(keptBefore(start), keptBefore(end));
      field.SendMessage(EM_SCROLLCARET, 0, 0);
    }
    // SAVE follows what is typed, as it does the speed-dial numbers.
    m_typedPresets[row] = true;
    GetMainDialog(this)->RefreshControls();
  }
  field.Invalidate(TRUE);
}

bool CDialogDeviceSettingSecond::CommitTypedPreset(int row) {
  CWizard* wizard = GetMainDialog(this);
  CString typed;
  m_presetEdits[row].GetWindowText(typed);
  const int region = m_settings.m_words[kWordFmRegion];
  const std::optional<int> value = TypedPresetValue(typed);
  const int check = value ? CheckFmPreset(region, *value) : 1;
  if (check == 0) {
    // Stored here too: the spin's handler, which the value field runs, takes
    // nothing while the wizard is busy or the sub-page list is open.
    Preset(row) = *value;
    m_typedPresets[row] = false;
    m_presetValues[row].SetWindowText(CString::Formatted(L"%d", *value));
    return true;
  }
  const FmBand band = FmBandOf(region);
  const CString text =
      check == 1 ? CString::Formatted(TextFmPresetRange(), band.min / 100.0, band.max / 100.0) : TextFmPresetInvalid();
  ShowMessage(wizard, text, 1, kPresetBoxSize, wizard->m_language);
  OnPresetSpinChanged(row);
  // Back to the field, unless the page went away meanwhile (a page change
  // took the focus from it): the focus then stays where the wizard puts it.
  if (::IsWindowVisible(m_presetEdits[row].GetSafeHwnd())) m_presetEdits[row].SetFocus();
  return false;
}

void CDialogDeviceSettingSecond::OnRegionChanged() {
  CWizard* wizard = GetMainDialog(this);
  const int region = m_regionList.GetCurSel();
  if (region < 0) return;
  m_settings.m_words[kWordFmRegion] = region;
  for (int r = 0; r < kRows; ++r) {
    if (CheckFmPreset(region, Preset(r)) != 0) Preset(r) = 0;
  }
  wizard->RefreshControls();
  RefreshValues();
  RefreshControls();
}

void CDialogDeviceSettingSecond::OnRdsAfEnable() {
  m_settings.m_words[kWordFmRds] = 1;
  CheckOnly(IDC_FM_RDS_ENABLE, kRdsGroup);
}

void CDialogDeviceSettingSecond::OnRdsAfDisable() {
  m_settings.m_words[kWordFmRds] = 0;
  CheckOnly(IDC_FM_RDS_DISABLE, kRdsGroup);
}

void CDialogDeviceSettingSecond::OnRdsAfHelp() {
  CWizard* wizard = GetMainDialog(this);
  ShowMessage(wizard, HelpTextRdsAf(), 0, kHelpBoxSize, wizard->m_language);
}

void CDialogDeviceSettingSecond::OnDefaultButton() {
  m_settings.CopyFrom(m_snapshot, FALSE);
  GetMainDialog(this)->RefreshControls();
  RefreshValues();
  RefreshControls();
}

void CDialogDeviceSettingSecond::OnCancelButton() { RevertToRecord(); }
