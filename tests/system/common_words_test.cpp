// The shared words and captions: every text in every language, the captions'
// exact spacing, page titles, date formats and the row placement of settings
// controls.
#include <gtest/gtest.h>

#include <ctime>
#include <cwchar>
#include <string>
#include <vector>

#include "pages/settings/common_row_placement.h"
#include "platform/types.h"
#include "platform/ui/wnd.h"
#include "text/common_captions.h"
#include "text/common_words.h"
#include "text/text_scheme.h"

namespace {

// Puts the word table first and the caption table after it, so that checks over every text cover
// both tables. The asserted count of 39 is the size of this joined list.
std::vector<NamedTranslations> AllTexts() {
  std::vector<NamedTranslations> all = CommonWordTexts();
  for (const NamedTranslations& text : CommonCaptionTexts()) all.push_back(text);
  return all;
}

// Only the presence of a line break is compared, not how many there are or where they fall. For
// example, English "A\nB" fails against "A B" but passes against "A\n\nB".
TEST(CommonWords, EveryTextKeepsTheEnglishLineBreak) {
  const std::vector<NamedTranslations> texts = AllTexts();
  // Pins the joined count, so a text added to or dropped from either table fails here until the
  // number is changed.
  ASSERT_EQ(39u, texts.size());
  for (const NamedTranslations& text : texts) {
    // Slot 0 is English, as the fallback test below shows. An empty English text would tell
    // nothing about where its line breaks belong.
    const std::wstring english = (*text.text)[0];
    ASSERT_FALSE(english.empty()) << text.name;
    // Starts at 1 because slot 0 is the English text that the others are measured against.
    for (int language = 1; language < kUiLanguageCount; ++language) {
      const std::wstring translated = (*text.text)[static_cast<std::size_t>(language)];
      EXPECT_EQ(english.find(L'\n') != std::wstring::npos, translated.find(L'\n') != std::wstring::npos)
          << text.name << " in language " << language;
    }
  }
}

using Getter = CString (*)(int);

// Getters take a language index. Index 0, the first index past the table, and indexes far outside
// it must all give English. The indexes between must give some non-empty text, which may still
// equal the English.
TEST(CommonWords, GettersGiveTheirEnglishTextOutsideOneToTwelve) {
  // The name is only for failure messages. The getter is called through a plain function pointer,
  // so every getter must take just an int.
  struct Case {
    const char* name;
    Getter getter;
    const wchar_t* english;
  };
  // The date format is listed too, so its English fallback is the month-first order.
  const Case cases[] = {
      {"TextOk", TextOk, L"OK"},
      {"TextCancel", TextCancel, L"CANCEL"},
      {"TextYes", TextYes, L"YES"},
      {"TextNo", TextNo, L"NO"},
      {"TextSendEmail", TextSendEmail, L"SEND Email"},
      {"TextBack", TextBack, L"BACK"},
      {"TextNext", TextNext, L"NEXT"},
      {"TextNewDevice", TextNewDevice, L"NEW DEVICE"},
      {"TextUpdate", TextUpdate, L"UPDATE"},
      {"TextRestore", TextRestore, L"RESTORE"},
      {"TextDefault", TextDefault, L"DEFAULT"},
      {"TextMoreSettings", TextMoreSettings, L"MORE SETTINGS"},
      {"TextManagerLanguage", TextManagerLanguage, L"Manager Software Language"},
      {"TextJogDial", TextJogDial, L"Jog Dial"},
      {"TextPhoneButton", TextPhoneButton, L"Phone Button"},
      {"TextCenterButton", TextCenterButton, L"Center Button"},
      {"TextPlusButton", TextPlusButton, L"[+] Button"},
      {"TextMinusButton", TextMinusButton, L"[-] Button"},
      {"TextLButton", TextLButton, L"[L] Button"},
      {"TextRButton", TextRButton, L"[R] Button"},
      {"TextPttButton", TextPttButton, L"PTT Button"},
      {"TextPairingButton", TextPairingButton, L"Pairing Button"},
      {"TextFirmware", TextFirmware, L"firmware"},
      {"TextEnable", TextEnable, L"Enable"},
      {"TextDisable", TextDisable, L"Disable"},
      {"TextEnabled", TextEnabled, L"Enabled"},
      {"TextDisabled", TextDisabled, L"Disabled"},
      {"TextSeconds", TextSeconds, L"seconds"},
      {"TextVersion", TextVersion, L"Version"},
      {"TextDateTimeFormat", TextDateTimeFormat, L"%m/%d/%Y %H:%M:%S"},
      {"TextProductName", TextProductName, L"VARLO Helmets Device Manager"},
      {"TextNextButton", TextNextButton, L"NEXT        >  "},
      {"TextBackButton", TextBackButton, L"  <       BACK"},
      {"TextNewDeviceButton", TextNewDeviceButton, L"NEW DEVICE  >  "},
      {"TextToFirmwareUpdateButton", TextToFirmwareUpdateButton, L"  <  FIRMWARE UPDATE"},
      {"TextToFirmwareRestoreButton", TextToFirmwareRestoreButton, L"FIRMWARE RESTORE  >  "},
      {"TextUpdateButton", TextUpdateButton, L"UPDATE"},
      {"TextRestoreButton", TextRestoreButton, L"RESTORE"},
      {"TextSaveButton", TextSaveButton, L"SAVE"},
      {"TextAbout", TextAbout, L"About..."},
      {"TextDiagnosticLog", TextDiagnosticLog, L"Diagnostic Log"},
      {"TextClose", TextClose, L"Close"},
      {"MessageTextSaveSettingChanges", MessageTextSaveSettingChanges, L"Would you like to save DEVICE SETTING changes?"},
  };
  for (const Case& c : cases) {
    // 0 is English itself, kUiLanguageCount is the first index past the end, and -1 and 1000 are
    // far outside on either side.
    for (int language : {0, kUiLanguageCount, -1, 1000}) {
      EXPECT_EQ(CString(c.english), c.getter(language)) << c.name << " with " << language;
    }
    // Only non-emptiness is checked, because some languages share the English text on purpose (see
    // the shared-texts test).
    for (int language = 1; language < kUiLanguageCount; ++language) {
      EXPECT_FALSE(c.getter(language).IsEmpty()) << c.name << " in language " << language;
    }
  }
  // Worked length: "NEXT" (4) plus 8 spaces, ">" and 2 spaces gives 15. For BACK, 2 spaces, "<"
  // and 7 spaces come before "BACK" (4), giving 14.
  EXPECT_EQ(15, TextNextButton(kLanguageEnglish).GetLength());
  EXPECT_EQ(14, TextBackButton(kLanguageEnglish).GetLength());
}

// Each caption is its word plus a fixed arrow and padding. The two firmware captions are built
// from page titles 3 and 4, not from a word of their own.
TEST(CommonWords, CaptionsKeepTheirArrowsAndSpacingInEveryLanguage) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    EXPECT_EQ(TextNext(language) + L"        >  ", TextNextButton(language)) << language;
    EXPECT_EQ(L"  <       " + TextBack(language), TextBackButton(language)) << language;
    EXPECT_EQ(TextNewDevice(language) + L"  >  ", TextNewDeviceButton(language)) << language;
    EXPECT_EQ(L"  <  " + TextPageTitle(3, language), TextToFirmwareUpdateButton(language)) << language;
    EXPECT_EQ(TextPageTitle(4, language) + L"  >  ", TextToFirmwareRestoreButton(language)) << language;
    EXPECT_EQ(TextUpdate(language), TextUpdateButton(language)) << language;
    EXPECT_EQ(TextRestore(language), TextRestoreButton(language)) << language;

    // The save question must name the page 5 title and hold no '%', so no format placeholder is
    // left in it.
    const CString question = MessageTextSaveSettingChanges(language);
    EXPECT_NE(-1, question.Find(TextPageTitle(5, language))) << language;
    EXPECT_EQ(-1, question.Find(L'%')) << language;
  }
}

TEST(CommonWords, TextsTheLanguagesShareStayAsTheyAre) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    // Korean is the one language whose OK differs from the English; the check after the loop
    // proves it really differs.
    if (language != kLanguageKorean) {
      EXPECT_EQ(CString(L"OK"), TextOk(language)) << language;
    }
    EXPECT_EQ(TextProductName(0), TextProductName(language)) << language;
    EXPECT_EQ(TextCopyright(0), TextCopyright(language)) << language;
  }
  EXPECT_NE(CString(L"OK"), TextOk(kLanguageKorean));
  // Czech and Polish keep the English MORE SETTINGS, while German has its own text.
  EXPECT_EQ(CString(L"MORE SETTINGS"), TextMoreSettings(kLanguageCzech));
  EXPECT_EQ(CString(L"MORE SETTINGS"), TextMoreSettings(kLanguagePolish));
  EXPECT_NE(CString(L"MORE SETTINGS"), TextMoreSettings(kLanguageGerman));

  const CString copyright = TextCopyright(0);
  EXPECT_EQ(-1, copyright.Find(L'\n'));
  EXPECT_NE(-1, copyright.Find(L"VARLO Helmets"));
}

TEST(CommonWords, PageTitlesCoverSevenPagesAndOnlyThem) {
  const wchar_t* const english[] = {L"WELCOME", L"DEVICE RECOGNITION", L"FIRMWARE UPDATE", L"FIRMWARE RESTORE",
                                    L"DEVICE SETTING", L"DEVICE SETTING", L"DEVICE SETTING"};
  // Titles are indexed from 1, so page n is english[n - 1].
  for (int page = 1; page <= 7; ++page) EXPECT_EQ(CString(english[page - 1]), TextPageTitle(page, 0)) << page;
  // The range runs from -1 to kUiLanguageCount, so out-of-range languages are covered as well.
  for (int language = -1; language <= kUiLanguageCount; ++language) {
    // Pages outside 1 to 7 give the same untranslated English text in every language.
    for (int page : {0, 8, -1, 100}) {
      EXPECT_EQ(CString(L"MODE NOT AVAILABLE"), TextPageTitle(page, language)) << page << "/" << language;
    }
    // Pages 6 and 7 follow page 5 in every language, not only in English.
    EXPECT_EQ(TextPageTitle(5, language), TextPageTitle(6, language)) << language;
    EXPECT_EQ(TextPageTitle(5, language), TextPageTitle(7, language)) << language;
  }
  // Shows that the equality holds for a translated title, not just for the English fallback.
  EXPECT_EQ(CString(L"GERÄTEEINSTELLUNGEN"), TextPageTitle(6, kLanguageGerman));
}

TEST(CommonWords, DateFormatsDifferInOrderAndSeparator) {
  // There are three field orders (month first, day first, year first), and the separator is either
  // '/' or '.'. The time part is the same everywhere.
  const wchar_t* const formats[kUiLanguageCount] = {
      L"%m/%d/%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%d.%m.%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%Y/%m/%d %H:%M:%S",
      L"%Y.%m.%d %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S",
      L"%m/%d/%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S"};
  for (int language = 0; language < kUiLanguageCount; ++language) {
    EXPECT_EQ(CString(formats[language]), TextDateTimeFormat(language)) << language;
  }
  // Index 13 falls back to the English format, like the out-of-range indexes in the getter test.
  EXPECT_EQ(TextDateTimeFormat(0), TextDateTimeFormat(13));

  // A stamp written to a file has its fields at fixed positions.
  std::tm when{};
  // tm_year counts years from 1900, and tm_mon starts at 0, so 2 is March. The stamp is 7 March
  // 2024 at 09:05:01.
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;
  when.tm_mday = 7;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_sec = 1;
  wchar_t stamp[32] = {};
  // wcsftime returns 0 when the result does not fit in the 32 characters, so an overflow stops the
  // test here.
  ASSERT_NE(0u, std::wcsftime(stamp, 32, TextFileDateTimeFormat(), &when));
  // Single-digit fields come out zero-padded, so the month always sits at characters 0-1, the day
  // at 3-4 and the year at 6-9, whatever the interface language.
  EXPECT_STREQ(L"03/07/2024 09:05:01", stamp);
}

// A control in a pop-up at a non-negative screen position; the band is the
// pop-up's area.
class RowPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pop-up is 300 by 205 pixels, and its screen rectangle becomes the band.
    ASSERT_TRUE(m_parent.CreateEx(0, L"Window", L"", WS_POPUP, CRect(100, 40, 400, 245), nullptr, 0));
    m_parent.GetWindowRect(&m_band);
  }
  void TearDown() override {
    m_control.DestroyWindow();
    m_parent.DestroyWindow();
  }
  // Subtracting the band's top-left corner gives the control's place inside the band, independent
  // of where the pop-up sits on screen.
  CRect ControlInBand() const {
    RECT w{};
    m_control.GetWindowRect(&w);
    return CRect(w.left - m_band.left, w.top - m_band.top, w.right - m_band.left, w.bottom - m_band.top);
  }

  CWnd m_parent;
  CWnd m_control;
  RECT m_band{};
};

TEST_F(RowPlacement, CentresTheControlInItsRowWithAtLeastEightRows) {
  ASSERT_EQ(205, m_band.bottom - m_band.top);
  ASSERT_TRUE(m_control.Create(L"Static", L"", WS_CHILD, CRect(12, 150, 92, 170), &m_parent, 1));
  // 6.5 rows count as 8: pitch 24.375, slack 4.375, row 1 at 5 + 24.375 + 2.1875.
  PlaceControlInRow(m_band, 6.5f, 5, 1.0f, &m_control);
  // 31.5625 gives 31, so the position is cut down rather than rounded, and the height stays 20
  // (bottom 51). The x edges stay as they were created.
  EXPECT_EQ(CRect(12, 31, 92, 51), ControlInBand());

  // Ten rows are taken as they are: pitch 19.5, shorter than the control.
  PlaceControlInRow(m_band, 10.0f, 5, 3.0f, &m_control);
  // Row 3 starts at 5 + 3 × 19.5 = 63.5, cut to 63. There is no centring offset because the
  // 20-pixel control does not fit in the 19.5 pitch.
  EXPECT_EQ(CRect(12, 63, 92, 83), ControlInBand());
}

TEST_F(RowPlacement, PutsATallerControlAtItsRowsTop) {
  ASSERT_TRUE(m_control.Create(L"Static", L"", WS_CHILD, CRect(0, 0, 50, 40), &m_parent, 1));
  // (205 − 2 × 5) / 8 = 24.375. Row 2 starts at 5 + 48.75 = 53.75, cut to 53, and the 40-pixel
  // control ends at 93.
  PlaceControlInRow(m_band, 8.0f, 5, 2.0f, &m_control);  // pitch 24.375, no slack
  EXPECT_EQ(CRect(0, 53, 50, 93), ControlInBand());
}

}  // namespace
