// CString: the wide string every text, path and file name of the program is.
// Format is type-checked at run time: each argument is carried with its type,
// surplus arguments are ignored and a missing one formats as nothing, because
// translated texts carry different numbers of placeholders.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

class CString;

namespace platform {

// One Format argument with its type kept.
struct FormatArg {
  enum class Kind { Signed, Unsigned, Double, Char, WideString, NarrowString, Pointer };
  Kind kind;
  union {
    long long i;
    unsigned long long u;
    double d;
    const wchar_t* ws;
    const char* s;
    const void* p;
  };

  FormatArg(int v) : kind(Kind::Signed), i(v) {}
  FormatArg(long v) : kind(Kind::Signed), i(v) {}
  FormatArg(long long v) : kind(Kind::Signed), i(v) {}
  FormatArg(short v) : kind(Kind::Signed), i(v) {}
  FormatArg(signed char v) : kind(Kind::Signed), i(v) {}
  FormatArg(unsigned v) : kind(Kind::Unsigned), u(v) {}
  FormatArg(unsigned long v) : kind(Kind::Unsigned), u(v) {}
  FormatArg(unsigned long long v) : kind(Kind::Unsigned), u(v) {}
  FormatArg(unsigned short v) : kind(Kind::Unsigned), u(v) {}
  FormatArg(unsigned char v) : kind(Kind::Unsigned), u(v) {}
  FormatArg(bool v) : kind(Kind::Signed), i(v ? 1 : 0) {}
  FormatArg(double v) : kind(Kind::Double), d(v) {}
  FormatArg(long double v) : kind(Kind::Double), d(static_cast<double>(v)) {}
  FormatArg(float v) : kind(Kind::Double), d(v) {}
  FormatArg(wchar_t v) : kind(Kind::Char), u(static_cast<unsigned long long>(v)) {}
  FormatArg(char v) : kind(Kind::Char), u(static_cast<unsigned char>(v)) {}
  FormatArg(const wchar_t* v) : kind(Kind::WideString), ws(v) {}
  FormatArg(wchar_t* v) : kind(Kind::WideString), ws(v) {}
  FormatArg(const char* v) : kind(Kind::NarrowString), s(v) {}
  FormatArg(char* v) : kind(Kind::NarrowString), s(v) {}
  FormatArg(const CString& v);
  FormatArg(const std::wstring& v) : kind(Kind::WideString), ws(v.c_str()) {}
  FormatArg(const std::string& v) : kind(Kind::NarrowString), s(v.c_str()) {}
  FormatArg(const void* v) : kind(Kind::Pointer), p(v) {}
  FormatArg(std::nullptr_t) : kind(Kind::Pointer), p(nullptr) {}
};

// Formats with the Windows wide printf conventions (%s wide, %S and %hs narrow).
std::wstring FormatWide(const wchar_t* format, const FormatArg* args, std::size_t count);

// "ANSI code page" conversions. Text is written as UTF-8; bytes that are not
// valid UTF-8 decode one-to-one as Windows-1252, so nothing is lost.
std::wstring DecodeAnsi(std::string_view bytes);
std::string EncodeAnsi(std::wstring_view text);
std::wstring DecodeUtf8(std::string_view bytes);  // same rule as DecodeAnsi
std::string EncodeUtf8(std::wstring_view text);

// Character classes used by CString, independent of the C locale: case mapping
// covers Latin, Greek, Cyrillic and Armenian letters; white space is the ASCII
// blanks plus the Unicode space separators.
wchar_t ToUpperChar(wchar_t c);
wchar_t ToLowerChar(wchar_t c);
bool IsSpaceChar(wchar_t c);

}  // namespace platform

class CString {
 public:
  CString() = default;
  CString(const wchar_t* s) : m_s(s ? s : L"") {}
  CString(const wchar_t* s, int length) : m_s(s ? std::wstring(s, static_cast<std::size_t>(length > 0 ? length : 0)) : std::wstring()) {}
  CString(wchar_t c, int repeat = 1) : m_s(static_cast<std::size_t>(repeat > 0 ? repeat : 0), c) {}
  CString(std::wstring s) : m_s(std::move(s)) {}
  CString(std::wstring_view s) : m_s(s) {}
  // Narrow text is taken as ANSI code page text (see platform::DecodeAnsi).
  explicit CString(const char* s);

  int GetLength() const { return static_cast<int>(m_s.size()); }
  BOOL IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  wchar_t GetAt(int index) const { return m_s.at(static_cast<std::size_t>(index)); }
  void SetAt(int index, wchar_t c) { m_s.at(static_cast<std::size_t>(index)) = c; }
  wchar_t operator[](int index) const { return GetAt(index); }
  const wchar_t* GetString() const { return m_s.c_str(); }
  operator const wchar_t*() const { return m_s.c_str(); }
  const std::wstring& str() const { return m_s; }
  std::string ToUtf8() const { return platform::EncodeUtf8(m_s); }

  template <class... Args>
  void Format(const wchar_t* format, const Args&... args) {
    const platform::FormatArg packed[] = {platform::FormatArg(args)..., platform::FormatArg(0)};
    m_s = platform::FormatWide(format, packed, sizeof...(Args));
  }
  template <class... Args>
  void AppendFormat(const wchar_t* format, const Args&... args) {
    const platform::FormatArg packed[] = {platform::FormatArg(args)..., platform::FormatArg(0)};
    m_s += platform::FormatWide(format, packed, sizeof...(Args));
  }
  // Builds a formatted string in one expression.
  template <class... Args>
  static CString Formatted(const wchar_t* format, const Args&... args) {
    CString s;
    s.Format(format, args...);
    return s;
  }

  CString& Trim();
  CString& Trim(wchar_t c);
  CString& Trim(const wchar_t* chars);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t c);
  CString& TrimLeft(const wchar_t* chars);
  CString& TrimRight();
  CString& TrimRight(wchar_t c);
  CString& TrimRight(const wchar_t* chars);

  int Find(wchar_t c, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t c) const;
  int FindOneOf(const wchar_t* chars) const;

  CString Left(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const wchar_t* chars) const;
  CString SpanExcluding(const wchar_t* chars) const;
  CString Tokenize(const wchar_t* delimiters, int& start) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  int Replace(wchar_t oldChar, wchar_t newChar);
  int Replace(const wchar_t* oldText, const wchar_t* newText);
  int Remove(wchar_t c);
  int Insert(int index, wchar_t c);
  int Insert(int index, const wchar_t* s);
  int Delete(int index, int count = 1);

  int Compare(const wchar_t* s) const;
  int CompareNoCase(const wchar_t* s) const;

  // Buffer access: GetBuffer returns at least minLength+1 writable characters;
  // ReleaseBuffer(-1) takes the text up to the first NUL, ReleaseBuffer(n) keeps
  // exactly n characters (embedded NULs included).
  wchar_t* GetBuffer(int minLength = 0);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

  CString& operator=(const wchar_t* s) { m_s = s ? s : L""; return *this; }
  CString& operator=(wchar_t c) { m_s.assign(1, c); return *this; }
  CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
  CString& operator+=(const wchar_t* s) { if (s) m_s += s; return *this; }
  CString& operator+=(wchar_t c) { m_s += c; return *this; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
  friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.m_s + (b ? b : L"")); }
  friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.m_s); }
  friend CString operator+(const CString& a, wchar_t b) { return CString(a.m_s + b); }
  friend CString operator+(wchar_t a, const CString& b) { return CString(a + b.m_s); }
  friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.m_s == (b ? b : L""); }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
  friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }

 private:
  std::wstring m_s;
};

inline platform::FormatArg::FormatArg(const CString& v) : kind(Kind::WideString), ws(v.GetString()) {}

// C runtime conversions with their Windows semantics (leading blanks skipped,
// optional sign, digits until the first non-digit; 0 when there are none;
// _wtoi saturates like the Windows runtime).
int _wtoi(const wchar_t* s);
long _wtol(const wchar_t* s);

// A growable array of strings.
class CStringArray {
 public:
  int GetSize() const { return static_cast<int>(m_items.size()); }
  int GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_items.empty(); }
  int Add(const CString& s) { m_items.push_back(s); return GetSize() - 1; }
  const CString& GetAt(int i) const { return m_items.at(static_cast<std::size_t>(i)); }
  CString& ElementAt(int i) { return m_items.at(static_cast<std::size_t>(i)); }
  void SetAt(int i, const CString& s) { m_items.at(static_cast<std::size_t>(i)) = s; }
  const CString& operator[](int i) const { return GetAt(i); }
  CString& operator[](int i) { return ElementAt(i); }
  void RemoveAt(int i, int count = 1);
  void InsertAt(int i, const CString& s);
  void RemoveAll() { m_items.clear(); }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  std::vector<CString> m_items;
};
