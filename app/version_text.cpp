/*
 * Builds the device header's name line and firmware version line from a device record.
 * FormatHeaderVersion walks kFormatRows in order and takes the first row whose product rule,
 * secondary type and secondary-number rule all match. It then passes that row's format the values
 * its Fields entry names. DeviceHeaderVersion formats the main firmware, forcing it to the build
 * type for build-typed products. For a product with a second unit, it adds " / " and the third
 * firmware record when that record differs from the second.
 */
#include "app/version_text.h"

#include <iterator>

#include "model/product_ids.h"

namespace {

// The version forms, first matching row wins.
enum class ProductRule { Any, TypeFirst, BuildTyped, NotBuildTyped };
// Tests the version's secondary number, so one type can read differently when that number is zero.
enum class SecondaryRule { Any, Zero, NonZero };
// Says which values fill the row's format and in what order; MajorMinorZero prints a literal 0 as
// the third number.
enum class Fields { MajorMinor, MajorMinorSecondary, MajorMinorZero, TypeNumberMajorMinor };
// A row holding this value in secondaryType accepts every type.
constexpr int kAnyType = -1;

struct FormatRow {
  ProductRule product;
  int secondaryType;
  SecondaryRule secondary;
  const wchar_t* format;
  Fields fields;
};
// Row order decides the result: an RC version 1.2 with secondary 3 skips the TypeFirst row and
// stops at the second row, giving "v1.2rc3". The all-Any last row catches everything else.
constexpr FormatRow kFormatRows[] = {
    {ProductRule::TypeFirst, kAnyType, SecondaryRule::Any, L"v%d.%d.%d.%d", Fields::TypeNumberMajorMinor},
    {ProductRule::Any, VERSION_TYPE_RC, SecondaryRule::NonZero, L"v%d.%drc%d", Fields::MajorMinorSecondary},
    {ProductRule::Any, VERSION_TYPE_RC, SecondaryRule::Zero, L"v%d.%drc", Fields::MajorMinor},
    {ProductRule::Any, VERSION_TYPE_BUILD, SecondaryRule::NonZero, L"v%d.%d.%d", Fields::MajorMinorSecondary},
    {ProductRule::BuildTyped, VERSION_TYPE_BUILD, SecondaryRule::Zero, L"v%d.%d.%d", Fields::MajorMinorZero},
    {ProductRule::NotBuildTyped, VERSION_TYPE_BUILD, SecondaryRule::Zero, L"v%d.%d", Fields::MajorMinor},
    {ProductRule::Any, kAnyType, SecondaryRule::Any, L"v%d.%d", Fields::MajorMinor},
};

bool Matches(ProductRule rule, int productId) {
  switch (rule) {
    case ProductRule::TypeFirst: return productId == kFourPartVersionProduct;
    case ProductRule::BuildTyped: return HeaderVersionIsBuildTyped(productId);
    case ProductRule::NotBuildTyped: return !HeaderVersionIsBuildTyped(productId);
    case ProductRule::Any: break;
  }
  return true;
}

bool Matches(SecondaryRule rule, int secondary) {
  switch (rule) {
    case SecondaryRule::Zero: return secondary == 0;
    case SecondaryRule::NonZero: return secondary != 0;
    case SecondaryRule::Any: break;
  }
  return true;
}

// Never returns a row past the all-Any last one, because that row always matches.
const FormatRow& FormatFor(const FirmwareVersion& v, int productId) {
  for (const FormatRow& row : kFormatRows) {
    if (Matches(row.product, productId) && (row.secondaryType == kAnyType || row.secondaryType == v.secondaryType) &&
        Matches(row.secondary, v.secondary)) {
      return row;
    }
  }
  // Reached only if no row matched; it gives the same last row the loop would have picked.
  return kFormatRows[std::size(kFormatRows) - 1];
}

// The version the header shows for a product.
FirmwareVersion ShownVersion(const CDeviceSettings& device) {
  FirmwareVersion v = MainFirmwareOf(device);
  // Forcing the build type lets the VERSION_TYPE_BUILD rows choose the form whatever type the
  // record holds.
  if (HeaderVersionIsBuildTyped(device.m_recognizedId)) v.secondaryType = VERSION_TYPE_BUILD;
  return v;
}

}  // namespace

CString FormatHeaderVersion(const FirmwareVersion& v, int productId) {
  const FormatRow& row = FormatFor(v, productId);
  switch (row.fields) {
    case Fields::MajorMinorSecondary: return CString::Formatted(row.format, v.major, v.minor, v.secondary);
    case Fields::MajorMinorZero: return CString::Formatted(row.format, v.major, v.minor, 0);
    // Four numbers in the order type, number, major, minor.
    case Fields::TypeNumberMajorMinor:
      return CString::Formatted(row.format, v.secondaryType, v.secondary, v.major, v.minor);
    case Fields::MajorMinor: break;
  }
  return CString::Formatted(row.format, v.major, v.minor);
}

CString DeviceHeaderName(const CDeviceSettings& device) {
  if (device.m_recognizedId == kPartnerEditionProduct) return kPartnerEditionName;
  const CString& name = device.m_deviceName;
  // A name without a full stop or without a blank comes back whole; "Headset 2.1" becomes
  // "Headset", the text before the last blank.
  if (name.Find(L'.') < 0 || name.Find(L' ') < 0) return name;
  return name.Left(name.ReverseFind(L' '));
}

CString DeviceHeaderVersion(const CDeviceSettings& device) {
  CString line = FormatHeaderVersion(ShownVersion(device), device.m_recognizedId);
  const SecondUnit unit = SecondUnitOf(device.m_recognizedId);
  // A product with no second unit shows one version only.
  if (unit == SecondUnit::None) return line;
  const bool asBuild = unit == SecondUnit::BuildTyped;
  const FirmwareVersion& second = device.m_secondFirmware;
  const FirmwareVersion& third = device.m_thirdFirmware;
  // For a build-typed unit both records compare as build-typed, so their stored types cannot make
  // them differ.
  const int secondType = asBuild ? VERSION_TYPE_BUILD : second.secondaryType;
  const int thirdType = asBuild ? VERSION_TYPE_BUILD : third.secondaryType;
  // Equal records show only the main version.
  if (CompareFirmwareVersions(second.major, second.minor, secondType, second.secondary, third.major, third.minor,
                              thirdType, third.secondary, FALSE) == 0) {
    return line;
  }
  line += L" / ";
  // A build-typed unit always prints three numbers from the third record, for example "v1.2.0".
  // Otherwise the form is chosen with product 0, so the record's own type and number decide.
  line += asBuild ? CString::Formatted(L"v%d.%d.%d", third.major, third.minor, third.secondary)
                  : FormatHeaderVersion(third, 0);
  return line;
}
