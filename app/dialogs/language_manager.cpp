/*
 * Runs the language chooser. The static row table maps each language to its radio, flag and name
 * controls. A click on any of them comes through one command range to OnLanguageRow, which sets
 * m_language and relabels the dialog in that language. Flags and the bold font are set once in
 * OnInitDialog; RelabelControls rewrites every caption and the radio check on each change.
 */
#include "app/dialogs/language_manager.h"

#include "pages/bold_font.h"
#include "app/updater_dlg.h"
#include "platform/gdi/dc.h"
#include "platform/ui/message_map.h"
#include "res/resource_ids.h"
#include "text/common_words.h"
#include "text/language_names.h"

namespace {


// Each row shows the flag the wizard shows for its language.
constexpr bool RowsUseTheWizardFlags() {
  // Checked at compile time: each row's language must index kFlagPictureIds, and its flag must
  // equal the wizard's, so a row edited out of step fails to build.
  for (const LanguageRow& row : kLanguageRows) {
    if (row.language < 0 || row.language >= kUiLanguageCount) return false;
    if (row.flagBitmap != kFlagPictureIds[row.language]) return false;
  }
  return true;
}
static_assert(RowsUseTheWizardFlags());

// The first and last control id of the rows, for the click handler.
constexpr int kFirstRowControl = 1144;
// The range covers every row id from 1144 to 1183. Ids inside it that belong to no row, such as
// 1165, are turned away by FindLanguageRowByControl.
constexpr int kLastRowControl = 1183;

}  // namespace

const LanguageRow* FindLanguageRowByControl(int controlId) {
  for (const LanguageRow& row : kLanguageRows) {
    // A linear search over the rows; the first row with a matching radio, flag or name id wins.
    if (controlId == row.radioId || controlId == row.flagId || controlId == row.nameId) return &row;
  }
  return nullptr;
}

const LanguageRow& LanguageRowOf(int language) {
  for (const LanguageRow& row : kLanguageRows) {
    if (row.language == language) return row;
  }
  // Any language without a row falls back to the first row, English.
  return kLanguageRows[0];
}

CDialogLanguageManager::CDialogLanguageManager(CWnd* parent) : CDialog(IDD_LANGUAGE_MANAGER, parent) {}

void CDialogLanguageManager::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_LANGUAGE_GROUP, m_groupBox);
  // m_names is bound by row index, so m_names[i] is the name control of kLanguageRows[i].
  for (int i = 0; i < kUiLanguageCount; ++i) DDX_Control(dx, kLanguageRows[i].nameId, m_names[i]);
  DDX_Control(dx, IDOK, m_okButton);
  DDX_Control(dx, IDCANCEL, m_cancelButton);
}

BOOL CDialogLanguageManager::OnInitDialog() {
  CDialog::OnInitDialog();

  for (int i = 0; i < kUiLanguageCount; ++i) {
    m_flags[i].LoadBitmap(kLanguageRows[i].flagBitmap);
    // m_flags keeps each bitmap for the dialog's life, so the handle its static shows stays valid.
    if (auto* flag = static_cast<CStatic*>(GetDlgItem(kLanguageRows[i].flagId))) flag->SetBitmap(m_flags[i]);
  }

  if (CreateBoldFont(m_boldFont, *this)) {
    m_groupBox.SetFont(&m_boldFont);
    for (CStatic& name : m_names) name.SetFont(&m_boldFont);
    m_okButton.SetFont(&m_boldFont);
    m_cancelButton.SetFont(&m_boldFont);
  }

  RelabelControls();
  return TRUE;
}

void CDialogLanguageManager::RelabelControls() {
  const int language = m_language;
  m_groupBox.SetWindowText(TextManagerLanguage(language));
  for (int i = 0; i < kUiLanguageCount; ++i) {
    // Each name is written in the previewed language, not in its own language.
    m_names[i].SetWindowText(TextLanguageName(kLanguageRows[i].language, language));
  }
  m_okButton.SetWindowText(TextOk(language));
  m_cancelButton.SetWindowText(TextCancel(language));

  // Every radio is cleared before one is checked, so only the current row stays set, whatever was
  // checked before.
  for (const LanguageRow& row : kLanguageRows) CheckDlgButton(row.radioId, BST_UNCHECKED);
  CheckDlgButton(LanguageRowOf(language).radioId, BST_CHECKED);
}

void CDialogLanguageManager::OnLanguageRow(UINT controlId) {
  const LanguageRow* row = FindLanguageRowByControl(static_cast<int>(controlId));
  // Ids inside the range that match no row are ignored.
  if (row == nullptr) return;
  m_language = row->language;
  RelabelControls();
}

// Texts on a transparent background over the wizard's white.
HBRUSH CDialogLanguageManager::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
  if (CUpdaterDlg* wizard = Wizard()) {
    dc->SetBkMode(TRANSPARENT);
    brush = wizard->m_whiteBrush;
  }
  return brush;
}

CUpdaterDlg* CDialogLanguageManager::Wizard() const { return dynamic_cast<CUpdaterDlg*>(GetOwner()); }

// Radio buttons report BN_CLICKED, the flag and name statics STN_CLICKED:
// both are notification code 0.
bool CDialogLanguageManager::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  static_assert(BN_CLICKED == STN_CLICKED);
  static const MessageMap<CDialogLanguageManager> map = {
      OnCommandRange<CDialogLanguageManager>(kFirstRowControl, kLastRowControl, BN_CLICKED,
                                             &CDialogLanguageManager::OnLanguageRow),
  };
  return map.Dispatch(this, message, wParam, lParam, result) ||
         CDialog::DispatchMessageMap(message, wParam, lParam, result);
}
