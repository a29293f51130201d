// CFileDialog: the question the display gets, the answer read back, and the
// owner kept disabled while the question is open.
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/file_dialog.h"
#include "tests/platform/ui_fixture.h"

namespace {

using platform::ui::FileDialogRequest;
using Filters = std::vector<std::pair<std::wstring, std::wstring>>;

// Each test gets a visible top-level owner and a static child inside it with id 7; passing the
// child as the dialog's parent checks that the request names the top-level window instead.
class FileDialogTest : public fixture::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(owner.CreateEx(0, L"Window", L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(child.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &owner, 7));
  }

  // Answers the next file dialog with path, keeping what it was asked.
  void Answer(std::wstring path) {
    // The handler runs inside DoModal, so it sees the owner as it is while the question is open;
    // path is captured by value because the lambda is kept after Answer returns. Returning true
    // means the question was answered with *chosen.
    driver.OnNextFileDialog([this, path](const FileDialogRequest& request, std::wstring* chosen) {
      asked = request;
      ownerEnabledWhileAsked = IsWindowEnabled(owner.m_hWnd) != FALSE;
      *chosen = path;
      return true;
    });
  }

  CWnd owner;
  CStatic child;
  FileDialogRequest asked;
  // Starts true so that EXPECT_FALSE on it fails when the handler never ran.
  bool ownerEnabledWhileAsked = true;
};

// FALSE asks for a save dialog; the filter has a description but no pattern after its bar, and the
// parent is the child window.
TEST_F(FileDialogTest, SaveDialogAnsweredByTheDriver) {
  CFileDialog dialog(FALSE, L"kvtprlog", L"20260101120000_DiagnosticLog.kvtprlog",
                     OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES,
                     L"Diagnostic Log Files(*.kvtprlog)|", &child);
  dialog.m_ofn.lpstrInitialDir = L"C:\\Program\\IMG\\";
  dialog.m_ofn.lpstrTitle = L"Save the report";
  Answer(L"/home/user/reports/today");

  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(asked.open);
  EXPECT_EQ(asked.owner, owner.m_hWnd);  // the top-level window of the parent
  EXPECT_FALSE(ownerEnabledWhileAsked);
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_EQ(asked.title, L"Save the report");
  // lpstrInitialDir was given with backslashes; the request carries them as forward slashes.
  EXPECT_EQ(asked.initialFolder, L"C:/Program/IMG/");
  EXPECT_EQ(asked.fileName, L"20260101120000_DiagnosticLog.kvtprlog");
  EXPECT_EQ(asked.defaultExtension, L"kvtprlog");
  EXPECT_EQ(asked.filters, Filters({{L"Diagnostic Log Files(*.kvtprlog)", L"*.kvtprlog"}}));
  // Masked, so extra bits the dialog may add to the flags do not matter; only these four must pass
  // through.
  EXPECT_EQ(asked.flags & (OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES),
            OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES);
  // The name had no extension: the default one is added.
  EXPECT_EQ(dialog.GetPathName(), L"/home/user/reports/today.kvtprlog");
  // The parts come from the final path: the file name after the last slash, the extension after
  // its last dot without the dot, the title without the extension, the folder without its trailing
  // slash.
  EXPECT_EQ(dialog.GetFileName(), L"today.kvtprlog");
  EXPECT_EQ(dialog.GetFileExt(), L"kvtprlog");
  EXPECT_EQ(dialog.GetFileTitle(), L"today");
  EXPECT_EQ(dialog.GetFolderPath(), L"/home/user/reports");
  // nFileOffset indexes lpstrFile where the file name starts, so m_ofn is updated along with
  // GetPathName.
  EXPECT_EQ(std::wstring(dialog.m_ofn.lpstrFile + dialog.m_ofn.nFileOffset), L"today.kvtprlog");
}

TEST_F(FileDialogTest, FiltersAreParsedFromTheBarForm) {
  struct Case {
    const wchar_t* filter;
    Filters expected;
  };
  // A trailing bar or a double bar ends the list without adding an empty filter; patterns listed
  // with commas in the parentheses are joined with semicolons, and parentheses holding no pattern
  // give *.
  const Case cases[] = {
      {L"*.img|*.IMG|", {{L"*.img", L"*.IMG"}}},
      {L"Firmware Files(*.img)|*.img", {{L"Firmware Files(*.img)", L"*.img"}}},
      {L"Images|*.img;*.bin|All files|*.*||", {{L"Images", L"*.img;*.bin"}, {L"All files", L"*.*"}}},
      // A description without its pattern offers what its parentheses name.
      {L"Manager Update Files(*.exe)|", {{L"Manager Update Files(*.exe)", L"*.exe"}}},
      {L"Images (*.img, *.bin)|", {{L"Images (*.img, *.bin)", L"*.img;*.bin"}}},
      {L"Logs (old)|", {{L"Logs (old)", L"*"}}},
      {L"Everything|", {{L"Everything", L"*"}}},
  };
  for (const Case& c : cases) {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, c.filter, &owner);
    Answer(L"/data/x.img");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(asked.filters, c.expected) << c.filter;
    // The first filter is chosen, counted from 1.
    EXPECT_EQ(asked.filterIndex, 1);
  }
}

TEST_F(FileDialogTest, DefaultExtensionOnlyForSaveNamesWithoutOne) {
  struct Case {
    BOOL open;
    const wchar_t* answer;
    const wchar_t* expected;
  };
  // The default extension is given as .exe yet is added once, as setup.exe; only save dialogs add
  // it, and only when the last path part has no dot.
  const Case cases[] = {
      {FALSE, L"/d/setup", L"/d/setup.exe"},
      {FALSE, L"/d/setup.bin", L"/d/setup.bin"},
      {FALSE, L"/d.v2/setup", L"/d.v2/setup.exe"},  // a dot in the folder is no extension
      {TRUE, L"/d/setup", L"/d/setup"},
  };
  for (const Case& c : cases) {
    CFileDialog dialog(c.open, L".exe", L"setup.exe", OFN_HIDEREADONLY, nullptr, &owner);
    Answer(c.answer);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), c.expected) << c.answer;
  }
}

TEST_F(FileDialogTest, CancelledOrUnansweredGivesIdCancel) {
  CFileDialog dialog(TRUE, nullptr, L"old.img", OFN_FILEMUSTEXIST, L"*.img|*.IMG|", &owner);
  // A handler that returns false cancels: IDCANCEL, the proposed name kept, and the dialog counted
  // as answered.
  driver.OnNextFileDialog([](const FileDialogRequest&, std::wstring*) { return false; });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_EQ(dialog.GetPathName(), L"old.img");  // untouched
  EXPECT_EQ(driver.UnansweredFileDialogs(), 0);

  // No handler is waiting for this second dialog, so it is cancelled and counted as unanswered.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(driver.UnansweredFileDialogs(), 1);
}

TEST_F(FileDialogTest, ProposedNameWithAFolderStartsThere) {
  // No initial folder is set: the folder part of the proposed name becomes it, with backslashes
  // turned to slashes and a trailing slash kept, and only the last part is the name.
  CFileDialog dialog(FALSE, nullptr, L"firmware\\v2\\image.img", OFN_HIDEREADONLY, nullptr, &owner);
  Answer(L"/x/image.img");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(asked.fileName, L"image.img");
  EXPECT_EQ(asked.initialFolder, L"firmware/v2/");
}

// Patterns match names whatever their case, as on Windows.
TEST(FileDialogPattern, LettersMatchBothCases) {
  // Each letter becomes a bracket pair of its lower and upper case; wildcards, digits, dots and
  // underscores pass unchanged.
  EXPECT_EQ(platform::ui::CaseInsensitiveGlob(L"*.IMG"), L"*.[iI][mM][gG]");
  EXPECT_EQ(platform::ui::CaseInsensitiveGlob(L"fw_?1.*"), L"[fF][wW]_?1.*");
  EXPECT_EQ(platform::ui::CaseInsensitiveGlob(L"*.kvtprlog"), L"*.[kK][vV][tT][pP][rR][lL][oO][gG]");
  EXPECT_EQ(platform::ui::CaseInsensitiveGlob(L"*"), L"*");
}

}  // namespace
