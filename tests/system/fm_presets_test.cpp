// The FM presets arithmetic: spin positions snapped and wrapped, typed
// frequencies rounded and checked, the block's word order, and which route
// each product's save takes.
#include "model/fm_presets.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/device_settings.h"
#include "model/fm_write_routes.h"
#include "text/fm_preset_texts.h"

namespace fm_presets_test {
namespace {

// Region codes the cases pass; a code the arithmetic does not know, such as 9 below, is read as
// Worldwide.
constexpr int kWorldwide = 0, kAmericas = 1, kEurope = 4, kJapan = 5;

// Frequencies are in hundredths of a MHz, so 8750 is 87.5. A position above the stored preset is a
// step up and one below is a step down; the result snaps to the region's grid or wraps to the
// band's other end. For Americas the grid starts at 87.5 in 0.2 steps, so position 8760 over
// stored 8750 gives 8770, and position 8749 under 8750 wraps to the top, 10790.
TEST(FmPresetArithmetic, SpinStepsSnapOntoTheGridAndWrapAtTheBandsEnds) {
  struct Case {
    const char* what;
    int region, position, stored, expected;
  } cases[] = {
      {"Americas, one step up from 87.5 snaps on to 87.7", kAmericas, 8760, 8750, 8770},
      {"Americas, one step down from 87.7 snaps on to 87.5", kAmericas, 8760, 8770, 8750},
      {"Americas, up from 107.9 wraps to 87.5", kAmericas, 10800, 10790, 8750},
      {"Americas, down from 87.5 wraps to 107.9", kAmericas, 8740, 8750, 10790},
      {"Americas, the spin's own stop below the band wraps too", kAmericas, 8749, 8750, 10790},
      {"Europe keeps 0.1 MHz steps", kEurope, 8760, 8750, 8760},
      {"Europe, up from 108.0 wraps to 87.5", kEurope, 10801, 10800, 8750},
      {"Japan, down from 76.0 wraps to 95.0", kJapan, 7599, 7600, 9500},
      {"an off-grid position equal to the preset stays", kAmericas, 8760, 8760, 8760},
      {"a region outside the six reads as Worldwide", 9, 7590, 7600, 10800},
  };
  // Each failure carries its case's description, so a mismatch names the region and the step.
  for (const Case& c : cases) EXPECT_EQ(SpinPresetValue(c.region, c.position, c.stored), c.expected) << c.what;
}

// TypedPresetValue turns text into hundredths of a MHz, and CheckFmPreset judges that value for a
// region. Text such as "abc", "nan" or an empty string yields 0 rather than a refusal, and 0 then
// fails the band check. Only the two huge numbers, 1e40 and 99999999999, are refused outright. A
// sign and an exponent are accepted: "-87.5" gives -8750 and "1.0e2" gives 10000.
TEST(FmPresetArithmetic, TypedFrequenciesRoundToTheNearestTenthAndAreChecked) {
  struct Case {
    const wchar_t* typed;
    int region;
    int value;  // -1: refused before any arithmetic
    int check;  // 0 valid, 1 outside the band, 2 off the grid
  } cases[] = {
      {L"87.55", kEurope, 8760, 0},
      {L"87.55", kAmericas, 8760, 2},
      {L"87.45", kEurope, 8740, 1},
      {L"88.15", kEurope, 8820, 0},
      {L"101.1", kAmericas, 10110, 0},
      {L"96.0", kJapan, 9600, 1},
      {L"95", kJapan, 9500, 0},
      {L" 100.0 MHz", kEurope, 10000, 0},
      {L"abc", kEurope, 0, 1},
      {L"", kWorldwide, 0, 1},
      {L"-87.5", kEurope, -8750, 1},
      {L"1e40", kEurope, -1, 1},
      {L"nan", kEurope, 0, 1},
      {L"inf", kEurope, 0, 1},
      {L"99999999999", kEurope, -1, 1},
      {L"1.0e2", kEurope, 10000, 0},
      {L"76.0", 9, 7600, 0},
  };
  for (const auto& c : cases) {
    const std::optional<int> value = TypedPresetValue(c.typed);
    EXPECT_EQ(value.value_or(-1), c.value) << CString(c.typed).ToUtf8();
    // A refused text counts as out of band (1), the same result the check gives the zero and
    // negative values here.
    EXPECT_EQ(value ? CheckFmPreset(c.region, *value) : 1, c.check) << CString(c.typed).ToUtf8();
  }
}

// Every character but digits and the first decimal point is dropped. So "87.5.5" keeps "87.55",
// the comma vanishes from "87,5", and "-1e40 MHz" shrinks to "140".
TEST(FmPresetArithmetic, OnlyDigitsAndOneDecimalPointMayBeTyped) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* kept;
  } cases[] = {
      {L"87.5", L"87.5"}, {L"8a7.5", L"87.5"}, {L"87.5.5", L"87.55"}, {L"-1e40 MHz", L"140"},
      {L"87,5", L"875"},  {L"nan", L""},       {L".5", L".5"},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterTypedFrequency(c.typed), CString(c.kept)) << CString(c.typed).ToUtf8();
}

// FmBlockWords lays out the given marker, the current frequency, the current preset, the requested
// number of presets, RDS and, last, the region. Ten presets make 15 words and six make 11. The
// marker comes from the argument, not from the settings' magic word, which is why 0x1234 never
// appears.
TEST(FmBlock, WordsTravelInTheBlocksOrderAndComeBackToTheirWords) {
  CDeviceSettings s;
  s.m_words[kWordFmRegion] = 3;
  s.m_words[kWordFmMagic] = 0x1234;
  s.m_words[kWordFmCurrentFrequency] = 9010;
  s.m_words[kWordFmCurrentPreset] = 0x10002;  // only the low 16 bits travel
  for (int i = 0; i < kFmPresetCount; ++i) s.m_words[kWordFmFirstPreset + i] = 8800 + 10 * i;
  s.m_words[kWordFmRds] = 1;
  EXPECT_EQ(FmBlockWords(s, kWrittenFmMarker, 10),
            (std::vector<WORD>{0x66E9, 9010, 2, 8800, 8810, 8820, 8830, 8840, 8850, 8860, 8870, 8880, 8890, 1, 3}));
  EXPECT_EQ(FmBlockWords(s, kFmMarker, 6),
            (std::vector<WORD>{0x56E9, 9010, 2, 8800, 8810, 8820, 8830, 8840, 8850, 1, 3}));

  const std::vector<WORD> six = {0x56E9, 9000, 1, 9100, 9200, 9300, 9400, 9500, 9600, 0, 2};
  CDeviceSettings back = s;
  // ApplyFmBlockWords reads the same layout back. The first word goes into the magic word and the
  // last into the region, and presets past the stated count are left as they were.
  ApplyFmBlockWords(six.data(), static_cast<int>(six.size()), 6, back);
  EXPECT_EQ(back.m_words[kWordFmMagic], 0x56E9);
  EXPECT_EQ(back.m_words[kWordFmFirstPreset + 5], 9600);
  EXPECT_EQ(back.m_words[kWordFmFirstPreset + 6], 8860) << "presets 7 to 10 are not in the six-preset block";
  EXPECT_EQ(back.m_words[kWordFmRds], 0);
  EXPECT_EQ(back.m_words[kWordFmRegion], 2);
}

// FmWriteRuleOf maps a product id to how its save travels: the route, which firmware versions must
// match the record, the marker that heads the block, and whether a commit follows, a status
// request comes first or a store key is written. Products on one route can still differ: 0x6042
// and 0x4D16 differ only in the status request, 0x4D15 and 0x6340 only in the store key.
TEST(FmWriteRoutes, EachGroupHasItsRouteVersionMarkerAndFollowUp) {
  using R = FmWriteRoute;
  using V = UnitVersionCheck;
  struct Case {
    int productId;
    R route;
    V versions;
    WORD marker;
    bool commit, statusFirst, storeKey;
  } cases[] = {
      {0x4210, R::SecondUnit, V::SecondAndThird, 0x66E9, false, false, false},
      {0x3110, R::Block21, V::Second, 0x66E9, false, false, false},
      {0x3030, R::Block21, V::Main, 0x66E9, false, false, false},
      {0x5412, R::Block21, V::Main, 0x56E9, true, false, false},
      {0x6806, R::CommandReport, V::None, 0x66E9, false, false, false},
      {0x6042, R::Block44, V::None, 0x66E9, false, true, false},
      {0x4D16, R::Block44, V::None, 0x66E9, false, false, false},
      {0x6036, R::SixPresets, V::Main, 0x56E9, true, false, false},
      {0x4D15, R::PersistentStore, V::None, 0x66E9, false, false, true},
      {0x6340, R::PersistentStore, V::None, 0x66E9, false, false, false},
  };
  for (const Case& c : cases) {
    const FmWriteRule* rule = FmWriteRuleOf(c.productId);
    ASSERT_NE(rule, nullptr) << std::hex << c.productId;
    EXPECT_EQ(rule->route, c.route) << std::hex << c.productId;
    EXPECT_EQ(rule->versions, c.versions) << std::hex << c.productId;
    EXPECT_EQ(rule->marker, c.marker) << std::hex << c.productId;
    EXPECT_EQ(rule->commit, c.commit) << std::hex << c.productId;
    EXPECT_EQ(rule->statusFirst, c.statusFirst) << std::hex << c.productId;
    EXPECT_EQ(rule->writesStoreKey, c.storeKey) << std::hex << c.productId;
  }
  // Every 16-bit id is tried, so the count pins the FM product list at exactly 171 ids; adding or
  // dropping one breaks this check.
  int products = 0;
  for (int id = 0; id <= 0xFFFF; ++id) products += IsFmPresetProduct(id) ? 1 : 0;
  EXPECT_EQ(products, 171);
  EXPECT_FALSE(IsFmPresetProduct(0x4D10));
  EXPECT_TRUE(HasSixFmPresets(0x6010));
  EXPECT_FALSE(HasSixFmPresets(0x6038));
}

// The FM Radio feature gates the page of two products from a firmware on.
TEST(FmPresetGate, TwoProductsFollowTheFmRadioFeatureFromAFirmwareOn) {
  // The gate reads the firmware from the device's record and the feature word from the working
  // copy, and FirmwareVersion takes the case's number in its fourth field. For 0x3136, 1.2.0 with
  // the feature off is inactive but 1.1.9 is not, and the feature on clears it. 0x3142 starts at
  // 1.0.5, and 0x3110 is never gated.
  struct Case {
    int productId, major, minor, number;
    bool featureOn, inactive;
  } cases[] = {
      {0x3136, 1, 2, 0, false, true}, {0x3136, 1, 1, 9, false, false}, {0x3136, 1, 2, 0, true, false},
      {0x3142, 1, 0, 5, false, true}, {0x3142, 1, 0, 4, false, false}, {0x3110, 9, 9, 9, false, false},
  };
  for (const Case& c : cases) {
    CDeviceSettings device;
    device.m_firmware = FirmwareVersion{c.major, c.minor, 0, c.number, 0};
    CDeviceSettings working;
    working.m_words[kWordFmRadioFeature] = c.featureOn ? 1 : 0;
    EXPECT_EQ(HasInactiveFmPresets(c.productId, device, working), c.inactive)
        << std::hex << c.productId << std::dec << " " << c.major << "." << c.minor << "." << c.number;
  }
}

// Every language words the page's messages itself; the range keeps its two
// "%0.1f" and no other placeholder, the help its heading's names.
TEST(FmPresetTexts, EachLanguageHasItsOwnWordingAndThePlaceholders) {
  // Each named text is a table indexed by language; English is the baseline every other language
  // must differ from.
  for (const NamedTranslations& named : FmPresetTexts()) {
    const std::wstring english = (*named.text)[kLanguageEnglish];
    for (int language = 0; language < kUiLanguageCount; ++language) {
      const std::wstring text = (*named.text)[static_cast<std::size_t>(language)];
      if (language != kLanguageEnglish) {
        EXPECT_NE(text, english) << named.name << " in " << language;
      }
      // Only the range text may hold '%': exactly two occurrences, each the five characters of
      // %0.1f, and no third.
      const std::size_t first = text.find(L'%');
      const bool range = std::string(named.name) == "TextFmPresetRange";
      if (range) {
        // ASSERT rather than EXPECT, because compare with npos as its position would throw
        // std::out_of_range.
        ASSERT_NE(first, std::wstring::npos) << language;
        const std::size_t second = text.find(L'%', first + 1);
        EXPECT_EQ(text.compare(first, 5, L"%0.1f"), 0) << language;
        ASSERT_NE(second, std::wstring::npos) << language;
        EXPECT_EQ(text.compare(second, 5, L"%0.1f"), 0) << language;
        EXPECT_EQ(text.find(L'%', second + 1), std::wstring::npos) << language;
      } else {
        EXPECT_EQ(first, std::wstring::npos) << named.name << " in " << language;
      }
    }
  }
  for (int language = 0; language < kUiLanguageCount; ++language) {
    // Every language's RDS AF help opens, at position 0, with the same heading that keeps its
    // English names.
    EXPECT_EQ(HelpTextRdsAf(language).Find(L"[RDS (Radio Data System) AF"), 0) << language;
  }
  // An index one past the last language falls back to the English wording.
  EXPECT_EQ(TextFmPresetInvalid(kUiLanguageCount), TextFmPresetInvalid(kLanguageEnglish));
}

}  // namespace
}  // namespace fm_presets_test
