// Texts as the device sends and takes them: 20 little-endian 16-bit words,
// one character per word.
#include <string>

#include "model/device_settings.h"

int WordsToString(CString& out, const BYTE* words) {
  std::string bytes;
  for (int i = 0; i < kDeviceTextWords; ++i) {
    const BYTE low = words[2 * i];
    if (low == 0) break;
    bytes += static_cast<char>(low);
  }
  out = CString(platform::DecodeAnsi(bytes));
  return out.GetLength();
}

namespace {

// The text as UTF-16 code units (wchar_t holds whole code points here).
std::u16string ToUtf16(const CString& text) {
  std::u16string units;
  for (const wchar_t c : text.str()) {
    const auto code = static_cast<char32_t>(c);
    if (code > 0xFFFF && code <= 0x10FFFF) {
      const char32_t v = code - 0x10000;
      units += static_cast<char16_t>(0xD800 + (v >> 10));
      units += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else if (code > 0x10FFFF) {
      units += u'\uFFFD';
    } else {
      units += static_cast<char16_t>(code);
    }
  }
  return units;
}

}  // namespace

int StringToWords(WORD words[kDeviceTextWords], const CString& text) {
  const std::u16string units = ToUtf16(text);
  const int used = units.size() < kDeviceTextWords ? static_cast<int>(units.size()) : kDeviceTextWords;
  for (int i = 0; i < kDeviceTextWords; ++i) words[i] = i < used ? units[static_cast<std::size_t>(i)] : 0;
  return 2 * used;
}
