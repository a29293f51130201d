/*
 * Encodes wide characters as UTF-8 one unit at a time, each into one to four bytes. Values above
 * U+10FFFF and every surrogate value become U+FFFD, so surrogate pairs are not combined.
 */
#include "platform/gdi/text_engine.h"

namespace platform::gdi {

void AppendUtf8(std::string& out, wchar_t c) {
  // A negative wchar_t converts to a very large char32_t and so also becomes U+FFFD.
  auto code = static_cast<char32_t>(c);
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  // One byte per character is reserved, enough for ASCII; longer encodings grow the string.
  out.reserve(text.size());
  for (wchar_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace platform::gdi
