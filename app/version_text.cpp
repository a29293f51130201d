#include "app/version_text.h"

#include <iterator>

#include "model/product_ids.h"

namespace {

// Products whose main firmware lies in the record's second version.
constexpr ProductIdSet<69> kSecondFirmwareProducts{
    0x2030, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132,
    0x3134, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162,
    0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A,
    0x321C, 0x321D, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3320, 0x3500, 0x3540,
    0x3550, 0x3560, 0x3570, 0x3800, 0x3900, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510,
    0x4530, 0x4610, 0x5552, 0x5553, 0x5600, 0x5630, 0x5632, 0x6500, 0x6510};
static_assert(kSecondFirmwareProducts.size() == 69);

// Products whose second version, read as a build-numbered version, is shown.
constexpr ProductIdSet<2> kBuildTypedProducts{0x5345, 0x5346};

// Second units: the products, and whether both versions are compared and the
// third written as build-numbered versions.
struct SecondUnitRow {
  ProductIdSet<10> products;
  bool asBuild;
};
constexpr SecondUnitRow kSecondUnitRows[] = {
    {{0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}, false},
    {{0x5345, 0x5346}, true},
};

// The version forms, first matching row wins.
enum class ProductRule { Any, TypeFirst, BuildTyped, NotBuildTyped };
enum class SecondaryRule { Any, Zero, NonZero };
enum class Fields { MajorMinor, MajorMinorSecondary, MajorMinorZero, TypeNumberMajorMinor };
constexpr int kAnyType = -1;

struct FormatRow {
  ProductRule product;
  int secondaryType;
  SecondaryRule secondary;
  const wchar_t* format;
  Fields fields;
};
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
    case ProductRule::TypeFirst: return productId == kProductTypeFirstVersion;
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

const FormatRow& FormatFor(const FirmwareVersion& v, int productId) {
  for (const FormatRow& row : kFormatRows) {
    if (Matches(row.product, productId) && (row.secondaryType == kAnyType || row.secondaryType == v.secondaryType) &&
        Matches(row.secondary, v.secondary)) {
      return row;
    }
  }
  return kFormatRows[std::size(kFormatRows) - 1];
}

// The version the header shows for a product.
FirmwareVersion ShownVersion(const CDeviceSettings& device) {
  const int id = device.m_recognizedId;
  if (HeaderVersionIsBuildTyped(id)) {
    FirmwareVersion v = device.m_secondFirmware;
    v.secondaryType = VERSION_TYPE_BUILD;
    return v;
  }
  return HeaderShowsSecondFirmware(id) ? device.m_secondFirmware : device.m_firmware;
}

const SecondUnitRow* SecondUnitRowFor(int productId) {
  for (const SecondUnitRow& row : kSecondUnitRows) {
    if (row.products.Contains(productId)) return &row;
  }
  return nullptr;
}

}  // namespace

bool HeaderShowsSecondFirmware(int productId) { return kSecondFirmwareProducts.Contains(productId); }
bool HeaderVersionIsBuildTyped(int productId) { return kBuildTypedProducts.Contains(productId); }

CString FormatHeaderVersion(const FirmwareVersion& v, int productId) {
  const FormatRow& row = FormatFor(v, productId);
  switch (row.fields) {
    case Fields::MajorMinorSecondary: return CString::Formatted(row.format, v.major, v.minor, v.secondary);
    case Fields::MajorMinorZero: return CString::Formatted(row.format, v.major, v.minor, 0);
    case Fields::TypeNumberMajorMinor:
      return CString::Formatted(row.format, v.secondaryType, v.secondary, v.major, v.minor);
    case Fields::MajorMinor: break;
  }
  return CString::Formatted(row.format, v.major, v.minor);
}

CString DeviceHeaderName(const CDeviceSettings& device) {
  if (device.m_recognizedId == kPartnerEditionProduct) return kPartnerEditionName;
  const CString& name = device.m_deviceName;
  if (name.Find(L'.') < 0 || name.Find(L' ') < 0) return name;
  return name.Left(name.ReverseFind(L' '));
}

CString DeviceHeaderVersion(const CDeviceSettings& device) {
  CString line = FormatHeaderVersion(ShownVersion(device), device.m_recognizedId);
  const SecondUnitRow* unit = SecondUnitRowFor(device.m_recognizedId);
  if (unit == nullptr) return line;
  const FirmwareVersion& second = device.m_secondFirmware;
  const FirmwareVersion& third = device.m_thirdFirmware;
  const int secondType = unit->asBuild ? VERSION_TYPE_BUILD : second.secondaryType;
  const int thirdType = unit->asBuild ? VERSION_TYPE_BUILD : third.secondaryType;
  if (CompareFirmwareVersions(second.major, second.minor, secondType, second.secondary, third.major, third.minor,
                              thirdType, third.secondary, FALSE) == 0) {
    return line;
  }
  line += L" / ";
  line += unit->asBuild ? CString::Formatted(L"v%d.%d.%d", third.major, third.minor, third.secondary)
                        : FormatHeaderVersion(third, 0);
  return line;
}
