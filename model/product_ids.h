// Product ids (16-bit USB product ids) and the sets of them that several
// per-product decisions share. A rule's own list stays beside its table.
#pragma once

#include "model/product_set.h"

// The product whose versions have four parts, type.number.major.minor:
// they show so, compare (type, number) first and are offered whole.
inline constexpr int kFourPartVersionProduct = 0x3020;

// The camera updated through its card and the USB DFU engine: its marker
// file, its DFU path, its reconnect box, and the update page's message box
// that holds its OK for a while.
inline constexpr int kCameraProduct = 0x3020;

// The ids a DFU device answers with when it has no identity: erased, and
// never configured.
inline constexpr int kErasedProductId = 0xFFFF;
inline constexpr int kUnconfiguredProductId = 0x0001;

// The product a DFU device is taken for when it names none that is known.
inline constexpr int kFallbackProductId = 0x4D10;

// The wizard's target before the user chooses one.
inline constexpr int kDefaultTargetProduct = 0x4D10;

// The address batch of 0x5060 that is listed and updated as 0x5011 (its DFU
// form 0xD011).
inline constexpr int kAddressBatchProduct = 0x5060;
inline constexpr int kAddressBatchIdentity = 0x5011;
inline constexpr int kAddressBatchDfuIdentity = 0xD011;

// The two HID families recognised by their vendor interface alone: the
// block channel's 0x6042 and the command channel's 0x6838.
inline constexpr int kHidBlockProduct = 0x6042;
inline constexpr int kHidCommandProduct = 0x6838;

// The loaders a route switches a device to: the HID loader of the loader
// stages, and the report-channel loader.
inline constexpr int kLoaderProductId = 0x3120;
inline constexpr int kReportLoaderProductId = 0x3220;

// The product of two DFU chips (its boot form 0xD310): the second chip
// follows the first on its own engine, and the bar shows each as one half.
inline constexpr int kTwoChipDfuProduct = 0x5310;
inline constexpr int kTwoChipDfuBootForm = 0xD310;

// The two units of the device written through the external flash loader
// (each its own USB device, found by its vendor interface).
inline constexpr ProductSet<2> kExternalLoaderUnits{0x5345, 0x5346};

// The product ids a gated 0x4210 container may name (0: none).
inline constexpr ProductSet<3> kVersionGateContainerProducts{0x0000, 0x4210, 0x4220};

// The products whose versions always show their secondary number, 0 too.
inline constexpr ProductSet<2> kZeroSecondaryVersionProducts{0x5345, 0x5346};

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
