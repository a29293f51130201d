/*
 * Checks the product catalogue's lookups: model names in display and file form, the one-way target
 * equivalence between ids, the device picture per product, and the settings sub-pages by product,
 * firmware and device state. The helpers Name, FixedPicture and Pages wrap each call so that a
 * test sees both the result and what happened to the out-parameters. One product's picture comes
 * from its hardware variant, asked through a callback. The other products must never call that
 * callback. The tests share no state and may run in any order.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/product_catalogue.h"
#include "res/picture_ids.h"
#include "text/radio_page_texts.h"
#include "text/settings_page_names.h"

namespace {

// The out string starts as "stale", so an expected empty name shows that GetModelName cleared it
// rather than leaving it untouched.
std::wstring Name(int productId, BOOL fileForm) {
  CString out = L"stale";
  GetModelName(out, productId, fileForm);
  return out.str();
}

// The variant callback records a failure if called, so any product other than the
// variant-dependent one that asks the device fails the test. The returned 0 only keeps the call
// going.
unsigned FixedPicture(int productId) {
  return DevicePictureIdFor(productId, [] {
    ADD_FAILURE() << "only the variant-dependent product asks the device";
    return 0;
  });
}

// --- model names --------------------------------------------------------------

TEST(ProductCatalogueNames, IdsOutsideTheCatalogueHaveNoName) {
  // These are near misses: 0x4D11 sits next to a catalogue id, and the ids with bit 16 or bit 15
  // set carry catalogue ids in their low bits. So the lookup must compare whole ids, not masked
  // ones.
  const int ids[] = {0, -1, 0x1234, 0x4D11, 0x10000, 0x10000 | 0x4D10,
                     0x8000 | 0x4D10, 0x8000 | 0x0068, 0x8000 | 0x6A04, 0xFFFF};
  for (const int id : ids) {
    EXPECT_EQ(Name(id, FALSE), L"") << std::hex << id;
    EXPECT_EQ(Name(id, TRUE), L"") << std::hex << id;
  }
}

TEST(ProductCatalogueNames, ReturnsTheFormAskedForIntoOut) {
  CString out;
  // Comparing addresses proves the return value is a reference to the caller's own out string, not
  // a copy.
  EXPECT_EQ(&GetModelName(out, 0x4D10, FALSE), &out);
  EXPECT_EQ(out, L"Caldro-10");
  EXPECT_EQ(Name(0x4D30, FALSE), L"Caldro-10");
  EXPECT_EQ(Name(0x4D30, TRUE), L"Caldro-10_R2");
  EXPECT_EQ(Name(0x3132, FALSE), L"Kavra-3 Mesh");
  EXPECT_EQ(Name(0x3132, TRUE), L"Kavra3M");
  // The first and the last entry of the table.
  EXPECT_EQ(Name(0x0068, TRUE), L"QuillaLink");
  EXPECT_EQ(Name(0x6A04, FALSE), L"Ondrel-16");
}

// Accepts ASCII letters, digits and the given signs. Empty text passes, which is why the names are
// checked for emptiness separately.
bool AllOf(const std::wstring& text, const std::wstring& allowedSigns) {
  return std::all_of(text.begin(), text.end(), [&](wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') ||
           allowedSigns.find(c) != std::wstring::npos;
  });
}

TEST(ProductCatalogueNames, EveryNameKeepsItsCharacterSetAndLength) {
  const auto table = CatalogueModelNames();
  // 288 entries; the two counts below must add up to this (114 + 174).
  ASSERT_EQ(table.size(), 288u);
  int sameForm = 0;
  std::set<std::wstring> fileNames;
  for (const ModelNames& entry : table) {
    const std::wstring display = Name(entry.productId, FALSE);
    const std::wstring file = Name(entry.productId, TRUE);
    SCOPED_TRACE(testing::Message() << std::hex << entry.productId);
    EXPECT_FALSE(display.empty());
    EXPECT_LE(display.size(), 28u);
    EXPECT_TRUE(AllOf(display, L" !+-./_")) << display;
    EXPECT_NE(display.front(), L' ');
    EXPECT_NE(display.back(), L' ');
    EXPECT_FALSE(file.empty());
    EXPECT_LE(file.size(), 18u);
    EXPECT_TRUE(AllOf(file, L"-._")) << file;
    // Files of two products never overwrite each other.
    EXPECT_TRUE(fileNames.insert(file).second) << file;
    sameForm += display == file ? 1 : 0;
  }
  EXPECT_EQ(sameForm, 114);
  EXPECT_EQ(static_cast<int>(table.size()) - sameForm, 174);
}

// Ids of one model share the display name and the picture; different models
// differ in both. The variant-dependent product is a model of its own.
TEST(ProductCatalogueNames, DisplayNameIsSharedExactlyByIdsOfOneModel) {
  std::map<std::wstring, std::set<unsigned>> picturesByName;
  std::map<unsigned, std::set<std::wstring>> namesByPicture;
  for (const ModelNames& entry : CatalogueModelNames()) {
    // Skipped because this product's picture depends on the device, and FixedPicture would flag
    // the callback call.
    if (PictureDependsOnHardwareVariant(entry.productId)) continue;
    const unsigned picture = FixedPicture(entry.productId);
    picturesByName[entry.display].insert(picture);
    namesByPicture[picture].insert(entry.display);
  }
  for (const auto& [name, pictures] : picturesByName) EXPECT_EQ(pictures.size(), 1u) << name;
  for (const auto& [picture, names] : namesByPicture) EXPECT_EQ(names.size(), 1u) << picture;
  // The variant-dependent product's display name must appear in no fixed-picture group, so it
  // counts as a model of its own.
  EXPECT_EQ(picturesByName.count(Name(0x4210, FALSE)), 0u);

  // Counts ordered pairs of distinct ids where one accepts the other as its target. Each such pair
  // must share a display name, and there must be exactly 12.
  int variantPairs = 0;
  for (const ModelNames& target : CatalogueModelNames()) {
    for (const ModelNames& other : CatalogueModelNames()) {
      if (target.productId == other.productId || !IsTargetProductFor(target.productId, other.productId)) continue;
      ++variantPairs;
      EXPECT_EQ(std::wstring(target.display), other.display) << std::hex << target.productId;
    }
  }
  EXPECT_EQ(variantPairs, 12);
}

// --- target equivalence ---------------------------------------------------------

TEST(ProductCatalogueTarget, AcceptsTheTargetAndItsVariantsOneWay) {
  std::vector<int> accepted;
  // Scans every 16-bit id. Only 0x5010 itself and two variants pass, and the cases below show that
  // 0x5060 as a target does not accept 0x5010 back.
  for (int id = 0; id <= 0xFFFF; ++id) {
    if (IsTargetProductFor(0x5010, id)) accepted.push_back(id);
  }
  EXPECT_EQ(accepted, (std::vector<int>{0x5010, 0x5060, 0x5061}));

  struct Case {
    int target, recognized;
    BOOL expected;
  };
  // Any id accepts itself, even one outside the catalogue (0x1234). The bit-15 form of an id does
  // not count as the same product.
  const Case cases[] = {
      {0x4D10, 0x4D30, TRUE},  {0x4D10, 0x4D40, TRUE},  {0x4D30, 0x4D10, FALSE},
      {0x4D30, 0x4D40, FALSE}, {0x5060, 0x5010, FALSE}, {0x5050, 0x5040, FALSE},
      {0x4D05, 0x4D06, FALSE}, {0x4D15, 0x4D16, FALSE}, {0x5010, 0x5011, FALSE},
      {0x3050, 0x3050, TRUE},  {0x1234, 0x1234, TRUE},  {0x4D10, 0x4D10 | 0x8000, FALSE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTargetProductFor(c.target, c.recognized), c.expected)
        << std::hex << c.target << " " << c.recognized;
  }
}

// --- device picture -----------------------------------------------------------

TEST(ProductCataloguePicture, VariantProductFollowsItsHardwareVariant) {
  struct Case {
    int variant;
    unsigned picture;
  };
  // The listed variants give 284 or 358; the others, including -1, give 360. Each lookup must ask
  // the callback exactly once.
  const Case cases[] = {{0, 284}, {11, 284}, {16, 358}, {27, 358},
                        {1, 360}, {12, 360}, {28, 360}, {-1, 360}};
  for (const Case& c : cases) {
    int queries = 0;
    EXPECT_EQ(DevicePictureIdFor(0x4210, [&] { ++queries; return c.variant; }), c.picture) << c.variant;
    EXPECT_EQ(queries, 1);
  }
  // A device that does not answer reads as variant 0.
  EXPECT_EQ(DevicePictureIdFor(0x4210, [] { return 0; }), 284u);
  // A null callback gives the same picture as variant 0.
  EXPECT_EQ(DevicePictureIdFor(0x4210, nullptr), 284u);
}

TEST(ProductCataloguePicture, FixedPicturesAndTheGenericOne) {
  struct Case {
    int productId;
    unsigned picture;
  };
  // Unknown, bit-15 and negative ids all fall back to the generic picture IDB_PRODUCT_LOGO.
  const Case cases[] = {
      {0x4D10, 178}, {0x4D30, 178}, {0x0068, 437}, {0x6828, 437}, {0x3114, 360},
      {0x5526, 360}, {0x6A04, 508}, {0x5011, 179}, {0x3085, 464}, {0x6042, 506},
      {0x8000 | 0x4D10, IDB_PRODUCT_LOGO}, {0x1234, IDB_PRODUCT_LOGO}, {-1, IDB_PRODUCT_LOGO},
  };
  for (const Case& c : cases) EXPECT_EQ(FixedPicture(c.productId), c.picture) << std::hex << c.productId;
}

TEST(ProductCataloguePicture, EveryCatalogueIdHasAPictureThatExists) {
  const std::vector<unsigned> all = AllPictureIds();
  const std::set<unsigned> known(all.begin(), all.end());
  // AllPictureIds must have no duplicates and be sorted.
  EXPECT_EQ(known.size(), all.size());
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  for (const ModelNames& entry : CatalogueModelNames()) {
    if (PictureDependsOnHardwareVariant(entry.productId)) continue;
    const unsigned picture = FixedPicture(entry.productId);
    EXPECT_NE(picture, IDB_PRODUCT_LOGO) << std::hex << entry.productId;
    EXPECT_TRUE(known.count(picture)) << picture;
  }
  // The variant pictures and the generic one are never reached through FixedPicture above, so
  // their existence is checked here.
  for (const unsigned picture : {284u, 358u, 360u, IDB_PRODUCT_LOGO}) EXPECT_TRUE(known.count(picture));
}

// --- settings sub-pages ---------------------------------------------------------

std::vector<int> Pages(int productId, int major, int minor, int deviceState) {
  // Every out-parameter starts at -7, so any slot GetSettingsPages leaves unwritten shows up.
  // Slots past count must hold SUBPAGE_NONE and selected must come back 0. The clamp keeps a bad
  // count from reading past kinds.
  int count = -7, selected = -7;
  int kinds[kMaxSubPages] = {-7, -7, -7};
  GetSettingsPages(productId, major, minor, &count, kinds, &selected, deviceState);
  EXPECT_EQ(selected, 0);
  EXPECT_GE(count, 0);
  EXPECT_LE(count, kMaxSubPages);
  for (int i = count; i < kMaxSubPages; ++i) EXPECT_EQ(kinds[i], SUBPAGE_NONE);
  return std::vector<int>(kinds, kinds + std::clamp(count, 0, kMaxSubPages));
}

TEST(ProductCataloguePages, ByProductFirmwareAndDeviceState) {
  using V = std::vector<int>;
  struct Case {
    int productId, major, minor, deviceState;
    V expected;
  };
  // Example: 4.10 counts as above 4.2 because 10 > 2, not because of text order.
  const Case cases[] = {
      // Speed dial above firmware 4.2; minors compare as numbers.
      {0x4D10, 4, 2, 3, V{1}},
      {0x4D10, 4, 3, 3, V{1, 2}},
      {0x4D10, 5, 0, 3, V{1, 2}},
      {0x4D10, 4, 10, 3, V{1, 2}},
      {0x4D40, 3, 9, 3, V{1}},
      {0x5040, 4, 2, 3, V{1, 3}},
      {0x5040, 4, 3, 3, V{1, 2, 3}},
      {0x4D05, 1, 2, 3, V{1}},
      {0x4D05, 1, 3, 3, V{1, 2}},
      {0x4D15, 1, 2, 3, V{1, 3}},
      {0x4D15, 2, 0, 3, V{1, 2, 3}},
      // From a firmware on: at it, not below.
      {0x6801, 2, 0, 3, V{}},
      {0x6801, 2, 1, 3, V{1, 2}},
      {0x6816, 1, 9, 4, V{}},
      {0x6481, 1, 0, 3, V{1}},
      {0x6481, 1, 1, 3, V{1, 2}},
      {0x6461, 2, 0, 3, V{1}},
      {0x6461, 2, 1, 3, V{1, 2}},
      // Only state 4 takes the last page away.
      {0x4210, 1, 0, 4, V{1, 2}},
      {0x4210, 1, 0, 3, V{1, 2, 3}},
      {0x4210, 1, 0, 0, V{1, 2, 3}},
      {0x3070, 1, 0, 4, V{1}},
      {0x3070, 1, 0, 3, V{1, 3}},
      // Fixed lists; the device state does not matter for them.
      {0x3030, 1, 0, 4, V{1, 2, 3}},
      {0x6848, 1, 0, 3, V{1, 2}},
      {0x5562, 1, 0, 4, V{1, 3}},
      {0x5624, 9, 9, 3, V{1}},
      {0x4112, 1, 0, 3, V{2}},
      // No pages: listed products, unknown ids and bit-15 ids.
      {0x3052, 1, 0, 3, V{}},
      {0x4D21, 9, 0, 3, V{}},
      {0x6A04, 1, 0, 3, V{}},
      {0x1234, 1, 0, 3, V{}},
      {0x8000 | 0x4D10, 5, 0, 3, V{}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pages(c.productId, c.major, c.minor, c.deviceState), c.expected)
        << std::hex << c.productId << std::dec << " " << c.major << "." << c.minor << " state "
        << c.deviceState;
  }
}

// Every out-parameter starts non-zero, so the checks prove that Clear zeroes the count, the
// selection and every kind slot.
TEST(ProductCataloguePages, ClearEmptiesTheList) {
  int count = 3, selected = 2;
  int kinds[kMaxSubPages] = {1, 2, 3};
  ClearSettingsPages(&count, kinds, &selected);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(std::vector<int>(kinds, kinds + kMaxSubPages), (std::vector<int>{0, 0, 0}));
}

TEST(ProductCataloguePages, PageNamesInEveryLanguage) {
  // Indexed by kind - 1, which assumes the kinds run from SUBPAGE_BASIC = 1 through SUBPAGE_SECOND
  // with no gaps. Each name must equal column 0 of its table for that language.
  const TextTable* tables[] = {&g_textBasic, &g_textSpeedDial, &g_textFmRadio};
  for (int kind = SUBPAGE_BASIC; kind <= SUBPAGE_SECOND; ++kind) {
    for (int language = 0; language < kUiLanguageCount; ++language) {
      CString out;
      GetSettingsPageName(out, kind, language);
      EXPECT_FALSE(out.IsEmpty());
      EXPECT_EQ(out, tables[kind - 1]->At(language, 0)) << kind << " " << language;
    }
  }
  CString out;
  EXPECT_EQ(GetSettingsPageName(out, SUBPAGE_BASIC, kLanguageEnglish), L"Basic");
  EXPECT_EQ(GetSettingsPageName(out, SUBPAGE_SPEED_DIAL, kLanguageEnglish), L"Speed Dial");
  EXPECT_EQ(GetSettingsPageName(out, SUBPAGE_SECOND, kLanguageEnglish), L"FM Radio");
  EXPECT_EQ(GetSettingsPageName(out, SUBPAGE_SPEED_DIAL, kLanguageGerman), L"Kurzwahl");

  struct Case {
    int kind, language;
  };
  // A language or kind out of range, including SUBPAGE_NONE, must give an empty name. Resetting
  // out to "stale" each time shows that it really is cleared.
  const Case empty[] = {{SUBPAGE_SECOND, 13}, {SUBPAGE_BASIC, -1}, {SUBPAGE_NONE, 0}, {4, 0}, {-1, 0}};
  for (const Case& c : empty) {
    out = L"stale";
    EXPECT_TRUE(GetSettingsPageName(out, c.kind, c.language).IsEmpty()) << c.kind << " " << c.language;
  }
}

}  // namespace
