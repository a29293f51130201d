// The wizard window: the frame around the seven pages, the page machine, the
// status line and the frame's drawing; it holds the state record all pages
// share and does what they ask of it (pages/wizard.h).
#pragma once

#include <deque>
#include <initializer_list>

#include "app/device_selection_page.h"
#include "app/language_flag.h"
#include "pages/recognition/recognition_page.h"
#include "pages/restore/restore_panel.h"
#include "pages/settings/device_setting_page.h"
#include "pages/settings/device_setting_second_page.h"
#include "pages/settings/speed_dial_page.h"
#include "pages/update/update_page.h"
#include "pages/wizard.h"
#include "platform/device/dfu_engine.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_controls.h"

class CDialogLanguageManager;
class CSettingsPageBase;

// The picture static of the device header: draws what lies under it, then the
// picture with its top-left pixel's colour transparent.
class CMyStatic : public CStatic {
 public:
  CMyStatic() = default;
  ~CMyStatic() override = default;
  void OnPaint() override;

  CBitmap m_backgroundCopy;
};

class CUpdaterDlg : public CWizard, public DFUEngine::Callback {
 public:
  explicit CUpdaterDlg(CWnd* parent = nullptr);
  ~CUpdaterDlg() override;

  // --- brushes and pictures ----------------------------------------------
  CBrush m_whiteBrush;
  CBrush m_navBrush;
  CBrush m_blueBrush;
  CBrush m_statusBrush;
  CBrush m_warningBrush;
  CBitmap m_frameImage;
  CBitmap m_flagImages[kUiLanguageCount];

  // --- the frame's controls ------------------------------------------------
  CStatic m_background;
  CMyStatic m_devicePicture;
  CStatic m_deviceNameLine;
  CStatic m_versionLine;
  CButton m_aboutButton;
  CButton m_closeButton;
  CButton m_pageButtons[5];
  CStatic m_tabStrip;
  CStatic m_statusBox;
  CStatic m_statusLine;
  CStatic m_pageFrame;
  CButton m_backButton;
  CButton m_toUpdateButton;
  CButton m_nextButton;
  CButton m_toRestoreButton;
  CProgressCtrl m_progressBar;
  CStatic m_percentSign;
  CStatic m_percentValue;
  CButton m_actionButton;
  CButton m_subPageButton1;
  CButton m_subPageButton2;
  CLanguageFlag m_languageIcon;
  CButton m_fullStatusButton;
  CListBox m_subPageList;

  // --- the seven pages ---------------------------------------------------------
  CDialogDeviceSelection m_welcomePage;
  CDialogDeviceRecognition m_recognitionPage;
  CDialogFirmwareUpdate m_updatePage;
  CDialogFirmwareRestore m_restorePage;
  CDialogDeviceSetting m_settingPage;
  CDialogDeviceSettingSecond m_fmPage;
  CDialogDeviceSettingSpeedDial m_speedDialPage;

  CDialogDeviceRecognition& RecognitionPage() override { return m_recognitionPage; }
  CDialogFirmwareUpdate& UpdatePage() override { return m_updatePage; }
  CDialogFirmwareRestore& RestorePage() override { return m_restorePage; }
  CWnd& ActionButton() override { return m_actionButton; }
  CWnd& SubPageListBox() override { return m_subPageList; }
  HBRUSH WhiteBrush() const override { return m_whiteBrush; }
  HBRUSH WarningBrush() const override { return m_warningBrush; }

  CToolTipCtrl m_toolTip;
  HANDLE m_hIcon = nullptr;

  // --- start-up and closing ----------------------------------------------------
  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnTimer(UINT_PTR id) override;
  void OnClose() override;
  void OnMenuClose();
  void OnSysCommand(UINT id, LPARAM lParam) override;
  // True when Enter in this window would reach the "X" button as the default
  // one: no focus, or a focused control that neither is a push button nor
  // takes Enter itself.
  bool EnterWouldClose(HWND target) const;
  void CreateToolTip();

  // --- settings file -----------------------------------------------------------
  void LoadSettings();
  BOOL SaveSettings();
  // The choices the settings file keeps, with their start values.
  struct StoredSettings {
    CString managerVersion = L"v0.0";
    int language = kLanguageEnglish;  // always 0..12
    BOOL applyToFirmwareLanguage = 1;
    int productId = 0;
    CString firmwareLanguage = L"English";
    CString currentPath;
  };
  // The program's folder, then "IMG\" and the file name; empty when the
  // program's folder is unknown.
  static CString SettingsFilePath();
  // The values of a settings file's text read over start; lines without a
  // key, or with an unknown one, are skipped and a later line wins.
  static StoredSettings ParseSettingsText(const CString& text, StoredSettings start);
  // The file's text, each line ending in "\n" (text-mode output makes CR LF).
  static CString ComposeSettingsText(const StoredSettings& settings);

  // --- page machine ----------------------------------------------------------------
  void EnterDeviceSelectionPage() override;
  void EnterDeviceRecognitionPage(BOOL updateStatus, CDeviceSettings* target, int returnPage) override;
  void EnterFirmwareUpdatePage(BOOL updateStatus) override;
  void EnterFirmwareRestorePage(BOOL updateStatus) override;
  void EnterDeviceSettingPage(BOOL updateStatus) override;
  void EnterDeviceSettingSecondPage(BOOL updateStatus) override;
  void EnterDeviceSettingSpeedDialPage(BOOL updateStatus) override;
  void GoToPage(int page) override;
  void ShowCurrentPage();
  // The control the keyboard goes on with on the current page: NEXT on the
  // first two pages, ACTION where it is the next step, the grid or the first
  // value control of a settings page; null when none can take the focus.
  HWND NaturalControl();
  // Puts the focus on the natural control after a page entry, or where the
  // focus was lost (on no control, or on one hidden or disabled since), once
  // the wizard is idle and no box is up over it.
  void TakeFocusWhereNeeded();
  // Runs TakeFocusWhereNeeded once the messages being handled are done (a
  // page refreshes its own controls after the frame's).
  void CheckFocusSoon();
  static constexpr UINT kFocusCheckMessage = WM_APP + 1;
  LRESULT OnFocusCheck(WPARAM, LPARAM);
  LRESULT OnActivateMessage(WPARAM state, LPARAM other);
  void CloseDeviceHandles() override;
  // Sets the voice-prompt language in a HID device's block 4 (2- and 4-word
  // forms, or at least 5 words); TRUE when the block was written.
  BOOL SetDeviceLanguageOverHid(HANDLE* h, int languageCode);
  BOOL SetDeviceLanguageOverHidV5(HANDLE* h, int languageCode);
  void ResetDeviceHandles() override;
  void ResetSubPages();
  int FindSubPageIndex(int page) const override;
  void SnapshotCurrentPage();

  void OnWelcomeButton();
  void OnRecognitionButton();
  void OnFirmwareUpdateButton();
  void OnFirmwareRestoreButton();
  void OnDeviceSettingButton();
  void OnBackButton();
  void OnNextButton();
  void OnActionButton();
  void OnPrevSubPageButton();
  void OnSubPageListButton();
  void OnSubPageListSelChange();

  // The page dialog of a page number 1..7, null for any other.
  CDialog* PageDialog(int page);
  // The settings page of 5, 6 or 7, null for any other.
  CSettingsPageBase* SettingsPage(int page);
  // True when NEXT on page 3 or 4 leads to WELCOME (the settings entry rule).
  bool NextLeadsToWelcome() const;

  // --- status line ------------------------------------------------------------------
  CString MakeReadyStatus();
  CString MakeBusyStatus() override;
  void ShowStatus(CString text, BOOL warning) override;
  void UpdatePageStatus();
  void RedrawStatus();

  // --- frame rendering ------------------------------------------------------------------
  void RefreshControls() override;
  void UpdateDeviceHeader();
  void UpdatePageTitles();
  void UpdateToolTips();
  void ApplyBoldFonts();
  void ApplyNewBoldFonts();
  unsigned GetDevicePictureId();
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
  void OnLButtonDown(UINT flags, CPoint point) override;

  // --- language, context menu, about box, report ----------------------------------
  void OnManagerLanguage();
  void ApplyLanguageChoice(const CDialogLanguageManager& chooser);
  void OnContextMenu(CWnd* wnd, CPoint point) override;
  void OnMenuAbout();
  void OnAboutButton();
  void OnDiagnosticLog();

  // --- texts in the current interface language -------------------------------------
  CString TextNextButton() const;
  CString TextBackButton() const;
  CString TextNewDeviceButton() const;
  CString TextToFirmwareUpdateButton() const;
  CString TextToFirmwareRestoreButton() const;
  CString TextUpdateButton() const;
  CString TextRestoreButton() const;
  CString TextSaveButton() const;
  CString TextAbout() const;
  CString TextDiagnosticLog() const;
  CString TextClose() const;
  CString MessageTextSaveSettingChanges() const;

  // --- the DFU engine's notifications reach the wizard without effect ------------
  void OnDfuNotify(int, const DFUEngine::Status&) override {}
  void OnDfuProgress(int, const DFUEngine::Status&) override {}
  void OnDfuResult(int, const DFUEngine::Status&) override {}

  bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  // Asks the save question when page `leaving` (5..7, not `entering`) holds
  // unsaved changes; true when the question took over the move (YES saves and
  // NO drops the changes, each then completing it; Escape or the box's close
  // cancels it).
  bool AskToSaveChanges(int entering, std::initializer_list<int> settingsPages);
  enum class SaveAnswer { Save, Discard, Stay };
  SaveAnswer AskSaveQuestion();
  // The current settings page stays as it is, its edits kept, after the
  // question was closed without an answer.
  void StayOnSettingsPage(CSettingsPageBase& page);
  // Before the program closes: false keeps it open (busy, the list open, or
  // unsaved settings the user keeps or has just asked to save; a save that
  // succeeds closes the program itself).
  bool ReadyToClose();
  // Enters settings page 5, 6 or 7 (shared steps of the three entries).
  void EnterSettingsPage(int page, BOOL updateStatus);
  // Makes page 1 or 2 current and forgets the recognised device.
  void ForgetDevice(int page);
  // Enters WELCOME without a target product, DEVICE RECOGNITION without a
  // recognised device; true when it did.
  bool FallBackWithoutDevice();
  void EnterSubPageKind(int kind);
  // Enters the page of kind 1, 2 or 3; false for any other kind.
  bool EnterKnownSubPageKind(int kind);
  void RefreshRestorePanel();
  void FillSubPageList(const int* kinds, int count, int selected);
  void RestoreFrame();
  // Moves the bar, the number and "%" to where the current page leaves room.
  void PlaceProgressDisplay();
  // The template's places of the bar, the number and "%".
  CRect m_progressHomes[3];
  bool m_progressHomesKnown = false;
  // The still picture of the page behind the open sub-page list.
  CBitmap m_pageSnapshot;
  // A page was entered: its natural control takes the focus once it can.
  bool m_focusOnEntry = false;
  bool m_focusCheckPosted = false;

  // The bold fonts the frame's controls use now (one, or two for a language
  // with smaller captions); a language change makes new ones and drops these.
  std::deque<CFont> m_boldFonts;
  CBrush m_headerBrushes[3];
  // The picture the device header shows now, and its id; replaced when a
  // refresh names another.
  CBitmap m_headerPicture;
  UINT m_headerPictureId = 0;
  // The three tooltips are registered once; later calls update their texts.
  bool m_toolTipsRegistered = false;
  // The kept pattern brush of header control 1002, 1003 or 1004: a copy of
  // what lies under the control, made on its first colour request.
  HBRUSH HeaderPatternBrush(CDC* dc, CWnd* control);
};
