// The per-product rule vocabulary: product sets, firmware ranges, and every
// product table held against the product catalogue.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/device_settings.h"
#include "model/firmware_range.h"
#include "model/product_catalogue.h"
#include "model/product_set.h"
#include "model/product_tables.h"
#include "model/settings/product_index.h"
#include "model/settings_entry.h"

namespace {

// The check that keeps a table's rows from sharing an id.
struct TableRow {
  ProductSet<2> products;
};
constexpr TableRow kRowsSharingAnId[] = {{{0x10, 0x20}}, {{0x30}}, {{0x20}}};
constexpr TableRow kRowsApart[] = {{{0x10, 0x20}}, {{0x30}}, {{0x21}}};
static_assert(!HasUniqueProducts(kRowsSharingAnId, &TableRow::products));
static_assert(HasUniqueProducts(kRowsApart, &TableRow::products));

// --- product sets -------------------------------------------------------------

TEST(ProductSetTest, FindsEveryListedIdAndNothingThatOnlyLooksLikeOne) {
  constexpr ProductSet<5> set{0x6A04, 0x0068, 0x4D10, 0x3020, 0xFFFF};  // written out of order
  static_assert(set.size() == 5);
  EXPECT_TRUE(std::is_sorted(set.begin(), set.end()));
  struct Case {
    int id;
    bool listed;
  };
  const Case cases[] = {
      {0x0068, true},   {0x3020, true},   {0x4D10, true},  {0x6A04, true},  {0xFFFF, true},
      {0x0067, false},  {0x4D11, false},  {0, false},      {-1, false},
      // Not 16-bit ids, though their low 16 bits are listed.
      {0x10000 | 0x4D10, false}, {0x10000 + 0xFFFF, false}, {-0x10000 + 0x3020, false},
  };
  for (const Case& c : cases) EXPECT_EQ(set.Contains(c.id), c.listed) << std::hex << c.id;

  constexpr ProductSet<2> empty{};
  EXPECT_FALSE(empty.Contains(0));
}

// A chain's index by product gives the groups a walk of the chain would
// find, in the chain's order, and nothing for an id a set would not hold.
TEST(ProductSetTest, AChainIndexedByProductKeepsTheChainsOrder) {
  struct Group {
    ProductSet<3> products;
    int tag;
  };
  const Group chain[] = {{{0x4D10, 0x0068}, 1}, {{0x3020}, 2}, {{0x4D10, 0xFFFF}, 3}, {{0x4D10}, 4}};
  const ProductIndex<Group> index{std::span<const Group>(chain)};
  const auto tags = [&index](int id) {
    std::vector<int> found;
    for (const Group* group : index.Groups(id)) found.push_back(group->tag);
    return found;
  };
  EXPECT_EQ(tags(0x4D10), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(tags(0xFFFF), (std::vector<int>{3}));
  EXPECT_EQ(tags(0x0068), (std::vector<int>{1}));
  for (const int outside : {0x4D11, 0, -1, 0x10000 | 0x4D10, -0x10000 + 0x3020}) {
    EXPECT_TRUE(tags(outside).empty()) << std::hex << outside;
  }
}

// --- firmware ranges ------------------------------------------------------------

TEST(FirmwareRangeTest, TwoPartRangesIncludeTheirStartAndExcludeTheirEnd) {
  struct Case {
    const char* what;
    FirmwareRange range;
    int major, minor;
    bool inside;
  };
  const Case cases[] = {
      {"any", AnyFirmware(), -5, 0, true},
      {"from: below", FromFirmware(1, 1), 1, 0, false},
      {"from: at", FromFirmware(1, 1), 1, 1, true},
      {"from: newer major, lower minor", FromFirmware(1, 6), 2, 0, true},
      {"from: minors are numbers", FromFirmware(1, 6), 1, 10, true},
      {"below: below", BelowFirmware(2, 2), 2, 1, true},
      {"below: at", BelowFirmware(2, 2), 2, 2, false},
      {"between: before", BetweenFirmware(1, 2, 1, 5), 1, 1, false},
      {"between: start", BetweenFirmware(1, 2, 1, 5), 1, 2, true},
      {"between: inside", BetweenFirmware(1, 2, 1, 5), 1, 4, true},
      {"between: end", BetweenFirmware(1, 2, 1, 5), 1, 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.range.Contains(c.major, c.minor), c.inside) << c.what;
    // A two-part range never looks at the type and number of a full version.
    EXPECT_EQ(c.range.Contains(FirmwareVersion{c.major, c.minor, VERSION_TYPE_RC, 9}, true), c.inside) << c.what;
  }
}

TEST(FirmwareRangeTest, FullRangesOrderWholeVersions) {
  const FirmwareRange from = FromFullFirmware(1, 0, VERSION_TYPE_BUILD, 3);
  const FirmwareRange below = BelowFullFirmware(1, 0, VERSION_TYPE_BUILD, 3);
  struct Case {
    const char* what;
    FirmwareVersion version;
    bool typeFirst;
    bool inFrom;
  };
  const Case cases[] = {
      {"at the bound", {1, 0, VERSION_TYPE_BUILD, 3}, false, true},
      {"earlier build", {1, 0, VERSION_TYPE_BUILD, 2}, false, false},
      {"release candidate of the same version", {1, 0, VERSION_TYPE_RC, 9}, false, false},
      {"newer minor, no type", {1, 1, 0, 0}, false, true},
      {"type first: (type, number) decides", {0, 0, VERSION_TYPE_BUILD, 4}, true, true},
      {"type first: lower type", {9, 9, VERSION_TYPE_RC, 9}, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(from.Contains(c.version, c.typeFirst), c.inFrom) << c.what;
    EXPECT_EQ(below.Contains(c.version, c.typeFirst), !c.inFrom) << c.what;
  }
  // Major and minor alone compare as a version without type and number.
  EXPECT_FALSE(from.Contains(1, 0));
  EXPECT_TRUE(from.Contains(1, 1));
}

// A numbered range orders major, minor, then the number; the type is never
// looked at, not even for the product whose versions read type first.
TEST(FirmwareRangeTest, NumberedRangesIgnoreTheType) {
  const FirmwareRange from = FromNumberedFirmware(1, 4, 3);
  const FirmwareRange below = BelowNumberedFirmware(1, 4, 3);
  struct Case {
    const char* what;
    FirmwareVersion version;
    bool inFrom;
  };
  const Case cases[] = {
      {"at the bound", {1, 4, 0, 3}, true},
      {"earlier number", {1, 4, 0, 2}, false},
      {"a release candidate at the number", {1, 4, VERSION_TYPE_RC, 3}, true},
      {"a build below the number", {1, 4, VERSION_TYPE_BUILD, 2}, false},
      {"newer minor, number 0", {1, 5, 0, 0}, true},
      {"older minor, high number", {1, 3, 0, 9}, false},
  };
  for (const Case& c : cases) {
    for (const bool typeFirst : {false, true}) {
      EXPECT_EQ(from.Contains(c.version, typeFirst), c.inFrom) << c.what;
      EXPECT_EQ(below.Contains(c.version, typeFirst), !c.inFrom) << c.what;
    }
  }
}

TEST(FirmwareRangeTest, TheRecordAppliesARangeToItsOwnMainFirmware) {
  CDeviceSettings record;
  record.m_recognizedId = 0x4D10;
  record.m_firmware = {1, 0, VERSION_TYPE_BUILD, 4};
  record.m_secondFirmware = {9, 9};
  EXPECT_FALSE(record.IsFirmwareIn(FromFirmware(1, 1)));
  EXPECT_TRUE(record.IsFirmwareIn(FromFullFirmware(1, 0, VERSION_TYPE_BUILD, 4)));
  EXPECT_FALSE(record.IsFirmwareIn(FromFullFirmware(1, 0, VERSION_TYPE_BUILD, 5)));
  // The product whose versions read type first compares (type, number) first.
  record.m_recognizedId = 0x3020;
  record.m_firmware = {1, 0, VERSION_TYPE_RC, 4};
  EXPECT_TRUE(record.IsFirmwareIn(FromFullFirmware(2, 0, VERSION_TYPE_RC, 3)));
  record.m_recognizedId = 0x4D10;
  EXPECT_FALSE(record.IsFirmwareIn(FromFullFirmware(2, 0, VERSION_TYPE_RC, 3)));
}

// --- rules moved out of the dialogs ----------------------------------------------

TEST(SettingsEntryTest, DeviceSettingButtonOnTheFirmwarePages) {
  struct Case {
    int productId;
    bool nextLeadsToWelcome;
    bool available;
  };
  const Case cases[] = {
      {0x4D10, false, true}, {0x4D10, true, false},  // NEXT back to WELCOME wins
      {0x6816, false, false}, {0x6A04, false, false}, {0x6840, false, false},
      {0x6815, false, true},  {0x6A03, false, true},  {0, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceSettingButtonAvailable(c.productId, c.nextLeadsToWelcome), c.available)
        << std::hex << c.productId << " " << c.nextLeadsToWelcome;
  }
}

// --- every table against the catalogue ------------------------------------------

// Ids that tables name although the catalogue does not know them.
const std::set<int> kOutsideTheCatalogue = {
    0x5346,  // the id the second unit of the two-unit device 0x5345 answers under; no product of its own
    0xD340,  // the two-unit device 0x5345 in its boot form
    0x0001,  // a device without its USB identity yet, counted as attached
    0xFFFF,  // likewise, an erased USB identity
    0x5601,  // named by the recognition's state query only; not in the catalogue: reported
    0x3120,  // the HID loader the loader stages switch a device to
    0x3220,  // the report-channel loader of the 0x3210 family
    0x6021,  // the loaders 0x6020, 0x6022 and 0x6024 switch to before their DFU update
    0x6023,
    0x6025,
    0x0000,  // a firmware container that names no product (the version gate of 0x4210 takes it)
    0x4220,  // the other product id a gated 0x4210 container may name
    0x6829,  // named by the restore page's list group only; not in the catalogue: reported
    0x6830,
};

TEST(ProductTablesTest, EveryIdATableNamesIsACatalogueProductOrListedAsOutside) {
  std::set<int> catalogue;
  for (const ModelNames& entry : CatalogueModelNames()) catalogue.insert(entry.productId);
  ASSERT_FALSE(catalogue.empty());
  for (const int id : kOutsideTheCatalogue) {
    EXPECT_EQ(catalogue.count(id), 0u) << std::hex << "0x" << id << " is in the catalogue now";
  }

  std::set<int> outsideInUse;
  std::set<std::string> names;
  for (const ProductTableView& table : ProductRuleTables()) {
    SCOPED_TRACE(table.name);
    EXPECT_TRUE(names.insert(table.name).second) << "two tables share a name";
    EXPECT_FALSE(table.ids.empty());
    for (const int id : table.ids) {
      if (kOutsideTheCatalogue.count(id) == 1) {
        outsideInUse.insert(id);
        continue;
      }
      EXPECT_EQ(catalogue.count(id), 1u) << std::hex << "0x" << id << " is not in the catalogue";
    }
  }
  EXPECT_EQ(outsideInUse, kOutsideTheCatalogue) << "an id listed as outside is named by no table any more";
}

}  // namespace
