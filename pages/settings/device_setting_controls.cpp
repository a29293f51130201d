// The DEVICE SETTING page's captions and which of its presentations shows:
// the product's fixed rows, or the settings grid, or nothing.
#include "pages/wizard.h"
#include "model/legacy_layouts.h"
#include "res/resource_ids.h"
#include "pages/settings/device_setting_page.h"
#include "pages/settings/legacy_row_controls.h"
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

void CDialogDeviceSetting::RefreshControls() {
  CWizard* wizard = GetMainDialog(this);
  const int language = wizard->m_language;
  SetRedraw(FALSE);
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

  // Disable, Low, High: values 1, 2 and 3.
  m_motionList.ResetContent();
  m_motionList.AddString(TextDisable(language));
  m_motionList.AddString(g_textLowMediumHigh.At(language, 0));
  m_motionList.AddString(g_textLowMediumHigh.At(language, 2));
  m_motionList.SetCurSel(m_settings.GetMotionSensorSensitivityW3() - 1);

  m_moreButton.EnableWindow(FALSE);
  m_moreButton.ShowWindow(SW_HIDE);

  if (wizard->m_busy || wizard->m_subPageListOpen) {
    // Busy: what shows stays, and nothing takes a click.
    ShowLegacyControls(FALSE, FALSE);
    m_grid.EnableWindow(FALSE);
  } else {
    ShowLegacyControls(TRUE, TRUE);
    const int productId = wizard->m_productId;
    bool showGrid = false;
    if (const LegacyLayout* layout = FindLegacyLayout(productId, wizard->m_deviceSettings)) {
      for (const LegacyRowControls& row : LegacyRowControlTable()) {
        if (ShowsLegacyRow(*layout, row.row)) continue;
        for (const int id : {row.label, row.help, row.enable, row.disable}) HideControl(id);
        for (const int id : row.values) HideControl(id);
      }
    } else {
      ShowLegacyControls(FALSE, TRUE);
      // A product outside the grid's list still shows the rows it has.
      showGrid = IsSettingsGridProduct(productId) || m_grid.GetItemCount() > 0;
      if (showGrid) SetGridColumnWidths();
    }
    // The grid is hidden or shown once: hidden on the way, it would hand
    // its focus to the page's first button (DEFAULT).
    m_grid.ShowWindow(showGrid ? SW_SHOW : SW_HIDE);
    m_grid.EnableWindow(showGrid ? TRUE : FALSE);
  }
  SetRedraw(TRUE);
  Invalidate(TRUE);
}

void CDialogDeviceSetting::ShowLegacyControls(BOOL enable, BOOL showMode) {
  const int language = GetMainDialog(this)->m_language;
  for (const LegacyRowControls& row : LegacyRowControlTable()) {
    if (showMode) ShowControl(row.label, enable);
    for (const int id : {row.help, row.enable, row.disable}) {
      if (id == 0) continue;
      if (showMode) ShowControl(id, enable);
      EnableControl(id, enable);
    }
    for (const int id : row.values) {
      if (id == 0) continue;
      if (showMode) ShowControl(id, enable);
      if (id != IDC_TIMEOUT_UNIT) EnableControl(id, enable);
    }
  }
  if (showMode) {
    ShowControl(IDC_RESTART_NOTE, enable);
    const BOOL button = enable && ShowsRestartNoteButton(language);
    ShowControl(IDC_RESTART_NOTE_BUTTON, button);
    EnableControl(IDC_RESTART_NOTE_BUTTON, button);
  } else {
    EnableControl(IDC_RESTART_NOTE_BUTTON, enable);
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
