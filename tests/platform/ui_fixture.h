// Shared pieces of the window-layer tests: the virtual clock, a driver, a
// sample dialog template and a dialog that records what reaches it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/testing/driver.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/message_map.h"

namespace fixture {

// The id under which RegisterSample registers the template and which dialogs built from it pass to
// CDialog; the constants after it are the ids of the controls inside it.
constexpr UINT kSampleTemplate = 9001;
constexpr int kOwnerDrawButton = 1001;
constexpr int kCheckBox = 1002;
constexpr int kRadio1 = 1003;
constexpr int kRadio2 = 1004;
constexpr int kEdit = 1005;
constexpr int kNotifyStatic = 1006;
constexpr int kPlainStatic = 1007;
constexpr int kProgress = 1008;
constexpr int kPushButton = 1009;

// kRadio1 carries WS_GROUP and kRadio2 does not, so the two radios form one group, which the
// edit's WS_GROUP closes; OK is the default push button.
inline const platform::ui::DialogItemTemplate kSampleItems[] = {
    {L"Button", kOwnerDrawButton, WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 10, 10, 60, 14, L"Owner"},
    {L"Button", kCheckBox, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 30, 60, 10, L"Check"},
    {L"Button", kRadio1, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 10, 44, 60, 10, L"One"},
    {L"Button", kRadio2, WS_VISIBLE | BS_AUTORADIOBUTTON, 10, 56, 60, 10, L"Two"},
    {L"Edit", kEdit, WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_GROUP | ES_AUTOHSCROLL, 80, 10, 60, 12, L""},
    {L"Static", kNotifyStatic, WS_VISIBLE | SS_NOTIFY, 80, 30, 60, 10, L"Notify"},
    {L"Static", kPlainStatic, WS_VISIBLE, 80, 44, 60, 10, L"Plain"},
    {L"msctls_progress32", kProgress, WS_VISIBLE, 80, 58, 60, 8, L""},
    {L"Button", kPushButton, WS_VISIBLE | WS_TABSTOP, 150, 10, 50, 14, L"Push"},
    {L"Button", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 150, 60, 50, 14, L"OK"},
    {L"Button", IDCANCEL, WS_VISIBLE | WS_TABSTOP, 150, 78, 50, 14, L"Cancel"},
};

inline const platform::ui::DialogTemplate kSampleTemplateData{
    kSampleTemplate, WS_POPUP | WS_BORDER | DS_MODALFRAME, 0, 0, 210, 100, L"Arial", 10, L"Sample", kSampleItems};

// The middle of a rectangle.
inline CPoint Centre(const RECT& r) { return CRect(r).CenterPoint(); }

// Called by UiTest::SetUp, so the template exists before any test builds a dialog from
// kSampleTemplate.
inline void RegisterSample() { platform::ui::RegisterDialogTemplate(kSampleTemplateData); }

// A dialog that records the messages and notifications it sees.
class RecordingDialog : public CDialog {
 public:
  explicit RecordingDialog(CWnd* parent = nullptr) : CDialog(kSampleTemplate, parent) {}

  // Each handler below appends one line, so tests can compare the order in which events arrived.
  std::vector<std::string> log;
  CButton ownerButton;
  COLORREF ownerColor = RGB(200, 30, 40);
  int clicks = 0;

  // Binds ownerButton to the owner-drawn control after the base exchange has run.
  void DoDataExchange(CDataExchange* dx) override {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kOwnerDrawButton, ownerButton);
  }
  // Logs a line such as "draw 1001 selected focus" and fills the item with ownerColor, so tests
  // can read that colour back from the screen.
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override {
    log.push_back("draw " + std::to_string(id) + ((dis->itemState & ODS_SELECTED) ? " selected" : "") +
                  ((dis->itemState & ODS_FOCUS) ? " focus" : ""));
    CDC::FromHandle(dis->hDC)->FillSolidRect(&dis->rcItem, ownerColor);
  }
  // The map is built once, on the first call; a message it does not handle falls through to
  // CDialog's own dispatch. The range entry covers kCheckBox to kRadio2 and passes the clicked id
  // along.
  bool DispatchMessageMap(UINT m, WPARAM w, LPARAM l, LRESULT* r) override {
    static const MessageMap<RecordingDialog> map = {
        OnCommandId<RecordingDialog>(kOwnerDrawButton, BN_CLICKED, &RecordingDialog::OnOwnerClicked),
        OnCommandRange<RecordingDialog>(kCheckBox, kRadio2, BN_CLICKED, &RecordingDialog::OnOptionClicked),
        OnCommandId<RecordingDialog>(kNotifyStatic, STN_CLICKED, &RecordingDialog::OnStaticClicked),
        OnMessageId<RecordingDialog>(WM_USER + 7, &RecordingDialog::OnCustom),
    };
    return map.Dispatch(this, m, w, l, r) || CDialog::DispatchMessageMap(m, w, l, r);
  }
  void OnLButtonDown(UINT flags, CPoint p) override {
    log.push_back("dialog lbuttondown");
    CDialog::OnLButtonDown(flags, p);
  }
  void OnOwnerClicked() {
    ++clicks;
    log.push_back("clicked");
  }
  void OnOptionClicked(UINT id) { log.push_back("option " + std::to_string(id)); }
  void OnStaticClicked() { log.push_back("static clicked"); }
  // The 42 goes back through the message to whoever sent WM_USER + 7.
  LRESULT OnCustom(WPARAM w, LPARAM) {
    log.push_back("custom " + std::to_string(w));
    return 42;
  }
};

// Each test runs on the virtual clock with a fresh driver.
class UiTest : public ::testing::Test {
 protected:
  // Derived fixtures call this first, before they create any dialog from the template.
  void SetUp() override { RegisterSample(); }
  // Declared before driver, so the virtual clock is set up first and torn down last.
  platform::VirtualClockScope clock;
  platform::testing::Driver driver;
};

}  // namespace fixture
