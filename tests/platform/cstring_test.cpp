// CString, its text conversions, the C runtime number parsers and CStringArray.
#include <gtest/gtest.h>

#include <climits>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cstring.h"

namespace {

// Converts to std::wstring so that failures print as readable text.
std::wstring Str(const CString& s) { return s.str(); }

TEST(CStringTest, KeepsEmbeddedNuls) {
  // The explicit length keeps the NUL at index 2, so 'c' is found at 3 and the string is not equal
  // to "ab".
  const CString s(L"ab\0cd", 5);
  EXPECT_EQ(s.GetLength(), 5);
  EXPECT_EQ(s.Find(L'c'), 3);
  const CString joined = s + L"!";
  EXPECT_EQ(joined.GetLength(), 6);
  EXPECT_EQ(joined.Right(3), L"cd!");
  EXPECT_NE(s, CString(L"ab"));
}

TEST(CStringTest, NarrowConstructorDecodesAnsi) {
  EXPECT_EQ(CString("plain"), L"plain");
  // Valid UTF-8 bytes decode as UTF-8. A lone byte that is not valid UTF-8 decodes as a
  // single-byte character, so both spellings give the same text.
  EXPECT_EQ(CString("caf\xc3\xa9"), L"caf\u00e9");
  EXPECT_EQ(CString("caf\xe9"), L"caf\u00e9");
  // A null pointer gives an empty string.
  EXPECT_EQ(CString(static_cast<const char*>(nullptr)), L"");
}

TEST(CStringTest, TrimVariants) {
  struct Case {
    const wchar_t* text;
    // Each case carries its trim call as a captureless lambda, which converts to this plain
    // function pointer.
    CString (*trim)(CString);
    const wchar_t* expected;
  };
  // No-break, ideographic and em spaces count as whitespace. Trimming a character or a set strips
  // only from the ends, so the spaces at the ends of " x a x " shield the x's. A null set changes
  // nothing.
  const Case cases[] = {
      {L" \t\r\n x y \n", [](CString s) { return s.Trim(); }, L"x y"},
      {L"  x  ", [](CString s) { return s.TrimLeft(); }, L"x  "},
      {L"  x  ", [](CString s) { return s.TrimRight(); }, L"  x"},
      {L"\u00a0\u3000x\u2003", [](CString s) { return s.Trim(); }, L"x"},
      {L"   ", [](CString s) { return s.Trim(); }, L""},
      {L"", [](CString s) { return s.Trim(); }, L""},
      {L"xxaxx", [](CString s) { return s.Trim(L'x'); }, L"a"},
      {L"xxaxx", [](CString s) { return s.TrimLeft(L'x'); }, L"axx"},
      {L"xxaxx", [](CString s) { return s.TrimRight(L'x'); }, L"xxa"},
      {L" x a x ", [](CString s) { return s.Trim(L'x'); }, L" x a x "},
      {L"-=a=-", [](CString s) { return s.Trim(L"=-"); }, L"a"},
      {L"-=a=-", [](CString s) { return s.TrimLeft(L"=-"); }, L"a=-"},
      {L"-=a=-", [](CString s) { return s.TrimRight(L"=-"); }, L"-=a"},
      {L"-a-", [](CString s) { return s.Trim(static_cast<const wchar_t*>(nullptr)); }, L"-a-"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(c.trim(c.text)), c.expected) << "text: " << testing::PrintToString(std::wstring(c.text));
}

TEST(CStringTest, FindAndSearch) {
  const CString s(L"abcabc");
  struct Case {
    int actual;
    int expected;
  };
  // A character search with a negative start, or one at or past the end, gives -1. An empty
  // substring is still found at index 6, the end, and any null pointer argument gives -1.
  const Case cases[] = {
      {s.Find(L'b'), 1},        {s.Find(L'b', 2), 4},      {s.Find(L'b', 5), -1},     {s.Find(L'z'), -1},
      {s.Find(L'a', -1), -1},   {s.Find(L'a', 6), -1},     {s.Find(L'a', 100), -1},   {s.Find(L"ca"), 2},
      {s.Find(L"bc", 2), 4},    {s.Find(L"abcd"), -1},     {s.Find(L"", 6), 6},       {s.Find(L"a", 7), -1},
      {s.Find(L"a", -2), -1},   {s.Find(nullptr), -1},     {s.ReverseFind(L'a'), 3},  {s.ReverseFind(L'z'), -1},
      {s.FindOneOf(L"xc"), 2},  {s.FindOneOf(L"xyz"), -1}, {s.FindOneOf(L""), -1},    {s.FindOneOf(nullptr), -1},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(CStringTest, ExtractionIsClampedToTheString) {
  const CString s(L"hello");
  struct Case {
    CString actual;
    const wchar_t* expected;
  };
  // Negative counts clamp to zero and counts past the end clamp to the length. A negative Mid
  // start acts as 0 with the count kept, so Mid(-2, 2) is "he". SpanIncluding stops at the first
  // character outside the set, and SpanExcluding stops at the first one inside it.
  const Case cases[] = {
      {s.Left(2), L"he"},        {s.Left(0), L""},          {s.Left(-3), L""},         {s.Left(99), L"hello"},
      {s.Right(2), L"lo"},       {s.Right(0), L""},         {s.Right(-1), L""},        {s.Right(99), L"hello"},
      {s.Mid(1), L"ello"},       {s.Mid(5), L""},           {s.Mid(9), L""},           {s.Mid(-4), L"hello"},
      {s.Mid(1, 3), L"ell"},     {s.Mid(3, 99), L"lo"},     {s.Mid(1, 0), L""},        {s.Mid(1, -2), L""},
      {s.Mid(-2, 2), L"he"},     {s.Mid(7, 2), L""},
      {CString(L"ab12cd").SpanIncluding(L"abc"), L"ab"},   {CString(L"ab12cd").SpanIncluding(L"xyz"), L""},
      {CString(L"ab12cd").SpanExcluding(L"21"), L"ab"},    {CString(L"ab12cd").SpanExcluding(L"xyz"), L"ab12cd"},
      {CString(L"abc").SpanIncluding(nullptr), L""},      {CString(L"abc").SpanExcluding(nullptr), L"abc"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Str(cases[i].actual), cases[i].expected) << "case " << i;
}

// Uses the usual Tokenize loop: the token is taken before start is tested, and start becoming -1
// marks the end. The empty token returned with that -1 is therefore never pushed.
std::vector<std::wstring> TokensOf(const CString& s, const wchar_t* delimiters) {
  std::vector<std::wstring> tokens;
  int start = 0;
  for (CString token = s.Tokenize(delimiters, start); start != -1; token = s.Tokenize(delimiters, start)) {
    tokens.push_back(token.str());
    // With the cap, a tokenizer that never sets start to -1 returns 21 tokens, which fails the
    // comparison instead of looping.
    if (tokens.size() > 20) break;  // a broken tokenizer must not hang the test
  }
  return tokens;
}

TEST(CStringTest, TokenizeLoop) {
  using Tokens = std::vector<std::wstring>;
  EXPECT_EQ(TokensOf(L"a,b;c", L",;"), (Tokens{L"a", L"b", L"c"}));
  // Leading, trailing and repeated delimiters produce no empty tokens. An empty delimiter set
  // returns the whole string as one token.
  EXPECT_EQ(TokensOf(L",,a,,b,,", L","), (Tokens{L"a", L"b"}));
  EXPECT_EQ(TokensOf(L"single", L","), (Tokens{L"single"}));
  EXPECT_EQ(TokensOf(L",,,", L","), Tokens{});
  EXPECT_EQ(TokensOf(L"", L","), Tokens{});
  EXPECT_EQ(TokensOf(L"a b", L""), (Tokens{L"a b"}));

  // The position moves past the delimiter that ended the token.
  const CString s(L"key=value");
  int start = 0;
  EXPECT_EQ(s.Tokenize(L"=", start), L"key");
  // Index 4 is just past the '=' at index 3. After "value", start is 10, one past the last index,
  // and the next call returns empty and sets -1.
  EXPECT_EQ(start, 4);
  EXPECT_EQ(s.Tokenize(L"=", start), L"value");
  EXPECT_EQ(start, 10);
  EXPECT_EQ(s.Tokenize(L"=", start), L"");
  EXPECT_EQ(start, -1);
  // A negative start returns an empty token at once and leaves start at -1.
  start = -5;
  EXPECT_EQ(s.Tokenize(L"=", start), L"");
  EXPECT_EQ(start, -1);
}

TEST(CStringTest, CaseMappingCoversAccentedLetters) {
  CString s(L"abc \u00e9\u00e0\u00ff\u0161\u03b1\u0434 xyz 123");
  s.MakeUpper();
  EXPECT_EQ(s, L"ABC \u00c9\u00c0\u0178\u0160\u0391\u0414 XYZ 123");
  s.MakeLower();
  EXPECT_EQ(s, L"abc \u00e9\u00e0\u00ff\u0161\u03b1\u0434 xyz 123");
  // Letters without a single-letter partner stay as they are.
  EXPECT_EQ(CString(L"\u00df\u00d7\u00f7").MakeUpper(), L"\u00df\u00d7\u00f7");
  EXPECT_EQ(CString(L"stressed").MakeReverse(), L"desserts");
}

TEST(CStringTest, Comparisons) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    int ordinal;  // sign of Compare
    int noCase;   // sign of CompareNoCase
  };
  // Compare is ordinal by code unit: 0xC9 sorts before 0xE9, and uppercase 'Z' before lowercase
  // 'a'. CompareNoCase folds case, accented letters included.
  const Case cases[] = {
      {L"abc", L"abc", 0, 0},
      {L"abc", L"ABC", 1, 0},
      {L"abc", L"abd", -1, -1},
      {L"ab", L"abc", -1, -1},
      {L"abc", L"", 1, 1},
      {L"\u00c9t\u00e9", L"\u00e9T\u00c9", -1, 0},
      {L"\u00e9", L"f", 1, 1},  // ordinal: by code, not by alphabet
      {L"Zebra", L"apple", -1, 1},
  };
  // Reduces a result to -1, 0 or 1, so the cases check only its sign.
  const auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const Case& c : cases) {
    EXPECT_EQ(sign(CString(c.a).Compare(c.b)), c.ordinal) << testing::PrintToString(std::wstring(c.a));
    EXPECT_EQ(sign(CString(c.a).CompareNoCase(c.b)), c.noCase) << testing::PrintToString(std::wstring(c.a));
  }
  // A null argument compares like an empty string: a non-empty string is greater, and an empty one
  // is equal.
  EXPECT_GT(CString(L"a").Compare(nullptr), 0);
  EXPECT_EQ(CString().CompareNoCase(nullptr), 0);
}

TEST(CStringTest, EditingOperations) {
  CString s(L"a-b-c");
  EXPECT_EQ(s.Replace(L'-', L'+'), 2);
  EXPECT_EQ(s, L"a+b+c");
  EXPECT_EQ(s.Replace(L"+", L"::"), 2);
  EXPECT_EQ(s, L"a::b::c");
  EXPECT_EQ(s.Replace(L"::", L""), 2);
  EXPECT_EQ(s, L"abc");
  EXPECT_EQ(s.Replace(L"x", L"y"), 0);
  // An empty pattern replaces nothing, while a null replacement acts as empty and deletes the
  // match.
  EXPECT_EQ(s.Replace(L"", L"y"), 0);
  EXPECT_EQ(s.Replace(L"b", nullptr), 1);
  EXPECT_EQ(s, L"ac");

  CString overlap(L"aaaa");
  EXPECT_EQ(overlap.Replace(L"aa", L"a"), 2);  // left to right, without overlap
  EXPECT_EQ(overlap, L"aa");

  CString r(L"banana");
  EXPECT_EQ(r.Remove(L'a'), 3);
  EXPECT_EQ(r, L"bnn");

  CString t(L"ace");
  // Insert returns the new length. An index past the end appends, and a negative index inserts at
  // the front.
  EXPECT_EQ(t.Insert(1, L'b'), 4);
  EXPECT_EQ(t.Insert(3, L"d"), 5);
  EXPECT_EQ(t.Insert(99, L"!"), 6);
  EXPECT_EQ(t.Insert(-5, L'>'), 7);
  EXPECT_EQ(t, L">abcde!");
  // Delete returns the new length, and Delete(0) removes one character. Counts clamp at the end
  // and a negative index acts as 0. An index past the end, or a negative count, removes nothing.
  EXPECT_EQ(t.Delete(0), 6);
  EXPECT_EQ(t.Delete(3, 99), 3);
  EXPECT_EQ(t.Delete(-1, 1), 2);
  EXPECT_EQ(t.Delete(7, 1), 2);
  EXPECT_EQ(t.Delete(0, -3), 2);
  EXPECT_EQ(t, L"bc");
}

TEST(CStringTest, BufferRoundTrip) {
  CString s(L"abc");
  // Text written into the buffer becomes the string's content only at ReleaseBuffer, which is
  // called after each write.
  wchar_t* buffer = s.GetBuffer(10);
  EXPECT_EQ(std::wstring_view(buffer, 3), L"abc");  // current text is kept
  std::wcscpy(buffer, L"0123456789");               // minLength characters plus the NUL fit
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"0123456789");

  buffer = s.GetBuffer(0);
  buffer[4] = L'\0';
  s.ReleaseBuffer();  // -1 stops at the first NUL
  EXPECT_EQ(s, L"0123");

  // The length is set to 6 at once, so six characters are writable even though the string held
  // only four.
  buffer = s.GetBufferSetLength(6);
  std::wmemcpy(buffer, L"x\0y\0z!", 6);
  s.ReleaseBuffer(6);  // an explicit length keeps embedded NULs
  EXPECT_EQ(s.str(), std::wstring(L"x\0y\0z!", 6));
  // A shorter explicit length cuts the string.
  s.ReleaseBuffer(2);
  EXPECT_EQ(s.str(), std::wstring(L"x\0", 2));
  s.ReleaseBuffer(50);  // more than there is changes nothing
  EXPECT_EQ(s.GetLength(), 2);

  CString empty;
  // A default-constructed string still hands out a writable buffer of the requested size.
  std::wcscpy(empty.GetBuffer(3), L"hey");
  empty.ReleaseBuffer();
  EXPECT_EQ(empty, L"hey");
}

TEST(CStringTest, WtoiAndWtol) {
  struct Case {
    const wchar_t* text;
    int expected;
  };
  // Leading ASCII whitespace is skipped, then one optional sign, then digits up to the first
  // non-digit. Anything else first gives 0. Values out of range stop at INT_MAX or INT_MIN instead
  // of wrapping.
  const Case cases[] = {
      {L"42", 42},
      {L"  \t\n-17", -17},
      {L"+8", 8},
      {L"12abc", 12},
      {L"3.9", 3},
      {L"abc", 0},
      {L"", 0},
      {L"-", 0},
      {L"- 5", 0},
      {L"--5", 0},
      {L"007", 7},
      {L"2147483647", INT_MAX},
      {L"2147483648", INT_MAX},
      {L"99999999999999999999", INT_MAX},
      {L"-2147483648", INT_MIN},
      {L"-2147483649", INT_MIN},
      {L"-99999999999999999999", INT_MIN},
      {L"\u00a05", 0},  // only ASCII blanks are skipped, as by the runtime
  };
  for (const Case& c : cases) {
    EXPECT_EQ(_wtoi(c.text), c.expected) << testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(_wtol(c.text), static_cast<long>(c.expected)) << testing::PrintToString(std::wstring(c.text));
  }
  // A null pointer parses as 0 in both functions.
  EXPECT_EQ(_wtoi(nullptr), 0);
  EXPECT_EQ(_wtol(nullptr), 0);
}

TEST(CStringArrayTest, RemoveAndInsertIgnoreBadIndexes) {
  CStringArray a;
  for (const wchar_t* s : {L"a", L"b", L"c", L"d"}) a.Add(s);
  // Out-of-range indexes and a zero count are ignored. After "b" goes the array is a, c, d, and
  // RemoveAt(2, 5) removes only "d".
  a.RemoveAt(1);
  a.RemoveAt(-1);
  a.RemoveAt(10);
  a.RemoveAt(0, 0);
  a.RemoveAt(2, 5);  // clamped to the end
  ASSERT_EQ(a.GetSize(), 2);
  EXPECT_EQ(a[0], L"a");
  EXPECT_EQ(a[1], L"c");
  // InsertAt puts the item before the index. An index past the end appends, and a negative one is
  // ignored.
  a.InsertAt(1, L"x");
  a.InsertAt(0, L"first");
  a.InsertAt(99, L"last");
  a.InsertAt(-1, L"ignored");
  std::vector<std::wstring> items;
  for (const CString& s : a) items.push_back(s.str());
  EXPECT_EQ(items, (std::vector<std::wstring>{L"first", L"a", L"x", L"c", L"last"}));
}

TEST(TextEncodingTest, DecodingTable) {
  struct Case {
    std::string_view bytes;
    std::wstring_view text;
  };
  using namespace std::literals;
  // DecodeUtf8 and DecodeAnsi must agree on every row. A complete, shortest, in-range UTF-8
  // sequence decodes to its code point. A truncated, interrupted, overlong, surrogate or too-high
  // sequence decodes byte by byte, one character per byte.
  const Case cases[] = {
      {"A"sv, L"A"sv},
      {"a\0b"sv, L"a\0b"sv},
      {"\xc3\xa9"sv, L"\u00e9"sv},                  // 2 bytes
      {"\xe2\x82\xac"sv, L"\u20ac"sv},              // 3 bytes
      {"\xf0\x9f\x98\x80"sv, L"\U0001F600"sv},      // 4 bytes
      {"\xf4\x8f\xbf\xbf"sv, L"\U0010FFFF"sv},      // highest code point
      {"caf\xe9"sv, L"caf\u00e9"sv},                // lone 0xE9 at the end
      {"\xe9t\xe9"sv, L"\u00e9t\u00e9"sv},          // 0xE9 followed by ASCII
      {"\x80"sv, L"\u20ac"sv},
      {"\x92\x81\x8d\x8f\x90\x9d\x9f"sv, L"\u2019\u0081\u008d\u008f\u0090\u009d\u0178"sv},
      {"\xe2\x82"sv, L"\u00e2\u201a"sv},            // truncated 3-byte sequence
      {"\xe2\x82x"sv, L"\u00e2\u201ax"sv},          // interrupted sequence
      {"\xc0\xaf"sv, L"\u00c0\u00af"sv},            // overlong '/'
      {"\xe0\x80\xaf"sv, L"\u00e0\u20ac\u00af"sv},  // overlong 3-byte form
      {"\xed\xa0\x80"sv, L"\u00ed\u00a0\u20ac"sv},  // encoded surrogate
      {"\xf4\x90\x80\x80"sv, L"\u00f4\u0090\u20ac\u20ac"sv},  // above U+10FFFF
      {"\xff\xfe"sv, L"\u00ff\u00fe"sv},
  };
  for (const Case& c : cases) {
    // Failures print the input bytes, since the rows differ only in them.
    EXPECT_EQ(platform::DecodeUtf8(c.bytes), c.text) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(platform::DecodeAnsi(c.bytes), c.text);
  }
}

TEST(TextEncodingTest, EncodeAndRoundTrip) {
  using namespace std::literals;
  const std::wstring_view texts[] = {L""sv, L"plain"sv, L"a\0b"sv, L"\u00e9\u20ac\u0178"sv, L"\u65e5\u672c"sv,
                                     L"\U0001F600 \U0010FFFF"sv};
  // Both encoders must round-trip each text exactly, including the empty string, an embedded NUL
  // and characters beyond the 16-bit range.
  for (std::wstring_view text : texts) {
    EXPECT_EQ(platform::DecodeUtf8(platform::EncodeUtf8(text)), text);
    EXPECT_EQ(platform::DecodeAnsi(platform::EncodeAnsi(text)), text);
  }
  EXPECT_EQ(platform::EncodeUtf8(L"\u00e9\u20ac\U0001F600"), "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
  EXPECT_EQ(CString(L"\u00e9").ToUtf8(), "\xc3\xa9");

  // Code units that are no characters become U+FFFD; a UTF-16 pair is joined.
  const wchar_t invalid[] = {0xD800, L'x', 0xDC00, static_cast<wchar_t>(0x110000), static_cast<wchar_t>(-1), 0};
  // Lone surrogates 0xD800 and 0xDC00, the value 0x110000 and -1 are not characters. Each becomes
  // EF BF BD, the UTF-8 form of U+FFFD, while 'x' passes through.
  EXPECT_EQ(platform::EncodeUtf8(invalid), "\xef\xbf\xbdx\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
  const wchar_t pair[] = {0xD83D, 0xDE00, 0};
  EXPECT_EQ(platform::EncodeUtf8(pair), "\xf0\x9f\x98\x80");

  // Every byte string decodes to one character per byte or per sequence.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // No two neighbouring bytes from 0 to 255 form a valid multi-byte sequence, so the 256 bytes
  // decode to exactly 256 characters.
  EXPECT_EQ(platform::DecodeAnsi(all).size(), 256u);
}

}  // namespace
