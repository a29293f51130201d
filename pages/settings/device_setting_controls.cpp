// The DEVICE SETTING page's captions and which of its presentations shows:
// the product's fixed rows, or the settings grid, or nothing.
#include <iterator>

#include "model/legacy_layouts.h"
#include "pages/pending_control_states.h"
#include "pages/settings/device_setting_page.h"
#include "pages/settings/legacy_row_controls.h"
#include "pages/wizard.h"
#include "res/resource_ids.h"
#include "text/audio_choice_texts.h"
#include "text/common_words.h"
#include "text/help_texts_1.h"

namespace {

// The languages whose restart note is long enough to come with a button
// that shows it whole.
bool ShowsRestartNoteButton(int language) {
  return language == kLanguageFrench || language == kLanguageDutch || language == kLanguageRussian;
}

// The gain buttons' captions are the gains' names.
int GainChoice(int gain) { return RadioGainToIndex(gain); }

}  // namespace

// Every caption, the motion-sensor list and the presentation; a refresh that
// changes nothing on the page repaints nothing (a press in the grid refreshes
// the page, and only its cells have changed).
void CDialogDeviceSetting::RefreshControls() {
  CWizard* wizard = GetMainDialog(this);
  const int language = wizard->m_language;
  ApplyBoldFont();

  SetCaption(IDC_SETTING_MORE, TextMoreSettings(language));
  SetCaption(IDC_SETTING_DEFAULT, TextDefault(language));
  SetCaption(IDC_SETTING_CANCEL, TextCancel(language));
  for (const LegacyRowControls& row : LegacyRowControlTable()) {
    SetCaption(row.label, row.caption(language));
    if (row.enable != 0) SetCaption(row.enable, TextEnable(language));
    if (row.disable != 0) SetCaption(row.disable, TextDisable(language));
  }
  for (const GainButton& button : kGainButtons) {
    SetCaption(button.id, g_textLowMediumHigh.At(language, GainChoice(button.gain)));
  }
  SetCaption(IDC_TIMEOUT_UNIT, TextSecondsRange());
  SetCaption(IDC_RESTART_NOTE, help::NoteTextAppliedAfterRestart(language));
  FillMotionList(language);

  PendingControlStates states;
  states.Hide(m_moreButton.GetSafeHwnd());
  if (wizard->m_busy || wizard->m_subPageListOpen) {
    // Busy: what shows stays, and nothing takes a click.
    ShowLegacyControls(FALSE, FALSE, states);
    states.Enable(m_grid.GetSafeHwnd(), false);
  } else {
    ShowLegacyControls(TRUE, TRUE, states);
    states.Hide(m_grid.GetSafeHwnd());
    const int productId = wizard->m_productId;
    if (const LegacyLayout* layout = FindLegacyLayout(productId, wizard->m_deviceSettings)) {
      for (const LegacyRowControls& row : LegacyRowControlTable()) {
        if (ShowsLegacyRow(*layout, row.row)) continue;
        for (const int id : {row.label, row.help, row.enable, row.disable}) states.Hide(Item(id));
        for (const int id : row.values) states.Hide(Item(id));
      }
    } else {
      ShowLegacyControls(FALSE, TRUE, states);
      // A product outside the grid's list still shows the rows it has.
      if (IsSettingsGridProduct(productId) || m_grid.GetItemCount() > 0) {
        SetGridColumnWidths();
        states.Show(m_grid.GetSafeHwnd(), true);
        states.Enable(m_grid.GetSafeHwnd(), true);
      }
    }
  }
  states.Apply();
}

// Disable, Low, High: values 1, 2 and 3. Refilled only when its texts changed.
void CDialogDeviceSetting::FillMotionList(int language) {
  const CString entries[] = {TextDisable(language), g_textLowMediumHigh.At(language, 0),
                             g_textLowMediumHigh.At(language, 2)};
  bool same = m_motionList.GetCount() == static_cast<int>(std::size(entries));
  for (int i = 0; same && i < static_cast<int>(std::size(entries)); ++i) {
    CString entry;
    m_motionList.GetLBText(i, entry);
    same = entry == entries[i];
  }
  if (!same) {
    m_motionList.ResetContent();
    for (const CString& entry : entries) m_motionList.AddString(entry);
  }
  const int selection = m_settings.GetMotionSensorSensitivityW3() - 1;
  if (!same || m_motionList.GetCurSel() != selection) m_motionList.SetCurSel(selection);
}

void CDialogDeviceSetting::ShowLegacyControls(BOOL enable, BOOL showMode, PendingControlStates& states) {
  const int language = GetMainDialog(this)->m_language;
  for (const LegacyRowControls& row : LegacyRowControlTable()) {
    if (showMode) states.Show(Item(row.label), enable);
    for (const int id : {row.help, row.enable, row.disable}) {
      if (id == 0) continue;
      if (showMode) states.Show(Item(id), enable);
      states.Enable(Item(id), enable);
    }
    for (const int id : row.values) {
      if (id == 0) continue;
      if (showMode) states.Show(Item(id), enable);
      if (id != IDC_TIMEOUT_UNIT) states.Enable(Item(id), enable);
    }
  }
  if (showMode) {
    states.Show(Item(IDC_RESTART_NOTE), enable);
    const bool button = enable && ShowsRestartNoteButton(language);
    states.Show(Item(IDC_RESTART_NOTE_BUTTON), button);
    states.Enable(Item(IDC_RESTART_NOTE_BUTTON), button);
  } else {
    states.Enable(Item(IDC_RESTART_NOTE_BUTTON), enable);
  }
}

// The columns as wide as the names and values of the rows need, within the
// room beside the scroll bar the grid shows once its rows outgrow it.
void CDialogDeviceSetting::SetGridColumnWidths() {
  CRect client;
  m_grid.GetClientRect(&client);
  const int scrollBar = (m_grid.GetStyle() & WS_VSCROLL) != 0 ? 0 : GetSystemMetrics(SM_CXVSCROLL);
  const GridColumnWidths widths = FitGridColumns(client.Width() - scrollBar, MeasureGridColumns());
  m_grid.SetColumnWidth(0, widths.help);
  m_grid.SetColumnWidth(1, widths.name);
  m_grid.SetColumnWidth(2, widths.value);
}
