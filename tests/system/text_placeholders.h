// The placeholders of a text, for the checks of translated texts.
#pragma once

#include <cwchar>
#include <string>
#include <vector>

namespace text_checks {

// The placeholders of a text in order, each with its flags and width:
// "%s", "%-10s", "%.2f"; "%%" stands for itself, and "%%s" is a placeholder
// kept for a second formatting step.
inline std::vector<std::wstring> Placeholders(const std::wstring& text) {
  std::vector<std::wstring> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'%') continue;
    if (i + 1 < text.size() && text[i + 1] == L'%') {
      const bool kept = i + 2 < text.size() && text[i + 2] == L's';
      found.push_back(kept ? L"%%s" : L"%%");
      i += kept ? 2 : 1;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && std::wcschr(L"-+ #0123456789.*lhLIjzt", text[end]) != nullptr) ++end;
    found.push_back(text.substr(i, end < text.size() ? end - i + 1 : end - i));
    i = end;
  }
  return found;
}

}  // namespace text_checks
