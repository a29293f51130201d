#include "model/fm_presets.h"

#include <cmath>
#include <cwctype>

#include "model/device_settings.h"
#include "model/firmware_version.h"
#include "model/fm_write_routes.h"

namespace {

constexpr int kDefaultRegion = 0;  // Worldwide
constexpr int kFixedRegionProduct = 0x3128;
constexpr WORD kFmRadioFeatureBit = 0x100;

// Products whose presets page follows the FM Radio feature from a firmware
// on: (major, minor) or (major, minor, number) on the record's main version.
struct FmFeatureGate {
  int productId;
  int major, minor, number;
  bool withNumber;
};
constexpr FmFeatureGate kFmFeatureGates[] = {
    {0x3136, 1, 2, 0, false},
    {0x3142, 1, 0, 5, true},
};

// A typed value beyond this many MHz is no frequency at all; it is refused
// before any arithmetic on it.
constexpr double kLargestTypedMhz = 100000.0;

// The leading decimal number of a text as strtod reads it in the C locale
// (sign, digits, one point, an exponent), without locale or special words.
double LeadingNumber(const CString& text) {
  const wchar_t* p = text.GetString();
  while (std::iswspace(static_cast<wint_t>(*p))) ++p;
  double sign = 1;
  if (*p == L'+' || *p == L'-') sign = *p++ == L'-' ? -1 : 1;
  double value = 0;
  bool digits = false;
  for (; *p >= L'0' && *p <= L'9'; ++p, digits = true) value = value * 10 + (*p - L'0');
  if (*p == L'.') {
    double scale = 0.1;
    for (++p; *p >= L'0' && *p <= L'9'; ++p, digits = true, scale /= 10) value += (*p - L'0') * scale;
  }
  if (!digits) return 0;
  if (*p == L'e' || *p == L'E') {
    const wchar_t* q = p + 1;
    int expSign = 1;
    if (*q == L'+' || *q == L'-') expSign = *q++ == L'-' ? -1 : 1;
    if (*q >= L'0' && *q <= L'9') {
      int exponent = 0;
      for (; *q >= L'0' && *q <= L'9'; ++q) exponent = exponent < 10000 ? exponent * 10 + (*q - L'0') : exponent;
      value *= std::pow(10.0, expSign * exponent);
    }
  }
  return sign * value;
}

}  // namespace

int ConfinedFmRegion(int regionWord) {
  return regionWord >= 0 && regionWord < kFmRegionCount ? regionWord : kDefaultRegion;
}

FmBand FmBandOf(int regionWord) {
  const int region = ConfinedFmRegion(regionWord);
  return {FmBandTable[0][region], FmBandTable[1][region], FmBandTable[2][region]};
}

int CheckFmPreset(int regionWord, int frequency) { return CheckFmFrequency(ConfinedFmRegion(regionWord), frequency); }

bool IsFmPresetProduct(int productId) { return FmWriteRuleOf(productId) != nullptr; }

bool HasSixFmPresets(int productId) {
  const FmWriteRule* rule = FmWriteRuleOf(productId);
  return rule != nullptr && rule->route == FmWriteRoute::SixPresets;
}

bool HidesFmRegion(int productId) { return productId == kFixedRegionProduct; }

bool HasInactiveFmPresets(int productId, const CDeviceSettings& device, const CDeviceSettings& working) {
  if ((working.GetExtraFeatureWord() & kFmRadioFeatureBit) != 0) return false;
  for (const FmFeatureGate& gate : kFmFeatureGates) {
    if (gate.productId != productId) continue;
    return gate.withNumber ? device.CompareFirmwareVersion3(gate.major, gate.minor, gate.number) >= 0
                           : device.CompareFirmwareVersion2(gate.major, gate.minor) >= 0;
  }
  return false;
}

int SpinPresetValue(int regionWord, int position, int storedPreset) {
  const FmBand band = FmBandOf(regionWord);
  int v = position;
  if (CheckFmPreset(regionWord, v) == 2 && band.step == 20) {
    if (v > storedPreset) v += 10;
    if (v < storedPreset) v -= 10;
  }
  if (CheckFmPreset(regionWord, v) != 0) {
    if (v < band.min)
      v = band.max;
    else if (v > band.max)
      v = band.min;
  }
  return v;
}

CString FilterTypedFrequency(const CString& text) {
  CString kept;
  bool point = false;
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    if (c == L'.' && !point) {
      point = true;
      kept += c;
    } else if (c >= L'0' && c <= L'9') {
      kept += c;
    }
  }
  return kept;
}

std::optional<int> TypedPresetValue(const CString& text) {
  const double x = LeadingNumber(text);
  if (!std::isfinite(x) || std::fabs(x) > kLargestTypedMhz) return std::nullopt;
  // Narrowed to single precision first: 87.45 lies just below itself there
  // and rounds down to 87.4.
  int v = static_cast<int>(static_cast<double>(static_cast<float>(x)) * 100.0);
  const int d = v % 10;
  v -= d;
  if (d >= 5) v += 10;
  return v;
}
