// The server's firmware catalogue as the update page reads it, and whether
// an offer is newer than a device's firmware.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/language_names.h"
#include "firmware/firmware_catalogue.h"
#include "model/offer_rules.h"
#include "tests/tools/growth.h"

namespace {

// The offer fields a case expects. When no block is found, the path is empty and selected is -1;
// selected is also -1 when the model has one generic image with no languages.
struct Expected {
  int major, minor, number;
  const wchar_t* path;
  std::vector<std::wstring> languages;
  int selected;
};

TEST(FirmwareCatalogue, TheBlockOfTheDevicesModelCounts) {
  struct Case {
    const char* name;
    const wchar_t* text;
    const wchar_t* firmwareLanguage;
    Expected expected;
  };
  // From the cases: a block is the run of "M:" lines. A blank line, a line of another model or a
  // number line such as "M:3" ends it. A language is matched ignoring case ("french" selects index
  // 1), and an unknown language falls back to edition 0. Only the first "M:" line's version
  // counts.
  const Case cases[] = {
      {"one image for all", L"M:v2.1:fw/m21.img\n", L"English", {2, 1, 0, L"fw/m21.img", {}, -1}},
      {"editions and their number",
       L"M:v2.1:English:fw/en.img\r\nM:v2.1:French:fw/fr.img\r\nM:3\r\nM:v9.9:German:fw/de.img\n",
       L"English",
       {2, 1, 3, L"fw/en.img", {L"English", L"French"}, 0}},
      {"the language chosen last", L"M:v2.1:English:fw/en.img\nM:v2.1:French:fw/fr.img\nM:3\n", L"french",
       {2, 1, 3, L"fw/fr.img", {L"English", L"French"}, 1}},
      {"OTA first stops with nothing", L"M:v2.1:OTA:ota/m.img\nM:v2.1:English:fw/en.img\n", L"English",
       {0, 0, 0, L"", {}, -1}},
      {"a language line after the generic one stops",
       L"M:v2.1:fw/m.img\nM:v2.2:English:fw/en.img\n", L"English", {2, 1, 0, L"fw/m.img", {}, -1}},
      {"other models before are skipped, the next model stops",
       L"A:v1.0:English:a.img\n\nM:v2.1:English:fw/en.img\nB:v3.0:English:b.img\nM:v2.1:French:fw/fr.img\n", L"x",
       {2, 1, 0, L"fw/en.img", {L"English"}, 0}},
      {"a colon in the path", L"M:v2.1:English:fw/a:b.img\n", L"English",
       {2, 1, 0, L"fw/a:b.img", {L"English"}, 0}},
      {"a language listed twice keeps its first edition",
       L"M:v2.1:English:fw/en.img\nM:v2.1:English:fw/en2.img\n", L"English",
       {2, 1, 0, L"fw/en.img", {L"English"}, 0}},
      {"a blank line ends the block", L"M:v2.1:English:fw/en.img\r\n\r\nM:v2.1:French:fw/fr.img\n", L"French",
       {2, 1, 0, L"fw/en.img", {L"English"}, 0}},
      {"no line of the model", L"A:v1.0:a.img\n", L"English", {0, 0, 0, L"", {}, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The arguments are the text, the model "M", false for a non-camera version layout, and the
    // language the device's firmware uses.
    const CatalogueOffer offer = ParseFirmwareCatalogue(c.text, L"M", false, c.firmwareLanguage);
    EXPECT_EQ(offer.major, c.expected.major);
    EXPECT_EQ(offer.minor, c.expected.minor);
    EXPECT_EQ(offer.number, c.expected.number);
    EXPECT_STREQ(offer.serverPath, c.expected.path);
    std::vector<std::wstring> languages;
    // Only the language names are compared, in the order the editions appear.
    for (const CatalogueEdition& edition : offer.editions) languages.emplace_back(edition.language);
    EXPECT_EQ(languages, c.expected.languages);
    EXPECT_EQ(offer.selected, c.expected.selected);
  }
}

TEST(FirmwareCatalogue, TheCameraReadsFourParts) {
  const CatalogueOffer offer = ParseFirmwareCatalogue(L"LUMAK:v3.4.1.2:cam.img\n", L"LUMAK", true, L"English");
  EXPECT_EQ(offer.type, 3);
  EXPECT_EQ(offer.number, 4);
  EXPECT_EQ(offer.major, 1);
  EXPECT_EQ(offer.minor, 2);
  // An empty model name matches no line, so no path is offered.
  EXPECT_TRUE(ParseFirmwareCatalogue(L"M:v1.0:x.img\n", L"", false, L"").serverPath.IsEmpty());
}

// A catalogue of 65,536 editions is read in one pass and offers no more
// editions than there are languages: four times the editions take about
// four times as long (a pass per edition would grow with their square).
TEST(FirmwareCatalogue, EditionsStopAtTheLanguagesThatExist) {
  const auto editions = [](int count) {
    std::wstring text;
    for (int i = 0; i < count; ++i) {
      // Every line carries a distinct language name, so duplicates cannot be what limits the
      // editions.
      text += L"M:v2.1:lang" + std::to_wstring(i) + L":fw/" + std::to_wstring(i) + L".img\n";
    }
    return CString(text);
  };
  const CatalogueOffer offer = ParseFirmwareCatalogue(editions(65536), L"M", false, L"English");
  // 65,536 distinct editions are cut down to kLanguageIdCount, keeping the first edition in front.
  EXPECT_EQ(offer.editions.size(), static_cast<std::size_t>(kLanguageIdCount));
  EXPECT_STREQ(offer.editions.front().path, L"fw/0.img");
  const test_tools::PassGrowth growth = test_tools::MeasurePassGrowth(
      [&](int scale) { return editions(16384 * scale); },
      [](const CString& text) { ParseFirmwareCatalogue(text, L"M", false, L"English"); });
  // Time should grow about linearly: four times the editions take about four times as long,
  // staying under the linear-growth bound.
  EXPECT_LT(growth.timeRatio, test_tools::kLinearGrowthBound);
}

// The catalogue is read in one pass, each line looked at where it stands: up
// to the largest list a download brings (4 MiB), in the shortest lines,
// four times the text takes about four times as long, and the pass holds
// next to nothing beside the text (no copy of its lines).
TEST(FirmwareCatalogue, ThePassGrowsInProportionToTheText) {
  // 4 << 20 is 4,194,304 characters.
  constexpr std::size_t kLargestChars = std::size_t{4} << 20;
  const test_tools::PassGrowth growth = test_tools::MeasurePassGrowth(
      [](int scale) {
        // The lines are short and none belongs to model "M", so the parse must look at and skip
        // every one of them.
        return CString(test_tools::Repeated(L"x\n\nA:1\n", kLargestChars / 4 * static_cast<std::size_t>(scale)));
      },
      [](const CString& text) { ParseFirmwareCatalogue(text, L"M", false, L"English"); });
  EXPECT_LT(growth.timeRatio, test_tools::kLinearGrowthBound);
  // The most memory held during the pass must stay under an eighth of the character count, so the
  // pass cannot keep a copy of its lines.
  EXPECT_LT(growth.mostHeldBytes, kLargestChars / 8) << "of a text of " << kLargestChars * sizeof(wchar_t) << " bytes";
}

TEST(OfferRules, NewerByTheRuleOfTheProduct) {
  struct Case {
    const char* name;
    int productId;
    FirmwareVersion device;
    OfferedVersion offered;
    bool newer;
  };
  // Device versions have five parts and offered versions four. Example: a device at {4,2,1,3,0}
  // counts as a release candidate of 4.2, so an offered {4,2,0,0} is newer. Under the 0x6042 rule,
  // a device with a third part of 0 takes any offered number except 0.
  const Case cases[] = {
      {"older major.minor", 0x4D10, {4, 1, 0, 0, 0}, {4, 2, 0, 0}, true},
      {"same version", 0x4D10, {4, 2, 0, 0, 0}, {4, 2, 0, 0}, false},
      {"a release candidate of the same", 0x4D10, {4, 2, 1, 3, 0}, {4, 2, 0, 0}, true},
      {"default: a higher number", 0x4D10, {4, 2, 0, 5, 0}, {4, 2, 0, 7}, true},
      {"default: a lower number", 0x4D10, {4, 2, 2, 7, 0}, {4, 2, 0, 5}, false},
      {"HID list, numbered build: a higher number", 0x6042, {4, 2, 2, 5, 0}, {4, 2, 0, 7}, true},
      {"HID list, no type: any number", 0x6042, {4, 2, 0, 7, 0}, {4, 2, 0, 5}, true},
      {"HID list, no type, number 0", 0x6042, {4, 2, 0, 7, 0}, {4, 2, 0, 0}, false},
      {"HID list, newer device", 0x6042, {4, 3, 0, 0, 0}, {4, 2, 0, 9}, false},
      {"short loader: default rule", 0x3500, {4, 2, 0, 7, 0}, {4, 2, 0, 5}, false},
      {"camera: four parts, type first", 0x3020, {1, 2, 3, 4, 0}, {1, 2, 3, 5}, true},
      {"camera: older type", 0x3020, {9, 9, 3, 4, 0}, {1, 0, 2, 9}, false},
  };
  for (const Case& c : cases) {
    // The rule comes from the product id, and the id is also passed to the comparison itself.
    EXPECT_EQ(IsOfferNewer(OfferRuleFor(c.productId), c.device, c.offered, c.productId), c.newer) << c.name;
  }
  // 0x5060 is not among the cases above; it only checks that this product maps to its own rule.
  EXPECT_EQ(OfferRuleFor(0x5060), OfferRule::Batch5060);
}

}  // namespace
