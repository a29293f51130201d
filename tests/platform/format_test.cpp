// CString::Format and the formatter behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "platform/cstring.h"

namespace {

using platform::FormatArg;

// One row holds a wide format, the arguments as FormatArg values built implicitly from each
// literal's type, and the expected wide result.
struct FormatCase {
  const wchar_t* format;
  std::vector<FormatArg> args;
  const wchar_t* expected;
};

// Calls FormatWide with a pointer and a count, as the CString helpers do, and prints the format
// when a row fails.
void ExpectFormats(const std::vector<FormatCase>& cases) {
  for (const FormatCase& c : cases) {
    const std::wstring actual = platform::FormatWide(c.format, c.args.data(), c.args.size());
    EXPECT_EQ(actual, c.expected) << "format: " << testing::PrintToString(std::wstring(c.format));
  }
}

TEST(FormatTest, StringsWideAndNarrow) {
  const char* nullNarrow = nullptr;
  const wchar_t* nullWide = nullptr;
  // %s and %ls take wide text, while %S and %hs take narrow text. Narrow bytes are read as UTF-8
  // when valid and otherwise as Windows-1252, so 0x80 shows as the euro sign. Any null pointer
  // prints (null), precision cuts the text, and width pads it.
  ExpectFormats({
      {L"%s %d of %s", {L"Page", 3, L"7"}, L"Page 3 of 7"},
      {L"[%ls]", {L"wide"}, L"[wide]"},
      {L"[%S]", {"narrow"}, L"[narrow]"},
      {L"[%hs]", {"caf\xc3\xa9"}, L"[caf\u00e9]"},     // UTF-8 bytes
      {L"[%S]", {"caf\xe9 \x80"}, L"[caf\u00e9 \u20ac]"},  // Windows-1252 bytes
      {L"[%s]", {std::string("std")}, L"[std]"},
      {L"[%s]", {std::wstring(L"wstd")}, L"[wstd]"},
      {L"[%s]", {nullWide}, L"[(null)]"},
      {L"[%S]", {nullNarrow}, L"[(null)]"},
      {L"[%s]", {nullptr}, L"[(null)]"},
      {L"[%.3s]", {L"abcdef"}, L"[abc]"},
      {L"[%.0s]", {L"abcdef"}, L"[]"},
      {L"[%-10s]", {L"left"}, L"[left      ]"},
      {L"[%10s]", {L"right"}, L"[     right]"},
      {L"[%-6.2s]", {L"abcdef"}, L"[ab    ]"},
      {L"[%05s]", {L"ab"}, L"[000ab]"},  // the Windows runtime pads text with zeros too
  });
}

TEST(FormatTest, CStringArgumentAndHelpers) {
  const CString name(L"Helmet");
  CString s;
  // A CString passes straight through as a %s argument.
  s.Format(L"%s #%d", name, 2);
  EXPECT_EQ(s, L"Helmet #2");
  s.AppendFormat(L" (%s)", CString(L"ok"));
  EXPECT_EQ(s, L"Helmet #2 (ok)");
  // The string may be its own argument: arguments are read before the result is stored.
  s.Format(L"<%s>", s);
  EXPECT_EQ(s, L"<Helmet #2 (ok)>");
  // %% emits a single percent sign.
  EXPECT_EQ(CString::Formatted(L"%d%%", 50), L"50%");
  s.Format(L"no placeholders");
  EXPECT_EQ(s, L"no placeholders");
  // A null format with no arguments gives an empty string.
  EXPECT_EQ(platform::FormatWide(nullptr, nullptr, 0), L"");
}

TEST(FormatTest, SurplusAndMissingArguments) {
  // A placeholder with no argument left prints nothing, whatever its width or flags, so
  // [%5d|%-5s|%05.1f] with no arguments gives [||]. Arguments beyond the placeholders are ignored.
  ExpectFormats({
      {L"%s", {L"a", L"b", 3}, L"a"},
      {L"plain", {1, 2}, L"plain"},
      {L"%s and %s", {L"one"}, L"one and "},
      {L"[%5d|%-5s|%05.1f]", {}, L"[||]"},
      {L"%d %d %d", {1}, L"1  "},
      {L"[%*d]", {}, L"[]"},
  });
  // Through the template, with translated texts carrying fewer placeholders.
  EXPECT_EQ(CString::Formatted(L"Copied", 5, L"files"), L"Copied");
  EXPECT_EQ(CString::Formatted(L"%s: %d of %d", L"Copied"), L"Copied:  of ");
}

TEST(FormatTest, IntegersWidthPrecisionAndFlags) {
  // %.0d of 0 prints no digits. The # flag adds 0x, 0X or 0, except to zero, and in %#06x the
  // prefix counts toward the width, giving 0x00ff.
  ExpectFormats({
      {L"%d", {0}, L"0"},
      {L"%d", {-42}, L"-42"},
      {L"%i", {std::numeric_limits<int>::min()}, L"-2147483648"},
      {L"%5d", {42}, L"   42"},
      {L"%-5d|", {42}, L"42   |"},
      {L"%05d", {-42}, L"-0042"},
      {L"%+d %+d", {5, -5}, L"+5 -5"},
      {L"% d", {5}, L" 5"},
      {L"%.3d", {7}, L"007"},
      {L"%06.3d", {7}, L"   007"},  // a precision turns the 0 flag off
      {L"%.0d", {0}, L""},
      {L"%-05d|", {3}, L"3    |"},
      {L"%u", {4000000000u}, L"4000000000"},
      {L"%02X", {10}, L"0A"},
      {L"%04X", {0xBEEF}, L"BEEF"},
      {L"%04x", {0x1F}, L"001f"},
      {L"%X", {0xDEADBEEFu}, L"DEADBEEF"},
      {L"%#x %#X %#x", {255, 255, 0}, L"0xff 0XFF 0"},
      {L"%#06x", {255}, L"0x00ff"},
      {L"%o %#o %#o", {8, 8, 0}, L"10 010 0"},
      {L"%I64d", {-9000000000LL}, L"-9000000000"},
      {L"%lld %llu", {9000000000LL, 18446744073709551615ULL}, L"9000000000 18446744073709551615"},
      {L"%zu", {std::size_t{12}}, L"12"},
      {L"%hd %hhu %ld %I32d", {short{-3}, static_cast<unsigned char>(200), 7L, 9}, L"-3 200 7 9"},
      {L"%d", {true}, L"1"},
  });
}

TEST(FormatTest, IntegersReinterpretedAsTheWindowsRuntimeShowsThem) {
  // The length modifier picks how many bits are shown: -1 under %hX gives the 16 bits FFFF, and
  // under %llX all 64 bits. 0xFFFFFFFF under %d reads back as -1, and -5000000000 under %u shows
  // 2^64 minus 5000000000, which is 18446744068709551616.
  ExpectFormats({
      {L"%u", {-1}, L"4294967295"},
      {L"%X", {-1}, L"FFFFFFFF"},
      {L"%hX", {-1}, L"FFFF"},
      {L"%02hhX", {static_cast<signed char>(-2)}, L"FE"},
      {L"%llX", {-1}, L"FFFFFFFFFFFFFFFF"},
      {L"%d", {0xFFFFFFFFu}, L"-1"},
      {L"%d", {0x80004005u}, L"-2147467259"},
      // Values too wide for the conversion are shown whole, not cut.
      {L"%d", {5000000000LL}, L"5000000000"},
      {L"%u", {-5000000000LL}, L"18446744068709551616"},
  });
}

TEST(FormatTest, FloatingPoint) {
  // Values round to nearest at the precision, so 0.96 at one place gives 1.0. The # flag keeps the
  // point at precision 0, and %f spells infinity in lowercase while %F uses uppercase.
  ExpectFormats({
      {L"%f", {1.5}, L"1.500000"},
      {L"%0.1f", {2.26}, L"2.3"},
      {L"%0.1f", {0.96}, L"1.0"},
      {L"%5.2f", {3.14159}, L" 3.14"},
      {L"%-8.2f|", {-3.14159}, L"-3.14   |"},
      {L"%08.2f", {-3.14159}, L"-0003.14"},
      {L"%+.1f % .1f", {2.0, 2.0}, L"+2.0  2.0"},
      {L"%.0f %#.0f", {2.7, 3.0}, L"3 3."},
      {L"%.2f", {1e10}, L"10000000000.00"},
      {L"%.1f", {-0.0}, L"-0.0"},
      {L"%e", {12345.678}, L"1.234568e+04"},
      {L"%.2E", {0.000123}, L"1.23E-04"},
      {L"%g %g %g", {100000.0, 1000000.0, 0.0001}, L"100000 1e+06 0.0001"},
      {L"%g %G", {0.00001234, 1.5e-10}, L"1.234e-05 1.5E-10"},
      {L"%.3g %#.3g", {2.0, 2.0}, L"2 2.00"},
      {L"%g", {0.0}, L"0"},
      {L"%.10g", {1.0 / 3.0}, L"0.3333333333"},
      {L"%f %F", {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}, L"inf -INF"},
      {L"%5.1f", {std::nan("")}, L"  nan"},
      {L"%Lf", {1.25L}, L"1.250000"},
      {L"%.1f", {2.5f}, L"2.5"},
  });
  // Very long fields still format completely.
  const std::wstring huge = platform::FormatWide(L"%.300f", std::vector<FormatArg>{1e300}.data(), 1);
  // 1e300 has 301 integer digits, plus the point and 300 decimals, for 602 characters in all.
  EXPECT_EQ(huge.size(), 301u + 1u + 300u);
  EXPECT_EQ(huge.substr(0, 2), L"10");
}

TEST(FormatTest, Characters) {
  ExpectFormats({
      {L"[%c]", {L'x'}, L"[x]"},
      {L"[%c]", {L'\u00e9'}, L"[\u00e9]"},
      {L"[%c]", {'y'}, L"[y]"},
      {L"[%c]", {65}, L"[A]"},
      {L"[%C]", {'z'}, L"[z]"},
      {L"[%hc]", {static_cast<char>(0x80)}, L"[\u20ac]"},  // a narrow char is an ANSI byte
      {L"[%3c|%-3c]", {L'a', L'b'}, L"[  a|b  ]"},
      {L"[%c]", {0x110000}, L"[\ufffd]"},
      {L"100%%", {}, L"100%"},
      {L"%%d %d", {4}, L"%d 4"},
  });
  // A NUL character is kept inside the result.
  const std::wstring withNul = CString::Formatted(L"a%cb", L'\0').str();
  // str() keeps the embedded NUL, so the length is 3.
  EXPECT_EQ(withNul, std::wstring(L"a\0b", 3));
}

TEST(FormatTest, PointersAndStarFields) {
  int anything = 0;
  const void* address = &anything;
  const std::wstring shown = CString::Formatted(L"%p", address).str();
  // %p prints two zero-padded hex digits per byte of a pointer, and the value parses back to the
  // address.
  EXPECT_EQ(shown.size(), sizeof(void*) * 2);
  EXPECT_EQ(std::stoull(shown, nullptr, 16), reinterpret_cast<std::uintptr_t>(address));
  ExpectFormats({
      {L"%p", {nullptr}, L"0000000000000000"},
      {L"[%*d]", {5, 42}, L"[   42]"},
      {L"[%*d]", {-5, 42}, L"[42   ]"},
      {L"[%.*s]", {2, L"abcdef"}, L"[ab]"},
      {L"[%.*f]", {-1, 1.0}, L"[1.000000]"},  // a negative precision counts as none
      {L"[%*.*f]", {7, 2, 3.14159}, L"[   3.14]"},
  });
}

TEST(FormatTest, MismatchedArgumentsAreConverted) {
  // Numbers under %s print as if by their own conversion, and text under a numeric conversion
  // gives 0 or 0.000000. Doubles under %d drop the fraction toward zero, NaN gives 0, and a
  // negative double under %u gives 0. Text under %c prints whole.
  ExpectFormats({
      {L"[%s]", {42}, L"[42]"},
      {L"[%s]", {-7LL}, L"[-7]"},
      {L"[%s]", {2.5}, L"[2.5]"},
      {L"[%s]", {L'q'}, L"[q]"},
      {L"[%S]", {L"wide for narrow"}, L"[wide for narrow]"},
      {L"[%s]", {"narrow for wide"}, L"[narrow for wide]"},
      {L"[%d]", {L"text"}, L"[0]"},
      {L"[%x]", {"text"}, L"[0]"},
      {L"[%d]", {3.99}, L"[3]"},
      {L"[%d]", {-3.99}, L"[-3]"},
      {L"[%d]", {5e9}, L"[5000000000]"},
      {L"[%d]", {std::nan("")}, L"[0]"},
      {L"[%u]", {-2.5}, L"[0]"},
      {L"[%d]", {L'A'}, L"[65]"},
      {L"[%.1f]", {3}, L"[3.0]"},
      {L"[%f]", {L"text"}, L"[0.000000]"},
      {L"[%c]", {L"text"}, L"[text]"},
  });
}

TEST(FormatTest, UnsupportedConversions) {
  int target = 0;
  ExpectFormats({
      // %n never writes; it uses up its argument so the rest stay in place.
      {L"[%n%d]", {static_cast<const void*>(&target), 5}, L"[5]"},
      {L"[%y]", {1}, L"[%y]"},
      {L"[%5k %d]", {1}, L"[%5k 1]"},
      {L"[%*k %d]", {1}, L"[%*k 1]"},  // an unknown conversion uses no argument
      {L"50%", {}, L"50%"},
      {L"[%-]", {}, L"[%-]"},
      {L"%l", {1}, L"%l"},
  });
  // %n left its target untouched.
  EXPECT_EQ(target, 0);
}

}  // namespace
