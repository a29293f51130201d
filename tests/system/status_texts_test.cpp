// Status-line headings, job reasons and message-box texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <map>
#include <string>

#include "model/product_catalogue.h"
#include "tests/system/text_placeholders.h"
#include "text/common_words.h"
#include "text/status_texts.h"
#include "text/support_contact.h"

namespace status_texts_test {

// Headings, reasons and message texts are joined into one list, in that order, so the tests below
// cover every status text in a single loop.
std::vector<NamedTranslations> AllStatusTexts() {
  std::vector<NamedTranslations> all = StatusHeadingTexts();
  for (const auto& list : {StatusReasonTexts(), StatusMessageTexts()}) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// A text's placeholders, joined by blanks: "%%s %s".
std::string Placeholders(const std::wstring& text) {
  // text_checks::Placeholders gives each placeholder in order and they are joined with single
  // blanks. "%%s %s" thus means an escaped placeholder followed by a live one.
  std::string out;
  for (const std::wstring& placeholder : text_checks::Placeholders(text)) {
    out += (out.empty() ? "" : " ") + CString(placeholder.c_str()).ToUtf8();
  }
  return out;
}

// Every text with placeholders; all others have none.
const std::map<std::string, std::string> kExpectedPlaceholders = {
    {"StatusTextReady/page 1", "%s"},
    {"StatusTextReady", "%s"},
    {"StatusTextReady/without backup", "%%s %s"},
    {"StatusTextSucceeded/page 1", "%s %s"},
    {"StatusTextSucceeded/page 2", "%s"},
    {"StatusTextFirmwareNotForModel", "%s"},
    {"StatusTextPressButton", "%s"},
    {"StatusTextPressRestoreAfterLanguage", "%s"},
    {"MessageTextHoldButton", "%s"},
    {"MessageTextHoldTwoButtons", "%s %s"},
    {"MessageTextBackupFileFailed", "%s %s %s %s %s"},
};

// Translations keep these, as every text does (translations_test.cpp).
TEST(StatusTexts, EnglishTextsHoldThePlaceholdersTheirCallersFill) {
  // A text missing from the map must have no placeholder at all, so adding one to an unlisted text
  // fails here. Only English is compared; the other languages are checked elsewhere.
  for (const NamedTranslations& named : AllStatusTexts()) {
    const auto expected = kExpectedPlaceholders.find(named.name);
    const std::string english = expected == kExpectedPlaceholders.end() ? "" : expected->second;
    EXPECT_EQ(english, Placeholders((*named.text)[kLanguageEnglish])) << named.name;
  }
}

TEST(StatusTexts, TranslationsKeepTheirStructure) {
  struct Rule {
    const char* name;
    const wchar_t* contains;  // in every language, exactly once
  };
  const Rule rules[] = {
      {"StatusTextPressButton", L"[%s]"},
      {"MessageTextBackupFileFailed", L"[%s]"},
      {"MessageTextBackupFileFailed", L"{web}"},
  };
  // Sentences that end with their own full stop.
  const std::vector<std::string> fullStops = {"StatusTextReady/page 1",      "StatusTextInProgress/page 1",
                                              "StatusTextInProgress/page 2", "StatusTextInProgress/page 3",
                                              "StatusTextInProgress/page 4", "StatusTextInProgress/pages 5-7",
                                              "StatusTextCheckSdCard"};
  // Every language of every status text is checked against the rules by name; a name may carry
  // several rules.
  for (const NamedTranslations& named : AllStatusTexts()) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const std::wstring text = (*named.text)[static_cast<std::size_t>(language)];
      for (const Rule& rule : rules) {
        if (named.name != std::string(rule.name)) continue;
        const auto at = text.find(rule.contains);
        EXPECT_NE(std::wstring::npos, at) << named.name << " in " << language;
        // Searching again from just past the first hit must find nothing, which enforces the
        // "exactly once" rule.
        EXPECT_EQ(std::wstring::npos, text.find(rule.contains, at + 1)) << named.name << " in " << language;
      }
      if (std::find(fullStops.begin(), fullStops.end(), named.name) != fullStops.end()) {
        // An ideographic full stop also counts, so languages written that way pass.
        EXPECT_TRUE(text.ends_with(L".") || text.ends_with(L"。")) << named.name << " in " << language;
      }
    }
  }
  // The not-connected message has exactly two line breaks, one after each sentence, and ends with
  // a break in every language.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    const std::wstring notConnected = MessageTextDeviceNotConnected(language).GetString();
    EXPECT_EQ(2, std::count(notConnected.begin(), notConnected.end(), L'\n')) << language;
    EXPECT_TRUE(notConnected.ends_with(L"\n")) << language;
    // The Korean text leaves the model out.
    const bool namesModel = CString(StatusTextFirmwareVersionUnsupported(language)).Find(L"NQ5V VAV") >= 0;
    EXPECT_EQ(language != kLanguageKorean, namesModel) << language;
  }
}

TEST(StatusTexts, EnglishTextsAreExact) {
  struct Case {
    CString (*getter)(int);
    const wchar_t* english;
  };
  const Case cases[] = {
      {StatusTextCannotOpenUsb, L"Cannot open USB"},
      {StatusTextFirmwareManagementMode, L"Firmware management mode"},
      {StatusTextCheckSdCard, L"Check your SD Card."},
      {StatusTextNotRecognizedDevice, L"Not the recognized device"},
      {StatusTextCannotGetStatus, L"Cannot get status"},
      {StatusTextFirmwareCorrupted, L"Firmware corrupted"},
      {StatusTextCannotGetDevice, L"Cannot get device"},
      {StatusTextCannotConnectToServer, L"Cannot connect to the server"},
      {StatusTextFailedToDownloadLatestFirmware, L"Failed to download latest firmware"},
      {StatusTextCannotOpenFile, L"Cannot open file"},
      {StatusTextUsbNotMatch, L"USB not match"},
      {StatusTextCannotUpdateFirmware, L"Cannot update firmware"},
      {StatusTextTryAgain, L"Try again"},
      {StatusTextCameraFirmwareUpdateFailed, L"Camera firmware update failed"},
      {StatusTextFirmwareVersionUnsupported,
       L"Firmware version is not supported by the NQ5V VAV. Update to the latest version of NQ5V VAV firmware."},
      {StatusTextCannotMakeBackupFirmware, L"Cannot make backup firmware"},
      {StatusTextNoBackupFirmware, L"NO backup firmware"},
      {StatusTextNoBackupFirmwareOnServer, L"No backup firmware on the server"},
      {StatusTextCheckingFirmware, L"Checking firmware"},
      {StatusTextCheckingBackupFirmware, L"Checking backup firmware"},
      {StatusTextWithoutBackupFirmware, L"without backup firmware"},
      {StatusTextAboutToMakeBackupFirmware, L"about to make backup firmware"},
      {StatusTextAboutToDownloadLatestFirmware, L"about to download latest firmware"},
      {StatusTextAboutToDownloadBackupFirmware, L"about to download backup firmware"},
      {StatusTextPressButton, L"Press the [%s] button"},
      {StatusTextPressUpdateButton, L"Press the [UPDATE] button"},
      {StatusTextPressRestoreButton, L"Press the [RESTORE] button"},
      {StatusTextPressRestoreAfterLanguage, L"Press the [RESTORE] button after selecting voice prompt language"},
      {MessageTextDeviceNotConnected,
       L"Recognized device is not connected or is not the same as the connected device.\nSelect appropriate device.\n"},
  };
  for (const Case& c : cases) {
    // Languages 0, 13 and -1 must all give the same English text for each getter.
    for (int language : {0, 13, -1}) EXPECT_EQ(CString(c.english), c.getter(language)) << language;
  }
}

// Page 1's succeeded text keeps two placeholders and page 2's one, while page 1 has no failed
// heading. Page 7 shares page 5's texts.
TEST(StatusTexts, PageHeadingsInEnglish) {
  struct Case {
    int page;
    const wchar_t* ready;
    const wchar_t* inProgress;
    const wchar_t* succeeded;
    const wchar_t* failed;
  };
  const Case cases[] = {
      {1, L"Press NEXT to proceed.", L"On selecting device.", L"%s selected. %s", L""},
      {2, L"Ready for DEVICE RECOGNITION", L"On recognizing device.", L"Device recognized successfully. %s",
       L"Failed to recognize device"},
      {3, L"Ready for FIRMWARE UPDATE", L"On updating firmware.", L"Firmware updated successfully",
       L"Failed to update firmware"},
      {4, L"Ready for FIRMWARE RESTORE", L"On restoring firmware.", L"Firmware restored successfully",
       L"Failed to restore firmware"},
      {5, L"Ready for DEVICE SETTING", L"On saving device setting.", L"Device setting saved successfully",
       L"Failed to save device setting"},
      {7, L"Ready for DEVICE SETTING", L"On saving device setting.", L"Device setting saved successfully",
       L"Failed to save device setting"},
  };
  for (const Case& c : cases) {
    // The headings checked here must not change with usbStatus, including one with the 0x8000 bit
    // set.
    for (int usbStatus : {0, 0x3300, 0x8000 | 0x3300}) {
      // Pages 3 and 4 are skipped for the ready heading because their ready text depends on
      // usbStatus, as the next test shows.
      if (c.page != 3 && c.page != 4) {
        EXPECT_EQ(CString(c.ready), StatusTextReady(c.page, usbStatus, 0)) << c.page;
      }
      EXPECT_EQ(CString(c.inProgress), StatusTextInProgress(c.page, usbStatus, 0)) << c.page;
      EXPECT_EQ(CString(c.succeeded), StatusTextSucceeded(c.page, usbStatus, 0)) << c.page;
      EXPECT_EQ(CString(c.failed), StatusTextFailed(c.page, usbStatus, 0)) << c.page;
    }
  }
}

// The warning appears only on pages 3 and 4 and only when usbStatus is at least 0x8000 as a signed
// int. So 0x8000 and 0xFFFF warn, while 0x7FFF, -1 and 0xFFFF8000, which is negative, do not.
TEST(StatusTexts, ReadyWarnsOfTheMissingBackupOnlyInManagementMode) {
  struct Case {
    int page;
    int usbStatus;
    const wchar_t* english;
  };
  const Case cases[] = {
      {3, 0x8000, L"Ready for FIRMWARE UPDATE. Cannot make backup firmware"},
      {4, 0xFFFF, L"Ready for FIRMWARE RESTORE. Cannot make backup firmware"},
      {3, 0x7FFF, L"Ready for FIRMWARE UPDATE"},
      {3, -1, L"Ready for FIRMWARE UPDATE"},  // negative values count as below 0x8000
      {4, static_cast<int>(0xFFFF8000u), L"Ready for FIRMWARE RESTORE"},
      {2, 0x8000, L"Ready for DEVICE RECOGNITION"},
      {6, 0x8000, L"Ready for DEVICE SETTING"},
  };
  for (const Case& c : cases) EXPECT_EQ(CString(c.english), StatusTextReady(c.page, c.usbStatus, 0)) << c.usbStatus;

  // Both formatting steps leave no placeholder behind in any language.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    for (int page = 2; page <= 7; ++page) {
      const CString ready = StatusTextReady(page, 0x8000, language);
      EXPECT_GE(ready.Find(TextPageTitle(page, language)), 0) << page << " in " << language;
      EXPECT_EQ(page == 3 || page == 4, ready.Find(StatusTextCannotMakeBackupFirmware(language)) >= 0)
          << page << " in " << language;
      EXPECT_LT(ready.Find(L'%'), 0) << page << " in " << language;
    }
    // Page 1 ignores usbStatus, names the NEXT button's text and never shows its own page title.
    const CString first = StatusTextReady(1, 0, language);
    EXPECT_EQ(first, StatusTextReady(1, 0x8000, language));
    EXPECT_GE(first.Find(TextNext(language)), 0) << language;
    EXPECT_LT(first.Find(TextPageTitle(1, language)), 0) << language;
  }
}

TEST(StatusTexts, PagesOutsideTheWizardHaveNoHeading) {
  // Page numbers 0, 8 and -1 give empty headings for every language index from -1 up to
  // kUiLanguageCount, and page 1 has no failed heading in any of them.
  for (int language = -1; language <= kUiLanguageCount; ++language) {
    for (int page : {0, 8, -1}) {
      EXPECT_TRUE(StatusTextReady(page, 0x8000, language).IsEmpty()) << page;
      EXPECT_TRUE(StatusTextInProgress(page, 0, language).IsEmpty()) << page;
      EXPECT_TRUE(StatusTextSucceeded(page, 0, language).IsEmpty()) << page;
      EXPECT_TRUE(StatusTextFailed(page, 0, language).IsEmpty()) << page;
    }
    EXPECT_TRUE(StatusTextFailed(1, 0, language).IsEmpty());
  }
}

TEST(StatusTexts, FirmwareNotForModelNamesTheProduct) {
  // Product ids with no model name give just the prefix, with nothing after it.
  EXPECT_EQ(CString(L"Firmware not for "), StatusTextFirmwareNotForModel(0xABCD, 0));
  EXPECT_EQ(CString(L"Firmware not for "), StatusTextFirmwareNotForModel(-1, 0));
  CString name;
  GetModelName(name, 0x3300, FALSE);
  ASSERT_FALSE(name.IsEmpty());
  // For 0x3300 the English text is the prefix followed by the name from GetModelName. In Japanese
  // the name only has to appear somewhere, since word order may differ.
  EXPECT_EQ(CString(L"Firmware not for ") + name, StatusTextFirmwareNotForModel(0x3300, 0));
  EXPECT_GE(StatusTextFirmwareNotForModel(0x3300, kLanguageJapanese).Find(name), 0);
}

TEST(StatusTexts, InstructionsNameTheActionButtonInEveryLanguage) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    // Each instruction names its button with the button word in square brackets, as the button
    // itself is labelled in that language.
    EXPECT_GE(StatusTextPressUpdateButton(language).Find(L"[" + TextUpdate(language) + L"]"), 0) << language;
    const CString restore = StatusTextPressRestoreButton(language);
    EXPECT_GE(restore.Find(L"[" + TextRestore(language) + L"]"), 0) << language;
    // The instruction given after choosing a language contains the whole plain RESTORE
    // instruction.
    EXPECT_GE(StatusTextPressRestoreAfterLanguage(language).Find(restore), 0) << language;
  }
}

TEST(MessageTexts, HoldButtonsByProduct) {
  using Control = CString (*)(int);
  struct Case {
    int productId;
    Control one;
    Control first;
    Control second;
  };
  // Unknown ids, -1 and 0x2010 with 0x8000 set all get the jog dial and phone buttons.
  const Case cases[] = {
      {0x3300, TextMinusButton, TextJogDial, TextPhoneButton},  // one list names it, the other does not
      {0x2010, TextMinusButton, TextPlusButton, TextMinusButton},
      {0x5623, TextMinusButton, TextPlusButton, TextMinusButton},
      {0x5526, TextMinusButton, TextCenterButton, TextPlusButton},
      {0x6114, TextMinusButton, TextCenterButton, TextPlusButton},
      {0x5560, TextMinusButton, TextJogDial, TextPhoneButton},
      {0x4112, TextCenterButton, TextCenterButton, TextPlusButton},
      {0x4D50, TextCenterButton, TextCenterButton, TextPlusButton},
      {0x4040, TextLButton, TextLButton, TextRButton},
      {0x5210, TextPairingButton, TextPttButton, TextPairingButton},
      {0x3310, TextPhoneButton, TextJogDial, TextPhoneButton},
      {0x8000 | 0x2010, TextPhoneButton, TextJogDial, TextPhoneButton},
      {-1, TextPhoneButton, TextJogDial, TextPhoneButton},
  };
  for (const Case& c : cases) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const CString one = MessageTextHoldButton(c.productId, language);
      EXPECT_GE(one.Find(c.one(language)), 0) << std::hex << c.productId << " in " << language;
      const CString two = MessageTextHoldTwoButtons(c.productId, language);
      const int first = two.Find(c.first(language));
      EXPECT_GE(first, 0) << std::hex << c.productId << " in " << language;
      // The second button is searched for only after the end of the first one, so the two must
      // appear in this order.
      EXPECT_GT(two.Find(c.second(language), first + c.first(language).GetLength()), first)
          << std::hex << c.productId << " in " << language;
      // Both button names are filled in, so no '%' is left in any language.
      EXPECT_LT(two.Find(L'%'), 0);
    }
  }
  // The exact English texts for 0x3300 pin the wording.
  EXPECT_EQ(CString(L"Press and hold the [-] Button until this message disappears."), MessageTextHoldButton(0x3300, 0));
  EXPECT_EQ(CString(L"Press and hold the Jog Dial and Phone Button until this message disappears."),
            MessageTextHoldTwoButtons(0x3300, 0));
}

TEST(MessageTexts, BackupFailurePointsToTheSupportSite) {
  // The English text is built around kSupportWebAddress, and languages 0 and 13 must both give it
  // unchanged.
  const CString english = CString(L"Creating a backup file for FIRMWARE RESTORE has failed. For FIRMWARE RESTORE, "
                                  L"download the previous firmware file from ") +
                          kSupportWebAddress +
                          L", and update the file manually using the Device Manager's FIRMWARE UPDATE. To continue, "
                          L"click the [OK] button below.";
  EXPECT_EQ(english, MessageTextBackupFileFailed(0));
  EXPECT_EQ(english, MessageTextBackupFileFailed(13));

  // French, German and Spanish have their own support page, which still begins with the shared
  // address; every other language uses the address itself.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    const CString page = SupportWebPage(language);
    const bool ownPage =
        language == kLanguageFrench || language == kLanguageGerman || language == kLanguageSpanish;
    EXPECT_EQ(ownPage, page != kSupportWebAddress) << language;
    EXPECT_EQ(0, page.Find(kSupportWebAddress)) << language;
    // In every language the message holds the support page, the [OK] button and the titles of
    // pages 4 and 3, with no {web} marker or '%' left unfilled.
    const CString text = MessageTextBackupFileFailed(language);
    EXPECT_GE(text.Find(page), 0) << language;
    EXPECT_GE(text.Find(L"[" + TextOk(language) + L"]"), 0) << language;
    EXPECT_GE(text.Find(TextPageTitle(4, language)), 0) << language;
    EXPECT_GE(text.Find(TextPageTitle(3, language)), 0) << language;
    EXPECT_LT(text.Find(L"{web}"), 0) << language;
    EXPECT_LT(text.Find(L'%'), 0) << language;
  }
}

}  // namespace status_texts_test
