// Dialog templates, modal runs, the dialog keys, focus and PreTranslateMessage.
#include <memory>

#include "platform/gdi/fonts.h"
#include "platform/gdi/gdi_objects.h"
#include "tests/platform/ui_fixture.h"

namespace {

using fixture::RecordingDialog;
using fixture::UiTest;
using platform::testing::ModalDialog;

// Horizontal pixels are units times base.cx over 4 and vertical ones units times base.cy over 8.
// For example, 10 units with cx 7 gives 17.5, which becomes 18, and 70 gives 122.5, which becomes
// 123.
TEST(DialogUnits, ConvertWithTheFontsAverageCharacterSize) {
  struct Case {
    RECT units;
    SIZE base;
    RECT pixels;
  };
  const Case cases[] = {
      {{0, 0, 4, 8}, {6, 13}, {0, 0, 6, 13}},
      {{416, 242, 0, 0}, {6, 16}, {624, 484, 0, 0}},
      {{10, 10, 70, 24}, {7, 16}, {18, 20, 123, 48}},  // rounds half away from zero
      {{1, 1, 3, 5}, {6, 13}, {2, 2, 5, 8}},
  };
  for (const Case& c : cases) {
    const RECT r = platform::ui::DialogUnitsToPixels(c.units, c.base);
    EXPECT_EQ(c.pixels.left, r.left);
    EXPECT_EQ(c.pixels.top, r.top);
    EXPECT_EQ(c.pixels.right, r.right);
    EXPECT_EQ(c.pixels.bottom, r.bottom);
  }
}

TEST_F(UiTest, ATemplateBecomesADialogWithItsControlsInPlace) {
  RecordingDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  // The base units come from the template's own font, so every expectation below is worked out
  // from them rather than from fixed pixels.
  const SIZE base = platform::ui::DialogBaseUnits(fixture::kSampleTemplateData);
  EXPECT_GT(base.cx, 4);
  EXPECT_GT(base.cy, 10);
  CRect client;
  dlg.GetClientRect(&client);
  // The template's client area is 210 by 100 dialog units, converted with the same formula.
  EXPECT_EQ(MulDiv(210, base.cx, 4), client.Width());
  EXPECT_EQ(MulDiv(100, base.cy, 8), client.Height());
  CWnd* push = dlg.GetDlgItem(fixture::kPushButton);
  ASSERT_NE(nullptr, push);
  CRect r;
  push->GetWindowRect(&r);
  dlg.ScreenToClient(&r);
  // The push button spans (150,10) to (200,24) in dialog units within the client area.
  EXPECT_EQ(CRect(MulDiv(150, base.cx, 4), MulDiv(10, base.cy, 8), MulDiv(200, base.cx, 4), MulDiv(24, base.cy, 8)), r);
  EXPECT_EQ(CString(L"Push"), push->GetWindowText());
  // Controls created from the template get the template's font.
  LOGFONTW lf{};
  ASSERT_NE(nullptr, push->GetFont());
  push->GetFont()->GetLogFont(&lf);
  // A negative lfHeight is a character height, here 13 pixels.
  EXPECT_EQ(-13, lf.lfHeight);
  // DDX_Control bound the member to its control.
  EXPECT_EQ(dlg.GetDlgItem(fixture::kOwnerDrawButton), &dlg.ownerButton);
  // Unbound controls hand out an object of their class.
  EXPECT_NE(nullptr, dynamic_cast<CEdit*>(dlg.GetDlgItem(fixture::kEdit)));
}

// OnNextModal queues an answer that runs once the modal loop is going; each case closes the dialog
// a different way and checks the code DoModal returns.
TEST_F(UiTest, DoModalEndsWithTheCodeOfTheWayItWasClosed) {
  struct Case {
    const char* name;
    std::function<void(ModalDialog&)> answer;
    INT_PTR expected;
  };
  const Case cases[] = {
      {"OK button", [](ModalDialog& m) { m.Click(IDOK); }, IDOK},
      {"Cancel button", [](ModalDialog& m) { m.Click(IDCANCEL); }, IDCANCEL},
      {"Escape", [](ModalDialog&) { platform::testing::Driver::PostKey(WM_KEYDOWN, VK_ESCAPE); }, IDCANCEL},
      {"Enter in the edit presses the default button",
       [](ModalDialog& m) {
         ::SetFocus(platform::testing::Driver::FindControl(m.Hwnd(), fixture::kEdit));
         // Enter is posted while the edit has the focus, and the dialog turns it into a press of
         // its default button, IDOK.
         platform::testing::Driver::PostKey(WM_KEYDOWN, VK_RETURN);
       },
       IDOK},
      {"system close", [](ModalDialog& m) { ::PostMessageW(m.Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
      {"EndDialog", [](ModalDialog& m) { m.End(1234); }, 1234},
  };
  for (const Case& c : cases) {
    RecordingDialog dlg;
    driver.OnNextModal(c.answer);
    EXPECT_EQ(c.expected, dlg.DoModal()) << c.name;
    // DoModal destroys the window before it returns.
    EXPECT_EQ(nullptr, dlg.m_hWnd) << c.name;
  }
  // Every queued answer must have been used by its dialog.
  EXPECT_EQ(0, driver.UnansweredModals());
}

class EndsAtOnce : public CDialog {
 public:
  EndsAtOnce() : CDialog(fixture::kSampleTemplate) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // EndDialog is called before the loop starts; DoModal must still return 55 without needing a
    // queued answer.
    EndDialog(55);
    return TRUE;
  }
};

TEST_F(UiTest, EndDialogFromOnInitDialogSkipsTheLoop) {
  EndsAtOnce dlg;
  EXPECT_EQ(55, dlg.DoModal());
  EXPECT_EQ(0, driver.UnansweredModals());
}

TEST_F(UiTest, TheOwnerIsDisabledWhileTheModalRunsAndTakesNoClicks) {
  RecordingDialog owner;
  ASSERT_TRUE(owner.Create(fixture::kSampleTemplate));
  owner.ShowWindow(SW_SHOW);
  bool ownerEnabledDuring = true;
  // Runs while the modal is open: it records whether the owner is enabled, posts a click to one of
  // the owner's buttons, then closes with OK.
  driver.OnNextModal([&](ModalDialog& m) {
    ownerEnabledDuring = owner.IsWindowEnabled();
    platform::testing::Driver::PostClick(owner.GetDlgItem(fixture::kOwnerDrawButton)->m_hWnd);
    m.Click(IDOK);
  });
  RecordingDialog box(&owner);
  EXPECT_EQ(IDOK, box.DoModal());
  EXPECT_FALSE(ownerEnabledDuring);
  // The owner is enabled again once DoModal returns.
  EXPECT_TRUE(owner.IsWindowEnabled());
  // The posted click reached the owner only while it was disabled, so it never counted.
  EXPECT_EQ(0, owner.clicks);
}

// A pop-up dialog opens centred over its owner unless its initialisation
// placed it itself.
class PlacesItself : public RecordingDialog {
 public:
  using RecordingDialog::RecordingDialog;
  BOOL OnInitDialog() override {
    RecordingDialog::OnInitDialog();
    // Moves the dialog to (3,4) but keeps its size and Z order, so the test can tell this position
    // from a centred one.
    SetWindowPos(nullptr, 3, 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
  }
};

TEST_F(UiTest, APopUpDialogOpensCentredOverItsOwnerUnlessItPlacedItself) {
  RecordingDialog owner;
  ASSERT_TRUE(owner.Create(fixture::kSampleTemplate));
  // The owner is given a known place, 600 by 400 at (100,50), to centre over.
  owner.SetWindowPos(nullptr, 100, 50, 600, 400, SWP_NOZORDER);
  owner.ShowWindow(SW_SHOW);
  RECT ownerRect;
  owner.GetWindowRect(&ownerRect);

  for (const bool placesItself : {false, true}) {
    SCOPED_TRACE(placesItself);
    RECT seen{};
    driver.OnNextModal([&](ModalDialog& m) {
      ::GetWindowRect(m.Hwnd(), &seen);
      m.Click(IDOK);
    });
    std::unique_ptr<RecordingDialog> box =
        placesItself ? std::make_unique<PlacesItself>(&owner) : std::make_unique<RecordingDialog>(&owner);
    EXPECT_EQ(IDOK, box->DoModal());
    if (placesItself) {
      EXPECT_EQ(seen.left, 3);
      EXPECT_EQ(seen.top, 4);
    } else {
      // Centres are compared with integer halves on both sides, so both round down the same way.
      EXPECT_EQ((seen.left + seen.right) / 2, (ownerRect.left + ownerRect.right) / 2);
      EXPECT_EQ((seen.top + seen.bottom) / 2, (ownerRect.top + ownerRect.bottom) / 2);
    }
  }
}

TEST_F(UiTest, TabAndShiftTabWalkTheTabStopsInOrderAndWrap) {
  RecordingDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  dlg.ShowWindow(SW_SHOW);
  dlg.GetDlgItem(fixture::kOwnerDrawButton)->SetFocus();
  // Tab stops in template order. Only kRadio1 stands for the unchecked radio group, and the
  // statics and the progress bar are absent; after IDCANCEL the walk wraps round to the
  // owner-drawn button.
  const int forward[] = {fixture::kCheckBox, fixture::kRadio1, fixture::kEdit, fixture::kPushButton, IDOK, IDCANCEL,
                         fixture::kOwnerDrawButton};
  for (int id : forward) {
    driver.KeyPress(VK_TAB);
    EXPECT_EQ(id, ::GetDlgCtrlID(::GetFocus()));
  }
  driver.KeyDown(VK_SHIFT);
  driver.KeyPress(VK_TAB);
  driver.KeyUp(VK_SHIFT);
  // Shift+Tab from the owner-drawn button steps back round the wrap to IDCANCEL.
  EXPECT_EQ(IDCANCEL, ::GetDlgCtrlID(::GetFocus()));
}

TEST_F(UiTest, FocusChangesTellBothWindowsAboutTheOther) {
  RecordingDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  dlg.ShowWindow(SW_SHOW);
  // Records each focus message together with the window it names as the other party.
  struct Spy : CWnd {
    std::vector<std::pair<UINT, HWND>> seen;
    void OnSetFocus(CWnd* old) override { seen.emplace_back(WM_SETFOCUS, old ? old->m_hWnd : nullptr); }
    void OnKillFocus(CWnd* next) override { seen.emplace_back(WM_KILLFOCUS, next ? next->m_hWnd : nullptr); }
  } a, b;
  a.SubclassDlgItem(fixture::kPushButton, &dlg);
  b.SubclassDlgItem(IDCANCEL, &dlg);
  a.SetFocus();
  b.SetFocus();
  EXPECT_EQ(a.m_hWnd, ::GetDlgItem(dlg.m_hWnd, fixture::kPushButton));
  // a saw WM_SETFOCUS and then WM_KILLFOCUS, which names b as the window taking the focus.
  ASSERT_EQ(2u, a.seen.size());
  EXPECT_EQ(WM_KILLFOCUS, a.seen[1].first);
  EXPECT_EQ(b.m_hWnd, a.seen[1].second);
  ASSERT_EQ(1u, b.seen.size());
  EXPECT_EQ(a.m_hWnd, b.seen[0].second);
  // Gives the controls back their own window procedures before the spies go out of scope.
  a.UnsubclassWindow();
  b.UnsubclassWindow();
}

class Swallower : public RecordingDialog {
 public:
  BOOL PreTranslateMessage(MSG* msg) override {
    // Only a left press on the owner-drawn button is swallowed; returning TRUE keeps it from being
    // dispatched, so the button never clicks.
    if (msg->message == WM_LBUTTONDOWN && ::GetDlgCtrlID(msg->hwnd) == fixture::kOwnerDrawButton) {
      log.push_back("swallowed");
      return TRUE;
    }
    return RecordingDialog::PreTranslateMessage(msg);
  }
};

TEST_F(UiTest, PreTranslateMessageSeesChildInputFirstAndCanConsumeIt) {
  Swallower dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  dlg.ShowWindow(SW_SHOW);
  driver.RunUntilIdle();
  dlg.log.clear();
  driver.Click(dlg.GetDlgItem(fixture::kOwnerDrawButton)->m_hWnd);
  EXPECT_EQ((std::vector<std::string>{"swallowed"}), dlg.log);
  EXPECT_EQ(0, dlg.clicks);
}

}  // namespace

namespace {

// A page: a child dialog shown inside a static frame of another dialog, as
// wizard pages are.
class Page : public CDialog {
 public:
  Page() : CDialog(fixture::kSampleTemplate) {}
};

TEST_F(UiTest, AChildDialogLivesInsideAFrameOfItsParent) {
  // A copy of the sample template with its own id and a child style, so that Create(9002, ...)
  // builds a page instead of a pop-up.
  platform::ui::DialogTemplate pageTemplate = fixture::kSampleTemplateData;
  pageTemplate.id = 9002;
  pageTemplate.style = WS_CHILD | DS_CONTROL;
  platform::ui::RegisterDialogTemplate(pageTemplate);
  RecordingDialog host;
  ASSERT_TRUE(host.Create(fixture::kSampleTemplate));
  host.ShowWindow(SW_SHOW);
  // The frame takes the whole host, alone.
  for (HWND c = ::GetWindow(host.m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) ::ShowWindow(c, SW_HIDE);
  CWnd* frame = host.GetDlgItem(fixture::kPlainStatic);
  CRect client;
  host.GetClientRect(&client);
  frame->MoveWindow(&client);
  frame->ShowWindow(SW_SHOW);
  Page page;
  // The frame is the page's parent, which makes the host its grandparent.
  ASSERT_TRUE(page.Create(9002, frame));
  EXPECT_EQ(&host, page.GetParent()->GetParent());
  // The page template's style lacks WS_VISIBLE, so the page stays hidden until it is shown.
  EXPECT_FALSE(page.IsWindowVisible());
  page.ShowWindow(SW_SHOW);
  EXPECT_TRUE(page.IsWindowVisible());
  // Tab moves among the page's own controls.
  ::SetFocus(::GetDlgItem(page.m_hWnd, IDCANCEL));
  driver.KeyPress(VK_TAB);
  // Tab from IDCANCEL wraps to the page's first tab stop and does not leave the page for the host.
  EXPECT_EQ(::GetDlgItem(page.m_hWnd, fixture::kOwnerDrawButton), ::GetFocus());
  // Its controls take clicks through the frame that holds the page.
  driver.Click(::GetDlgItem(page.m_hWnd, fixture::kCheckBox));
  EXPECT_EQ(BST_CHECKED, platform::testing::Driver::Checked(::GetDlgItem(page.m_hWnd, fixture::kCheckBox)));
  CRect frameRect;
  frame->GetWindowRect(&frameRect);
  CRect pageRect;
  page.GetWindowRect(&pageRect);
  // The page sits at the frame's top-left corner.
  EXPECT_EQ(frameRect.TopLeft(), pageRect.TopLeft());
}

}  // namespace
