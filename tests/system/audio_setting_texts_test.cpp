/*
 * Checks the audio-setting text tables that AudioSettingTextTables returns and the choice lists
 * built on them. Each table is a language-major array holding its choices for every UI language in
 * turn; it is read by flat index, by At(language, choice) or by Joined. The tests pin the table
 * count, non-empty texts without stray blanks, the exact English strings, and the exact places
 * where a translation may equal English. They also check that no text holds an ellipsis, that
 * partner entries name their brand and model, and that equalizer and speaker lists give their
 * options in order. A stored choice outside its list falls back to choice 0.
 */
#include "tests/system/help_text_checks.h"
#include "text/audio_setting_texts.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Looks a table up by name in a static copy built on the first call; an unknown name throws, so a
// misspelt name in kEnglish fails the test instead of reading nothing.
const NamedTextTable& Table(const std::string& name) {
  static const std::vector<NamedTextTable> tables = AudioSettingTextTables();
  const auto it = std::find_if(tables.begin(), tables.end(), [&](const NamedTextTable& t) { return name == t.name; });
  if (it == tables.end()) throw std::runtime_error("no table " + name);
  return *it;
}

// The conversion characters of a text's % placeholders, in order ("%%" is none).
// The English texts readers and files rely on, choice 0 first.
struct EnglishTexts {
  // Table name as AudioSettingTextTables lists it, matched by Table.
  const char* table;
  // Expected English text of each choice, in choice order.
  std::vector<const wchar_t*> choices;
};
// One entry per table, 40 in all, which the first test checks against the table count.
const std::vector<EnglishTexts> kEnglish = {
    {"g_textLowMediumHigh", {L"Low", L"Medium", L"High"}},
    {"g_textRadioRegions", {L"Worldwide", L"Americas", L"Asia", L"Australia", L"Europe", L"Japan"}},
    {"g_textDate", {L"Date"}},
    {"g_textVoxIntercom", {L"VOX Intercom"}},
    {"g_textVoxPhone", {L"VOX Phone"}},
    {"g_textEdrLong", {L"EDR (Enhanced Data Rate)"}},
    {"g_textVoicePrompt", {L"Voice Prompt"}},
    {"g_textAdaptiveLight", {L"Adaptive Light"}},
    {"g_textPacketLossConcealment", {L"PLC (Packet Loss Concealment)"}},
    {"g_textHighQualityA2dp", {L"High Quality A2DP"}},
    {"g_textMicrophoneBoosting", {L"Microphone Boosting"}},
    {"g_textSidetone", {L"Sidetone"}},
    {"g_textNoiseReduction", {L"Hushmark Control™"}},
    {"g_textWhiteLedAlwaysOn", {L"White LED Always On"}},
    {"g_textAutoGainControl", {L"Auto Gain Control"}},
    {"g_textRadioTransmitGain", {L"Radio Transmit Gain"}},
    {"g_textAudioChannelTimeout", {L"Audio Channel Timeout"}},
    {"g_textAudioBoost", {L"Audio Boost"}},
    {"g_textHdSpeakerAccessory", {L"HD Speaker Accessory"}},
    {"g_textPartnerMicrophone", {L"Sonavik Mic"}},
    {"g_textSpeakers", {L"Speakers"}},
    {"g_textAutoStartRecording", {L"Auto-start Recording"}},
    {"g_textAudioEqualizer", {L"Audio Equalizer"}},
    {"g_textBasicSpeakers", {L"Basic Speakers"}},
    {"g_textZoltaHdSpeakers", {L"Zolta HD Speakers"}},
    {"g_textPartnerSpeakers", {L"Sonavik Speakers"}},
    {"g_textPartnerSpeakersA", {L"Sonavik - Arc Speakers"}},
    {"g_textPartnerSpeakersB", {L"Sonavik - Pulse Speakers"}},
    {"g_textPartnerSpeakersC", {L"Sonavik - Vista Speakers"}},
    {"g_textMotorcycleAudioSpeakers", {L"KTR RS-200 Audio"}},
    {"g_textOff", {L"Off"}},
    {"g_textEqBalance", {L"Balance"}},
    {"g_textEqBassBoost", {L"Bass Boost"}},
    {"g_textEqMidBoost", {L"Mid Boost"}},
    {"g_textEqTrebleBoost", {L"Treble Boost"}},
    {"g_textEqMusicBalance", {L"Music Balance"}},
    {"g_textEqMusicEnhanced", {L"Music Enhanced"}},
    {"g_textEqVoice", {L"Voice"}},
    {"g_textEqBassBoostB", {L"Bass Boost"}},
    {"g_textEqTrebleBoostB", {L"Treble Boost"}},
};

// Where a language shows exactly the English text: the texts fixed so, and
// words that the language happens to spell as English does. Everywhere else
// an English text would be an untranslated stand-in.
struct SameAsEnglish {
  const char* table;
  int choice;
  // Languages whose text at this choice equals English; every other non-English language must
  // differ from it.
  std::vector<int> languages;
};
// Every language index except 0, which is English.
const std::vector<int> kAllTranslations = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::vector<SameAsEnglish> kSameAsEnglish = {
    {"g_textNoiseReduction", 0, kAllTranslations},
    {"g_textMotorcycleAudioSpeakers", 0, kAllTranslations},
    {"g_textPacketLossConcealment", 0, {kLanguageGerman, kLanguageItalian, kLanguageFinnish}},
    {"g_textHighQualityA2dp", 0, {kLanguagePolish}},
    {"g_textSidetone", 0, {kLanguageItalian}},
    {"g_textEqBalance", 0, {kLanguageFrench, kLanguageGerman, kLanguageSpanish}},
    {"g_textEqBassBoost", 0, {kLanguageGerman}},
    {"g_textEqMidBoost", 0, {kLanguageGerman}},
    {"g_textEqTrebleBoost", 0, {kLanguageGerman}},
    {"g_textEqBassBoostB", 0, {kLanguageDutch}},
    {"g_textEqTrebleBoostB", 0, {kLanguageDutch}},
    // Same spelling in the language itself.
    {"g_textDate", 0, {kLanguageFrench}},
    {"g_textRadioRegions", 2, {kLanguageItalian, kLanguageSpanish}},
    {"g_textRadioRegions", 3, {kLanguageItalian, kLanguageSpanish, kLanguageFinnish, kLanguagePolish}},
    {"g_textRadioRegions", 4, {kLanguageFrench}},
    {"g_textRadioRegions", 5, {kLanguageGerman, kLanguageDutch}},
};

TEST(AudioSettingTextsTest, EveryTableHasItsChoicesInEveryLanguage) {
  const std::vector<NamedTextTable> tables = AudioSettingTextTables();
  // There must be exactly 40 tables, and kEnglish must list each of them.
  ASSERT_EQ(tables.size(), 40u);
  ASSERT_EQ(kEnglish.size(), tables.size());
  std::set<std::string> names;
  std::set<const TextTable*> objects;
  for (const NamedTextTable& t : tables) {
    SCOPED_TRACE(t.name);
    names.insert(t.name);
    objects.insert(t.table);
    // choices is the declared count; the table must agree with it and hold exactly one text per
    // language and choice.
    ASSERT_EQ(t.table->ChoiceCount(), t.choices);
    ASSERT_EQ(t.table->Size(), kUiLanguageCount * t.choices);
    for (int language = 0; language < kUiLanguageCount; ++language) {
      for (int choice = 0; choice < t.choices; ++choice) {
        // Language-major indexing: language * choices + choice.
        const CString& text = (*t.table)[language * t.choices + choice];
        SCOPED_TRACE(testing::Message() << "language " << language << " choice " << choice << ": " << text.ToUtf8());
        EXPECT_FALSE(text.IsEmpty());
        // Trimming a copy leaves the length unchanged only when the text has no leading or
        // trailing blanks.
        EXPECT_EQ(text.GetLength(), CString(text).Trim().GetLength()) << "stray blanks";
      }
    }
  }
  // Set sizes equal to the table count prove that no two entries share a name or a table object.
  EXPECT_EQ(names.size(), tables.size());
  EXPECT_EQ(objects.size(), tables.size());
}

TEST(AudioSettingTextsTest, EnglishTextsAreExact) {
  for (const EnglishTexts& e : kEnglish) {
    SCOPED_TRACE(e.table);
    const NamedTextTable& t = Table(e.table);
    // The expected list must have as many entries as the table has choices, so a missing or extra
    // choice fails before the texts are compared.
    ASSERT_EQ(static_cast<int>(e.choices.size()), t.choices);
    for (int choice = 0; choice < t.choices; ++choice)
      EXPECT_STREQ(t.table->At(kLanguageEnglish, choice), e.choices[static_cast<std::size_t>(choice)]);
  }
}

TEST(AudioSettingTextsTest, TextsEqualEnglishExactlyWhereFixedOrSpelledAlike) {
  // Keys are (table name, (choice, language)), so each comparison below asks in one lookup whether
  // equality is allowed there.
  std::set<std::pair<std::string, std::pair<int, int>>> expected;  // table, choice, language
  for (const SameAsEnglish& s : kSameAsEnglish)
    for (int language : s.languages) expected.insert({s.table, {s.choice, language}});
  for (const NamedTextTable& t : AudioSettingTextTables()) {
    for (int choice = 0; choice < t.choices; ++choice) {
      // Starts at 1 so English is never compared with itself.
      for (int language = 1; language < kUiLanguageCount; ++language) {
        const bool same = t.table->At(language, choice) == t.table->At(kLanguageEnglish, choice);
        // Both directions fail: an unlisted match reads as a text left in English, and a listed
        // mismatch as a wrong kSameAsEnglish entry.
        EXPECT_EQ(same, expected.count({t.name, {choice, language}}) == 1)
            << t.name << " choice " << choice << " language " << language << ": "
            << t.table->At(language, choice).ToUtf8();
      }
    }
  }
  // The trade-marked name keeps its sign everywhere.
  for (int language = 0; language < kUiLanguageCount; ++language)
    EXPECT_STREQ(g_textNoiseReduction[language], L"Hushmark Control™");
}

// Every text is whole: the settings grid's columns and the fixed rows'
// label column take what their texts need.
TEST(AudioSettingTextsTest, NoTextIsStoredShortened) {
  for (const NamedTextTable& t : AudioSettingTextTables()) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      for (int choice = 0; choice < t.choices; ++choice) {
        const CString& text = t.table->At(language, choice);
        // An ellipsis inside a stored text counts as shortened; Find returns -1 when it is absent.
        EXPECT_EQ(text.Find(L"..."), -1) << t.name << " language " << language << ": " << text.ToUtf8();
      }
    }
  }
}

TEST(AudioSettingTextsTest, SecondListBoostsCarryTheirOwnTranslations) {
  // Returns the languages where two one-choice tables differ, indexed directly because each has
  // one text per language.
  const auto differing = [](const TextTable& a, const TextTable& b) {
    std::set<int> languages;
    for (int language = 0; language < kUiLanguageCount; ++language)
      if (a[language] != b[language]) languages.insert(language);
    return languages;
  };
  // The second list's bass boost differs from the standard one only in German, Dutch and Finnish,
  // and its treble boost only in French, German, Dutch and Finnish.
  EXPECT_EQ(differing(g_textEqBassBoostB, g_textEqBassBoost),
            (std::set<int>{kLanguageGerman, kLanguageDutch, kLanguageFinnish}));
  EXPECT_EQ(differing(g_textEqTrebleBoostB, g_textEqTrebleBoost),
            (std::set<int>{kLanguageFrench, kLanguageGerman, kLanguageDutch, kLanguageFinnish}));
}

TEST(AudioSettingTextsTest, PartnerEntriesNameTheBrandAndTheirModel) {
  const struct {
    const TextTable* table;
    // Null for entries that name only the brand; otherwise a model word the text must contain.
    const wchar_t* model;
  } kPartner[] = {{&g_textPartnerMicrophone, nullptr},
                  {&g_textPartnerSpeakers, nullptr},
                  {&g_textPartnerSpeakersA, L"Arc"},
                  {&g_textPartnerSpeakersB, L"Pulse"},
                  {&g_textPartnerSpeakersC, L"Vista"}};
  for (const auto& p : kPartner) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const CString& text = (*p.table)[language];
      EXPECT_NE(text.Find(L"Sonavik"), -1) << text.ToUtf8();
      if (p.model) {
        // Model entries start with the brand followed by " - " at position 0 in every language.
        EXPECT_EQ(text.Find(L"Sonavik - "), 0) << text.ToUtf8();
        EXPECT_NE(text.Find(p.model), -1) << text.ToUtf8();
      }
    }
  }
}

TEST(AudioSettingTextsTest, ListTablesReadLanguageMajor) {
  // Six regions per language, so the flat index is language * 6 + region.
  EXPECT_STREQ(g_textRadioRegions[kLanguageEnglish * 6 + 5], L"Japan");
  EXPECT_STREQ(g_textRadioRegions.At(kLanguageFrench, 5), L"Japon");
  EXPECT_EQ(g_textRadioRegions.Joined(kLanguageEnglish), L"Worldwide\nAmericas\nAsia\nAustralia\nEurope\nJapan");
  // The 39th and last string of the level words is Polish "High".
  EXPECT_EQ(g_textLowMediumHigh[kLanguagePolish * 3 + 2], g_textLowMediumHigh.At(kLanguagePolish, 2));
  // With three choices per language, index 38 = 12 * 3 + 2 is the last entry, which puts Polish at
  // language 12.
  EXPECT_STREQ(g_textLowMediumHigh[38], L"Wysoki");
  // Index 39 is past the end and reads as an empty text instead of failing.
  EXPECT_TRUE(g_textLowMediumHigh[39].IsEmpty());
  // A region number beyond the list reads nothing rather than past the table.
  EXPECT_TRUE(g_textRadioRegions.At(kLanguageEnglish, 6).IsEmpty());
}

TEST(AudioSettingTextsTest, ChoiceListsOfferTheirOptionsInOrder) {
  // JoinedChoices joins a list's choice texts with newlines, in list order.
  EXPECT_EQ(JoinedChoices(kEqualizerStandardList, kLanguageEnglish), L"Off\nBalance\nBass Boost\nMid Boost\nTreble Boost");
  EXPECT_EQ(JoinedChoices(kEqualizerMusicList, kLanguageEnglish),
            L"Music Balance\nMusic Enhanced\nVoice\nBass Boost\nTreble Boost");
  // In German the two lists' bass boosts read differently; the music list has its own.
  EXPECT_STREQ(EqualizerChoiceText(kEqualizerStandardList, 2, kLanguageGerman), L"Bass Boost");
  EXPECT_EQ(EqualizerChoiceText(kEqualizerMusicList, 3, kLanguageGerman), g_textEqBassBoostB[kLanguageGerman]);
  EXPECT_EQ(JoinedChoices(kSpeakersBasicMotorcycle, kLanguageEnglish), L"Basic Speakers\nKTR RS-200 Audio");
  EXPECT_EQ(JoinedChoices(kSpeakersBasicMotorcycleZolta, kLanguageEnglish),
            L"Basic Speakers\nKTR RS-200 Audio\nZolta HD Speakers");
  EXPECT_EQ(JoinedChoices(kSpeakersZoltaPartner, kLanguageEnglish), L"Zolta HD Speakers\nSonavik Speakers");
  EXPECT_EQ(JoinedChoices(kSpeakersPartnerModels, kLanguageEnglish),
            L"Sonavik - Arc Speakers\nSonavik - Pulse Speakers\nSonavik - Vista Speakers");
  // In Japanese the brand names stay in Latin letters and only the word for speakers is
  // translated.
  EXPECT_EQ(JoinedChoices(kSpeakersZoltaPartner, kLanguageJapanese), L"Zolta HDスピーカー\nSonavikスピーカー");
}

TEST(AudioSettingTextsTest, StoredEqualizerChoiceOutsideTheListShowsChoiceZero) {
  const struct {
    int choice;
    const wchar_t* standard;
    const wchar_t* music;
  } kCases[] = {
      {0, L"Off", L"Music Balance"},  // the music list has no "Off"
      {4, L"Treble Boost", L"Treble Boost"},
      {5, L"Off", L"Music Balance"},
      {7, L"Off", L"Music Balance"},
      {-1, L"Off", L"Music Balance"},
  };
  // Both lists hold choices 0 to 4: 0 and 4 keep their own texts, and 5, 7 and -1 fall back to
  // each list's choice 0.
  for (const auto& c : kCases) {
    EXPECT_STREQ(EqualizerChoiceText(kEqualizerStandardList, c.choice, kLanguageEnglish), c.standard) << c.choice;
    EXPECT_STREQ(EqualizerChoiceText(kEqualizerMusicList, c.choice, kLanguageEnglish), c.music) << c.choice;
  }
  // The fallback also holds in Czech: choice 9 gives the music list's Czech choice 0.
  EXPECT_STREQ(EqualizerChoiceText(kEqualizerMusicList, 9, kLanguageCzech), L"Hudba vyvážená");
  // An empty list has no choice 0 to fall back to, so it yields an empty text.
  EXPECT_TRUE(EqualizerChoiceText(TextChoiceList{}, 0, kLanguageEnglish).IsEmpty());
}

}  // namespace
