// The DEVICE SETTING page's fixed rows: their values from the working copy,
// their places one under the other, and what their buttons, lists and
// seconds field change.
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "model/legacy_layouts.h"
#include "model/legacy_switches.h"
#include "model/product_catalogue.h"
#include "pages/control_places.h"
#include "pages/message_box.h"
#include "pages/settings/common_row_placement.h"
#include "pages/settings/device_setting_page.h"
#include "pages/settings/legacy_row_controls.h"
#include "pages/support_email.h"
#include "pages/wizard.h"
#include "platform/ui/paint_dc.h"
#include "res/resource_ids.h"
#include "text/common_words.h"
#include "text/help_texts_1.h"

namespace {

constexpr int kTimeoutMin = 3;
constexpr int kTimeoutMax = 60;
// The veilmix list stores 10 less the chosen entry.
constexpr int kVeilmixTop = 10;
constexpr SIZE kRestartNoteBoxSize{510, 160};
// Room a label keeps beside its text: a substituted font a little wider
// must not clip it.
constexpr int kLabelTextMargin = 4;

// A fixed row's value controls: its pair and whatever else it holds.
std::vector<int> ValueControls(const LegacyRowControls& row) {
  std::vector<int> ids;
  for (const int id : {row.enable, row.disable, row.values[0], row.values[1], row.values[2]}) {
    if (id != 0) ids.push_back(id);
  }
  return ids;
}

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
  FitLegacyColumns(*layout);
}

void CDialogDeviceSetting::FitLegacyColumns(const LegacyLayout& layout) {
  const std::span<const LegacyRowControls> table = LegacyRowControlTable();
  CRect page;
  GetClientRect(&page);
  if (m_legacyHomes.empty()) {
    for (const LegacyRowControls& row : table) {
      if (row.row == LegacyRow::EdrNote) continue;  // a note across the page
      std::vector<int> ids = ValueControls(row);
      ids.push_back(row.label);
      for (const int id : ids) m_legacyHomes[id] = RectIn(*this, *GetDlgItem(id));
    }
  }
  // Every label stands where the first one does; the values start and end
  // where the leftmost and the rightmost of them do.
  const CRect label = m_legacyHomes.at(table.front().label);
  int valueLeft = page.right;
  int valueRight = label.right;
  for (const LegacyRowControls& row : table) {
    if (row.row == LegacyRow::EdrNote) continue;
    for (const int id : ValueControls(row)) {
      valueLeft = std::min<int>(valueLeft, m_legacyHomes.at(id).left);
      valueRight = std::max<int>(valueRight, m_legacyHomes.at(id).right);
    }
  }
  const int gap = valueLeft - label.right;

  // The values keep their widths; the labels take what their texts need.
  GridColumnNeeds needs{0, valueRight - valueLeft};
  const int language = GetMainDialog(this)->m_language;
  CClientDC dc(this);
  CFont* old = dc.SelectObject(GetDlgItem(table.front().label)->GetFont());
  for (const LegacyPlacement& placement : layout.rows) {
    if (placement.row == LegacyRow::EdrNote) continue;
    const int text = dc.GetTextExtent(ControlsOf(placement.row).caption(language)).cx;
    needs.name = std::max(needs.name, text + kLabelTextMargin + gap);
  }
  dc.SelectObject(old);
  const GridColumnWidths widths =
      FitColumns(page.Width(), GridColumnWidths{label.left, valueLeft - label.left, valueRight - valueLeft}, needs);

  const int shift = label.left + widths.name - valueLeft;
  const int valueEnd = label.left + widths.name + widths.value;
  for (const LegacyRowControls& row : table) {
    if (row.row == LegacyRow::EdrNote) continue;
    std::vector<std::pair<int, CRect>> places = {{row.label, CRect(label.left, 0, label.left + widths.name - gap, 0)}};
    for (const int id : ValueControls(row)) {
      const CRect& home = m_legacyHomes.at(id);
      places.emplace_back(id, CRect(home.left + shift, 0, std::min<int>(home.right + shift, valueEnd), 0));
    }
    for (const auto& [id, place] : places) {
      CWnd& control = *GetDlgItem(id);
      const CRect now = RectIn(*this, control);
      MoveUnlessThere(*this, control, CRect(place.left, now.top, place.right, now.bottom));
    }
  }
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
