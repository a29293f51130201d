// Conversions between wide text and bytes. Bytes are read as UTF-8; anything
// that is not a well-formed UTF-8 sequence is taken byte by byte as
// Windows-1252, which is what old files and devices of the program hold.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cstring.h"

namespace platform {
namespace {

// Windows-1252 characters of the bytes 0x80..0x9F; the five bytes the code
// page leaves undefined keep their own value.
constexpr char32_t kWindows1252C1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

wchar_t DecodeWindows1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return static_cast<wchar_t>(kWindows1252C1[byte - 0x80]);
  return static_cast<wchar_t>(byte);
}

// The well-formed multi-byte UTF-8 sequences: lead byte range, sequence length
// and the allowed range of the second byte (which rules out overlong forms,
// surrogates and code points above U+10FFFF). Later bytes are 0x80..0xBF.
struct Utf8Lead {
  unsigned char leadFirst;
  unsigned char leadLast;
  int length;
  unsigned char secondFirst;
  unsigned char secondLast;
};

constexpr Utf8Lead kUtf8Leads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

const Utf8Lead* FindLead(unsigned char byte) {
  for (const Utf8Lead& lead : kUtf8Leads) {
    if (byte >= lead.leadFirst && byte <= lead.leadLast) return &lead;
  }
  return nullptr;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed sequence starting at bytes[pos], 0 when there is none.
int SequenceLength(std::string_view bytes, std::size_t pos) {
  const Utf8Lead* lead = FindLead(static_cast<unsigned char>(bytes[pos]));
  if (!lead || bytes.size() - pos < static_cast<std::size_t>(lead->length)) return 0;
  const auto second = static_cast<unsigned char>(bytes[pos + 1]);
  if (second < lead->secondFirst || second > lead->secondLast) return 0;
  for (int k = 2; k < lead->length; ++k) {
    if (!IsContinuation(static_cast<unsigned char>(bytes[pos + static_cast<std::size_t>(k)]))) return 0;
  }
  return lead->length;
}

char32_t SequenceValue(std::string_view bytes, std::size_t pos, int length) {
  const auto lead = static_cast<unsigned char>(bytes[pos]);
  char32_t value = lead & (0xFFu >> (length + 1));
  for (int k = 1; k < length; ++k) {
    value = (value << 6) | (static_cast<unsigned char>(bytes[pos + static_cast<std::size_t>(k)]) & 0x3Fu);
  }
  return value;
}

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::wstring DecodeUtf8(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[pos]);
    if (byte < 0x80) {
      out += static_cast<wchar_t>(byte);
      ++pos;
      continue;
    }
    const int length = SequenceLength(bytes, pos);
    if (length == 0) {
      out += DecodeWindows1252(byte);
      ++pos;
      continue;
    }
    out += static_cast<wchar_t>(SequenceValue(bytes, pos, length));
    pos += static_cast<std::size_t>(length);
  }
  return out;
}

std::string EncodeUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = static_cast<char32_t>(text[i]);
    // Text that came in as UTF-16 may still hold surrogate pairs: join them.
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(static_cast<char32_t>(text[i + 1]))) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
      ++i;
    } else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::wstring DecodeAnsi(std::string_view bytes) { return DecodeUtf8(bytes); }

std::string EncodeAnsi(std::wstring_view text) { return EncodeUtf8(text); }

}  // namespace platform
