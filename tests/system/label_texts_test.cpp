/*
 * Checks the interface's label text tables: each table that LabelTextTables lists holds its
 * choices for every interface language, the English rows read exactly, some rows repeat fixed
 * words instead of translating, translations keep trademarked names, brackets and digits, and the
 * voice-prompt lookups stay inside their table. A table stores its entries row by row per
 * language, so entry language * choices + choice holds that language's choice, and one empty entry
 * follows the last. The tests read tables both by that flat index and through At, Joined and the
 * choice-list helpers, and check that the two ways agree.
 */
#include "tests/system/help_text_checks.h"
#include "text/label_texts.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

// All thirteen interface languages by index, for rows that must hold in each.
const std::vector<int> kAllLanguages{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// The seven rows that show English words on the ESS rows and Simple Mode.
const std::vector<int> kEnglishEssRows{kLanguageJapanese, kLanguageKorean,  kLanguageRussian, kLanguageChinese,
                                       kLanguageFinnish,  kLanguageCzech, kLanguagePolish};

// The conversion letters of a text's % placeholders, in order ("%%" is none).
TEST(LabelTextsTest, EveryTableHoldsItsChoicesInEveryLanguage) {
  // The list must name exactly 39 tables, each only once.
  const std::vector<NamedTextTable> tables = LabelTextTables();
  ASSERT_EQ(tables.size(), 39u);
  std::set<std::string> names;
  for (const NamedTextTable& named : tables) {
    SCOPED_TRACE(named.name);
    EXPECT_TRUE(names.insert(named.name).second) << "listed twice";
    const TextTable& table = *named.table;
    // The table's own choice count must match the listed one, and its size must be one row of
    // choices per language.
    ASSERT_EQ(table.ChoiceCount(), named.choices);
    ASSERT_EQ(table.Size(), kUiLanguageCount * named.choices);
    // Reading at Size() gives the empty entry past the last row.
    EXPECT_TRUE(table[table.Size()].IsEmpty());
    for (int language = 0; language < kUiLanguageCount; ++language) {
      for (int choice = 0; choice < named.choices; ++choice) {
        SCOPED_TRACE(testing::Message() << "language " << language << ", choice " << choice);
        const CString& english = table[choice];
        const CString& text = table[language * named.choices + choice];
        // The flat index must reach the same object as At, not only an equal text.
        EXPECT_EQ(&text, &table.At(language, choice));
        // Every choice with an English text needs a text in every language; an empty English
        // choice leaves its translations free.
        if (!english.IsEmpty()) {
          EXPECT_FALSE(text.IsEmpty());
        }
      }
    }
  }
}

// The English rows are what the grid, the backup list and the header show,
// and what the rows and combo rules are matched against.
TEST(LabelTextsTest, EnglishRowsAreExact) {
  struct Case {
    const TextTable* table;
    // For a row of several choices, the cases give the English choices joined by line feeds, as
    // Joined returns them.
    const wchar_t* english;  // choices joined by line feeds
  };
  const Case cases[] = {
      {&g_textSmartVolumeControl, L"Smart Volume Control"},
      {&g_textFmStationGuide, L"FM Station Guide"},
      {&g_textHdVoice, L"HD Voice"},
      {&g_textAudioSourcePriority, L"Audio Source Priority"},
      {&g_textIntercom, L"Intercom"},
      {&g_textMusic, L"Music"},
      {&g_textBackgroundAudio, L"Audio Veilmix™"},
      {&g_textIntercomAudioMix, L"Bluetooth Intercom Audio Tandrel™"},
      {&g_textBackgroundAudioVolumeManagement, L"Audio Veilmix Volume Management"},
      {&g_textAutoOnOff, L"Auto On-Off"},
      {&g_textAutoOff, L"AUTO OFF"},
      {&g_textAutomaticPowerOff, L"Automatic Power Off"},
      {&g_textSimpleMode, L"Simple Mode"},
      {&g_textMeshReachOut, L"Zedo Reach-Out"},
      {&g_textGuestMode, L"Guest Mode"},
      {&g_textVoiceCommand, L"Voice Command"},
      {&g_textVoiceAssistant, L"Voice Assistant"},
      {&g_textBackgroundVolume, L"Background Volume"},
      {&g_textVolume, L"Volume"},
      {&g_textMicSensitivity2, L"Microphone sensitivity"},
      {&g_textHeadsetLanguage, L"Headset Language"},
      {&g_textUnitLanguage, L"Unit Language"},
      {&g_textLanguage, L"Language"},
      {&g_textChannelSetting, L"Channel Setting"},
      {&g_textChannel, L"Channel"},
      {&g_textEssConfiguration, L"ESS Configuration"},
      {&g_textEssLight, L"ESS LIGHT"},
      {&g_textHeadlightAndEss, L"Headlight + ESS"},
      {&g_textFlashingLightAndEss, L"Flashing light + ESS"},
      {&g_textDisabledFunction, L"Disabled function."},
      {&g_textEssSensitivity, L"ESS Sensitivity"},
      {&g_textLevels, L"Level 1\nLevel 2\nLevel 3\nLevel 4\nLevel 5\nLevel 6\nLevel 7\nLevel 8\nLevel 9\nLevel 10"},
      {&g_textChannels1To9, L"CH 1 (Common)\nCH 2\nCH 3\nCH 4\nCH 5\nCH 6\nCH 7\nCH 8\nCH 9"},
      {&g_textVoicePromptLanguages,
       L"English\nFrench\nSpanish\nItalian\nGerman\nDutch\nRussian\nChinese\nKorean\nJapanese\nFinnish\nCzech\n"
       L"Brazilian Portuguese\nDanish\nNorwegian\nSwedish\nPolish\nTurkish\nHungarian\nEuropean Portuguese\n"
       L"Hebrew\nGreek\nSlovene\nHindi"},
      {&g_textTitleNoDevice, L"No device"},
      {&g_textTitleRecognized, L"recognized"},
      {&g_textTitleFirmware, L"Firmware"},
      {&g_textTitleManagement, L"Management"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.table->Joined(kLanguageEnglish), CString(c.english));
}

// Rows that show the same words as other rows instead of a translation; every
// other row has a text of its own.
TEST(LabelTextsTest, RowsThatKeepFixedWords) {
  // Each case names the languages whose text must equal the kept text (the given one, or the
  // English choice when null) and requires every other language to differ from it.
  struct Case {
    const char* name;
    const TextTable* table;
    int choice;
    std::vector<int> rows;
    const wchar_t* text;  // null: the English text
  };
  const std::vector<int> dutch{kLanguageDutch};
  const Case cases[] = {
      {"Veilmix", &g_textBackgroundAudio, 0, kAllLanguages, nullptr},
      {"Auto On-Off", &g_textAutoOnOff, 0, kAllLanguages, nullptr},
      {"navigation interrupt", &g_textNavigationInterrupt, 0, kAllLanguages, nullptr},
      {"Slovene", &g_textVoicePromptLanguages, 22, kAllLanguages, L"Slovene"},
      {"HD Voice", &g_textHdVoice, 0,
       {kLanguageEnglish, kLanguageGerman, kLanguageItalian, kLanguageKorean, kLanguageRussian, kLanguageChinese},
       nullptr},
      {"AUTO OFF", &g_textAutoOff, 0, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}, nullptr},
      {"Automatic Power Off", &g_textAutomaticPowerOff, 0, {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}, nullptr},
      {"Simple Mode", &g_textSimpleMode, 0, {0, 4, 5, 8, 9, 10, 11, 12}, nullptr},
      {"Voice Assistant", &g_textVoiceAssistant, 0, {kLanguageEnglish, kLanguageFinnish}, nullptr},
      {"ESS Sensitivity", &g_textEssSensitivity, 0, {0, 4, 5, 8, 9, 10, 11, 12}, nullptr},
      {"ESS Configuration", &g_textEssConfiguration, 0, kEnglishEssRows, L"ESS STATUS"},
      {"ESS LIGHT", &g_textEssLight, 0, kEnglishEssRows, L"ESS ON"},
      {"Headlight + ESS", &g_textHeadlightAndEss, 0, kEnglishEssRows, L"Position Light + ESS ON"},
      {"Flashing light + ESS", &g_textFlashingLightAndEss, 0, kEnglishEssRows, L"Fog Light + ESS ON"},
      {"Disabled function.", &g_textDisabledFunction, 0, kEnglishEssRows, L"ESS OFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CString kept = c.text ? CString(c.text) : c.table->At(kLanguageEnglish, c.choice);
    const std::set<int> rows(c.rows.begin(), c.rows.end());
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const CString& text = c.table->At(language, c.choice);
      if (rows.count(language)) {
        EXPECT_EQ(text, kept) << "language " << language;
      } else {
        EXPECT_NE(text, kept) << "language " << language << " should have its own text";
      }
    }
  }
  // Channels after the first read "CH n" alike in every language, n being the index plus one;
  // channel 1 carries a bracketed word and is checked in the next test.
  for (int channel = 1; channel < kChannelCount; ++channel) {
    const CString english = CString::Formatted(L"CH %d", channel + 1);
    for (int language : kAllLanguages) EXPECT_EQ(g_textChannels1To9.At(language, channel), english);
  }
}

TEST(LabelTextsTest, TranslationsKeepTrademarksBracketsAndDigits) {
  for (int language : kAllLanguages) {
    SCOPED_TRACE(testing::Message() << "language " << language);
    // The trademarked names must appear unchanged inside each language's text.
    EXPECT_NE(g_textIntercomAudioMix.At(language, 0).Find(L"Audio Tandrel™"), -1);
    EXPECT_NE(g_textBackgroundAudioVolumeManagement.At(language, 0).Find(L"Audio Veilmix"), -1);
    EXPECT_NE(g_textMeshReachOut.At(language, 0).Find(L"Zedo"), -1);
    const CString common = g_textChannels1To9.At(language, 0);
    // Channel 1 keeps "CH 1 (" and the closing bracket; "CH 1 (" and ")" make 7 characters, so a
    // length above 7 needs a word between them.
    EXPECT_EQ(common.Left(6), CString(L"CH 1 ("));
    EXPECT_EQ(common.Right(1), CString(L")"));
    EXPECT_GT(common.GetLength(), 7);
    // Every level names its number in digits, before the word in Korean and
    // Chinese and after it elsewhere.
    const bool numberFirst = language == kLanguageKorean || language == kLanguageChinese;
    for (int level = 0; level < kLevelCount; ++level) {
      const CString text = g_textLevels.At(language, level);
      const CString number = CString::Formatted(L"%d", level + 1);
      // Digits are read from the front for number-first languages, otherwise from the end by
      // reversing, taking the leading digits and reversing back; for "Level 10" that gives "10".
      const CString digits = numberFirst ? text.SpanIncluding(L"0123456789")
                                         : CString(text).MakeReverse().SpanIncluding(L"0123456789").MakeReverse();
      EXPECT_EQ(digits, number) << text.ToUtf8();
      // The text must hold more than its digits, so a bare number fails.
      EXPECT_GT(text.GetLength(), digits.GetLength()) << text.ToUtf8();
    }
  }
}

TEST(LabelTextsTest, ChoiceListsReadInTheirReadersOrder) {
  // 312 entries are 13 languages of 24 choices, so 12 * kVoicePromptLanguageCount + 23 and index
  // 311 both reach the last language's last choice, which reads "Hindi".
  EXPECT_EQ(g_textVoicePromptLanguages[12 * kVoicePromptLanguageCount + 23], g_textVoicePromptLanguages.At(12, 23));
  EXPECT_EQ(g_textVoicePromptLanguages.Size(), 312);
  EXPECT_EQ(g_textVoicePromptLanguages[311], CString(L"Hindi"));
  EXPECT_EQ(g_textVoicePromptLanguages.At(kLanguageEnglish, 22), CString(L"Slovene"));
  // Device codes follow their own order, not the interface's.
  EXPECT_EQ(g_textVoicePromptLanguages.At(kLanguageGerman, 2), CString(L"Spanisch"));
  EXPECT_EQ(g_textVoicePromptLanguages.At(kLanguageGerman, 4), CString(L"Deutsch"));

  // Five-level and ten-level rows.
  EXPECT_EQ(CString(g_textLevels.Joined(kLanguageEnglish)).Left(39), CString(L"Level 1\nLevel 2\nLevel 3\nLevel 4\nLevel 5"));
  EXPECT_EQ(g_textLevels.At(kLanguageEnglish, 9), CString(L"Level 10"));
  // The row has ten levels; choice 10 reads empty.
  EXPECT_TRUE(g_textLevels.At(kLanguageEnglish, 10).IsEmpty());

  // The grid's channel row builds its choices as "%s %d" from the word.
  for (int channel = 1; channel <= 9; ++channel) {
    EXPECT_EQ(CString::Formatted(L"%s %d", g_textChannel.At(kLanguageEnglish, 0), channel),
              CString::Formatted(L"Channel %d", channel));
  }

  // The helper lists the given codes in the order given, each read from the choice list of the
  // interface language, joined by line feeds: 0, 3, 1, 4, 2, 5, 16, 22 read English, Italian,
  // French, German, Spanish, Dutch, Polish, Slovene.
  const int languageRow[] = {0, 3, 1, 4, 2, 5, 16, 22};
  EXPECT_EQ(TextVoicePromptLanguageChoices(languageRow, kLanguageEnglish),
            CString(L"English\nItalian\nFrench\nGerman\nSpanish\nDutch\nPolish\nSlovene"));
  const int twoChoices[] = {0, 7};
  EXPECT_EQ(TextVoicePromptLanguageChoices(twoChoices, kLanguageFrench), CString(L"Anglais\nChinois"));
}

// Codes read from a device reach 65535; a code with no entry gives nothing.
TEST(LabelTextsTest, VoicePromptLanguageLookupStaysInsideTheTable) {
  // Code 23 is the last code with an entry.
  EXPECT_EQ(TextVoicePromptLanguage(23, kLanguageEnglish), CString(L"Hindi"));
  EXPECT_EQ(TextVoicePromptLanguage(23, kLanguageJapanese), CString(L"ヒンディー語"));
  EXPECT_EQ(TextVoicePromptLanguage(0, kLanguagePolish), CString(L"Angielski"));
  // 24, -1 and 65535 fall outside the 24 entries and give an empty text in every language.
  for (int code : {24, -1, 65535}) {
    for (int language : kAllLanguages) {
      EXPECT_TRUE(TextVoicePromptLanguage(code, language).IsEmpty()) << code << " in " << language;
    }
  }
  // An interface language outside 0..12 reads English.
  EXPECT_EQ(TextVoicePromptLanguage(1, 13), CString(L"French"));
  EXPECT_EQ(TextVoicePromptLanguage(1, -1), CString(L"French"));
  // An unknown code in a list leaves an empty line in its place rather than being dropped.
  const int withUnknown[] = {1, 65535, 2};
  EXPECT_EQ(TextVoicePromptLanguageChoices(withUnknown, kLanguageEnglish), CString(L"French\n\nSpanish"));
}

TEST(LabelTextsTest, HeaderWordsSplitEachLanguagesPhrase) {
  // The two header words joined by a space give the English phrase.
  EXPECT_EQ(g_textTitleNoDevice.At(kLanguageEnglish, 0) + L" " + g_textTitleRecognized.At(kLanguageEnglish, 0),
            CString(L"No device recognized"));
  EXPECT_EQ(g_textTitleFirmware.At(kLanguageEnglish, 0) + L" " + g_textTitleManagement.At(kLanguageEnglish, 0),
            CString(L"Firmware Management"));
  // German breaks its compound after a hyphen.
  EXPECT_EQ(g_textTitleFirmware.At(kLanguageGerman, 0) + g_textTitleManagement.At(kLanguageGerman, 0),
            CString(L"Firmware-Verwaltung"));
  // French, Italian and Spanish name the management on the first line.
  EXPECT_EQ(g_textTitleFirmware.At(kLanguageFrench, 0), CString(L"Gestion"));
  EXPECT_EQ(g_textTitleFirmware.At(kLanguageItalian, 0), CString(L"Gestione"));
  EXPECT_EQ(g_textTitleFirmware.At(kLanguageSpanish, 0), CString(L"Gestión"));
  // In every language the two words of each header phrase differ.
  for (int language : kAllLanguages) {
    EXPECT_NE(g_textTitleFirmware.At(language, 0), g_textTitleManagement.At(language, 0)) << language;
    EXPECT_NE(g_textTitleNoDevice.At(language, 0), g_textTitleRecognized.At(language, 0)) << language;
  }
}

}  // namespace
