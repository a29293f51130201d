// The program's own update check: the update list, the version rule, the
// installer name, the texts, and on the WELCOME page the prompt, Save As, the
// download on its thread and its end.
#include <climits>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "pages/message_box.h"
#include "app/installer_format.h"
#include "app/own_update_check.h"
#include "platform/system/shell.h"
#include "platform/ui/file_dialog.h"
#include "tests/system/file_bytes.h"
#include "tests/tools/growth.h"
#include "tests/system/wizard_fixture.h"
#include "text/status_texts.h"
#include "text/update_check_texts.h"

namespace wizard_test {
namespace {

namespace fs = std::filesystem;

// The letters are not all the same, so a file that is cut short or shifted does not compare equal
// to the original.
std::string Pattern(std::size_t size) {
  std::string s(size, '\0');
  // The i / 1024 term moves the sequence by one letter every 1024 bytes, so blocks of 1 KiB differ
  // from each other.
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>('A' + (i * 7 + i / 1024) % 26);
  return s;
}

// The headers of a Windows program ("MZ", at 0x3C where "PE\0\0" stands),
// then a pattern up to size bytes.
std::string WindowsProgram(std::size_t size, std::uint32_t peAt = 0x80) {
  // The pattern is written first and the header bytes are laid over it, so the result is exactly
  // `size` bytes long.
  std::string s = Pattern(size);
  s.replace(0, 2, "MZ");
  // The offset of the signature is stored at 0x3C as four little-endian bytes, low byte first, as
  // the PE format lays it out.
  for (int i = 0; i < 4; ++i) s[0x3C + static_cast<std::size_t>(i)] = static_cast<char>(peAt >> (8 * i));
  // The signature is written only if all four of its bytes fit. With size 4096, an offset of 4092
  // fits, but 4093 leaves just the offset pointing past the end.
  if (peAt + 4 <= size) s.replace(peAt, 4, std::string("PE\0\0", 4));
  return s;
}

// ---- the list -----------------------------------------------------------------

TEST(ManagerUpdateList, ListsGiveTheseOffers) {
  // Where no version line is found, the expectations keep major 1, minor 0 and build 0 as
  // defaults. A build line can still set the build, and a name can still be filled in.
  struct Case {
    const char* name;
    const wchar_t* list;
    BOOL hasVersionLine;
    int major, minor, build;
    const wchar_t* installer;
    bool offered;
  };
  // The build counts only when it is on the line directly next to the version line, before or
  // after it. The first version line wins, and any unsafe or path-like installer name stops the
  // offer.
  const Case cases[] = {
      {"empty", L"", 0, 1, 0, 0, L"", false},
      {"an error page", L"<html><body>404 Not Found</body></html>\n", 0, 1, 0, 0, L"", false},
      {"version and build",
       L"VARLOHelmetsDeviceManagerForWindows:v1.1:Setup.exe\nVARLOHelmetsDeviceManagerForWindows:3", 1, 1, 1, 3,
       L"Setup.exe", true},
      {"CR LF and blanks around the fields",
       L" VARLOHelmetsDeviceManagerForWindows : v1.1 : Setup.exe \r\nVARLOHelmetsDeviceManagerForWindows: 3\r\n", 1, 1,
       1, 3, L"Setup.exe", true},
      {"v1.0 without a build", L"VARLOHelmetsDeviceManagerForWindows:v1.0:Setup.exe\n", 1, 1, 0, 0, L"Setup.exe",
       false},
      {"build directly after",
       L"VARLOHelmetsDeviceManagerForWindows:v1.0:Setup.exe\nVARLOHelmetsDeviceManagerForWindows:3\n", 1, 1, 0, 3,
       L"Setup.exe", true},
      {"build two lines after",
       L"VARLOHelmetsDeviceManagerForWindows:v1.0:Setup.exe\nOther:1\nVARLOHelmetsDeviceManagerForWindows:3\n", 1, 1, 0,
       0, L"Setup.exe", false},
      {"build after a line without fields",
       L"VARLOHelmetsDeviceManagerForWindows:v1.0:Setup.exe\n# notes\nVARLOHelmetsDeviceManagerForWindows:3\n", 1, 1, 0,
       0, L"Setup.exe", false},
      {"build before the version",
       L"VARLOHelmetsDeviceManagerForWindows:3\nx\nVARLOHelmetsDeviceManagerForWindows:v1.0:Setup.exe", 1, 1, 0, 3,
       L"Setup.exe", true},
      {"capital V", L"VARLOHelmetsDeviceManagerForWindows:V2.0:Setup.exe", 1, 2, 0, 0, L"Setup.exe", true},
      {"v2 without a dot", L"VARLOHelmetsDeviceManagerForWindows:v2:Setup.exe", 1, 0, 0, 0, L"Setup.exe", false},
      {"two version lines, the first counts",
       L"VARLOHelmetsDeviceManagerForWindows:v1.0:Old.exe\nVARLOHelmetsDeviceManagerForWindows:v3.0:New.exe\n"
       L"VARLOHelmetsDeviceManagerForWindows:5",
       1, 1, 0, 0, L"Old.exe", false},
      {"another product's lines",
       L"OtherManager:v9.9:Other.exe\nOtherManager:4\nVARLOHelmetsDeviceManagerForWindows:v1.2:Setup.exe", 1, 1, 2, 0,
       L"Setup.exe", true},
      {"key in another case", L"varlohelmetsdevicemanagerforwindows:v2.0:Setup.exe", 0, 1, 0, 0, L"Setup.exe", false},
      {"a line starting with a colon", L":VARLOHelmetsDeviceManagerForWindows:v2.0:Setup.exe", 0, 1, 0, 0, L"", false},
      // Only a build line, and another product's installer: nothing to download.
      {"build line without a version line", L"OtherManager:v9.9:Other.exe\nVARLOHelmetsDeviceManagerForWindows:7", 0, 1,
       0, 7, L"Other.exe", false},
      {"name with a colon", L"VARLOHelmetsDeviceManagerForWindows:v1.1:Setup:1.exe", 1, 1, 1, 0, L"Setup:1.exe", true},
      {"name with blanks", L"VARLOHelmetsDeviceManagerForWindows:v1.1:Setup 1.1.exe", 1, 1, 1, 0, L"Setup 1.1.exe",
       true},
      {"folder in the name", L"VARLOHelmetsDeviceManagerForWindows:v1.1:../x.exe", 1, 1, 1, 0, L"../x.exe", false},
      {"sub-folder in the name", L"VARLOHelmetsDeviceManagerForWindows:v1.1:bin/x.exe", 1, 1, 1, 0, L"bin/x.exe",
       false},
      {"backslash in the name", L"VARLOHelmetsDeviceManagerForWindows:v1.1:C:\\x.exe", 1, 1, 1, 0, L"C:\\x.exe", false},
      {"two dots in the name", L"VARLOHelmetsDeviceManagerForWindows:v1.1:x..exe", 1, 1, 1, 0, L"x..exe", false},
      {"only a dot", L"VARLOHelmetsDeviceManagerForWindows:v1.1:.", 1, 1, 1, 0, L".", false},
      {"no name", L"VARLOHelmetsDeviceManagerForWindows:v1.1:", 1, 1, 1, 0, L"", false},
      {"control character", L"VARLOHelmetsDeviceManagerForWindows:v1.1:x\x01y.exe", 1, 1, 1, 0, L"x\x01y.exe", false},
      {"right-to-left override", L"VARLOHelmetsDeviceManagerForWindows:v1.1:Setup\u202Eexe.txt", 1, 1, 1, 0,
       L"Setup\u202Eexe.txt", false},
      {"zero-width space", L"VARLOHelmetsDeviceManagerForWindows:v1.1:Set\u200Bup.exe", 1, 1, 1, 0, L"Set\u200Bup.exe",
       false},
      {"line separator", L"VARLOHelmetsDeviceManagerForWindows:v1.1:Set\u2028up.exe", 1, 1, 1, 0, L"Set\u2028up.exe",
       false},
      {"look-alike slash", L"VARLOHelmetsDeviceManagerForWindows:v1.1:bin\u2215x.exe", 1, 1, 1, 0, L"bin\u2215x.exe",
       false},
      {"fullwidth backslash", L"VARLOHelmetsDeviceManagerForWindows:v1.1:bin\uFF3Cx.exe", 1, 1, 1, 0,
       L"bin\uFF3Cx.exe", false},
      {"letters of another script", L"VARLOHelmetsDeviceManagerForWindows:v1.1:Установка.exe", 1, 1, 1, 0,
       L"Установка.exe", true},
  };
  // Each case is parsed on its own, so nothing carries over between them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The parse result exposes the raw fields, and OffersManagerUpdate then decides from them
    // whether to prompt.
    const ManagerUpdateOffer offer = ParseManagerUpdateList(c.list);
    EXPECT_EQ(offer.hasVersionLine, c.hasVersionLine);
    EXPECT_EQ(offer.major, c.major);
    EXPECT_EQ(offer.minor, c.minor);
    EXPECT_EQ(offer.build, c.build);
    EXPECT_STREQ(offer.installerName, c.installer);
    // An offer needs a version line, a version newer than the running one, and an installer name
    // that is accepted.
    EXPECT_EQ(OffersManagerUpdate(offer), c.offered);
  }
}

// From these cases the running version is 1.0 with build 0. 1.0.1 is newer and 0.9.9 is not, and a
// negative minor or build is never newer unless the major alone is higher.
TEST(ManagerUpdateList, OnlyVersionsAboveTheRunningOneAreNewer) {
  struct Case {
    int major, minor, build;
    BOOL newer;
  };
  // Each row holds major, minor, build and the expected answer. {3, -5, -5} is newer because its
  // major 3 is above 1.
  const Case cases[] = {{1, 0, 0, 0},  {1, 0, 1, 1}, {1, 1, 0, 1},  {2, 0, 0, 1},  {0, 9, 9, 0},
                        {1, -1, 9, 0}, {0, 0, 0, 0}, {1, 0, -1, 0}, {3, -5, -5, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsNewerManagerVersion(c.major, c.minor, c.build), c.newer) << c.major << "." << c.minor << "." << c.build;
  }
}

// Each name is encoded as UTF-8 and every byte outside the unreserved set is percent-encoded. "ü"
// becomes %C3%BC, while "_", "~" and "-" stay as they are.
TEST(ManagerUpdateList, InstallerNamesArePercentEncodedInTheUrl) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"Setup.exe", L"Setup.exe"},
      {L"Setup 1.1.exe", L"Setup%201.1.exe"},
      {L"a%b#c?d&e+f.exe", L"a%25b%23c%3Fd%26e%2Bf.exe"},
      {L"Setüp_1~2-3.exe", L"Set%C3%BCp_1~2-3.exe"},
      {L"セットアップ.exe", L"%E3%82%BB%E3%83%83%E3%83%88%E3%82%A2%E3%83%83%E3%83%97.exe"},
  };
  // The expectations show a blank becoming %20, not "+", and "%" itself becoming %25.
  for (const auto& [name, encoded] : cases) EXPECT_STREQ(EncodeUrlPathSegment(name), encoded);
}

// The list is read in one pass, each line looked at where it stands: up
// to the largest list a download brings (4 MiB), in the shortest lines,
// four times the text takes about four times as long, and the pass holds
// next to nothing beside the text (no copy of its lines).
TEST(ManagerUpdateList, ThePassGrowsInProportionToTheText) {
  // This is 4 Mi characters (4,194,304), the size of the largest list allowed for in the test's
  // leading comment.
  constexpr std::size_t kLargestChars = std::size_t{4} << 20;
  // The measure runs the parse on texts of growing scale, and reports the ratio of the times and
  // the most memory held during a pass.
  const test_tools::PassGrowth growth = test_tools::MeasurePassGrowth(
      [](int scale) {
        // The text is a six-character unit repeated, giving a line without fields, a blank line
        // and a short keyed line. At scale 4 this reaches the largest size.
        return CString(test_tools::Repeated(L"x\n\nA:1\n", kLargestChars / 4 * static_cast<std::size_t>(scale)));
      },
      [](const CString& text) { ParseManagerUpdateList(text); });
  // Time that grew faster than the text, such as quadratic rescanning, would push this ratio past
  // the linear bound.
  EXPECT_LT(growth.timeRatio, test_tools::kLinearGrowthBound);
  // The memory held must stay under an eighth of the character count, which rules out keeping a
  // copy of the text's lines.
  EXPECT_LT(growth.mostHeldBytes, kLargestChars / 8) << "of a text of " << kLargestChars * sizeof(wchar_t) << " bytes";
}

// The shown percentage never reaches 100 before the thread reports the end,
// also for an installer larger than the total that counts as 100 %.
TEST(ManagerUpdateList, DownloadPercentages) {
  // Each row holds the total, the bytes done and the expected percentage, where -1 means no
  // percentage is shown.
  struct Case {
    std::int32_t total, done;
    int percent;
  };
  // A zero total or a negative count gives -1. Otherwise the result is done × 100 / total, capped
  // at 99, so 1000 and 500 give 50, and INT_MAX / 2 of INT_MAX gives 49.
  const Case cases[] = {
      {0, 0, -1},
      {kDownloadProgressTotal, -1, -1},
      {kDownloadProgressTotal, -2, -1},
      {kDownloadProgressTotal, 0, 0},
      {kDownloadProgressTotal, kDownloadProgressTotal / 4, 25},
      {kDownloadProgressTotal, kDownloadProgressTotal - 1, 99},
      {kDownloadProgressTotal, kDownloadProgressTotal, 99},
      {kDownloadProgressTotal, kDownloadProgressTotal + 104448, 99},
      {INT_MAX, INT_MAX / 2, 49},
      {1000, 500, 50},
  };
  // The case with INT_MAX also checks that the product done × 100 does not overflow into a wrong
  // result.
  for (const Case& c : cases) EXPECT_EQ(DownloadPercent(c.total, c.done), c.percent) << c.total << " " << c.done;
}

// Only what the server's name says is kept as the installer.
TEST(ManagerUpdateList, AnInstallerIsWhatItsNameSays) {
  // A file is accepted only when the server's name ends in ".exe" in any letter case, has
  // something before that ending, and the bytes on disk carry the MZ and PE headers.
  struct Case {
    const char* name;
    const wchar_t* serverName;
    std::string body;
    bool installer;
  };
  // The padding makes the error page longer than a DOS header, so it fails on its content and not
  // on its length.
  const std::string html = "<html><body>Service temporarily unavailable</body></html>\n" + std::string(200, ' ');
  // The case that replaces "PE" at 0x80 with "NE" keeps MZ and the offset but breaks the
  // signature.
  const Case cases[] = {
      {"a Windows program", L"Setup.exe", WindowsProgram(4096), true},
      {"the ending in capitals", L"SETUP.EXE", WindowsProgram(4096), true},
      {"its signature at the file's end", L"Setup.exe", WindowsProgram(4096, 4092), true},
      {"an error page", L"Setup.exe", html, false},
      {"MZ without the signature", L"Setup.exe", WindowsProgram(4096).replace(0x80, 2, "NE"), false},
      {"the signature past the end", L"Setup.exe", WindowsProgram(4096, 4093), false},
      {"the signature inside the DOS header", L"Setup.exe", WindowsProgram(4096, 0x20), false},
      {"shorter than a DOS header", L"Setup.exe", "MZ", false},
      {"empty", L"Setup.exe", "", false},
      {"a program under another name", L"Setup.zip", WindowsProgram(4096), false},
      {"only the ending", L".exe", WindowsProgram(4096), false},
  };
  // The process id keeps the file apart from any other test run that is using the same temp folder
  // at the same time.
  const fs::path file = fs::temp_directory_path() / ("varlo-installer-" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Truncating on each pass keeps a longer earlier body from remaining behind a shorter one.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.body;
    // The path is passed as a wide CString decoded from UTF-8, which is the form the program uses
    // for paths.
    EXPECT_EQ(IsInstallerFile(c.serverName, CString(platform::DecodeUtf8(file.string()))), c.installer);
  }
  // The file is removed after the cases so that the last check can see a name whose file does not
  // exist.
  fs::remove(file);
  // An acceptable name with no file behind it must still be rejected.
  EXPECT_FALSE(IsInstallerFile(L"Setup.exe", CString(platform::DecodeUtf8(file.string()))));  // no file
}

// ---- texts --------------------------------------------------------------------

// The conversions of a format text in order ("%s %d ...").
std::wstring Conversions(const std::wstring& text) {
  // The output holds each conversion as "%x" followed by a blank, so "%s of %d" gives "%s %d ".
  std::wstring out;
  // The i + 1 bound ignores a lone "%" at the very end instead of reading past the text.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != L'%') continue;
    out += text.substr(i, 2) + L" ";
    // This skips the conversion character, so "%%" counts as one pair and its second "%" cannot
    // start another pair.
    ++i;
  }
  return out;
}

// A translation that reorders or drops a conversion would feed the wrong arguments to the
// formatting, so every language must keep the English sequence.
TEST(UpdateCheckTexts, EveryLanguageKeepsThePlaceholdersInOrder) {
  for (const NamedTranslations& named : UpdateCheckTexts()) {
    // Index 0 is the English text, which all the others are compared with.
    const std::wstring english = (*named.text)[0];
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const std::wstring text = (*named.text)[static_cast<std::size_t>(language)];
      EXPECT_FALSE(text.empty()) << named.name << " in " << language;
      EXPECT_EQ(Conversions(text), Conversions(english)) << named.name << " in " << language;
      if (language != 0) {
        // A language other than English must not simply reuse the English wording.
        EXPECT_NE(text, english) << named.name << " in " << language;
      }
    }
  }
  // This pins the exact sequence of the first text, so a change to its arguments shows up here as
  // well.
  EXPECT_EQ(Conversions((*UpdateCheckTexts()[0].text)[0]), L"%s %s %d %d %s %s %s %s %d %d %s ");
}

TEST(UpdateCheckTexts, EnglishTexts) {
  EXPECT_STREQ(StatusTextDownloadingUpdate(kLanguageEnglish), L"Downloading the update file.");
  EXPECT_STREQ(StatusTextUpdateDownloaded(kLanguageEnglish), L"Successfully downloaded the update file.");
  // A language index out of range, such as 99, falls back to English.
  EXPECT_STREQ(StatusTextUpdateDownloaded(99), L"Successfully downloaded the update file.");
  EXPECT_STREQ(TextUpdateFileFilter(), L"Manager Update Files(*.exe)|");
  EXPECT_STREQ(MessageTextNewVersion(1, 1, 3, kLanguageEnglish),
               L"Newer version of VARLO Helmets Device Manager is available.\n"
               L"Do you want to update VARLO Helmets Device Manager to v1.1.3?\n\n"
               L"The [YES] button closes this program, starts downloading the update and guides you through the "
               L"installation.\nThe [NO] button starts VARLO Helmets Device Manager v1.0 without updating.");
  // No build suffix for build 0, in any language.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    // With build 0 the version reads "v2.0" with no trailing ".0", which is what the next two
    // checks confirm.
    const CString text = MessageTextNewVersion(2, 0, 0, language);
    EXPECT_GE(text.Find(L"v2.0"), 0) << language;
    // The button names in the text must be the same words the buttons show in that language.
    EXPECT_LT(text.Find(L"v2.0."), 0) << language;
    EXPECT_GE(text.Find(L"[" + TextYes(language) + L"]"), 0) << language;
    EXPECT_GE(text.Find(L"[" + TextNo(language) + L"]"), 0) << language;
  }
}

// ---- on the WELCOME page --------------------------------------------------------

class OwnUpdateCheckTest : public WizardTest {
 protected:
  // The base setup runs first, so the hook is added to a fixture that is already set up.
  void SetUp() override {
    WizardTest::SetUp();
    // Shell opens are intercepted, and any attempt to open or run a file is recorded instead of
    // carried out.
    platform::SetShellOpenHookForTests([this](const platform::ShellOpenRequest& request) {
      opened.push_back(request);
      // What the opener finds at that moment.
      openedBytes = ReadBytes(platform::NativePath(request.target));
    });
  }
  void TearDown() override {
    // Clearing the hook stops later tests from calling into this fixture after it is gone.
    platform::SetShellOpenHookForTests({});
    WizardTest::TearDown();
  }

  // The program fetches its update list from this path on the test server.
  void ServeList(const std::string& list) { server.AddFile("x64/Software", list); }

  // Answers the prompt with YES or NO and keeps its text.
  void AnswerPrompt(bool yes) {
    // Only the next modal is answered, and its template id and message are kept for the checks.
    driver.OnNextModal([this, yes](platform::testing::ModalDialog& box) {
      promptTemplate = box.TemplateId();
      // The static cast relies on the prompt being the message box, and `promptTemplate` lets the
      // tests confirm that it was.
      promptText = static_cast<CDialogMessageBox&>(box.Dialog()).m_text;
      box.Click(yes ? IDOK : IDCANCEL);
    });
  }
  // Answers Save As with this path, or cancels it with an empty one.
  void AnswerSaveAs(const fs::path& path) {
    // The request is kept so the tests can check the offered name, folder, flags and filter.
    driver.OnNextFileDialog([this, path](const platform::ui::FileDialogRequest& request, std::wstring* chosen) {
      saveAs = request;
      // Returning false acts like pressing Cancel in the dialog.
      if (path.empty()) return false;
      *chosen = CString(platform::DecodeUtf8(path.string())).GetString();
      return true;
    });
  }

  // A fresh wizard whose check has run to its end (nothing more than the
  // prompt and Save As that the test has answered).
  void RestartWizard() {
    // The old window is destroyed first so that the new wizard runs the check from the start.
    if (wizard != nullptr && wizard->GetSafeHwnd() != nullptr) wizard->DestroyWindow();
    StartWizard();
  }

  // Closing is detected as the window no longer being visible, since the test still holds the
  // object.
  bool WizardClosed() const { return !platform::testing::Driver::IsVisible(wizard->GetSafeHwnd()); }
  bool StartButtonShown() const { return Visible(IDC_START_BUTTON); }

  // These record every shell open and the bytes of the last target opened, and both should stay
  // empty in these tests.
  std::vector<platform::ShellOpenRequest> opened;
  std::string openedBytes;
  // These keep what the last prompt and Save As showed, and the hooks overwrite them.
  UINT promptTemplate = 0;
  CString promptText;
  platform::ui::FileDialogRequest saveAs;
};

// Only the cases with a name in `offered` may show a prompt, and it is answered NO, so Save As
// never opens and the installer is never asked for.
TEST_F(OwnUpdateCheckTest, PromptOnlyForANewerVersion) {
  struct Case {
    const char* name;
    std::string list;
    const wchar_t* offered;  // null: no prompt
  };
  const Case cases[] = {
      {"v1.0 without a build", "VARLOHelmetsDeviceManagerForWindows:v1.0:Setup.exe\n", nullptr},
      {"build directly after",
       "VARLOHelmetsDeviceManagerForWindows:v1.0:Setup.exe\nVARLOHelmetsDeviceManagerForWindows:3\n", L"v1.0.3"},
      {"build two lines after",
       "VARLOHelmetsDeviceManagerForWindows:v1.0:Setup.exe\n\r\nVARLOHelmetsDeviceManagerForWindows:3\n", nullptr},
      {"capital V", "VARLOHelmetsDeviceManagerForWindows:V2.0:Setup.exe\r\n", L"v2.0"},
      {"v2 without a dot", "VARLOHelmetsDeviceManagerForWindows:v2:Setup.exe\r\n", nullptr},
      {"two version lines",
       "VARLOHelmetsDeviceManagerForWindows:v1.0:Setup.exe\nVARLOHelmetsDeviceManagerForWindows:v2.0:Setup.exe\n",
       nullptr},
      {"an installer outside the folder", "VARLOHelmetsDeviceManagerForWindows:v2.0:../x.exe\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServeList(c.list);
    // The text is cleared so that a prompt from an earlier case cannot satisfy this case's check.
    promptText.Empty();
    // A prompt with no queued answer would raise this count, so comparing it afterwards shows that
    // no unexpected prompt appeared.
    const int unansweredBefore = driver.UnansweredModals();
    // The NO answer is queued only where a prompt is expected.
    if (c.offered) AnswerPrompt(false);
    RestartWizard();
    // Zero answers left means the queued answer was used, so the prompt did appear.
    EXPECT_EQ(driver.PendingAnswers(), 0);
    EXPECT_EQ(driver.UnansweredModals(), unansweredBefore);
    if (c.offered) {
      EXPECT_EQ(promptTemplate, IDD_MESSAGE_BOX);
      EXPECT_GE(promptText.Find(c.offered), 0) << promptText.ToUtf8();
    }
    // Even without an offer, a fetched list counts as done, and the wizard is idle with Start
    // shown.
    EXPECT_EQ(wizard->m_welcomePage.m_updateListFetched, 1);
    EXPECT_EQ(wizard->m_busy, 0);
    EXPECT_TRUE(StartButtonShown());
  }
  // Over all the cases, no file dialog appeared and the installer was never requested.
  EXPECT_EQ(driver.UnansweredFileDialogs(), 0);
  EXPECT_EQ(server.RequestCount("Setup.exe"), 0);
}

// The list is fetched at every entry of WELCOME until one fetch brings a
// body; after that, never again in this run.
TEST_F(OwnUpdateCheckTest, OnlyAFailedFetchIsRepeated) {
  // The first fetch finds nothing on the server, so the list stays marked as not fetched.
  StartWizard();  // no list on the server
  EXPECT_EQ(server.RequestCount("x64/Software"), 1);
  EXPECT_EQ(wizard->m_welcomePage.m_updateListFetched, 0);

  // An empty body is handled like a failed fetch, so the list still counts as not fetched.
  server.AddFile("x64/Software", "");  // an empty body counts as failed
  wizard->EnterDeviceSelectionPage();
  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 5000));
  EXPECT_EQ(server.RequestCount("x64/Software"), 2);
  EXPECT_EQ(wizard->m_welcomePage.m_updateListFetched, 0);

  // A list with a body ends the retries, even though it offers nothing newer.
  ServeList("VARLOHelmetsDeviceManagerForWindows:v1.0:Setup.exe\n");
  wizard->EnterDeviceSelectionPage();
  // Entering the page marks the wizard busy at once, and it stays busy until the check has
  // finished.
  EXPECT_EQ(wizard->m_busy, 1);  // until the check has run
  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 5000));
  EXPECT_EQ(server.RequestCount("x64/Software"), 3);
  EXPECT_EQ(wizard->m_welcomePage.m_updateListFetched, 1);

  // The list now offers v9.0, which is never fetched, so no prompt appears.
  ServeList("VARLOHelmetsDeviceManagerForWindows:v9.0:Setup.exe\n");
  wizard->EnterDeviceSelectionPage();
  // With the list already fetched, entering the page does not set busy at all.
  EXPECT_EQ(wizard->m_busy, 0);
  driver.RunFor(1000);
  // The count stays at 3 after a second of running, so no fetch is made in the background either.
  EXPECT_EQ(server.RequestCount("x64/Software"), 3);
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

// YES is followed by a cancelled Save As, and the wizard returns to idle without making any
// request.
TEST_F(OwnUpdateCheckTest, CancelledSaveAsDownloadsNothing) {
  ServeList("VARLOHelmetsDeviceManagerForWindows:v1.1:Setup 1.1.exe\n");
  AnswerPrompt(true);
  AnswerSaveAs({});
  // With no current path set, Save As starts in the IMG folder under the program folder.
  StartWizard();
  EXPECT_EQ(driver.PendingAnswers(), 0);
  EXPECT_EQ(driver.UnansweredFileDialogs(), 0);
  // Save As offered the list's name in the IMG folder.
  EXPECT_FALSE(saveAs.open);
  // The list's name, including its blank, is offered exactly as the list gives it.
  EXPECT_EQ(saveAs.fileName, L"Setup 1.1.exe");
  // Appending "" gives the folder path with a trailing separator, matching the form the wizard
  // passes.
  EXPECT_EQ(fs::path(saveAs.initialFolder), programFolder / "IMG" / "");
  // Only these four flags are checked through the mask, and any others may also be set.
  EXPECT_EQ(saveAs.flags & (OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES),
            static_cast<DWORD>(OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES));
  ASSERT_EQ(saveAs.filters.size(), 1u);
  EXPECT_EQ(saveAs.filters[0].first, L"Manager Update Files(*.exe)");

  // After the cancel, busy and progress are reset, and no download object is left behind.
  EXPECT_EQ(wizard->m_busy, 0);
  EXPECT_EQ(wizard->m_progress, -1);
  EXPECT_TRUE(StartButtonShown());
  EXPECT_TRUE(wizard->m_welcomePage.m_download == nullptr);
  // The test waits three seconds to show that no request starts late.
  driver.RunFor(3000);
  EXPECT_EQ(server.RequestCount("Setup 1.1.exe"), 0);
  EXPECT_TRUE(opened.empty());
}

// YES, Save As and the download on its thread; the installer (a Windows
// program) is saved where the user chose, never opened or run, and the
// wizard stays open.
TEST_F(OwnUpdateCheckTest, DownloadedInstallerIsSavedNeverOpenedAndTheWizardStays) {
  // The extra 17 bytes keep the size from being a round number, so a cut at a block boundary would
  // be noticed.
  const std::string installer = WindowsProgram(300 * 1024 + 17);
  ServeList("VARLOHelmetsDeviceManagerForWindows:v1.1:Setup 1.1.exe\r\nVARLOHelmetsDeviceManagerForWindows:3\r\n");
  server.AddFile("Setup 1.1.exe", installer);
  // The target folder must exist before the download, because a missing folder makes the download
  // fail.
  fs::create_directories(programFolder / "downloads");
  const fs::path target = programFolder / "downloads" / "Setup 1.1.exe";
  AnswerPrompt(true);
  AnswerSaveAs(target);
  CreateWizard();
  // The current path is set before the message loop runs the check, so Save As starts in "last",
  // as the check below shows.
  wizard->m_currentPath = CString(platform::DecodeUtf8((programFolder / "last").string())) + L"\\";

  // Right after Save As: busy with the progress shown, so nothing else can
  // start and the window cannot close.
  ASSERT_TRUE(driver.RunUntil([&] { return wizard->m_welcomePage.m_download != nullptr; }, 5000));
  EXPECT_STREQ(promptText, MessageTextNewVersion(1, 1, 3, kLanguageEnglish));
  // A current path that has been set takes the place of the IMG default.
  EXPECT_EQ(fs::path(saveAs.initialFolder), programFolder / "last" / "");
  EXPECT_EQ(wizard->m_busy, 1);
  EXPECT_EQ(wizard->m_progress, 0);
  EXPECT_FALSE(StartButtonShown());
  EXPECT_EQ(wizard->m_statusNormal, 1);
  EXPECT_STREQ(wizard->GetStatusText(), L"Downloading the update file.");
  EXPECT_STREQ(wizard->m_statusText[kLanguageGerman], StatusTextDownloadingUpdate(kLanguageGerman));
  // Settings cannot be saved while a download is running.
  EXPECT_FALSE(wizard->SaveSettings());

  // The page drops the download object once the thread has reported its end.
  ASSERT_TRUE(driver.RunUntil([&] { return wizard->m_welcomePage.m_download == nullptr; }, 10000));
  EXPECT_TRUE(ReadBytes(target) == installer);
  // The one-second wait leaves time for any late attempt to open the installer.
  driver.RunFor(1000);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(WizardClosed());
  EXPECT_EQ(wizard->m_busy, 0);
  EXPECT_EQ(wizard->m_progress, -1);
  EXPECT_EQ(wizard->m_statusNormal, 1);
  EXPECT_STREQ(wizard->GetStatusText(), L"Successfully downloaded the update file.");
  // The page keeps the full path of the saved installer.
  EXPECT_STREQ(wizard->m_welcomePage.m_installerPath, CString(platform::DecodeUtf8(target.string())));
  // The name with its blank reached the server's folder; the settings file
  // keeps the chosen folder once saved.
  EXPECT_EQ(server.RequestCount("Setup 1.1.exe"), 1);
  // Now that the wizard is idle, saving works and stores the folder that was chosen in Save As.
  ASSERT_TRUE(wizard->SaveSettings());
  // The folder is written in the ANSI code page, followed by a "/" and then CR LF.
  const std::string folder = platform::EncodeAnsi(platform::DecodeUtf8((programFolder / "downloads").string())) + "/";
  EXPECT_NE(ReadBytes(SettingsFilePath()).find("keyCurrentPath=" + folder + "\r\n"), std::string::npos);
  // The thread record is released as well once the download has ended.
  EXPECT_TRUE(wizard->m_welcomePage.m_downloadThread == nullptr);
}

// A failed download leaves the user in the program with an orange status in
// the current language, which follows a language change.
TEST_F(OwnUpdateCheckTest, FailedDownloadsReportInOrange) {
  // Each case must end with the orange status, no progress, Start shown, the wizard open and no
  // file left at the target.
  struct Case {
    const char* name;
    const std::string* served;  // null: nothing on the server
    bool inMissingFolder;
    CString (*reason)(int language);
  };
  // A served empty body must fail in the same way as a missing installer.
  const std::string nothing;
  const std::string errorPage = "<html><body>Maintenance</body></html>";
  const std::string program = WindowsProgram(5000);
  const Case cases[] = {
      {"installer missing on the server", nullptr, false, StatusTextCannotConnectToServer},
      {"an empty installer", &nothing, false, StatusTextCannotConnectToServer},
      {"an error page served as the installer", &errorPage, false, StatusTextCannotConnectToServer},
      {"server unreachable", &program, false, StatusTextCannotConnectToServer},
      {"file cannot be created", &program, true, StatusTextCannotOpenFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServeList("VARLOHelmetsDeviceManagerForWindows:v1.1:Setup.exe\n");
    // A missing installer is removed from the server, which is different from serving an empty
    // one.
    if (c.served)
      server.AddFile("Setup.exe", *c.served);
    else
      server.Remove("Setup.exe");
    // A folder that does not exist makes creating the file fail, which gives the cannot-open
    // reason.
    const fs::path target = programFolder / (c.inMissingFolder ? "missing" : "") / "Setup.exe";
    AnswerPrompt(true);
    // In the unreachable case the host is sent to loopback port 1 while Save As is open. That is
    // after the list was fetched and before the download connects.
    driver.OnNextFileDialog([&](const platform::ui::FileDialogRequest&, std::wstring* chosen) {
      *chosen = CString(platform::DecodeUtf8(target.string())).GetString();
      if (std::string(c.name) == "server unreachable")
        platform::RouteHostToLoopback(CString(kWorldServerHost).ToUtf8(), 1);  // nothing listens there
      return true;
    });
    // The wizard is rebuilt for each case so that the list check runs again.
    if (wizard != nullptr && wizard->GetSafeHwnd() != nullptr) wizard->DestroyWindow();
    CreateWizard();
    // The test first waits for the download to start and then for busy to clear, which marks its
    // end.
    ASSERT_TRUE(driver.RunUntil([&] { return wizard->m_welcomePage.m_download != nullptr; }, 5000));
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 10000));
    // This puts the routing back to the test server for the next case, because the unreachable
    // case changed it.
    server.RouteClientsHere();

    // A value of 0 marks the status as abnormal, which is shown in orange.
    EXPECT_EQ(wizard->m_statusNormal, 0);
    // The status is the reason text with a full stop added.
    const CString english = c.reason(kLanguageEnglish) + L".";
    EXPECT_STREQ(wizard->GetStatusText(), english);
    EXPECT_STREQ(Text(IDC_STATUS_LINE), english);
    EXPECT_EQ(wizard->m_progress, -1);
    EXPECT_TRUE(StartButtonShown());
    EXPECT_FALSE(WizardClosed());
    EXPECT_TRUE(opened.empty());
    // A failed download leaves no file at the target, not even a partial one.
    EXPECT_FALSE(fs::exists(target));

    // Redrawing after a change of language shows the same reason in German, so the status is kept
    // as a reason and not as fixed text.
    wizard->m_language = kLanguageGerman;
    wizard->RedrawStatus();
    EXPECT_STREQ(Text(IDC_STATUS_LINE), c.reason(kLanguageGerman) + L".");
    EXPECT_EQ(wizard->m_statusNormal, 0);
  }
  // The English reason, with its full stop added, must read "Cannot connect to the server.".
  EXPECT_STREQ(StatusTextCannotConnectToServer(kLanguageEnglish) + L".", L"Cannot connect to the server.");
}

// The progress timer shows the share written so far and ends the download
// only on the thread's own report, however far the byte count has got: an
// download larger than the total that counts as 100 % does not end early.
TEST_F(OwnUpdateCheckTest, TheThreadsReportEndsTheDownloadNotThePercentage) {
  // A download is set up by hand with no thread, and each timer tick is driven directly.
  StartWizard();
  const fs::path target = programFolder / "Setup.exe";
  // The total is set and the byte count is changed before each tick.
  auto download = std::make_shared<InstallerDownload>();
  download->path = CString(platform::DecodeUtf8(target.string()));
  download->progress.m_total = kDownloadProgressTotal;
  wizard->m_welcomePage.m_download = download;
  // Busy and progress are set as they would be right after Save As.
  wizard->m_busy = 1;
  wizard->m_progress = 0;

  // Each tick holds the byte count and the progress expected for it.
  struct Tick {
    std::int32_t done;
    int progress;
  };
  // Half the total shows 50. Reaching the total, and going past it by 4 MiB, both stay at 99.
  for (const Tick& tick : {Tick{kDownloadProgressTotal / 2, 50}, Tick{kDownloadProgressTotal, 99},
                           Tick{kDownloadProgressTotal + 4096 * 1024, 99}}) {
    download->progress.m_done = tick.done;
    // Before `finished` is set, the timer only updates the percentage and leaves the wizard busy.
    wizard->m_welcomePage.OnTimer(CDialogDeviceSelection::kDownloadTimer);
    EXPECT_EQ(wizard->m_progress, tick.progress);
    EXPECT_EQ(wizard->m_busy, 1);
    EXPECT_FALSE(StartButtonShown());
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(WizardClosed());

  // A file is written at the target, standing where the thread would have saved the installer.
  std::ofstream(target, std::ios::binary) << "installer";
  // The result is larger than the total, which shows that the size alone does not reject the
  // download.
  download->result = kDownloadProgressTotal + 4096 * 1024 + 100;
  download->finished = true;
  // This tick sees `finished` and ends the download, clearing busy and the download object without
  // opening anything.
  wizard->m_welcomePage.OnTimer(CDialogDeviceSelection::kDownloadTimer);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(WizardClosed());
  EXPECT_EQ(wizard->m_busy, 0);
  EXPECT_TRUE(wizard->m_welcomePage.m_download == nullptr);
}

// A wizard that goes away during the download waits for the thread, which
// ends without reaching the page or the opener.
TEST_F(OwnUpdateCheckTest, ClosingTheWizardWaitsForTheDownloadThread) {
  // The answer is sent 16 KiB every 150 ms, so the 64 KiB take at least about 0.6 s. That keeps
  // the thread running while the window closes.
  sim::FirmwareServer::Answer slow;
  slow.body = std::make_shared<const std::string>(WindowsProgram(64 * 1024));
  slow.slowStepBytes = 16 * 1024;
  slow.slowDelay = std::chrono::milliseconds(150);
  // Only the installer is slowed down, and the list is served normally.
  server.SetAnswer("Setup.exe", slow);
  ServeList("VARLOHelmetsDeviceManagerForWindows:v1.1:Setup.exe\n");
  AnswerPrompt(true);
  AnswerSaveAs(programFolder / "Setup.exe");
  CreateWizard();
  ASSERT_TRUE(driver.RunUntil([&] { return wizard->m_welcomePage.m_download != nullptr; }, 5000));
  // Both shared records are kept here, so they can still be read after the wizard is gone.
  const std::shared_ptr<platform::ThreadRecord> thread = wizard->m_welcomePage.m_downloadThread;
  const std::shared_ptr<InstallerDownload> download = wizard->m_welcomePage.m_download;
  EXPECT_TRUE(platform::IsThreadRunning(thread));

  // The window is destroyed while the thread is still receiving data.
  wizard->DestroyWindow();
  // Resetting the wizard waits for the thread, so it has ended by the time the next line runs.
  wizard.reset();
  EXPECT_FALSE(platform::IsThreadRunning(thread));
  EXPECT_TRUE(download->finished);
  // The thread still received all 65536 bytes before it ended.
  EXPECT_EQ(download->result, 64 * 1024);
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace wizard_test
