// The printf-style formatter behind CString::Format.
//
// Conventions are those of the Windows wide runtime: %s and %c are wide, %S
// and %C narrow. Because every argument carries its type, the formatter never
// reads what is not there: a missing argument prints nothing, surplus ones are
// ignored, and an argument of the wrong type is converted to what the
// conversion shows (a number for %s prints the number, a text for %d prints 0).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "platform/cstring.h"

namespace platform {
namespace {

using Kind = FormatArg::Kind;

// Widths and precisions beyond this are cut, so a damaged text cannot ask for
// gigabytes of padding.
constexpr int kMaxField = 1 << 16;

// Length modifiers: the integer width they name (Windows long is 32 bits) and
// whether they make %c/%s narrow or wide.
enum class Width { Default, Narrow, Wide };

struct Spec {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alt = false;
  bool zero = false;
  int width = 0;
  int precision = -1;  // -1 when none was given
  int intBits = 32;
  Width charWidth = Width::Default;
  wchar_t conversion = 0;
};

struct LengthModifier {
  std::wstring_view text;
  int intBits;
  Width charWidth;
};

// Longer spellings first so "hh" wins over "h" and "I64" over "I".
constexpr LengthModifier kLengthModifiers[] = {
    {L"hh", 8, Width::Narrow}, {L"h", 16, Width::Narrow},   {L"ll", 64, Width::Wide},
    {L"l", 32, Width::Wide},   {L"w", 32, Width::Wide},     {L"I64", 64, Width::Default},
    {L"I32", 32, Width::Default}, {L"I", 64, Width::Default}, {L"z", 64, Width::Default},
    {L"j", 64, Width::Default}, {L"t", 64, Width::Default}, {L"L", 64, Width::Default},
};

// The arguments in order; asking past the end gives nullptr.
class ArgCursor {
 public:
  ArgCursor(const FormatArg* args, std::size_t count) : m_args(args), m_count(count) {}
  const FormatArg* Next() {
    const FormatArg* arg = m_next < m_count ? &m_args[m_next] : nullptr;
    ++m_next;
    return arg;
  }
  std::size_t Position() const { return m_next; }
  void Rewind(std::size_t position) { m_next = position; }

 private:
  const FormatArg* m_args;
  std::size_t m_count;
  std::size_t m_next = 0;
};

// --- Argument values as each conversion sees them -----------------------------

// An integer as sign and magnitude, so every argument value fits unchanged.
struct Integer {
  bool negative = false;
  unsigned long long magnitude = 0;
};

Integer FromSigned(long long v) {
  if (v >= 0) return {false, static_cast<unsigned long long>(v)};
  return {true, 0 - static_cast<unsigned long long>(v)};
}

Integer FromDouble(double d) {
  if (std::isnan(d)) return {};
  const double truncated = std::trunc(std::fabs(d));
  const unsigned long long magnitude = truncated >= 18446744073709551616.0
                                           ? std::numeric_limits<unsigned long long>::max()
                                           : static_cast<unsigned long long>(truncated);
  return {d < 0 && magnitude != 0, magnitude};
}

Integer IntegerOf(const FormatArg& arg) {
  switch (arg.kind) {
    case Kind::Signed: return FromSigned(arg.i);
    case Kind::Unsigned:
    case Kind::Char: return {false, arg.u};
    case Kind::Double: return FromDouble(arg.d);
    case Kind::Pointer: return {false, reinterpret_cast<std::uintptr_t>(arg.p)};
    case Kind::WideString:
    case Kind::NarrowString: break;
  }
  return {};
}

// Integers shown through a conversion of `bits` bits: a value out of range but
// fitting the other signedness is reinterpreted as the Windows runtime does
// (-1 as %u is 4294967295, 0xFFFFFFFF as %d is -1); a value too wide for the
// conversion is shown whole rather than cut.
Integer FitToWidth(Integer v, int bits, bool asSigned) {
  const unsigned long long unsignedMax = bits >= 64 ? ~0ULL : (1ULL << bits) - 1;
  const unsigned long long signedMax = unsignedMax >> 1;
  if (asSigned) {
    const bool fits = v.negative ? v.magnitude <= signedMax + 1 : v.magnitude <= signedMax;
    if (!fits && !v.negative && v.magnitude <= unsignedMax) return {true, unsignedMax - v.magnitude + 1};
    return v;
  }
  if (!v.negative) return v;
  if (v.magnitude <= signedMax + 1) return {false, unsignedMax - v.magnitude + 1};
  return {false, 0 - v.magnitude};
}

Integer IntegerFor(const FormatArg& arg, const Spec& spec, bool asSigned) {
  const Integer v = IntegerOf(arg);
  if (arg.kind == Kind::Double) return asSigned ? v : Integer{false, v.negative ? 0 : v.magnitude};
  return FitToWidth(v, spec.intBits, asSigned);
}

double DoubleOf(const FormatArg& arg) {
  switch (arg.kind) {
    case Kind::Double: return arg.d;
    case Kind::Signed: return static_cast<double>(arg.i);
    case Kind::Unsigned:
    case Kind::Char: return static_cast<double>(arg.u);
    case Kind::Pointer:
    case Kind::WideString:
    case Kind::NarrowString: break;
  }
  return 0.0;
}

int ClampField(long long v) { return static_cast<int>(v > kMaxField ? kMaxField : v); }

// --- Output -------------------------------------------------------------------

// Writes one field: padding, prefix (sign or 0x), leading zeros, body. Like
// the Windows runtime, the 0 flag pads every conversion with zeros.
template <class Char>
void EmitField(std::wstring& out, const Spec& spec, std::wstring_view prefix, int leadingZeros,
               std::basic_string_view<Char> body, bool zeroPadAllowed = true) {
  const long long length = static_cast<long long>(prefix.size()) + leadingZeros + static_cast<long long>(body.size());
  const std::size_t pad = spec.width > length ? static_cast<std::size_t>(spec.width - length) : 0;
  const bool padWithZeros = spec.zero && zeroPadAllowed && !spec.left;
  if (!spec.left && !padWithZeros) out.append(pad, L' ');
  out.append(prefix);
  if (padWithZeros) out.append(pad, L'0');
  out.append(static_cast<std::size_t>(leadingZeros), L'0');
  out.append(body.begin(), body.end());
  if (spec.left) out.append(pad, L' ');
}

// Writes the digits of `value` in `base` so that they end at `end`; returns the first.
wchar_t* WriteDigits(wchar_t* end, unsigned long long value, unsigned base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  do {
    *--end = static_cast<wchar_t>(digits[value % base]);
    value /= base;
  } while (value != 0);
  return end;
}

struct IntegerStyle {
  wchar_t conversion;
  unsigned base;
  bool isSigned;
  bool upper;
};

constexpr IntegerStyle kIntegerStyles[] = {
    {L'd', 10, true, false}, {L'i', 10, true, false}, {L'u', 10, false, false},
    {L'x', 16, false, false}, {L'X', 16, false, true}, {L'o', 8, false, false},
};

const IntegerStyle* FindIntegerStyle(wchar_t conversion) {
  for (const IntegerStyle& style : kIntegerStyles) {
    if (style.conversion == conversion) return &style;
  }
  return nullptr;
}

void EmitInteger(std::wstring& out, const Spec& spec, const IntegerStyle& style, const FormatArg& arg) {
  const Integer v = IntegerFor(arg, spec, style.isSigned);
  wchar_t buffer[72];
  wchar_t* const end = buffer + std::size(buffer);
  wchar_t* first = end;
  if (v.magnitude != 0 || spec.precision != 0) first = WriteDigits(end, v.magnitude, style.base, style.upper);
  const std::wstring_view digits(first, static_cast<std::size_t>(end - first));

  int leadingZeros = spec.precision > static_cast<int>(digits.size()) ? spec.precision - static_cast<int>(digits.size()) : 0;
  std::wstring_view prefix;
  if (style.isSigned) {
    prefix = v.negative ? L"-" : spec.plus ? L"+" : spec.space ? L" " : L"";
  } else if (spec.alt && style.base == 16 && v.magnitude != 0) {
    prefix = style.upper ? L"0X" : L"0x";
  } else if (spec.alt && style.base == 8 && leadingZeros == 0 && (digits.empty() || digits.front() != L'0')) {
    leadingZeros = 1;
  }
  EmitField(out, spec, prefix, leadingZeros, digits, spec.precision < 0);
}

void EmitPointer(std::wstring& out, const Spec& spec, const FormatArg& arg) {
  // Windows shows a pointer as all its hex digits, upper case, without 0x.
  const unsigned long long value = arg.kind == Kind::WideString     ? reinterpret_cast<std::uintptr_t>(arg.ws)
                                   : arg.kind == Kind::NarrowString ? reinterpret_cast<std::uintptr_t>(arg.s)
                                                                    : IntegerOf(arg).magnitude;
  wchar_t buffer[24];
  wchar_t* const end = buffer + std::size(buffer);
  const wchar_t* first = WriteDigits(end, value, 16, true);
  const int digitCount = static_cast<int>(end - first);
  const int leadingZeros = static_cast<int>(sizeof(void*) * 2) - digitCount;
  EmitField(out, spec, {}, leadingZeros > 0 ? leadingZeros : 0,
            std::wstring_view(first, static_cast<std::size_t>(digitCount)));
}

// --- Floating point -----------------------------------------------------------

// A char buffer for to_chars: on the stack for usual precisions.
class FloatBuffer {
 public:
  explicit FloatBuffer(int precision) {
    const std::size_t need = static_cast<std::size_t>(precision) + 400;
    if (need > sizeof(m_small)) m_large.resize(need);
  }
  char* begin() { return m_large.empty() ? m_small : m_large.data(); }
  char* end() { return begin() + (m_large.empty() ? sizeof(m_small) : m_large.size()); }

 private:
  char m_small[512];
  std::string m_large;
};

char* ToChars(char* first, char* last, double value, std::chars_format format, int precision) {
  return std::to_chars(first, last, value, format, precision).ptr;
}

// Exponent of `value` once rounded to `digits` significant digits.
int DecimalExponent(double value, int digits) {
  FloatBuffer buffer(digits);
  char* const first = buffer.begin();
  char* const end = ToChars(first, buffer.end(), value, std::chars_format::scientific, digits - 1);
  const char* e = static_cast<const char*>(std::memchr(first, 'e', static_cast<std::size_t>(end - first)));
  int exponent = 0;
  if (e) std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  return exponent;
}

// Drops trailing zeros of the fraction, and the point when nothing is left.
char* StripFractionZeros(char* first, char* end) {
  char* point = static_cast<char*>(std::memchr(first, '.', static_cast<std::size_t>(end - first)));
  if (!point) return end;
  while (end > point + 1 && end[-1] == '0') --end;
  return end == point + 1 ? point : end;
}

// %g: scientific when the exponent is below -4 or not below the precision,
// fixed otherwise; trailing zeros go unless the # flag keeps them.
char* FormatGeneral(char* first, char* last, double value, int precision, bool alt) {
  const int digits = precision == 0 ? 1 : precision;
  const int exponent = DecimalExponent(value, digits);
  const bool fixed = exponent >= -4 && exponent < digits;
  const std::chars_format format = fixed ? std::chars_format::fixed : std::chars_format::scientific;
  char* end = ToChars(first, last, value, format, fixed ? digits - 1 - exponent : digits - 1);
  char* mantissaEnd = fixed ? end : static_cast<char*>(std::memchr(first, 'e', static_cast<std::size_t>(end - first)));
  if (alt || !mantissaEnd) return end;
  char* stripped = StripFractionZeros(first, mantissaEnd);
  if (stripped == mantissaEnd) return end;
  std::memmove(stripped, mantissaEnd, static_cast<std::size_t>(end - mantissaEnd));
  return stripped + (end - mantissaEnd);
}

// Inserts a decimal point after the integer digits (the # flag with no fraction).
char* ForcePoint(char* first, char* end) {
  if (std::memchr(first, '.', static_cast<std::size_t>(end - first))) return end;
  char* at = first;
  while (at < end && *at >= '0' && *at <= '9') ++at;
  std::memmove(at + 1, at, static_cast<std::size_t>(end - at));
  *at = '.';
  return end + 1;
}

void EmitFloat(std::wstring& out, const Spec& spec, const FormatArg& arg) {
  const double value = DoubleOf(arg);
  const bool upper = spec.conversion == L'F' || spec.conversion == L'E' || spec.conversion == L'G';
  const std::wstring_view sign = std::signbit(value) ? L"-" : spec.plus ? L"+" : spec.space ? L" " : L"";
  if (!std::isfinite(value)) {
    const std::wstring_view text = std::isnan(value) ? (upper ? L"NAN" : L"nan") : (upper ? L"INF" : L"inf");
    EmitField(out, spec, sign, 0, text, false);
    return;
  }
  const double magnitude = std::fabs(value);
  const int precision = spec.precision < 0 ? 6 : spec.precision;
  FloatBuffer buffer(precision);
  char* const first = buffer.begin();
  char* const last = buffer.end() - 2;  // room for a forced point
  char* end = nullptr;
  switch (spec.conversion) {
    case L'f':
    case L'F': end = ToChars(first, last, magnitude, std::chars_format::fixed, precision); break;
    case L'e':
    case L'E': end = ToChars(first, last, magnitude, std::chars_format::scientific, precision); break;
    default: end = FormatGeneral(first, last, magnitude, precision, spec.alt); break;
  }
  if (spec.alt) end = ForcePoint(first, end);
  if (upper) {
    for (char* c = first; c != end; ++c) {
      if (*c == 'e') *c = 'E';
    }
  }
  EmitField(out, spec, sign, 0, std::string_view(first, static_cast<std::size_t>(end - first)));
}

// --- Text and characters ------------------------------------------------------

// A character code that is not a Unicode scalar value shows as U+FFFD.
wchar_t ValidChar(unsigned long long code) {
  const bool valid = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return static_cast<wchar_t>(valid ? code : 0xFFFD);
}

void AppendDecimal(std::wstring& out, Integer v) {
  wchar_t buffer[24];
  wchar_t* const end = buffer + std::size(buffer);
  if (v.negative) out += L'-';
  out.append(WriteDigits(end, v.magnitude, 10, false), end);
}

// Text of an argument shown by %s. Returns false for a null pointer.
bool TextOf(const FormatArg& arg, std::wstring& scratch, std::wstring_view& text) {
  switch (arg.kind) {
    case Kind::WideString:
      if (!arg.ws) return false;
      text = arg.ws;
      return true;
    case Kind::NarrowString:
      if (!arg.s) return false;
      scratch = DecodeAnsi(arg.s);
      break;
    case Kind::Char: scratch.assign(1, ValidChar(arg.u)); break;
    case Kind::Signed:
    case Kind::Unsigned: AppendDecimal(scratch, IntegerOf(arg)); break;
    case Kind::Double: {
      char buffer[64];
      const char* const end = std::to_chars(buffer, buffer + sizeof(buffer), arg.d).ptr;
      scratch.assign(static_cast<const char*>(buffer), end);
      break;
    }
    case Kind::Pointer: {
      if (!arg.p) return false;
      Spec pointerSpec;
      EmitPointer(scratch, pointerSpec, arg);
      break;
    }
  }
  text = scratch;
  return true;
}

void EmitText(std::wstring& out, const Spec& spec, const FormatArg& arg) {
  std::wstring scratch;
  std::wstring_view text;
  if (!TextOf(arg, scratch, text)) text = L"(null)";
  if (spec.precision >= 0 && text.size() > static_cast<std::size_t>(spec.precision)) {
    text = text.substr(0, static_cast<std::size_t>(spec.precision));
  }
  EmitField(out, spec, {}, 0, text);
}

bool IsNarrowChar(const Spec& spec) {
  if (spec.charWidth != Width::Default) return spec.charWidth == Width::Narrow;
  return spec.conversion == L'C';
}

void EmitChar(std::wstring& out, const Spec& spec, const FormatArg& arg) {
  if (arg.kind == Kind::WideString || arg.kind == Kind::NarrowString || arg.kind == Kind::Pointer) {
    Spec textSpec = spec;
    textSpec.precision = -1;
    EmitText(out, textSpec, arg);
    return;
  }
  const Integer code = IntegerOf(arg);
  wchar_t c = code.negative ? L'\xFFFD' : ValidChar(code.magnitude);
  // A narrow character is an ANSI byte.
  if (IsNarrowChar(spec) && !code.negative && code.magnitude < 0x100) {
    const char byte = static_cast<char>(code.magnitude);
    const std::wstring decoded = DecodeAnsi(std::string_view(&byte, 1));
    c = decoded[0];
  }
  EmitField(out, spec, {}, 0, std::wstring_view(&c, 1));
}

// --- Parsing ------------------------------------------------------------------

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

int ParseNumber(const wchar_t*& p) {
  long long value = 0;
  for (; IsDigit(*p); ++p) value = std::min<long long>(value * 10 + (*p - L'0'), kMaxField);
  return static_cast<int>(value);
}

// The integer a '*' takes from the arguments; 0 when there is none.
long long StarValue(ArgCursor& args) {
  const FormatArg* arg = args.Next();
  if (!arg) return 0;
  const Integer v = IntegerOf(*arg);
  const long long magnitude = static_cast<long long>(std::min<unsigned long long>(v.magnitude, kMaxField));
  return v.negative ? -magnitude : magnitude;
}

void ParseFlags(const wchar_t*& p, Spec& spec) {
  for (;; ++p) {
    switch (*p) {
      case L'-': spec.left = true; break;
      case L'+': spec.plus = true; break;
      case L' ': spec.space = true; break;
      case L'#': spec.alt = true; break;
      case L'0': spec.zero = true; break;
      default: return;
    }
  }
}

void ParseWidth(const wchar_t*& p, Spec& spec, ArgCursor& args) {
  if (*p != L'*') {
    spec.width = ParseNumber(p);
    return;
  }
  ++p;
  const long long width = StarValue(args);
  // A negative width from the arguments means left alignment.
  if (width < 0) spec.left = true;
  spec.width = ClampField(width < 0 ? -width : width);
}

void ParsePrecision(const wchar_t*& p, Spec& spec, ArgCursor& args) {
  if (*p != L'.') return;
  ++p;
  if (*p != L'*') {
    spec.precision = ParseNumber(p);
    return;
  }
  ++p;
  const long long precision = StarValue(args);
  spec.precision = precision < 0 ? -1 : ClampField(precision);
}

void ParseLength(const wchar_t*& p, Spec& spec) {
  for (const LengthModifier& modifier : kLengthModifiers) {
    if (std::wcsncmp(p, modifier.text.data(), modifier.text.size()) == 0) {
      spec.intBits = modifier.intBits;
      spec.charWidth = modifier.charWidth;
      p += modifier.text.size();
      return;
    }
  }
}

// Formats one conversion whose spec has been parsed.
void EmitConversion(std::wstring& out, const Spec& spec, ArgCursor& args) {
  const FormatArg* arg = args.Next();
  if (!arg) return;  // a missing argument shows nothing at all
  if (const IntegerStyle* style = FindIntegerStyle(spec.conversion)) {
    EmitInteger(out, spec, *style, *arg);
    return;
  }
  switch (spec.conversion) {
    case L's':
    case L'S': EmitText(out, spec, *arg); break;
    case L'c':
    case L'C': EmitChar(out, spec, *arg); break;
    case L'p': EmitPointer(out, spec, *arg); break;
    case L'n': break;  // never writes through an argument
    default: EmitFloat(out, spec, *arg); break;
  }
}

constexpr std::wstring_view kConversions = L"diuxXocCsSfFeEgGpn";

bool IsKnownConversion(wchar_t c) { return c != 0 && kConversions.find(c) != std::wstring_view::npos; }

}  // namespace

std::wstring FormatWide(const wchar_t* format, const FormatArg* args, std::size_t count) {
  std::wstring out;
  if (!format) return out;
  out.reserve(std::wcslen(format) + 16 * count);
  ArgCursor cursor(args, count);
  const wchar_t* p = format;
  while (*p) {
    const wchar_t* percent = std::wcschr(p, L'%');
    if (!percent) {
      out.append(p);
      break;
    }
    out.append(p, percent);
    p = percent + 1;
    if (*p == L'%') {
      out += L'%';
      ++p;
      continue;
    }
    const std::size_t firstArg = cursor.Position();
    Spec spec;
    ParseFlags(p, spec);
    ParseWidth(p, spec, cursor);
    ParsePrecision(p, spec, cursor);
    ParseLength(p, spec);
    spec.conversion = *p;
    if (!IsKnownConversion(spec.conversion)) {
      // Not a conversion: the text stands as written and uses no argument.
      cursor.Rewind(firstArg);
      if (*p) ++p;
      out.append(percent, p);
      continue;
    }
    ++p;
    EmitConversion(out, spec, cursor);
  }
  return out;
}

}  // namespace platform
