// The FIRMWARE UPDATE page through the wizard: entering it, how it shows an
// offer, Browse, Download and UPDATE.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/paint_dc.h"
#include "tests/system/file_bytes.h"
#include "tests/system/wizard_fixture.h"
#include "text/audio_setting_texts.h"
#include "text/common_captions.h"
#include "text/firmware_update_texts.h"
#include "text/language_names.h"
#include "text/status_texts.h"

namespace wizard_test {
namespace {

namespace fs = std::filesystem;
using platform::testing::Driver;
using platform::ui::FileDialogRequest;

// Builds on WizardTest with helpers that enter the page, stage an offer without the server, read
// controls through the driver, and script the next file dialog.
class UpdatePageTest : public WizardTest {
 protected:
  void TearDown() override {
    // Freed and reset before the base teardown so an image one test leaves does not reach the
    // next; std::free on null does nothing, so tests that never set it pass through.
    std::free(g_preUpdateImage);
    g_preUpdateImage = nullptr;
    g_preUpdateImageSize = 0;
    WizardTest::TearDown();
  }

  // WELCOME, a recognised device, then FIRMWARE UPDATE with its server check running.
  void EnterUpdatePage(int productId = 0x4D10, int major = 1, int minor = 0, int language = kLanguageEnglish) {
    StartWizardWithoutProgramUpdate();
    // The language is set before recognition and before the page is entered, so the page is
    // entered with it already in place.
    wizard->m_language = language;
    Recognize(productId, major, minor);
    // After this the page's server check runs and holds the wizard busy, as the first test checks.
    wizard->EnterFirmwareUpdatePage(TRUE);
  }
  // Waits up to 1000 until the wizard is no longer busy. An ASSERT inside a helper returns only
  // from the helper, so the calling test goes on after a timeout.
  void FinishServerCheck() { ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 1000)); }

  // An offer as the server check leaves it: the version, the image's path and
  // the editions (English names) with the first selected.
  void Offer(int major, int minor, int type, int number, const wchar_t* path,
             const std::vector<const wchar_t*>& editions = {}) {
    // The job's fields are written directly, so no server traffic is involved.
    CFirmwareJobContext& job = Page().m_job;
    job.m_offeredMajor = major;
    job.m_offeredMinor = minor;
    job.m_offeredType = type;
    job.m_offeredNumber = number;
    job.m_serverImagePath = path;
    // Cleared first so that repeated Offer calls in one test do not pile up editions.
    Page().m_comboVoicePrompt.ResetContent();
    for (const wchar_t* language : editions) {
      // Each edition maps to the file fw/<name>.img; for example "French" becomes fw/French.img,
      // which the download test serves.
      job.AddFileChoice(CString::Formatted(L"fw/%s.img", language), language);
      Page().m_comboVoicePrompt.AddString(language);
    }
    // Only a non-empty list gets a selection.
    if (!editions.empty()) Page().m_comboVoicePrompt.SetCurSel(0);
    // The refresh makes the controls show the fields just written.
    Page().RefreshControls();
  }

  CDialogFirmwareUpdate& Page() { return wizard->m_updatePage; }
  // These three read what the window itself reports through its handle, not what the member holds.
  static CString Shown(const CWnd& control) { return Driver::Text(control.GetSafeHwnd()); }
  static bool IsShown(const CWnd& control) { return Driver::IsVisible(control.GetSafeHwnd()); }
  static bool IsOn(const CWnd& control) { return Driver::IsEnabled(control.GetSafeHwnd()); }
  // Screen coordinates let rectangles of different controls be compared.
  static CRect ScreenRect(const CWnd& control) {
    CRect rect;
    control.GetWindowRect(&rect);
    return rect;
  }

  // The next file dialog: remembered, then answered with path (cancelled when empty).
  void AnswerFileDialog(const fs::path& path) {
    // The lambda takes path by value, so a temporary argument outlives this call. The request is
    // recorded even when the answer is a cancel.
    driver.OnNextFileDialog([this, path](const FileDialogRequest& request, std::wstring* chosen) {
      asked = request;
      if (path.empty()) return false;
      *chosen = platform::DecodeUtf8(path.string());
      return true;
    });
  }
  // The last request a scripted dialog saw.
  FileDialogRequest asked;
};

TEST_F(UpdatePageTest, EnteringChecksTheServerFirstThenSaysNothingIsOffered) {
  EnterUpdatePage();
  EXPECT_TRUE(wizard->m_busy);
  EXPECT_EQ(Page().m_job.m_state, JOB_SERVER_CHECK);
  EXPECT_EQ(wizard->m_progress, -1);
  EXPECT_FALSE(IsOn(Page().m_buttonBrowse));

  FinishServerCheck();
  EXPECT_EQ(Page().m_job.m_state, JOB_IDLE);
  EXPECT_TRUE(IsOn(Page().m_buttonBrowse));
  EXPECT_FALSE(IsOn(Page().m_buttonDownload));
  // The server holds no Firmware list here, so the check ends with the cannot-connect text.
  EXPECT_STREQ(Shown(Page().m_labelVersion), L"Cannot connect to the server");
  EXPECT_FALSE(IsShown(Page().m_comboVoicePrompt));
  EXPECT_FALSE(IsShown(Page().m_labelVoicePrompt));
  EXPECT_FALSE(IsShown(Page().m_labelHint));
  EXPECT_STREQ(Shown(Page().m_labelImageFile), L"Firmware To Update");
  EXPECT_STREQ(Shown(Page().m_buttonBrowse), L"Browse...");
  EXPECT_STREQ(Shown(Page().m_buttonDownload), L"Download...");
  // The wizard's ACTION button.
  EXPECT_FALSE(Enabled(IDC_ACTION));  // no image file yet
}

TEST_F(UpdatePageTest, TheVersionLineShowsTheOfferAsTheProductWritesIt) {
  struct Case {
    const char* name;
    int productId;
    int major, minor, type, number;
    std::vector<const wchar_t*> editions;
    const wchar_t* line;
  };
  // The traces run as follows. 0x4D10 omits a zero third number (v2.1) and shows a non-zero one
  // (v2.1.3). 0x5345 shows the zero. 0x3020 writes type, number, major, minor, so 1,2,3,4 becomes
  // v3.4.1.2. Two or more editions drop the path.
  const Case cases[] = {
      {"no secondary number", 0x4D10, 2, 1, 0, 0, {}, L"Latest Version: v2.1 (fw/offer.img)"},
      {"a secondary number", 0x4D10, 2, 1, 0, 3, {L"English"}, L"Latest Version: v2.1.3 (fw/offer.img)"},
      {"0 shown by the loader product", 0x5345, 2, 1, 0, 0, {}, L"Latest Version: v2.1.0 (fw/offer.img)"},
      {"four parts", 0x3020, 1, 2, 3, 4, {}, L"Latest Version: v3.4.1.2 (fw/offer.img)"},
      {"editions hide the path", 0x4D10, 2, 1, 0, 0, {L"English", L"French"}, L"Latest Version: v2.1"},
      {"four parts with editions", 0x3020, 1, 2, 3, 4, {L"English", L"French"}, L"Latest Version: v3.4.1.2"},
  };
  EnterUpdatePage();
  FinishServerCheck();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The id is changed after the page is entered; each Offer refreshes, so the new id takes
    // effect.
    wizard->m_productId = c.productId;
    Offer(c.major, c.minor, c.type, c.number, L"fw/offer.img", c.editions);
    EXPECT_STREQ(Shown(Page().m_labelVersion), c.line);
    EXPECT_TRUE(IsOn(Page().m_buttonDownload));
    // A single edition keeps the list hidden, as in the second case.
    const bool list = c.editions.size() >= 2;
    EXPECT_EQ(IsShown(Page().m_comboVoicePrompt), list);
    EXPECT_EQ(IsShown(Page().m_labelVoicePrompt), list);
    EXPECT_EQ(IsShown(Page().m_labelHint), list) << "no image file yet: UPDATE cannot be pressed";
    // When the hint is hidden it still holds the press-UPDATE text.
    EXPECT_STREQ(Shown(Page().m_labelHint), list ? TextVoicePromptHint(kLanguageEnglish)
                                                 : L"Press [UPDATE] to proceed with the firmware update.");
  }
}

TEST_F(UpdatePageTest, DownloadSitsBesideTheListAndMovesBelowItWhenEditionsShow) {
  EnterUpdatePage();
  FinishServerCheck();
  const CRect browse = ScreenRect(Page().m_buttonBrowse);
  const CRect list = ScreenRect(Page().m_comboVoicePrompt);

  Offer(2, 1, 0, 0, L"fw/offer.img");
  const CRect beside = ScreenRect(Page().m_buttonDownload);
  EXPECT_EQ(beside.Height(), browse.Height());
  // Download is centred on the list's row. For example, a list with top 100 and height 24 and a
  // browse button of height 20 give a top of 102.
  EXPECT_EQ(beside.top, list.top + (list.Height() - browse.Height()) / 2);

  Offer(2, 1, 0, 0, L"fw/offer.img", {L"English", L"French"});
  const CRect below = ScreenRect(Page().m_buttonDownload);
  // With the list shown, Download moves down by the distance between the list's bottom and
  // Browse's bottom.
  EXPECT_EQ(below.top, beside.top + (list.bottom - browse.bottom));
  EXPECT_EQ(below.Height(), browse.Height());

  // The layout does not creep with every refresh.
  Page().RefreshControls();
  // A second refresh must place Download at the same top, so the layout is worked out again from
  // the other controls rather than from Download's current place.
  EXPECT_EQ(ScreenRect(Page().m_buttonDownload).top, below.top);
}

TEST_F(UpdatePageTest, ThePageSpeaksTheInterfaceLanguage) {
  EnterUpdatePage(0x4D10, 1, 0, kLanguageGerman);
  FinishServerCheck();
  EXPECT_STREQ(Shown(Page().m_labelImageFile), TextFirmwareToUpdate(kLanguageGerman));
  EXPECT_STREQ(Shown(Page().m_buttonBrowse), TextBrowseButton(kLanguageGerman));
  EXPECT_STREQ(Shown(Page().m_labelVersion), StatusTextCannotConnectToServer(kLanguageGerman));

  Offer(2, 1, 0, 0, L"fw/offer.img", {L"English", L"French"});
  EXPECT_STREQ(Shown(Page().m_labelVersion), CString::Formatted(L"%s: v2.1", TextLatestVersion(kLanguageGerman)));
  EXPECT_STREQ(Shown(Page().m_labelVoicePrompt), g_textVoicePrompt.At(kLanguageGerman, 0));
  ASSERT_EQ(Page().m_comboVoicePrompt.GetCount(), 2);
  CString second;
  Page().m_comboVoicePrompt.GetLBText(1, second);
  // The list shows translated names, while the job keeps the English ones (see the French check in
  // the UPDATE test).
  EXPECT_STREQ(second, TranslateLanguageName(L"French", kLanguageGerman));
  EXPECT_EQ(Page().m_comboVoicePrompt.GetCurSel(), 0);
}

// Measured in the controls' own bold font; a button keeps its 3D edge clear.
TEST_F(UpdatePageTest, CaptionsFitTheirControlsInEveryLanguage) {
  // Three pixels of edge on each side of a button.
  constexpr int kButtonEdges = 2 * 3;
  constexpr int kFitMargin = 4;  // kept clear, so a slightly wider substituted font does not clip
  EnterUpdatePage();
  FinishServerCheck();
  Offer(2, 1, 0, 0, L"fw/offer.img", {L"English", L"French"});
  // Selects the control's own font into a client DC to measure its caption, then puts the previous
  // font back before the DC is released.
  const auto width = [](CWnd& control) {
    CClientDC dc(&control);
    CFont* old = dc.SelectObject(control.GetFont());
    const int text = dc.GetTextExtent(Driver::Text(control.GetSafeHwnd())).cx;
    dc.SelectObject(old);
    return text;
  };
  for (int language = 0; language < kUiLanguageCount; ++language) {
    SCOPED_TRACE(language);
    wizard->m_language = language;
    // The refresh applies the new language's captions before they are measured.
    Page().RefreshControls();
    for (CWnd* control : {static_cast<CWnd*>(&Page().m_buttonBrowse), static_cast<CWnd*>(&Page().m_buttonDownload),
                          static_cast<CWnd*>(&Page().m_labelImageFile), static_cast<CWnd*>(&Page().m_labelVoicePrompt)}) {
      CRect client;
      control->GetClientRect(&client);
      const bool button = control == &Page().m_buttonBrowse || control == &Page().m_buttonDownload;
      // A button with a client width of 75 must fit its caption in 75 - 6 - 4 = 65 pixels. A
      // failure prints the caption.
      EXPECT_LE(width(*control), client.Width() - (button ? kButtonEdges : 0) - kFitMargin)
          << Driver::Text(control->GetSafeHwnd()).ToUtf8();
    }
  }
}

// "Press [UPDATE]" shows only while UPDATE can be pressed, whichever of the
// wizard and the page redraws last; without an offer there is no hint.
// The new-firmware prompt shows while the page's server check still holds
// the wizard busy: ACTION reads UPDATE there already, also when the page
// before was a settings page (whose ACTION reads SAVE).
TEST_F(UpdatePageTest, ActionReadsUpdateWhileTheNewFirmwarePromptShows) {
  StartWizardWithoutProgramUpdate();
  CString model;
  GetModelName(model, 0x4D10, TRUE);
  // The Firmware list offers v4.3 for this model's name, while the device recognised below runs
  // v4.2.
  server.AddFile("Firmware", model.ToUtf8() + ":v4.3:fw/new.img\n");
  Recognize(0x4D10, 4, 2);
  wizard->EnterDeviceSettingPage(TRUE);
  // Lets the settings page settle so that ACTION already reads SAVE.
  driver.RunUntilIdle();
  ASSERT_STREQ(Text(IDC_ACTION), TextSaveButton(kLanguageEnglish));
  CString caption;
  // Records ACTION's caption while the modal prompt is up, then cancels the prompt.
  driver.OnNextModal([&](platform::testing::ModalDialog& prompt) {
    caption = Text(IDC_ACTION);
    prompt.End(IDCANCEL);
  });
  Click(IDC_BACK);
  FinishServerCheck();
  // No scripted answer left over means the modal handler was used, so the prompt appeared.
  EXPECT_EQ(driver.PendingAnswers(), 0) << "the prompt showed";
  EXPECT_STREQ(caption, TextUpdateButton(kLanguageEnglish));
}

TEST_F(UpdatePageTest, ThePressUpdateHintShowsOnlyWhileUpdateCanBePressed) {
  EnterUpdatePage();
  FinishServerCheck();
  wizard->RefreshControls();
  EXPECT_FALSE(IsShown(Page().m_labelHint)) << "nothing offered";

  Offer(2, 1, 0, 0, L"fw/offer.img");
  // With an offer but no image file, UPDATE stays disabled and the hint stays hidden.
  wizard->RefreshControls();
  EXPECT_FALSE(Enabled(IDC_ACTION));
  EXPECT_FALSE(IsShown(Page().m_labelHint));

  AnswerFileDialog("/tmp/images/fw.img");
  driver.Click(Page().m_buttonBrowse.GetSafeHwnd());
  ASSERT_TRUE(Enabled(IDC_ACTION));
  EXPECT_TRUE(IsShown(Page().m_labelHint));
  // Busy is set by hand. The wizard is refreshed first and the page last, so the hint must stay
  // hidden whichever one draws last.
  wizard->m_busy = 1;
  wizard->RefreshControls();
  Page().RefreshControls();
  EXPECT_FALSE(IsShown(Page().m_labelHint)) << "UPDATE is locked while the wizard is busy";
  wizard->m_busy = 0;
  // Refreshing the wizard alone must bring the hint back.
  wizard->RefreshControls();
  EXPECT_TRUE(IsShown(Page().m_labelHint));
}

TEST_F(UpdatePageTest, BrowsePutsTheChosenImageInTheBoxAndAsksForUpdate) {
  EnterUpdatePage();
  // Nothing while the server check runs.
  Page().OnBrowseButton();
  EXPECT_EQ(driver.UnansweredFileDialogs(), 0);

  FinishServerCheck();
  AnswerFileDialog("/tmp/images/fw.img");
  driver.Click(Page().m_buttonBrowse.GetSafeHwnd());
  EXPECT_TRUE(asked.open);
  ASSERT_EQ(asked.filters.size(), 1u);
  EXPECT_EQ(asked.filters[0].first, L"*.img");
  EXPECT_EQ(asked.filters[0].second, L"*.IMG");
  // The first dialog opens in the program folder's IMG subfolder.
  EXPECT_EQ(asked.initialFolder, platform::DecodeUtf8(programFolder.string()) + L"/IMG/");
  EXPECT_STREQ(Shown(Page().m_editImageFile), L"/tmp/images/fw.img");
  // The remembered folder is the chosen file's folder with a trailing slash, and the next dialog
  // opens there.
  EXPECT_STREQ(wizard->m_currentPath, L"/tmp/images/");
  EXPECT_STREQ(wizard->GetStatusText(), L"Press the [UPDATE] button");
  EXPECT_TRUE(wizard->m_statusNormal);
  EXPECT_EQ(Page().m_job.m_progress, -1);
  EXPECT_TRUE(Enabled(IDC_ACTION));

  // The next dialog opens where the last one chose; cancelling changes nothing.
  AnswerFileDialog("");
  driver.Click(Page().m_buttonBrowse.GetSafeHwnd());
  EXPECT_EQ(asked.initialFolder, L"/tmp/images/");
  EXPECT_STREQ(Shown(Page().m_editImageFile), L"/tmp/images/fw.img");
}

TEST_F(UpdatePageTest, DownloadFetchesTheChosenEditionIntoTheChosenFile) {
  server.AddFile("fw/French.img", "FRENCH IMAGE");
  EnterUpdatePage();
  FinishServerCheck();
  Offer(2, 1, 0, 0, L"fw/English.img", {L"English", L"French"});
  // Index 1 is French, which Offer mapped to fw/French.img on the server.
  Page().m_comboVoicePrompt.SetCurSel(1);
  const fs::path target = programFolder / "IMG" / "fr.img";
  AnswerFileDialog(target);
  driver.Click(Page().m_buttonDownload.GetSafeHwnd());
  // A save dialog, not an open dialog.
  EXPECT_FALSE(asked.open);
  EXPECT_EQ(asked.fileName, L"French.img");  // the server's folders are not the user's
  EXPECT_EQ(asked.initialFolder, platform::DecodeUtf8(programFolder.string()) + L"/IMG/");
  ASSERT_EQ(asked.filters.size(), 1u);
  EXPECT_EQ(asked.filters[0].first, L"Firmware Files(*.img)");
  EXPECT_EQ(asked.filters[0].second, L"*.img");
  // The wizard is busy as soon as the dialog is answered. FinishServerCheck below waits on the
  // same flag, so it waits for the download too.
  EXPECT_TRUE(wizard->m_busy);
  EXPECT_STREQ(wizard->GetStatusText(), L"On updating firmware. about to download latest firmware");

  FinishServerCheck();
  EXPECT_EQ(ReadBytes(target), "FRENCH IMAGE");
  // On success the box takes the target path.
  EXPECT_STREQ(Shown(Page().m_editImageFile), platform::DecodeUtf8(target.string()).c_str());
  EXPECT_STREQ(wizard->GetStatusText(), L"Press the [UPDATE] button");
  EXPECT_TRUE(wizard->m_statusNormal);
  EXPECT_EQ(Page().m_job.m_state, JOB_IDLE);
}

TEST_F(UpdatePageTest, AFailedDownloadSaysWhyAndKeepsTheBox) {
  struct Case {
    const char* name;
    const char* serverFile;
    fs::path target;
    const wchar_t* status;
  };
  EnterUpdatePage();
  FinishServerCheck();
  // The cases run in order: the first has no file on the server, and the second has the file but a
  // target folder that does not exist.
  const Case cases[] = {
      {"not on the server", nullptr, programFolder / "a.img",
       L"Failed to download latest firmware. Cannot connect to the server"},
      {"no such folder", "fw/offer.img", programFolder / "missing" / "a.img",
       L"Failed to download latest firmware. Cannot open file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A file added here stays on the server for any later case.
    if (c.serverFile != nullptr) server.AddFile(c.serverFile, "IMAGE");
    Offer(2, 1, 0, 0, L"fw/offer.img");
    // The box is filled in advance to show that a failed download leaves it alone.
    Page().m_editImageFile.SetWindowText(L"/before.img");
    Page().m_autoUpdate = 1;  // as after YES on the offer
    AnswerFileDialog(c.target);
    driver.Click(Page().m_buttonDownload.GetSafeHwnd());
    FinishServerCheck();
    // No update starts with a file that never came.
    driver.RunFor(2000);
    // A failed download clears the accepted offer.
    EXPECT_FALSE(Page().m_autoUpdate);
    EXPECT_FALSE(wizard->m_busy);
    EXPECT_STREQ(wizard->GetStatusText(), c.status);
    EXPECT_FALSE(wizard->m_statusNormal);
    EXPECT_STREQ(Shown(Page().m_editImageFile), L"/before.img");
  }
}

TEST_F(UpdatePageTest, CancellingTheDownloadDropsTheAcceptedOffer) {
  EnterUpdatePage();
  FinishServerCheck();
  Offer(2, 1, 0, 0, L"fw/offer.img");
  Page().m_autoUpdate = 1;
  AnswerFileDialog("");
  driver.Click(Page().m_buttonDownload.GetSafeHwnd());
  // Cancelling the save dialog takes effect at once, with no waiting: the offer is dropped and the
  // job is idle.
  EXPECT_FALSE(Page().m_autoUpdate);
  EXPECT_FALSE(wizard->m_busy);
  EXPECT_EQ(Page().m_job.m_state, JOB_IDLE);
}

TEST_F(UpdatePageTest, UpdateTakesTheImageAndTheEditionAndEndsWithTheJobsText) {
  EnterUpdatePage(0x4310, 1, 0, kLanguageGerman);
  FinishServerCheck();
  Offer(2, 1, 0, 0, L"fw/English.img", {L"English", L"French"});
  Page().m_comboVoicePrompt.SetCurSel(1);
  // The image path does not exist, so the update ends with a failure below.
  Page().m_editImageFile.SetWindowText(L"/no/such/fw.img");
  wizard->RefreshControls();
  ASSERT_TRUE(Enabled(IDC_ACTION));

  Click(IDC_ACTION);
  EXPECT_TRUE(wizard->m_busy);
  EXPECT_STREQ(wizard->m_firmwareLanguage, L"French");  // the English name, whatever the interface shows
  EXPECT_STREQ(Page().m_job.m_dfuImagePath, L"/no/such/fw.img");

  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 2000));
  // Status texts are kept per language. The English one is checked here, and GetStatusText returns
  // the one for the interface language, here German.
  EXPECT_STREQ(wizard->m_statusText[kLanguageEnglish], L"Failed to update firmware. Firmware corrupted");
  EXPECT_STREQ(wizard->GetStatusText(),
               CString::Formatted(L"%s. %s", StatusTextFailed(PAGE_FIRMWARE_UPDATE, 0x4310, kLanguageGerman),
                                  StatusTextFirmwareCorrupted(kLanguageGerman)));
  EXPECT_FALSE(wizard->m_statusNormal);
  EXPECT_EQ(Page().m_job.m_state, JOB_IDLE);
  // After the failure the wizard stays on the update page.
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
}

// Four products whose old firmware takes an intermediate image first.
TEST_F(UpdatePageTest, OldFirmwareFetchesTheIntermediateImageOfItsEdition) {
  struct Case {
    const char* name;
    int productId, major, minor, edition;
    const char* fetched;  // null: none
  };
  // Traced cases: 0x3340 at v1.2 fetches the lp1 image at edition 0 and the lp2 image at edition
  // 10. 0x3420 at v1.1 fetches its lp1 image at edition 9. 0x3340 at v1.3 and 0x4D10 fetch
  // nothing.
  const Case cases[] = {
      {"first edition", 0x3340, 1, 2, 0, "yrel3-v1.3-build0-lp1.img"},
      {"edition 10 takes the second", 0x3340, 1, 2, 10, "yrel3-v1.3-build0-lp2.img"},
      {"edition 9 still the first", 0x3420, 1, 1, 9, "YREL6R-v1.2-build0-lp1.img"},
      {"new enough", 0x3340, 1, 3, 10, nullptr},
      {"another product", 0x4D10, 1, 0, 10, nullptr},
  };
  const std::vector<std::string> files{"yrel3-v1.3-build0-lp1.img", "yrel3-v1.3-build0-lp2.img",
                                       "YREL6R-v1.2-build0-lp1.img"};
  // Each file's content is its own name.
  for (const std::string& file : files) server.AddFile(file, file);
  // Takes a snapshot of the request counts in the order of files.
  const auto fetches = [&] {
    std::vector<int> counts;
    for (const std::string& file : files) counts.push_back(server.RequestCount(file));
    return counts;
  };
  EnterUpdatePage();
  FinishServerCheck();
  // Eleven editions, so that index 10 (French) can be selected.
  std::vector<const wchar_t*> editions(11, L"English");
  editions[10] = L"French";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wizard->m_productId = c.productId;
    // The device's firmware version is set directly for each case.
    wizard->m_deviceSettings.m_firmware = FirmwareVersion{c.major, c.minor, 0, 0, 0};
    Offer(2, 1, 0, 0, L"fw/offer.img", editions);
    Page().m_comboVoicePrompt.SetCurSel(c.edition);
    Page().m_editImageFile.SetWindowText(L"/tmp/fw.img");
    std::vector<int> expected = fetches();
    if (c.fetched != nullptr) {
      // The position of the expected file in files gives the count that must rise by one.
      const auto fetched = std::find(files.begin(), files.end(), c.fetched) - files.begin();
      ++expected[static_cast<std::size_t>(fetched)];
    }
    Page().StartUpdate();
    // Exactly the expected file is fetched, once, and no other.
    EXPECT_EQ(fetches(), expected);
    // The route that started owns the image now.
    EXPECT_EQ(g_preUpdateImage, nullptr);
    // Waiting until the wizard is idle lets the next case start from an idle wizard.
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 2000));
  }
}

}  // namespace
}  // namespace wizard_test
