// FIRMWARE RESTORE end to end on a simulated device: the archive, the
// server's "Revisions" catalogue, the editions offered, the image downloaded
// on its own thread and written by the device's route; and the catalogue
// check's failures.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "firmware/settings_archive.h"
#include "model/product_catalogue.h"
#include "platform/ui/paint_dc.h"
#include "sim/block_family_device.h"
#include "tests/system/firmware_route_fixture.h"
#include "text/status_texts.h"

namespace wizard_test {
namespace {

// Every control id that VisibleControls checks. A panel control missing from this list never shows
// up in the visible sets compared below, so a new control on the panel must be added here before
// any test can expect it.
constexpr int kPanelControls[] = {1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021,
                                  1022, 1023, 1024, 1025, 1026, 1027, 1028, 1034, 1167, 1202};
// Names for the head's controls and the language box. The rows' ids, 1017 to 1028, appear as plain
// numbers in the tests.
constexpr int kTitle = 1012, kVersionLabel = 1013, kVersion = 1014, kDateLabel = 1015, kDate = 1016;
constexpr int kCombo = 1034, kComboLabel = 1167, kList = 1202;

class RestoreTest : public FirmwareRouteTest {
 protected:
  // Resolves the model name for 0x6042 once and converts it to UTF-8. Each catalogue line below is
  // prefixed with it, so only lines built from it can match this device.
  void SetUp() override {
    FirmwareRouteTest::SetUp();
    CString name;
    model = GetModelName(name, 0x6042, TRUE).ToUtf8();
  }
  // Overwrites the settings archive for 0x6042 in binary mode, so "\r\n" and "\n" line ends reach
  // the file as given. The temporary stream closes at the end of the statement, so the file is
  // complete before the page reads it.
  void WriteArchive(const std::string& text) {
    std::ofstream(platform::NativePath(SettingsArchivePath(0x6042)), std::ios::binary) << text;
  }
  CDialogFirmwareRestore& Panel() { return wizard->m_restorePage; }
  // Enters the page and then waits up to 5000 ms for the busy flag to clear, that is, for the
  // catalogue check to end. An ASSERT inside a void helper returns only from the helper, so the
  // calling test keeps running after a timeout.
  void EnterRestorePage() {
    wizard->EnterFirmwareRestorePage(TRUE);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 5000));
  }
  // The panel's controls that are visible now, by id.
  std::set<int> VisibleControls() {
    // Filled in the order of kPanelControls. A std::set makes the comparison independent of that
    // order.
    std::set<int> visible;
    for (int id : kPanelControls) {
      if (Panel().GetDlgItem(id)->IsWindowVisible()) visible.insert(id);
    }
    return visible;
  }
  CString Text(int id) {
    CString text;
    Panel().GetDlgItem(id)->GetWindowText(text);
    return text;
  }
  // Builds the expected failure text: the restore page's English "failed" text, ". ", then the
  // reason in English. With StatusTextTryAgain this gives "<failed>. <try again>".
  CString Failure(CString (*reason)(int)) const {
    return CString::Formatted(L"%s. %s", StatusTextFailed(PAGE_FIRMWARE_RESTORE, 0x6042, kLanguageEnglish),
                              reason(kLanguageEnglish));
  }

  std::string model;
};

TEST_F(RestoreTest, TheArchivedVersionIsOfferedDownloadedAndWrittenToTheDevice) {
  // Kept as a named pointer so the test can read back the images the device was given.
  auto personality = std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{});
  bus->Plug(sim::MakeFamilyDevice(personality));
  // 24642 is 0x6042 written in decimal, so the archive names the plugged product. The date is
  // shown in the Date field exactly as written.
  WriteArchive(
      "keyDeviceRecognized=24642\r\nkeyDeviceVersion=1.6\r\nkeyDeviceName=KELVO 12\r\n"
      "keyDateArchived=03/07/2025 14:05:09\r\n");
  // A 1500-byte image, wrapped in a container for product 0x6042. The device should receive the
  // bare image, not the container.
  const Bytes image = sim::PatternBytes(1500, 4);
  const Bytes container = sim::BuildContainer({.productId = 0x6042, .images = {{.data = image}}});
  // Lines have the form model:version:language:path. The v1.5 line does not match the archived
  // 1.6. The two v1.6 lines give the language box its two entries.
  server.AddFile("Revisions", model + ":v1.5:English:fw/old.img\n" + model + ":v1.6:English:fw/en.img\n" + model +
                                  ":v1.6:French:fw/fr.img\n");
  // Only the French image is served. A download of fw/en.img would therefore fail, and the request
  // count below confirms that the French path was fetched exactly once.
  server.AddFile("fw/fr.img", std::string(container.begin(), container.end()));
  Recognize(0x6042, 1, 6);
  RecognizeAgainAs(0x6042, 1, 6);
  EnterRestorePage();
  EXPECT_STREQ(wizard->GetStatusText(), StatusTextPressRestoreAfterLanguage(kLanguageEnglish));
  ASSERT_EQ(Panel().m_languageCombo.GetCount(), 2);
  EXPECT_TRUE(Panel().m_languageCombo.IsWindowVisible());
  // The offered version comes from the archive's keyDeviceVersion=1.6: major 1, minor 6.
  EXPECT_EQ(Panel().m_job.m_offeredMajor, 1);
  EXPECT_EQ(Panel().m_job.m_offeredMinor, 6);
  // The head, the voice-prompt box and, on the basic sub-page, the list in
  // the rows' place.
  ASSERT_EQ(Panel().m_subPageKinds[Panel().m_subPageIndex], SUBPAGE_BASIC);
  // On the basic sub-page all twelve row controls (1017 to 1028) stay hidden and the list takes
  // their place.
  EXPECT_EQ(VisibleControls(),
            (std::set<int>{kTitle, kVersionLabel, kVersion, kDateLabel, kDate, kCombo, kComboLabel, kList}));
  EXPECT_EQ(Text(kTitle), CString(L"Backup Firmware Information"));
  // The version once, beside its label; the box's label names no archived setting.
  EXPECT_EQ(Text(kVersionLabel), CString(L"Version:"));
  EXPECT_EQ(Text(kVersion), CString(L"v1.6"));
  EXPECT_EQ(Text(kDateLabel), CString(L"Date:"));
  EXPECT_EQ(Text(kDate), CString(L"03/07/2025 14:05:09"));
  EXPECT_EQ(Text(kComboLabel), CString(L"Language:"));

  // Index 1 is the second v1.6 line in catalogue order. The m_firmwareLanguage check after the job
  // confirms that it is French.
  Panel().m_languageCombo.SetCurSel(1);
  Click(IDC_ACTION);
  // The download runs on its own thread, so the wait uses the job limit instead of the 5000 ms
  // used for page entry.
  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs));
  EXPECT_EQ(wizard->m_firmwareLanguage, CString(L"French"));
  // Exactly one image was written, and its bytes equal the image inside the container, so the
  // container was unpacked before the write.
  ASSERT_EQ(personality->Images().size(), 1u);
  EXPECT_EQ(personality->Images()[0].data, image);
  // Exactly one recognition followed the job, and it ran on the restore page.
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_RESTORE});
  EXPECT_EQ(server.RequestCount("fw/fr.img"), 1);
  // The downloaded file is kept as programFolder/IMG/<model>.img.
  const fs::path downloaded = programFolder / "IMG" / (model + ".img");
  EXPECT_TRUE(fs::exists(downloaded));
}

// The check that follows a restore leaves the status it found (the page was
// entered to show the job's result): a failure stays a failure, in orange.
TEST_F(RestoreTest, AnEarlierFailureKeepsItsTextAndColourThroughTheCheck) {
  bus->Plug(sim::MakeFamilyDevice(std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{})));
  WriteArchive("keyDeviceRecognized=24642\r\nkeyDeviceVersion=1.6\r\nkeyDateArchived=03/07/2025 14:05:09\r\n");
  server.AddFile("Revisions", model + ":v1.6:English:fw/en.img\n");
  Recognize(0x6042, 1, 6);
  RecognizeAgainAs(0x6042, 1, 6);
  const CString failure = Failure(StatusTextTryAgain);
  // The failure is stored for every UI language, so the check finds the same text whichever
  // language it reads.
  for (int language = 0; language < kUiLanguageCount; ++language) wizard->SetStatusText(failure, language);
  wizard->ShowStatus(failure, TRUE);
  // Entered with FALSE, unlike EnterRestorePage's TRUE, and without pressing RESTORE.
  wizard->EnterFirmwareRestorePage(FALSE);
  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 5000));
  // The check still finds the offer, and yet the earlier failure text survives it.
  EXPECT_EQ(Panel().m_job.m_restoreReady, 1) << "offered";
  EXPECT_STREQ(wizard->GetStatusText(), failure);
  EXPECT_EQ(wizard->m_statusNormal, 0);
}

TEST_F(RestoreTest, EachCheckThatFindsNothingSaysWhy) {
  struct Case {
    const char* name;
    const char* archive;    // null: none
    const char* revisions;  // null: the server has no catalogue
    CString (*reason)(int);
  };
  // In the first two cases the revisions value "" still adds a catalogue, holding only the model
  // name. The refused archive names 20576, not 24642. The last catalogue line has no language
  // field and only version 1.5.
  const Case cases[] = {
      {"no archive", nullptr, "", StatusTextNoBackupFirmware},
      {"an archive the restore refuses", "keyDeviceRecognized=20576\nkeyDeviceVersion=4.1\n", "",
       StatusTextNoBackupFirmware},
      {"no catalogue", "keyDeviceRecognized=24642\nkeyDeviceVersion=1.6\n", nullptr, StatusTextCannotConnectToServer},
      {"other versions only", "keyDeviceRecognized=24642\nkeyDeviceVersion=1.6\n", ":v1.5:fw/a.img\n",
       StatusTextNoBackupFirmwareOnServer},
  };
  // The cases share one fixture. Each one removes the archive first and replaces or removes the
  // catalogue, so nothing from an earlier case leaks into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    // The error_code overload does not throw, so a missing archive is not an error.
    fs::remove(platform::NativePath(SettingsArchivePath(0x6042)), ignored);
    if (c.archive != nullptr) WriteArchive(c.archive);
    if (c.revisions != nullptr) {
      server.AddFile("Revisions", model + c.revisions);
    } else {
      server.Remove("Revisions");
    }
    Recognize(0x6042, 1, 6);
    EnterRestorePage();
    EXPECT_STREQ(wizard->GetStatusText(), Failure(c.reason));
    EXPECT_EQ(Panel().m_job.m_restoreReady, 0);
    // When nothing is offered, only the title is left on the panel.
    EXPECT_EQ(VisibleControls(), std::set<int>{kTitle});
  }
}

TEST_F(RestoreTest, AFailedDownloadSaysWhyLeavesNoFileAndKeepsTheOffer) {
  auto personality = std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{});
  bus->Plug(sim::MakeFamilyDevice(personality));
  // This archive has no date, and the offer does not depend on one.
  WriteArchive("keyDeviceRecognized=24642\nkeyDeviceVersion=1.6\n");
  server.AddFile("Revisions", model + ":v1.6:English:fw/en.img\n");
  const fs::path downloaded = programFolder / "IMG" / (model + ".img");
  struct Case {
    const char* name;
    bool imageOnServer;
    bool folderInTheWay;  // a folder where the downloaded file would go
    CString (*reason)(int);
  };
  const Case cases[] = {
      {"the image is not on the server", false, false, StatusTextCannotConnectToServer},
      {"the file cannot be created", true, true, StatusTextCannotOpenFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The image is added or removed per case, and the catalogue stays the same throughout.
    if (c.imageOnServer) {
      server.AddFile("fw/en.img", "image");
    } else {
      server.Remove("fw/en.img");
    }
    std::error_code ignored;
    // remove_all clears either a file left by an earlier case or the folder that the second case
    // creates.
    fs::remove_all(downloaded, ignored);
    // A directory at the download's path makes creating the file fail.
    if (c.folderInTheWay) fs::create_directory(downloaded);
    Recognize(0x6042, 1, 6);
    EnterRestorePage();
    Click(IDC_ACTION);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs));
    // Download failures use their own prefix: the download-failed text, ". ", then the reason.
    EXPECT_STREQ(wizard->GetStatusText(),
                 CString::Formatted(L"%s. %s", StatusTextFailedToDownloadLatestFirmware(kLanguageEnglish),
                                    c.reason(kLanguageEnglish)));
    // In the second case the directory still exists, so this check asks only that no regular file
    // exists.
    EXPECT_EQ(fs::is_regular_file(downloaded), false);
    EXPECT_TRUE(personality->Images().empty());
    EXPECT_EQ(Panel().m_job.m_restoreReady, 1);  // RESTORE can be pressed again
  }
}

TEST_F(RestoreTest, OneLanguageIsOfferedWithoutTheBoxAndTheRowsFollowTheSubPage) {
  // One archived speed-dial number. The others are absent and should show as empty.
  WriteArchive("keyDeviceRecognized=24642\nkeyDeviceVersion=1.6\nkeySpeedDial01=0123456\n");
  server.AddFile("Revisions", model + ":v1.6:English:fw/en.img\n");
  Recognize(0x6042, 1, 6);
  EnterRestorePage();
  EXPECT_EQ(Panel().m_languageCombo.GetCount(), 1);
  // With a single language, the server path is chosen without waiting for any selection.
  EXPECT_EQ(Panel().m_job.m_serverImagePath, CString(L"fw/en.img"));
  ASSERT_GE(Panel().m_subPageCount, 2);
  ASSERT_EQ(Panel().m_subPageKinds[1], SUBPAGE_SPEED_DIAL);

  // The speed-dial sub-page shows the archived numbers, an empty one as such.
  Panel().m_subPageIndex = 1;
  // m_subPageIndex was set directly, so the controls show the new sub-page only after
  // RefreshPanel.
  Panel().RefreshPanel();
  // The head plus three label/value row pairs. The language box and the list are hidden off the
  // basic sub-page.
  std::set<int> expected = {kTitle, kVersionLabel, kVersion, kDateLabel, kDate, 1017, 1018, 1019, 1020, 1021, 1022};
  EXPECT_EQ(VisibleControls(), expected);
  EXPECT_EQ(Text(1017), CString(L"Speed Dial 1:"));
  EXPECT_EQ(Text(1018), CString(L"0123456"));
  EXPECT_EQ(Text(1021), CString(L"Speed Dial 3:"));
  // Speed dial 3 has no archived number, so it shows "Empty".
  EXPECT_EQ(Text(1022), CString(L"Empty"));

  // The FM sub-page shows the archived region, presets and RDS AF.
  ASSERT_EQ(Panel().m_subPageKinds[2], SUBPAGE_SECOND);
  Panel().m_subPageIndex = 2;
  Panel().RefreshPanel();
  EXPECT_EQ(Text(kDateLabel), CString(L"Radio Region:"));
  EXPECT_EQ(Text(1018).ToUtf8(), " 2: -") << "the archive holds no presets";
  EXPECT_EQ(Text(1027).ToUtf8(), "RDS AF (Alternative Frequencies):");
  // The FM sub-page shows every one of the twelve row controls, 1017 to 1028.
  expected.insert({1023, 1024, 1025, 1026, 1027, 1028});
  EXPECT_EQ(VisibleControls(), expected);
}

// The head's labels, the rows' and the list's names end on one line, their
// values start on another; the list shows whole rows and ends above the
// wizard's FIRMWARE UPDATE button, which stands over the page.
TEST_F(RestoreTest, LabelsAndTheListKeepTwoColumnsAboveTheFrameButtons) {
  WriteArchive("keyDeviceRecognized=24642\nkeyDeviceVersion=1.6\nkeyHandsfreeVOX=1\n");
  server.AddFile("Revisions", model + ":v1.6:English:fw/en.img\n" + model + ":v1.6:French:fw/fr.img\n");
  Recognize(0x6042, 1, 6);
  EnterRestorePage();
  ASSERT_EQ(VisibleControls(),
            (std::set<int>{kTitle, kVersionLabel, kVersion, kDateLabel, kDate, kCombo, kComboLabel, kList}));
  // Returns screen coordinates, so controls can be compared with each other and with the frame's
  // button.
  const auto place = [&](int id) {
    CRect r;
    Panel().GetDlgItem(id)->GetWindowRect(&r);
    return r;
  };
  // Each label's right edge lines up with the version label's right edge.
  for (const int label : {kComboLabel, kDateLabel, 1017}) EXPECT_EQ(place(label).right, place(kVersionLabel).right);
  // Each value's left edge lines up with the version value's left edge.
  for (const int value : {kCombo, kDate, 1018}) EXPECT_EQ(place(value).left, place(kVersion).left);

  CConfigListCtrl& list = Panel().m_settingList;
  ASSERT_GT(list.GetItemCount(), 0);
  CClientDC dc(&list);
  // The colon is measured in the list's own font. The previous font is then selected back into the
  // DC.
  CFont* old = dc.SelectObject(list.GetFont());
  const int colon = dc.GetTextExtent(L":").cx;
  dc.SelectObject(old);
  const CRect shown = place(kList);
  // The name column ends where the colon starts. For example, with the list's left edge at 100,
  // column 0 at 120 and a colon 4 wide, the version label must end at 224.
  EXPECT_EQ(shown.left + list.GetColumnWidth(0) + colon, place(kVersionLabel).right) << "the names' colons";
  EXPECT_EQ(shown.left + list.GetColumnWidth(0) + list.GetColumnWidth(1), place(kVersion).left) << "the values";
  // For example, with a row height of 18, a height of 180 passes and 190 fails.
  EXPECT_EQ(shown.Height() % CConfigListCtrl::RowHeight(), 0) << "whole rows";
  CRect toUpdate;
  ::GetWindowRect(Control(IDC_TO_UPDATE), &toUpdate);
  ASSERT_TRUE(Visible(IDC_TO_UPDATE));
  // The list's bottom may touch the button's top but must not pass below it.
  EXPECT_LE(shown.bottom, toUpdate.top) << "nothing over the list";
}

// An older headset shows its archived settings in the six rows: the basic
// page's switches as of the archived firmware, the FM page's region, presets
// and RDS AF with the labels left-aligned, and the basic page again after it.
TEST_F(RestoreTest, TheRowsShowTheArchivedSettingsOfEachSubPage) {
  CDeviceSettings record;
  // Defaults for 0x4D15 at firmware 2.0 come first. The fields set below then override them.
  record.SetDefaults(0x4D15, 2, 0);
  record.m_recognizedId = 0x4D15;
  record.m_firmware = FirmwareVersion{2, 0, 0, 0, 0};
  record.m_handsfreeVox = 1;
  record.m_edr = 1;
  // A bitpool rate of 0 is expected to show High Quality A2DP as "Disabled".
  record.m_bitpoolRate = 0;
  record.m_sidetone = 1;
  // The FM words are expected to show as follows: region 1 as "Americas", the first preset 8750 as
  // "87.5 MHz" (8750 / 100), the second preset 0 as "Empty", and RDS 0 as "Disabled".
  record.m_words[kWordFmRegion] = 1;
  record.m_words[kWordFmFirstPreset] = 8750;
  record.m_words[kWordFmFirstPreset + 1] = 0;
  record.m_words[kWordFmRds] = 0;
  // The archive is written from the record itself, not as text through WriteArchive.
  ASSERT_TRUE(WriteSettingsArchive(record, 0x4D15));
  CString name;
  const std::string model4D15 = GetModelName(name, 0x4D15, TRUE).ToUtf8();
  server.AddFile("Revisions", model4D15 + ":v2.0:English:fw/en.img\n");
  Recognize(0x4D15, 2, 0);
  EnterRestorePage();
  ASSERT_TRUE(Panel().m_job.m_restoreReady);
  ASSERT_EQ(Panel().m_subPageCount, 3);
  ASSERT_EQ(Panel().m_subPageKinds[Panel().m_subPageIndex], SUBPAGE_BASIC);
  const std::pair<int, const wchar_t*> basic[] = {
      {1017, L"VOX Phone:"},
      {1018, L"Enabled"},
      {1019, L"EDR (Enhanced Data Rate):"},
      {1020, L"Disabled"},
      {1021, L"High Quality A2DP:"},
      {1022, L"Disabled"},
      {1023, L"Sidetone:"},
      {1024, L"Enabled"},
  };
  for (const auto& [id, text] : basic) EXPECT_EQ(Text(id), CString(text)) << id;
  // At firmware 2.0 only four row pairs (1017 to 1024) are shown, so 1025 stays hidden.
  EXPECT_TRUE(VisibleControls().count(1024) != 0 && VisibleControls().count(1025) == 0) << "four rows from 2.0";

  Panel().m_subPageIndex = 2;
  ASSERT_EQ(Panel().m_subPageKinds[2], SUBPAGE_SECOND);
  Panel().RefreshPanel();
  EXPECT_EQ(Text(kDateLabel), CString(L"Radio Region:"));
  EXPECT_EQ(Text(kDate), CString(L"Americas"));
  // The first preset's label carries 26 leading spaces before "1:   87.5 MHz".
  EXPECT_EQ(Text(1017), CString(std::wstring(26, L' ') + L"1:   87.5 MHz"));
  EXPECT_EQ(Text(1018), CString(L" 2: Empty"));
  EXPECT_EQ(Text(1027).ToUtf8(), "RDS AF (Alternative Frequencies):");
  EXPECT_EQ(Text(1028), CString(L"Disabled"));
  // The FM page clears SS_RIGHT on the row labels. The return to the basic page below must set it
  // again.
  EXPECT_EQ(Panel().m_rowLabels[0].GetStyle() & SS_RIGHT, 0u) << "the presets stand left-aligned";

  Panel().m_subPageIndex = 0;
  Panel().RefreshPanel();
  EXPECT_EQ(Text(kDateLabel), CString(L"Date:"));
  EXPECT_EQ(Text(1017), CString(L"VOX Phone:"));
  EXPECT_NE(Panel().m_rowLabels[0].GetStyle() & SS_RIGHT, 0u);
}

TEST_F(RestoreTest, TheTitleIsInTheInterfaceLanguage) {
  const std::pair<int, const wchar_t*> cases[] = {
      {kLanguageEnglish, L"Backup Firmware Information"},
      {4, L"バックアップファームウェア情報"},
      {12, L"Informacje o kopii zapasowej oprogramowania układowego"},
      {13, L"Backup Firmware Information"},
  };
  for (const auto& [language, title] : cases) {
    wizard->m_language = language;
    // TextPanelTitle reads wizard->m_language at each call, so no refresh is needed. Language 13
    // gives the same English text as kLanguageEnglish.
    EXPECT_EQ(Panel().TextPanelTitle(), CString(title)) << language;
  }
}

}  // namespace
}  // namespace wizard_test
