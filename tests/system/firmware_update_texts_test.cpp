// The FIRMWARE UPDATE page's texts and the new-firmware prompt's: exact
// English, real translations, and the shape every language keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/system/help_text_checks.h"
#include "text/common_words.h"
#include "text/firmware_update_texts.h"

namespace {

using Getter = CString (*)(int language);

using help_checks::CountOf;

// The lines of a text; a closing line feed ends the last line.
std::vector<std::wstring> Lines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t from = 0;
  // The loop stops once from reaches the end, so a closing line feed adds no empty last line:
  // "a\nb\n" gives {"a", "b"}, while "a\n\nb" keeps its empty middle line and an empty text gives
  // no lines at all.
  while (from < text.size()) {
    const std::size_t end = text.find(L'\n', from);
    // No further line feed: the rest of the text is the last line.
    if (end == std::wstring::npos) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

// Width in half-width cells: CJK, kana, Hangul and full-width forms take two.
int CellWidth(const std::wstring& text) {
  int width = 0;
  for (wchar_t c : text) {
    // Each wchar_t is measured on its own, so a width is a sum of code units: "ブラウズ..." is four
    // katakana at two cells and three dots at one, 11 cells.
    const bool wide = (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xFF00 && c <= 0xFF60);
    width += wide ? 2 : 1;
  }
  return width;
}

TEST(FirmwareUpdateTexts, EnglishTextsAreExactAndServeEveryLanguageOutsideOneToTwelve) {
  struct Case {
    const char* name;
    Getter getter;
    const wchar_t* english;
  };
  const Case cases[] = {
      {"TextBrowseButton", TextBrowseButton, L"Browse..."},
      {"TextDownloadButton", TextDownloadButton, L"Download..."},
      {"TextFirmwareToUpdate", TextFirmwareToUpdate, L"Firmware To Update"},
      {"TextLatestVersion", TextLatestVersion, L"Latest Version"},
      {"TextPressUpdateHint", TextPressUpdateHint, L"Press [UPDATE] to proceed with the firmware update."},
      {"TextVoicePromptHint", TextVoicePromptHint,
       L"1. To change the language of the voice prompt, click on the drop down\n"
       L"    menu to select your desired voice prompt language.\n"
       L"2. Press [DOWNLOAD] to download the firmware for your desired voice\n"
       L"    prompt language to your computer.\n"
       L"3. Press [UPDATE] to proceed with the firmware update."},
      {"MessageTextPairAgain", MessageTextPairAgain,
       L"It is strongly recommended to clear the existing pairing information from the phone and to perform a "
       L"Bluetooth pairing again. You need to reconfigure the device setting again according to your original "
       L"setting."},
      {"MessageTextCameraReconnect", MessageTextCameraReconnect,
       L"1. Disconnect the USB cable from the LUMAK.\n2. Wait until the LUMAK completes update and powers off.\n"
       L"3. Connect USB cable to the LUMAK and then power on it.\n4. Press [OK] button.\n"},
      {"MessageTextPowerCycle", MessageTextPowerCycle, L"%s.\nPower off and power on KJ2T to apply new firmware."},
      {"MessageTextNewFirmware", MessageTextNewFirmware,
       L"New firmware is now available.\nWould you like to download it from the server and update onto it?"},
      {"TextCurrentVersion", TextCurrentVersion, L"Current version: v"},
      {"TextNewVersion", TextNewVersion, L"New version: v"},
  };
  for (const Case& c : cases) {
    // Language 0 and the two indexes just outside 0 to kUiLanguageCount - 1 must all yield the
    // exact English text, so an out-of-range language never reaches past a translation table.
    for (int language : {0, -1, kUiLanguageCount}) {
      EXPECT_EQ(std::wstring(c.english), c.getter(language).str()) << c.name << " with " << language;
    }
  }
  // The filter takes no language and keeps its closing bar.
  EXPECT_EQ(std::wstring(L"Firmware Files(*.img)|"), TextFirmwareFilesFilter().str());
}

TEST(FirmwareUpdateTexts, EveryLanguageHasItsOwnTextWithTheEnglishNames) {
  // Every registered text must differ from English in each language from 1 on, and must hold each
  // product name as often as English does; the camera message names LUMAK three times, so every
  // translation must too.
  for (const NamedTranslations& named : FirmwareUpdateTexts()) {
    const std::wstring english = (*named.text)[kLanguageEnglish];
    for (int language = 1; language < kUiLanguageCount; ++language) {
      const std::wstring text = (*named.text)[static_cast<std::size_t>(language)];
      EXPECT_NE(english, text) << named.name << " in " << language;
      // Product names are never translated.
      for (const wchar_t* name : {L"LUMAK", L"KJ2T", L"Bluetooth"}) {
        EXPECT_EQ(CountOf(english, name), CountOf(text, name)) << named.name << " " << name << " in " << language;
      }
    }
  }
}

TEST(FirmwareUpdateTexts, HintsNameTheLanguagesButtonsAndKeepTheirSteps) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    SCOPED_TRACE(language);
    // The UPDATE caption in brackets must appear exactly once in the press hint of the same
    // language.
    const std::wstring update = (L"[" + TextUpdate(language) + L"]").str();
    const std::wstring press = TextPressUpdateHint(language).str();
    EXPECT_EQ(1, CountOf(press, update));

    // Steps 1 and 2 may go on in lines indented by four; step 3 is the
    // press-update hint, on one line.
    const std::wstring hint = TextVoicePromptHint(language).str();
    // Step 3 must be exactly the press hint and must end the text, so the two texts cannot drift
    // apart.
    EXPECT_TRUE(hint.ends_with(L"\n3. " + press));
    const std::vector<std::wstring> lines = Lines(hint);
    // A line beginning "n. " must be the next step in order; any other line must be a continuation
    // indented by exactly four spaces under step 1 or 2, so a "3. " before "2. " fails as an
    // unindented line.
    int step = 0;
    for (const std::wstring& line : lines) {
      const std::wstring next = std::to_wstring(step + 1) + L". ";
      if (line.starts_with(next)) {
        ++step;
      } else {
        EXPECT_TRUE(line.starts_with(L"    ") && line[4] != L' ' && step >= 1 && step <= 2) << "\"" << line << "\"";
      }
      // No line of the hint may be wider than 76 half-width cells.
      EXPECT_LE(CellWidth(line), 76) << "\"" << line << "\"";
    }
    EXPECT_EQ(3, step);
    // [DOWNLOAD] is the Download button's caption in capitals, without dots.
    CString download = TextDownloadButton(language);
    ASSERT_TRUE(download.str().ends_with(L"..."));
    // The bracketed name is the caption without its dots, in capitals: "Download..." becomes
    // "[DOWNLOAD]".
    download = download.Left(download.GetLength() - 3);
    download.MakeUpper();
    // Step 2 runs from its "\n2. " up to "\n3. ", so its continuation lines count too, and the
    // bracketed name must occur there once.
    const std::wstring step2 = hint.substr(hint.find(L"\n2. "), hint.find(L"\n3. ") - hint.find(L"\n2. "));
    EXPECT_EQ(1, CountOf(step2, (L"[" + download + L"]").str())) << download.str();

    // Four numbered lines, each ending in a line feed; the last names OK.
    const std::wstring camera = MessageTextCameraReconnect(language).str();
    const std::vector<std::wstring> cameraLines = Lines(camera);
    // Lines drops the closing line feed, so together these two checks mean exactly four line feeds
    // with nothing after the last.
    EXPECT_TRUE(camera.ends_with(L"\n"));
    ASSERT_EQ(4u, cameraLines.size());
    for (std::size_t i = 0; i < cameraLines.size(); ++i) {
      EXPECT_TRUE(cameraLines[i].starts_with(std::to_wstring(i + 1) + L". ")) << "\"" << cameraLines[i] << "\"";
    }
    // Only the fourth step may name the bracketed OK caption, and only once.
    EXPECT_EQ(1, CountOf(cameraLines[3], (L"[" + TextOk(language) + L"]").str()));
  }
}

TEST(FirmwareUpdateTexts, MessagesAndLabelsKeepTheirShapeInEveryLanguage) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    SCOPED_TRACE(language);
    // The caller's sentence comes first and is closed here.
    const std::wstring powerCycle = MessageTextPowerCycle(language).str();
    EXPECT_TRUE(powerCycle.starts_with(L"%s.\n"));
    // A single percent sign means the format takes exactly one argument and holds no other
    // specifier.
    EXPECT_EQ(1, CountOf(powerCycle, L"%"));

    const std::wstring question = MessageTextNewFirmware(language).str();
    // One line feed, not at either end, makes exactly two non-empty lines.
    EXPECT_EQ(1, CountOf(question, L"\n"));
    EXPECT_FALSE(question.starts_with(L"\n") || question.ends_with(L"\n"));

    // A version number follows directly.
    EXPECT_TRUE(TextCurrentVersion(language).str().ends_with(L"v"));
    EXPECT_TRUE(TextNewVersion(language).str().ends_with(L"v"));

    // About 100 pixels of bold 10-point text: a dozen Latin letters or six
    // CJK ones, and the dots.
    for (Getter button : {TextBrowseButton, TextDownloadButton}) {
      const std::wstring caption = button(language).str();
      EXPECT_TRUE(caption.ends_with(L"...")) << caption;
      // A limit of 15 cells fits "Download..." at 11, or six wide characters and the dots at
      // exactly 15.
      EXPECT_LE(CellWidth(caption), 15) << caption;
    }
  }
}

}  // namespace
