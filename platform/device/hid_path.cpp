/*
 * Builds and reads HID device paths in the form described in hid_path.h. Formatting writes
 * four-digit lower-case hex ids, the optional interface and collection parts, and the lower-cased
 * instance, followed by the class suffix. Parsing lowers the whole path first. It then consumes
 * the same pieces in the same order, with pos as a cursor shared by the helper functions.
 */
#include "platform/device/hid_path.h"

#include <cwchar>

namespace platform {

namespace {

constexpr wchar_t kPrefix[] = L"\\\\?\\hid#";
constexpr wchar_t kClassSuffix[] = L"#{4d1e55b2-f16f-11cf-88cb-001111000030}";

// Reads exactly `digits` hexadecimal digits at text[pos]; advances pos.
bool ReadHex(const CString& text, int& pos, int digits, unsigned* value) {
  // Too few characters left fails before any digit is read.
  if (pos + digits > text.GetLength()) return false;
  unsigned v = 0;
  for (int i = 0; i < digits; ++i) {
    const wchar_t c = text[pos + i];
    unsigned d;
    // Only lower-case letters are accepted, since ParseHidDevicePath lowers the path first.
    if (c >= L'0' && c <= L'9') d = static_cast<unsigned>(c - L'0');
    else if (c >= L'a' && c <= L'f') d = static_cast<unsigned>(c - L'a' + 10);
    else return false;
    v = v * 16 + d;
  }
  pos += digits;
  *value = v;
  return true;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool Expect(const CString& text, int& pos, const wchar_t* word) {
  const int n = static_cast<int>(std::wcslen(word));
  if (text.Mid(pos, n) != word) return false;
  pos += n;
  return true;
}

}  // namespace

CString FormatHidDevicePath(const HidPathParts& parts) {
  CString path = kPrefix;
  path.AppendFormat(L"vid_%04x&pid_%04x", parts.vendorId, parts.productId);
  // Interface 0 is still written as "&mi_00"; only a negative number leaves the part out.
  if (parts.interfaceNumber >= 0) path.AppendFormat(L"&mi_%02x", parts.interfaceNumber);
  // The collection is written in decimal, unlike the ids, so collection 12 gives "&col12".
  if (parts.collection > 0) path.AppendFormat(L"&col%02d", parts.collection);
  path += L'#';
  CString instance = parts.instance;
  instance.MakeLower();
  path += instance;
  path += kClassSuffix;
  return path;
}

bool ParseHidDevicePath(const CString& original, HidPathParts* parts) {
  CString path = original;
  path.MakeLower();
  int pos = 0;
  unsigned vid = 0, pid = 0, value = 0;
  if (!Expect(path, pos, kPrefix) || !Expect(path, pos, L"vid_") || !ReadHex(path, pos, 4, &vid) ||
      !Expect(path, pos, L"&pid_") || !ReadHex(path, pos, 4, &pid)) {
    return false;
  }
  HidPathParts result;
  result.vendorId = static_cast<WORD>(vid);
  result.productId = static_cast<WORD>(pid);
  // Each optional part is recognised by its four-character marker. A marker followed by bad digits
  // fails the whole parse.
  if (path.Mid(pos, 4) == L"&mi_") {
    pos += 4;
    if (!ReadHex(path, pos, 2, &value)) return false;
    result.interfaceNumber = static_cast<int>(value);
  }
  if (path.Mid(pos, 4) == L"&col") {
    pos += 4;
    if (pos + 2 > path.GetLength() || !IsDigit(path[pos]) || !IsDigit(path[pos + 1])) return false;
    // For example, "&col12" gives 12.
    result.collection = (path[pos] - L'0') * 10 + (path[pos + 1] - L'0');
    pos += 2;
  }
  if (!Expect(path, pos, L"#")) return false;
  const int suffixLength = static_cast<int>(std::wcslen(kClassSuffix));
  // The instance is whatever lies between the '#' and the class suffix, so "...#hidraw3#{...}"
  // yields "hidraw3". An empty instance fails.
  const int instanceLength = path.GetLength() - pos - suffixLength;
  if (instanceLength <= 0 || path.Right(suffixLength) != kClassSuffix) return false;
  result.instance = path.Mid(pos, instanceLength);
  // An instance containing '#' is refused, which also rejects paths with extra '#'-separated
  // parts.
  if (result.instance.Find(L'#') >= 0) return false;
  // parts may be null when only the form is being checked.
  if (parts) *parts = result;
  return true;
}

}  // namespace platform
