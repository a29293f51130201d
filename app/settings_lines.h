// The lines of a settings text, as the settings file and the program's own
// update list are split.
#pragma once

#include <string_view>
#include <type_traits>

// Calls take(line) for every line of the text in one pass, each line looked
// at where it stands (a rest cut off line by line would copy it again for
// every line): lines end at LF; a leading line feed is dropped, unless it is
// all that is left. A take that returns bool ends the walk with false.
template <class Take>
void ForEachSettingsLine(std::wstring_view all, Take take) {
  const auto goOn = [&](std::wstring_view line) {
    if constexpr (std::is_same_v<decltype(take(line)), bool>) {
      return take(line);
    } else {
      take(line);
      return true;
    }
  };
  std::size_t at = 0;
  while (at < all.size()) {
    const std::size_t lineFeed = all.find(L'\n', at);
    if (lineFeed == at) {
      if (all.size() - at < 2) break;
      ++at;
      continue;
    }
    if (lineFeed == std::wstring_view::npos) {
      goOn(all.substr(at));
      break;
    }
    if (!goOn(all.substr(at, lineFeed - at))) break;
    at = lineFeed + 1;
  }
}
