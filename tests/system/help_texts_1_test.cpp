// Help texts of the device settings, first group: structure in every
// language, the getters' language and firmware choices, and formatting.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/system/help_text_checks.h"
#include "text/help_texts_1.h"
#include "text/support_contact.h"

namespace help_texts_1_test {

using namespace help_checks;

// Japanese, Korean and Russian..Polish name the setting through placeholders.
constexpr Counts kOneInSeven{0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1};
// Two %s in the same seven languages as kOneInSeven and none elsewhere; the VOX intercom entry
// uses it, and the Russian formatting check below relies on its two placeholders there.
constexpr Counts kTwoInSeven{0, 0, 0, 0, 2, 2, 0, 0, 2, 2, 2, 2, 2};
// Two %s in every language but index 10, Finnish, which has one; given two values, Finnish fills
// only the first and the second is dropped, as the navigation formatting check shows.
constexpr Counts kTwoButOneInFinnish{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2};

// Built once on first call and shared by the tests below; its keys must match the source names
// exactly, including both firmware variants of the video mode text. Each entry fills
// TextExpectation in member order, so {L"[Enhanced Data Rate]", {}, kOne} means that English first
// line, no language showing English, one %s in each of the thirteen languages and no extra lines.
// A nullptr first line marks a note. No entry here sets extraLines, so every translation must have
// the English line count.
const std::map<std::string, TextExpectation>& ExpectedTexts() {
  static const std::map<std::string, TextExpectation> expected = {
      {"HelpTextEssSensitivity", {L"[ESS Sensitivity]", kEnglishOutsideFiveTranslations}},
      {"HelpTextVideoMode (before 2.0)", {L"[Video Mode]", {}}},
      {"HelpTextVideoMode (from 2.0)", {L"[Video Mode]", {}}},
      {"HelpTextEdr", {L"[Enhanced Data Rate]", {}, kOne}},
      {"HelpTextPacketLossConcealment", {L"[Packet Loss Concealment]", {}}},
      {"HelpTextHighQualityA2dp", {L"[High Quality A2DP]", {}}},
      {"HelpTextMicrophoneBoosting", {L"[Microphone Boosting]", {}}},
      {"HelpTextSidetone", {L"[Sidetone]", {}}},
      {"HelpTextNoiseReduction", {L"[Hushmark Control™]", {}, kOneInSeven}},
      {"HelpTextAutoGainControl", {L"[Auto Gain Control]", {}}},
      {"HelpTextRadioTransmitGain", {L"[Radio Transmit Gain]", {}, kTwo}},
      {"HelpTextAudioChannelTimeout", {L"[Audio Channel Timeout]", {}, kTwo}},
      {"HelpTextAudioBoost", {L"[Audio Boost]", {}, kOneInSeven}},
      {"HelpTextMotionSensorSensitivity", {L"[Motion Sensor Sensitivity]", {}, kOne}},
      {"HelpTextAudioMix", {L"[Audio Tandrel™]", {}, kTwo}},
      {"HelpTextBackgroundAudioSensitivity", {L"[Intercom-audio Veilmix Sensitivity]", {}, kOne}},
      {"HelpTextNavigationAppSupport", {L"[Navigation App Support]", {}, kTwoButOneInFinnish}},
      {"NoteTextEdrOnboardAudio", {nullptr, {}}},
      {"NoteTextAppliedAfterRestart", {nullptr, {}}},
      {"HelpTextHdIntercom", {L"[HD Intercom]", {}, kOneInSeven}},
      {"HelpTextHdVoice", {L"[HD Voice]", {}}},
      {"HelpTextEightWayIntercom", {L"[Eight-way Intercom]", {}, kTwo}},
      {"HelpTextMicSensitivity", {L"[Microphone sensitivity]", {}}},
      {"HelpTextPartnerMicrophone", {L"[Sonavik Microphone]", {}}},
      {"HelpTextVoxPhone", {L"[VOX Phone]", {}}},
      {"HelpTextVoxIntercom", {L"[VOX Intercom]", {}, kTwoInSeven}},
      {"HelpTextVoxSensitivity", {L"[VOX Sensitivity]", {}}},
      {"HelpTextVoxSensitivityPhone", {L"[VOX Sensitivity]", {}}},
  };
  // The reference points at the function-local static, so it stays valid for the whole run.
  return expected;
}

// No getters are passed here, so only the table is matched against the sources; getter coverage is
// left to the getter test.
TEST(HelpTexts1, EveryTextHasItsExpectationAndNoMore) {
  CheckEveryTextHasItsExpectation(help::HelpTexts1(), ExpectedTexts());
}

// Notes stand among the help texts, and every translation has as many lines
// as the English text.
TEST(HelpTexts1, StructureHoldsInEveryLanguage) {
  // shortenedNamesAllowed keeps its default of true, so a name holding "..." passes for this
  // group.
  CheckStructure(help::HelpTexts1(), ExpectedTexts(), {.notesAllowed = true, .lineFeeds = LineFeeds::kAsInEnglish});
}

// Reads the raw texts without formatting, so the seven languages that carry a %s in these two
// texts must keep it out of the first line, or the exact match fails.
TEST(HelpTexts1, TradeMarkedNamesAreTheSameInEveryLanguage) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    EXPECT_EQ(L"[Hushmark Control™]", FirstLine(help::HelpTextNoiseReduction(language).str())) << language;
    EXPECT_EQ(L"[Audio Tandrel™]", FirstLine(help::HelpTextAudioMix(language).str())) << language;
  }
}

// Each pair is compared once; the two video mode variants count as separate texts, so they too
// must differ.
TEST(HelpTexts1, NoTwoTextsAreTheSameInEveryLanguage) {
  CheckNoTwoTextsAreTheSame(help::HelpTexts1());
}

// Captureless lambdas convert to the Getter function pointer; the video mode lambdas pin firmware
// 1.9 and 2.0 so each matches its own source name. HelpTextEdr has no entry because it is skipped
// below, while any getter without a source still fails the check.
TEST(HelpTexts1, GettersReadTheirTextWithEnglishOutsideTheLanguages) {
  const Getters getters = {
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
  // The EDR getter fills in the support address; tested below.
  CheckGettersReadTheirTexts(help::HelpTexts1(), getters, {"HelpTextEdr"});
}

// Goes through the getter rather than the raw table, so the %s the table counts for this text must
// come back filled with the address.
TEST(HelpTexts1, EdrHelpCarriesTheSupportAddressInEveryLanguage) {
  const std::wstring address = kSupportEmailAddress;
  // 13 and -1 lie outside 0..12 and must still give a complete text; a leftover '%' would mean the
  // address was not filled in.
  for (int language : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -1}) {
    const std::wstring text = help::HelpTextEdr(language).str();
    EXPECT_EQ(1, CountOf(text, address)) << language;
    EXPECT_EQ(0, CountOf(text, L"%")) << language;
    EXPECT_EQ(L'[', text.front()) << language;
  }
  // Pins the whole English wording with the address spliced in; a wide literal plus a std::wstring
  // yields a std::wstring, so the concatenation builds the expected text.
  EXPECT_EQ(L"[Enhanced Data Rate]\nIt is highly recommended to enable this option unless there are any Bluetooth "
            L"compatibility problems. If there are such problems, please contact technical support (" +
                address + L") to disable the EDR setting.",
            help::HelpTextEdr(kLanguageEnglish).str());
  // 13 is one past the last language and must fall back to English.
  EXPECT_EQ(help::HelpTextEdr(kLanguageEnglish), help::HelpTextEdr(13));
}

TEST(HelpTexts1, VideoModeFollowsTheFirmwareVersion) {
  struct Case {
    FirmwareVersion firmware;
    bool loopRecording;
  };
  // Versions compare by major, then minor, as numbers: 1.99 is below 2.0 and still gets the older
  // text, as does 0.0.
  const Case cases[] = {
      {{1, 9}, false}, {{0, 0}, false}, {{1, 99}, false}, {{2, 0}, true}, {{2, 1}, true}, {{3, 1}, true},
  };
  for (const Case& c : cases) {
    // For English the choice is judged by a phrase only the newer text holds; any non-negative
    // Find result counts as a hit.
    const CString english = help::HelpTextVideoMode(kLanguageEnglish, c.firmware);
    EXPECT_EQ(c.loopRecording, english.Find(L"loop recording") >= 0) << c.firmware.major << "." << c.firmware.minor;
    // Languages 1..12 are checked against the two reference texts instead, which must differ so
    // that a wrong choice shows.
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
  // No text holds more than two %s, so three values always leave a surplus. For a text such as
  // "[%s]", a line feed and "%s", the expected result is "[<A>]", a line feed and "<B>", with <C>
  // unused.
  const std::vector<std::wstring> values = {L"<A>", L"<B>", L"<C>"};
  for (const help::HelpTextSource& source : help::HelpTexts1()) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const wchar_t* text = TextOf(source, language);
      CString formatted;
      formatted.Format(text, values[0].c_str(), values[1].c_str(), values[2].c_str());
      EXPECT_EQ(FilledByHand(text, values), formatted.str()) << Where(source, language);
      CString bare;
      // Formatting with no values is compared only for texts without %s, since a %s there would
      // have no value to take.
      bare.Format(text);
      if (CountOf(text, L"%s") == 0) {
        EXPECT_EQ(std::wstring(text), bare.str()) << Where(source, language);
      }
    }
  }
}

// Korean has one %s in this text; the expected string holds the name twice, so one comes from the
// text as written and one from the value.
TEST(HelpTexts1, SettingNamesFillTheLanguagesThatNameThem) {
  CString korean;
  korean.Format(help::HelpTextHdIntercom(kLanguageKorean), L"HD 인터콤");
  EXPECT_EQ(L"[HD 인터콤]\nHD 인터콤을(를) 활성화하면 연결된 인터콤의 음질이 표준에서 HD(고음질)로 바뀝니다.", korean.str());
  CString english;
  // English has no %s here, so the value is ignored and the text comes back unchanged.
  english.Format(help::HelpTextHdIntercom(kLanguageEnglish), L"HD Intercom");
  EXPECT_EQ(help::HelpTextHdIntercom(kLanguageEnglish), english);

  CString finnish;
  // Finnish has one %s here, so only the first value lands; a count of one also shows the Finnish
  // text does not write the name itself.
  finnish.Format(help::HelpTextNavigationAppSupport(kLanguageFinnish), L"Audio Tandrel™", L"Audio Tandrel™");
  EXPECT_EQ(1, CountOf(finnish.str(), L"Audio Tandrel™"));
  CString russian;
  // Russian has two %s here, so both values land.
  russian.Format(help::HelpTextVoxIntercom(kLanguageRussian), L"VOX для интеркома", L"VOX для интеркома");
  EXPECT_EQ(3, CountOf(russian.str(), L"VOX для интеркома"));  // the name line and both placeholders
}

}  // namespace help_texts_1_test
