// The wizard frame: which buttons each page shows, enables and pushes, the
// captions and header, the progress display, fonts, cursor, dragging, and the
// colours that carry meaning.
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "app/frame_colors.h"
#include "app/version_text.h"
#include "pages/settings/settings_page_base.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/surface.h"
#include "platform/ui/cursor.h"
#include "platform/ui/paint_dc.h"
#include "res/picture_ids.h"
#include "tests/system/wizard_fixture.h"
#include "text/common_captions.h"
#include "text/label_texts.h"
#include "text/radio_page_texts.h"
#include "text/settings_page_names.h"

namespace wizard_test {
namespace {

using namespace frame_colors;
using platform::testing::Driver;

// Each test starts on a wizard that has reached WELCOME. Recognition of a 0x4D10 at 1.0 is faked
// with no simulated device. Tests then set the wizard's fields directly and redraw through Put and
// Refresh.
class FrameTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    StartWizard();
    Recognize(0x4D10, 1, 0);
  }

  // The wizard on a page as its entry leaves it: the page shown, a settings
  // page's working copy equal to the device's record.
  void Put(int page, bool busy = false) {
    // Put writes the page and busy flag directly instead of calling GoToPage, so no page-entry job
    // runs.
    wizard->m_currentPage = page;
    wizard->m_busy = busy;
    // Because the working copy equals the device record, a settings page starts with nothing to
    // save. ActionFollowsWhatThePageOffers relies on ACTION starting disabled.
    if (CSettingsPageBase* settings = wizard->SettingsPage(page)) settings->m_settings = wizard->m_deviceSettings;
    wizard->ShowCurrentPage();
    Refresh();
  }
  // RefreshControls recomputes the frame's buttons and texts. RunUntilIdle then lets the resulting
  // messages and repaints finish before anything is read.
  void Refresh() {
    wizard->RefreshControls();
    driver.RunUntilIdle();
  }


  // Reads the button's pushed bit from BM_GETSTATE; a page button stays marked this way for the
  // current page.
  bool Pushed(int id) const { return (SendMessageW(Control(id), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }
  CRect ClientRect(int id) const {
    CRect r;
    GetClientRect(Control(id), &r);
    return r;
  }
  COLORREF Pixel(int id, POINT p) { return driver.PixelAt(Control(id), p); }
  // Pixels of this colour in the control's client area.
  int CountPixels(int id, COLORREF color) {
    // The snapshot covers the whole wizard window, so each control point is converted to window
    // coordinates. For example, with the window at (100, 50) and the control's client origin at
    // (130, 90), control pixel (x, y) is read at (30 + x, 40 + y).
    const platform::Surface& surface = driver.Snapshot(wizard->GetSafeHwnd());
    CRect window;
    wizard->GetWindowRect(&window);
    POINT origin{0, 0};
    ClientToScreen(Control(id), &origin);
    const CRect r = ClientRect(id);
    int count = 0;
    for (int y = 0; y < r.Height(); ++y) {
      for (int x = 0; x < r.Width(); ++x) {
        count += surface.GetPixel(origin.x - window.left + x, origin.y - window.top + y) == color ? 1 : 0;
      }
    }
    return count;
  }
  // The background picture's pixel under a point of a control.
  COLORREF BackgroundUnder(int id, POINT p) {
    ClientToScreen(Control(id), &p);
    ScreenToClient(Control(IDC_BACKGROUND), &p);
    return PictureColor(IDB_BACKGROUND, p);
  }
  // Returns CLR_INVALID for an unknown picture or a point off the image. Otherwise it reads the
  // row-major ARGB pixel and drops alpha; (3, 2) in a 10-wide image is index 23.
  static COLORREF PictureColor(UINT pictureId, POINT p) {
    const auto image = platform::FindBitmap(pictureId);
    if (!image || p.x < 0 || p.y < 0 || p.x >= image->w || p.y >= image->h) return CLR_INVALID;
    const std::uint32_t argb = image->argb[static_cast<std::size_t>(p.y * image->w + p.x)];
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
  }
  // A control without a font gives a zero-filled LOGFONT, so its lfWeight reads 0, not FW_BOLD.
  LOGFONTW FontOf(int id) const {
    LOGFONTW font{};
    if (CFont* f = CWnd::FromHandle(Control(id))->GetFont()) f->GetLogFont(&font);
    return font;
  }
};

constexpr int kAbout = IDC_ABOUT_BUTTON, kClose = IDOK, kDots = IDC_FULL_STATUS;
constexpr int kWelcome = IDC_PAGE_WELCOME, kRecognition = IDC_PAGE_RECOGNITION, kUpdate = IDC_PAGE_UPDATE,
              kRestore = IDC_PAGE_RESTORE, kSetting = IDC_PAGE_SETTING;
constexpr int kBack = IDC_BACK, kNext = IDC_NEXT, kAction = IDC_ACTION, kToUpdate = IDC_TO_UPDATE,
              kToRestore = IDC_TO_RESTORE;
// The order matters: CaptionsFlagAndTooltipsFollowTheLanguage matches element i with
// TextPageTitle(i + 1).
constexpr int kPageButtons[] = {kWelcome, kRecognition, kUpdate, kRestore, kSetting};

// Each case is checked idle and busy. Busy must disable every checked control, and visibility is
// checked only when idle. Exactly one page button is pushed, and which one does not depend on
// busy.
TEST_F(FrameTest, EveryPageBusyAndIdleShowsEnablesAndPushesItsButtons) {
  const std::vector<int> checkedEnabled = {kAbout, kClose,   kDots, kWelcome, kRecognition, kUpdate, kRestore,
                                           kSetting, kBack, kToUpdate, kNext, kToRestore, kAction};
  const std::vector<int> checkedShown = {kRestore, kSetting, kDots, kBack, kNext, kAction, kToUpdate, kToRestore,
                                         IDC_SUBPAGE_1, IDC_SUBPAGE_2, IDC_SUBPAGE_LIST};
  const std::set<int> allPages = {kWelcome, kRecognition, kUpdate, kRestore, kSetting};
  struct Case {
    int page;
    bool busy;
    bool recognized;
    std::set<int> enabled;
    std::set<int> shown;  // checked only when idle
    int pushed;
  };
  // Idle pages always enable About, Close, BACK and NEXT, except WELCOME, which lists its own set
  // without BACK.
  const std::set<int> idleCommon = {kAbout, kClose, kBack, kNext};
  // Takes the first set by value, so idleCommon and allPages are never changed by the merge.
  auto with = [](std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  // An unrecognised device enables only the WELCOME and RECOGNITION page buttons. Once recognised,
  // every page button is enabled on every page but WELCOME.
  const Case cases[] = {
      {PAGE_WELCOME, false, true, {kAbout, kClose, kWelcome, kNext}, {kSetting, kBack, kNext}, kWelcome},
      {PAGE_RECOGNITION, false, false, with(idleCommon, {kWelcome, kRecognition}), {kSetting, kBack, kNext}, kRecognition},
      {PAGE_RECOGNITION, false, true, with(idleCommon, allPages), {kSetting, kBack, kNext}, kRecognition},
      {PAGE_FIRMWARE_UPDATE, false, true, with(with(idleCommon, allPages), {kToRestore}), {kSetting, kBack, kNext, kAction},
       kUpdate},
      // FIRMWARE RESTORE's button shows, marked, only on its own page.
      {PAGE_FIRMWARE_RESTORE, false, true, with(with(idleCommon, allPages), {kToUpdate}),
       {kRestore, kSetting, kBack, kNext, kAction, kToUpdate}, kRestore},
      {PAGE_SETTING_BASIC, false, true, with(idleCommon, allPages), {kSetting, kBack, kNext, kAction}, kSetting},
      {PAGE_SETTING_SECOND, false, true, with(idleCommon, allPages), {kSetting, kBack, kNext, kAction}, kSetting},
      {PAGE_SETTING_SPEED_DIAL, false, true, with(idleCommon, allPages), {kSetting, kBack, kNext, kAction}, kSetting},
  };
  wizard->m_restorePage.m_job.m_restoreReady = 0;  // the panel found nothing to restore
  for (const Case& c : cases) {
    for (const bool busy : {false, true}) {
      // Set before Put, because Put's refresh reads it to decide the page buttons.
      wizard->m_recognized = c.recognized;
      Put(c.page, busy);
      const std::string where = "page " + std::to_string(c.page) + (busy ? " busy" : " idle") +
                                (c.recognized ? "" : " unrecognised") + ", control ";
      for (const int id : checkedEnabled) {
        EXPECT_EQ(Enabled(id), !busy && c.enabled.count(id) == 1) << where << id;
      }
      if (!busy) {
        for (const int id : checkedShown) EXPECT_EQ(Visible(id), c.shown.count(id) == 1) << where << id;
      }
      for (const int id : kPageButtons) EXPECT_EQ(Pushed(id), id == c.pushed) << where << id;
    }
  }
}

// Each case first shows ACTION disabled on the freshly put page. It then makes the page offer
// something and expects ACTION enabled, shown and captioned for that offer.
TEST_F(FrameTest, ActionFollowsWhatThePageOffers) {
  struct Case {
    const char* what;
    int page;
    std::function<void()> offer;
    const wchar_t* caption;
  };
  const Case cases[] = {
      {"a firmware file chosen", PAGE_FIRMWARE_UPDATE,
       [&] { wizard->m_updatePage.m_editImageFile.SetWindowText(L"/tmp/image.bin"); }, L"UPDATE"},
      {"the archive offers a restore", PAGE_FIRMWARE_RESTORE, [&] { wizard->m_restorePage.m_job.m_restoreReady = 1; },
       L"RESTORE"},
      {"the settings hold changes", PAGE_SETTING_BASIC,
       [&] {
         // Flipping the low bit of every word makes the working copy differ from the device record
         // in all words.
         for (int i = 0; i < kConfigWordCount; ++i) wizard->m_settingPage.m_settings.m_words[i] ^= 1;
       },
       L"SAVE"},
  };
  wizard->m_restorePage.m_job.m_restoreReady = 0;  // the panel found nothing to restore yet
  for (const Case& c : cases) {
    Put(c.page);
    EXPECT_FALSE(Enabled(kAction)) << c.what;
    c.offer();
    Refresh();
    EXPECT_TRUE(Enabled(kAction)) << c.what;
    EXPECT_TRUE(Visible(kAction)) << c.what;
    EXPECT_EQ(Text(kAction), CString(c.caption)) << c.what;
  }
}

// The cases show when NEXT reads as "new device". That happens for a product without settings,
// firmware older than 2.2, a USB status other than the product id, or the speed-dial page. Restore
// and update pages with settings keep "next". DEVICE SETTING is enabled only where its page button
// is offered.
TEST_F(FrameTest, NextReadsNewDeviceWhereItLeadsToWelcome) {
  struct Case {
    int productId;
    int major, minor;
    int usbStatus;
    int page;
    bool newDevice;
    bool settingEnabled;
  };
  const Case cases[] = {
      {0x3010, 1, 0, 0x3010, PAGE_FIRMWARE_UPDATE, true, false},   // a product without settings
      {0x6840, 1, 0, 0x6840, PAGE_FIRMWARE_UPDATE, false, false},  // settings, but no page button
      {0x6840, 1, 0, 0x6840, PAGE_FIRMWARE_RESTORE, false, false},
      {0x3500, 2, 1, 0x3500, PAGE_FIRMWARE_UPDATE, true, false},   // firmware older than 2.2
      {0x3500, 2, 2, 0x3500, PAGE_FIRMWARE_UPDATE, false, true},
      {0x4D10, 1, 0, 0x8123, PAGE_FIRMWARE_UPDATE, true, false},   // device in its update mode
      {0x4D10, 1, 0, 0x4D10, PAGE_FIRMWARE_RESTORE, false, true},
      {0x4D10, 1, 0, 0x4D10, PAGE_SETTING_SPEED_DIAL, true, true},
  };
  for (const Case& c : cases) {
    // Recognize sets the USB status equal to the product id, so it is overwritten afterwards for
    // the update-mode row.
    Recognize(c.productId, c.major, c.minor);
    wizard->m_usbStatus = c.usbStatus;
    Put(c.page);
    const std::string what = "product " + std::to_string(c.productId) + " on page " + std::to_string(c.page);
    EXPECT_EQ(Text(kNext), c.newDevice ? TextNewDeviceButton(kLanguageEnglish) : TextNextButton(kLanguageEnglish))
        << what;
    EXPECT_EQ(Enabled(kSetting), c.settingEnabled) << what;
  }
}

// With three sub-pages, the first tab names the current one and is disabled, and the second reads
// "More..." and is enabled. With two, both tabs name their pages and the current one is the
// disabled tab. The list stays hidden until opened.
TEST_F(FrameTest, SubPageButtonsNameTheCurrentPageAndTheOther) {
  auto name = [](int kind) {
    CString text;
    GetSettingsPageName(text, kind, kLanguageEnglish);
    return text;
  };
  struct Case {
    const char* what;
    int productId;
    int page;
    int index;
    CString first, second;
    bool firstEnabled, secondEnabled;
  };
  const Case cases[] = {
      {"three, basic", 0x4310, PAGE_SETTING_BASIC, 0, name(SUBPAGE_BASIC), L"More...", false, true},
      {"three, speed dial", 0x4310, PAGE_SETTING_SPEED_DIAL, 1, name(SUBPAGE_SPEED_DIAL), L"More...", false, true},
      {"three, FM radio", 0x4310, PAGE_SETTING_SECOND, 2, name(SUBPAGE_SECOND), L"More...", false, true},
      {"two, first current", 0x6600, PAGE_SETTING_BASIC, 0, name(SUBPAGE_BASIC), name(SUBPAGE_SPEED_DIAL), false, true},
      {"two, second current", 0x6600, PAGE_SETTING_SPEED_DIAL, 1, name(SUBPAGE_BASIC), name(SUBPAGE_SPEED_DIAL), true,
       false},
  };
  for (const Case& c : cases) {
    Recognize(c.productId, 1, 0);
    // Set before Put so the tabs are laid out for that sub-page.
    wizard->m_subPageIndex = c.index;
    Put(c.page);
    EXPECT_EQ(Text(IDC_SUBPAGE_1), c.first) << c.what;
    EXPECT_EQ(Text(IDC_SUBPAGE_2), c.second) << c.what;
    EXPECT_TRUE(Visible(IDC_SUBPAGE_1) && Visible(IDC_SUBPAGE_2)) << c.what;
    EXPECT_EQ(Enabled(IDC_SUBPAGE_1), c.firstEnabled) << c.what;
    EXPECT_EQ(Enabled(IDC_SUBPAGE_2), c.secondEnabled) << c.what;
    EXPECT_FALSE(Visible(IDC_SUBPAGE_LIST)) << c.what;
  }

  // The open list shows over the page; busy hides the tabs again.
  Recognize(0x4310, 1, 0);
  // An open list is shown and enabled over the page.
  wizard->m_subPageListOpen = 1;
  Put(PAGE_SETTING_BASIC);
  EXPECT_TRUE(Visible(IDC_SUBPAGE_LIST) && Enabled(IDC_SUBPAGE_LIST));
  // Busy hides both tabs and the list.
  Put(PAGE_SETTING_BASIC, true);
  EXPECT_FALSE(Visible(IDC_SUBPAGE_1) || Visible(IDC_SUBPAGE_2) || Visible(IDC_SUBPAGE_LIST));
  wizard->m_subPageListOpen = 0;

  // On the restore page the panel's list, only while it offers a restore.
  wizard->m_subPageCount = 0;
  // The restore panel keeps its own sub-page state. With the frame's count at 0, tabs on the
  // restore page can come only from the panel.
  wizard->m_restorePage.m_subPageCount = 2;
  wizard->m_restorePage.m_subPageKinds[0] = SUBPAGE_BASIC;
  wizard->m_restorePage.m_subPageKinds[1] = SUBPAGE_SECOND;
  wizard->m_restorePage.m_subPageIndex = 1;
  wizard->m_restorePage.m_job.m_restoreReady = 0;
  // Nothing to restore, so no tabs.
  Put(PAGE_FIRMWARE_RESTORE);
  EXPECT_FALSE(Visible(IDC_SUBPAGE_1) || Visible(IDC_SUBPAGE_2));
  // With a restore offered, the panel's current kind (index 1, SUBPAGE_SECOND) names the second
  // tab, which is disabled as the current one; the first stays enabled.
  wizard->m_restorePage.m_job.m_restoreReady = 1;
  Refresh();
  EXPECT_EQ(Text(IDC_SUBPAGE_2), name(SUBPAGE_SECOND));
  EXPECT_TRUE(Visible(IDC_SUBPAGE_1) && Enabled(IDC_SUBPAGE_1));
  EXPECT_TRUE(Visible(IDC_SUBPAGE_2) && !Enabled(IDC_SUBPAGE_2));
}

// Three header states are checked in turn. First is no recognised device. Next is a device
// recognised while its USB status differs from its product id, which shows the firmware-management
// words. Last is a status equal to the product id, which shows DeviceHeaderName and
// DeviceHeaderVersion, so "Word 1.0" and 1.2 rc 3 read "Word" and "v1.2rc3".
TEST_F(FrameTest, HeaderShowsTheDeviceOrTheStateWords) {
  wizard->m_recognized = 0;
  Put(PAGE_RECOGNITION);
  EXPECT_EQ(Text(IDC_DEVICE_NAME), g_textTitleNoDevice.At(kLanguageEnglish, 0));
  EXPECT_EQ(Text(IDC_DEVICE_VERSION), g_textTitleRecognized.At(kLanguageEnglish, 0));

  wizard->m_recognized = 1;
  wizard->m_usbStatus = 0x8010;
  Refresh();
  EXPECT_EQ(Text(IDC_DEVICE_NAME), g_textTitleFirmware.At(kLanguageEnglish, 0));
  EXPECT_EQ(Text(IDC_DEVICE_VERSION), g_textTitleManagement.At(kLanguageEnglish, 0));

  wizard->m_usbStatus = 0x4D10;
  wizard->m_deviceSettings.m_deviceName = L"Word 1.0";
  wizard->m_deviceSettings.m_firmware = FirmwareVersion{1, 2, VERSION_TYPE_RC, 3, 0};
  Refresh();
  EXPECT_EQ(Text(IDC_DEVICE_NAME), CString(L"Word"));
  EXPECT_EQ(Text(IDC_DEVICE_VERSION), CString(L"v1.2rc3"));
}

// The progress bar, number and "%" show for any progress from 0 up, whether busy or idle, and hide
// at -1. The update page's hint label shows exactly when they are hidden.
TEST_F(FrameTest, ProgressDisplayFollowsProgressBusyOrIdle) {
  struct Case {
    bool busy;
    int progress;
    bool shown;
    const wchar_t* number;
  };
  const Case cases[] = {{false, -1, false, nullptr}, {false, 0, true, L"0"}, {true, 57, true, L"57"},
                        {false, 100, true, L"100"}};
  // An offer and its image: UPDATE can be pressed, so its instruction shows
  // unless the progress takes its place.
  wizard->m_updatePage.m_job.m_offeredMajor = 2;
  // An image file together with the offer set just above makes UPDATE pressable, so the hint would
  // show whenever the progress does not.
  wizard->m_updatePage.m_editImageFile.SetWindowText(L"/tmp/fw.img");
  for (const Case& c : cases) {
    wizard->m_progress = c.progress;
    Put(PAGE_FIRMWARE_UPDATE, c.busy);
    const std::string what = "progress " + std::to_string(c.progress);
    EXPECT_EQ(Visible(IDC_PROGRESS), c.shown) << what;
    EXPECT_EQ(Visible(IDC_PERCENT_SIGN), c.shown) << what;
    EXPECT_EQ(Visible(IDC_PERCENT_VALUE), c.shown) << what;
    EXPECT_EQ(Driver::IsVisible(wizard->m_updatePage.m_labelHint.GetSafeHwnd()), !c.shown) << what;
    if (c.shown) {
      EXPECT_EQ(Text(IDC_PERCENT_VALUE), CString(c.number)) << what;
      EXPECT_EQ(wizard->m_progressBar.GetPos(), c.progress) << what;
    }
  }
}

// Under the update page and under the restore panel, its list or its rows
// shown, the bar, the number and "%" cover nothing the page or the frame
// shows, and read "2 %": the number, one blank, the sign.
TEST_F(FrameTest, TheProgressReadsNumberBlankPercentAndCoversNothingShown) {
  struct Case {
    const char* what;
    int page;
    int productId;
    FirmwareVersion archived;
  };
  const Case cases[] = {
      {"firmware update", PAGE_FIRMWARE_UPDATE, 0x4D10, {}},
      {"restore, the archived settings' list", PAGE_FIRMWARE_RESTORE, 0x6042, {1, 6}},
      {"restore, six archived rows", PAGE_FIRMWARE_RESTORE, 0x4D10, {5, 0}},
  };
  const auto rectOf = [](HWND window) {
    CRect r;
    ::GetWindowRect(window, &r);
    return r;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the product id is set, not a full recognition. The panel picks a list for 0x6042 and
    // rows for 0x4D10, as the expected controls further down show.
    wizard->m_productId = c.productId;
    CDialogFirmwareRestore& panel = wizard->m_restorePage;
    panel.m_archiveChecked = 1;
    panel.m_job.m_restoreReady = 1;
    panel.m_archivedSettings.m_firmware = c.archived;
    panel.m_subPageCount = 1;
    panel.m_subPageKinds[0] = SUBPAGE_BASIC;
    panel.m_subPageIndex = 0;
    wizard->m_progress = 2;
    // The page is put busy with progress 2. The restore panel is then laid out for its archived
    // settings before the frame refresh.
    Put(c.page, true);
    if (c.page == PAGE_FIRMWARE_RESTORE) panel.RefreshPanel();
    Refresh();

    std::vector<HWND> shown;
    // Collects the page dialog's visible direct children, and then below the frame's visible
    // navigation buttons, as the controls the progress must not cover.
    for (CWnd* child = wizard->PageDialog(c.page)->GetWindow(GW_CHILD); child != nullptr;
         child = child->GetWindow(GW_HWNDNEXT)) {
      if (child->IsWindowVisible()) shown.push_back(child->GetSafeHwnd());
    }
    if (c.page == PAGE_FIRMWARE_RESTORE) {
      // For the rows case the sixth row's value (index 5) is checked, to show that all six
      // archived rows are on screen.
      const HWND expected = c.productId == 0x6042 ? panel.m_settingList.GetSafeHwnd() : panel.m_rowValues[5].GetSafeHwnd();
      EXPECT_TRUE(Driver::IsVisible(expected)) << "the panel shows what the case is about";
    }
    for (const int id : {kToUpdate, kBack, kAction, kNext}) {
      if (Visible(id)) shown.push_back(Control(id));
    }
    for (const int part : {IDC_PROGRESS, IDC_PERCENT_VALUE, IDC_PERCENT_SIGN}) {
      ASSERT_TRUE(Visible(part)) << part;
      for (const HWND other : shown) {
        CRect overlap;
        // Both rectangles are in screen coordinates from GetWindowRect; IntersectRect returns
        // nonzero only when they overlap.
        EXPECT_FALSE(overlap.IntersectRect(rectOf(Control(part)), rectOf(other)))
            << "control " << part << " covers control " << ::GetDlgCtrlID(other);
      }
    }

    // The number stands right-aligned in its static, "%" at the left of its own.
    CClientDC dc(CWnd::FromHandle(Control(IDC_PERCENT_VALUE)));
    // A blank is measured in the number static's own font. The gap between the number's right edge
    // and the sign's left edge must be a whole number of blanks. For example, with a 4 px blank
    // and a 4 px gap, one space gives "2" + " " + "%" = "2 %". A negative gap counts as no blanks.
    CFont* old = dc.SelectObject(CWnd::FromHandle(Control(IDC_PERCENT_VALUE))->GetFont());
    const int blank = dc.GetTextExtent(L" ").cx;
    dc.SelectObject(old);
    const int gap = rectOf(Control(IDC_PERCENT_SIGN)).left - rectOf(Control(IDC_PERCENT_VALUE)).right;
    ASSERT_GT(blank, 0);
    EXPECT_EQ(gap % blank, 0) << "a gap of whole blanks";
    const std::string blanks(static_cast<std::size_t>(std::max(0, gap / blank)), ' ');
    EXPECT_EQ(Text(IDC_PERCENT_VALUE).ToUtf8() + blanks + Text(IDC_PERCENT_SIGN).ToUtf8(), "2 %");
  }
}

TEST_F(FrameTest, CaptionsFlagAndTooltipsFollowTheLanguage) {
  // English comes last so that the layout checks after the loop run with English captions.
  for (const int language : {kLanguageGerman, kLanguageEnglish}) {
    wizard->m_language = language;
    wizard->m_recognized = 0;
    Put(PAGE_RECOGNITION);
    wizard->UpdateToolTips();
    // Page titles are numbered from 1 in the order of kPageButtons.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(kPageButtons[i]), TextPageTitle(i + 1, language)) << language;
    EXPECT_EQ(Text(kNext), TextNextButton(language));
    EXPECT_EQ(Text(kBack), TextBackButton(language));
    EXPECT_EQ(Text(IDC_DEVICE_NAME), g_textTitleNoDevice.At(language, 0));
    EXPECT_EQ(wizard->m_languageIcon.GetBitmap(), static_cast<HBITMAP>(wizard->m_flagImages[language]));
    CString tip;
    wizard->m_toolTip.GetText(tip, &wizard->m_closeButton);
    EXPECT_EQ(tip, TextClose(language));
    wizard->m_toolTip.GetText(tip, &wizard->m_aboutButton);
    EXPECT_EQ(tip, TextAbout(language));
    wizard->m_toolTip.GetText(tip, &wizard->m_languageIcon);
    EXPECT_EQ(tip, TextManagerLanguage(language));
    // Only Close, About and the language flag carry tooltips.
    EXPECT_EQ(wizard->m_toolTip.GetToolCount(), 3);
  }
  // DEVICE SETTING sits in FIRMWARE RESTORE's place right under FIRMWARE
  // UPDATE, and FIRMWARE RESTORE in the place below it; Tab takes them in
  // that order.
  CRect update, setting, restore;
  GetWindowRect(Control(kUpdate), &update);
  GetWindowRect(Control(kSetting), &setting);
  GetWindowRect(Control(kRestore), &restore);
  EXPECT_EQ(setting.left, update.left);
  EXPECT_GT(setting.top, update.bottom);
  // The gap must be under half a button's height, so there is no empty button slot between
  // FIRMWARE UPDATE and DEVICE SETTING.
  EXPECT_LT(setting.top - update.bottom, update.Height() / 2) << "no gap of a button between them";
  EXPECT_EQ(restore.left, setting.left);
  EXPECT_GT(restore.top, setting.bottom);
  // Dialog Tab order follows the children's z-order, so the window after DEVICE SETTING must be
  // FIRMWARE RESTORE.
  EXPECT_EQ(::GetWindow(Control(kSetting), GW_HWNDNEXT), Control(kRestore));
}

TEST_F(FrameTest, BoldFontsAndSmallerOnesForLongCaptions) {
  LOGFONTW dialog{};
  wizard->GetFont()->GetLogFont(&dialog);
  // A negative lfHeight is a character height in pixels. Adding 1 then shrinks the font, so -12
  // becomes -11 for the smaller captions.
  ASSERT_LT(dialog.lfHeight, 0);
  struct Case {
    int language;
    std::set<int> smaller;
  };
  // Only the listed captions of each language get the smaller size; English has none.
  const Case cases[] = {{kLanguageFrench, {kRecognition, kRestore}},
                        {kLanguageGerman, {kSetting}},
                        {kLanguageEnglish, {}}};
  for (const Case& c : cases) {
    wizard->m_language = c.language;
    wizard->ApplyBoldFonts();
    for (const int id : {kWelcome, kRecognition, kUpdate, kRestore, kSetting, kNext, IDC_DEVICE_NAME, IDC_STATUS_LINE,
                         IDC_SUBPAGE_LIST}) {
      const LOGFONTW font = FontOf(id);
      EXPECT_EQ(font.lfWeight, FW_BOLD) << c.language << " " << id;
      EXPECT_EQ(font.lfHeight, dialog.lfHeight + (c.smaller.count(id) ? 1 : 0)) << c.language << " " << id;
    }
  }
  // The background keeps a non-bold font.
  EXPECT_NE(FontOf(IDC_BACKGROUND).lfWeight, FW_BOLD);
}

// Switching from French to English must delete both French bold fonts, for which GetObjectType
// returns 0. The English one that replaces them must be a live object.
TEST_F(FrameTest, ALanguageChangeReleasesTheBoldFontsNoLongerInUse) {
  const auto fontHandle = [&](int id) { return CWnd::FromHandle(Control(id))->GetFont()->GetSafeHandle(); };
  wizard->m_language = kLanguageFrench;
  wizard->ApplyBoldFonts();
  const HGDIOBJ frenchBold = fontHandle(kWelcome);
  const HGDIOBJ frenchSmaller = fontHandle(kRecognition);
  wizard->m_language = kLanguageEnglish;
  wizard->ApplyBoldFonts();
  EXPECT_EQ(GetObjectType(frenchBold), 0u);
  EXPECT_EQ(GetObjectType(frenchSmaller), 0u);
  EXPECT_EQ(FontOf(kRecognition).lfWeight, FW_BOLD);
  EXPECT_NE(GetObjectType(fontHandle(kWelcome)), 0u);
}

TEST_F(FrameTest, WaitCursorOverTheWholeWindowWhileBusy) {
  const HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
  HWND places[] = {Control(kNext), Control(IDC_STATUS_LINE), wizard->m_welcomePage.GetSafeHwnd(),
                   wizard->GetSafeHwnd()};
  for (const bool busy : {true, false}) {
    Put(PAGE_WELCOME, busy);
    for (HWND place : places) {
      // The cross is set before each move, so a wait cursor can only come from the wizard's own
      // handling of the mouse over that place.
      SetCursor(LoadCursor(nullptr, IDC_CROSS));
      driver.MoveMouse(place, POINT{4, 4});
      EXPECT_EQ(GetCursor() == wait, busy) << (busy ? "busy" : "idle");
    }
  }
}

TEST_F(FrameTest, DraggingTheBackgroundMovesTheWindow) {
  CRect before;
  wizard->GetWindowRect(&before);
  POINT start{20, 20};  // background only
  wizard->ClientToScreen(&start);
  // Presses at a background point, moves 40 right and 25 down, and releases. The window must move
  // by exactly that offset with its size unchanged.
  Driver::PostMouse(WM_LBUTTONDOWN, start, MK_LBUTTON);
  Driver::PostMouse(WM_MOUSEMOVE, POINT{start.x + 40, start.y + 25}, MK_LBUTTON);
  Driver::PostMouse(WM_LBUTTONUP, POINT{start.x + 40, start.y + 25}, 0);
  driver.RunUntilIdle();
  CRect after;
  wizard->GetWindowRect(&after);
  EXPECT_EQ(after, CRect(before.left + 40, before.top + 25, before.right + 40, before.bottom + 25));
}

TEST_F(FrameTest, ColoursThatCarryMeaning) {
  // The status box: blue normally, orange after a warning.
  Put(PAGE_SETTING_BASIC);
  // A point 3 px in from the box's left edge, at half its height.
  const POINT statusPoint{3, ClientRect(IDC_STATUS_BOX).Height() / 2};
  EXPECT_EQ(Pixel(IDC_STATUS_BOX, statusPoint), kBlue);
  wizard->m_statusNormal = 0;
  wizard->Invalidate();
  EXPECT_EQ(Pixel(IDC_STATUS_BOX, statusPoint), kOrange);
  wizard->m_statusNormal = 1;
  wizard->Invalidate();
  EXPECT_EQ(Pixel(IDC_STATUS_BOX, statusPoint), kBlue);

  // Page buttons: the pushed one blue, the others white; grey text only on
  // the disabled ones.
  const int middle = ClientRect(kWelcome).Height() / 2;
  Put(PAGE_WELCOME);
  EXPECT_EQ(Pixel(kWelcome, POINT{5, middle}), kBlue);
  EXPECT_EQ(Pixel(kUpdate, POINT{5, middle}), kWhite);
  // On WELCOME the other page buttons are disabled, so FIRMWARE UPDATE shows grey text.
  EXPECT_GT(CountPixels(kUpdate, kGrey), 0);
  Put(PAGE_FIRMWARE_UPDATE);
  EXPECT_EQ(Pixel(kUpdate, POINT{5, middle}), kBlue);
  EXPECT_EQ(Pixel(kWelcome, POINT{5, middle}), kWhite);
  // On FIRMWARE UPDATE with a recognised device every page button is enabled, so WELCOME has no
  // grey pixel.
  EXPECT_EQ(CountPixels(kWelcome, kGrey), 0);

  // ACTION: a pale pill with a grey outline once there is something to save.
  Put(PAGE_SETTING_BASIC);
  const int pillMiddle = ClientRect(kAction).Height() / 2;
  // With nothing to save, ACTION is white at 6 px in. After every word is changed, that point is
  // on the grey outline and 20 px in is on the pale fill.
  EXPECT_EQ(Pixel(kAction, POINT{6, pillMiddle}), kWhite);
  for (int i = 0; i < kConfigWordCount; ++i) wizard->m_settingPage.m_settings.m_words[i] ^= 1;
  Refresh();
  EXPECT_EQ(Pixel(kAction, POINT{6, pillMiddle}), kGrey);
  EXPECT_EQ(Pixel(kAction, POINT{20, pillMiddle}), kPale);

  // Sub-page tabs: the other one blue and closed, the current one white and
  // open at the bottom.
  Recognize(0x4310, 1, 0);
  Put(PAGE_SETTING_BASIC);
  const CRect tab = ClientRect(IDC_SUBPAGE_2);
  // The second tab is the other page: blue inside, with a dark-grey line on its bottom row.
  EXPECT_EQ(Pixel(IDC_SUBPAGE_2, POINT{tab.Width() - 4, tab.Height() / 2}), kBlue);
  EXPECT_EQ(Pixel(IDC_SUBPAGE_2, POINT{tab.Width() - 4, tab.Height() - 1}), kDarkGrey);
  // The current tab has a dark-grey left edge and is white inside, its bottom row included, so it
  // is open at the bottom.
  EXPECT_EQ(Pixel(IDC_SUBPAGE_1, POINT{0, tab.Height() / 2}), kDarkGrey);
  EXPECT_EQ(Pixel(IDC_SUBPAGE_1, POINT{3, tab.Height() / 2}), kWhite);
  EXPECT_EQ(Pixel(IDC_SUBPAGE_1, POINT{3, tab.Height() - 1}), kWhite);
}

TEST_F(FrameTest, HeaderDrawsOnTheBackgroundPicture) {
  Put(PAGE_FIRMWARE_UPDATE);
  // The picture's top-left colour is taken as its see-through key; the check below expects the
  // background to show through wherever the picture has it.
  const unsigned pictureId = DevicePictureIdFor(0x4D10, [] { return 0; });
  const COLORREF key = PictureColor(pictureId, POINT{0, 0});
  ASSERT_NE(key, CLR_INVALID);
  // Where the picture has its corner colour the background shows through.
  EXPECT_EQ(Pixel(IDC_DEVICE_PICTURE, POINT{0, 0}), BackgroundUnder(IDC_DEVICE_PICTURE, POINT{0, 0}));
  const auto image = platform::FindBitmap(pictureId);
  POINT inside{-1, -1};
  // Scans row by row for the first pixel not in the key colour. ASSERT_GE stops the test if every
  // pixel matches the key.
  for (int y = 0; y < image->h && inside.x < 0; ++y) {
    for (int x = 0; x < image->w; ++x) {
      if (PictureColor(pictureId, POINT{x, y}) != key) {
        inside = POINT{x, y};
        break;
      }
    }
  }
  ASSERT_GE(inside.x, 0);
  EXPECT_EQ(Pixel(IDC_DEVICE_PICTURE, inside), PictureColor(pictureId, inside));

  // The name line's text stands on the background, not on a filled box.
  const CRect name = ClientRect(IDC_DEVICE_NAME);
  // Two pixels in from the name static's right edge, on its top row, the control's pixel must
  // equal the background picture's, which it would not if the static filled its box.
  const POINT right{name.Width() - 2, 1};
  EXPECT_EQ(Pixel(IDC_DEVICE_NAME, right), BackgroundUnder(IDC_DEVICE_NAME, right));
}

}  // namespace
}  // namespace wizard_test
