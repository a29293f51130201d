// Help texts of the device settings, second group: structure in every
// language, the languages that show English, the names shared with the
// setting tables and the first group, and the texts that repeat one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tests/system/help_text_checks.h"
#include "text/audio_setting_texts.h"
#include "text/help_texts_1.h"
#include "text/help_texts_2.h"
#include "text/label_texts.h"
#include "text/radio_feature_texts.h"

namespace help_texts_2_test {

using namespace help_checks;

// Japanese, Korean, Russian, Chinese and Finnish add a default line.
constexpr Counts kDefaultLineInFive{0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0};

// Keys must match the group's source names exactly. No entry has a nullptr first line, so the
// group holds no notes, and every entry leaves placeholders at none. The short VOX text shows
// English in languages 11 and 12 and has one extra line wherever kDefaultLineInFive has a 1; the
// plain audio mix and navigation interrupt texts show English in the seven languages outside the
// five translations.
const std::map<std::string, TextExpectation>& ExpectedTexts() {
  static const std::map<std::string, TextExpectation> expected = {
      {"HelpTextVoxSensitivityShort", {L"[VOX Sensitivity]", {11, 12}, kNone, kDefaultLineInFive}},
      {"HelpTextVoxSensitivityHighMediumLow", {L"[VOX Sensitivity]", {}}},
      {"HelpTextMeshVoxSensitivity", {L"[Zedo Intercom Vox Sensitivity (Default: 3)]", {}}},
      {"HelpTextAudioMixPlain", {L"[Audio Tandrel]", kEnglishOutsideFiveTranslations}},
      {"HelpTextAudioMixWithRadio", {L"[Audio Tandrel™]", {}}},
      {"HelpTextAudioMixMusicOnly", {L"[Audio Tandrel™]", {}}},
      {"HelpTextIntercomAudioMix", {L"[Bluetooth Intercom Audio Tandrel™]", {}}},
      {"HelpTextBackgroundAudioSensitivityWithRadio", {L"[Intercom-audio Veilmix Sensitivity]", {}}},
      {"HelpTextBackgroundAudioSensitivityMusicOnly", {L"[Intercom-audio Veilmix Sensitivity]", {}}},
      {"HelpTextBackgroundVolume", {L"[Background Volume]", {}}},
      {"HelpTextBackgroundAudioWithRadio", {L"[Audio Veilmix™]", {}}},
      {"HelpTextBackgroundAudio", {L"[Audio Veilmix™]", {}}},
      {"HelpTextBackgroundAudioVolumeManagementWithRadio", {L"[Audio Veilmix Volume Management]", {}}},
      {"HelpTextBackgroundAudioVolumeManagement", {L"[Audio Veilmix Volume Management]", {}}},
      {"HelpTextAudioSourcePriority", {L"[Audio Source Priority]", {}}},
      {"HelpTextNavigationInterrupt", {L"[NavCue Interrupt™]", kEnglishOutsideFiveTranslations}},
      {"HelpTextAudioBoostVolume", {L"[Audio Boost]", {}}},
      {"HelpTextAudioBoostWithEqualizer", {L"[Audio Boost]", {}}},
      {"HelpTextSmartVolumeControl", {L"[Smart Volume Control]", {}}},
      {"HelpTextEqualizer", {L"[Audio Equalizer]", {}}},
      {"HelpTextEqualizerMusicPresets", {L"[Audio Equalizer]", {}}},
      {"HelpTextEqualizerMusicPresetsShort", {L"[Audio Equalizer]", {}}},
      {"HelpTextHdSpeakerAccessory", {L"[HD Speaker Accessory]", {}}},
      {"HelpTextSpeakers", {L"[Speakers]", {}}},
      {"HelpTextVoicePrompt", {L"[Voice Prompt]", {}}},
      {"HelpTextLanguage", {L"[Language]", {}}},
      {"HelpTextUnitLanguage", {L"[Unit Language]", {}}},
      {"HelpTextHeadsetLanguage", {L"[Headset Language]", {}}},
  };
  // A reference to the function-local static, valid for the whole run.
  return expected;
}

// Every text of this group has a getter taking only the language, so unlike the first group no
// lambdas or skipped names are needed; the coverage and getter tests share this map.
const Getters& GettersByName() {
  static const Getters getters = {
      {"HelpTextVoxSensitivityShort", help::HelpTextVoxSensitivityShort},
      {"HelpTextVoxSensitivityHighMediumLow", help::HelpTextVoxSensitivityHighMediumLow},
      {"HelpTextMeshVoxSensitivity", help::HelpTextMeshVoxSensitivity},
      {"HelpTextAudioMixPlain", help::HelpTextAudioMixPlain},
      {"HelpTextAudioMixWithRadio", help::HelpTextAudioMixWithRadio},
      {"HelpTextAudioMixMusicOnly", help::HelpTextAudioMixMusicOnly},
      {"HelpTextIntercomAudioMix", help::HelpTextIntercomAudioMix},
      {"HelpTextBackgroundAudioSensitivityWithRadio", help::HelpTextBackgroundAudioSensitivityWithRadio},
      {"HelpTextBackgroundAudioSensitivityMusicOnly", help::HelpTextBackgroundAudioSensitivityMusicOnly},
      {"HelpTextBackgroundVolume", help::HelpTextBackgroundVolume},
      {"HelpTextBackgroundAudioWithRadio", help::HelpTextBackgroundAudioWithRadio},
      {"HelpTextBackgroundAudio", help::HelpTextBackgroundAudio},
      {"HelpTextBackgroundAudioVolumeManagementWithRadio", help::HelpTextBackgroundAudioVolumeManagementWithRadio},
      {"HelpTextBackgroundAudioVolumeManagement", help::HelpTextBackgroundAudioVolumeManagement},
      {"HelpTextAudioSourcePriority", help::HelpTextAudioSourcePriority},
      {"HelpTextNavigationInterrupt", help::HelpTextNavigationInterrupt},
      {"HelpTextAudioBoostVolume", help::HelpTextAudioBoostVolume},
      {"HelpTextAudioBoostWithEqualizer", help::HelpTextAudioBoostWithEqualizer},
      {"HelpTextSmartVolumeControl", help::HelpTextSmartVolumeControl},
      {"HelpTextEqualizer", help::HelpTextEqualizer},
      {"HelpTextEqualizerMusicPresets", help::HelpTextEqualizerMusicPresets},
      {"HelpTextEqualizerMusicPresetsShort", help::HelpTextEqualizerMusicPresetsShort},
      {"HelpTextHdSpeakerAccessory", help::HelpTextHdSpeakerAccessory},
      {"HelpTextSpeakers", help::HelpTextSpeakers},
      {"HelpTextVoicePrompt", help::HelpTextVoicePrompt},
      {"HelpTextLanguage", help::HelpTextLanguage},
      {"HelpTextUnitLanguage", help::HelpTextUnitLanguage},
      {"HelpTextHeadsetLanguage", help::HelpTextHeadsetLanguage},
  };
  return getters;
}

// Calls the getter and turns its CString into a std::wstring for the string helpers.
std::wstring Text(Getter getter, int language) { return getter(language).str(); }

// Passing the getters also requires one getter per source name and as many getters as texts.
TEST(HelpTexts2, EveryTextHasItsExpectationAndGetter) {
  const Getters& getters = GettersByName();
  CheckEveryTextHasItsExpectation(help::HelpTexts2(), ExpectedTexts(), &getters);
}

// No text of this group takes a value; Japanese, Korean, Russian, Chinese and
// Finnish give one text a line more than English.
TEST(HelpTexts2, StructureHoldsInEveryLanguage) {
  // notesAllowed stays false, so any source flagged as a note fails; names shortened with "..."
  // still pass.
  CheckStructure(help::HelpTexts2(), ExpectedTexts(), {.lineFeeds = LineFeeds::kAsInEnglish});
}

TEST(HelpTexts2, GettersReadTheirTextWithEnglishOutsideTheLanguages) {
  // No names are skipped, so every getter must also give its language-0 text for 13, -1 and 1000.
  CheckGettersReadTheirTexts(help::HelpTexts2(), GettersByName());
}

// A formatting caller gets every text back unchanged, whatever it passes.
TEST(HelpTexts2, FormattingLeavesTheTextsUnchanged) {
  // The structure check allows no '%' in this group, so Format has nothing to fill; the two values
  // passed are surplus and each text must come back as written.
  for (const help::HelpTextSource& source : help::HelpTexts2()) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const wchar_t* text = TextOf(source, language);
      CString bare;
      bare.Format(text);
      CString withValues;
      withValues.Format(text, L"<A>", L"<B>");
      EXPECT_EQ(std::wstring(text), bare.str()) << Where(source, language);
      EXPECT_EQ(std::wstring(text), withValues.str()) << Where(source, language);
    }
  }
}

// The name in brackets is the grid's label of the setting in that language.
TEST(HelpTexts2, NamesInBracketsAreTheSettingLabels) {
  // englishIn lists the languages whose label is read in English, matching where the help text
  // itself shows the English name.
  struct Case {
    Getter getter;
    const TextTable* label;
    std::vector<int> englishIn;
  };
  // The navigation interrupt entry lists no English languages even though its text shows English
  // in seven, since its name is the same mark in every language, as the shared-names test
  // requires. The mesh VOX text is left out and checked below because its name goes on past the
  // label.
  const Case cases[] = {
      {help::HelpTextVoxSensitivityShort, &g_textVoxSensitivity, {11, 12}},
      {help::HelpTextVoxSensitivityHighMediumLow, &g_textVoxSensitivity, {}},
      {help::HelpTextAudioMixPlain, &g_textAudioMixPlain, kEnglishOutsideFiveTranslations},
      {help::HelpTextIntercomAudioMix, &g_textIntercomAudioMix, {}},
      {help::HelpTextBackgroundVolume, &g_textBackgroundVolume, {}},
      {help::HelpTextBackgroundAudioWithRadio, &g_textBackgroundAudio, {}},
      {help::HelpTextBackgroundAudio, &g_textBackgroundAudio, {}},
      {help::HelpTextBackgroundAudioVolumeManagementWithRadio, &g_textBackgroundAudioVolumeManagement, {}},
      {help::HelpTextBackgroundAudioVolumeManagement, &g_textBackgroundAudioVolumeManagement, {}},
      {help::HelpTextAudioSourcePriority, &g_textAudioSourcePriority, {}},
      {help::HelpTextNavigationInterrupt, &g_textNavigationInterrupt, {}},
      {help::HelpTextSmartVolumeControl, &g_textSmartVolumeControl, {}},
      {help::HelpTextEqualizer, &g_textAudioEqualizer, {}},
      {help::HelpTextEqualizerMusicPresets, &g_textAudioEqualizer, {}},
      {help::HelpTextEqualizerMusicPresetsShort, &g_textAudioEqualizer, {}},
      {help::HelpTextHdSpeakerAccessory, &g_textHdSpeakerAccessory, {}},
      {help::HelpTextSpeakers, &g_textSpeakers, {}},
      {help::HelpTextVoicePrompt, &g_textVoicePrompt, {}},
      {help::HelpTextLanguage, &g_textLanguage, {}},
      {help::HelpTextUnitLanguage, &g_textUnitLanguage, {}},
      {help::HelpTextHeadsetLanguage, &g_textHeadsetLanguage, {}},
  };
  for (const Case& c : cases) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const bool english = Contains(c.englishIn, language);
      // For the short VOX text in languages 11 and 12, for example, the English label is used.
      const std::wstring label = c.label->At(english ? kLanguageEnglish : language, 0).str();
      // The whole first line must be the label in brackets and nothing more.
      EXPECT_EQ(L"[" + label + L"]", FirstLine(Text(c.getter, language)))
          << FirstLine(Text(c.getter, 0)) << " in language " << language;
    }
  }
  // The Zedo VOX name carries its default level after the label.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    // find returning 0 means the name starts with the bracket and the label; the closing bracket
    // is not checked here because the default level follows the label.
    const std::wstring name = FirstLine(Text(help::HelpTextMeshVoxSensitivity, language));
    EXPECT_EQ(0u, name.find(L"[" + g_textMeshVoxSensitivity.At(language, 0).str())) << language;
    // Only the digit is checked, so the wording around the default may differ per language.
    EXPECT_NE(std::wstring::npos, name.find(L"3")) << language;
  }
}

// Getters that share a name in brackets show the same name in every
// language, here and in the first group.
TEST(HelpTexts2, SharedNamesAreTheSameInEveryLanguage) {
  // Each group is compared against its first getter, which includes that getter against itself;
  // three groups mix first-group getters with this group's, so a shared name must match across
  // both groups.
  const std::vector<std::vector<Getter>> groups = {
      {help::HelpTextAudioBoost, help::HelpTextAudioBoostVolume, help::HelpTextAudioBoostWithEqualizer},
      {help::HelpTextBackgroundAudioSensitivity, help::HelpTextBackgroundAudioSensitivityWithRadio,
       help::HelpTextBackgroundAudioSensitivityMusicOnly},
      {help::HelpTextVoxSensitivity, help::HelpTextVoxSensitivityPhone, help::HelpTextVoxSensitivityHighMediumLow},
      {help::HelpTextEqualizer, help::HelpTextEqualizerMusicPresets, help::HelpTextEqualizerMusicPresetsShort},
  };
  for (const auto& group : groups) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      for (Getter getter : group) {
        EXPECT_EQ(FirstLine(Text(group[0], language)), FirstLine(Text(getter, language)))
            << FirstLine(Text(group[0], 0)) << " in language " << language;
      }
    }
  }
  // The plain audio mix text is not in this list; its name has no ™ and follows the label of each
  // language.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    for (Getter getter : {help::HelpTextAudioMixWithRadio, help::HelpTextAudioMixMusicOnly}) {
      EXPECT_EQ(L"[Audio Tandrel™]", FirstLine(Text(getter, language))) << language;
    }
    EXPECT_EQ(L"[NavCue Interrupt™]", FirstLine(Text(help::HelpTextNavigationInterrupt, language))) << language;
  }
}

TEST(HelpTexts2, RepeatedTextsRepeatInEveryLanguage) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    // One explanation under three names.
    const std::wstring language1 = Explanation(Text(help::HelpTextLanguage, language));
    EXPECT_EQ(language1, Explanation(Text(help::HelpTextUnitLanguage, language)));
    EXPECT_EQ(language1, Explanation(Text(help::HelpTextHeadsetLanguage, language)));
    // The full texts must still differ, since their names do.
    EXPECT_NE(Text(help::HelpTextLanguage, language), Text(help::HelpTextUnitLanguage, language));
    // The audio mix text with radio under the other feature name.
    const std::wstring mix = Text(help::HelpTextAudioMixWithRadio, language);
    EXPECT_EQ(3, CountOf(mix, L"Tandrel™"));  // the name and two sentences
    EXPECT_EQ(ReplacedAll(mix, L"Tandrel™", L"Veilmix™"), Text(help::HelpTextBackgroundAudioWithRadio, language));
    // The boost volume text is the first sentence of the text with equaliser.
    const std::wstring boost = Explanation(Text(help::HelpTextAudioBoostVolume, language));
    const std::wstring withEqualizer = Explanation(Text(help::HelpTextAudioBoostWithEqualizer, language));
    EXPECT_EQ(0u, withEqualizer.find(boost));
    EXPECT_GT(withEqualizer.size(), boost.size() + 10);
  }
}

// The same figures appear once in every language, so each translation must keep them as digits
// with these units and spacing.
TEST(HelpTexts2, EqualizerTextsGiveTheirFrequenciesAsDigits) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    const std::wstring presets = Text(help::HelpTextEqualizer, language);
    for (const wchar_t* figure : {L"0 dB", L"20 Hz - 250 Hz", L"250 Hz - 4 kHz", L"4 kHz - 20 kHz"}) {
      EXPECT_EQ(1, CountOf(presets, figure)) << figure;
    }
    const std::wstring music = Text(help::HelpTextEqualizerMusicPresets, language);
    EXPECT_EQ(1, CountOf(music, L"130 Hz"));
    EXPECT_EQ(1, CountOf(music, L"6 kHz"));
    // The short text holds no unit and no ASCII digit at all.
    const std::wstring shortMusic = Text(help::HelpTextEqualizerMusicPresetsShort, language);
    EXPECT_EQ(0, CountOf(shortMusic, L"Hz"));
    EXPECT_TRUE(std::none_of(shortMusic.begin(), shortMusic.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }));
    // The short text is the music presets text up to the bass preset's figure.
    const auto common = std::mismatch(music.begin(), music.end(), shortMusic.begin(), shortMusic.end());
    EXPECT_GT(common.second - shortMusic.begin(), static_cast<std::ptrdiff_t>(shortMusic.size() * 3 / 4));
  }
}

TEST(HelpTexts2, ShortVoxSensitivityGivesTheDefaultOnlyWhereItHasALine) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    // The text ends in '2' in exactly the five languages with the default line, and nowhere else.
    const std::wstring text = Text(help::HelpTextVoxSensitivityShort, language);
    const bool defaultLine = kDefaultLineInFive[static_cast<std::size_t>(language)] == 1;
    EXPECT_EQ(defaultLine, text.back() == L'2') << language;
    // Only Czech, Polish and English itself give the English text, matching the table's {11, 12}.
    EXPECT_EQ(language == kLanguageCzech || language == kLanguagePolish || language == kLanguageEnglish,
              text == Text(help::HelpTextVoxSensitivityShort, kLanguageEnglish))
        << language;
  }
  // Finnish has its own default line, so its text must not be the English one.
  EXPECT_NE(Text(help::HelpTextVoxSensitivityShort, kLanguageFinnish),
            Text(help::HelpTextVoxSensitivityShort, kLanguageEnglish));
}

TEST(HelpTexts2, NoTwoTextsAreTheSameInEveryLanguage) {
  // Copies the first group's sources and appends the second's, so no text of either group may
  // match one of the other.
  std::vector<help::HelpTextSource> sources = help::HelpTexts1();
  for (const help::HelpTextSource& source : help::HelpTexts2()) sources.push_back(source);
  CheckNoTwoTextsAreTheSame(sources);
}

}  // namespace help_texts_2_test
