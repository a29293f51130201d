#include "model/header_rules.h"

#include <algorithm>

#include "model/product_tables.h"

namespace {

// Products whose main firmware lies in the record's second version, besides
// the build-typed ones.
constexpr ProductSet<69> kSecondFirmwareProducts{
    0x2030, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132,
    0x3134, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162,
    0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A,
    0x321C, 0x321D, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3320, 0x3500, 0x3540,
    0x3550, 0x3560, 0x3570, 0x3800, 0x3900, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510,
    0x4530, 0x4610, 0x5552, 0x5553, 0x5600, 0x5630, 0x5632, 0x6500, 0x6510};
static_assert(kSecondFirmwareProducts.size() == 69);
// A product of two units keeps its main unit's version in the second version.
static_assert(std::ranges::all_of(kTwoUnitProducts, [](WORD id) { return kSecondFirmwareProducts.Contains(id); }));

// Their second version is the main one, and they have a second unit as well.
constexpr ProductSet<2> kBuildTypedProducts{0x5345, 0x5346};

}  // namespace

ProductTableView HeaderRulesTable() {
  return ProductTableView{"device header"}.Add(kSecondFirmwareProducts).Add(kBuildTypedProducts);
}

const FirmwareVersion& MainFirmwareOf(const CDeviceSettings& device) {
  const int id = device.m_recognizedId;
  const bool inSecond = kSecondFirmwareProducts.Contains(id) || kBuildTypedProducts.Contains(id);
  return inSecond ? device.m_secondFirmware : device.m_firmware;
}

bool HeaderVersionIsBuildTyped(int productId) { return kBuildTypedProducts.Contains(productId); }

SecondUnit SecondUnitOf(int productId) {
  if (kTwoUnitProducts.Contains(productId)) return SecondUnit::Plain;
  if (kBuildTypedProducts.Contains(productId)) return SecondUnit::BuildTyped;
  return SecondUnit::None;
}
