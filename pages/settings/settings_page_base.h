// What the three settings pages share: the working copy, the DEFAULT
// snapshot, the page asked for while changes were unsaved, the operations
// the wizard drives them with, and the frame of every page's SAVE.
#pragma once

#include <functional>
#include <span>
#include <unordered_map>

#include "device/settings_write_channels.h"
#include "model/device_settings.h"
#include "pages/wizard_page.h"

class CSettingsPageBase : public CWizardPage {
 public:
  // makeSnapshot: how the page's DEFAULT snapshot comes from the working copy.
  using SnapshotMaker = void (*)(CDeviceSettings* snapshot, const CDeviceSettings* working);
  CSettingsPageBase(UINT templateId, int pageNumber, SnapshotMaker makeSnapshot, CWnd* parent)
      : CWizardPage(templateId, parent), m_pageNumber(pageNumber), m_makeSnapshot(makeSnapshot) {}

  CDeviceSettings m_settings;  // the working copy
  CDeviceSettings m_snapshot;  // what DEFAULT goes back to
  int m_pendingPage = 0;       // the page asked for while changes were unsaved; 0 = none
  // m_pendingPage when the program's close asked for the save: a save that
  // succeeds closes the program; one that fails keeps the page and its changes.
  static constexpr int kPendingClose = -1;

  // The page becomes current: the working copy takes the device's record
  // (with its versions), the snapshot is made from it, and both the values
  // and the controls are shown.
  virtual void EnterPage();
  // Nonzero while the working copy differs from the device's record.
  virtual BOOL IsModified();
  // 1 when there are unsaved changes.
  int HasUnsavedChanges() { return IsModified() ? 1 : 0; }
  // SAVE: writes the changes, then recognises the device again.
  virtual void WriteToDevice();
  virtual void RefreshValues() {}
  virtual void RefreshControls() {}
  // Drops the changes and completes the move to m_pendingPage.
  void DiscardChangesAndLeave();
  // A value typed into a field that takes it only when left (and still
  // there) is an unsaved change too. Before a save the page takes such
  // values into the working copy: false when it refuses one (it has told
  // the user why and shows the stored value again), and nothing is saved.
  virtual bool TakeTypedValues() { return true; }

  int PageNumber() const { return m_pageNumber; }

  // Tests without a device: stands for the device write (true: it took it).
  std::function<bool(const CDeviceSettings&)> m_writeForTests;

 protected:
  // SAVE's frame, the same on every page: the wizard busy while write runs;
  // then the device's record takes the working copy and the device is
  // recognised again (returning to this page or the one asked for), or the
  // page goes back to the record, the failure is shown and the wizard
  // returns to WELCOME. A save the close asked for ends the program instead,
  // or after a failure leaves the page as it was.
  void SaveWith(const std::function<bool(const CDeviceSettings&)>& write);
  // The recognised device as the page writes reach it.
  SettingsWriteTarget WriteTarget();
  // The working copy back to the device's record, shown.
  void RevertToRecord();
  // Values typed and not taken are dropped: their fields show the working
  // copy again.
  virtual void DropTypedValues() {}
  // The page's red note (on a hollow brush) among the controls it colours.
  HBRUSH ColourNote(HBRUSH brush, CDC* dc, CWnd* wnd, int noteId);

  // DEFAULT and CANCEL in row 0 of the band the product's DEVICE SETTING
  // page places them in, so that they stay put between the sub-pages; where
  // the product names no band, back at the template's place.
  void PlaceDefaultAndCancel(int defaultId, int cancelId);

  // A control by id; null for 0 or an id the page does not have. Found once
  // and kept: a page's refresh names some hundred controls.
  HWND Item(int id) const;
  // Controls by id; an id the page does not have is skipped.
  void SetCaption(int id, const CString& text);
  void ShowControl(int id, BOOL show);
  void EnableControl(int id, BOOL enable);
  void HideControl(int id);  // hidden and disabled; 0 is no control
  void SetCheck(int id, BOOL check);
  // The clicked button of its group checked, the others not; the wizard's
  // SAVE updated.
  void CheckOnly(int id, std::span<const int> group);

 private:
  int m_pageNumber;
  SnapshotMaker m_makeSnapshot;
  // DEFAULT's and CANCEL's places in the template, taken before either moves.
  bool m_buttonHomesKnown = false;
  RECT m_buttonHomes[2]{};
  mutable std::unordered_map<int, HWND> m_items;
};
