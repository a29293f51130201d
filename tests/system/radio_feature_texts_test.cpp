/*
 * Checks the tables returned by RadioFeatureTextTables against kShapes, the local list of expected
 * shapes, looking each table up by its name. Sets of languages are bitmasks with one bit per UI
 * language index: Langs builds them and Has reads them. The first test proves that the group and
 * kShapes match one to one, with one choice and one row per language. The second walks every row
 * of each table and compares its English text, which translations equal English, which rows end in
 * dots, and the leading triangle. The other tests check the speed dial label's formatting, two
 * tables that share English, and the trademarked name at out-of-range indices.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>

#include "tests/system/help_text_checks.h"
#include "text/radio_feature_texts.h"

namespace radio_feature_texts_test {

using Mask = unsigned;

// Sets bit n for each language index n, so Langs({1, 3}) gives 0b1010 = 10. A repeated index sets
// the same bit again and changes nothing. Each index must be below the bit width of unsigned.
constexpr Mask Langs(std::initializer_list<int> languages) {
  Mask mask = 0;
  for (int language : languages) mask |= 1u << language;
  return mask;
}
constexpr Mask kNone = 0;
// For n = kUiLanguageCount, (1u << n) - 1 sets bits 0..n-1, and subtracting 2 instead of 1 clears
// only bit 0. This relies on English being index 0; with n = 4 it gives 16 - 2 = 14 = 0b1110.
constexpr Mask kAllTranslations = (1u << kUiLanguageCount) - 2;  // every row but English
// Every language bit is set; with n = 4 this is 15. g_textMore needs this mask because its English
// row "More..." also ends in dots.
constexpr Mask kEveryRow = (1u << kUiLanguageCount) - 1;
// These three languages are removed from the resolution labels' showsEnglish set, so their rows
// must differ from English.
constexpr Mask kFrRuCz = Langs({kLanguageFrench, kLanguageRussian, kLanguageCzech});

enum class Mark { kNone, kTriangle };  // kTriangle: every row begins with "▶ "

// The shape every table must keep: its English text, the rows that show the
// English text unchanged, the rows stored shortened (or marked) with "...",
// and a leading mark.
struct Shape {
  // Matched with strcmp against NamedTextTable::name.
  const char* name;
  const wchar_t* english;
  // A set bit means that translated row must equal the English text exactly, and a clear bit means
  // it must differ. The English bit itself is never checked.
  Mask showsEnglish;
  // A set bit means that row must end in "..." or "...)", and a clear bit means it must not.
  // Unlike showsEnglish, this is checked for the English row too.
  Mask endsInDots;
  Mark mark;
};

// Order here does not matter, because lookups go by name. The number of entries must equal the
// number of tables in the group.
const Shape kShapes[] = {
    {"g_textFmRadioPresets", L"FM Radio Presets", kNone, kNone, Mark::kNone},
    {"g_textRegion", L"Region", Langs({kLanguageGerman, kLanguagePolish}), kNone, Mark::kNone},
    {"g_textRdsAf", L"RDS AF (Alternative Frequencies)", kNone, kNone, Mark::kNone},
    {"g_textEmpty", L"Empty", kNone, kNone, Mark::kNone},
    {"g_textFmPresetsInactiveNote", L"The FM Radio settings are only active when the FM Radio feature is enabled.", kNone,
     kNone, Mark::kNone},
    {"g_textRadioRegion", L"Radio Region", kNone, kNone, Mark::kNone},
    {"g_textSpeedDial", L"Speed Dial", kNone, kNone, Mark::kNone},
    {"g_textSpeedDialInactiveNote",
     L"Speed Dial settings are active only when the Smartphone Connection feature is enabled.", kNone, kNone,
     Mark::kNone},
    {"g_textBasic", L"Basic", Langs({kLanguageGerman}), kNone, Mark::kNone},
    {"g_textFmRadio", L"FM Radio", kNone, kNone, Mark::kNone},
    {"g_textMore", L"More...", kNone, kEveryRow, Mark::kNone},

    {"g_textMotionSensorSensitivity", L"Motion Sensor Sensitivity", kNone, kNone, Mark::kNone},
    {"g_textAudioMix", L"Audio Tandrel™", kAllTranslations, kNone, Mark::kNone},
    {"g_textAudioMixPlain", L"Audio Tandrel", kAllTranslations & ~Langs({kLanguageFrench}), kNone, Mark::kNone},
    {"g_textBackgroundAudioSensitivity", L"Intercom-audio Veilmix Sensitivity", kNone, kNone, Mark::kNone},
    {"g_textMeshVoxSensitivity", L"Zedo Intercom Vox Sensitivity", kNone, kNone, Mark::kNone},
    {"g_textMicSensitivity", L"Microphone sensitivity", kNone, kNone, Mark::kNone},
    {"g_textVoxSensitivity", L"VOX Sensitivity", kNone, kNone, Mark::kNone},
    {"g_textFmRadioSetting", L"FM Radio", kNone, kNone, Mark::kNone},
    {"g_textSmartphoneConnection", L"Smartphone Connection", kNone, kNone, Mark::kNone},
    {"g_textAdvancedFeatures", L"Advanced features", kNone, kNone, Mark::kNone},
    {"g_textNavigationAppSupport", L"Navigation App Support", kNone, kNone, Mark::kNone},
    {"g_textHdIntercom", L"HD Intercom", kNone, kNone, Mark::kNone},
    {"g_textEightWayIntercom", L"Eight-way Intercom", kNone, kNone, Mark::kNone},

    {"g_textPhotoMode", L"Photo Mode", kNone, kNone, Mark::kNone},
    {"g_textSingleShot", L"Single Shot", kNone, kNone, Mark::kNone},
    {"g_textBurstShot", L"Burst Shot", kNone, kNone, Mark::kNone},
    {"g_textVideoMode", L"Video Mode", kNone, kNone, Mark::kNone},
    {"g_textTimelapseMode", L"Timelapse Mode", kNone, kNone, Mark::kNone},
    {"g_textLoopRecordingMode", L"Loop Recording Mode", kNone, kNone, Mark::kNone},
    {"g_textVideoResolution", L"Video Resolution", kNone, kNone, Mark::kNone},
    {"g_text1080p30", L"1080p/30fps", kAllTranslations & ~kFrRuCz, kNone, Mark::kNone},
    {"g_text720p60", L"720p/60fps", kAllTranslations & ~kFrRuCz, kNone, Mark::kNone},
    {"g_text720p30", L"720p/30fps", kAllTranslations & ~kFrRuCz, kNone, Mark::kNone},
    {"g_textTimelapseInterval", L"Timelapse Interval", kNone, kNone, Mark::kNone},
    {"g_text1Sec", L"1 sec", Langs({kLanguageDutch}), kNone, Mark::kNone},
    {"g_text10Secs", L"10 secs", kNone, kNone, Mark::kNone},
    {"g_textVideoTaggingInterval", L"Video Tagging Interval", kNone, kNone, Mark::kNone},
    {"g_textLoopRecordingInterval", L"Loop Recording Interval", kNone, kNone, Mark::kNone},
    {"g_text1Min", L"1 min",
     Langs({kLanguageFrench, kLanguageItalian, kLanguageSpanish, kLanguageDutch, kLanguageFinnish, kLanguagePolish}),
     kNone, Mark::kNone},
    {"g_text3Mins", L"3 mins", kNone, kNone, Mark::kNone},
    {"g_text5Mins", L"5 mins", kNone, kNone, Mark::kNone},
    {"g_textVideoMicGain", L"Video Microphone Gain", kNone, kNone, Mark::kNone},
    {"g_textDateCaption", L"Date Caption", kNone, kNone, Mark::kNone},
    {"g_textSpeakerSoundRecording", L"Speaker Sound Recording", kNone, kNone, Mark::kNone},
    {"g_textSubRowMusic", L"▶ Music", kNone, kNone, Mark::kTriangle},
    {"g_textSubRowFmRadio", L"▶ FM Radio", kNone, kNone, Mark::kTriangle},
    {"g_textSubRowIntercom", L"▶ Intercom", Langs({kLanguageFrench, kLanguageItalian, kLanguageDutch}), kNone,
     Mark::kTriangle},
    {"g_textSubRowPhone", L"▶ Phone", kNone, kNone, Mark::kTriangle},
    {"g_textAutoCameraSleep", L"Auto Camera Sleep", kNone, kNone, Mark::kNone},
};

// Linear search by exact name. It returns nullptr for an unknown name; if two entries shared a
// name, the first would win.
const Shape* ShapeOf(const char* name) {
  for (const Shape& shape : kShapes) {
    if (std::strcmp(shape.name, name) == 0) return &shape;
  }
  return nullptr;
}

// Reads bit `language` of the mask, so Has(10, 1) is true and Has(10, 2) is false.
bool Has(Mask mask, int language) { return (mask >> language) & 1u; }

// "More..." matches the first tail and "x (...)" the second. A text shorter than the tail fails
// the size test instead of being compared.
bool EndsInDots(const std::wstring& text) {
  auto endsWith = [&](const std::wstring& tail) {
    // The size test must come first, because text.size() - tail.size() is unsigned and would wrap
    // around for a short text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  };
  return endsWith(L"...") || endsWith(L"...)");
}

// The conversions of a format text in order ("%s %d" gives "sd"); "%%" is none.
TEST(RadioFeatureTexts, GroupListsEveryTableOnceWithOneChoice) {
  const std::vector<NamedTextTable> tables = RadioFeatureTextTables();
  // Equal counts, unique names and the ShapeOf check below together make the tables and kShapes
  // match one to one.
  EXPECT_EQ(tables.size(), std::size(kShapes));
  std::set<std::string> names;
  std::set<const TextTable*> objects;
  for (const NamedTextTable& named : tables) {
    SCOPED_TRACE(named.name);
    // set::insert returns false in .second for a name already seen.
    EXPECT_TRUE(names.insert(named.name).second);
    // Two names must not point at the same table object.
    EXPECT_TRUE(objects.insert(named.table).second);
    EXPECT_NE(ShapeOf(named.name), nullptr);
    EXPECT_EQ(named.choices, 1);
    EXPECT_EQ(named.table->ChoiceCount(), 1);
    // One row per UI language, which the next test relies on when it indexes
    // 0..kUiLanguageCount-1.
    EXPECT_EQ(named.table->Size(), kUiLanguageCount);
  }
}

TEST(RadioFeatureTexts, EveryRowKeepsItsShape) {
  for (const NamedTextTable& named : RadioFeatureTextTables()) {
    const Shape* shape = ShapeOf(named.name);
    if (!shape) continue;  // reported by the test above
    const TextTable& table = *named.table;
    // Read once and reused as the reference for every translated row.
    const std::wstring english = table[kLanguageEnglish].str();
    EXPECT_EQ(english, shape->english) << named.name;
    for (int language = 0; language < kUiLanguageCount; ++language) {
      SCOPED_TRACE(std::string(named.name) + " language " + std::to_string(language));
      const std::wstring text = table[language].str();
      EXPECT_FALSE(text.empty());
      // The English row trivially equals itself, so its showsEnglish bit is not tested.
      if (language != kLanguageEnglish) {
        // For g_textRegion, the German and Polish rows must read exactly "Region" and every other
        // translation must differ.
        EXPECT_EQ(text == english, Has(shape->showsEnglish, language));
      }
      EXPECT_EQ(EndsInDots(text), Has(shape->endsInDots, language));
      // rfind with position 0 is a prefix test. Every row of a kTriangle table must start with "▶
      // ", and no row of any other table may.
      EXPECT_EQ(text.rfind(L"▶ ", 0) == 0, shape->mark == Mark::kTriangle);
    }
  }
}

TEST(RadioFeatureTexts, SpeedDialLabelsFormatWithTheirNumber) {
  const CString word = g_textSpeedDial[kLanguageEnglish];
  // The label is used as the %s of a "%s %d" format, so it must hold no conversions of its own.
  EXPECT_EQ(CString::Formatted(L"%s %d", word, 1).str(), L"Speed Dial 1");
  EXPECT_EQ(CString::Formatted(L"%s %d", word, 3).str(), L"Speed Dial 3");
  EXPECT_EQ(CString::Formatted(L"%s %d:", word, 2).str(), L"Speed Dial 2:");
  // The German row formats the same way with its own word.
  EXPECT_EQ(CString::Formatted(L"%s %d", g_textSpeedDial[kLanguageGerman], 2).str(), L"Kurzwahl 2");
}

TEST(RadioFeatureTexts, FmRadioPageAndFeatureSwitchShareEnglishButNotGerman) {
  // Two separate tables share the English "FM Radio" but differ in German, so they must not be
  // merged by their English text.
  EXPECT_EQ(g_textFmRadio[kLanguageEnglish], g_textFmRadioSetting[kLanguageEnglish]);
  EXPECT_NE(g_textFmRadio[kLanguageGerman], g_textFmRadioSetting[kLanguageGerman]);
}

TEST(RadioFeatureTexts, TradeMarkedNameIsOneTextEverywhere) {
  // Runs from -1 to kUiLanguageCount inclusive, so At must also return the same text for the
  // indices just outside 0..count-1.
  for (int language = -1; language <= kUiLanguageCount; ++language) {
    EXPECT_EQ(g_textAudioMix.At(language, 0).str(), L"Audio Tandrel™") << language;
  }
}

}  // namespace radio_feature_texts_test
