// The message box: keys and captions, layout, colours, the OK delay for one
// product and the decision after a failed settings backup.
#include "pages/message_box.h"

#include <atomic>
#include <functional>
#include <ostream>

#include "model/backup_failure_products.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/surface.h"
#include "platform/thread.h"
#include "platform/ui/cursor.h"
#include "res/picture_ids.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {
namespace {

using platform::testing::Driver;
using platform::testing::ModalDialog;

// Not a dialog result the box returns itself; the tests end a box with it when the key under test
// did not close it.
constexpr INT_PTR kStillOpen = 99;  // the test ended a box that no key closed

// A rectangle as position and size.
struct Placement {
  int x, y, width, height;
  bool operator==(const Placement&) const = default;
};
// Lets gtest print a Placement in a failed comparison.
std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << "(" << p.x << "," << p.y << " " << p.width << "x" << p.height << ")";
}

// A control's rectangle in its box's client coordinates.
Placement PlacementIn(HWND box, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  // Only the top-left corner is converted to client coordinates; width and height come from the
  // screen rectangle unchanged.
  POINT topLeft{r.left, r.top};
  ScreenToClient(box, &topLeft);
  return {topLeft.x, topLeft.y, r.right - r.left, r.bottom - r.top};
}

int FontWeight(HWND control) {
  // Zero-initialised, so a control without a font reports weight 0.
  LOGFONTW logFont{};
  if (CFont* font = CWnd::FromHandle(control)->GetFont()) font->GetLogFont(&logFont);
  return logFont.lfWeight;
}

// A hidden window whose timer runs a check while something else holds the
// thread (a modal loop, the box's delay).
class TimerProbe : public CWnd {
 public:
  std::function<void()> onTick;
  void OnTimer(UINT_PTR id) override {
    // The timer is killed on its first tick, so onTick runs just once.
    KillTimer(id);
    if (onTick) onTick();
  }
};

struct BoxSpec {
  int type = 0;
  const wchar_t* cancel = nullptr;
  const wchar_t* ok = nullptr;
  // Used as the box's size when a spec gives none.
  SIZE size{400, 130};
};

class MessageBoxTest : public WizardTest {
 protected:
  static void Fill(CDialogMessageBox& box, const BoxSpec& spec) {
    // A null caption means that button is left out. Only then is a null pointer passed to
    // SetMessage, so an empty caption still counts as a button.
    const CString cancel(spec.cancel != nullptr ? spec.cancel : L"");
    const CString ok(spec.ok != nullptr ? spec.ok : L"");
    box.SetMessage(L"Save the changes to the device?", spec.type, spec.cancel != nullptr ? &cancel : nullptr,
                   spec.ok != nullptr ? &ok : nullptr, &spec.size);
  }

  // Runs a modal box on the update page, as the pages do; answer sees it
  // once its loop has started.
  INT_PTR ShowModal(const BoxSpec& spec, std::function<void(CDialogMessageBox&)> answer) {
    return ShowModalOn(&wizard->m_updatePage, spec, std::move(answer));
  }
  INT_PTR ShowModalOn(CWnd* parent, const BoxSpec& spec, std::function<void(CDialogMessageBox&)> answer) {
    CDialogMessageBox box(parent);
    Fill(box, spec);
    // Registered before DoModal, which blocks until the box ends. The driver hands the dialog to
    // the answer once the modal loop runs.
    driver.OnNextModal([answer](ModalDialog& m) { answer(dynamic_cast<CDialogMessageBox&>(m.Dialog())); });
    return box.DoModal();
  }

  // Presses a key in the running box; a box that stays open is ended with
  // kStillOpen.
  void PressOrLeave(CDialogMessageBox& box, UINT key) {
    driver.KeyPress(key);
    // A box still visible after the key was not closed by it. Ending it with kStillOpen lets
    // DoModal return and tells that case apart.
    if (box.IsWindowVisible()) box.EndDialog(static_cast<int>(kStillOpen));
  }

  HCURSOR CursorOver(HWND window) {
    // The cross is set first, so the returned cursor is the one the box sets under the mouse and
    // not one left from earlier.
    SetCursor(LoadCursor(nullptr, IDC_CROSS));
    driver.MoveMouse(window, POINT{30, 30});
    return GetCursor();
  }

  void StartProbe(TimerProbe& probe, UINT afterMs) {
    // A 1×1 hidden popup is enough to own a timer. Timer id 1 fires after the given milliseconds.
    ASSERT_TRUE(probe.CreateEx(0, L"Static", L"", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    probe.SetTimer(1, afterMs);
  }
};

TEST_F(MessageBoxTest, OnlyTheKeysOfTheGivenCaptionsCloseTheBox) {
  StartWizard();
  struct Case {
    const char* name;
    const wchar_t* cancel;
    const wchar_t* ok;
    UINT key;
    INT_PTR result;
  };
  // A key closes the box only when its button is there: Enter for OK and Escape for the second
  // button. Escape reports kClosedByEscape, not IDCANCEL.
  const Case cases[] = {
      {"OK only, Enter", nullptr, L"OK", VK_RETURN, IDOK},
      {"OK only, Esc", nullptr, L"OK", VK_ESCAPE, kStillOpen},
      {"Cancel only, Esc", L"NO", nullptr, VK_ESCAPE, CDialogMessageBox::kClosedByEscape},
      {"Cancel only, Enter", L"NO", nullptr, VK_RETURN, kStillOpen},
      {"both, Enter", L"NO", L"YES", VK_RETURN, IDOK},
      {"both, Esc", L"NO", L"YES", VK_ESCAPE, CDialogMessageBox::kClosedByEscape},
  };
  for (const Case& c : cases) {
    bool okShown = false;
    bool cancelShown = false;
    const INT_PTR result = ShowModal({.cancel = c.cancel, .ok = c.ok}, [&](CDialogMessageBox& box) {
      okShown = box.m_okButton.IsWindowVisible() && box.m_okButton.IsWindowEnabled();
      cancelShown = box.m_cancelButton.IsWindowVisible() && box.m_cancelButton.IsWindowEnabled();
      PressOrLeave(box, c.key);
    });
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(okShown, c.ok != nullptr) << c.name;
    EXPECT_EQ(cancelShown, c.cancel != nullptr) << c.name;
  }
  // Escape is told from the second button itself, which may ask for an action.
  const INT_PTR pressed = ShowModal({.cancel = L"SEND Email", .ok = L"OK"},
                                    [&](CDialogMessageBox& box) { driver.Click(box.m_cancelButton.GetSafeHwnd()); });
  // Clicking the second button returns IDCANCEL, unlike Escape, so a caller can act on that
  // button.
  EXPECT_EQ(pressed, IDCANCEL);
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

// The box's own close (the window manager's, Alt+F4) is no answer: a box
// with a second button ends as Escape ends it; one with OK only stays.
TEST_F(MessageBoxTest, TheWindowsOwnCloseIsNoAnswer) {
  StartWizard();
  struct Way {
    const char* name;
    std::function<void(CDialogMessageBox&)> close;
  };
  const Way ways[] = {
      {"the window manager's close",
       [this](CDialogMessageBox& box) {
         // Posted and then drained, so the close request reaches the box through its own loop.
         box.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
         driver.RunUntilIdle();
       }},
      {"Alt+F4",
       [this](CDialogMessageBox&) {
         driver.KeyDown(VK_MENU);
         driver.KeyPress(VK_F4);
         driver.KeyUp(VK_MENU);
       }},
  };
  struct Kind {
    const char* name;
    BoxSpec spec;
    INT_PTR result;
  };
  // Boxes with a second button end with the Escape result; an OK-only box ignores the close and
  // stays open.
  const Kind kinds[] = {
      {"NO and YES", {.cancel = L"NO", .ok = L"YES"}, CDialogMessageBox::kClosedByEscape},
      {"OK and SEND Email", {.cancel = L"SEND Email", .ok = L"OK"}, CDialogMessageBox::kClosedByEscape},
      {"OK only", {.ok = L"OK"}, kStillOpen},
  };
  for (const Way& way : ways) {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(testing::Message() << way.name << ", " << kind.name);
      const INT_PTR result = ShowModal(kind.spec, [&](CDialogMessageBox& box) {
        way.close(box);
        if (box.IsWindowVisible()) box.EndDialog(static_cast<int>(kStillOpen));
      });
      EXPECT_EQ(result, kind.result);
    }
  }
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

TEST_F(MessageBoxTest, QuestionBoxLayoutIsCentredOverTheWizardInBold) {
  StartWizard();
  Placement window{};
  Placement symbol{}, text{}, ok{}, cancel{};
  CString okCaption, cancelCaption, shownText;
  int textWeight = 0, okWeight = 0, cancelWeight = 0;
  POINT boxCentre{}, wizardCentre{};
  // A question box 400×130 with both buttons.
  ShowModal({.cancel = L"NO", .ok = L"YES", .size = {400, 130}}, [&](CDialogMessageBox& box) {
    CRect r;
    box.GetWindowRect(&r);
    window = {r.left, r.top, r.Width(), r.Height()};
    boxCentre = r.CenterPoint();
    CRect w;
    wizard->GetWindowRect(&w);
    wizardCentre = w.CenterPoint();
    symbol = PlacementIn(box, box.m_symbolStatic);
    text = PlacementIn(box, box.m_textStatic);
    ok = PlacementIn(box, box.m_okButton);
    cancel = PlacementIn(box, box.m_cancelButton);
    okCaption = box.m_okButton.GetWindowText();
    cancelCaption = box.m_cancelButton.GetWindowText();
    shownText = box.m_textStatic.GetWindowText();
    textWeight = FontWeight(box.m_textStatic);
    okWeight = FontWeight(box.m_okButton);
    cancelWeight = FontWeight(box.m_cancelButton);
    box.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(window.width, 400);
  EXPECT_EQ(window.height, 130);
  EXPECT_NEAR(boxCentre.x, wizardCentre.x, 1);
  EXPECT_NEAR(boxCentre.y, wizardCentre.y, 1);
  // The 64×64 symbol sits at a 20 pixel margin. The text starts at 104 and ends at 380, 20 pixels
  // from the right edge.
  EXPECT_EQ(symbol, (Placement{20, 20, 64, 64}));
  EXPECT_EQ(text, (Placement{104, 20, 276, 46}));
  // OK ends at 265 + 115 = 380, on the right margin. Its top of 86 plus 24 leaves 20 pixels below
  // it in 130.
  EXPECT_EQ(ok, (Placement{265, 86, 115, 24}));
  // CANCEL ends at 149 + 115 = 264, one pixel left of OK.
  EXPECT_EQ(cancel, (Placement{149, 86, 115, 24}));
  EXPECT_EQ(okCaption, L"YES");
  EXPECT_EQ(cancelCaption, L"NO");
  EXPECT_EQ(shownText, L"Save the changes to the device?");
  // 700 is the bold weight, which all three controls use.
  EXPECT_EQ(textWeight, 700);
  EXPECT_EQ(okWeight, 700);
  EXPECT_EQ(cancelWeight, 700);
}

// The update page's wait box: modeless, without buttons, placed by its caller.
TEST_F(MessageBoxTest, BoxWithoutCaptionsHasNoButtonsAndNoKeyClosesIt) {
  StartWizard();
  CDialogMessageBox box(&wizard->m_updatePage);
  // Type 1 with no captions and a height of 110; the box is shown modeless.
  Fill(box, {.type = 1, .size = {400, 110}});
  ASSERT_TRUE(box.Create(IDD_MESSAGE_BOX, &wizard->m_updatePage));
  box.ShowWindow(SW_SHOW);
  box.SetFocus();
  driver.RunUntilIdle();

  // With no buttons the text takes the whole height: 20 + 70 = 90, leaving the 20 pixel margin
  // above 110.
  EXPECT_EQ(PlacementIn(box, box.m_textStatic), (Placement{104, 20, 276, 70}));
  EXPECT_FALSE(box.m_okButton.IsWindowVisible());
  EXPECT_FALSE(box.m_cancelButton.IsWindowVisible());
  driver.KeyPress(VK_RETURN);
  driver.KeyPress(VK_ESCAPE);
  // Neither Enter, Escape nor WM_CLOSE ends it; only DestroyWindow does.
  box.SendMessage(WM_CLOSE);
  driver.RunUntilIdle();
  EXPECT_TRUE(IsWindow(box));
  EXPECT_TRUE(box.IsWindowVisible());
  box.DestroyWindow();
}

TEST_F(MessageBoxTest, TypeChoosesSymbolAndBackgroundAndTheTextStaysBlack) {
  StartWizard();
  struct Case {
    int type;
    bool noParent;  // made without a parent: the active wizard's colours
    unsigned picture;
    COLORREF background;
  };
  // Type 0 shows the product logo on white. Type 1 shows the warning picture on orange, even with
  // no parent while the wizard is active.
  const Case cases[] = {{0, false, IDB_PRODUCT_LOGO, RGB(255, 255, 255)},
                        {1, false, IDB_WARNING, RGB(255, 142, 0)},
                        {1, true, IDB_WARNING, RGB(255, 142, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << (c.noParent ? ", no parent" : ""));
    CWnd* parent = c.noParent ? nullptr : &wizard->m_updatePage;
    CDialogMessageBox box(parent);
    Fill(box, {.type = c.type, .ok = L"OK"});
    ASSERT_TRUE(box.Create(IDD_MESSAGE_BOX, parent));
    box.ShowWindow(SW_SHOW);
    // The snapshot covers the whole box window, so points are turned into offsets from the
    // window's top-left corner.
    const platform::Surface& surface = driver.Snapshot(box);
    CRect boxRect;
    box.GetWindowRect(&boxRect);
    // A pixel of the snapshot at a client point of a window of the box.
    auto pixel = [&](HWND window, POINT p) {
      ClientToScreen(window, &p);
      return surface.GetPixel(p.x - boxRect.left, p.y - boxRect.top);
    };

    EXPECT_EQ(pixel(box, POINT{10, 100}), c.background);  // left margin under the symbol

    auto expected = platform::FindBitmap(c.picture);
    ASSERT_NE(expected, nullptr);
    int symbolMismatches = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const std::uint32_t argb = expected->argb[static_cast<std::size_t>(y * expected->w + x)];
        // The ARGB word is split into bytes and rebuilt as a COLORREF, dropping alpha, so every
        // symbol pixel must match the bitmap.
        const COLORREF want = RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
        if (pixel(box.m_symbolStatic, POINT{x, y}) != want) ++symbolMismatches;
      }
    }
    EXPECT_EQ(symbolMismatches, 0);

    // The text is drawn on the box's colour, without a cell of its own.
    CRect textRect;
    box.m_textStatic.GetClientRect(&textRect);
    // Starts above the largest possible sum of R+G+B. Any pure black pixel brings it to 0.
    int darkest = 255 * 3;
    int white = 0;
    for (int y = 0; y < textRect.bottom; ++y) {
      for (int x = 0; x < textRect.right; ++x) {
        const COLORREF p = pixel(box.m_textStatic, POINT{x, y});
        darkest = std::min(darkest, GetRValue(p) + GetGValue(p) + GetBValue(p));
        if (p == RGB(255, 255, 255)) ++white;
      }
    }
    EXPECT_EQ(darkest, 0) << "no black text pixel";
    // The text control's bottom-right corner shows the box's background.
    EXPECT_EQ(pixel(box.m_textStatic, POINT{textRect.right - 2, textRect.bottom - 2}), c.background);
    // On a coloured box no white pixel may appear, so no white cell is drawn behind the text.
    if (c.background != RGB(255, 255, 255)) {
      EXPECT_EQ(white, 0);
    }
    box.DestroyWindow();
  }
}

TEST_F(MessageBoxTest, FirstOkForTheDelayedProductWaitsTenSecondsBusy) {
  StartWizard();
  wizard->m_productId = CDialogMessageBox::kOkDelayProduct;
  // The delay applies only to this product and only while the pending flag is set.
  wizard->m_okDelayPending = 1;
  const HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);

  struct During {
    bool open = false, okEnabled = true;
    BOOL busy = 0;
    HCURSOR cursor = nullptr;
  } during;
  DWORD pressed = 0;
  DWORD closed = 0;
  TimerProbe probe;
  // The probe fires at 9900 ms, while the Enter is still held up by the delay, and records the
  // box's state at that moment.
  const INT_PTR first = ShowModal({.ok = L"OK"}, [&](CDialogMessageBox& box) {
    probe.onTick = [&] {
      during = {box.IsWindowVisible() != FALSE, box.m_okButton.IsWindowEnabled() != FALSE, wizard->m_busy,
                CursorOver(box)};
    };
    StartProbe(probe, 9900);
    pressed = GetTickCount();
    driver.KeyPress(VK_RETURN);
    closed = GetTickCount();
  });
  EXPECT_EQ(first, IDOK);
  EXPECT_TRUE(during.open);
  EXPECT_FALSE(during.okEnabled);
  EXPECT_EQ(during.busy, 1);
  EXPECT_EQ(during.cursor, wait);
  // The Enter returns no sooner than the delay and less than 100 ms after it.
  EXPECT_GE(closed - pressed, CDialogMessageBox::kOkDelayMs);
  EXPECT_LT(closed - pressed, CDialogMessageBox::kOkDelayMs + 100);
  // The first OK clears the pending flag and the busy state.
  EXPECT_EQ(wizard->m_okDelayPending, 0);
  EXPECT_EQ(wizard->m_busy, 0);

  HCURSOR idleCursor = nullptr;
  const INT_PTR second = ShowModal({.ok = L"OK"}, [&](CDialogMessageBox& box) {
    idleCursor = CursorOver(box);
    pressed = GetTickCount();
    driver.KeyPress(VK_RETURN);
    closed = GetTickCount();
  });
  EXPECT_EQ(second, IDOK);
  // With the flag cleared, OK closes within the same tick and the cursor is not the wait cursor.
  EXPECT_EQ(closed - pressed, 0u);
  EXPECT_NE(idleCursor, wait);
}

TEST_F(MessageBoxTest, OkAfterAFailedBackupRestartsTheUpdateOnlyOutsideTheList) {
  StartWizard();
  struct Case {
    const char* name;
    int product;
    bool noParent;  // made without a parent while the wizard is active
    UINT key;
    BOOL flagAfter;
    int jobState;
    BOOL busy;
  };
  // After a failed backup, OK on a listed product (0x4210) leaves job state 11 and the wizard
  // idle. On another product (0x4D10), OK restarts the update, giving state 3 and busy. Escape
  // keeps the flag set and changes nothing.
  const Case cases[] = {
      {"listed product", 0x4210, false, VK_RETURN, 0, 11, 0},
      {"other product", 0x4D10, false, VK_RETURN, 0, 3, 1},
      {"other product, no parent", 0x4D10, true, VK_RETURN, 0, 3, 1},
      {"Cancel leaves it", 0x4D10, false, VK_ESCAPE, 1, 11, 0},
  };
  for (const Case& c : cases) {
    wizard->m_productId = c.product;
    wizard->m_busy = 0;
    // Each case resets the job, the busy state and the flag, so the cases do not depend on each
    // other.
    wizard->m_updatePage.m_job.m_state = 11;
    wizard->m_backupFailedPending = 1;
    const INT_PTR result = ShowModalOn(c.noParent ? nullptr : &wizard->m_updatePage, {.cancel = L"NO", .ok = L"YES"},
                                       [&](CDialogMessageBox&) { driver.KeyPress(c.key); });
    EXPECT_EQ(result, c.key == VK_RETURN ? IDOK : CDialogMessageBox::kClosedByEscape) << c.name;
    EXPECT_EQ(wizard->m_backupFailedPending.load(), c.flagAfter) << c.name;
    EXPECT_EQ(wizard->m_updatePage.m_job.m_state, c.jobState) << c.name;
    EXPECT_EQ(wizard->m_busy, c.busy) << c.name;
  }
}

// A route worker sets the flag while the box is open and polls it once a
// second until the box's OK clears it, then goes on by itself.
TEST_F(MessageBoxTest, WorkerWaitingOnTheFlagGoesOnAfterOk) {
  StartWizard();
  wizard->m_productId = 0x4210;
  wizard->m_updatePage.m_job.m_state = 11;
  std::atomic<int> polls{0};
  std::atomic<bool> wentOn{false};
  std::shared_ptr<platform::ThreadRecord> worker;
  const INT_PTR result = ShowModal({.ok = L"OK"}, [&](CDialogMessageBox&) {
    CUpdaterDlg* shared = wizard.get();
    // The worker sets the flag, waits 5 seconds, then polls once a second for at most 120 rounds.
    // It stops polling once the flag is no longer 1.
    worker = platform::StartThread([shared, &polls, &wentOn] {
      shared->m_backupFailedPending = 1;
      Sleep(5000);
      for (int i = 0; i < 120 && shared->m_backupFailedPending == 1; ++i) {
        ++polls;
        Sleep(1000);
      }
      wentOn = shared->m_backupFailedPending != 1;
    });
    // Eight seconds leave time for at least two polls before OK.
    driver.RunFor(8000);
    driver.KeyPress(VK_RETURN);
  });
  EXPECT_EQ(result, IDOK);
  // Bounded wait, since the worker may be in its one-second sleep when OK clears the flag.
  ASSERT_TRUE(platform::WaitForThread(worker, 5000));
  EXPECT_TRUE(wentOn);
  EXPECT_GE(polls, 2);
  EXPECT_EQ(wizard->m_backupFailedPending.load(), 0);
  EXPECT_EQ(wizard->m_updatePage.m_job.m_state, 11);
}

TEST_F(MessageBoxTest, WithoutAWizardTheBoxIsWhiteAndOkOnlyCloses) {
  COLORREF background = 0;
  // No StartWizard here, so the box has no wizard to take colours from.
  CDialogMessageBox box(nullptr);
  Fill(box, {.type = 1, .ok = L"OK"});
  driver.OnNextModal([&](ModalDialog& m) {
    // Even type 1 keeps the white background, and OK still closes it.
    background = driver.PixelAt(m.Hwnd(), POINT{10, 100});
    driver.KeyPress(VK_RETURN);
  });
  EXPECT_EQ(box.DoModal(), IDOK);
  EXPECT_EQ(background, RGB(255, 255, 255));
}

TEST(BackupFailureProducts, ListedIdsAndTheirNeighbours) {
  struct Case {
    int product;
    bool listed;
  };
  // Listed ids sit next to neighbours one apart that are not listed (0x0068 and 0x0067, 0x6A04 and
  // 0x6A05); 0 and 0xFFFF are not listed.
  const Case cases[] = {{0x0068, true},  {0x0067, false}, {0x2030, true},  {0x3020, false}, {0x321A, true},
                        {0x4210, true},  {0x4D10, false}, {0x4D06, true},  {0x5591, true},  {0x6A04, true},
                        {0x6A05, false}, {0, false},      {0xFFFF, false}};
  for (const Case& c : cases) EXPECT_EQ(ContinuesAfterFailedBackup(c.product), c.listed) << std::hex << c.product;
}

}  // namespace
}  // namespace wizard_test
