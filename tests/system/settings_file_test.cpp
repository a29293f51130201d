// The settings file: its text read into the wizard's choices, and the file
// the wizard writes when it may close.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings_lines.h"
#include "tests/system/file_bytes.h"
#include "tests/system/wizard_fixture.h"
#include "text/language_names.h"

namespace wizard_test {
namespace {

namespace fs = std::filesystem;
using Settings = CUpdaterDlg::StoredSettings;

// The stream is opened in binary mode, so the bytes reach the file as given with no line-end
// translation, and the temporary is closed at the end of the statement, replacing any earlier
// contents.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Gathers, in order, each line the shared splitter hands over, so a test can see which lines it
// keeps and which it drops.
std::vector<CString> SettingsLines(const CString& text) {
  std::vector<CString> lines;
  ForEachSettingsLine(text.str(), [&](std::wstring_view line) { lines.emplace_back(line); });
  return lines;
}

// Compares all six stored fields; the texts are compared by content with EXPECT_STREQ.
void ExpectSameSettings(const Settings& expected, const Settings& actual) {
  EXPECT_STREQ(expected.managerVersion, actual.managerVersion);
  EXPECT_EQ(expected.language, actual.language);
  EXPECT_EQ(expected.applyToFirmwareLanguage, actual.applyToFirmwareLanguage);
  EXPECT_EQ(expected.productId, actual.productId);
  EXPECT_STREQ(expected.firmwareLanguage, actual.firmwareLanguage);
  EXPECT_STREQ(expected.currentPath, actual.currentPath);
}

// ---- reading ------------------------------------------------------------------

TEST(SettingsFileText, FileContentsGiveTheseChoices) {
  // Each case is a settings text and a function that edits a default-constructed record, so a case
  // names only the fields its text should change and everything else must keep the start value.
  struct Case {
    const char* name;
    const wchar_t* text;
    void (*expected)(Settings& settings);  // changes to the start values
  };
  // Taken together the cases pin the reader's rules: a key is matched case-sensitively, blanks and
  // tabs around key and value are trimmed, the value runs from the first equals sign to the end,
  // and a line with no key or no equals sign is ignored. A language matches whatever its case, a
  // product id reads a leading sign and digits ("+12abc" gives 12), and an apply value of 2 is
  // stored as 1.
  const Case cases[] = {
      {"as written, CR LF",
       L"keyManagerVersion=v1.0\r\nkeyManagerLanguage=Czech\r\nkeyApplyToFirmwareLanguage=1\r\n"
       L"keyDeviceTarget=19728\r\nkeyFirmwareLanguage=Czech\r\nkeyCurrentPath=C:\\Firmware\\\r\n",
       [](Settings& s) {
         s.managerVersion = L"v1.0";
         s.language = kLanguageCzech;
         s.productId = 19728;
         s.firmwareLanguage = L"Czech";
         s.currentPath = L"C:\\Firmware\\";
       }},
      {"LF only", L"keyManagerLanguage=Polish\nkeyApplyToFirmwareLanguage=0\nkeyDeviceTarget=16912\n",
       [](Settings& s) {
         s.language = kLanguagePolish;
         s.applyToFirmwareLanguage = 0;
         s.productId = 16912;
       }},
      {"no final line end", L"keyManagerLanguage=French\r\nkeyDeviceTarget=42",
       [](Settings& s) {
         s.language = kLanguageFrench;
         s.productId = 42;
       }},
      {"only one LF", L"\n", [](Settings&) {}},
      {"empty", L"", [](Settings&) {}},
      {"lone LF after the last line", L"keyDeviceTarget=5\n\n", [](Settings& s) { s.productId = 5; }},
      {"empty lines between", L"\n\r\n\nkeyDeviceTarget=3\n\n\nkeyManagerLanguage=Dutch",
       [](Settings& s) {
         s.language = kLanguageDutch;
         s.productId = 3;
       }},
      {"equals sign in a value", L"keyCurrentPath=D:\\a=b\\c==d\\\r\n",
       [](Settings& s) { s.currentPath = L"D:\\a=b\\c==d\\"; }},
      {"blanks around key and value", L" keyDeviceTarget = 19728 \r\n", [](Settings& s) { s.productId = 19728; }},
      {"tabs around key and value", L"\tkeyManagerVersion\t=\t v2.5 \t\r\n",
       [](Settings& s) { s.managerVersion = L"v2.5"; }},
      {"key with a capital K", L" KeyDeviceTarget = 19728 \r\n", [](Settings&) {}},
      {"line starting with the equals sign", L"=19728\r\n=keyDeviceTarget=1\r\n", [](Settings&) {}},
      {"line without an equals sign", L"keyDeviceTarget 19728\r\nkeyDeviceTarget\r\n", [](Settings&) {}},
      {"unknown key", L"keyDeviceTargets=7\r\nkeyLanguage=German\r\n", [](Settings&) {}},
      {"language in lower case", L"keyManagerLanguage=german", [](Settings& s) { s.language = kLanguageGerman; }},
      {"a voice-prompt-only language", L"keyManagerLanguage=Danish", [](Settings&) {}},
      {"a word that names no language", L"keyManagerLanguage=Klingon", [](Settings&) {}},
      {"no language", L"keyManagerLanguage=French\nkeyManagerLanguage=", [](Settings&) {}},
      {"hexadecimal product id", L"keyDeviceTarget=0x4D10", [](Settings&) {}},
      {"signed and trailing text", L"keyDeviceTarget=-17\nkeyDeviceTarget=+12abc",
       [](Settings& s) { s.productId = 12; }},
      {"negative product id", L"keyDeviceTarget=-17", [](Settings& s) { s.productId = -17; }},
      {"apply value 2", L"keyApplyToFirmwareLanguage=2", [](Settings& s) { s.applyToFirmwareLanguage = 1; }},
      {"apply value empty", L"keyApplyToFirmwareLanguage=", [](Settings& s) { s.applyToFirmwareLanguage = 0; }},
      {"apply value not a number", L"keyApplyToFirmwareLanguage=yes",
       [](Settings& s) { s.applyToFirmwareLanguage = 0; }},
      {"a later line wins", L"keyDeviceTarget=1\r\nkeyManagerLanguage=Korean\r\nkeyDeviceTarget=2\r\n",
       [](Settings& s) {
         s.language = kLanguageKorean;
         s.productId = 2;
       }},
      {"texts kept as they are", L"keyFirmwareLanguage=Brazilian Portuguese\nkeyManagerVersion=whatever",
       [](Settings& s) {
         s.managerVersion = L"whatever";
         s.firmwareLanguage = L"Brazilian Portuguese";
       }},
      {"empty text values", L"keyFirmwareLanguage=\nkeyCurrentPath=  ", [](Settings& s) { s.firmwareLanguage = L""; }},
  };
  // Every case is parsed against a fresh Settings{} start, so no case's values leak into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings expected;
    c.expected(expected);
    ExpectSameSettings(expected, CUpdaterDlg::ParseSettingsText(c.text, Settings{}));
  }
}

// Every name of the interface languages reads back as its language, whatever
// its case; no value can give a language outside them.
TEST(SettingsFileText, LanguageNamesStayWithinTheInterfaceLanguages) {
  // The loop also runs over ids at and above kUiLanguageCount: naming one of those must read back
  // as language 0, never as itself.
  for (int id = 0; id < kLanguageIdCount; ++id) {
    const CString name = TextLanguageNameEnglish(id);
    CString upper = name;
    upper.MakeUpper();
    // The name as given and its upper-cased form must give the same language, which shows the
    // match ignores case.
    for (const CString& value : {name, upper}) {
      const int language = CUpdaterDlg::ParseSettingsText(L"keyManagerLanguage=" + value, Settings{}).language;
      EXPECT_EQ(language, id < kUiLanguageCount ? id : 0) << value.ToUtf8();
    }
  }
}

// A megabyte of short lines is split in one pass (the update list and the
// settings file share the splitter), each line kept, the leading line feeds
// dropped as before. One pass is well under a second; the bound leaves room
// for a sanitised build on a busy machine.
TEST(SettingsFileText, LinesAreSplitInOnePass) {
  // Leading line feeds and empty lines between lines are dropped; a lone line feed yields no lines
  // at all.
  EXPECT_EQ(SettingsLines(L"\n\na\nb\n\nc"), (std::vector<CString>{L"a", L"b", L"c"}));
  EXPECT_EQ(SettingsLines(L"a\n\n"), (std::vector<CString>{L"a"}));
  EXPECT_EQ(SettingsLines(L"\n"), std::vector<CString>{});
  std::wstring text;
  // (1 << 20) / 4 is 262144 lines of the four characters "k=v\n", a megabyte of text; 262144 is 1
  // << 18, the count checked below.
  for (int i = 0; i < (1 << 20) / 4; ++i) text += L"k=v\n";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SettingsLines(CString(text)).size(), std::size_t{1} << 18);
  // A splitter that rescanned the text from its start for each line would take quadratic time on
  // this input and miss the bound.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

TEST(SettingsFileText, ComposedTextReadsBackUnchanged) {
  // A negative product id and a path holding an equals sign and non-ASCII letters must all survive
  // being composed and then parsed back.
  const Settings written{.managerVersion = L"v1.0",
                         .language = kLanguageChinese,
                         .applyToFirmwareLanguage = 0,
                         .productId = -3,
                         .firmwareLanguage = L"Finnish",
                         .currentPath = L"/home/ä=ö/Firmware/"};
  ExpectSameSettings(written, CUpdaterDlg::ParseSettingsText(CUpdaterDlg::ComposeSettingsText(written), Settings{}));
}

// ---- the wizard's file --------------------------------------------------------

class SettingsFileTest : public WizardTest {};

// The file is written as raw bytes with CR LF line ends before the wizard exists, so creating the
// wizard is what reads it.
TEST_F(SettingsFileTest, StartUpReadsTheFile) {
  WriteBytes(SettingsFilePath(),
             "keyManagerVersion=v1.0\r\nkeyManagerLanguage=Czech\r\nkeyApplyToFirmwareLanguage=0\r\n"
             "keyDeviceTarget=19728\r\nkeyFirmwareLanguage=Russian\r\nkeyCurrentPath=C:\\Firmware\\\r\n");
  CreateWizard();
  EXPECT_STREQ(wizard->m_managerVersion, L"v1.0");
  EXPECT_EQ(wizard->m_language, kLanguageCzech);
  EXPECT_EQ(wizard->m_applyToFirmwareLanguage, 0);
  EXPECT_EQ(wizard->m_productId, 19728);
  EXPECT_STREQ(wizard->m_firmwareLanguage, L"Russian");
  EXPECT_STREQ(wizard->m_currentPath, L"C:\\Firmware\\");
}

// Without the file, or without the IMG folder, the start values stand.
TEST_F(SettingsFileTest, MissingFileOrFolderLeavesTheStartValues) {
  // The first pass has no settings file at all; the second also removes the IMG folder, where the
  // file would be kept.
  for (const bool removeFolder : {false, true}) {
    SCOPED_TRACE(removeFolder);
    if (removeFolder) fs::remove_all(programFolder / "IMG");
    CreateWizard();
    EXPECT_STREQ(wizard->m_managerVersion, L"v0.0");
    EXPECT_EQ(wizard->m_language, kLanguageEnglish);
    EXPECT_EQ(wizard->m_applyToFirmwareLanguage, 1);
    EXPECT_EQ(wizard->m_productId, 0);
    EXPECT_STREQ(wizard->m_firmwareLanguage, L"English");
    EXPECT_STREQ(wizard->m_currentPath, L"");
    // The progress, busy and status start values, and the hidden progress controls, belong to the
    // start state as well.
    EXPECT_EQ(wizard->m_progress, -1);
    EXPECT_EQ(wizard->m_busy, 0);
    EXPECT_EQ(wizard->m_statusNormal, 1);
    EXPECT_FALSE(Visible(IDC_PROGRESS));
    EXPECT_FALSE(Visible(IDC_PERCENT_SIGN));
    EXPECT_FALSE(Visible(IDC_PERCENT_VALUE));
    // Saving without the folder writes nothing and does not make the folder.
    EXPECT_TRUE(wizard->SaveSettings());
    // SaveSettings still reports success, and the folder exists afterwards only if it was there
    // before.
    EXPECT_EQ(fs::exists(programFolder / "IMG"), !removeFolder);
    // The window is destroyed so the next pass creates a fresh wizard.
    wizard->DestroyWindow();
  }
}

// LoadSettings is also the reset of the whole state record.
TEST_F(SettingsFileTest, LoadingResetsTheWizardState) {
  // Every field set below is given a value other than its start value, so the checks after
  // LoadSettings prove that each one is reset.
  CreateWizard();
  wizard->m_currentPage = PAGE_SETTING_BASIC;
  wizard->m_recognized = 1;
  wizard->m_okDelayPending = 1;
  wizard->m_backupFailedPending = 1;
  wizard->m_secondPath = L"/elsewhere/";
  wizard->m_usbStatus = 0x8001;
  wizard->m_busy = 1;
  wizard->m_statusNormal = 0;
  wizard->m_progress = 40;
  wizard->m_language = kLanguageKorean;
  wizard->m_progressBar.ShowWindow(SW_SHOW);
  wizard->m_progressBar.SetPos(40);
  // No settings file is written in this test, so the language goes back to the English start
  // value.
  wizard->LoadSettings();
  EXPECT_EQ(wizard->m_currentPage, PAGE_NONE);
  EXPECT_EQ(wizard->m_recognized, 0);
  EXPECT_EQ(wizard->m_okDelayPending, 0);
  EXPECT_EQ(wizard->m_backupFailedPending, 0);
  EXPECT_STREQ(wizard->m_secondPath, L"");
  EXPECT_EQ(wizard->m_usbStatus, 0);
  EXPECT_EQ(wizard->m_busy, 0);
  EXPECT_EQ(wizard->m_statusNormal, 1);
  EXPECT_EQ(wizard->m_progress, -1);
  EXPECT_EQ(wizard->m_language, kLanguageEnglish);
  EXPECT_FALSE(Visible(IDC_PROGRESS));
  // The progress bar is reset too: position 0 and range 0 to 100.
  EXPECT_EQ(wizard->m_progressBar.GetPos(), 0);
  int lower = -1, upper = -1;
  wizard->m_progressBar.GetRange(lower, upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 100);
}

TEST_F(SettingsFileTest, WrittenFilesAreExact) {
  struct Case {
    const char* name;
    int language;
    BOOL apply;
    int productId;
    const wchar_t* firmwareLanguage;
    const wchar_t* currentPath;
    std::string bytes;
  };
  // The first four lines are always written; the firmware language and current path lines appear
  // only when those texts are not empty, the product id is written in decimal (0x4D10 as 19728),
  // and the path is encoded in the ANSI code page.
  const Case cases[] = {
      {"four lines", kLanguageEnglish, 1, 0, L"", L"",
       "keyManagerVersion=v1.0\r\nkeyManagerLanguage=English\r\nkeyApplyToFirmwareLanguage=1\r\nkeyDeviceTarget=0\r\n"},
      {"firmware language", kLanguageGerman, 0, -5, L"Danish", L"",
       "keyManagerVersion=v1.0\r\nkeyManagerLanguage=German\r\nkeyApplyToFirmwareLanguage=0\r\nkeyDeviceTarget=-5\r\n"
       "keyFirmwareLanguage=Danish\r\n"},
      {"folder only", kLanguageJapanese, 1, 16912, L"", L"/home/user/",
       "keyManagerVersion=v1.0\r\nkeyManagerLanguage=Japanese\r\nkeyApplyToFirmwareLanguage=1\r\n"
       "keyDeviceTarget=16912\r\nkeyCurrentPath=/home/user/\r\n"},
      {"six lines", kLanguageCzech, 1, 0x4D10, L"Czech", L"C:\\Firmware\\",
       "keyManagerVersion=v1.0\r\nkeyManagerLanguage=Czech\r\nkeyApplyToFirmwareLanguage=1\r\nkeyDeviceTarget=19728\r\n"
       "keyFirmwareLanguage=Czech\r\nkeyCurrentPath=C:\\Firmware\\\r\n"},
      {"text in the ANSI code page", kLanguagePolish, 1, 1, L"Polish", L"/home/łódź/",
       "keyManagerVersion=v1.0\r\nkeyManagerLanguage=Polish\r\nkeyApplyToFirmwareLanguage=1\r\nkeyDeviceTarget=1\r\n"
       "keyFirmwareLanguage=Polish\r\nkeyCurrentPath=" +
           platform::EncodeAnsi(L"/home/łódź/") + "\r\n"},
  };
  CreateWizard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An older, longer file is replaced, not overwritten in place.
    WriteBytes(SettingsFilePath(), std::string(4096, 'x'));
    wizard->m_language = c.language;
    wizard->m_applyToFirmwareLanguage = c.apply;
    wizard->m_productId = c.productId;
    wizard->m_firmwareLanguage = c.firmwareLanguage;
    wizard->m_currentPath = c.currentPath;
    // The version field is set to v0.0, yet the written file must still say v1.0.
    wizard->m_managerVersion = L"v0.0";  // the file always says v1.0
    EXPECT_TRUE(wizard->SaveSettings());
    EXPECT_EQ(ReadBytes(SettingsFilePath()), c.bytes);
  }
}

// What one run saves, the next run reads, also when a character of the ANSI
// code page falls across the reader's 1024-byte chunks.
TEST_F(SettingsFileTest, SavedChoicesComeBackAtTheNextStart) {
  CreateWizard();
  // The prefix up to "keyCurrentPath=" is 24 + 28 + 30 + 23 + 28 + 15 = 148 bytes.
  const std::string before =
      "keyManagerVersion=v1.0\r\nkeyManagerLanguage=Finnish\r\nkeyApplyToFirmwareLanguage=0\r\n"
      "keyDeviceTarget=16912\r\nkeyFirmwareLanguage=Korean\r\nkeyCurrentPath=";
  // "/", then letters up to byte 1023, where the two bytes of "é" begin.
  const CString folder = L"/" + CString(std::wstring(1022 - before.size(), L'a')) + L"é/x/";
  wizard->m_language = kLanguageFinnish;
  wizard->m_applyToFirmwareLanguage = 0;
  wizard->m_productId = 16912;
  wizard->m_firmwareLanguage = L"Korean";
  wizard->m_currentPath = folder;
  ASSERT_TRUE(wizard->SaveSettings());
  // The check that the encoded "é" fills bytes 1023 and 1024 makes sure the test really splits a
  // character across the reader's first chunk boundary.
  ASSERT_EQ(ReadBytes(SettingsFilePath()).substr(1023, 2), platform::EncodeAnsi(L"é"));  // straddles byte 1024
  wizard->DestroyWindow();

  // A second wizard is created after the first is destroyed; it reads the saved file at start-up,
  // as the next run would.
  CreateWizard();
  EXPECT_STREQ(wizard->m_managerVersion, L"v1.0");
  EXPECT_EQ(wizard->m_language, kLanguageFinnish);
  EXPECT_EQ(wizard->m_applyToFirmwareLanguage, 0);
  EXPECT_EQ(wizard->m_productId, 16912);
  EXPECT_STREQ(wizard->m_firmwareLanguage, L"Korean");
  EXPECT_STREQ(wizard->m_currentPath, folder);
}

// While a device operation runs or the sub-page list is open, closing is
// refused and the file stays as it was.
TEST_F(SettingsFileTest, SavingIsRefusedWhileBusyOrWhileTheSubPageListIsOpen) {
  CreateWizard();
  WriteBytes(SettingsFilePath(), "keyDeviceTarget=7\r\n");
  wizard->m_productId = 16912;
  // The first pass is busy with the sub-page list closed, the second is not busy with the list
  // open; either condition alone must refuse the save and leave the file byte for byte as it was.
  for (const bool busy : {true, false}) {
    SCOPED_TRACE(busy);
    wizard->m_busy = busy;
    wizard->m_subPageListOpen = !busy;
    EXPECT_FALSE(wizard->SaveSettings());
    EXPECT_EQ(ReadBytes(SettingsFilePath()), "keyDeviceTarget=7\r\n");
  }
  // With both conditions cleared, saving succeeds and the new product id replaces the old line.
  wizard->m_busy = 0;
  wizard->m_subPageListOpen = 0;
  EXPECT_TRUE(wizard->SaveSettings());
  EXPECT_NE(ReadBytes(SettingsFilePath()).find("keyDeviceTarget=16912\r\n"), std::string::npos);
}

}  // namespace
}  // namespace wizard_test
