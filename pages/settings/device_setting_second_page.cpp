/*
 * Drives the FM radio presets page: ten preset rows, the region list, the RDS AF pair, and
 * DEFAULT/CANCEL. The constructor groups each row's five controls in m_rowControls by kind, and
 * the show, enable and font code indexes that array as kind * kRows + row. RefreshValues writes
 * the working copy into the controls and empties any preset the current region rejects. For a
 * product without FM presets it sends the wizard back to DEVICE SETTING instead. RefreshControls
 * sets captions, refills the region list, and decides which controls take input, disabling nearly
 * all of them while the FM feature is inactive.
 */
#include "pages/settings/device_setting_second_page.h"

#include <iterator>

#include "model/fm_presets.h"
#include "pages/bold_font.h"
#include "pages/wizard.h"
#include "platform/ui/message_map.h"
#include "res/picture_ids.h"
#include "res/resource_ids.h"
#include "text/audio_choice_texts.h"
#include "text/common_words.h"
#include "text/fm_preset_texts.h"
#include "text/radio_page_texts.h"

namespace {

constexpr int kRows = CDialogDeviceSettingSecond::kPresetRows;
// Held 1 s the spins step 0.1 MHz at a time, then 1 MHz.
UDACCEL kSpinAcceleration[] = {{1, 10}, {2, 100}};

// The controls the page's bold font goes to (the spins keep theirs).
constexpr int kBoldControls[] = {IDC_FM_DEFAULT, IDC_FM_CANCEL,    IDC_FM_REGION_LABEL, IDC_FM_REGION_LIST,
                                 IDC_FM_TITLE,   IDC_FM_RDS_LABEL, IDC_FM_RDS_ENABLE,   IDC_FM_RDS_DISABLE};

}  // namespace

CDialogDeviceSettingSecond::CDialogDeviceSettingSecond(CWnd* parent)
    : CSettingsPageBase(IDD_FM_RADIO_PAGE, 6, MakeDefaultFmSettings, parent) {
  // For example, row 3's spin lands at 3 * 10 + 3 = 33, and its unit label at 43.
  for (int r = 0; r < kRows; ++r) {
    m_rowControls[r] = &m_presetChecks[r];
    m_rowControls[kRows + r] = &m_presetEdits[r];
    m_rowControls[2 * kRows + r] = &m_presetValues[r];
    m_rowControls[3 * kRows + r] = &m_presetSpins[r];
    m_rowControls[4 * kRows + r] = &m_presetUnits[r];
  }
}

void CDialogDeviceSettingSecond::DoDataExchange(CDataExchange* dx) {
  CSettingsPageBase::DoDataExchange(dx);
  DDX_Control(dx, IDC_FM_DEFAULT, m_defaultButton);
  DDX_Control(dx, IDC_FM_CANCEL, m_cancelButton);
  DDX_Control(dx, IDC_FM_REGION_LIST, m_regionList);
  DDX_Control(dx, IDC_FM_RDS_HELP, m_rdsHelp);
  for (int r = 0; r < kRows; ++r) {
    const FmPresetRowIds& ids = kFmPresetRowIds[r];
    DDX_Control(dx, ids.check, m_presetChecks[r]);
    DDX_Control(dx, ids.text, m_presetEdits[r]);
    DDX_Control(dx, ids.value, m_presetValues[r]);
    DDX_Control(dx, ids.spin, m_presetSpins[r]);
    DDX_Control(dx, ids.unit, m_presetUnits[r]);
  }
}

BOOL CDialogDeviceSettingSecond::OnInitDialog() {
  CSettingsPageBase::OnInitDialog();
  // If the bold font cannot be made, every control keeps the dialog font. SetFont is passed FALSE
  // because nothing has been drawn yet.
  if (CreateBoldFont(m_boldFont, *this)) {
    for (const int id : kBoldControls) {
      if (CWnd* control = GetDlgItem(id)) control->SetFont(&m_boldFont, FALSE);
    }
    for (int r = 0; r < kRows; ++r) {
      // Kinds 0, 1, 2 and 4 are listed; kind 3, the spins, is left out.
      for (CWnd* control :
           {m_rowControls[r], m_rowControls[kRows + r], m_rowControls[2 * kRows + r], m_rowControls[4 * kRows + r]}) {
        control->SetFont(&m_boldFont, FALSE);
      }
    }
  }
  m_rdsHelp.LoadBitmaps(IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON);
  m_rdsHelp.SizeToContent();
  for (CSpinButtonCtrl& spin : m_presetSpins) {
    spin.SetAccel(static_cast<int>(std::size(kSpinAcceleration)), kSpinAcceleration);
  }
  return TRUE;
}

HBRUSH CDialogDeviceSettingSecond::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  return ColourNote(CSettingsPageBase::OnCtlColor(dc, wnd, ctlColor), dc, wnd, IDC_FM_NOTE);
}

bool CDialogDeviceSettingSecond::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  using Self = CDialogDeviceSettingSecond;
  // Every row control's id lies in this range, and several notification codes share it. Each range
  // handler therefore resolves the id with FindRowControl and ignores parts it does not handle.
  constexpr UINT kFirstRowId = 1086;
  constexpr UINT kLastRowId = 1138;
  static const MessageMap<Self> map = {
      OnCommandId<Self>(IDC_FM_DEFAULT, BN_CLICKED, &Self::OnDefaultButton),
      OnCommandId<Self>(IDC_FM_CANCEL, BN_CLICKED, &Self::OnCancelButton),
      OnCommandId<Self>(IDC_FM_RDS_ENABLE, BN_CLICKED, &Self::OnRdsAfEnable),
      OnCommandId<Self>(IDC_FM_RDS_DISABLE, BN_CLICKED, &Self::OnRdsAfDisable),
      OnCommandId<Self>(IDC_FM_RDS_HELP, BN_CLICKED, &Self::OnRdsAfHelp),
      OnCommandId<Self>(IDC_FM_REGION_LIST, CBN_SELCHANGE, &Self::OnRegionChanged),
      OnCommandRange<Self>(kFirstRowId, kLastRowId, BN_CLICKED, &Self::OnRowClicked),
      OnCommandRange<Self>(kFirstRowId, kLastRowId, EN_CHANGE, &Self::OnRowEditChange),
      OnCommandRange<Self>(kFirstRowId, kLastRowId, EN_SETFOCUS, &Self::OnRowSetFocus),
      OnCommandRange<Self>(kFirstRowId, kLastRowId, EN_KILLFOCUS, &Self::OnRowKillFocus),
  };
  return map.Dispatch(this, message, wParam, lParam, result) ||
         CSettingsPageBase::DispatchMessageMap(message, wParam, lParam, result);
}

void CDialogDeviceSettingSecond::RefreshValues() {
  CWizard* wizard = GetMainDialog(this);
  PlaceDefaultAndCancel(IDC_FM_DEFAULT, IDC_FM_CANCEL);
  const bool sixPresets = HasSixFmPresets(wizard->m_productId);
  // Rows 6 to 9 are shown only for products that do not have six presets.
  for (int r = 6; r < kRows; ++r) ShowRow(r, !sixPresets);
  // The row visibility is set even for a product without presets, before it leaves for DEVICE
  // SETTING; nothing below runs for it.
  if (!IsFmPresetProduct(wizard->m_productId)) {
    wizard->EnterDeviceSettingPage(TRUE);
    return;
  }
  m_regionList.SetCurSel(Region());
  const FmBand band = FmBandOf(m_settings.m_words[kWordFmRegion]);
  for (int r = 0; r < kRows; ++r) {
    // One step beyond each end, so that a step past an end is seen and wraps.
    m_presetSpins[r].SetRange32(band.min - 1, band.max + 1);
    // A nonzero result means the region rejects the value, so the working copy itself is emptied,
    // not just the display.
    if (CheckFmPreset(m_settings.m_words[kWordFmRegion], Preset(r)) != 0) Preset(r) = 0;
    const bool stored = Preset(r) != 0;
    m_presetChecks[r].SetCheck(stored ? BST_CHECKED : BST_UNCHECKED);
    m_presetSpins[r].SetPos32(stored ? Preset(r) : 0);
    // ShowPreset also clears the row's typed flag, so a refresh discards any unfinished typing.
    ShowPreset(r);
  }
  const bool rds = m_settings.m_words[kWordFmRds] != 0;
  SetCheck(IDC_FM_RDS_ENABLE, rds);
  SetCheck(IDC_FM_RDS_DISABLE, !rds);
}

void CDialogDeviceSettingSecond::RefreshControls() {
  CWizard* wizard = GetMainDialog(this);
  const int language = wizard->m_language;
  // Redraw is held off through the many show, enable and caption changes. It is restored at the
  // end with one full invalidate.
  SetRedraw(FALSE);
  const BOOL region = HidesFmRegion(wizard->m_productId) ? FALSE : TRUE;
  ShowControl(IDC_FM_REGION_LABEL, region);
  ShowControl(IDC_FM_REGION_LIST, region);
  // The list is refilled on every refresh so that its texts follow the wizard's language, and the
  // selection is set again afterwards.
  m_regionList.ResetContent();
  for (int choice = 0; choice < g_textRadioRegions.ChoiceCount(); ++choice) {
    m_regionList.AddString(g_textRadioRegions.At(language, choice));
  }
  m_regionList.SetCurSel(Region());

  SetCaption(IDC_FM_DEFAULT, TextDefault(language));
  SetCaption(IDC_FM_CANCEL, TextCancel(language));
  SetCaption(IDC_FM_REGION_LABEL, g_textRegion.At(language, 0));
  SetCaption(IDC_FM_TITLE, g_textFmRadioPresets.At(language, 0));
  SetCaption(IDC_FM_RDS_LABEL, g_textRdsAf.At(language, 0));
  SetCaption(IDC_FM_RDS_ENABLE, TextEnable(language));
  SetCaption(IDC_FM_RDS_DISABLE, TextDisable(language));
  for (int r = 0; r < kRows; ++r) {
    // Only empty rows are re-captioned. A stored frequency is numeric text that does not depend on
    // the language.
    if (Preset(r) == 0) m_presetEdits[r].SetWindowText(g_textEmpty.At(language, 0));
  }

  const bool blocked = wizard->m_busy || wizard->m_subPageListOpen;
  m_regionList.EnableWindow(!blocked);
  for (int r = 0; r < kRows; ++r) {
    m_presetChecks[r].EnableWindow(!blocked);
    // A row's field, value and spin take input only when its box is checked and the wizard is not
    // blocked; the check box itself depends only on the block.
    EnableRow(r, !blocked && m_presetChecks[r].GetCheck() == BST_CHECKED);
  }
  for (const int id : {IDC_FM_RDS_ENABLE, IDC_FM_RDS_DISABLE, IDC_FM_RDS_HELP}) EnableControl(id, !blocked);

  if (HasInactiveFmPresets(wizard->m_productId, wizard->m_deviceSettings, m_settings)) {
    // The FM Radio feature is off: nothing here takes effect.
    m_regionList.EnableWindow(FALSE);
    // This covers all fifty row controls, the check boxes and unit labels among them.
    for (CWnd* control : m_rowControls) control->EnableWindow(FALSE);
    for (const int id : {IDC_FM_RDS_ENABLE, IDC_FM_RDS_DISABLE, IDC_FM_RDS_HELP, IDC_FM_RDS_LABEL, IDC_FM_DEFAULT,
                         IDC_FM_CANCEL, IDC_FM_TITLE, IDC_FM_REGION_LABEL}) {
      EnableControl(id, FALSE);
    }
    SetCaption(IDC_FM_NOTE, g_textFmPresetsInactiveNote.At(language, 0));
  } else {
    // EnableRow covers kinds 1 to 3 only, so the unit labels are enabled here; the row fields keep
    // what the loop above decided.
    for (CStatic& unit : m_presetUnits) unit.EnableWindow(TRUE);
    for (const int id :
         {IDC_FM_DEFAULT, IDC_FM_CANCEL, IDC_FM_RDS_LABEL, IDC_FM_RDS_HELP, IDC_FM_REGION_LABEL, IDC_FM_TITLE}) {
      EnableControl(id, TRUE);
    }
    SetCaption(IDC_FM_NOTE, L"");
  }
  SetRedraw(TRUE);
  Invalidate(TRUE);
}

// Each wrapper picks the wizard's current language for the page's message texts.
CString CDialogDeviceSettingSecond::TextFmPresetRange() { return ::TextFmPresetRange(GetMainDialog(this)->m_language); }
CString CDialogDeviceSettingSecond::TextFmPresetInvalid() {
  return ::TextFmPresetInvalid(GetMainDialog(this)->m_language);
}
CString CDialogDeviceSettingSecond::HelpTextRdsAf() { return ::HelpTextRdsAf(GetMainDialog(this)->m_language); }

void CDialogDeviceSettingSecond::ShowRow(int row, BOOL show) {
  // kind selects the group in m_rowControls: 0 check, 1 field, 2 value, 3 spin, 4 unit.
  for (int kind = 0; kind < 5; ++kind) {
    // The value field stays hidden: only the spin reads it.
    if (kind == 2) continue;
    m_rowControls[kind * kRows + row]->ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
}

void CDialogDeviceSettingSecond::EnableRow(int row, BOOL enable) {
  // Kinds 1 to 3 are the frequency field, the value field and the spin. The check box stays usable
  // so that the row can be switched on again.
  for (int kind = 1; kind <= 3; ++kind) m_rowControls[kind * kRows + row]->EnableWindow(enable);
}
