// Product ids (16-bit USB product ids) and the sets of them that several
// per-product decisions share. A rule's own list stays beside its table.
#pragma once

#include "model/product_set.h"

// The product whose four-part version reads type.number.major.minor, so its
// versions compare (type, number) first.
inline constexpr int kProductTypeFirstVersion = 0x3020;

// The product whose versions show in four parts, type.number.major.minor.
inline constexpr int kProductFourPartVersion = 0x3020;

// The products whose versions always show their secondary number, 0 too.
inline constexpr ProductSet<2> kZeroSecondaryVersionProducts{0x5345, 0x5346};

// The product whose update page holds the next message box's OK for a while.
inline constexpr int kProductUpdateOkDelay = 0x3020;

// The product whose FM radio starts in region 1 (Americas) from firmware 1.1.
inline constexpr int kProductFmRegionByFirmware = 0x4210;

// The product that has the auto-start recording switch (w19).
inline constexpr int kProductAutoStartRecording = 0x5576;

// The partner edition, which the header names by its model name.
inline constexpr int kPartnerEditionProduct = 0x4112;

// Products of two units: the record holds the main unit's version in its
// second and the second unit's in its third firmware version.
inline constexpr ProductSet<10> kTwoUnitProducts{0x2030, 0x4210, 0x4310, 0x4330, 0x4350,
                                                 0x4410, 0x4430, 0x4510, 0x4530, 0x4610};

// Voice-prompt language lists without code 6 (remap A) on the w3 field ...
inline constexpr ProductSet<7> kLanguageRemapAW3Products{0x3310, 0x3320, 0x3330, 0x3340,
                                                         0x3341, 0x3420, 0x3430};
// ... and on the w1 and w2 fields.
inline constexpr ProductSet<4> kLanguageRemapAProducts{0x3340, 0x3341, 0x3420, 0x3430};

// Voice-prompt language lists whose last two entries are codes 11 and 12
// (remap B, w3 field).
inline constexpr ProductSet<3> kLanguageRemapBProducts{0x3170, 0x3217, 0x321D};
