// The product facts behind the device header: which of the record's versions
// holds a product's main firmware, which products read their versions with a
// build number, which have a second unit, and the partner edition's name.
#pragma once

#include "model/device_settings.h"
#include "model/firmware_version.h"
#include "model/product_ids.h"

// The model name shown for the partner edition (kPartnerEditionProduct) in
// place of the name the device reports.
inline constexpr const wchar_t* kPartnerEditionName = L"VARLO Selvra-Trail Partner Edition";

// The record's version that holds the product's main firmware: its second
// version for the products whose main unit reports there, else its first.
const FirmwareVersion& MainFirmwareOf(const CDeviceSettings& device);

// The two products whose versions always read with a build number.
bool HeaderVersionIsBuildTyped(int productId);

// A product's second unit, whose version is the record's third.
enum class SecondUnit {
  None,
  Plain,       // compared and written as reported
  BuildTyped,  // both units' versions compared and written with a build number
};
SecondUnit SecondUnitOf(int productId);
