// Whether the firmware the server offers is newer than a device's: the rule
// each product follows, and each rule on its own.
#pragma once

#include "model/firmware_version.h"

enum class OfferRule {
  FourPart,   // 0x3020: the whole four-part version
  Batch5060,  // 0x5060: always newer for its address batch, else Default
  HidList,    // the long HID routes: major.minor, then by the device's type
  Default,
};

OfferRule OfferRuleFor(int productId);

struct OfferedVersion {
  int major = 0;
  int minor = 0;
  int type = 0;
  int number = 0;
};

// The rule's answer for a device of this version (Batch5060 answers as
// Default; the batch test needs the device).
bool IsOfferNewer(OfferRule rule, const FirmwareVersion& device, const OfferedVersion& offered, int productId);
