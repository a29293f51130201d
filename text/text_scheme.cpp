/*
 * Picks a text's translation by language and keeps a table's choices language-major: the
 * constructor stores every choice's English, then every choice's French, and so on. At reaches a
 * choice by row × count + choice; a language outside the range reads English, and an index or
 * choice outside the table reads one shared empty text.
 */
#include "text/text_scheme.h"

namespace {
int RowOf(int language) { return language >= 1 && language < kUiLanguageCount ? language : kLanguageEnglish; }
}  // namespace

CString TextIn(const Translations& text, int language) { return CString(text[static_cast<std::size_t>(RowOf(language))]); }

TextTable::TextTable(std::initializer_list<Translations> choices) : m_choices(static_cast<int>(choices.size())) {
  m_strings.reserve(static_cast<std::size_t>(kUiLanguageCount * m_choices));
  for (int language = 0; language < kUiLanguageCount; ++language) {
    for (const Translations& choice : choices) m_strings.emplace_back(choice[static_cast<std::size_t>(language)]);
  }
}

const CString& TextTable::operator[](int index) const {
  static const CString kNone;
  if (index < 0 || index >= Size()) return kNone;
  return m_strings[static_cast<std::size_t>(index)];
}

const CString& TextTable::At(int language, int choice) const {
  static const CString kNone;
  if (choice < 0 || choice >= m_choices) return kNone;
  // Example: with 3 choices, German (2) choice 1 reads element 2 × 3 + 1 = 7.
  return (*this)[RowOf(language) * m_choices + choice];
}

CString TextTable::Joined(int language) const {
  CString joined;
  for (int choice = 0; choice < m_choices; ++choice) {
    if (choice) joined += L'\n';
    joined += At(language, choice);
  }
  return joined;
}
