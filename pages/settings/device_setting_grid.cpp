// The DEVICE SETTING page's settings grid: its rows from the product's grid
// rules, and what a press on a row's help button or switch does by the
// product's click rules.
#include <algorithm>
#include <string_view>
#include <vector>

#include "grid/cell_buttons.h"
#include "grid/cell_drop_down.h"
#include "model/product_catalogue.h"
#include "model/settings/click_rules.h"
#include "model/settings/combo_rules.h"
#include "model/settings/grid_rows.h"
#include "model/settings/help_catalogue.h"
#include "pages/message_box.h"
#include "pages/settings/device_setting_page.h"
#include "pages/wizard.h"
#include "res/picture_ids.h"
#include "text/common_words.h"
#include "text/text_lookup.h"

namespace {

constexpr int kHelpColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kValueColumn = 2;
constexpr int kHelpBoxWidth = 520;
// Room between the longest name and the value column, and beside each text
// of a value cell, so that a font a little wider than ours still fits.
constexpr int kNameGap = 8;
constexpr int kValueTextMargin = 4;

// "0" shows Enable chosen, "1" Disable.
const wchar_t* SwitchValue(const GridRowModel& row) { return row.switchOn ? L"0" : L"1"; }

// The options one per line, as the combo cell takes them.
CString JoinedOptions(const GridRowModel& row, int language) {
  CString text;
  for (std::size_t i = 0; i < row.options.size(); ++i) {
    if (i != 0) text += L"\n";
    text += TextOf(row.options[i], language);
  }
  return text;
}

// The row's value cell: a combo box with its options and selection, or a
// check box; disabled where the row is.
void AddValueCell(CConfigListCtrl& grid, int row, const GridRowModel& model, int language) {
  if (model.choice) {
    grid.AddCell(row, kValueColumn, new CCellComboBox, JoinedOptions(model, language));
    if (auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, kValueColumn))) combo->SetCurSel(model.selection);
  } else {
    grid.AddCell(row, kValueColumn, new CCellCheckBox, SwitchValue(model));
  }
  if (!model.enabled) grid.DisableCell(row, kValueColumn, TRUE);
}

void SetSwitchCaptions(CCellCheckBox& box, int language) {
  box.SetUncheckedLabel(TextEnable(language));
  box.SetCheckedLabel(TextDisable(language));
}

// The grid's rows and cells as the click rules see them.
class PageGridCells : public GridCells {
 public:
  PageGridCells(CDialogDeviceSetting& page, int language) : m_page(page), m_language(language) {}

  bool HasBox(int row) const override { return Box(row) != nullptr; }
  bool BoxChecked(int row) const override { return Box(row) != nullptr && Box(row)->GetCheck(); }
  void SetBoxChecked(int row, bool checked) override {
    if (CCellCheckBox* box = Box(row)) {
      box->SetCheck(checked ? TRUE : FALSE);
      m_page.m_grid.SetSubItemText(row, kValueColumn, box->GetText());  // repaints the row
    }
  }
  void SetRowEnabled(int row, bool enabled) override { m_page.m_grid.DisableCell(row, kValueColumn, !enabled); }
  void ReplaceRow(int row, const GridRowModel& model) override {
    m_page.m_grid.SetItem(row, kNameColumn, LVIF_TEXT, TextOf(model.label, m_language), 0, 0, 0, 0);
    AddValueCell(m_page.m_grid, row, model, m_language);
    if (auto* box = dynamic_cast<CCellCheckBox*>(m_page.m_grid.GetCell(row, kValueColumn))) {
      SetSwitchCaptions(*box, m_language);
    }
  }
  // Every change above repaints the row it changed, and only that row.
  void Repaint() override {}
  void Rebuild() override { m_page.BuildSettingsGrid(); }

 private:
  CCellCheckBox* Box(int row) const { return dynamic_cast<CCellCheckBox*>(m_page.m_grid.GetCell(row, kValueColumn)); }
  CDialogDeviceSetting& m_page;
  int m_language;
};

}  // namespace

SettingsContext CDialogDeviceSetting::MakeSettingsContext() {
  const CWizard* wizard = GetMainDialog(this);
  SettingsContext context;
  context.productId = wizard->m_productId;
  context.variant = wizard->m_deviceVariant;
  context.state = wizard->m_deviceState;
  context.state2 = wizard->m_deviceState2;
  context.accessory = wizard->m_speakerAccessory;
  context.device = &wizard->m_deviceSettings;
  context.language = wizard->m_language;
  return context;
}

// Every row with its help button first, then each row's name and value
// cell, then the switches' captions (adding a check box clears them).
void CDialogDeviceSetting::BuildSettingsGrid() {
  const CConfigListCtrl::Place place = m_grid.GetPlace();
  if (m_grid.GetItemCount() != 0) m_grid.RemoveAllRows();
  const SettingsContext context = MakeSettingsContext();
  const std::vector<GridRowModel> rows = BuildGridRows(context, m_settings);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    m_grid.InsertRow(r, L"");
    if (!rows[static_cast<std::size_t>(r)].help) continue;
    m_grid.AddCell(r, kHelpColumn, new CCellPushButton(nullptr, 0, 0, 0), L"");
    if (auto* button = dynamic_cast<CCellPushButton*>(m_grid.GetCell(r, kHelpColumn))) {
      button->SetBitmapId(IDB_HELP_BUTTON);
    }
  }
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const GridRowModel& row = rows[static_cast<std::size_t>(r)];
    m_grid.SetItem(r, kNameColumn, LVIF_TEXT, TextOf(row.label, context.language), 0, 0, 0, 0);
    AddValueCell(m_grid, r, row, context.language);
  }
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (auto* box = dynamic_cast<CCellCheckBox*>(m_grid.GetCell(r, kValueColumn))) {
      SetSwitchCaptions(*box, context.language);
    }
  }
  // The columns follow the texts (a language change rebuilds the grid last).
  SetGridColumnWidths();
  // In another language the rows' names differ, and they are still the rows
  // the user was on.
  const bool relabelled = m_gridLanguage != context.language;
  m_gridLanguage = context.language;
  m_grid.ReturnToPlace(place, relabelled ? CConfigListCtrl::SameRows::Cells : CConfigListCtrl::SameRows::TextsAndCells);
}

GridColumnNeeds CDialogDeviceSetting::MeasureGridColumns() {
  GridColumnNeeds needs;
  const SettingsContext context = MakeSettingsContext();
  const GridTable* table = FindGridTable(context);
  for (int r = 0; r < m_grid.GetItemCount(); ++r) {
    const int name = MeasureCellText(m_grid.GetSafeHwnd(), m_grid.GetFont(), m_grid.GetItemText(r, kNameColumn));
    needs.name = std::max(needs.name, name + kNameGap);
    CCellCtrl* cell = m_grid.GetCell(r, kValueColumn);
    if (auto* box = dynamic_cast<CCellCheckBox*>(cell)) {
      needs.value = std::max(needs.value, box->WidthForCaptions() + 2 * kValueTextMargin);
    }
    auto* combo = dynamic_cast<CCellComboBox*>(cell);
    if (combo == nullptr) continue;
    needs.value = std::max(needs.value, combo->WidthForOptions(combo->m_options) + kValueTextMargin);
    // The options the choice shows while another setting holds its value.
    const bool rowOfTable = table != nullptr && r < static_cast<int>(table->rows.size());
    const AlternativeOptions* alternative = rowOfTable ? table->rows[static_cast<std::size_t>(r)].alternative : nullptr;
    if (alternative == nullptr) continue;
    std::vector<CString> others;
    for (const TextRef& option : alternative->options) others.push_back(TextOf(option, context.language));
    needs.value = std::max(needs.value, combo->WidthForOptions(others) + kValueTextMargin);
  }
  return needs;
}

// A pick in a combo cell (a cancel never comes here): the product's combo
// rule stores it in the working copy.
void CDialogDeviceSetting::OnGridChoice(int row, int col, CCellCtrl* cell) {
  CWizard* wizard = GetMainDialog(this);
  if (wizard->m_currentPage != PAGE_SETTING_BASIC) return;
  auto* combo = dynamic_cast<CCellComboBox*>(cell);
  if (col == kValueColumn && combo != nullptr) {
    const SettingsContext context = MakeSettingsContext();
    PageGridCells cells(*this, context.language);
    ApplyChoice(context, m_settings, row, combo->GetCurSel(), cells);
  }
  RefreshControls();
  wizard->RefreshControls();
}

void CDialogDeviceSetting::OnGridCellClicked(int row, int col, CCellCtrl* cell) {
  CWizard* wizard = GetMainDialog(this);
  if (wizard->m_currentPage != PAGE_SETTING_BASIC) return;
  const SettingsContext context = MakeSettingsContext();
  if (col == kHelpColumn) {
    const HelpPress press = FindHelpPress(context, row, &m_settings);
    if (press.help != nullptr) ShowGridHelp(press);
    if (press.refresh) {
      RefreshControls();
      wizard->RefreshControls();
    }
    return;
  }
  if (col != kValueColumn) return;
  const bool disabled = cell != nullptr && (cell->GetStyle() & CCellCtrl::kStyleDisabled) != 0;
  PageGridCells cells(*this, context.language);
  if (ApplySwitchPress(context, m_settings, row, disabled, cells)) {
    RefreshControls();
    wizard->RefreshControls();
  }
}

// The help text with its placeholders filled, in a box of the rule's height.
void CDialogDeviceSetting::ShowGridHelp(const HelpPress& press) {
  CWizard* wizard = GetMainDialog(this);
  const int language = wizard->m_language;
  CString fills[2];
  if (const HelpCatalogueEntry* entry = FindHelpCatalogueEntry(press.help)) {
    for (int i = 0; i < 2; ++i) {
      const TextRef& fill = entry->fills[i];
      if (std::string_view(fill.name) == kModelNameFill) {
        GetModelName(fills[i], wizard->m_productId, FALSE);
      } else {
        fills[i] = TextOf(fill, language);
      }
    }
  }
  const CString message =
      CString::Formatted(HelpTextOf(press.help, language, wizard->m_deviceSettings.m_firmware), fills[0], fills[1]);
  const CString ok = TextOk(language);
  const SIZE size{kHelpBoxWidth, press.height};
  CDialogMessageBox box(wizard);
  box.SetMessageEx(message, 0, nullptr, nullptr, &ok, &size, FALSE);
  box.DoModal();
}
