// Fonts and text: face mapping, sizes, metrics, and where DrawText puts its
// ink, measured as the bounding box of the pixels it changed.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/gdi/surface.h"

namespace {

// A pixel counts as ink when it differs from this paper colour.
constexpr COLORREF kPaper = RGB(255, 255, 255);

// Builds a font record from a height (negative for the em, positive for the cell), a weight and a
// face name.
LOGFONTW Font(LONG height, const wchar_t* face, LONG weight = FW_NORMAL) {
  LOGFONTW lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  std::wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

// The bounding box of changed pixels is half-open like a RECT, and it comes with their count.
struct Ink {
  int left = 0;
  int top = 0;
  int right = 0;  // exclusive
  int bottom = 0;
  int pixels = 0;
  bool Empty() const { return pixels == 0; }
  // Sums instead of halves keep centres exact. Ink from 20 to 280 gives 300, the same as the
  // rect's left plus right.
  int CenterX2() const { return left + right; }  // twice the centre
  int CenterY2() const { return top + bottom; }
};

// left and top start at the width and height, so the first ink pixel sets them. An all-paper
// surface leaves pixels at 0, which Empty reports.
Ink InkOf(const platform::Surface& s, COLORREF paper = kPaper) {
  Ink ink;
  ink.left = s.Width();
  ink.top = s.Height();
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.GetPixel(x, y) == paper) continue;
      ++ink.pixels;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x + 1);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  }
  return ink;
}

// White paper, black text in transparent mode, in the given font.
class GdiText : public ::testing::Test {
 protected:
  // Reset runs before any font is made, so the DC starts with its default font.
  GdiText() : surface(300, 120) { Reset(); }

  void Reset() {
    surface.Fill(kPaper);
    dc.AttachSurface(&surface, POINT{0, 0}, RECT{0, 0, surface.Width(), surface.Height()});
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    // The test font is reselected after each reset only once UseFont has created one.
    if (font.GetSafeHandle()) dc.SelectObject(&font);
  }

  void UseFont(const LOGFONTW& lf) {
    // The old font in the wrapper is deleted before the new one is created in it and selected.
    font.DeleteObject();
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    dc.SelectObject(&font);
  }

  Ink Draw(const wchar_t* text, RECT rect, UINT format) {
    Reset();
    // Length -1 takes the text up to its terminating null. Because Reset starts from clean paper,
    // the ink comes from this call alone.
    dc.DrawText(text, -1, &rect, format);
    return InkOf(surface);
  }

  TEXTMETRICW Metrics() {
    TEXTMETRICW tm;
    EXPECT_TRUE(dc.GetTextMetrics(&tm));
    return tm;
  }

  platform::Surface surface;
  CDC dc;
  CFont font;
};

TEST(GdiFonts, FaceNamesMapToInstalledFamilies) {
  const struct {
    const wchar_t* face;
    BYTE pitchAndFamily;
    const char* family;
  } cases[] = {
      {L"Arial", 0, "Liberation Sans"},          {L"MS Shell Dlg", 0, "Liberation Sans"},
      {L"ms shell dlg 2", 0, "Liberation Sans"},  {L"Tahoma", 0, "Liberation Sans"},
      {L"Segoe UI", 0, "Liberation Sans"},        {L"Microsoft Sans Serif", 0, "Liberation Sans"},
      {L"MS Sans Serif", 0, "Liberation Sans"},   {L"System", 0, "Liberation Sans"},
      {L"Courier New", 0, "Liberation Mono"},     {L"Times New Roman", 0, "Liberation Serif"},
      {L"DejaVu Sans", 0, "DejaVu Sans"},         {L"", FF_MODERN | FIXED_PITCH, "Liberation Mono"},
      {L"", FF_ROMAN, "Liberation Serif"},        {L"", 0, "Liberation Sans"},
  };
  for (const auto& c : cases) {
    LOGFONTW lf = Font(-12, c.face);
    lf.lfPitchAndFamily = c.pitchAndFamily;
    // Common Windows face names, even lowercase ones such as "ms shell dlg 2", map to installed
    // families. An empty face falls back on the pitch and family bits: fixed modern gives mono,
    // roman gives serif, and anything else gives sans.
    EXPECT_EQ(platform::ResolveFontFamily(lf), c.family);
  }
}

TEST_F(GdiText, HeightsFollowWindowsSemantics) {
  // Negative: the em height; the cell adds internal leading.
  for (LONG em : {11, 13, 16, 24}) {
    UseFont(Font(-em, L"Arial"));
    const TEXTMETRICW tm = Metrics();
    // A negative height is the em size, so the cell minus internal leading equals it. For example,
    // -13 gives tmHeight - tmInternalLeading = 13.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, em);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
  }
  // Positive: the cell height, to the pixel the nearest whole em allows.
  for (LONG cell : {13, 16, 20, 30}) {
    UseFont(Font(cell, L"Arial"));
    // A positive height is the cell height, met within one pixel.
    EXPECT_NEAR(Metrics().tmHeight, cell, 1) << cell;
  }
  LOGFONTW zero = Font(0, L"Arial");
  // A height of 0 gives a 13-pixel em.
  EXPECT_EQ(platform::FontEmPixels(zero), 13);
  UseFont(Font(-13, L"Arial", FW_BOLD));
  EXPECT_EQ(Metrics().tmWeight, FW_BOLD);
}

TEST_F(GdiText, FreshDcUsesTheGuiFont) {
  CDC fresh;
  fresh.AttachSurface(&surface, POINT{0, 0}, RECT{0, 0, 10, 10});
  LOGFONTW lf;
  fresh.GetCurrentFont()->GetLogFont(&lf);
  // A freshly attached DC has an 11-pixel font selected, the height CreatePointFont gives for 80
  // tenths.
  EXPECT_EQ(lf.lfHeight, -11);
  EXPECT_EQ(platform::ResolveFontFamily(lf), "Liberation Sans");
}

TEST(GdiFonts, CharDimensionsAreStableAndPlausible) {
  const struct {
    LONG height;
    int minCx, maxCx, minCy, maxCy;
  } cases[] = {{-11, 5, 7, 12, 15}, {-13, 6, 8, 14, 17}};
  for (const auto& c : cases) {
    const LOGFONTW lf = Font(c.height, L"Arial");
    CFont a;
    CFont b;
    a.CreateFontIndirect(&lf);
    b.CreateFontIndirect(&lf);
    // The result must be the same for one font measured twice and for a second font made from the
    // same record.
    const SIZE first = platform::GetFontCharDimensions(a);
    const SIZE again = platform::GetFontCharDimensions(a);
    const SIZE other = platform::GetFontCharDimensions(b);
    EXPECT_EQ(first.cx, again.cx);
    EXPECT_EQ(first.cy, again.cy);
    EXPECT_EQ(first.cx, other.cx);
    EXPECT_EQ(first.cy, other.cy);
    EXPECT_GE(first.cx, c.minCx) << c.height;
    EXPECT_LE(first.cx, c.maxCx) << c.height;
    EXPECT_GE(first.cy, c.minCy) << c.height;
    EXPECT_LE(first.cy, c.maxCy) << c.height;
    // The same measure a DC gives.
    platform::Surface s(10, 10);
    CDC dc;
    dc.AttachSurface(&s, POINT{0, 0}, RECT{0, 0, 10, 10});
    dc.SelectObject(&a);
    TEXTMETRICW tm;
    dc.GetTextMetrics(&tm);
    EXPECT_EQ(first.cy, tm.tmHeight);
    const CSize alphabet = dc.GetTextExtent(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", -1);
    // cx is half the average width of the 52 letters, rounded. alphabet.cx/26 is twice the
    // average, so for example 312 gives 12, and (12+1)/2 = 6.
    EXPECT_EQ(first.cx, (alphabet.cx / 26 + 1) / 2);
  }
  // A null font gives a width of 0.
  EXPECT_EQ(platform::GetFontCharDimensions(nullptr).cx, 0);
}

TEST_F(GdiText, HorizontalAlignmentPlacesTheInk) {
  const RECT r{20, 10, 280, 60};
  const Ink left = Draw(L"Hello", r, DT_LEFT | DT_SINGLELINE);
  const Ink center = Draw(L"Hello", r, DT_CENTER | DT_SINGLELINE);
  const Ink right = Draw(L"Hello", r, DT_RIGHT | DT_SINGLELINE);
  ASSERT_FALSE(left.Empty());
  EXPECT_GE(left.left, 20);
  // The ink may start up to 2 pixels inside the rect edge.
  EXPECT_LE(left.left, 22);
  // 300 is twice the centre of 20..280. A tolerance of 4 on the doubled value allows 2 pixels.
  EXPECT_NEAR(center.CenterX2(), 20 + 280, 4);
  EXPECT_LE(right.right, 280);
  EXPECT_GE(right.right, 278);
  EXPECT_EQ(left.right - left.left, right.right - right.left) << "the same text, moved";
}

TEST_F(GdiText, VerticalPlacementOfASingleLine) {
  const RECT r{0, 10, 300, 110};
  // "Hxg" has a letter reaching the cap height and one with a descender, so its ink spans most of
  // the cell.
  const Ink top = Draw(L"Hxg", r, DT_TOP | DT_SINGLELINE);
  const Ink middle = Draw(L"Hxg", r, DT_VCENTER | DT_SINGLELINE);
  const Ink bottom = Draw(L"Hxg", r, DT_BOTTOM | DT_SINGLELINE);
  const TEXTMETRICW tm = Metrics();
  EXPECT_GE(top.top, 10);
  EXPECT_LE(top.bottom, 10 + tm.tmHeight);
  EXPECT_LE(bottom.bottom, 110);
  EXPECT_GE(bottom.top, 110 - tm.tmHeight);
  // The cell is centred, so the ink sits where the top ink would be moved by
  // half the free height.
  const int shift = (100 - tm.tmHeight) / 2;
  // The rect is 100 high, so with tmHeight 16 the shift is 42. The DrawText return below is the
  // shift plus one line height, the distance from the rect top to the bottom of the drawn line.
  EXPECT_EQ(middle.top, top.top + shift);
  RECT rr = r;
  Reset();
  EXPECT_EQ(dc.DrawText(L"Hxg", -1, &rr, DT_VCENTER | DT_SINGLELINE), shift + tm.tmHeight);
}

TEST_F(GdiText, EndEllipsisKeepsALongTextInsideTheRect) {
  const wchar_t* text = L"A rather long caption that cannot fit";
  const RECT r{10, 10, 90, 40};
  // The same long caption is drawn three ways in an 80-pixel width: cut at the edge, ended with an
  // ellipsis, and unclipped.
  const Ink clipped = Draw(text, r, DT_SINGLELINE);
  const Ink ellipsized = Draw(text, r, DT_SINGLELINE | DT_END_ELLIPSIS);
  const Ink unclipped = Draw(text, r, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(unclipped.right, 90);
  EXPECT_LE(ellipsized.right, 90);
  EXPECT_LE(clipped.right, 90);
  EXPECT_NE(clipped.pixels, ellipsized.pixels) << "the end is replaced, not cut";
  // A text that fits is not changed by the flag.
  EXPECT_EQ(Draw(L"Fits", r, DT_SINGLELINE).pixels, Draw(L"Fits", r, DT_SINGLELINE | DT_END_ELLIPSIS).pixels);
}

TEST_F(GdiText, WordBreakWrapsAndCalcRectMeasures) {
  const TEXTMETRICW tm = Metrics();
  const int firstWidth = dc.GetTextExtent(L"Connect the", -1).cx;
  const int allWidth = dc.GetTextExtent(L"Connect the headset", -1).cx;
  ASSERT_LT(firstWidth + 5, allWidth);
  // The box is 5 pixels wider than "Connect the", so "headset" wraps to a second line. DT_CALCRECT
  // returns 2*tmHeight, moves bottom, and sets right near the widest line.
  RECT calc{10, 10, 10 + firstWidth + 5, 10};
  EXPECT_EQ(dc.DrawText(L"Connect the headset", -1, &calc, DT_WORDBREAK | DT_CALCRECT), 2 * tm.tmHeight);
  EXPECT_EQ(calc.bottom, 10 + 2 * tm.tmHeight);
  EXPECT_LE(calc.right, 10 + firstWidth + 5);
  EXPECT_GE(calc.right, 10 + firstWidth - 5);

  const Ink ink = Draw(L"Connect the headset", RECT{10, 10, 10 + firstWidth + 5, 100}, DT_WORDBREAK);
  EXPECT_GT(ink.bottom - ink.top, tm.tmHeight) << "two lines of ink";
  EXPECT_LE(ink.bottom, 10 + 2 * tm.tmHeight + 1);

  // With an empty rect, single-line DT_CALCRECT sets right to the full text extent and bottom to
  // one line.
  RECT single{0, 0, 0, 0};
  EXPECT_EQ(dc.DrawText(L"Connect the headset", -1, &single, DT_SINGLELINE | DT_CALCRECT), tm.tmHeight);
  EXPECT_EQ(single.right, allWidth);
  EXPECT_EQ(single.bottom, tm.tmHeight);

  // Line breaks in the text start new lines.
  RECT lines{0, 0, 300, 0};
  // "\n" and "\r\n" each end a line, giving three lines.
  EXPECT_EQ(dc.DrawText(L"one\ntwo\r\nthree", -1, &lines, DT_CALCRECT), 3 * tm.tmHeight);
}

TEST_F(GdiText, PrefixesUnderlineAndDoubleAmpersandsShowOne) {
  const struct {
    const wchar_t* text;
    UINT format;
    const wchar_t* shown;
  } cases[] = {
      {L"&File", 0, L"File"},
      {L"Save && exit", 0, L"Save & exit"},
      {L"&File", DT_NOPREFIX, L"&File"},
  };
  for (const auto& c : cases) {
    RECT r{0, 0, 0, 0};
    // The measured width equals the extent of the text as shown: a single & is dropped, && shows
    // one &, and DT_NOPREFIX keeps every &.
    dc.DrawText(c.text, -1, &r, c.format | DT_SINGLELINE | DT_CALCRECT);
    // The text's address identifies which case failed.
    EXPECT_EQ(r.right, dc.GetTextExtent(c.shown, -1).cx) << static_cast<const void*>(c.text);
  }
  const RECT r{10, 10, 200, 40};
  const Ink underlined = Draw(L"&File", r, DT_SINGLELINE);
  const Ink plain = Draw(L"File", r, DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_GT(underlined.pixels, plain.pixels);
  // The prefix underline adds pixels below the letters, so both the count and the bottom grow.
  EXPECT_GT(underlined.bottom, plain.bottom) << "the underline lies below the letters";
}

TEST_F(GdiText, ChineseJapaneseAndKoreanRenderRealGlyphs) {
  const RECT r{10, 10, 290, 60};
  const Ink chinese = Draw(L"设备管理器", r, DT_SINGLELINE);
  const Ink japanese = Draw(L"ヘッドセット", r, DT_SINGLELINE);
  const Ink korean = Draw(L"헤드셋 관리", r, DT_SINGLELINE);
  for (const Ink& ink : {chinese, japanese, korean}) {
    // Each string must leave more than 60 pixels of ink spread over more than 40 columns.
    EXPECT_GT(ink.pixels, 60);
    EXPECT_GT(ink.right - ink.left, 40);
  }
  // Missing glyphs would all draw the same box.
  const Ink one = Draw(L"中", r, DT_SINGLELINE);
  // Two different characters must give different pixel counts.
  const Ink two = Draw(L"国", r, DT_SINGLELINE);
  EXPECT_NE(one.pixels, two.pixels);
}

TEST_F(GdiText, OpaqueModeFillsTheTextCell) {
  constexpr COLORREF kYellow = RGB(255, 255, 0);
  Reset();
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(kYellow);
  // In opaque mode the whole cell is painted in the background colour, extent.cx wide and tmHeight
  // tall from the TextOut point, so the ink box width equals the extent exactly.
  dc.TextOut(20, 30, L"Mode");
  const TEXTMETRICW tm = Metrics();
  const CSize extent = dc.GetTextExtent(L"Mode");
  EXPECT_EQ(surface.GetPixel(20, 30), kYellow);
  EXPECT_EQ(surface.GetPixel(20 + extent.cx - 1, 30 + tm.tmHeight - 1), kYellow);
  EXPECT_EQ(surface.GetPixel(20 + extent.cx, 30), kPaper);
  EXPECT_EQ(surface.GetPixel(20, 30 + tm.tmHeight), kPaper);
  EXPECT_EQ(surface.GetPixel(19, 30), kPaper);
  const Ink ink = InkOf(surface);
  EXPECT_EQ(ink.right - ink.left, extent.cx);
}

TEST_F(GdiText, TextOutStartsAtTheCellTopLeftAndRendersTheSameEveryTime) {
  dc.TextOut(40, 50, L"Repeatable");
  const Ink first = InkOf(surface);
  const TEXTMETRICW tm = Metrics();
  EXPECT_GE(first.left, 40);
  EXPECT_LE(first.left, 42);
  EXPECT_GE(first.top, 50);
  EXPECT_LE(first.bottom, 50 + tm.tmHeight);
  // The clone keeps the first rendering. After Reset the same call must give identical pixels
  // everywhere.
  platform::Surface copy = surface.Clone();
  Reset();
  dc.TextOut(40, 50, L"Repeatable");
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) ASSERT_EQ(surface.GetPixel(x, y), copy.GetPixel(x, y));
  }
}

TEST_F(GdiText, TabsExpandToEightAverageCharacters) {
  const TEXTMETRICW tm = Metrics();
  RECT r{0, 0, 0, 0};
  // A tab moves to the next multiple of 8 * tmAveCharWidth. "a" ends before the first stop, so "b"
  // starts at 8 averages, and a second tab puts "c" at 16.
  dc.DrawText(L"a\tb", -1, &r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
  const int b = dc.GetTextExtent(L"b").cx;
  EXPECT_EQ(r.right, 8 * tm.tmAveCharWidth + b);
  RECT two{0, 0, 0, 0};
  dc.DrawText(L"a\tb\tc", -1, &two, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
  EXPECT_EQ(two.right, 16 * tm.tmAveCharWidth + dc.GetTextExtent(L"c").cx);
}

TEST_F(GdiText, TextIsClippedToTheRectUnlessNoClip) {
  const RECT r{10, 10, 30, 40};
  const Ink clipped = Draw(L"Wide text here", r, DT_SINGLELINE);
  // Without DT_NOCLIP no ink reaches past the rect's right edge at 30.
  EXPECT_LE(clipped.right, 30);
  const Ink free = Draw(L"Wide text here", r, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(free.right, 30);
}

// Laid-out texts are kept for the next paint: drawing a text again, in
// another width, with other prefixes or in another font must never give an
// earlier layout back.
TEST_F(GdiText, ATextDrawnAgainInAnotherShapeOrFontIsLaidOutAnew) {
  const wchar_t* text = L"Connect the headset";
  const TEXTMETRICW tm = Metrics();
  const int allWidth = dc.GetTextExtent(text, -1).cx;
  // lines(width) is the DT_CALCRECT height divided by the line height.
  const auto lines = [&](int width) {
    RECT calc{0, 0, width, 0};
    return dc.DrawText(text, -1, &calc, DT_WORDBREAK | DT_CALCRECT) / tm.tmHeight;
  };
  EXPECT_EQ(lines(allWidth + 10), 1);
  EXPECT_GT(lines(allWidth / 2), 1);
  // Asking for the first width again after a narrower one must give one line, not the narrower
  // call's layout.
  EXPECT_EQ(lines(allWidth + 10), 1);

  const Ink first = Draw(text, RECT{10, 10, 290, 100}, DT_SINGLELINE);
  const Ink again = Draw(text, RECT{10, 10, 290, 100}, DT_SINGLELINE);
  // Drawing the same text twice gives the same pixel count and extent.
  EXPECT_EQ(again.pixels, first.pixels);
  EXPECT_EQ(again.right, first.right);
  // The same characters with a prefix underline one letter: more ink.
  const Ink underlined = Draw(L"&Connect the headset", RECT{10, 10, 290, 100}, DT_SINGLELINE);
  EXPECT_GT(underlined.pixels, first.pixels);
  EXPECT_EQ(Draw(L"&Connect the headset", RECT{10, 10, 290, 100}, DT_SINGLELINE | DT_NOPREFIX).pixels,
            Draw(L"&Connect the headset", RECT{10, 10, 290, 100}, DT_SINGLELINE | DT_NOPREFIX).pixels);

  // A font made after another is gone (perhaps where it was) lays out anew.
  UseFont(Font(-12, L"Arial"));
  // Fonts of -12, -24 and -12 are made in turn, each after the previous one is deleted. The third
  // must measure exactly as the first, and the doubled size must measure more than 1.5 times as
  // wide.
  const int small = dc.GetTextExtent(text, -1).cx;
  UseFont(Font(-24, L"Arial"));
  EXPECT_GT(dc.GetTextExtent(text, -1).cx, small + small / 2);
  UseFont(Font(-12, L"Arial"));
  EXPECT_EQ(dc.GetTextExtent(text, -1).cx, small);
}

}  // namespace
