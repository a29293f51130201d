// CString members, the character classes they rely on, the C runtime number
// conversions and CStringArray.
#include "platform/cstring.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

namespace platform {
namespace {

// Upper-case letters and the distance to their lower-case partner. A range
// with step 1 is a run of capitals; with step 2 capitals and small letters
// alternate (capital first).
struct CaseRange {
  char32_t first;
  char32_t last;
  // Signed offset added to a capital to reach its small letter; it can be negative, as in the
  // single-code range with -121.
  int toLower;
  // With 1 every code from first to last is a capital; with 2 only first, first+2, and so on, so a
  // code of the other parity inside the range is skipped.
  int step;
};

// Searched in order and the first matching range wins, both for lower-casing and, through each
// range's shifted image, for upper-casing.
constexpr CaseRange kCaseRanges[] = {
    {0x0041, 0x005A, 32, 1},   {0x00C0, 0x00D6, 32, 1},  {0x00D8, 0x00DE, 32, 1},  {0x0100, 0x012E, 1, 2},
    {0x0132, 0x0136, 1, 2},    {0x0139, 0x0147, 1, 2},   {0x014A, 0x0176, 1, 2},   {0x0178, 0x0178, -121, 1},
    {0x0179, 0x017D, 1, 2},    {0x01CD, 0x01DB, 1, 2},   {0x01DE, 0x01EE, 1, 2},   {0x01F8, 0x021E, 1, 2},
    {0x0222, 0x0232, 1, 2},    {0x0386, 0x0386, 38, 1},  {0x0388, 0x038A, 37, 1},  {0x038C, 0x038C, 64, 1},
    {0x038E, 0x038F, 63, 1},   {0x0391, 0x03A1, 32, 1},  {0x03A3, 0x03AB, 32, 1},  {0x0400, 0x040F, 80, 1},
    {0x0410, 0x042F, 32, 1},   {0x0460, 0x0480, 1, 2},   {0x048A, 0x04BE, 1, 2},   {0x04C0, 0x04C0, 15, 1},
    {0x04C1, 0x04CD, 1, 2},    {0x04D0, 0x052E, 1, 2},   {0x0531, 0x0556, 48, 1},  {0x1E00, 0x1E94, 1, 2},
    {0x1EA0, 0x1EFE, 1, 2},    {0x2160, 0x216F, 16, 1},  {0x24B6, 0x24CF, 26, 1},  {0xFF21, 0xFF3A, 32, 1},
};

// The subtraction is only evaluated once c >= first, so the unsigned difference cannot wrap; in
// {0x0100, 0x012E, 1, 2} the code 0x0102 matches while 0x0101 does not.
bool InRange(const CaseRange& r, char32_t c) {
  return c >= r.first && c <= r.last && (c - r.first) % static_cast<char32_t>(r.step) == 0;
}

// The addition runs in signed 64-bit arithmetic, so a negative delta such as -121 subtracts
// instead of depending on unsigned wraparound.
char32_t Shift(char32_t c, int delta) { return static_cast<char32_t>(static_cast<std::int64_t>(c) + delta); }

// Space separators besides the ASCII blanks 0x09..0x0D and 0x20.
constexpr char32_t kUnicodeSpaces[] = {0x0085, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
                                       0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F,
                                       0x3000};

}  // namespace

wchar_t ToLowerChar(wchar_t c) {
  const auto code = static_cast<char32_t>(c);
  // ASCII is mapped directly, without scanning the table.
  if (code < 0x80) return (code >= 'A' && code <= 'Z') ? static_cast<wchar_t>(code + 32) : c;
  for (const CaseRange& r : kCaseRanges) {
    if (InRange(r, code)) return static_cast<wchar_t>(Shift(code, r.toLower));
  }
  return c;
}

wchar_t ToUpperChar(wchar_t c) {
  const auto code = static_cast<char32_t>(c);
  if (code < 0x80) return (code >= 'a' && code <= 'z') ? static_cast<wchar_t>(code - 32) : c;
  for (const CaseRange& r : kCaseRanges) {
    // The range's lower-case image: both ends shifted by toLower, the same step, the inverse
    // delta; {0x0100, 0x012E, 1, 2} becomes {0x0101, 0x012F, -1, 2}, so 0x0103 maps back to
    // 0x0102.
    const CaseRange lower{Shift(r.first, r.toLower), Shift(r.last, r.toLower), -r.toLower, r.step};
    if (InRange(lower, code)) return static_cast<wchar_t>(Shift(code, lower.toLower));
  }
  return c;
}

bool IsSpaceChar(wchar_t c) {
  const auto code = static_cast<char32_t>(c);
  if (code == 0x20 || (code >= 0x09 && code <= 0x0D)) return true;
  // Every entry of kUnicodeSpaces is at least 0x85, so smaller codes are rejected without the
  // search.
  if (code < 0x85) return false;
  return std::find(std::begin(kUnicodeSpaces), std::end(kUnicodeSpaces), code) != std::end(kUnicodeSpaces);
}

}  // namespace platform

namespace {

constexpr std::size_t kNpos = std::wstring::npos;

// npos becomes -1, the not-found result of every search method below.
int ToIndex(std::size_t pos) { return pos == kNpos ? -1 : static_cast<int>(pos); }

// A character set given as a C string; a null pointer is the empty set.
std::wstring_view CharSet(const wchar_t* chars) { return chars ? std::wstring_view(chars) : std::wstring_view(); }

bool InSet(std::wstring_view set, wchar_t c) { return set.find(c) != std::wstring_view::npos; }

template <class Pred>
void TrimLeftWhile(std::wstring& s, Pred pred) {
  // A string whose characters all match is emptied entirely.
  const auto keep = std::find_if_not(s.begin(), s.end(), pred);
  s.erase(s.begin(), keep);
}

template <class Pred>
void TrimRightWhile(std::wstring& s, Pred pred) {
  const auto keep = std::find_if_not(s.rbegin(), s.rend(), pred);
  // base() of the reverse iterator points just past the last character that fails pred, so only
  // the matching tail is erased.
  s.erase(keep.base(), s.end());
}

// Ordinal comparison result folded to -1, 0 or 1.
template <class Fold>
int CompareFolded(std::wstring_view a, std::wstring_view b, Fold fold) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto ca = static_cast<char32_t>(fold(a[i]));
    const auto cb = static_cast<char32_t>(fold(b[i]));
    // Code units are compared as char32_t, so the order is by code value after folding.
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // With equal common parts the shorter string comes first: "ab" against "abc" gives -1.
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

// A null pointer gives the empty string instead of being decoded.
CString::CString(const char* s) : m_s(s ? platform::DecodeAnsi(s) : std::wstring()) {}

// --- Trimming --------------------------------------------------------------

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t c) { return TrimRight(c).TrimLeft(c); }
// A null chars pointer is the empty set, so nothing is trimmed.
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft() {
  TrimLeftWhile(m_s, platform::IsSpaceChar);
  return *this;
}

CString& CString::TrimLeft(wchar_t c) {
  TrimLeftWhile(m_s, [c](wchar_t x) { return x == c; });
  return *this;
}

CString& CString::TrimLeft(const wchar_t* chars) {
  TrimLeftWhile(m_s, [set = CharSet(chars)](wchar_t x) { return InSet(set, x); });
  return *this;
}

CString& CString::TrimRight() {
  TrimRightWhile(m_s, platform::IsSpaceChar);
  return *this;
}

CString& CString::TrimRight(wchar_t c) {
  TrimRightWhile(m_s, [c](wchar_t x) { return x == c; });
  return *this;
}

CString& CString::TrimRight(const wchar_t* chars) {
  TrimRightWhile(m_s, [set = CharSet(chars)](wchar_t x) { return InSet(set, x); });
  return *this;
}

// --- Searching -------------------------------------------------------------

int CString::Find(wchar_t c, int start) const {
  // start must lie inside the string, so an empty string always gives -1.
  if (start < 0 || start >= GetLength()) return -1;
  return ToIndex(m_s.find(c, static_cast<std::size_t>(start)));
}

int CString::Find(const wchar_t* sub, int start) const {
  // Unlike the character search, start may equal the length, so an empty sub is found at the end:
  // Find(L"", 3) on a three-character string gives 3.
  if (!sub || start < 0 || start > GetLength()) return -1;
  return ToIndex(m_s.find(sub, static_cast<std::size_t>(start)));
}

int CString::ReverseFind(wchar_t c) const { return ToIndex(m_s.rfind(c)); }

int CString::FindOneOf(const wchar_t* chars) const {
  const std::wstring_view set = CharSet(chars);
  // A null or empty set finds nothing.
  if (set.empty()) return -1;
  return ToIndex(m_s.find_first_of(set.data(), 0, set.size()));
}

// --- Extracting ------------------------------------------------------------

CString CString::Left(int count) const {
  if (count <= 0) return CString();
  // substr clips a count past the end, so Left(100) of a short string copies all of it.
  return CString(m_s.substr(0, static_cast<std::size_t>(count)));
}

// Passing the length as count always reaches the end, whatever first is.
CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::max(first, 0);
  // A negative first counts from 0. Checking first against the length before substr avoids the
  // out_of_range exception that substr throws for a start past the end.
  if (count <= 0 || first >= GetLength()) return CString();
  return CString(m_s.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
  if (count <= 0) return CString();
  const int length = GetLength();
  // A count covering the whole string returns a copy of it; otherwise the copy starts at length -
  // count, so Right(2) of a five-character string takes positions 3 and 4.
  if (count >= length) return *this;
  return CString(m_s.substr(static_cast<std::size_t>(length - count)));
}

CString CString::SpanIncluding(const wchar_t* chars) const {
  const std::wstring_view set = CharSet(chars);
  // npos when every character is in the set, and substr(0, npos) then copies the whole string; an
  // empty or null set stops at 0 and gives an empty result.
  const std::size_t end = m_s.find_first_not_of(set.data(), 0, set.size());
  return CString(m_s.substr(0, end));
}

CString CString::SpanExcluding(const wchar_t* chars) const {
  const std::wstring_view set = CharSet(chars);
  // An empty or null set matches nothing, so the whole string is returned.
  const std::size_t end = m_s.find_first_of(set.data(), 0, set.size());
  return CString(m_s.substr(0, end));
}

CString CString::Tokenize(const wchar_t* delimiters, int& start) const {
  const std::wstring_view set = CharSet(delimiters);
  if (start >= 0 && start < GetLength()) {
    if (set.empty()) {
      // Without delimiters the rest is one token.
      CString rest(m_s.substr(static_cast<std::size_t>(start)));
      start = GetLength();
      return rest;
    }
    // Leading delimiters are skipped. Tracing "a,,b" with ",": start 0 yields "a" and start 2;
    // start 2 skips to 3, yields "b" and start 5; start 5 is past the end, so the result is empty
    // and start becomes -1.
    const std::size_t from = m_s.find_first_not_of(set.data(), static_cast<std::size_t>(start), set.size());
    if (from != kNpos) {
      std::size_t to = m_s.find_first_of(set.data(), from, set.size());
      if (to == kNpos) to = m_s.size();
      // The next search starts after the delimiter that ended this token.
      start = static_cast<int>(to) + 1;
      return CString(m_s.substr(from, to - from));
    }
  }
  // Reached when start is out of range or only delimiters remain; start = -1 marks that no tokens
  // are left.
  start = -1;
  return CString();
}

// --- Changing --------------------------------------------------------------

CString& CString::MakeUpper() {
  // Each code unit is mapped on its own, so the length never changes.
  std::transform(m_s.begin(), m_s.end(), m_s.begin(), platform::ToUpperChar);
  return *this;
}

CString& CString::MakeLower() {
  std::transform(m_s.begin(), m_s.end(), m_s.begin(), platform::ToLowerChar);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_s.begin(), m_s.end());
  return *this;
}

int CString::Replace(wchar_t oldChar, wchar_t newChar) {
  // Equal characters would change nothing, so the scan is skipped and 0 reported.
  if (oldChar == newChar) return 0;
  int count = 0;
  for (wchar_t& c : m_s) {
    if (c == oldChar) {
      c = newChar;
      ++count;
    }
  }
  return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
  const std::wstring_view from = CharSet(oldText);
  const std::wstring_view to = CharSet(newText);
  // A null or empty oldText replaces nothing and returns 0; a null newText deletes each match.
  if (from.empty()) return 0;
  std::size_t pos = m_s.find(from);
  // Without a match the string is left untouched and nothing is rebuilt.
  if (pos == kNpos) return 0;
  std::wstring result;
  result.reserve(m_s.size());
  std::size_t copied = 0;
  int count = 0;
  // Each search resumes after the text just replaced, so matches never overlap and inserted text
  // is never searched: "aaa" with "aa" replaced by "b" gives "ba" and a count of 1.
  for (; pos != kNpos; pos = m_s.find(from, copied)) {
    result.append(m_s, copied, pos - copied).append(to);
    copied = pos + from.size();
    ++count;
  }
  // Copies the tail after the last match.
  result.append(m_s, copied, kNpos);
  m_s = std::move(result);
  return count;
}

int CString::Remove(wchar_t c) {
  // std::remove moves the kept characters forward; the length of what lies past kept is the number
  // removed.
  const auto kept = std::remove(m_s.begin(), m_s.end(), c);
  const auto removed = static_cast<int>(m_s.end() - kept);
  m_s.erase(kept, m_s.end());
  return removed;
}

int CString::Insert(int index, wchar_t c) {
  // Out-of-range indexes are clamped, so -5 inserts at the front and any index past the end
  // appends; the new length is returned.
  index = std::clamp(index, 0, GetLength());
  m_s.insert(static_cast<std::size_t>(index), 1, c);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* s) {
  index = std::clamp(index, 0, GetLength());
  // A null s inserts nothing.
  m_s.insert(static_cast<std::size_t>(index), CharSet(s));
  return GetLength();
}

int CString::Delete(int index, int count) {
  index = std::max(index, 0);
  // erase clips count to the characters left, so Delete(4, 10) on "abcdef" leaves "abcd"; an index
  // at or past the end changes nothing.
  if (count > 0 && index < GetLength()) m_s.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  return GetLength();
}

// --- Comparing -------------------------------------------------------------

int CString::Compare(const wchar_t* s) const {
  // The identity fold makes this a plain ordinal comparison, with a null s compared as the empty
  // string.
  return CompareFolded(m_s, CharSet(s), [](wchar_t c) { return c; });
}

// Both sides go through ToLowerChar, so only case pairs listed in kCaseRanges compare equal.
int CString::CompareNoCase(const wchar_t* s) const { return CompareFolded(m_s, CharSet(s), platform::ToLowerChar); }

// --- Buffer access ---------------------------------------------------------
// The string itself is the buffer: std::wstring always keeps a NUL after its
// last character, so growing it to minLength leaves room for minLength + 1.

wchar_t* CString::GetBuffer(int minLength) {
  // Never shrinks; characters added by resize are NULs.
  if (minLength > GetLength()) m_s.resize(static_cast<std::size_t>(minLength));
  return m_s.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  // Sets the length exactly, shrinking too; a negative length gives 0.
  m_s.resize(static_cast<std::size_t>(std::max(length, 0)));
  return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    // Any negative length cuts at the first NUL in the buffer; without one the length stays.
    const std::size_t nul = m_s.find(L'\0');
    if (nul != kNpos) m_s.resize(nul);
  } else if (static_cast<std::size_t>(newLength) < m_s.size()) {
    m_s.resize(static_cast<std::size_t>(newLength));
  }
}

// --- C runtime conversions -------------------------------------------------

namespace {

// Only the ASCII blanks, unlike IsSpaceChar.
bool IsBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

// Decimal number with optional sign after leading blanks, clamped to [low, high].
long long ParseDecimal(const wchar_t* s, long long low, long long high) {
  // Null input and input without digits both give 0.
  if (!s) return 0;
  while (IsBlank(*s)) ++s;
  const bool negative = *s == L'-';
  if (*s == L'-' || *s == L'+') ++s;
  // Accumulate towards the sign so the most negative value is reachable.
  long long value = 0;
  for (; *s >= L'0' && *s <= L'9'; ++s) {
    const int digit = *s - L'0';
    // Clamping at every digit keeps value within [low, high], so value * 10 cannot overflow long
    // long for the 32-bit bounds used here. "-2147483648" reaches INT_MIN exactly, and further
    // digits stay pinned at the bound.
    value = negative ? std::max(value * 10 - digit, low) : std::min(value * 10 + digit, high);
  }
  return value;
}

}  // namespace

int _wtoi(const wchar_t* s) { return static_cast<int>(ParseDecimal(s, INT_MIN, INT_MAX)); }

// Clamps to the 32-bit range even where long is wider.
long _wtol(const wchar_t* s) { return static_cast<long>(ParseDecimal(s, INT32_MIN, INT32_MAX)); }

// --- CStringArray ----------------------------------------------------------

void CStringArray::RemoveAt(int i, int count) {
  if (i < 0 || i >= GetSize() || count <= 0) return;
  // count is cut to the elements from i on: with five items, RemoveAt(3, 10) removes two. An
  // out-of-range i or a non-positive count does nothing.
  const int last = i + std::min(count, GetSize() - i);
  m_items.erase(m_items.begin() + i, m_items.begin() + last);
}

void CStringArray::InsertAt(int i, const CString& s) {
  if (i < 0) return;
  // A negative i is ignored, and any i past the end appends.
  m_items.insert(m_items.begin() + std::min(i, GetSize()), s);
}
