// The context menu, the about box and the diagnostic report as the wizard
// offers them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/about_dlg.h"
#include "app/diagnostic_report.h"
#include "app/dialogs/language_manager.h"
#include "platform/ctime.h"
#include "platform/device/usb_list.h"
#include "tests/system/fixed_usb_list.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/ui/file_dialog.h"
#include "tests/system/file_bytes.h"
#include "tests/system/wizard_fixture.h"
#include "text/common_captions.h"
#include "text/common_words.h"

namespace wizard_test {
namespace {

namespace fs = std::filesystem;
using platform::testing::ModalDialog;
using platform::testing::TrackedMenu;
using platform::ui::FileDialogRequest;

// Given in wizard client coordinates. MenuOpensAtTheClickedPoint converts it to screen coordinates
// before comparing it with the menu's top-left corner.
constexpr POINT kClickPoint{300, 200};

// The bytes a report text becomes in the file: 8-bit text, CR LF line ends.
std::string FileBytes(const CString& text) {
  std::string bytes;
  // Each LF gets a CR inserted before it, so "a\nb" becomes "a\r\nb". A CR already in the text is
  // left alone, so "\r\n" would come out as "\r\r\n".
  for (char c : platform::EncodeAnsi(text.str())) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

// Decodes the path's narrow string as UTF-8, giving the wide form that the file dialog request and
// m_currentPath are compared with.
std::wstring Wide(const fs::path& path) { return platform::DecodeUtf8(path.string()); }

class ContextMenuTest : public WizardTest {
 protected:
  // Undoes the fixed clock and the USB list backend that DiagnosticLogTest::SetUp installs, before
  // the base teardown, so the next test sees neither.
  void TearDown() override {
    platform::SetCurrentTimeForTests(std::nullopt);
    platform::SetUsbDeviceListBackend(nullptr);
    WizardTest::TearDown();
  }

  void RightClick() { driver.RightClickAt(wizard->GetSafeHwnd(), kClickPoint); }

  // The texts of the menu a right click opens; the menu is then closed.
  std::vector<CString> MenuTexts() {
    std::vector<CString> texts;
    // The handler must be queued before the click because the menu is tracked inside RightClick.
    // Escape closes the menu so that RightClick returns with texts already captured by reference.
    driver.OnNextMenu([&](TrackedMenu& menu) {
      texts = menu.Texts();
      menu.Key(VK_ESCAPE);
    });
    RightClick();
    return texts;
  }

  // Notify code 0 and no control handle is the form in which a menu choice arrives, so this
  // reaches the command handlers without opening the menu.
  void Command(int id) { wizard->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }

  // Answers the next Save As dialog with a path (or cancels with an empty
  // one), keeping the request.
  void AnswerSaveAs(const fs::path& chosen) {
    // chosen is captured by value and the request is stored in asked for later checks. Returning
    // false stands for Cancel; returning true with *path set stands for OK.
    driver.OnNextFileDialog([this, chosen](const FileDialogRequest& request, std::wstring* path) {
      asked = request;
      if (chosen.empty()) return false;
      *path = Wide(chosen);
      return true;
    });
  }

  // Written only when an AnswerSaveAs handler runs, and holds the last request seen.
  FileDialogRequest asked;
};

TEST_F(ContextMenuTest, MenuShowsItsFourCommandsInTheInterfaceLanguage) {
  StartWizard();
  // The two empty strings are the separators, so the expected list has six entries for four
  // commands.
  EXPECT_EQ(MenuTexts(), (std::vector<CString>{L"About...", L"", L"Manager Software Language", L"Diagnostic Log", L"",
                                                L"Close"}));
  for (int language : {kLanguageFrench, kLanguageJapanese, kLanguageKorean, kLanguageRussian, kLanguagePolish}) {
    // Setting the language field directly is enough, because each right click builds the menu
    // texts anew.
    wizard->m_language = language;
    EXPECT_EQ(MenuTexts(), (std::vector<CString>{TextAbout(language), L"", TextManagerLanguage(language),
                                                  TextDiagnosticLog(language), L"", TextClose(language)}))
        << language;
  }
  // Zero means every queued handler was used, so each right click opened exactly one menu.
  EXPECT_EQ(driver.UnansweredMenus(), 0);
}

TEST_F(ContextMenuTest, MenuOpensAtTheClickedPoint) {
  StartWizard();
  RECT menuRect{};
  // The rectangle is read while the menu window still exists, because Escape destroys it.
  driver.OnNextMenu([&](TrackedMenu& menu) {
    ::GetWindowRect(menu.Hwnd(), &menuRect);
    menu.Key(VK_ESCAPE);
  });
  RightClick();
  POINT screen = kClickPoint;
  ::ClientToScreen(wizard->GetSafeHwnd(), &screen);
  EXPECT_EQ(menuRect.left, screen.x);
  EXPECT_EQ(menuRect.top, screen.y);
}

// Mouse input over a disabled control goes to the wizard itself.
TEST_F(ContextMenuTest, MenuOpensOverADisabledButton) {
  StartWizard();
  // The test needs Back to be disabled on the first page, so it stops here if Back is enabled.
  ASSERT_FALSE(Enabled(IDC_BACK));
  RECT back{};
  ::GetWindowRect(Control(IDC_BACK), &back);
  // Centre of the Back button in screen coordinates; for example, left 10 and right 90 give x 50.
  // It is then converted to client coordinates for RightClickAt.
  POINT point{(back.left + back.right) / 2, (back.top + back.bottom) / 2};
  ::ScreenToClient(wizard->GetSafeHwnd(), &point);
  bool opened = false;
  driver.OnNextMenu([&](TrackedMenu& menu) {
    opened = true;
    menu.Key(VK_ESCAPE);
  });
  driver.RightClickAt(wizard->GetSafeHwnd(), point);
  EXPECT_TRUE(opened);
  EXPECT_EQ(driver.UnansweredMenus(), 0);
}

TEST_F(ContextMenuTest, MenuFollowsALanguageChangeMadeThroughItsOwnItem) {
  StartWizard();
  // Both handlers are queued before the click. The menu choice opens the chooser modally, and the
  // second handler answers it inside that loop.
  driver.OnNextMenu([](TrackedMenu& menu) { menu.Choose(ID_MENU_LANGUAGE); });
  driver.OnNextModal([&](ModalDialog& chooser) {
    EXPECT_EQ(chooser.TemplateId(), IDD_LANGUAGE_MANAGER);
    driver.Click(::GetDlgItem(chooser.Hwnd(), LanguageRowOf(kLanguageGerman).nameId));
    chooser.Click(IDOK);
  });
  RightClick();
  // Lets the command and the dialog finish before the language is checked.
  driver.RunUntilIdle();
  ASSERT_EQ(wizard->m_language, kLanguageGerman);
  EXPECT_EQ(MenuTexts(), (std::vector<CString>{TextAbout(kLanguageGerman), L"", TextManagerLanguage(kLanguageGerman),
                                                TextDiagnosticLog(kLanguageGerman), L"",
                                                TextClose(kLanguageGerman)}));
}

TEST_F(ContextMenuTest, NothingOpensWhileBusyOrWithTheSubPageListOpen) {
  StartWizard();
  // Each way in, and what it opens when the wizard is idle.
  const auto rightClick = [&] { RightClick(); };
  const auto aboutButton = [&] {
    wizard->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT_BUTTON, BN_CLICKED),
                        reinterpret_cast<LPARAM>(Control(IDC_ABOUT_BUTTON)));
  };
  const auto menuAbout = [&] { Command(ID_MENU_ABOUT); };
  const auto menuLanguage = [&] { Command(ID_MENU_LANGUAGE); };
  const auto menuReport = [&] { Command(ID_MENU_DIAGNOSTIC_LOG); };
  const auto languageIcon = [&] {
    wizard->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LANGUAGE_ICON, STN_CLICKED),
                        reinterpret_cast<LPARAM>(Control(IDC_LANGUAGE_ICON)));
  };
  // Each row gives how many menus, modal dialogs and file dialogs the action leaves unanswered
  // when idle. No handler is queued here, so every one that opens adds to the driver's counts.
  const struct {
    const char* name;
    std::function<void()> act;
    int menus, modals, files;
  } ways[] = {
      {"right click", rightClick, 1, 0, 0},       {"? button", aboutButton, 0, 1, 0},
      {"menu About", menuAbout, 0, 1, 0},         {"menu language", menuLanguage, 0, 1, 0},
      {"menu report", menuReport, 0, 0, 1},       {"language icon", languageIcon, 0, 1, 0},
  };

  // State 0 is busy only and state 1 is sub-page list open only. In both, the sum must stay 0
  // after each of the six actions.
  for (int state = 0; state < 2; ++state) {
    wizard->m_busy = state == 0;
    wizard->m_subPageListOpen = state == 1;
    for (const auto& way : ways) {
      way.act();
      driver.RunUntilIdle();
      EXPECT_EQ(driver.UnansweredMenus() + driver.UnansweredModals() + driver.UnansweredFileDialogs(), 0)
          << way.name << (state == 0 ? " while busy" : " with the list open");
    }
  }

  wizard->m_busy = 0;
  wizard->m_subPageListOpen = 0;
  // With both guards clear the counts accumulate; for example, after the right click and the ?
  // button, menus is 1, modals is 1 and files is 0.
  int menus = 0, modals = 0, files = 0;
  for (const auto& way : ways) {
    way.act();
    driver.RunUntilIdle();
    menus += way.menus;
    modals += way.modals;
    files += way.files;
    EXPECT_EQ(driver.UnansweredMenus(), menus) << way.name;
    EXPECT_EQ(driver.UnansweredModals(), modals) << way.name;
    EXPECT_EQ(driver.UnansweredFileDialogs(), files) << way.name;
  }
  EXPECT_TRUE(wizard->m_currentPath.IsEmpty());  // the cancelled Save As changed nothing
}

TEST_F(ContextMenuTest, AboutBoxNamesTheProductAndVersionInTheInterfaceLanguage) {
  StartWizard();
  const struct {
    int language;
    bool fromMenu;
  } cases[] = {{kLanguageEnglish, false}, {kLanguageKorean, true}, {kLanguageChinese, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << c.language);
    wizard->m_language = c.language;
    bool answered = false;
    driver.OnNextModal([&](ModalDialog& box) {
      answered = true;
      EXPECT_EQ(box.TemplateId(), IDD_ABOUT_BOX);
      // Title is the product name, the word for version and the number 1.0.
      EXPECT_EQ(box.Text(IDC_ABOUT_TITLE), CString::Formatted(L"%s %s 1.0", TextProductName(c.language),
                                                               TextVersion(c.language)));
      EXPECT_EQ(box.Text(IDC_ABOUT_TEXT), TextCopyright(c.language));
      EXPECT_EQ(box.Text(IDOK), TextOk(c.language));
      for (int id : {IDC_ABOUT_TITLE, IDC_ABOUT_TEXT, IDOK}) EXPECT_TRUE(IsBold(::GetDlgItem(box.Hwnd(), id))) << id;
      // A reference dynamic_cast throws std::bad_cast if the dialog is not a CAboutDlg, which
      // fails the test.
      auto& about = dynamic_cast<CAboutDlg&>(box.Dialog());
      EXPECT_NE(about.m_picture.GetBitmap(), nullptr);
      // The pixel at (300, 5), near the box's top edge, must read pure white.
      EXPECT_EQ(driver.PixelAt(box.Hwnd(), POINT{300, 5}), RGB(255, 255, 255));
      box.Click(IDOK);
    });
    if (c.fromMenu) {
      driver.OnNextMenu([](TrackedMenu& menu) { menu.Choose(ID_MENU_ABOUT); });
      RightClick();
    } else {
      Click(IDC_ABOUT_BUTTON);
    }
    driver.RunUntilIdle();
    EXPECT_TRUE(answered);
  }
  wizard->m_language = kLanguageEnglish;
  driver.OnNextModal([](ModalDialog& box) {
    // Checks the English title as a literal, independent of the text helpers.
    EXPECT_EQ(box.Text(IDC_ABOUT_TITLE), L"VARLO Helmets Device Manager Version 1.0");
    box.Click(IDOK);
  });
  Click(IDC_ABOUT_BUTTON);
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

class DiagnosticLogTest : public ContextMenuTest {
 protected:
  void SetUp() override {
    ContextMenuTest::SetUp();
    // A fixed clock, from which the suggested file name takes its timestamp digits.
    platform::SetCurrentTimeForTests(CTime(2024, 3, 5, 14, 7, 9).GetTime());
    // The first record has two interfaces and the second has none. kUsbLines therefore lists the
    // first device once on its own and once per interface (MI_00, MI_01), then the second device.
    platform::UsbDeviceRecord headset;
    headset.vendorId = 0x7C35;
    headset.productId = 0x4210;
    headset.revision = 0x0102;
    headset.interfaces = {0, 1};
    platform::UsbDeviceRecord mouse;
    mouse.vendorId = 0x046D;
    mouse.productId = 0xC077;
    mouse.revision = 0x7200;
    platform::SetUsbDeviceListBackend(std::make_shared<test_tools::FixedUsbList>(std::vector{headset, mouse}));
    // The Save As target folder must exist; the test for a file that cannot be created relies on a
    // folder that does not.
    fs::create_directories(programFolder / "reports");
  }

  // Four hardware-ID lines, each ending in LF, in the order described above.
  static constexpr const wchar_t* kUsbLines =
      L"USB\\VID_7C35&PID_4210&REV_0102\nUSB\\VID_7C35&PID_4210&REV_0102&MI_00\n"
      L"USB\\VID_7C35&PID_4210&REV_0102&MI_01\nUSB\\VID_046D&PID_C077&REV_7200\n";
};

TEST_F(DiagnosticLogTest, ReportOfARecognisedTwoUnitDevice) {
  StartWizard();
  // The fields are set directly so that the report shows them. Having both unit versions set
  // yields the numbered 01 and 02 version lines.
  wizard->m_recognized = 1;
  wizard->m_productId = 0x4210;
  wizard->m_usbStatus = 0x4210;
  CDeviceSettings& device = wizard->m_deviceSettings;
  device.m_recognizedId = 0x4210;
  device.m_deviceAddress = L"0013A1B2C3D4";
  device.m_hardwareText = L"   |   H/W v1.0";
  device.m_deviceName = L"VARLO X1";
  // {1, 2, 2, 5, 0} is printed as "Device Version 01: 1.2", type 2 and secondary version 5.
  device.m_secondFirmware = {1, 2, 2, 5, 0};
  device.m_thirdFirmware = {1, 1, 0, 0, 0};
  wizard->m_statusLine.SetWindowText(L"Ready to update firmware.");

  const fs::path chosen = programFolder / "reports" / "mine.kvtprlog";
  AnswerSaveAs(chosen);
  driver.OnNextMenu([](TrackedMenu& menu) { menu.Choose(ID_MENU_DIAGNOSTIC_LOG); });
  RightClick();
  driver.RunUntilIdle();

  // false means a Save As dialog rather than an Open dialog.
  EXPECT_FALSE(asked.open);
  EXPECT_EQ(asked.fileName, L"20240305140709_DiagnosticLog.kvtprlog");
  // With no folder remembered yet, the dialog starts in the program folder's IMG subfolder,
  // written with a trailing slash.
  EXPECT_EQ(asked.initialFolder, Wide(programFolder / "IMG") + L"/");
  EXPECT_EQ(asked.filters, (std::vector<std::pair<std::wstring, std::wstring>>{
                               {L"Diagnostic Log Files(*.kvtprlog)", L"*.kvtprlog"}}));
  const DWORD options = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES;
  // Only these four bits must be set; other flags may be set too.
  EXPECT_EQ(asked.flags & options, options);

  // Three sections separated by blank lines. The Windows part comes from the same system query the
  // wizard uses, followed by the USB lines.
  const CString expected =
      CString(L"[Manager Information]\nStatus: Ready to update firmware.\nVersion: 1.0\n\n"
              L"[Device Information]\nRecognized: 1\nTarget Device: 4210\nUSB Status: 4210\n"
              L"Recognized Device: 4210\nBD Address: 0013A1B2C3D4\nHardwareVersion:    |   H/W v1.0\n"
              L"Device Name: VARLO X1\nDevice Version 01: 1.2\nSecondary Version Type 01: 2\n"
              L"Secondary Version 01: 5\nDevice Version 02: 1.1\nSecondary Version Type 02: 0\n"
              L"Secondary Version 02: 0\n\n[Windows Information]\n") +
      DiagnosticSystemPiece(QueryDiagnosticSystemInfo()) + kUsbLines;
  // Byte-for-byte comparison after 8-bit encoding and CR LF line ends.
  EXPECT_EQ(ReadBytes(chosen), FileBytes(expected));
  // The folder of the chosen file is remembered, with a trailing slash.
  EXPECT_EQ(wizard->m_currentPath, CString(Wide(programFolder / "reports") + L"/"));

  // The next report starts in that folder; cancelling it changes nothing.
  AnswerSaveAs({});
  Command(ID_MENU_DIAGNOSTIC_LOG);
  EXPECT_EQ(asked.initialFolder, Wide(programFolder / "reports") + L"/");
  EXPECT_EQ(wizard->m_currentPath, CString(Wide(programFolder / "reports") + L"/"));
  // Still exactly one file, so the cancelled report wrote nothing.
  EXPECT_EQ(std::distance(fs::directory_iterator(programFolder / "reports"), fs::directory_iterator()), 1);
  // Both Save As handlers were used.
  EXPECT_EQ(driver.UnansweredFileDialogs(), 0);
}

TEST_F(DiagnosticLogTest, ReportBeforeAnyRecognitionShowsTheRecordsStartValues) {
  StartWizard();
  ASSERT_EQ(wizard->m_recognized, 0);
  const fs::path chosen = programFolder / "reports" / "early.kvtprlog";
  AnswerSaveAs(chosen);
  Command(ID_MENU_DIAGNOSTIC_LOG);

  // Built from the wizard's own start values, printed with %04X (0x4210 gives "4210", 0 gives
  // "0000"). With no unit versions set, the report has single unnumbered version lines instead of
  // 01 and 02 pairs.
  const CString expected =
      CString::Formatted(L"[Manager Information]\nStatus: %s\nVersion: 1.0\n\n[Device Information]\nRecognized: 0\n"
                         L"Target Device: %04X\nUSB Status: %04X\n",
                         Text(IDC_STATUS_LINE), wizard->m_productId, wizard->m_usbStatus) +
      L"Recognized Device: 0000\nBD Address: \nHardwareVersion: \nDevice Name: \nDevice Version: 0.0\n"
      L"Secondary Version Type: 0\nSecondary Version: 0\n\n[Windows Information]\n" +
      DiagnosticSystemPiece(QueryDiagnosticSystemInfo()) + kUsbLines;
  EXPECT_EQ(ReadBytes(chosen), FileBytes(expected));
}

TEST_F(DiagnosticLogTest, FileThatCannotBeCreatedStillRemembersTheFolder) {
  StartWizard();
  // A remembered folder, which the dialog must start in.
  wizard->m_currentPath = CString(Wide(programFolder / "reports") + L"/");
  const fs::path chosen = programFolder / "missing" / "report.kvtprlog";
  AnswerSaveAs(chosen);
  Command(ID_MENU_DIAGNOSTIC_LOG);
  EXPECT_EQ(asked.initialFolder, Wide(programFolder / "reports") + L"/");
  // The report writer does not create the missing folder.
  EXPECT_FALSE(fs::exists(programFolder / "missing"));
  // The chosen folder is remembered even though no file could be written there.
  EXPECT_EQ(wizard->m_currentPath, CString(Wide(programFolder / "missing") + L"/"));
}

}  // namespace
}  // namespace wizard_test
