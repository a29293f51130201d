// Help texts of the device settings, third group: structure in every
// language, the reduced translations, names matching the setting labels, and
// formatting.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/system/help_text_checks.h"
#include "text/audio_setting_texts.h"
#include "text/help_texts_3.h"
#include "text/label_texts.h"
#include "text/radio_camera_texts.h"
#include "text/radio_feature_texts.h"

namespace help_texts_3_test {

using namespace help_checks;

// Extends the shared expectation (the bracketed English name, the list of languages that keep the
// English text, and for two entries a third value kTwo) with the label table that
// NamesMatchTheSettingLabels reads row by row.
struct Expected : TextExpectation {
  const TextTable* label;  // the settings grid's label of the same setting
};

// The map is built once, on the first call, and lives until the program ends. Tests hold
// references into it. NamesMatchTheSettingLabels looks each source up with at(), so a text source
// whose name has no key here throws std::out_of_range there instead of failing an expectation.
const std::map<std::string, Expected>& ExpectedTexts() {
  static const std::map<std::string, Expected> expected = {
      {"HelpTextHeadsetLanguageWithVoiceCommand", {{L"[Headset Language]", {}}, &g_textHeadsetLanguage}},
      {"HelpTextVoiceCommand", {{L"[Voice Command]", {}}, &g_textVoiceCommand}},
      {"HelpTextVoiceAssistant", {{L"[Voice Assistant]", {}}, &g_textVoiceAssistant}},
      {"HelpTextAdvancedFeatures", {{L"[Advanced features]", {}}, &g_textAdvancedFeatures}},
      {"HelpTextSimpleMode", {{L"[Simple Mode]", kEnglishOutsideFiveTranslations}, &g_textSimpleMode}},
      {"HelpTextFmRadio", {{L"[FM Radio]", {}}, &g_textFmRadioSetting}},
      {"HelpTextFmStationGuide", {{L"[FM Station Guide]", {}}, &g_textFmStationGuide}},
      {"HelpTextSmartphoneConnection", {{L"[Smartphone Connection]", {}}, &g_textSmartphoneConnection}},
      {"HelpTextChannelSetting", {{L"[Channel Setting]", {}}, &g_textChannelSetting}},
      {"HelpTextMeshReachOut", {{L"[Zedo Reach-Out]", {}}, &g_textMeshReachOut}},
      {"HelpTextGuestMode", {{L"[Guest Mode]", {}}, &g_textGuestMode}},
      {"HelpTextAutoOnOff", {{L"[Auto On-Off]", {11, 12}}, &g_textAutoOnOff}},
      {"HelpTextAutoOff", {{L"[AUTO OFF]", kEnglishOutsideFiveTranslations}, &g_textAutoOff}},
      {"HelpTextAutomaticPowerOff",
       {{L"[Automatic Power Off]", {1, 2, 3, 5, 6, 7, 8, 10, 11, 12}}, &g_textAutomaticPowerOff}},
      {"HelpTextAdaptiveLight", {{L"[Adaptive Light]", {}}, &g_textAdaptiveLight}},
      {"HelpTextWhiteLedAlwaysOn", {{L"[White LED Always On]", {}}, &g_textWhiteLedAlwaysOn}},
      {"HelpTextEssConfiguration",
       {{L"[ESS Configuration]", kEnglishOutsideFiveTranslations}, &g_textEssConfiguration}},
      {"HelpTextPhotoMode", {{L"[Photo Mode]", {}}, &g_textPhotoMode}},
      {"HelpTextVideoResolution", {{L"[Video Resolution]", {}}, &g_textVideoResolution}},
      {"HelpTextTimelapseInterval", {{L"[Timelapse Interval]", {}}, &g_textTimelapseInterval}},
      {"HelpTextVideoTaggingInterval", {{L"[Video Tagging Interval]", {}}, &g_textVideoTaggingInterval}},
      {"HelpTextLoopRecordingInterval", {{L"[Loop Recording Interval]", {}}, &g_textLoopRecordingInterval}},
      {"HelpTextVideoMicGain", {{L"[Video Microphone Gain]", {}}, &g_textVideoMicGain}},
      {"HelpTextDateCaption", {{L"[Date Caption]", {}}, &g_textDateCaption}},
      {"HelpTextSpeakerSoundRecording", {{L"[Speaker Sound Recording]", {}, kTwo}, &g_textSpeakerSoundRecording}},
      {"HelpTextAutoCameraSleep", {{L"[Auto Camera Sleep]", {}, kTwo}, &g_textAutoCameraSleep}},
      {"HelpTextAutoStartRecording", {{L"[Auto-start Recording]", {}}, &g_textAutoStartRecording}},
  };
  return expected;
}

// Takes the same sources and map as the other tests. Adding a help text therefore means adding its
// entry here and its getter to the list further down.
TEST(HelpTexts3, EveryTextHasItsExpectationAndNoMore) {
  CheckEveryTextHasItsExpectation(help::HelpTexts3(), ExpectedTexts());
}

// A name line and a single line of explanation in every language, the
// setting named in full.
TEST(HelpTexts3, StructureHoldsInEveryLanguage) {
  // kExactlyOne allows one line feed, splitting the name line from the explanation.
  // shortenedNamesAllowed = false rejects a name cut short even where the grid label is cut.
  CheckStructure(help::HelpTexts3(), ExpectedTexts(),
                 {.lineFeeds = LineFeeds::kExactlyOne, .shortenedNamesAllowed = false});
}

// The bracketed name is the grid's label of the setting in that language; a
// label stored shortened for its column is written out in full.
TEST(HelpTexts3, NamesMatchTheSettingLabels) {
  for (const help::HelpTextSource& source : help::HelpTexts3()) {
    const Expected& expected = ExpectedTexts().at(source.name);
    for (int language = 0; language < kUiLanguageCount; ++language) {
      // Languages listed in englishIn show the English text, whose name cannot match a translated
      // label, so they are skipped. Language 0 is compared even if listed. Example: for
      // HelpTextAutomaticPowerOff only languages 0, 4 and 9, and any from 13 below
      // kUiLanguageCount, are compared.
      if (language > 0 && Contains(expected.englishIn, language)) continue;
      const std::wstring name = FirstLine(TextOf(source, language));
      // Row language, column 0 of the label table, copied because a trailing ellipsis is cut off
      // below.
      std::wstring label = expected.label->At(language, 0).str();
      SCOPED_TRACE(Where(source, language));
      const std::wstring ellipsis = L"...";
      // The size guard sends a label of three characters or fewer, including a bare "...", to the
      // exact comparison. Example: label L"Loop Record..." (14 chars) becomes L"Loop Record" (11).
      // The name must then start with L"[Loop Record" (12 chars) and be longer than 13 chars. That
      // is more than the stump in brackets, but its end is not checked for a closing bracket.
      if (label.size() > ellipsis.size() && label.compare(label.size() - 3, 3, ellipsis) == 0) {
        label.resize(label.size() - 3);
        EXPECT_EQ(L"[" + label, name.substr(0, label.size() + 1));
        EXPECT_GT(name.size(), label.size() + 2);
      } else {
        EXPECT_EQ(L"[" + label + L"]", name);
      }
    }
  }
}

TEST(HelpTexts3, NoTwoTextsAreTheSameInEveryLanguage) { CheckNoTwoTextsAreTheSame(help::HelpTexts3()); }

TEST(HelpTexts3, GettersReadTheirTextWithEnglishOutsideTheLanguages) {
  // Keys must spell the same names as the expectation map, since the helper pairs each getter with
  // the text source of that name.
  const Getters getters = {
      {"HelpTextHeadsetLanguageWithVoiceCommand", help::HelpTextHeadsetLanguageWithVoiceCommand},
      {"HelpTextVoiceCommand", help::HelpTextVoiceCommand},
      {"HelpTextVoiceAssistant", help::HelpTextVoiceAssistant},
      {"HelpTextAdvancedFeatures", help::HelpTextAdvancedFeatures},
      {"HelpTextSimpleMode", help::HelpTextSimpleMode},
      {"HelpTextFmRadio", help::HelpTextFmRadio},
      {"HelpTextFmStationGuide", help::HelpTextFmStationGuide},
      {"HelpTextSmartphoneConnection", help::HelpTextSmartphoneConnection},
      {"HelpTextChannelSetting", help::HelpTextChannelSetting},
      {"HelpTextMeshReachOut", help::HelpTextMeshReachOut},
      {"HelpTextGuestMode", help::HelpTextGuestMode},
      {"HelpTextAutoOnOff", help::HelpTextAutoOnOff},
      {"HelpTextAutoOff", help::HelpTextAutoOff},
      {"HelpTextAutomaticPowerOff", help::HelpTextAutomaticPowerOff},
      {"HelpTextAdaptiveLight", help::HelpTextAdaptiveLight},
      {"HelpTextWhiteLedAlwaysOn", help::HelpTextWhiteLedAlwaysOn},
      {"HelpTextEssConfiguration", help::HelpTextEssConfiguration},
      {"HelpTextPhotoMode", help::HelpTextPhotoMode},
      {"HelpTextVideoResolution", help::HelpTextVideoResolution},
      {"HelpTextTimelapseInterval", help::HelpTextTimelapseInterval},
      {"HelpTextVideoTaggingInterval", help::HelpTextVideoTaggingInterval},
      {"HelpTextLoopRecordingInterval", help::HelpTextLoopRecordingInterval},
      {"HelpTextVideoMicGain", help::HelpTextVideoMicGain},
      {"HelpTextDateCaption", help::HelpTextDateCaption},
      {"HelpTextSpeakerSoundRecording", help::HelpTextSpeakerSoundRecording},
      {"HelpTextAutoCameraSleep", help::HelpTextAutoCameraSleep},
      {"HelpTextAutoStartRecording", help::HelpTextAutoStartRecording},
  };
  CheckGettersReadTheirTexts(help::HelpTexts3(), getters);
}

// Japanese, Korean, Russian, Chinese and Finnish show a second English wording
// of the auto on-off help; Czech and Polish the first.
TEST(HelpTexts3, AutoOnOffShowsTheSecondEnglishWordingInFiveLanguages) {
  const std::wstring first = help::HelpTextAutoOnOff(kLanguageEnglish).str();
  const std::wstring second = help::HelpTextAutoOnOff(kLanguageJapanese).str();
  EXPECT_NE(first, second);
  EXPECT_EQ(FirstLine(first), FirstLine(second));
  EXPECT_NE(std::wstring::npos, first.find(L"120 seconds"));
  // Checks for no "120" at all, not only "120 seconds", so a leftover number in any other phrase
  // also fails.
  EXPECT_EQ(std::wstring::npos, second.find(L"120"));
  EXPECT_NE(std::wstring::npos, second.find(L"60 seconds"));
  // ASCII-only is how "English" is judged here. An accented Latin letter also fails it, without
  // comparing against any stored text.
  EXPECT_TRUE(std::all_of(second.begin(), second.end(), [](wchar_t c) { return c < 0x80; })) << "not English";
  // Japanese served as the reference for the second wording, so only the other four of the five
  // are compared against it.
  for (int language : {kLanguageKorean, kLanguageRussian, kLanguageChinese, kLanguageFinnish}) {
    EXPECT_EQ(second, help::HelpTextAutoOnOff(language).str()) << language;
  }
  for (int language : {kLanguageCzech, kLanguagePolish}) EXPECT_EQ(first, help::HelpTextAutoOnOff(language).str());
}

// Dutch names these two settings in Dutch over the English explanation.
TEST(HelpTexts3, DutchNamesAutoOffAndSimpleModeOverTheEnglishExplanation) {
  // Pairs a getter with the Dutch name line it must return. Explanation() then compares what
  // follows the name line with the English text.
  struct Case {
    Getter getter;
    const wchar_t* dutchName;
  };
  const Case cases[] = {{help::HelpTextAutoOff, L"[AUTOMATISCH UIT]"},
                       {help::HelpTextSimpleMode, L"[Eenvoudige modus]"}};
  for (const Case& c : cases) {
    const std::wstring dutch = c.getter(kLanguageDutch).str();
    EXPECT_EQ(c.dutchName, FirstLine(dutch));
    EXPECT_EQ(Explanation(c.getter(kLanguageEnglish).str()), Explanation(dutch));
  }
}

TEST(HelpTexts3, AutomaticPowerOffHasItsOwnWordingOnlyInJapaneseAndChinese) {
  const CString english = help::HelpTextAutomaticPowerOff(kLanguageEnglish);
  EXPECT_NE(english, help::HelpTextAutomaticPowerOff(kLanguageJapanese));
  EXPECT_NE(english, help::HelpTextAutomaticPowerOff(kLanguageChinese));
  // Korean is the one language checked here for reusing the English text. The other languages are
  // not compared in this test.
  EXPECT_EQ(english, help::HelpTextAutomaticPowerOff(kLanguageKorean));
}

// Callers format the texts with the setting's name; a text without
// placeholders comes back unchanged, and surplus values are ignored.
TEST(HelpTexts3, FormattingFillsBothNamesAndLeavesOtherTextsAlone) {
  for (const help::HelpTextSource& source : help::HelpTexts3()) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const wchar_t* text = TextOf(source, language);
      CString formatted;
      // Format is printf-style with wide-string arguments. Surplus values are not consumed, so
      // passing three covers texts with no placeholder or up to three.
      formatted.Format(text, L"<A>", L"<B>", L"<C>");
      // A text without %s must survive Format unchanged. Any other % sequence in it, even "%%",
      // would be rewritten and fail this comparison.
      if (CountOf(text, L"%s") == 0) {
        EXPECT_EQ(std::wstring(text), formatted.str()) << Where(source, language);
      } else {
        // Together these three checks hold every text with placeholders to exactly two %s. The
        // first is filled with <A> and the second with <B>; a third would show <C>.
        EXPECT_EQ(1, CountOf(formatted.str(), L"<A>")) << Where(source, language);
        EXPECT_EQ(1, CountOf(formatted.str(), L"<B>")) << Where(source, language);
        EXPECT_EQ(0, CountOf(formatted.str(), L"<C>")) << Where(source, language);
      }
    }
  }
  // Fills AutoCameraSleep with its own grid label in every language, English-keeping ones
  // included. A count of 3 needs the name line to hold the label once, in addition to the two
  // placeholders.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    const std::wstring label = g_textAutoCameraSleep.At(language, 0).str();
    CString filled;
    filled.Format(help::HelpTextAutoCameraSleep(language), label.c_str(), label.c_str());
    EXPECT_EQ(3, CountOf(filled.str(), label)) << language;  // the name line and both placeholders
  }
}

}  // namespace help_texts_3_test
