/*
 * Drives the FIRMWARE RESTORE page's panel of archived settings. ResetPanel clears
 * m_archiveChecked, hides the panel, freezes drawing, marks the wizard busy and starts timer 202,
 * which OnTimer hands to CheckCatalogue. ReadSettingsArchive sets m_archiveChecked once the
 * product has an archive path, and until then RefreshPanel only hides the panel. Once it is set,
 * RefreshPanel fills the title, version, date and six label/value rows or the settings list from
 * m_archivedSettings and m_archivedPresence, as chosen by the selected archived sub-page, then
 * hides what the product's rules leave out. The download thread's result arrives as
 * kDownloadResultMessage, and the destructor waits for that thread.
 */
#include "pages/restore/restore_panel.h"

#include <ctime>
#include <vector>

#include "firmware/settings_archive.h"
#include "firmware/settings_archive_reader.h"
#include "model/archive_rules.h"
#include "model/archived_setting_rows.h"
#include "model/header_rules.h"
#include "model/product_catalogue.h"
#include "model/product_ids.h"
#include "model/restore_panel_rows.h"
#include "model/settings/backup_rows.h"
#include "pages/bold_font.h"
#include "pages/restore/archived_setting_texts.h"
#include "pages/wizard.h"
#include "platform/ctime.h"
#include "platform/gdi/dc.h"
#include "platform/ui/message_map.h"
#include "platform/ui/paint_dc.h"
#include "res/resource_ids.h"
#include "text/audio_setting_texts.h"
#include "text/common_words.h"
#include "text/label_texts.h"
#include "text/language_names.h"
#include "text/radio_page_texts.h"
#include "text/text_lookup.h"
#include "text/text_scheme.h"

namespace {

// The delay between ResetPanel and the catalogue check.
constexpr UINT kCatalogueDelayMs = 500;
constexpr COLORREF kTitleColour = RGB(56, 117, 215);

// The panel's title in the thirteen interface languages.
constexpr Translations kPanelTitle = {
    L"Backup Firmware Information",
    L"Info. micrologiciel de sauvegarde",
    L"Backup-Firmware-Infos",
    L"Informazioni Backup Firmware",
    L"バックアップファームウェア情報",
    L"백업 펌웨어 정보",
    L"Inform. Firmware Respaldo",
    L"Back-up-firmware-informatie",
    L"Сведения о Резервной Копии Прошивки",
    L"备份固件信息",
    L"Laiteohjelmiston varmuuskopion tiedot",
    L"Informace o záloze firmwaru",
    L"Informacje o kopii zapasowej oprogramowania układowego",
};

}  // namespace

CDialogFirmwareRestore::CDialogFirmwareRestore(CWnd* parent) : CWizardPage(IDD_FIRMWARE_RESTORE_PAGE, parent) {}

CDialogFirmwareRestore::~CDialogFirmwareRestore() {
  // Waits without a time limit, so the download thread has finished before the page's members are
  // destroyed.
  if (m_downloadThread) platform::WaitForThread(m_downloadThread, INFINITE);
}

void CDialogFirmwareRestore::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_RESTORE_TITLE, m_titleText);
  DDX_Control(dx, IDC_RESTORE_VERSION_LABEL, m_versionLabel);
  DDX_Control(dx, IDC_RESTORE_VERSION, m_versionValue);
  DDX_Control(dx, IDC_RESTORE_LANGUAGE_LIST, m_languageCombo);
  DDX_Control(dx, IDC_RESTORE_DATE_LABEL, m_dateLabel);
  DDX_Control(dx, IDC_RESTORE_DATE, m_dateValue);
  // The rows' controls alternate by id: row i's label is IDC_RESTORE_ROW_LABEL + 2i and its value
  // the next id, so row 2 uses +4 and +5.
  for (int i = 0; i < 6; ++i) {
    DDX_Control(dx, IDC_RESTORE_ROW_LABEL + 2 * i, m_rowLabels[i]);
    DDX_Control(dx, IDC_RESTORE_ROW_LABEL + 2 * i + 1, m_rowValues[i]);
  }
  DDX_Control(dx, IDC_RESTORE_LANGUAGE_LABEL, m_languageLabel);
  DDX_Control(dx, IDC_RESTORE_SETTING_LIST, m_settingList);
}

BOOL CDialogFirmwareRestore::OnInitDialog() {
  CWizardPage::OnInitDialog();
  // When the bold font cannot be made, every control keeps its default font.
  if (CreateBoldFont(m_boldFont, *this)) {
    std::vector<CWnd*> bold = {&m_titleText,     &m_versionLabel, &m_versionValue, &m_languageCombo,
                               &m_languageLabel, &m_dateLabel,    &m_dateValue};
    for (int i = 0; i < 6; ++i) bold.push_back(&m_rowLabels[i]);
    for (int i = 0; i < 6; ++i) bold.push_back(&m_rowValues[i]);
    bold.push_back(&m_settingList);
    for (CWnd* control : bold) control->SetFont(&m_boldFont, TRUE);
  }
  m_archiveChecked = 0;
  // The archived settings' names stand right-aligned against their values.
  m_settingList.m_firstColumnRight = TRUE;
  // The three columns are the name, ":" and the value; their widths are set from the rows'
  // positions just after.
  for (int column = 0; column < 3; ++column) m_settingList.InsertColumn(column, L"", LVCFMT_LEFT, -1, -1);
  SetListColumnWidths();
  return TRUE;
}

HBRUSH CDialogFirmwareRestore::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  const HBRUSH brush = CWizardPage::OnCtlColor(dc, wnd, ctlColor);
  // Only the title static gets the blue text colour; every control keeps the base class's brush.
  if (wnd != nullptr && wnd->GetDlgCtrlID() == IDC_RESTORE_TITLE) dc->SetTextColor(kTitleColour);
  // The open sub-page list keeps the focus while the panel draws.
  CWizard* wizard = GetMainDialog(this);
  if (wizard != nullptr && wizard->m_subPageListOpen && CWnd::GetFocus() != &wizard->SubPageListBox()) {
    wizard->SubPageListBox().SetFocus();
  }
  return brush;
}

bool CDialogFirmwareRestore::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  static const MessageMap<CDialogFirmwareRestore> map = {
      OnMessageId<CDialogFirmwareRestore>(kDownloadResultMessage, &CDialogFirmwareRestore::OnDownloadResult),
  };
  // The page's own map is tried first; any message it does not handle goes to CWizardPage.
  return map.Dispatch(this, message, wParam, lParam, result) ||
         CWizardPage::DispatchMessageMap(message, wParam, lParam, result);
}

void CDialogFirmwareRestore::OnTimer(UINT_PTR id) {
  // CWizardPage::OnTimer still receives every id, timer 202 included.
  if (id == kCatalogueTimer) CheckCatalogue();
  CWizardPage::OnTimer(id);
}

void CDialogFirmwareRestore::ResetPanel(int origin) {
  CWizard* wizard = GetMainDialog(this);
  m_archiveChecked = 0;
  // The origin is kept in m_updateStatus.
  m_updateStatus = origin;
  wizard->m_progress = -1;
  ClearSubPages();
  m_job.Reset(4);
  // After the job is reset, the restore is marked ready until something else clears it.
  m_job.m_restoreReady = 1;
  m_languageCombo.ResetContent();
  wizard->m_busy = 1;
  wizard->RefreshControls();
  // Frozen until timer 202 has looked for the archive.
  SetRedraw(FALSE);
  // With m_archiveChecked cleared, this refresh only hides the panel.
  RefreshPanel();
  SetTimer(kCatalogueTimer, kCatalogueDelayMs);
}

void CDialogFirmwareRestore::RefreshPanel() {
  // Until the archive has been looked for, the whole panel stays hidden.
  if (!m_archiveChecked) {
    HidePanel();
    return;
  }
  const CWizard* wizard = GetMainDialog(this);
  SetRedraw(FALSE);
  FillArchivedSettingTexts();
  // The language choice is editable only while the wizard is idle and its sub-page list is closed.
  m_languageCombo.EnableWindow(!wizard->m_busy && !wizard->m_subPageListOpen);
  for (CStatic* line : {&m_versionLabel, &m_versionValue, &m_dateLabel, &m_dateValue}) line->ShowWindow(SW_SHOW);
  ShowRows(TRUE);
  FillArchivedSettingList();
  // The list starts hidden; ApplyVisibilityRules shows it again when the product's rules name it.
  m_settingList.ShowWindow(SW_HIDE);
  // One language is restored without asking.
  const bool choose = m_languageCombo.GetCount() >= 2;
  if (choose) {
    // The count tested is the combo's own count, and ResetPanel empties the combo, so the box
    // stays hidden until it holds two or more items. The current selection index is kept; with no
    // selection, GetCurSel gives CB_ERR (-1), and FillLanguageCombo then selects nothing.
    FillLanguageCombo(m_languageCombo.GetCurSel());
    // "Language": the archived settings may hold a Voice Prompt row of their own.
    m_languageLabel.SetWindowText(CString::Formatted(L"%s:", g_textLanguage.At(wizard->m_language, 0)));
  }
  // A restore that is not ready hides again what the lines above have just shown.
  if (!m_job.m_restoreReady) HidePanel();
  const int show = choose && m_job.m_restoreReady ? SW_SHOW : SW_HIDE;
  m_languageCombo.ShowWindow(show);
  m_languageLabel.ShowWindow(show);
  ApplyVisibilityRules();
  SetRedraw(TRUE);
  Invalidate(TRUE);
}

void CDialogFirmwareRestore::ApplyVisibilityRules() {
  const RestorePanelRows shown =
      RestorePanelRowsFor(GetMainDialog(this)->m_productId, SelectedSubPageKind(), m_archivedSettings.m_firmware.major,
                          m_archivedSettings.m_firmware.minor);
  // This only hides; the rows that stay were shown by ShowRows in RefreshPanel. Row numbers 1 to 6
  // map to array slots 0 to 5.
  for (int row = 1; row <= 6; ++row) {
    if (shown.ShowsRow(row)) continue;
    m_rowLabels[row - 1].ShowWindow(SW_HIDE);
    m_rowValues[row - 1].ShowWindow(SW_HIDE);
  }
  // Even when the rules name the list, it appears only while a restore is ready.
  if (shown.list) ShowSettingListIfAvailable();
}

void CDialogFirmwareRestore::ShowRows(BOOL show) {
  for (int i = 0; i < 6; ++i) {
    m_rowLabels[i].ShowWindow(show ? SW_SHOW : SW_HIDE);
    m_rowValues[i].ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
}

void CDialogFirmwareRestore::ShowSettingListIfAvailable() {
  m_settingList.ShowWindow(m_job.m_restoreReady ? SW_SHOW : SW_HIDE);
}

void CDialogFirmwareRestore::HidePanel() {
  for (CStatic* line : {&m_versionLabel, &m_versionValue, &m_dateLabel, &m_dateValue}) line->ShowWindow(SW_HIDE);
  ShowRows(FALSE);
  m_settingList.ShowWindow(SW_HIDE);
}

void CDialogFirmwareRestore::ClearSubPages() {
  ClearSettingsPages(&m_subPageCount, m_subPageKinds, &m_subPageIndex);
  GetMainDialog(this)->m_subPageListOpen = 0;
}

// The list's names end where the rows' labels end (their colon included)
// and its values start where the rows' values start, so both read on the
// same two lines; the list shows whole rows only.
void CDialogFirmwareRestore::SetListColumnWidths() {
  CRect list;
  CRect label;
  CRect value;
  m_settingList.GetWindowRect(&list);
  m_rowLabels[0].GetWindowRect(&label);
  m_rowValues[0].GetWindowRect(&value);
  for (CRect* r : {&list, &label, &value}) ScreenToClient(r);
  CClientDC dc(&m_settingList);
  CFont* old = dc.SelectObject(m_settingList.GetFont());
  const int colon = dc.GetTextExtent(L":").cx;
  dc.SelectObject(old);
  // For example, with list.left 10, label.right 150 and a colon 4 wide, names is 136. With
  // value.left 160, separator is 14. The value column takes the rest less the scrollbar width.
  const int names = label.right - colon - list.left;
  const int separator = value.left - (label.right - colon);
  m_settingList.SetColumnWidth(0, names);
  m_settingList.SetColumnWidth(1, separator);
  m_settingList.SetColumnWidth(2, list.Width() - names - separator - GetSystemMetrics(SM_CXVSCROLL));
  // The height is rounded down to whole rows. With a row height of 16, a list 130 high becomes 8
  // rows, or 128.
  const int rows = list.Height() / CConfigListCtrl::RowHeight();
  m_settingList.SetWindowPos(nullptr, 0, 0, list.Width(), rows * CConfigListCtrl::RowHeight(),
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDialogFirmwareRestore::FillLanguageCombo(int selected) {
  const CWizard* wizard = GetMainDialog(this);
  m_languageCombo.ResetContent();
  // Item i stands for m_choiceLanguages[i], and the language names are translated into the
  // interface language.
  for (int i = 0; i < m_job.m_choiceCount; ++i) {
    m_languageCombo.AddString(
        TranslateLanguageName(m_job.m_choiceLanguages[static_cast<std::size_t>(i)], wizard->m_language));
  }
  // A negative index leaves the box with no selection.
  if (selected >= 0) m_languageCombo.SetCurSel(selected);
}

SubPageSet CDialogFirmwareRestore::SubPages() const {
  return SubPageSet{m_subPageCount, m_subPageKinds, m_subPageIndex};
}

bool CDialogFirmwareRestore::IsRestoreReady() const { return m_job.m_restoreReady != 0; }

CString CDialogFirmwareRestore::TextPanelTitle() { return TextIn(kPanelTitle, GetMainDialog(this)->m_language); }

void CDialogFirmwareRestore::ShowArchivedSpeedDials() {
  const int language = GetMainDialog(this)->m_language;
  // Each label reads "<Speed Dial> n:", counting from 1; an empty archived number reads "Empty".
  for (int i = 0; i < kSpeedDialCount; ++i) {
    m_rowLabels[i].SetWindowText(CString::Formatted(L"%s %d:", g_textSpeedDial.At(language, 0), i + 1));
    const CString& number = m_archivedSettings.m_speedDial[i];
    m_rowValues[i].SetWindowText(number.IsEmpty() ? g_textEmpty.At(language, 0) : number);
  }
}

// The head of the panel (title, version and date), then the rows the
// archived product shows on the selected sub-page.
void CDialogFirmwareRestore::FillArchivedSettingTexts() {
  const int language = GetMainDialog(this)->m_language;
  // Right alignment is restored on the first five labels because ShowArchivedFmBlock makes them
  // left-aligned. Row 6 is not touched.
  for (int i = 0; i < 5; ++i) m_rowLabels[i].ModifyStyle(0, SS_RIGHT);
  m_titleText.SetWindowText(TextPanelTitle());
  FillVersionTexts(language);
  m_dateLabel.SetWindowText(CString::Formatted(L"%s:", g_textDate.At(language, 0)));
  // The archive time is read as a time_t and formatted with the language's date-time pattern, and
  // the result is trimmed before it is shown.
  CString date = CTime(static_cast<std::time_t>(m_archivedSettings.m_archiveTime)).Format(TextDateTimeFormat(language));
  m_dateValue.SetWindowText(date.Trim());

  const CWizard* wizard = GetMainDialog(this);
  SettingsContext context;
  context.productId = wizard->m_productId;
  context.state = wizard->m_deviceState;
  context.accessory = wizard->m_speakerAccessory;
  context.device = &m_archivedSettings;
  ArchivedRows shown = ArchivedSettingRows(context, m_archivedSettings, m_archivedPresence, SelectedSubPageKind());
  // A speed-dial or FM sub-page that names no rows of its own shows what the
  // archive holds for it (an empty number or preset reads "Empty"), never an
  // empty frame.
  if (shown.block == ArchivedRows::Block::None && shown.rows.empty()) {
    if (SelectedSubPageKind() == SUBPAGE_SPEED_DIAL) shown.block = ArchivedRows::Block::SpeedDials;
    if (SelectedSubPageKind() == SUBPAGE_SECOND) shown.block = ArchivedRows::Block::Fm;
  }
  if (shown.block == ArchivedRows::Block::SpeedDials) ShowArchivedSpeedDials();
  if (shown.block == ArchivedRows::Block::Fm) ShowArchivedFmBlock(language);
  // Rows no line names keep their texts; the refresh hides those the product leaves out.
  for (const ArchivedRow& row : shown.rows) {
    m_rowLabels[row.row - 1].SetWindowText(ArchivedRowLabel(row, language));
    m_rowValues[row.row - 1].SetWindowText(ArchivedRowValue(row, language));
  }
}

// The date row becomes the radio region, rows 1 to 5 hold the ten presets
// two by two, their labels left-aligned, and row 6 the RDS AF state.
void CDialogFirmwareRestore::ShowArchivedFmBlock(int language) {
  // Removes the right alignment that FillArchivedSettingTexts set, so the odd presets' indentation
  // lines up.
  for (int i = 0; i < 5; ++i) m_rowLabels[i].ModifyStyle(SS_RIGHT, 0);
  m_dateLabel.SetWindowText(CString::Formatted(L"%s:", g_textRadioRegion.At(language, 0)));
  m_dateValue.SetWindowText(RadioRegionText(m_archivedSettings, m_archivedPresence, language));
  for (int n = 1; n <= kFmPresetCount; ++n) {
    // Odd presets go to the labels and even presets to the values: preset 1 to label 0, preset 2
    // to value 0, and preset 9 and 10 to label 4 and value 4.
    CStatic& target = n % 2 != 0 ? m_rowLabels[(n + 1) / 2 - 1] : m_rowValues[n / 2 - 1];
    target.SetWindowText(FmPresetText(n, m_archivedSettings, m_archivedPresence, language));
  }
  m_rowLabels[5].SetWindowText(CString::Formatted(L"%s:", g_textRdsAf.At(language, 0)));
  m_rowValues[5].SetWindowText(RdsText(m_archivedSettings, m_archivedPresence, language));
}

int CDialogFirmwareRestore::SelectedSubPageKind() const {
  // The result is 0 when there are no sub-pages or the index falls outside the three slots of
  // m_subPageKinds.
  return m_subPageCount > 0 && m_subPageIndex >= 0 && m_subPageIndex < 3 ? m_subPageKinds[m_subPageIndex] : 0;
}

void CDialogFirmwareRestore::FillVersionTexts(int language) {
  const int productId = GetMainDialog(this)->m_productId;
  const FirmwareVersion& v = m_archivedSettings.m_firmware;
  // The label names the version once, beside its value, with or without
  // the language list below it.
  m_versionLabel.SetWindowText(CString::Formatted(L"%s:", TextVersion(language)));
  if (productId == kFourPartVersionProduct) {
    // The four-part form orders the fields as secondaryType, secondary, major, minor, so it reads
    // v1.2.3.4. The build-typed form puts secondary last, as in v3.1.7.
    m_versionValue.SetWindowText(CString::Formatted(L"v%d.%d.%d.%d", v.secondaryType, v.secondary, v.major, v.minor));
  } else if (HeaderVersionIsBuildTyped(productId)) {
    m_versionValue.SetWindowText(CString::Formatted(L"v%d.%d.%d", v.major, v.minor, v.secondary));
  } else {
    m_versionValue.SetWindowText(CString::Formatted(L"v%d.%d", v.major, v.minor));
  }
}

// The archived settings of the product's rules, a name, ":" and a value per
// row; a row whose value the archive does not hold shows "-".
void CDialogFirmwareRestore::FillArchivedSettingList() {
  const CWizard* wizard = GetMainDialog(this);
  // Old rows are removed so a refresh never stacks rows onto the previous fill.
  if (m_settingList.GetItemCount() != 0) m_settingList.RemoveAllRows();
  SettingsContext context;
  context.productId = wizard->m_productId;
  context.state = wizard->m_deviceState;
  context.accessory = wizard->m_speakerAccessory;
  context.device = &m_archivedSettings;
  // Unlike SelectedSubPageKind, this check bounds the index by m_subPageCount.
  const bool basic =
      m_subPageIndex >= 0 && m_subPageIndex < m_subPageCount && m_subPageKinds[m_subPageIndex] == SUBPAGE_BASIC;
  // The speed-dial rows are also filled here when the product's backup shows them.
  if (SelectedSubPageKind() == SUBPAGE_SPEED_DIAL && BackupShowsSpeedDials(context.productId)) {
    ShowArchivedSpeedDials();
  }
  const std::vector<BackupRowModel> rows =
      BuildBackupRows(context, m_archivedSettings, &m_archivedPresence, basic, &wizard->m_deviceSettings);
  const int language = wizard->m_language;
  // Every row is inserted with its ":" before any name or value is written.
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    m_settingList.InsertRow(r, L"");
    m_settingList.SetItemText(r, 1, L":");
  }
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const BackupRowModel& row = rows[static_cast<std::size_t>(r)];
    m_settingList.SetItem(r, 0, LVIF_TEXT, TextOf(row.label, language), 0, 0, 0, 0);
    // A value that is neither text nor a number reads "-".
    CString value = L"-";
    if (row.value.kind == BackupText::Kind::Text) value = TextOf(row.value.text, language);
    if (row.value.kind == BackupText::Kind::Number) value = CString::Formatted(L"%d", row.value.number);
    m_settingList.SetItem(r, 2, LVIF_TEXT, value, 0, 0, 0, 0);
  }
}

int CDialogFirmwareRestore::ReadSettingsArchive() {
  const CString path = SettingsArchivePath(GetMainDialog(this)->m_productId);
  // Without an archive path, m_archiveChecked keeps its value, so after ResetPanel the panel stays
  // hidden.
  if (path.IsEmpty()) return 0;
  // Set before the read, so the panel shows its lines even when reading the file fails.
  m_archiveChecked = 1;
  const bool read = ReadSettingsArchiveFile(path, m_archivedSettings, &m_archivedPresence);
  // The result is 1 only when the file was read and IsArchiveOffered accepts the settings.
  return read && IsArchiveOffered(m_archivedSettings) ? 1 : 0;
}
