// The wizard as its pages see it: the state record every page reads and
// writes, and the few operations a page asks of the wizard that holds it.
// The wizard (app/) implements them; a page never sees more of it.
#pragma once

#include <atomic>
#include <functional>

#include "model/device_settings.h"
#include "platform/ui/dialog.h"
#include "text/text_scheme.h"

class CDialogDeviceRecognition;
class CDialogFirmwareRestore;
class CDialogFirmwareUpdate;

// The values of m_currentPage.
enum WizardPage : int {
  PAGE_NONE = 0,
  PAGE_WELCOME = 1,
  PAGE_RECOGNITION = 2,
  PAGE_FIRMWARE_UPDATE = 3,
  PAGE_FIRMWARE_RESTORE = 4,
  PAGE_SETTING_BASIC = 5,
  PAGE_SETTING_SECOND = 6,
  PAGE_SETTING_SPEED_DIAL = 7,
};

// A device answering with this USB id or above is in its update (boot) mode.
constexpr int kUsbStatusUpdateMode = 0x8000;

// A list of settings sub-pages: the wizard's or the restore panel's.
struct SubPageSet {
  int count;
  const int* kinds;
  int selected;
};

class CWizard : public CDialog {
 public:
  using CDialog::CDialog;
  ~CWizard() override = default;

  // --- the state record -------------------------------------------------
  int m_currentPage = PAGE_NONE;
  BOOL m_recognized = 0;
  HANDLE m_hidHandle = nullptr;
  HANDLE m_hidHandle2 = nullptr;
  int m_subPageCount = 0;
  int m_subPageKinds[3] = {0, 0, 0};
  int m_subPageIndex = 0;
  BOOL m_subPageListOpen = 0;
  int m_productId = 0;
  int m_deviceState = 0;
  int m_deviceState2 = 0;
  int m_speakerAccessory = 0;
  int m_deviceVariant = 0;
  BOOL m_okDelayPending = 0;
  // Set by a firmware route worker, cleared by the message box's OK.
  std::atomic<BOOL> m_backupFailedPending{0};
  CString m_managerVersion;
  int m_language = kLanguageEnglish;
  BOOL m_applyToFirmwareLanguage = 1;
  CString m_firmwareLanguage;
  CString m_statusText[kUiLanguageCount];
  CString m_currentPath;
  CString m_secondPath;
  int m_usbStatus = 0;
  BOOL m_busy = 0;
  BOOL m_statusNormal = 1;
  int m_progress = -1;
  CDeviceSettings m_deviceSettings;

  // The status text of the current language; stores one language's.
  CString GetStatusText() const;
  void SetStatusText(CString text, int language);

  // --- the page machine --------------------------------------------------
  virtual void EnterDeviceSelectionPage() = 0;
  virtual void EnterDeviceRecognitionPage(BOOL updateStatus, CDeviceSettings* target, int returnPage) = 0;
  virtual void EnterFirmwareUpdatePage(BOOL updateStatus) = 0;
  virtual void EnterFirmwareRestorePage(BOOL updateStatus) = 0;
  virtual void EnterDeviceSettingPage(BOOL updateStatus) = 0;
  virtual void EnterDeviceSettingSecondPage(BOOL updateStatus) = 0;
  virtual void EnterDeviceSettingSpeedDialPage(BOOL updateStatus) = 0;
  virtual void GoToPage(int page) = 0;
  // The index of settings page 5, 6 or 7 in the sub-page list, -1 if absent.
  virtual int FindSubPageIndex(int page) const = 0;
  virtual void CloseDeviceHandles() = 0;
  virtual void ResetDeviceHandles() = 0;

  // --- the frame -----------------------------------------------------------
  // The frame re-rendered from the state record and the pages.
  virtual void RefreshControls() = 0;
  // Shows text as it is, without storing it; nonzero warning: the warning colour.
  virtual void ShowStatus(CString text, BOOL warning) = 0;
  // Stores the current page's busy status in every language; returns the current one.
  virtual CString MakeBusyStatus() = 0;
  virtual CWnd& ActionButton() = 0;
  virtual CWnd& SubPageListBox() = 0;
  // The background of the pages and boxes, and of a warning box.
  virtual HBRUSH WhiteBrush() const = 0;
  virtual HBRUSH WarningBrush() const = 0;

  // --- the pages one page hands work to ------------------------------------------
  virtual CDialogDeviceRecognition& RecognitionPage() = 0;
  virtual CDialogFirmwareUpdate& UpdatePage() = 0;
  virtual CDialogFirmwareRestore& RestorePage() = 0;
};

// The wizard of a page (the parent of the page's parent: the page frame, then
// the wizard).
CWizard* GetMainDialog(CWnd* page);

// Stores compose(L) as the status text of every language L; returns the text
// of the current language.
CString SetStatusTexts(CWizard& wizard, const std::function<CString(int language)>& compose);
