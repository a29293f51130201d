// Help texts of the device settings, third group: structure in every
// language, the reduced translations, names matching the setting labels, and
// formatting.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "text/audio_setting_texts.h"
#include "text/help_texts_3.h"
#include "text/label_texts.h"
#include "text/radio_camera_texts.h"
#include "text/radio_feature_texts.h"

namespace {

using Counts = std::array<int, kUiLanguageCount>;
constexpr Counts kNone{};
constexpr Counts kTwo{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

// Languages 1..12 that show the whole English text when only French, German,
// Italian, Spanish and Dutch have their own.
const std::vector<int> kEnglishOutsideFiveLanguages = {4, 5, 8, 9, 10, 11, 12};

struct Expected {
  const wchar_t* englishFirstLine;
  Counts placeholders;
  std::vector<int> englishIn;
  const TextTable* label;  // the settings grid's label of the same setting, if any
};

const std::map<std::string, Expected>& ExpectedTexts() {
  static const std::map<std::string, Expected> expected = {
      {"HelpTextHeadsetLanguageWithVoiceCommand", {L"[Headset Language]", kNone, {}, &g_textHeadsetLanguage}},
      {"HelpTextVoiceCommand", {L"[Voice Command]", kNone, {}, &g_textVoiceCommand}},
      {"HelpTextVoiceAssistant", {L"[Voice Assistant]", kNone, {}, &g_textVoiceAssistant}},
      {"HelpTextAdvancedFeatures", {L"[Advanced features]", kNone, {}, &g_textAdvancedFeatures}},
      {"HelpTextSimpleMode", {L"[Simple Mode]", kNone, kEnglishOutsideFiveLanguages, &g_textSimpleMode}},
      {"HelpTextFmRadio", {L"[FM Radio]", kNone, {}, &g_textFmRadioSetting}},
      {"HelpTextFmStationGuide", {L"[FM Station Guide]", kNone, {}, &g_textFmStationGuide}},
      {"HelpTextSmartphoneConnection", {L"[Smartphone Connection]", kNone, {}, &g_textSmartphoneConnection}},
      {"HelpTextChannelSetting", {L"[Channel Setting]", kNone, {}, &g_textChannelSetting}},
      {"HelpTextMeshReachOut", {L"[Zedo Reach-Out]", kNone, {}, &g_textMeshReachOut}},
      {"HelpTextGuestMode", {L"[Guest Mode]", kNone, {}, &g_textGuestMode}},
      {"HelpTextAutoOnOff", {L"[Auto On-Off]", kNone, {11, 12}, &g_textAutoOnOff}},
      {"HelpTextAutoOff", {L"[AUTO OFF]", kNone, kEnglishOutsideFiveLanguages, &g_textAutoOff}},
      {"HelpTextAutomaticPowerOff",
       {L"[Automatic Power Off]", kNone, {1, 2, 3, 5, 6, 7, 8, 10, 11, 12}, &g_textAutomaticPowerOff}},
      {"HelpTextAdaptiveLight", {L"[Adaptive Light]", kNone, {}, &g_textAdaptiveLight}},
      {"HelpTextWhiteLedAlwaysOn", {L"[White LED Always On]", kNone, {}, &g_textWhiteLedAlwaysOn}},
      {"HelpTextEssConfiguration",
       {L"[ESS Configuration]", kNone, kEnglishOutsideFiveLanguages, &g_textEssConfiguration}},
      {"HelpTextPhotoMode", {L"[Photo Mode]", kNone, {}, &g_textPhotoMode}},
      {"HelpTextVideoResolution", {L"[Video Resolution]", kNone, {}, &g_textVideoResolution}},
      {"HelpTextTimelapseInterval", {L"[Timelapse Interval]", kNone, {}, &g_textTimelapseInterval}},
      {"HelpTextVideoTaggingInterval", {L"[Video Tagging Interval]", kNone, {}, &g_textVideoTaggingInterval}},
      {"HelpTextLoopRecordingInterval", {L"[Loop Recording Interval]", kNone, {}, &g_textLoopRecordingInterval}},
      {"HelpTextVideoMicGain", {L"[Video Microphone Gain]", kNone, {}, &g_textVideoMicGain}},
      {"HelpTextDateCaption", {L"[Date Caption]", kNone, {}, &g_textDateCaption}},
      {"HelpTextSpeakerSoundRecording", {L"[Speaker Sound Recording]", kTwo, {}, &g_textSpeakerSoundRecording}},
      {"HelpTextAutoCameraSleep", {L"[Auto Camera Sleep]", kTwo, {}, &g_textAutoCameraSleep}},
      {"HelpTextAutoStartRecording", {L"[Auto-start Recording]", kNone, {}, &g_textAutoStartRecording}},
  };
  return expected;
}

int CountOf(const std::wstring& text, const std::wstring& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

std::wstring FirstLine(const std::wstring& text) { return text.substr(0, text.find(L'\n')); }
std::wstring Explanation(const std::wstring& text) { return text.substr(text.find(L'\n') + 1); }

bool Contains(const std::vector<int>& languages, int language) {
  return std::find(languages.begin(), languages.end(), language) != languages.end();
}

TEST(HelpTexts3, EveryTextHasItsExpectationAndNoMore) {
  std::map<std::string, int> seen;
  for (const help::HelpTextSource& source : help::HelpTexts3()) ++seen[source.name];
  ASSERT_EQ(ExpectedTexts().size(), seen.size());
  for (const auto& [name, count] : seen) {
    EXPECT_EQ(1, count) << name;
    EXPECT_TRUE(ExpectedTexts().count(name)) << name;
  }
}

TEST(HelpTexts3, StructureHoldsInEveryLanguage) {
  for (const help::HelpTextSource& source : help::HelpTexts3()) {
    const Expected& expected = ExpectedTexts().at(source.name);
    const std::wstring english = (*source.text)[0];
    EXPECT_FALSE(source.isNote) << source.name;
    EXPECT_EQ(expected.englishFirstLine, FirstLine(english)) << source.name;
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const std::wstring text = (*source.text)[static_cast<std::size_t>(language)];
      SCOPED_TRACE(std::string(source.name) + " in language " + std::to_string(language));
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(expected.placeholders[static_cast<std::size_t>(language)], CountOf(text, L"%s"));
      EXPECT_EQ(CountOf(text, L"%s"), CountOf(text, L"%")) << "a '%' outside a %s placeholder";
      EXPECT_EQ(1, CountOf(text, L"\n"));
      const std::wstring name = FirstLine(text);
      EXPECT_GT(name.size(), 2u);
      EXPECT_EQ(L'[', name.front());
      EXPECT_EQ(L']', name.back());
      EXPECT_EQ(1, CountOf(name, L"["));
      EXPECT_EQ(0, CountOf(name, L"...")) << "a help text names the setting in full";
      EXPECT_GT(text.size(), name.size() + 1) << "no explanation";
      if (language == 0) continue;
      EXPECT_EQ(Contains(expected.englishIn, language), text == english) << "English stand-in or missing fallback";
    }
  }
}

// The bracketed name is the grid's label of the setting in that language; a
// label stored shortened for its column is written out in full.
TEST(HelpTexts3, NamesMatchTheSettingLabels) {
  for (const help::HelpTextSource& source : help::HelpTexts3()) {
    const Expected& expected = ExpectedTexts().at(source.name);
    for (int language = 0; language < kUiLanguageCount; ++language) {
      if (language > 0 && Contains(expected.englishIn, language)) continue;
      const std::wstring name = FirstLine((*source.text)[static_cast<std::size_t>(language)]);
      std::wstring label = expected.label->At(language, 0).str();
      SCOPED_TRACE(std::string(source.name) + " in language " + std::to_string(language));
      const std::wstring ellipsis = L"...";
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

TEST(HelpTexts3, NoTwoTextsAreTheSameInEveryLanguage) {
  const std::vector<help::HelpTextSource> sources = help::HelpTexts3();
  for (std::size_t a = 0; a < sources.size(); ++a) {
    for (std::size_t b = a + 1; b < sources.size(); ++b) {
      EXPECT_NE(*sources[a].text, *sources[b].text) << sources[a].name << " / " << sources[b].name;
    }
  }
}

TEST(HelpTexts3, GettersReadTheirTextWithEnglishOutsideTheLanguages) {
  using Getter = CString (*)(int);
  const std::map<std::string, Getter> getters = {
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
  for (const help::HelpTextSource& source : help::HelpTexts3()) {
    const Getter getter = getters.at(source.name);
    for (int language = 0; language < kUiLanguageCount; ++language) {
      EXPECT_EQ(CString((*source.text)[static_cast<std::size_t>(language)]), getter(language))
          << source.name << " in language " << language;
    }
    for (int outside : {13, -1, 1000}) EXPECT_EQ(getter(0), getter(outside)) << source.name << " at " << outside;
  }
}

// Japanese, Korean, Russian, Chinese and Finnish show a second English wording
// of the auto on-off help; Czech and Polish the first.
TEST(HelpTexts3, AutoOnOffShowsTheSecondEnglishWordingInFiveLanguages) {
  const std::wstring first = help::HelpTextAutoOnOff(kLanguageEnglish).str();
  const std::wstring second = help::HelpTextAutoOnOff(kLanguageJapanese).str();
  EXPECT_NE(first, second);
  EXPECT_EQ(FirstLine(first), FirstLine(second));
  EXPECT_NE(std::wstring::npos, first.find(L"120 seconds"));
  EXPECT_EQ(std::wstring::npos, second.find(L"120"));
  EXPECT_NE(std::wstring::npos, second.find(L"60 seconds"));
  EXPECT_TRUE(std::all_of(second.begin(), second.end(), [](wchar_t c) { return c < 0x80; })) << "not English";
  for (int language : {kLanguageKorean, kLanguageRussian, kLanguageChinese, kLanguageFinnish}) {
    EXPECT_EQ(second, help::HelpTextAutoOnOff(language).str()) << language;
  }
  for (int language : {kLanguageCzech, kLanguagePolish}) EXPECT_EQ(first, help::HelpTextAutoOnOff(language).str());
}

// Dutch names these two settings in Dutch over the English explanation.
TEST(HelpTexts3, DutchNamesAutoOffAndSimpleModeOverTheEnglishExplanation) {
  using Getter = CString (*)(int);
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
  EXPECT_EQ(english, help::HelpTextAutomaticPowerOff(kLanguageKorean));
}

// Callers format the texts with the setting's name; a text without
// placeholders comes back unchanged, and surplus values are ignored.
TEST(HelpTexts3, FormattingFillsBothNamesAndLeavesOtherTextsAlone) {
  for (const help::HelpTextSource& source : help::HelpTexts3()) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const wchar_t* text = (*source.text)[static_cast<std::size_t>(language)];
      CString formatted;
      formatted.Format(text, L"<A>", L"<B>", L"<C>");
      if (CountOf(text, L"%s") == 0) {
        EXPECT_EQ(std::wstring(text), formatted.str()) << source.name << " in language " << language;
      } else {
        EXPECT_EQ(1, CountOf(formatted.str(), L"<A>")) << source.name << " in language " << language;
        EXPECT_EQ(1, CountOf(formatted.str(), L"<B>")) << source.name << " in language " << language;
        EXPECT_EQ(0, CountOf(formatted.str(), L"<C>")) << source.name << " in language " << language;
      }
    }
  }
  for (int language = 0; language < kUiLanguageCount; ++language) {
    const std::wstring label = g_textAutoCameraSleep.At(language, 0).str();
    CString filled;
    filled.Format(help::HelpTextAutoCameraSleep(language), label.c_str(), label.c_str());
    EXPECT_EQ(3, CountOf(filled.str(), label)) << language;  // the name line and both placeholders
  }
}

}  // namespace
