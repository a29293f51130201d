// What the three settings pages share: the working copy, the DEFAULT
// snapshot, the page asked for while changes were unsaved, and the operations
// the wizard drives them with.
#pragma once

#include "pages/wizard_page.h"
#include "model/device_settings.h"

class CSettingsPageBase : public CWizardPage {
 public:
  CSettingsPageBase(UINT templateId, int pageNumber, CWnd* parent)
      : CWizardPage(templateId, parent), m_pageNumber(pageNumber) {}

  CDeviceSettings m_settings;  // the working copy
  CDeviceSettings m_snapshot;  // what DEFAULT goes back to
  int m_pendingPage = 0;       // the page asked for while changes were unsaved; 0 = none

  // The page becomes current: the working copy takes the device's record.
  virtual void EnterPage();
  // Nonzero while the working copy differs from the device's record.
  virtual BOOL IsModified();
  // 1 when there are unsaved changes.
  int HasUnsavedChanges() { return IsModified() ? 1 : 0; }
  // SAVE: writes the changes, then recognises the device again.
  virtual void WriteToDevice();
  virtual void RefreshControls() {}
  // Drops the changes and completes the move to m_pendingPage.
  void DiscardChangesAndLeave();

  int PageNumber() const { return m_pageNumber; }

 private:
  int m_pageNumber;
};
