/*
 * Assigns each FM-presets product its write rule and lays out the FM block. FmBlockRecordWord maps
 * a block position to a record word. FmBlockWords builds the block to send with a given marker at
 * position 0, and ApplyFmBlockWords stores a received block back into the record. FmWriteRuleOf
 * finds a product's rule, and a product absent from every row has none.
 */
#include "model/fm_write_routes.h"

#include "model/device_settings.h"
#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

using V = UnitVersionCheck;
using R = FmWriteRoute;

struct FmWriteRow {
  FmWriteRule rule;
  ProductSet<48> products;
};

// The products that have the FM presets page, by route. Within the block-21
// route the version checked and the marker differ by group; the store route
// has products whose FM block it cannot reach (their save fails).
constexpr FmWriteRow kFmWriteRows[] = {
    {{R::SecondUnit, V::SecondAndThird, kWrittenFmMarker, false, false, false},
     {0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}},
    {{R::Block21, V::Main, kFmMarker, true, false, false}, {0x5412, 0x5414, 0x5416, 0x5418}},
    {{R::Block21, V::Second, kWrittenFmMarker, false, false, false},
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134,
      0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210,
      0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x321D,
      0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3320, 0x3800, 0x3900}},
    {{R::Block21, V::Main, kWrittenFmMarker, false, false, false},
     {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3310, 0x3330, 0x5424, 0x5426, 0x5428,
      0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536,
      0x5538, 0x5550, 0x5560, 0x5562, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621,
      0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6400}},
    {{R::CommandReport, V::None, kWrittenFmMarker, false, false, false}, {0x6806}},
    {{R::Block44, V::None, kWrittenFmMarker, false, true, false},
     {0x3052, 0x3072, 0x3082, 0x3085, 0x3150, 0x321B, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410, 0x3701, 0x4023, 0x5440,
      0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5552, 0x5553, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595,
      0x5596, 0x5597, 0x5598, 0x5600, 0x6038, 0x6039, 0x6042, 0x6322, 0x6500, 0x6510, 0x6900, 0x6910}},
    {{R::Block44, V::None, kWrittenFmMarker, false, false, false}, {0x4D16, 0x4D86}},
    {{R::SixPresets, V::Main, kFmMarker, true, false, false},
     {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}},
    {{R::PersistentStore, V::None, kWrittenFmMarker, false, false, true},
     {0x4D15, 0x4D45, 0x4D65, 0x4D85, 0x5040, 0x5050}},
    {{R::PersistentStore, V::None, kWrittenFmMarker, false, false, false}, {0x5630, 0x5632, 0x6310, 0x6340}},
};
// A product in two rows fails to compile, so the first-match lookup in FmWriteRuleOf is
// unambiguous.
static_assert(HasUniqueProducts(kFmWriteRows, &FmWriteRow::products));

// Record words of the block after the marker and the two carried words.
constexpr int kCarriedWords[] = {kWordFmCurrentFrequency, kWordFmCurrentPreset};

}  // namespace

ProductTableView FmWriteRoutesTable() {
  return ProductTableView{"FM presets write routes"}.AddRows(kFmWriteRows, &FmWriteRow::products);
}

const FmWriteRule* FmWriteRuleOf(int productId) {
  // The returned pointer refers to the constexpr table, which has static storage; nullptr means
  // the product has no presets page.
  for (const FmWriteRow& row : kFmWriteRows) {
    if (row.products.Contains(productId)) return &row.rule;
  }
  return nullptr;
}

// The layout is: 0 magic, 1 and 2 the carried words, then the presets, then RDS, then region. With
// presets 6, position 3 to 8 are the presets, 9 is RDS and 10 is region, 11 words in all. Any
// position beyond that also maps to region.
int FmBlockRecordWord(int i, int presets) {
  if (i == 0) return kWordFmMagic;
  if (i <= 2) return kCarriedWords[i - 1];
  if (i < 3 + presets) return kWordFmFirstPreset + (i - 3);
  return i == 3 + presets ? kWordFmRds : kWordFmRegion;
}

std::vector<WORD> FmBlockWords(const CDeviceSettings& settings, WORD marker, int presets) {
  // The block is the marker, two carried words, the presets, RDS and region: presets + 5.
  std::vector<WORD> words(static_cast<std::size_t>(presets) + 5);
  // Position 0 takes the marker argument, not the record's magic word, so the loop starts at 1.
  words[0] = marker;
  for (std::size_t i = 1; i < words.size(); ++i) {
    // Record words are narrowed to WORD here.
    words[i] = static_cast<WORD>(settings.m_words[FmBlockRecordWord(static_cast<int>(i), presets)]);
  }
  return words;
}

void ApplyFmBlockWords(const WORD* words, int count, int presets, CDeviceSettings& settings) {
  // Stops at the shorter of the received count and the block size, so a short block leaves the
  // later record words unchanged. Position 0 is stored into kWordFmMagic.
  for (int i = 0; i < count && i < presets + 5; ++i) settings.m_words[FmBlockRecordWord(i, presets)] = words[i];
}
