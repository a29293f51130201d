// The rules every translated text keeps, over the texts of every module: it
// exists in every language that English has it in, and it keeps English's
// placeholders in their order (a lost or swapped one breaks the formatting,
// or reads the wrong value). The help texts' placeholders differ by language
// on purpose; their groups' own tests hold them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/system/text_placeholders.h"
#include "text/text_registry.h"

namespace translations_test {
namespace {

TEST(Translations, EveryTextExistsInEveryLanguageWithTheEnglishPlaceholders) {
  for (const TextModule& module : TextModules()) {
    ASSERT_FALSE(module.texts.empty()) << module.name;
    for (const RegisteredText& text : module.texts) {
      const std::wstring english = text.text[kLanguageEnglish];
      for (int language = 1; language < kUiLanguageCount; ++language) {
        SCOPED_TRACE(std::string(module.name) + ": " + text.name + " in language " + std::to_string(language));
        const std::wstring translated = text.text[static_cast<std::size_t>(language)];
        if (!english.empty()) {
          EXPECT_FALSE(translated.empty());
        }
        if (module.placeholdersAsInEnglish) {
          EXPECT_EQ(text_checks::Placeholders(english), text_checks::Placeholders(translated));
        }
      }
    }
  }
}

TEST(Translations, EveryTextIsRegisteredOnceByName) {
  std::set<std::string> modules;
  for (const TextModule& module : TextModules()) {
    EXPECT_TRUE(modules.insert(module.name).second) << module.name;
    std::set<std::string> names;
    for (const RegisteredText& text : module.texts) {
      EXPECT_TRUE(names.insert(text.name).second) << module.name << ": " << text.name;
    }
  }
}

TEST(Translations, PlaceholdersAreReadWithTheirFlagsAndKeptTemplates) {
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring> placeholders;
  };
  const Case cases[] = {
      {L"no placeholder", {}},
      {L"%s and %d", {L"%s", L"%d"}},
      {L"%-10s|%.2f", {L"%-10s", L"%.2f"}},
      {L"100%% sure", {L"%%"}},
      {L"%%s %s", {L"%%s", L"%s"}},
      {L"ends in %", {L"%"}},
  };
  for (const Case& c : cases) EXPECT_EQ(text_checks::Placeholders(c.text), c.placeholders) << c.text;
}

}  // namespace
}  // namespace translations_test
