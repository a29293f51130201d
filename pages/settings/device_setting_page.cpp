/*
 * Sets up the DEVICE SETTING page's controls and reacts to their notifications. The constructor
 * hooks the grid's cell callbacks and its drop-down flag to the page. OnInitDialog binds the three
 * grid columns, the help bitmaps and the timeout range after the base page has initialised.
 * Notifications go through a static message map first and then to the base page. DEFAULT loads the
 * product-adjusted factory snapshot into the working copy and CANCEL reverts to the device record;
 * both do nothing while the wizard is busy or its sub-page list is open.
 */
#include "pages/settings/device_setting_page.h"

#include <iterator>

#include "model/default_snapshot_rules.h"
#include "pages/settings/legacy_row_controls.h"
#include "pages/wizard.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/ui/message_map.h"
#include "res/picture_ids.h"
#include "res/resource_ids.h"
#include "text/common_words.h"

namespace {

// The spin's range; the literal "(3 ~ 60)" in TextSecondsRange shows the same bounds, so the two
// must change together.
constexpr int kTimeoutMin = 3;
constexpr int kTimeoutMax = 60;

// The controls that take the page's bold font: the grid, the buttons, every
// label and note, the value controls of the fixed rows.
bool TakesBoldFont(int id) {
  for (const LegacyRowControls& row : LegacyRowControlTable()) {
    if (id == row.label || id == row.enable || id == row.disable) return true;
    for (const int value : row.values) {
      // The zero test stops an id of 0 from matching unused value slots. The timeout spin sits
      // among the values but keeps its own font.
      if (value != 0 && id == value && id != IDC_TIMEOUT_SPIN) return true;
    }
  }
  for (const int other : {IDC_SETTINGS_GRID, IDC_SETTING_MORE, IDC_SETTING_DEFAULT, IDC_SETTING_CANCEL,
                          IDC_RESTART_NOTE, IDC_RESTART_NOTE_BUTTON}) {
    if (id == other) return true;
  }
  return false;
}

}  // namespace

CDialogDeviceSetting::CDialogDeviceSetting(CWnd* parent)
    : CSettingsPageBase(IDD_DEVICE_SETTING_PAGE, 5, MakeDefaultSettings, parent) {
  // The grid's drop-down cells keep the page's flag, which the wizard reads.
  m_grid.m_popupOpenFlag = &m_dropDownOpen;
  // Both lambdas capture this; the grid is a member of the page, so it cannot call them after the
  // page is gone.
  m_grid.m_onCellClicked = [this](int row, int col, CCellCtrl* cell) { OnGridCellClicked(row, col, cell); };
  m_grid.m_onCellPicked = [this](int row, int col, CCellCtrl* cell) { OnGridChoice(row, col, cell); };
}

void CDialogDeviceSetting::DoDataExchange(CDataExchange* dx) {
  CSettingsPageBase::DoDataExchange(dx);
  DDX_Control(dx, IDC_SETTINGS_GRID, m_grid);
  DDX_Control(dx, IDC_SETTING_MORE, m_moreButton);
  DDX_Control(dx, IDC_SETTING_DEFAULT, m_defaultButton);
  DDX_Control(dx, IDC_SETTING_CANCEL, m_cancelButton);
  int help = 0;
  for (const LegacyRowControls& row : LegacyRowControlTable()) {
    // Help buttons are packed into m_helpButtons in table order, and rows without a help id are
    // skipped. The table may therefore hold at most 14 rows with a help id, the array's size.
    if (row.help != 0) DDX_Control(dx, row.help, m_helpButtons[help++]);
  }
  DDX_Control(dx, IDC_MOTION_LIST, m_motionList);
  DDX_Control(dx, IDC_VEILMIX_LIST, m_veilmixList);
  DDX_Control(dx, IDC_TIMEOUT_EDIT, m_timeoutEdit);
  DDX_Control(dx, IDC_TIMEOUT_SPIN, m_timeoutSpin);
}

BOOL CDialogDeviceSetting::OnInitDialog() {
  CSettingsPageBase::OnInitDialog();
  ApplyBoldFont();
  // Help buttons, setting names, value cells.
  constexpr int kColumnFormats[] = {LVCFMT_CENTER, LVCFMT_LEFT, LVCFMT_CENTER};
  // The column count comes from kColumnFormats (three). For each column, cells are shifted before
  // the insert and the grid is told about the new column after it.
  for (int column = 0; column < static_cast<int>(std::size(kColumnFormats)); ++column) {
    m_grid.ShiftCellsForInsertedColumn(column);
    m_grid.InsertColumn(column, L"", kColumnFormats[column]);
    m_grid.OnColumnInserted(column);
  }
  // The grid writes this flag through m_popupOpenFlag, so it starts cleared before any drop-down
  // can open.
  m_dropDownOpen = FALSE;
  for (CBitmapButton& button : m_helpButtons) {
    button.LoadBitmaps(IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON);
    button.SizeToContent();
  }
  m_timeoutSpin.SetRange(kTimeoutMin, kTimeoutMax);
  return TRUE;
}

HBRUSH CDialogDeviceSetting::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  const HBRUSH brush = CSettingsPageBase::OnCtlColor(dc, wnd, ctlColor);
  const int id = wnd != nullptr ? wnd->GetDlgCtrlID() : 0;
  if (id == IDC_EDR_NOTE || id == IDC_RESTART_NOTE) dc->SetTextColor(RGB(0, 0, 0));
  return brush;
}

bool CDialogDeviceSetting::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Built once on the first call and shared by every instance, since it holds member pointers and
  // not objects. Every BN_CLICKED from an id in the range IDC_VOX_PHONE_LABEL to IDC_SETTING_MORE
  // reaches OnLegacyButton with that id.
  static const MessageMap<CDialogDeviceSetting> map = {
      OnCommandRange<CDialogDeviceSetting>(IDC_VOX_PHONE_LABEL, IDC_SETTING_MORE, BN_CLICKED,
                                           &CDialogDeviceSetting::OnLegacyButton),
      OnCommandId<CDialogDeviceSetting>(IDC_SETTING_DEFAULT, BN_CLICKED, &CDialogDeviceSetting::OnDefaultButton),
      OnCommandId<CDialogDeviceSetting>(IDC_SETTING_CANCEL, BN_CLICKED, &CDialogDeviceSetting::OnCancelButton),
      OnCommandId<CDialogDeviceSetting>(IDC_MOTION_LIST, CBN_SELCHANGE, &CDialogDeviceSetting::OnMotionListChange),
      OnCommandId<CDialogDeviceSetting>(IDC_VEILMIX_LIST, CBN_SELCHANGE, &CDialogDeviceSetting::OnVeilmixListChange),
      OnCommandId<CDialogDeviceSetting>(IDC_TIMEOUT_EDIT, EN_CHANGE, &CDialogDeviceSetting::OnTimeoutEditChange),
  };
  // The base page sees the message only when no entry of this map handled it.
  return map.Dispatch(this, message, wParam, lParam, result) ||
         CSettingsPageBase::DispatchMessageMap(message, wParam, lParam, result);
}

void CDialogDeviceSetting::EnterPage() {
  // Entered anew, the grid starts from its top; back from SAVE, the user
  // finds it where it was.
  if (!m_keepGridPlace) m_grid.ForgetPlace();
  CSettingsPageBase::EnterPage();
  // Focus goes to the grid only after the base has refreshed the page.
  m_grid.SetFocus();
}

// The factory snapshot, with what the product keeps of the device's record.
void CDialogDeviceSetting::OnDefaultButton() {
  CWizard* wizard = GetMainDialog(this);
  if (wizard->m_busy || wizard->m_subPageListOpen) return;
  // The product's rules rewrite m_snapshot from the device record before it is copied. The wizard
  // is refreshed first, then this page's values, then its controls.
  ApplyDefaultSnapshotRules(wizard->m_productId, wizard->m_deviceSettings, m_snapshot);
  m_settings.CopyFrom(m_snapshot, FALSE);
  wizard->RefreshControls();
  RefreshValues();
  RefreshControls();
}

// The device's record again.
void CDialogDeviceSetting::OnCancelButton() {
  CWizard* wizard = GetMainDialog(this);
  if (wizard->m_busy || wizard->m_subPageListOpen) return;
  RevertToRecord();
}

BOOL CDialogDeviceSetting::IsModified() {
  return GetMainDialog(this)->m_deviceSettings.IsDifferentFrom(m_settings, FALSE) ? TRUE : FALSE;
}

void CDialogDeviceSetting::ApplyBoldFont() {
  // The fonts are created only on the first call that can read the page font. If that read fails,
  // nothing is assigned, and a later call tries again.
  if (m_boldFont.GetSafeHandle() == nullptr) {
    LOGFONTW logFont{};
    CFont* pageFont = GetFont();
    if (pageFont == nullptr || pageFont->GetLogFont(&logFont) == 0) return;
    logFont.lfWeight = FW_BOLD;
    m_boldFont.CreateFontIndirect(&logFont);
    logFont.lfHeight -= 1;  // one unit larger
    m_largerNoteFont.CreateFontIndirect(&logFont);
  }
  // A control that has its font already is left alone (and not repainted).
  const bool japanese = GetMainDialog(this)->m_language == kLanguageJapanese;
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    const int id = child->GetDlgCtrlID();
    // A Japanese EDR note takes the larger font, tested first so that it wins. In other languages
    // the EDR note gets the bold font only if TakesBoldFont lists it.
    CFont* font = id == IDC_EDR_NOTE && japanese ? &m_largerNoteFont : TakesBoldFont(id) ? &m_boldFont : nullptr;
    if (font == nullptr) continue;
    const CFont* current = child->GetFont();
    // Handles are compared so that SetFont, which redraws, runs only when the font actually
    // changes.
    if (current == nullptr || current->GetSafeHandle() != font->GetSafeHandle()) child->SetFont(font, TRUE);
  }
}

CString CDialogDeviceSetting::TextSecondsRange() {
  return CString::Formatted(L"%s (3 ~ 60)", TextSeconds(GetMainDialog(this)->m_language));
}

