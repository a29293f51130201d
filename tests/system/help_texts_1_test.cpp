// Help texts of the device settings, first group: structure in every
// language, the getters' language and firmware choices, and formatting.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "text/help_texts_1.h"
#include "text/support_contact.h"

namespace {

using Counts = std::array<int, kUiLanguageCount>;
constexpr Counts kNone{};
constexpr Counts kOne{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr Counts kTwo{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
// Japanese, Korean and Russian..Polish name the setting through placeholders.
constexpr Counts kOneInSeven{0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1};
constexpr Counts kTwoInSeven{0, 0, 0, 0, 2, 2, 0, 0, 2, 2, 2, 2, 2};
constexpr Counts kTwoButOneInFinnish{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2};

struct Expected {
  const wchar_t* englishFirstLine;  // nullptr for a note
  Counts placeholders;
  std::vector<int> englishIn;  // languages 1..12 that show the English text
};

const std::map<std::string, Expected>& ExpectedTexts() {
  static const std::map<std::string, Expected> expected = {
      {"HelpTextEssSensitivity", {L"[ESS Sensitivity]", kNone, {4, 5, 8, 9, 10, 11, 12}}},
      {"HelpTextVideoMode (before 2.0)", {L"[Video Mode]", kNone, {}}},
      {"HelpTextVideoMode (from 2.0)", {L"[Video Mode]", kNone, {}}},
      {"HelpTextEdr", {L"[Enhanced Data Rate]", kOne, {}}},
      {"HelpTextPacketLossConcealment", {L"[Packet Loss Concealment]", kNone, {}}},
      {"HelpTextHighQualityA2dp", {L"[High Quality A2DP]", kNone, {}}},
      {"HelpTextMicrophoneBoosting", {L"[Microphone Boosting]", kNone, {}}},
      {"HelpTextSidetone", {L"[Sidetone]", kNone, {}}},
      {"HelpTextNoiseReduction", {L"[Hushmark Control™]", kOneInSeven, {}}},
      {"HelpTextAutoGainControl", {L"[Auto Gain Control]", kNone, {}}},
      {"HelpTextRadioTransmitGain", {L"[Radio Transmit Gain]", kTwo, {}}},
      {"HelpTextAudioChannelTimeout", {L"[Audio Channel Timeout]", kTwo, {}}},
      {"HelpTextAudioBoost", {L"[Audio Boost]", kOneInSeven, {}}},
      {"HelpTextMotionSensorSensitivity", {L"[Motion Sensor Sensitivity]", kOne, {}}},
      {"HelpTextAudioMix", {L"[Audio Tandrel™]", kTwo, {}}},
      {"HelpTextBackgroundAudioSensitivity", {L"[Intercom-audio Veilmix Sensitivity]", kOne, {}}},
      {"HelpTextNavigationAppSupport", {L"[Navigation App Support]", kTwoButOneInFinnish, {}}},
      {"NoteTextEdrOnboardAudio", {nullptr, kNone, {}}},
      {"NoteTextAppliedAfterRestart", {nullptr, kNone, {}}},
      {"HelpTextHdIntercom", {L"[HD Intercom]", kOneInSeven, {}}},
      {"HelpTextHdVoice", {L"[HD Voice]", kNone, {}}},
      {"HelpTextEightWayIntercom", {L"[Eight-way Intercom]", kTwo, {}}},
      {"HelpTextMicSensitivity", {L"[Microphone sensitivity]", kNone, {}}},
      {"HelpTextPartnerMicrophone", {L"[Sonavik Microphone]", kNone, {}}},
      {"HelpTextVoxPhone", {L"[VOX Phone]", kNone, {}}},
      {"HelpTextVoxIntercom", {L"[VOX Intercom]", kTwoInSeven, {}}},
      {"HelpTextVoxSensitivity", {L"[VOX Sensitivity]", kNone, {}}},
      {"HelpTextVoxSensitivityPhone", {L"[VOX Sensitivity]", kNone, {}}},
  };
  return expected;
}

int CountOf(const std::wstring& text, const std::wstring& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

std::wstring FirstLine(const std::wstring& text) { return text.substr(0, text.find(L'\n')); }

// The text with its %s replaced in order by the given values.
std::wstring FilledByHand(std::wstring text, const std::vector<std::wstring>& values) {
  std::size_t at = 0;
  for (const std::wstring& value : values) {
    at = text.find(L"%s", at);
    if (at == std::wstring::npos) break;
    text.replace(at, 2, value);
    at += value.size();
  }
  return text;
}

TEST(HelpTexts1, EveryTextHasItsExpectationAndNoMore) {
  std::map<std::string, int> seen;
  for (const help::HelpTextSource& source : help::HelpTexts1()) ++seen[source.name];
  ASSERT_EQ(ExpectedTexts().size(), seen.size());
  for (const auto& [name, count] : seen) {
    EXPECT_EQ(1, count) << name;
    EXPECT_TRUE(ExpectedTexts().count(name)) << name;
  }
}

TEST(HelpTexts1, StructureHoldsInEveryLanguage) {
  for (const help::HelpTextSource& source : help::HelpTexts1()) {
    const Expected& expected = ExpectedTexts().at(source.name);
    const std::wstring english = (*source.text)[0];
    EXPECT_EQ(expected.englishFirstLine == nullptr, source.isNote) << source.name;
    if (expected.englishFirstLine) {
      EXPECT_EQ(expected.englishFirstLine, FirstLine(english)) << source.name;
    }
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const std::wstring text = (*source.text)[static_cast<std::size_t>(language)];
      SCOPED_TRACE(std::string(source.name) + " in language " + std::to_string(language));
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(expected.placeholders[static_cast<std::size_t>(language)], CountOf(text, L"%s"));
      EXPECT_EQ(CountOf(text, L"%s"), CountOf(text, L"%")) << "a '%' outside a %s placeholder";
      EXPECT_EQ(CountOf(english, L"\n"), CountOf(text, L"\n"));
      if (source.isNote) {
        EXPECT_NE(L'[', text.front());
      } else {
        const std::wstring name = FirstLine(text);
        ASSERT_NE(std::wstring::npos, text.find(L'\n'));
        EXPECT_GT(name.size(), 2u);
        EXPECT_EQ(L'[', name.front());
        EXPECT_EQ(L']', name.back());
        EXPECT_EQ(1, CountOf(name, L"["));
        EXPECT_GT(text.size(), name.size() + 1) << "no explanation";
      }
      if (language == 0) continue;
      const bool showsEnglish = std::find(expected.englishIn.begin(), expected.englishIn.end(), language) !=
                                expected.englishIn.end();
      EXPECT_EQ(showsEnglish, text == english) << "English stand-in or missing fallback";
    }
  }
}

TEST(HelpTexts1, TradeMarkedNamesAreTheSameInEveryLanguage) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    EXPECT_EQ(L"[Hushmark Control™]", FirstLine(help::HelpTextNoiseReduction(language).str())) << language;
    EXPECT_EQ(L"[Audio Tandrel™]", FirstLine(help::HelpTextAudioMix(language).str())) << language;
  }
}

TEST(HelpTexts1, NoTwoTextsAreTheSameInEveryLanguage) {
  const std::vector<help::HelpTextSource> sources = help::HelpTexts1();
  for (std::size_t a = 0; a < sources.size(); ++a) {
    for (std::size_t b = a + 1; b < sources.size(); ++b) {
      EXPECT_NE(*sources[a].text, *sources[b].text) << sources[a].name << " / " << sources[b].name;
    }
  }
}

// Every getter reads its own text, in the language given and in English for
// every value outside 1..12.
TEST(HelpTexts1, GettersReadTheirTextWithEnglishOutsideTheLanguages) {
  using Getter = CString (*)(int);
  const std::map<std::string, Getter> getters = {
      {"HelpTextEssSensitivity", help::HelpTextEssSensitivity},
      {"HelpTextVideoMode (before 2.0)", [](int l) { return help::HelpTextVideoMode(l, FirmwareVersion{1, 9}); }},
      {"HelpTextVideoMode (from 2.0)", [](int l) { return help::HelpTextVideoMode(l, FirmwareVersion{2, 0}); }},
      {"HelpTextPacketLossConcealment", help::HelpTextPacketLossConcealment},
      {"HelpTextHighQualityA2dp", help::HelpTextHighQualityA2dp},
      {"HelpTextMicrophoneBoosting", help::HelpTextMicrophoneBoosting},
      {"HelpTextSidetone", help::HelpTextSidetone},
      {"HelpTextNoiseReduction", help::HelpTextNoiseReduction},
      {"HelpTextAutoGainControl", help::HelpTextAutoGainControl},
      {"HelpTextRadioTransmitGain", help::HelpTextRadioTransmitGain},
      {"HelpTextAudioChannelTimeout", help::HelpTextAudioChannelTimeout},
      {"HelpTextAudioBoost", help::HelpTextAudioBoost},
      {"HelpTextMotionSensorSensitivity", help::HelpTextMotionSensorSensitivity},
      {"HelpTextAudioMix", help::HelpTextAudioMix},
      {"HelpTextBackgroundAudioSensitivity", help::HelpTextBackgroundAudioSensitivity},
      {"HelpTextNavigationAppSupport", help::HelpTextNavigationAppSupport},
      {"NoteTextEdrOnboardAudio", help::NoteTextEdrOnboardAudio},
      {"NoteTextAppliedAfterRestart", help::NoteTextAppliedAfterRestart},
      {"HelpTextHdIntercom", help::HelpTextHdIntercom},
      {"HelpTextHdVoice", help::HelpTextHdVoice},
      {"HelpTextEightWayIntercom", help::HelpTextEightWayIntercom},
      {"HelpTextMicSensitivity", help::HelpTextMicSensitivity},
      {"HelpTextPartnerMicrophone", help::HelpTextPartnerMicrophone},
      {"HelpTextVoxPhone", help::HelpTextVoxPhone},
      {"HelpTextVoxIntercom", help::HelpTextVoxIntercom},
      {"HelpTextVoxSensitivity", help::HelpTextVoxSensitivity},
      {"HelpTextVoxSensitivityPhone", help::HelpTextVoxSensitivityPhone},
  };
  for (const help::HelpTextSource& source : help::HelpTexts1()) {
    if (std::string(source.name) == "HelpTextEdr") continue;  // filled by its getter; tested below
    const Getter getter = getters.at(source.name);
    for (int language = 0; language < kUiLanguageCount; ++language) {
      EXPECT_EQ(CString((*source.text)[static_cast<std::size_t>(language)]), getter(language))
          << source.name << " in language " << language;
    }
    for (int outside : {13, -1, 1000}) EXPECT_EQ(getter(0), getter(outside)) << source.name << " at " << outside;
  }
}

TEST(HelpTexts1, EdrHelpCarriesTheSupportAddressInEveryLanguage) {
  const std::wstring address = kSupportEmailAddress;
  for (int language : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -1}) {
    const std::wstring text = help::HelpTextEdr(language).str();
    EXPECT_EQ(1, CountOf(text, address)) << language;
    EXPECT_EQ(0, CountOf(text, L"%")) << language;
    EXPECT_EQ(L'[', text.front()) << language;
  }
  EXPECT_EQ(L"[Enhanced Data Rate]\nIt is highly recommended to enable this option unless there are any Bluetooth "
            L"compatibility problems. If there are such problems, please contact technical support (" +
                address + L") to disable the EDR setting.",
            help::HelpTextEdr(kLanguageEnglish).str());
  EXPECT_EQ(help::HelpTextEdr(kLanguageEnglish), help::HelpTextEdr(13));
}

TEST(HelpTexts1, VideoModeFollowsTheFirmwareVersion) {
  struct Case {
    FirmwareVersion firmware;
    bool loopRecording;
  };
  const Case cases[] = {
      {{1, 9}, false}, {{0, 0}, false}, {{1, 99}, false}, {{2, 0}, true}, {{2, 1}, true}, {{3, 1}, true},
  };
  for (const Case& c : cases) {
    const CString english = help::HelpTextVideoMode(kLanguageEnglish, c.firmware);
    EXPECT_EQ(c.loopRecording, english.Find(L"loop recording") >= 0) << c.firmware.major << "." << c.firmware.minor;
    for (int language = 1; language < kUiLanguageCount; ++language) {
      const CString older = help::HelpTextVideoMode(language, FirmwareVersion{1, 9});
      const CString newer = help::HelpTextVideoMode(language, FirmwareVersion{2, 0});
      EXPECT_NE(older, newer) << language;
      EXPECT_EQ(c.loopRecording ? newer : older, help::HelpTextVideoMode(language, c.firmware)) << language;
    }
  }
}

// Callers format many texts, some with more values than placeholders: the
// surplus is ignored and a text without placeholders comes back unchanged.
TEST(HelpTexts1, FormattingFillsPlaceholdersAndIgnoresSurplusValues) {
  const std::vector<std::wstring> values = {L"<A>", L"<B>", L"<C>"};
  for (const help::HelpTextSource& source : help::HelpTexts1()) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const wchar_t* text = (*source.text)[static_cast<std::size_t>(language)];
      CString formatted;
      formatted.Format(text, values[0].c_str(), values[1].c_str(), values[2].c_str());
      EXPECT_EQ(FilledByHand(text, values), formatted.str()) << source.name << " in language " << language;
      CString bare;
      bare.Format(text);
      if (CountOf(text, L"%s") == 0) {
        EXPECT_EQ(std::wstring(text), bare.str()) << source.name << " in language " << language;
      }
    }
  }
}

TEST(HelpTexts1, SettingNamesFillTheLanguagesThatNameThem) {
  CString korean;
  korean.Format(help::HelpTextHdIntercom(kLanguageKorean), L"HD 인터콤");
  EXPECT_EQ(L"[HD 인터콤]\nHD 인터콤을(를) 활성화하면 연결된 인터콤의 음질이 표준에서 HD(고음질)로 바뀝니다.", korean.str());
  CString english;
  english.Format(help::HelpTextHdIntercom(kLanguageEnglish), L"HD Intercom");
  EXPECT_EQ(help::HelpTextHdIntercom(kLanguageEnglish), english);

  CString finnish;
  finnish.Format(help::HelpTextNavigationAppSupport(kLanguageFinnish), L"Audio Tandrel™", L"Audio Tandrel™");
  EXPECT_EQ(1, CountOf(finnish.str(), L"Audio Tandrel™"));
  CString russian;
  russian.Format(help::HelpTextVoxIntercom(kLanguageRussian), L"VOX для интеркома", L"VOX для интеркома");
  EXPECT_EQ(3, CountOf(russian.str(), L"VOX для интеркома"));  // the name line and both placeholders
}

}  // namespace
