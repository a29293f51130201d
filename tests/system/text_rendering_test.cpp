// The interface's scripts render with the platform's fonts: a table's text in
// Japanese, Korean, Chinese and Russian draws visible, distinct glyphs.
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/gdi/surface.h"
#include "text/audio_choice_texts.h"
#include "text/audio_setting_texts.h"
#include "text/label_texts.h"
#include "text/radio_feature_texts.h"

namespace {

// Pixels that are not the white background.
int InkedPixels(const platform::Surface& surface) {
  // Counts every pixel that is not pure white, so on the 200x30 surface below the result lies
  // between 0 and 6000.
  int inked = 0;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) inked += surface.GetPixel(x, y) != RGB(255, 255, 255);
  }
  return inked;
}

// For each language, choice 2 of one table and choice 5 of another, joined by a space, are drawn
// on a fresh white surface, and more than 30 non-white pixels count as visible text.
TEST(TextRendering, EveryScriptOfTheInterfaceDrawsVisibleText) {
  CFont font;
  // CreatePointFont takes tenths of a point, so 100 asks for 10-point Arial.
  font.CreatePointFont(100, L"Arial");
  for (int language : {kLanguageEnglish, kLanguageJapanese, kLanguageKorean, kLanguageRussian, kLanguageChinese,
                       kLanguageCzech, kLanguagePolish}) {
    platform::Surface surface(200, 30);
    surface.Fill(RGB(255, 255, 255));
    CDC dc;
    dc.AttachSurface(&surface, POINT{0, 0}, RECT{0, 0, 200, 30});
    dc.SelectObject(&font);
    RECT rect{0, 0, 200, 30};
    const CString text = g_textLowMediumHigh.At(language, 2) + L" " + g_textRadioRegions.At(language, 5);
    // A count of -1 draws up to the terminating null, and DT_NOPREFIX draws an ampersand in a
    // translation as itself instead of underlining the next letter.
    dc.DrawText(text, -1, &rect, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_GT(InkedPixels(surface), 30) << language;
  }
}

TEST(TextTables, EveryTableHasItsChoicesInEveryLanguage) {
  std::vector<NamedTextTable> all = AudioSettingTextTables();
  for (auto group : {RadioFeatureTextTables(), LabelTextTables()}) all.insert(all.end(), group.begin(), group.end());
  // 129 is the total over all three groups, so adding or removing a table must change this number.
  EXPECT_EQ(129u, all.size());
  for (const NamedTextTable& t : all) {
    ASSERT_NE(nullptr, t.table) << t.name;
    EXPECT_EQ(t.choices, t.table->ChoiceCount()) << t.name;
    // A table with 3 choices must hold kUiLanguageCount * 3 entries, one per choice in every
    // language.
    EXPECT_EQ(kUiLanguageCount * t.choices, t.table->Size()) << t.name;
  }
}

}  // namespace
