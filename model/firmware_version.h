// Firmware versions: the five numbers a device reports, their text forms and
// the order in which they compare. Every comparison returns a signed int whose
// sign orders the first version against the second (negative older, 0 equal,
// positive newer); callers use only the sign.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

// Kinds of the secondary number.
constexpr int VERSION_TYPE_RC = 1;     // release candidate: "v%d.%drc%d"
constexpr int VERSION_TYPE_BUILD = 2;  // build number: "v%d.%d.%d"

struct FirmwareVersion {
  int major = 0;
  int minor = 0;
  int secondaryType = 0;
  int secondary = 0;
  int extra = 0;  // a fifth byte of the version reply; never compared
};

// a - b, held to the int range so that values read from a device or a file
// cannot overflow; the sign is always right.
int ClampedDifference(int a, int b);

// aMajor - bMajor when the majors differ, else aMinor - bMinor.
int CompareVersion(int aMajor, int aMinor, int bMajor, int bMinor);
// The difference of the first differing part of two triples.
int CompareVersionTriple(int a1, int a2, int a3, int b1, int b2, int b3);
int CompareVersion3Parts(int a1, int a2, int a3, int b1, int b2, int b3);

// Orders two full versions. Normally (major, minor) decide first, then the
// types with a release candidate below every other type (1 or -1), then the
// numbers (1 or -1). With typeFirst the pair (type, number) decides before
// (major, minor), both as plain numbers.
int CompareFirmwareVersions(int aMajor, int aMinor, int aType, int aNumber, int bMajor, int bMinor,
                            int bType, int bNumber, BOOL typeFirst);

// "major.minor": splits at the first '.', trims both parts and converts each
// as a decimal number. Returns 1, or 0 with both outputs 0 when there is no
// '.' after the first character.
int ParseVersion2(const CString& text, int* major, int* minor);

// "a.b.c.d": three splits as in ParseVersion2; returns 1 when all succeed.
// A failed split returns 0 and keeps the parts already converted; the last
// part is converted up to its first non-digit ("4.5" gives 4).
int ParseVersion4(const CString& text, int* a, int* b, int* c, int* d);

// What follows major.minor in an offered version: ".<number>" when the
// secondary number is not 0 or the product always shows it, else nothing.
CString SecondaryVersionSuffix(int number, int productId);
