/*
 * Implements version ordering and parsing. The two- and three-part comparisons chain through
 * ClampedDifference. CompareFirmwareVersions adds release-candidate ranking, or puts type and
 * number first for one product. The record's CompareFirmwareVersion2/3/4 and IsFirmwareIn run
 * these against its main firmware m_firmware, and the parsers fill their outputs through
 * SplitAtDot.
 */
#include "model/firmware_version.h"

#include <climits>

#include "model/device_settings.h"
#include "model/product_ids.h"

int ClampedDifference(int a, int b) {
  // Subtracting in long long cannot overflow: INT_MAX - (-1) is 2^31, which clamps to INT_MAX and
  // keeps its sign.
  const long long d = static_cast<long long>(a) - static_cast<long long>(b);
  if (d > INT_MAX) return INT_MAX;
  if (d < INT_MIN) return INT_MIN;
  return static_cast<int>(d);
}

int CompareVersion(int aMajor, int aMinor, int bMajor, int bMinor) {
  if (aMajor != bMajor) return ClampedDifference(aMajor, bMajor);
  return ClampedDifference(aMinor, bMinor);
}

int CompareVersionTriple(int a1, int a2, int a3, int b1, int b2, int b3) {
  const int r = CompareVersion(a1, a2, b1, b2);
  return r != 0 ? r : ClampedDifference(a3, b3);
}

int CompareVersion3Parts(int a1, int a2, int a3, int b1, int b2, int b3) {
  return CompareVersionTriple(a1, a2, a3, b1, b2, b3);
}

namespace {

// Yields only -1, 0 or 1, so no subtraction is involved.
int Sign(int a, int b) { return a > b ? 1 : (a < b ? -1 : 0); }

// A release candidate sorts below every other kind of secondary number.
int TypeRank(int type) { return type == VERSION_TYPE_RC ? -1 : type; }

// Splits text at its first '.', trimming both parts; false when there is no
// '.' or it is the first character.
bool SplitAtDot(const CString& text, CString* head, CString* rest) {
  const int dot = text.Find(L'.');
  // Covers both a missing '.' (Find gives -1) and a '.' at position 0.
  if (dot <= 0) return false;
  *head = text.Left(dot);
  head->Trim();
  *rest = text.Mid(dot + 1);
  rest->Trim();
  return true;
}

}  // namespace

int CompareFirmwareVersions(int aMajor, int aMinor, int aType, int aNumber, int bMajor, int bMinor,
                            int bType, int bNumber, BOOL typeFirst) {
  if (typeFirst) {
    // Here types and numbers compare as plain differences; the release-candidate rank does not
    // apply.
    const int r = CompareVersion(aType, aNumber, bType, bNumber);
    return r != 0 ? r : CompareVersion(aMajor, aMinor, bMajor, bMinor);
  }
  const int r = CompareVersion(aMajor, aMinor, bMajor, bMinor);
  if (r != 0) return r;
  if (aType != bType) {
    // For 2.0 rc 9 (type 1) against 2.0 build 1 (type 2), the ranks are -1 and 2, so the release
    // candidate is older despite its larger number. Type 0 against RC gives 1.
    const int byType = Sign(TypeRank(aType), TypeRank(bType));
    if (byType != 0) return byType;
  }
  return Sign(aNumber, bNumber);
}

int ParseVersion2(const CString& text, int* major, int* minor) {
  *major = 0;
  *minor = 0;
  CString head, rest;
  // On failure both outputs are already 0.
  if (!SplitAtDot(text, &head, &rest)) return 0;
  *major = _wtoi(head);
  *minor = _wtoi(rest);
  return 1;
}

int ParseVersion4(const CString& text, int* a, int* b, int* c, int* d) {
  *a = *b = *c = *d = 0;
  CString head, rest;
  if (!SplitAtDot(text, &head, &rest)) return 0;
  *a = _wtoi(head);
  // The copy keeps the next split from reading the same object it writes its rest into.
  const CString afterFirst = rest;
  if (!SplitAtDot(afterFirst, &head, &rest)) return 0;
  *b = _wtoi(head);
  const CString afterSecond = rest;
  // "1.2.3" fails at this split, leaving a=1, b=2, c=d=0.
  if (!SplitAtDot(afterSecond, &head, &rest)) return 0;
  *c = _wtoi(head);
  *d = _wtoi(rest);
  return 1;
}

// --- the record's comparisons against its own main firmware -----------------

int CDeviceSettings::CompareFirmwareVersion2(int major, int minor) const {
  return CompareVersion(m_firmware.major, m_firmware.minor, major, minor);
}

int CDeviceSettings::CompareFirmwareVersion3(int major, int minor, int secondary) const {
  return CompareVersionTriple(m_firmware.major, m_firmware.minor, m_firmware.secondary, major, minor,
                              secondary);
}

int CDeviceSettings::CompareFirmwareVersion4(int major, int minor, int secondaryType,
                                             int secondary) const {
  // Only kFourPartVersionProduct orders type and number first.
  return CompareFirmwareVersions(m_firmware.major, m_firmware.minor, m_firmware.secondaryType,
                                 m_firmware.secondary, major, minor, secondaryType, secondary,
                                 m_recognizedId == kFourPartVersionProduct);
}

bool CDeviceSettings::IsFirmwareIn(const FirmwareRange& range) const {
  // Uses the same product switch as CompareFirmwareVersion4.
  return range.Contains(m_firmware, m_recognizedId == kFourPartVersionProduct);
}

int CDeviceSettings::SetFirmwareVersionString(const CString& text) {
  // Only major and minor change; text that fails to parse resets both to 0.
  return ParseVersion2(text, &m_firmware.major, &m_firmware.minor);
}

CString SecondaryVersionSuffix(int number, int productId) {
  // Number 0 gives "" unless the product is in kZeroSecondaryVersionProducts, which gives ".0";
  // number 3 gives ".3".
  if (number == 0 && !kZeroSecondaryVersionProducts.Contains(productId)) return CString();
  return CString::Formatted(L".%d", number);
}
