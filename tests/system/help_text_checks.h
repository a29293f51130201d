// Checks shared by the help-text groups' tests: each group's test gives its
// own table of expectations and the rules that differ between groups, and
// these run the checks that every group makes over all its texts in every
// language.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cstring.h"
#include "text/help_texts_1.h"
#include "text/text_scheme.h"

namespace help_checks {

using Counts = std::array<int, kUiLanguageCount>;
inline constexpr Counts kNone{};
inline constexpr Counts kOne{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr Counts kTwo{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

// Languages 1..12 that show the whole English text when only French, German,
// Italian, Spanish and Dutch have their own.
inline const std::vector<int> kEnglishOutsideFiveTranslations = {4, 5, 8, 9, 10, 11, 12};

using Getter = CString (*)(int);
using Getters = std::map<std::string, Getter>;

// What a group's table knows of one text.
struct TextExpectation {
  const wchar_t* englishFirstLine;  // nullptr for a note
  std::vector<int> englishIn;       // languages 1..12 that show the English text
  Counts placeholders = kNone;      // %s in each language
  Counts extraLines = kNone;        // line feeds beyond the English text's
};

enum class LineFeeds {
  kAsInEnglish,  // the English text's count plus the table's extra lines
  kExactlyOne,   // the name line and one line of explanation
};

// The rules that differ between the groups.
struct StructureOptions {
  bool notesAllowed = false;  // texts without a first line are plain notes
  LineFeeds lineFeeds = LineFeeds::kAsInEnglish;
  bool shortenedNamesAllowed = true;  // the name may hold "..."
};

inline int CountOf(const std::wstring& text, const std::wstring& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The letters that follow each % of a text, in order.
inline std::wstring ConversionLetters(const std::wstring& text) {
  std::wstring letters;
  for (std::size_t at = text.find(L'%'); at != std::wstring::npos && at + 1 < text.size(); at = text.find(L'%', at + 2)) {
    letters += text[at + 1];
  }
  return letters;
}

// The conversion of each % of a text, in order ("s" for "%-10s"), flags,
// widths and sizes skipped; "%%" gives nothing.
inline std::wstring ConversionKinds(const std::wstring& text) {
  std::wstring kinds;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'%') continue;
    std::size_t j = i + 1;
    while (j < text.size() && std::wstring_view(L"-+ #0123456789.*hlLI").find(text[j]) != std::wstring_view::npos) ++j;
    if (j < text.size() && text[j] != L'%') kinds += text[j];
    i = j;
  }
  return kinds;
}

inline std::wstring FirstLine(const std::wstring& text) { return text.substr(0, text.find(L'\n')); }
inline std::wstring Explanation(const std::wstring& text) { return text.substr(text.find(L'\n') + 1); }

inline bool Contains(const std::vector<int>& languages, int language) {
  return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// The text with its %s replaced in order by the given values.
inline std::wstring FilledByHand(std::wstring text, const std::vector<std::wstring>& values) {
  std::size_t at = 0;
  for (const std::wstring& value : values) {
    at = text.find(L"%s", at);
    if (at == std::wstring::npos) break;
    text.replace(at, 2, value);
    at += value.size();
  }
  return text;
}

inline std::wstring ReplacedAll(std::wstring text, const std::wstring& from, const std::wstring& to) {
  for (auto at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The source's text as written in a language 0..12.
inline const wchar_t* TextOf(const help::HelpTextSource& source, int language) {
  return (*source.text)[static_cast<std::size_t>(language)];
}

inline std::string Where(const help::HelpTextSource& source, int language) {
  return std::string(source.name) + " in language " + std::to_string(language);
}

// Every text comes once and has its expectation, and the table holds no
// other; with getters, the same holds for the getter of every text.
template <typename Expectation>
void CheckEveryTextHasItsExpectation(const std::vector<help::HelpTextSource>& sources,
                                     const std::map<std::string, Expectation>& expected,
                                     const Getters* getters = nullptr) {
  std::map<std::string, int> seen;
  for (const help::HelpTextSource& source : sources) ++seen[source.name];
  ASSERT_EQ(expected.size(), seen.size()) << "texts in the table of expectations";
  if (getters) {
    ASSERT_EQ(getters->size(), seen.size()) << "texts in the table of getters";
  }
  for (const auto& [name, count] : seen) {
    EXPECT_EQ(1, count) << name << " comes more than once";
    EXPECT_TRUE(expected.count(name)) << name << " has no expectation";
    if (getters) {
      EXPECT_TRUE(getters->count(name)) << name << " has no getter";
    }
  }
}

// "[name]", a line feed and the explanation (or a plain sentence for a note),
// placeholders as expected and no other '%', and each language either its own
// wording or the English text as the table says.
template <typename Expectation>
void CheckStructure(const std::vector<help::HelpTextSource>& sources,
                    const std::map<std::string, Expectation>& table, const StructureOptions& options) {
  for (const help::HelpTextSource& source : sources) {
    const TextExpectation& expected = table.at(source.name);
    const std::wstring english = TextOf(source, kLanguageEnglish);
    EXPECT_EQ(expected.englishFirstLine == nullptr, source.isNote) << source.name;
    if (!options.notesAllowed) {
      EXPECT_FALSE(source.isNote) << source.name << " is a note";
    }
    if (expected.englishFirstLine) {
      EXPECT_EQ(expected.englishFirstLine, FirstLine(english)) << source.name;
    }
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const std::wstring text = TextOf(source, language);
      SCOPED_TRACE(Where(source, language));
      ASSERT_FALSE(text.empty());
      const std::size_t at = static_cast<std::size_t>(language);
      EXPECT_EQ(expected.placeholders[at], CountOf(text, L"%s")) << "%s placeholders";
      EXPECT_EQ(CountOf(text, L"%s"), CountOf(text, L"%")) << "a '%' outside a %s placeholder";
      if (options.lineFeeds == LineFeeds::kExactlyOne) {
        EXPECT_EQ(1, CountOf(text, L"\n")) << "line feeds";
      } else {
        EXPECT_EQ(CountOf(english, L"\n") + expected.extraLines[at], CountOf(text, L"\n")) << "line feeds";
      }
      EXPECT_EQ(std::wstring::npos, text.find(L"\n\n")) << "a blank line";
      if (options.notesAllowed && source.isNote) {
        EXPECT_NE(L'[', text.front());
      } else {
        const std::wstring name = FirstLine(text);
        ASSERT_NE(std::wstring::npos, text.find(L'\n'));
        EXPECT_GT(name.size(), 2u);
        EXPECT_EQ(L'[', name.front());
        EXPECT_EQ(L']', name.back());
        EXPECT_EQ(1, CountOf(name, L"["));
        if (!options.shortenedNamesAllowed) {
          EXPECT_EQ(0, CountOf(name, L"...")) << "a help text names the setting in full";
        }
        EXPECT_GT(text.size(), name.size() + 1) << "no explanation";
      }
      if (language == kLanguageEnglish) continue;
      EXPECT_EQ(Contains(expected.englishIn, language), text == english) << "English stand-in or missing fallback";
    }
  }
}

// Every getter reads its own text, in the language given and in English for
// every value outside 1..12. Texts named in filledByGetter take values from
// their getter and are checked by their group's own tests.
inline void CheckGettersReadTheirTexts(const std::vector<help::HelpTextSource>& sources, const Getters& getters,
                                       const std::set<std::string>& filledByGetter = {}) {
  for (const help::HelpTextSource& source : sources) {
    if (filledByGetter.count(source.name)) continue;
    const auto found = getters.find(source.name);
    if (found == getters.end()) {
      ADD_FAILURE() << source.name << " has no getter";
      continue;
    }
    const Getter getter = found->second;
    for (int language = 0; language < kUiLanguageCount; ++language) {
      EXPECT_EQ(CString(TextOf(source, language)), getter(language)) << Where(source, language);
    }
    for (int outside : {13, -1, 1000}) EXPECT_EQ(getter(0), getter(outside)) << source.name << " at " << outside;
  }
  for (const auto& [name, getter] : getters) {
    const bool named = std::any_of(sources.begin(), sources.end(),
                                   [&name = name](const help::HelpTextSource& source) { return name == source.name; });
    EXPECT_TRUE(named) << "a getter for " << name << ", which is no text of the group";
  }
}

// No two texts are the same in all thirteen languages.
inline void CheckNoTwoTextsAreTheSame(const std::vector<help::HelpTextSource>& sources) {
  for (std::size_t a = 0; a < sources.size(); ++a) {
    for (std::size_t b = a + 1; b < sources.size(); ++b) {
      EXPECT_NE(*sources[a].text, *sources[b].text) << sources[a].name << " / " << sources[b].name;
    }
  }
}

}  // namespace help_checks
