/*
 * Classifies product ids met while scanning for devices: which are counted as USB devices, either
 * directly or through their boot form, and which belong to the HID family or the two-unit
 * interface ids. It also decides per product whether a device's LAP text lies above a batch
 * threshold or inside fixed batch ranges. LAPs and the table bounds are all parsed by ParseLap
 * into unsigned numbers before comparing. Every product set also feeds the scan table view.
 */
#include "model/device_scan_rules.h"

#include "model/product_ids.h"
#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

// Counted in their normal and their boot form.
constexpr ProductSet<41> kCountedUsbProducts{
    0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D21, 0x4D50, 0x4040, 0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D85, 0x4D45, 0x4D65,
    0x6420, 0x6470, 0x6440, 0x6450, 0x6430, 0x4020, 0x4021, 0x4030, 0x4010, 0x5010, 0x5060, 0x5061, 0x5011, 0x5020,
    0x5070, 0x5030, 0x5080, 0x4D75, 0x5040, 0x5050, 0x4110, 0x4113, 0x5210, 0x5310, 0x3010, 0x3020, 0x4120};
// Fails the build if an id is left out, which would otherwise leave an unused slot.
static_assert(kCountedUsbProducts.size() == 41);
// Counted as they are.
constexpr ProductSet<2> kCountedSpecialIds{0x0001, 0xFFFF};

constexpr ProductSet<2> kHidFamilyProducts{0x6042, 0x6838};
constexpr ProductSet<3> kTwoUnitInterfaceIds{0x5345, 0x5346, kTwoUnitBootForm};

// Thresholds and ranges are six-digit texts, read as the LAP is.
struct LapThreshold {
  ProductSet<5> products;
  const wchar_t* above;
};
constexpr LapThreshold kLapThresholds[] = {
    {{0x4D05, 0x4D35, 0x4D55}, L"2DD49E"},
    {{0x4D15, 0x4D45, 0x4D65, 0x5040, 0x5050}, L"2DE43E"},
    {{0x4D85}, L"2E037E"},
    {{0x4D10, 0x4D30, 0x4D40}, L"2C9BD1"},
    {{0x4D20, 0x4D50}, L"2CAF59"},
    {{0x6110}, L"34FD7D"},
    {{0x6120}, L"358E08"},
};
// Each product has at most one threshold, so the first matching row in IsLapAboveBatchThreshold
// decides.
static_assert(HasUniqueProducts(kLapThresholds, &LapThreshold::products));

struct LapRange {
  const wchar_t* first;
  const wchar_t* last;
};
constexpr LapRange kLapRanges5060[] = {{L"3323F1", L"333584"}};
constexpr int kBatchProduct4210 = 0x4210;
// Two separate ranges. A LAP in either one matches.
constexpr LapRange kLapRanges4210[] = {{L"333D55", L"334B7D"}, {L"2E9057", L"2E90BA"}};

template <std::size_t N>
bool InAnyRange(const LapRange (&ranges)[N], const CString& lap) {
  const unsigned value = ParseLap(lap);
  for (const LapRange& range : ranges) {
    // Both bounds are inclusive, and each bound is re-parsed on every call.
    if (ParseLap(range.first) <= value && value <= ParseLap(range.last)) return true;
  }
  return false;
}

}  // namespace

ProductTableView DeviceScanTable() {
  return ProductTableView{"device scans"}
      .Add(kCountedUsbProducts)
      .Add(kCountedSpecialIds)
      .Add(kHidFamilyProducts)
      .Add(kTwoUnitInterfaceIds)
      .AddRows(kLapThresholds, &LapThreshold::products)
      .Add(kAddressBatchProduct)
      .Add(kBatchProduct4210);
}

bool IsCountedUsbProductId(int productId) {
  if (kCountedSpecialIds.Contains(productId)) return true;
  if (kCountedUsbProducts.Contains(productId)) return true;
  // An id with kBootFormBit set counts when the same id with that bit cleared is in the list. The
  // special ids are tested first, without masking.
  return (productId & kBootFormBit) != 0 && kCountedUsbProducts.Contains(productId & ~kBootFormBit);
}

bool IsHidFamilyProduct(int productId) { return kHidFamilyProducts.Contains(productId); }
bool IsTwoUnitInterfaceId(int productId) { return kTwoUnitInterfaceIds.Contains(productId); }

// Reads at most six characters, accepts digits and both letter cases, and stops at the first
// non-hex character. For example, "1A" gives 26 and "12G4" gives 18. An empty text, or one
// starting with a non-hex character, gives 0. Six digits stay below 2^24, so the value cannot
// overflow.
unsigned ParseLap(const CString& lap) {
  unsigned value = 0;
  for (int i = 0; i < 6 && i < lap.GetLength(); ++i) {
    const wchar_t c = lap[i];
    int digit = -1;
    if (c >= L'0' && c <= L'9') digit = c - L'0';
    else if (c >= L'A' && c <= L'F') digit = c - L'A' + 10;
    else if (c >= L'a' && c <= L'f') digit = c - L'a' + 10;
    if (digit < 0) break;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

bool IsLapAboveBatchThreshold(int productId, const CString& lap) {
  for (const LapThreshold& row : kLapThresholds) {
    // The comparison is strict, so a LAP equal to the threshold is not above it. A product with no
    // threshold row gives false.
    if (row.products.Contains(productId)) return ParseLap(lap) > ParseLap(row.above);
  }
  return false;
}

// The product must match exactly before the LAP is parsed at all.
bool IsLapInBatchRange5060(int productId, const CString& lap) {
  return productId == kAddressBatchProduct && InAnyRange(kLapRanges5060, lap);
}

bool IsLapInBatchRange4210(int productId, const CString& lap) {
  return productId == kBatchProduct4210 && InAnyRange(kLapRanges4210, lap);
}
