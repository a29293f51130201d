// The DEVICE RECOGNITION page's instructions and the texts of a recognition's
// outcome: exact English, the given translations, and the structure every
// language keeps once the texts are filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "text/common_captions.h"
#include "tests/system/help_text_checks.h"
#include "text/common_words.h"
#include "text/recognition_texts.h"
#include "text/support_contact.h"

namespace {

using Getter = CString (*)(int language);

// Every getter with its arguments fixed; the filled texts the checks run over.
struct FilledText {
  // Used only to label failure messages.
  const char* name;
  // Takes the language alone; entries with extra arguments fix them in a lambda, which converts to
  // this plain function pointer because it captures nothing.
  Getter getter;
};
// Its order must match the english array in the first test, which a static_assert checks by size
// only.
const FilledText kFilledTexts[] = {
    {"TextPressNextStep(2)", [](int l) { return TextPressNextStep(2, l); }},
    {"TextConnectInstructions", TextConnectInstructions},
    {"TextConnectSteps", TextConnectSteps},
    {"TextDeviceActivated", TextDeviceActivated},
    {"TextOddUsbInterfaces", TextOddUsbInterfaces},
    {"TextUsbInterfaceCount(5)", [](int l) { return TextUsbInterfaceCount(5, l); }},
    {"TextUsbInterfaceCount(6)", [](int l) { return TextUsbInterfaceCount(6, l); }},
    {"MessageTextDeviceActivated", MessageTextDeviceActivated},
    {"TextSupportRequest", TextSupportRequest},
    {"MessageTextUsbInterfaceCount(obtained, 5)", [](int l) { return MessageTextUsbInterfaceCount(TRUE, 5, l); }},
    {"MessageTextUsbInterfaceCount(found, 8)", [](int l) { return MessageTextUsbInterfaceCount(FALSE, 8, l); }},
    {"MessageTextUsbInterfaceProblem", MessageTextUsbInterfaceProblem},
    {"MessageTextOtherDevice", MessageTextOtherDevice},
};

// The English support paragraph, appended to each USB problem box below.
const wchar_t* const kSupportRequestEnglish =
    L"Send email to Technical Support (support@varlo-helmets.example) with diagnostic log which can be created by "
    L"pressing the right mouse button and selecting [Diagnostic Log] menu.\n";

// The English connect steps; also the tail of the device-activated message after a blank line.
const wchar_t* const kConnectStepsEnglish =
    L"1. Unplug the USB cable from PC.\n\n"
    L"2. Power off your VARLO product and connect it with PC \n    by the USB cable.\n\n"
    L"3. Power on your VARLO product.\n\n\n"
    L"4. Press the [NEXT >] button.\r\n";

TEST(RecognitionTexts, EnglishTextsAreExactAndServeEveryLanguageOutsideOneToTwelve) {
  const std::wstring supportRequest = kSupportRequestEnglish;
  // Entry i is the English result of kFilledTexts[i]; for example, the sixth and seventh show that
  // a count of 5 reads less and 6 reads more.
  const std::wstring english[] = {
      L"2. Press the [NEXT >] button.\r\n",
      L"1. Power off your product and connect it to your PC using the supplied USB cable.\n\n"
      L"2. Press the [NEXT >] button.\r\n",
      kConnectStepsEnglish,
      L"Device activated",
      L"odd USB interface(s)",
      L"less USB interface(s)",
      L"more USB interface(s)",
      std::wstring(L"Device has successfully been activated upon recognition.\nFollow the instructions to recognize "
                   L"the device again.\n\n") +
          kConnectStepsEnglish,
      supportRequest,
      L"USB interface(s) less than expected is(are) obtained.\n" + supportRequest,
      L"USB interface(s) more than expected is(are) found.\n" + supportRequest,
      L"There is problem in the USB interface.\n" + supportRequest,
      L"A device other than the %s is recognized. Select the appropriate device.\n",
  };
  // A table entry added without its English fails to compile here.
  static_assert(std::size(english) == std::size(kFilledTexts));
  for (std::size_t i = 0; i < std::size(kFilledTexts); ++i) {
    // 0, kUiLanguageCount, -1 and 100 must all give the English text, covering zero, one past the
    // last language and both far sides.
    for (int language : {0, kUiLanguageCount, -1, 100}) {
      EXPECT_EQ(english[i], kFilledTexts[i].getter(language).str()) << kFilledTexts[i].name << " with " << language;
    }
  }
}

TEST(RecognitionTexts, GivenTranslationsStandAsWritten) {
  struct Case {
    int language;
    Getter getter;
    const wchar_t* text;
  };
  const Case cases[] = {
      {kLanguageFrench, [](int l) { return TextPressNextStep(2, l); }, L"2. Appuyez sur le bouton [SUIVANT >].\r\n"},
      {kLanguageFinnish, [](int l) { return TextPressNextStep(4, l); }, L"4. Paina [SEURAAVA >] painiketta\r\n"},
      {kLanguageJapanese, [](int l) { return TextPressNextStep(2, l); }, L"2. [次へ >]ボタンを押します。\r\n"},
      {kLanguageJapanese, TextDeviceActivated, L"デバイスがアクティベートされました"},
      {kLanguagePolish, TextDeviceActivated, L"Urządzenie aktywne"},
      {kLanguageGerman, TextOddUsbInterfaces, L"überz. USB Schnittst.(n)"},
      {kLanguageRussian, TextOddUsbInterfaces, L"дополнительный(ые) USB-порт(ы)"},
      {kLanguageSpanish, [](int l) { return TextUsbInterfaceCount(5, l); }, L"menos  interfaces USB"},
      {kLanguageJapanese, [](int l) { return TextUsbInterfaceCount(6, l); }, L"より多くのUSBインタフェース"},
      {kLanguageKorean, [](int l) { return TextUsbInterfaceCount(7, l); }, L"USB 인터페이스 부족"},
      {kLanguageItalian, [](int l) { return TextUsbInterfaceCount(8, l); }, L"altro interfacce USB"},
      {kLanguageFinnish, [](int l) { return TextUsbInterfaceCount(5, l); }, L"vähäisempi USB -sovitin(sovittimet)"},
  };
  // Each text is compared exactly, spaces and punctuation included.
  for (const Case& c : cases) EXPECT_EQ(std::wstring(c.text), c.getter(c.language).str()) << c.language;
}

// The conversion letters of a text in order, "sd" for "%s ... %d".
TEST(RecognitionTexts, EveryTranslationKeepsTheEnglishLineBreaks) {
  // The table entries as stored must keep as many line feeds and carriage returns as English in
  // each language from 1 up to kUiLanguageCount - 1.
  for (const NamedTranslations& named : RecognitionTexts()) {
    const std::wstring english = (*named.text)[kLanguageEnglish];
    for (int language = 1; language < kUiLanguageCount; ++language) {
      const std::wstring text = (*named.text)[static_cast<std::size_t>(language)];
      EXPECT_EQ(help_checks::CountOf(english, L"\n"), help_checks::CountOf(text, L"\n")) << named.name << " in " << language;
      EXPECT_EQ(help_checks::CountOf(english, L"\r"), help_checks::CountOf(text, L"\r")) << named.name << " in " << language;
    }
  }
}

// Runs over the filled texts, so numbers and the support paragraph are already in place.
TEST(RecognitionTexts, FilledTextsKeepTheirStructureInEveryLanguage) {
  for (const FilledText& filled : kFilledTexts) {
    const std::wstring english = filled.getter(kLanguageEnglish).str();
    // Comparing function pointers works only because MessageTextOtherDevice is stored directly
    // rather than wrapped in a lambda; wrapped, this would be false and the checks would expect no
    // % in it.
    const bool keepsModelName = filled.getter == MessageTextOtherDevice;
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const std::wstring text = filled.getter(language).str();
      EXPECT_FALSE(text.empty()) << filled.name << " in " << language;
      // Together these two checks allow one % and require it to begin %s, so the model name can be
      // formatted in; every other filled text must hold no % at all.
      EXPECT_EQ(keepsModelName ? 1 : 0, help_checks::CountOf(text, L"%")) << filled.name << " in " << language;
      EXPECT_EQ(keepsModelName ? 1 : 0, help_checks::CountOf(text, L"%s")) << filled.name << " in " << language;
      EXPECT_EQ(help_checks::CountOf(english, L"\n"), help_checks::CountOf(text, L"\n")) << filled.name << " in " << language;
      EXPECT_EQ(help_checks::CountOf(english, L"\r\n"), help_checks::CountOf(text, L"\r\n")) << filled.name << " in " << language;
      EXPECT_EQ(help_checks::CountOf(english, L"\n\n"), help_checks::CountOf(text, L"\n\n")) << filled.name << " in " << language;
    }
  }
}

TEST(RecognitionTexts, StepsAreNumberedAndNameTheNextCaption) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    // The caption is built the way the English step writes it, e.g. "[NEXT >]".
    const CString next = L"[" + TextNext(language) + L" >]";
    for (int step : {2, 4, 7}) {
      const CString text = TextPressNextStep(step, language);
      // Find returning 0 means the step number starts the text, e.g. "4. " for step 4.
      EXPECT_EQ(0, text.Find(CString::Formatted(L"%d. ", step))) << step << " in " << language;
      EXPECT_GE(text.Find(next), 0) << step << " in " << language;
    }

    const std::wstring instructions = TextConnectInstructions(language).str();
    EXPECT_TRUE(instructions.starts_with(L"1. ")) << language;
    // The last sentence before step 2 may end with a Latin or an ideographic full stop.
    EXPECT_TRUE(instructions.ends_with(L".\n\n" + TextPressNextStep(2, language).str()) ||
                instructions.ends_with(L"。\n\n" + TextPressNextStep(2, language).str()))
        << language;

    // Each step starts a line, in order; the brand stays in steps 2 and 3, and
    // step 2 breaks after a blank into a line indented by four.
    const std::wstring steps = TextConnectSteps(language).str();
    std::size_t previous = 0;
    // Each number is found at its first occurrence and must not come before the previous one; the
    // line-feed prefix makes steps 2 to 4 each begin a line.
    for (const wchar_t* number : {L"1. ", L"\n2. ", L"\n3. ", L"\n4. "}) {
      const std::size_t at = steps.find(number);
      ASSERT_NE(std::wstring::npos, at) << number << " in " << language;
      EXPECT_GE(at, previous) << number << " in " << language;
      previous = at;
    }
    // The search above would accept "1. " anywhere, so this pins it to the start.
    EXPECT_EQ(0u, steps.find(L"1. ")) << language;
    // The brand name appears exactly twice.
    EXPECT_EQ(2, help_checks::CountOf(steps, L"VARLO")) << language;
    EXPECT_EQ(1, help_checks::CountOf(steps, L" \n    ")) << language;
    EXPECT_TRUE(steps.ends_with(TextPressNextStep(4, language).str())) << language;
    // Mirrors the English, where the activated message is two sentences, a blank line and then the
    // full connect steps.
    EXPECT_TRUE(MessageTextDeviceActivated(language).str().ends_with(L"\n\n" + steps)) << language;
  }
}

TEST(RecognitionTexts, SupportRequestNamesTheAddressAndTheMenuAndEndsEveryProblemBox) {
  for (int language = 0; language < kUiLanguageCount; ++language) {
    const CString request = TextSupportRequest(language);
    // The support address constant appears exactly once and before the bracketed diagnostic-log
    // menu caption.
    EXPECT_EQ(1, help_checks::CountOf(request.str(), kSupportEmailAddress)) << language;
    EXPECT_EQ(1, help_checks::CountOf(request.str(), (L"[" + TextDiagnosticLog(language) + L"]").str())) << language;
    EXPECT_GT(request.Find(L"[" + TextDiagnosticLog(language) + L"]"), request.Find(kSupportEmailAddress))
        << language;
    // Each problem box is one sentence ending in either full stop, a line feed, then the support
    // paragraph unchanged.
    for (const CString& box : {MessageTextUsbInterfaceProblem(language), MessageTextUsbInterfaceCount(TRUE, 6, language),
                               MessageTextUsbInterfaceCount(FALSE, 7, language)}) {
      EXPECT_TRUE(box.str().ends_with(L".\n" + request.str()) || box.str().ends_with(L"。\n" + request.str()))
          << language;
    }
  }
}

// The words behind the interface count, as the texts table holds them.
std::wstring WordOf(const char* name, int language) {
  // Looks up a table entry by its name; an unknown name records a failure without stopping the
  // test and returns an empty word.
  for (const NamedTranslations& named : RecognitionTexts()) {
    if (named.name == std::string(name)) return (*named.text)[static_cast<std::size_t>(language)];
  }
  ADD_FAILURE() << "no text " << name;
  return L"";
}

TEST(RecognitionTexts, InterfaceCountSaysLessForFiveAndSevenAndMoreOtherwise) {
  struct Case {
    int result;
    const char* word;
  };
  // Results 5 and 7 pick the less word; 6, 8 and anything else, 0 and 9 here, pick the more word.
  const Case cases[] = {{5, "TextUsbInterfaceCount/less"}, {7, "TextUsbInterfaceCount/less"},
                        {6, "TextUsbInterfaceCount/more"}, {8, "TextUsbInterfaceCount/more"},
                        {0, "TextUsbInterfaceCount/more"}, {9, "TextUsbInterfaceCount/more"}};
  for (int language = 0; language < kUiLanguageCount; ++language) {
    // The words must differ, or the counts below could not tell the two cases apart.
    EXPECT_NE(WordOf("TextUsbInterfaceCount/less", language), WordOf("TextUsbInterfaceCount/more", language));
    EXPECT_NE(WordOf("MessageTextUsbInterfaceCount/obtained", language),
              WordOf("MessageTextUsbInterfaceCount/found", language));
    for (const Case& c : cases) {
      const std::wstring word = WordOf(c.word, language);
      // The count text holds its word exactly once.
      EXPECT_EQ(1, help_checks::CountOf(TextUsbInterfaceCount(c.result, language).str(), word)) << c.result << " in " << language;
      for (BOOL obtained : {TRUE, FALSE}) {
        const std::wstring box = MessageTextUsbInterfaceCount(obtained, c.result, language).str();
        // The first line runs to the first line feed; the support paragraph after it is not
        // searched.
        const std::wstring firstLine = box.substr(0, box.find(L'\n'));
        const std::wstring how =
            WordOf(obtained ? "MessageTextUsbInterfaceCount/obtained" : "MessageTextUsbInterfaceCount/found", language);
        const std::size_t wordAt = firstLine.find(word);
        ASSERT_NE(std::wstring::npos, wordAt) << c.result << " in " << language;
        // The obtained or found word must follow the count word on that line, searching from just
        // past its end.
        EXPECT_NE(std::wstring::npos, firstLine.find(how, wordAt + word.size())) << c.result << " in " << language;
      }
    }
  }
  // In English, 6 with TRUE reads "more ... obtained" and 7 with FALSE reads "less ... found".
  EXPECT_EQ(CString(L"USB interface(s) more than expected is(are) obtained.\n") + kSupportRequestEnglish,
            MessageTextUsbInterfaceCount(TRUE, 6, kLanguageEnglish));
  EXPECT_EQ(CString(L"USB interface(s) less than expected is(are) found.\n") + kSupportRequestEnglish,
            MessageTextUsbInterfaceCount(FALSE, 7, kLanguageEnglish));
}

TEST(RecognitionTexts, OurOwnTranslationsAreNoEnglishStandIns) {
  // The texts given in every language may share words with English; these
  // are written here and must each read in their own language.
  const std::vector<std::string> own = {
      "TextConnectInstructions",      "TextConnectSteps/unplug",
      "TextConnectSteps/reconnect",   "TextConnectSteps/power on",
      "MessageTextDeviceActivated",   "TextSupportRequest",
      "MessageTextUsbInterfaceCount", "MessageTextUsbInterfaceCount/obtained",
      "MessageTextUsbInterfaceCount/found", "MessageTextUsbInterfaceProblem",
      "MessageTextOtherDevice"};
  int checked = 0;
  for (const NamedTranslations& named : RecognitionTexts()) {
    // Entries not in the list may equal English and are skipped.
    if (std::find(own.begin(), own.end(), named.name) == own.end()) continue;
    ++checked;
    const std::wstring english = (*named.text)[kLanguageEnglish];
    for (int language = 1; language < kUiLanguageCount; ++language) {
      EXPECT_NE(english, (*named.text)[static_cast<std::size_t>(language)]) << named.name << " in " << language;
    }
  }
  // A listed name missing from the table would otherwise pass unchecked, so every name must have
  // been met.
  EXPECT_EQ(static_cast<int>(own.size()), checked);
}

}  // namespace
