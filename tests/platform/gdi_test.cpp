// GDI objects, fills, shapes, clipping, saved states and block transfers,
// checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/sys_colors.h"
#include "platform/testing/debug_checks.h"

namespace {

// kBackground is an odd colour that differs from kRed, kGreen and kBlue, so CountChanged can tell
// drawn pixels from pixels the test left alone.
constexpr COLORREF kBackground = RGB(1, 2, 3);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A surface with a recognisable background and a DC covering all of it.
class GdiDraw : public ::testing::Test {
 protected:
  // The surface is 200 by 120, and the DC is attached with origin (0,0) and a clip over the whole
  // surface. DC coordinates therefore equal surface pixel coordinates until a test re-attaches it.
  GdiDraw() : surface(200, 120) {
    surface.Fill(kBackground);
    dc.AttachSurface(&surface, POINT{0, 0}, RECT{0, 0, 200, 120});
  }

  // Pixels of the surface that are not background, within the given bounds.
  int CountChanged(const RECT& area) const {
    int changed = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) changed += surface.GetPixel(x, y) != kBackground;
    }
    return changed;
  }
  // The no-argument form scans the whole surface, so a test can also prove that nothing was drawn
  // outside its target area.
  int CountChanged() const { return CountChanged(RECT{0, 0, surface.Width(), surface.Height()}); }

  platform::Surface surface;
  CDC dc;
};

struct PixelCase {
  int x;
  int y;
  COLORREF expected;
};

// EXPECT is used rather than ASSERT, so every mismatching pixel in the list is reported, each with
// its coordinates.
void ExpectPixels(const platform::Surface& s, std::initializer_list<PixelCase> cases) {
  for (const PixelCase& c : cases) {
    EXPECT_EQ(s.GetPixel(c.x, c.y), c.expected) << "at (" << c.x << "," << c.y << ")";
  }
}

// A bitmap filled from a function of its coordinates.
template <class ColorAt>
HBITMAP MakeBitmap(int w, int h, ColorAt colorAt) {
  // Pixels are stored row-major as w*h 32-bit words with no row padding, at index y*w+x.
  std::vector<std::uint32_t> bits(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const COLORREF c = colorAt(x, y);
      // A COLORREF keeps red in its low byte, but the bitmap word is 0x00RRGGBB. For example,
      // RGB(30,40,7) becomes 0x001E2807.
      bits[static_cast<std::size_t>(y * w + x)] =
          (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
  }
  // One plane at 32 bits per pixel matches the words built above. The caller owns the returned
  // handle, and the tests pass it to a CBitmap with Attach.
  return CreateBitmap(w, h, 1, 32, bits.data());
}

// Stock objects are shared. DeleteObject refuses them and returns false, they keep a valid object
// type afterwards, and GetStockObject keeps returning the same handle.
TEST(GdiObjects, StockObjectsSurviveDeleteAndNullIsIgnored) {
  const int stock[] = {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, BLACK_PEN, WHITE_PEN, NULL_PEN, DEFAULT_GUI_FONT, SYSTEM_FONT};
  for (int index : stock) {
    HGDIOBJ object = GetStockObject(index);
    ASSERT_NE(object, nullptr) << index;
    EXPECT_FALSE(DeleteObject(object)) << index;
    EXPECT_NE(GetObjectType(object), 0u) << index;
    EXPECT_EQ(GetStockObject(index), object) << index;
  }
  // HOLLOW_BRUSH and NULL_BRUSH name the same stock object.
  EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), GetStockObject(NULL_BRUSH));
  // DeleteObject also refuses a null handle and a system colour brush.
  EXPECT_FALSE(DeleteObject(HGDIOBJ{}));
  EXPECT_FALSE(DeleteObject(GetSysColorBrush(COLOR_BTNFACE)));
}

// Deleting a created object succeeds once. A second delete fails, and the handle's type then reads
// 0, meaning no live object.
TEST(GdiObjects, CreatedObjectsAreDeletedOnce) {
  HBRUSH brush = CreateSolidBrush(kRed);
  EXPECT_EQ(GetObjectType(ToGdiObj(brush)), OBJ_BRUSH);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(GetObjectType(ToGdiObj(brush)), 0u);

  // held keeps the raw handle past the CPen's scope, so its type can be checked after the
  // wrapper's destructor has run.
  HGDIOBJ held = nullptr;
  {
    CPen pen(PS_SOLID, 1, kRed);
    held = pen.GetSafeHandle();
    EXPECT_EQ(GetObjectType(held), OBJ_PEN);
  }
  EXPECT_EQ(GetObjectType(held), 0u) << "the wrapper deletes its pen";
}

// GetObjectW copies the creation record back and returns the number of bytes written. With a null
// buffer it returns the size needed, and a buffer smaller than the record gives 0.
TEST(GdiObjects, GetObjectReturnsTheRecords) {
  LOGFONTW lf;
  lf.lfHeight = -15;
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = 1;
  wcscpy(lf.lfFaceName, L"Tahoma");
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(&lf));
  LOGFONTW back;
  EXPECT_EQ(GetObjectW(static_cast<HFONT>(font), sizeof back, &back), static_cast<int>(sizeof back));
  EXPECT_EQ(back.lfHeight, -15);
  EXPECT_EQ(back.lfWeight, FW_BOLD);
  EXPECT_EQ(back.lfItalic, 1);
  EXPECT_STREQ(back.lfFaceName, L"Tahoma");
  EXPECT_EQ(GetObjectW(static_cast<HFONT>(font), 0, nullptr), static_cast<int>(sizeof(LOGFONTW)));
  EXPECT_EQ(GetObjectW(static_cast<HFONT>(font), 4, &back), 0) << "too small a buffer";

  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(37, 21));
  BITMAP bm;
  EXPECT_EQ(bitmap.GetBitmap(&bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 37);
  EXPECT_EQ(bm.bmHeight, 21);

  LOGPEN lp;
  CPen pen(PS_DOT, 1, kBlue);
  ASSERT_EQ(pen.GetLogPen(&lp), static_cast<int>(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
  EXPECT_EQ(lp.lopnColor, kBlue);
}

// A size in tenths of a point becomes a negative em height at 96 dpi: tenths/10 * 96/72, rounded.
// For example, 90 gives 12 and so -12, and 80 gives 10.67, which rounds to -11.
TEST(GdiObjects, PointFontsAreTakenAt96Dpi) {
  const struct {
    int tenths;
    LONG height;
  } cases[] = {{80, -11}, {90, -12}, {100, -13}, {120, -16}};
  for (const auto& c : cases) {
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(c.tenths, L"MS Shell Dlg"));
    LOGFONTW lf;
    font.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, c.height) << c.tenths;
  }
}

// FromHandle keeps one wrapper per handle, so repeated calls return the same pointer. The wrapper
// does not own the handle, and a null handle gives null.
TEST(GdiObjects, FromHandleGivesOneNonOwningWrapperPerHandle) {
  CBrush brush(kRed);
  CBrush* first = CBrush::FromHandle(brush);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CBrush::FromHandle(brush), first);
  EXPECT_EQ(first->GetSafeHandle(), brush.GetSafeHandle());
  EXPECT_EQ(CBrush::FromHandle(nullptr), nullptr);
  // Many temporaries of short-lived objects: the table keeps working and the
  // live wrapper is untouched.
  for (int i = 0; i < 300; ++i) {
    // Each iteration creates a font and destroys it at the end, so the wrapper table sees 300
    // short-lived handles while the brush's wrapper must stay the same.
    CFont font;
    font.CreatePointFont(90, L"Arial");
    ASSERT_EQ(CFont::FromHandle(font)->GetSafeHandle(), font.GetSafeHandle());
  }
  EXPECT_EQ(CBrush::FromHandle(brush), first);
  EXPECT_EQ(GetObjectType(brush.GetSafeHandle()), OBJ_BRUSH);
}

// Each index is checked through GetSysColor and through the colour recorded in its system brush,
// so the two must agree.
TEST(GdiObjects, SysColorsFollowTheClassicTable) {
  const struct {
    int index;
    COLORREF color;
  } cases[] = {
      {COLOR_BTNFACE, RGB(240, 240, 240)},    {COLOR_BTNSHADOW, RGB(160, 160, 160)},
      {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}, {COLOR_3DDKSHADOW, RGB(105, 105, 105)},
      {COLOR_3DLIGHT, RGB(227, 227, 227)},    {COLOR_WINDOW, RGB(255, 255, 255)},
      {COLOR_WINDOWTEXT, RGB(0, 0, 0)},       {COLOR_GRAYTEXT, RGB(109, 109, 109)},
      {COLOR_HIGHLIGHT, RGB(0, 120, 215)},    {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
      {COLOR_WINDOWFRAME, RGB(100, 100, 100)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetSysColor(c.index), c.color) << c.index;
    LOGBRUSH lb;
    ASSERT_EQ(CBrush::FromHandle(GetSysColorBrush(c.index))->GetLogBrush(&lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, c.color) << c.index;
  }
  // Two calls for the same index give the same brush handle, so system brushes are shared rather
  // than made per call.
  EXPECT_EQ(GetSysColorBrush(COLOR_WINDOW), GetSysColorBrush(COLOR_WINDOW));
}

// r {10,10,20,15} fills columns 10..19 and rows 10..14, exactly 10*5 = 50 pixels. Pixels on the
// right and bottom edges stay background.
TEST_F(GdiDraw, FillRectCoversLeftTopButNotRightBottom) {
  CBrush red(kRed);
  const RECT r{10, 10, 20, 15};
  dc.FillRect(&r, &red);
  ExpectPixels(surface, {{10, 10, kRed}, {19, 14, kRed}, {20, 14, kBackground}, {19, 15, kBackground},
                         {9, 10, kBackground}, {10, 9, kBackground}});
  EXPECT_EQ(CountChanged(), 10 * 5);

  // The Win32 form also takes system colour index + 1 for a brush.
  const RECT r2{30, 30, 32, 32};
  // Following the Win32 convention, the value system colour index + 1 cast to HBRUSH is taken as
  // that colour. Here COLOR_BTNFACE gives RGB(240,240,240).
  dc.FillRect(&r2, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)));
  EXPECT_EQ(surface.GetPixel(31, 31), RGB(240, 240, 240));
}

TEST_F(GdiDraw, FillSolidRectAlsoSetsTheBackgroundColour) {
  // The arguments are x, y, width and height: (5,6,3,2) covers columns 5..7 and rows 6..7. The
  // colour also remains as the DC background colour afterwards.
  dc.FillSolidRect(5, 6, 3, 2, kGreen);
  ExpectPixels(surface, {{5, 6, kGreen}, {7, 7, kGreen}, {8, 7, kBackground}, {7, 8, kBackground}});
  EXPECT_EQ(dc.GetBkColor(), kGreen);
}

// The frame is one pixel wide on the half-open rectangle: two rows of 20 pixels plus two columns
// of the 8 rows between them, 2*20 + 2*8 = 56 pixels.
TEST_F(GdiDraw, FrameRectDrawsOnlyTheOutline) {
  CBrush blue(kBlue);
  const RECT r{10, 10, 30, 20};
  dc.FrameRect(&r, &blue);
  ExpectPixels(surface, {{10, 10, kBlue}, {29, 10, kBlue}, {10, 19, kBlue}, {29, 19, kBlue}, {20, 10, kBlue},
                         {10, 15, kBlue}, {11, 11, kBackground}, {28, 18, kBackground}, {30, 15, kBackground},
                         {20, 20, kBackground}});
  EXPECT_EQ(CountChanged(), 2 * 20 + 2 * 8);
}

TEST_F(GdiDraw, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  CPen pen(PS_SOLID, 1, kRed);
  CBrush brush(kGreen);
  // SelectObject returns the objects selected before, so the end of the test can put them back.
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  ASSERT_NE(oldPen, nullptr);
  ASSERT_NE(oldBrush, nullptr);
  // The pen outline takes the outer ring of the half-open box 10..19 by 10..15, and the brush
  // fills the inside, so exactly 10*6 pixels change.
  dc.Rectangle(10, 10, 20, 16);
  ExpectPixels(surface, {{10, 10, kRed}, {19, 10, kRed}, {10, 15, kRed}, {19, 15, kRed}, {11, 11, kGreen},
                         {18, 14, kGreen}, {20, 12, kBackground}, {15, 16, kBackground}});
  EXPECT_EQ(CountChanged(), 10 * 6);

  // A wide pen stays inside the rectangle.
  CPen wide(PS_SOLID, 3, kBlue);
  // A 3-pixel pen stays inside the box, on rows and columns 40..42 and 57..59. The fill runs from
  // 43 to 56.
  dc.SelectObject(&wide);
  dc.Rectangle(40, 40, 60, 60);
  ExpectPixels(surface, {{40, 40, kBlue}, {42, 42, kBlue}, {43, 43, kGreen}, {57, 57, kBlue}, {56, 56, kGreen},
                         {60, 59, kBackground}});

  // Without a pen the fill loses its right column and bottom row.
  dc.SelectStockObject(NULL_PEN);
  // With NULL_PEN the fill covers only 70..78 by 10..18, one pixel less on the right and bottom
  // than the box the pen would outline.
  dc.Rectangle(70, 10, 80, 20);
  ExpectPixels(surface, {{70, 10, kGreen}, {78, 18, kGreen}, {79, 15, kBackground}, {75, 19, kBackground}});

  // A hollow brush leaves the inside alone.
  dc.SelectObject(&pen);
  dc.SelectStockObject(HOLLOW_BRUSH);
  // With the red pen back and a hollow brush, only the one-pixel outline changes, and the centre
  // (105,15) stays background.
  dc.Rectangle(100, 10, 110, 20);
  ExpectPixels(surface, {{100, 10, kRed}, {109, 19, kRed}, {105, 15, kBackground}});

  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

// With 12 by 12 corner ellipses, the bounding-box corners stay background. The midpoint of each
// edge gets the pen, and the centre gets the brush.
TEST_F(GdiDraw, RoundRectAndEllipseLeaveTheCornersOut) {
  CPen pen(PS_SOLID, 1, kRed);
  CBrush brush(kGreen);
  dc.SelectObject(&pen);
  dc.SelectObject(&brush);
  const RECT r{10, 10, 50, 40};
  dc.RoundRect(&r, POINT{12, 12});
  ExpectPixels(surface, {{10, 10, kBackground}, {49, 39, kBackground}, {30, 10, kRed}, {10, 25, kRed},
                         {30, 39, kRed}, {30, 25, kGreen}, {50, 25, kBackground}});
  dc.Ellipse(60, 10, 100, 50);
  // (61,11) is inside the ellipse's bounding box but outside the curve, so it stays background.
  ExpectPixels(surface, {{61, 11, kBackground}, {80, 30, kGreen}, {80, 10, kRed}, {60, 30, kRed}});
}

// A hollow brush keeps the inside; a dotted cosmetic pen draws a dotted outline.
TEST_F(GdiDraw, RoundRectWithAHollowBrushDrawsOnlyItsOutline) {
  CPen wide(PS_SOLID, 3, kRed);
  dc.SelectObject(&wide);
  dc.SelectStockObject(HOLLOW_BRUSH);
  dc.RoundRect(10, 10, 60, 40, 12, 12);
  // A 3-pixel pen with a hollow brush covers rows 10..12 of the top edge. Row 14 and the inside
  // stay background.
  ExpectPixels(surface, {{30, 10, kRed}, {30, 12, kRed}, {30, 14, kBackground}, {35, 25, kBackground}});

  CPen dotted(PS_DOT, 1, kBlue);
  dc.SelectObject(&dotted);
  // TRANSPARENT mode leaves the gaps of the dotted pen untouched, so gap pixels keep kBackground
  // and can be counted.
  dc.SetBkMode(TRANSPARENT);
  dc.RoundRect(70, 10, 170, 40, 20, 20);
  int on = 0;
  int off = 0;
  // Columns 82..157 lie on the straight part of the top edge, away from the corners of the 20-wide
  // ellipse at each end. Three-on, three-off dots give each count about half of the 76 columns.
  for (int x = 82; x < 158; ++x) (surface.GetPixel(x, 10) == kBlue ? on : off) += 1;
  EXPECT_GT(on, 25);
  EXPECT_GT(off, 25);
  ExpectPixels(surface, {{120, 25, kBackground}, {120, 11, kBackground}});
}

TEST_F(GdiDraw, PolygonFillsInsideItsOutline) {
  CPen pen(PS_SOLID, 1, kRed);
  CBrush brush(kGreen);
  dc.SelectObject(&pen);
  dc.SelectObject(&brush);
  const POINT triangle[] = {{10, 10}, {50, 10}, {10, 50}};
  dc.Polygon(triangle, 3);
  // The vertices lie on the pen outline. (20,20) is inside the triangle, and (45,45) lies beyond
  // the hypotenuse from (50,10) to (10,50), where x + y = 60.
  ExpectPixels(surface, {{10, 10, kRed}, {30, 10, kRed}, {10, 30, kRed}, {20, 20, kGreen}, {45, 45, kBackground}});
}

TEST_F(GdiDraw, Draw3dRectGivesTheOuterCornersToBottomRight) {
  const RECT r{10, 10, 20, 18};
  // The first colour draws the top and left, and the second draws the bottom and right. The second
  // also takes the top-right corner (19,10) and bottom-left corner (10,17), giving 2*10 + 2*6 = 32
  // outline pixels.
  dc.Draw3dRect(&r, kRed, kBlue);
  ExpectPixels(surface, {{10, 10, kRed}, {18, 10, kRed}, {10, 16, kRed}, {19, 10, kBlue}, {10, 17, kBlue},
                         {19, 17, kBlue}, {15, 17, kBlue}, {19, 13, kBlue}, {11, 11, kBackground},
                         {20, 10, kBackground}, {10, 18, kBackground}});
  EXPECT_EQ(CountChanged(), 2 * 10 + 2 * 6);
}

TEST_F(GdiDraw, DrawEdgeUsesTheClassic3dColours) {
  const COLORREF light = GetSysColor(COLOR_3DLIGHT);
  const COLORREF white = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
  // Each edge type is two one-pixel rings, outer and inner. Each ring's top-left and bottom-right
  // halves take the colours listed for that case.
  const struct {
    UINT edge;
    COLORREF outerTopLeft, innerTopLeft, innerBottomRight, outerBottomRight;
  } cases[] = {
      {EDGE_RAISED, light, white, shadow, dark},
      {EDGE_SUNKEN, shadow, dark, light, white},
      {EDGE_ETCHED, shadow, white, shadow, white},
      {EDGE_BUMP, light, dark, light, dark},
  };
  for (const auto& c : cases) {
    surface.Fill(kBackground);
    RECT r{10, 10, 30, 30};
    // BF_ADJUST shrinks the rectangle by 2 on each drawn side, so {10,10,30,30} becomes
    // {12,12,28,28}. BF_MIDDLE fills that inside with COLOR_BTNFACE.
    EXPECT_TRUE(dc.DrawEdge(&r, c.edge, BF_RECT | BF_ADJUST | BF_MIDDLE));
    EXPECT_EQ(r.left, 12);
    EXPECT_EQ(r.top, 12);
    EXPECT_EQ(r.right, 28);
    EXPECT_EQ(r.bottom, 28);
    // Pixels (29,10) and (10,29) check that the outer bottom-right colour owns the top-right and
    // bottom-left corners.
    ExpectPixels(surface, {{10, 10, c.outerTopLeft}, {11, 11, c.innerTopLeft}, {28, 28, c.innerBottomRight},
                           {29, 29, c.outerBottomRight}, {29, 10, c.outerBottomRight}, {10, 29, c.outerBottomRight},
                           {20, 20, GetSysColor(COLOR_BTNFACE)}, {30, 20, kBackground}});
  }
  // Only the asked sides are drawn, and only they shrink the rectangle.
  surface.Fill(kBackground);
  RECT r{50, 10, 70, 30};
  // Only the bottom two rows, 28 and 29, of 20 pixels each are drawn, and only bottom moves up by
  // 2.
  dc.DrawEdge(&r, EDGE_SUNKEN, BF_BOTTOM | BF_ADJUST);
  EXPECT_EQ(r.bottom, 28);
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(CountChanged(), 2 * 20);
}

TEST_F(GdiDraw, DrawFocusRectTwiceRestoresThePicture) {
  surface.Fill(RGB(240, 240, 240));
  const RECT r{10, 10, 30, 20};
  // The focus rectangle inverts the pixels under its dots. Each channel of 240 becomes 15, so a
  // second call with the same rectangle restores every pixel.
  dc.DrawFocusRect(&r);
  EXPECT_EQ(surface.GetPixel(10, 10), RGB(15, 15, 15));
  EXPECT_EQ(surface.GetPixel(11, 10), RGB(240, 240, 240)) << "dotted";
  EXPECT_EQ(surface.GetPixel(15, 15), RGB(240, 240, 240)) << "inside untouched";
  dc.DrawFocusRect(&r);
  for (int y = 0; y < 40; ++y) {
    // ASSERT stops at the first leftover pixel instead of reporting up to 1600 failures.
    for (int x = 0; x < 40; ++x) ASSERT_EQ(surface.GetPixel(x, y), RGB(240, 240, 240)) << x << "," << y;
  }
}

TEST_F(GdiDraw, LinesLeaveOutTheirEndPoint) {
  CPen pen(PS_SOLID, 1, kRed);
  dc.SelectObject(&pen);
  dc.MoveTo(10, 10);
  // LineTo draws from the current position up to but not including the end point, then makes the
  // end point current. The next line therefore starts by drawing (20,10), and three 10-pixel lines
  // change exactly 30 pixels.
  dc.LineTo(20, 10);
  ExpectPixels(surface, {{10, 10, kRed}, {19, 10, kRed}, {20, 10, kBackground}});
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(20, 10));
  dc.LineTo(20, 20);
  ExpectPixels(surface, {{20, 10, kRed}, {20, 19, kRed}, {20, 20, kBackground}});
  dc.MoveTo(30, 30);
  dc.LineTo(40, 40);
  ExpectPixels(surface, {{30, 30, kRed}, {35, 35, kRed}, {39, 39, kRed}, {40, 40, kBackground}});
  EXPECT_EQ(CountChanged(), 10 + 10 + 10);
}

TEST_F(GdiDraw, DottedPenAlternatesThreeOnThreeOff) {
  CPen dotted(PS_DOT, 1, kRed);
  dc.SelectObject(&dotted);
  dc.SetBkMode(TRANSPARENT);
  dc.MoveTo(0, 5);
  dc.LineTo(12, 5);
  const COLORREF expected[] = {kRed, kRed, kRed, kBackground, kBackground, kBackground};
  // The dot pattern starts with three pixels on at the line start, so x % 6 < 3 is drawn.
  for (int x = 0; x < 12; ++x) EXPECT_EQ(surface.GetPixel(x, 5), expected[x % 6]) << x;
  // Opaque mode fills the gaps with the background colour.
  dc.SetBkMode(OPAQUE);
  // In OPAQUE mode the off pixels take the background colour, and x = 4 falls in the first gap.
  dc.SetBkColor(kBlue);
  dc.MoveTo(0, 7);
  dc.LineTo(12, 7);
  EXPECT_EQ(surface.GetPixel(4, 7), kBlue);
}

TEST_F(GdiDraw, OriginAndClipPlaceAndLimitDrawing) {
  // Origin (30,20) maps DC (0,0) to surface (30,20), and the clip is given in surface coordinates.
  // GetClipBox then reports it in DC coordinates as {0,0,50,40}.
  dc.AttachSurface(&surface, POINT{30, 20}, RECT{30, 20, 80, 60});
  dc.FillSolidRect(0, 0, 5, 5, kRed);
  ExpectPixels(surface, {{30, 20, kRed}, {34, 24, kRed}, {29, 20, kBackground}, {35, 20, kBackground}});
  // A fill over everything changes only the clip rectangle.
  dc.FillSolidRect(-100, -100, 1000, 1000, kGreen);
  // 50*40 = 2000 pixels change both inside the clip and on the whole surface, so no pixel outside
  // the clip was touched.
  EXPECT_EQ(CountChanged(RECT{30, 20, 80, 60}), 50 * 40);
  EXPECT_EQ(CountChanged(), 50 * 40);
  EXPECT_EQ(surface.GetPixel(30, 20), kGreen);
  RECT box;
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(CRect(box), CRect(0, 0, 50, 40));
  EXPECT_EQ(dc.GetPixel(0, 0), kGreen);
  // Reading or writing outside the clip gives CLR_INVALID: x = -1 is left of it, and x = 60 is
  // past its 50-pixel width.
  EXPECT_EQ(dc.GetPixel(-1, 0), CLR_INVALID);
  EXPECT_EQ(dc.SetPixel(60, 0, kRed), CLR_INVALID);
}

TEST_F(GdiDraw, ExcludedAndIntersectedClipRectsAreRespected) {
  // Cutting a hole out of the rectangular clip leaves a region that is not a rectangle, so the
  // result is COMPLEXREGION. The fill then changes 900 - 100 = 800 pixels.
  EXPECT_EQ(dc.ExcludeClipRect(10, 10, 20, 20), COMPLEXREGION);
  dc.FillSolidRect(0, 0, 30, 30, kRed);
  EXPECT_EQ(CountChanged(RECT{10, 10, 20, 20}), 0);
  EXPECT_EQ(CountChanged(), 30 * 30 - 10 * 10);
  const RECT hidden{12, 12, 18, 18};
  const RECT partly{5, 5, 12, 12};
  // RectVisible is true when any part of the rectangle is visible. {5,5,12,12} overlaps the
  // visible area, while {12,12,18,18} lies wholly in the hole.
  EXPECT_FALSE(dc.RectVisible(&hidden));
  EXPECT_TRUE(dc.RectVisible(&partly));

  // Intersecting with a rectangle away from the hole gives a simple region equal to that
  // rectangle. A full-surface fill then changes only its 10*5 = 50 pixels.
  EXPECT_EQ(dc.IntersectClipRect(50, 50, 60, 55), SIMPLEREGION);
  RECT box;
  dc.GetClipBox(&box);
  EXPECT_EQ(CRect(box), CRect(50, 50, 60, 55));
  dc.FillSolidRect(0, 0, 200, 120, kBlue);
  EXPECT_EQ(CountChanged(RECT{50, 50, 60, 55}), 50);
  EXPECT_EQ(surface.GetPixel(60, 52), kBackground);
  // With the clip at {50,50,60,55}, intersecting with {0,0,5,5} leaves nothing, so the result is
  // NULLREGION.
  EXPECT_EQ(dc.IntersectClipRect(0, 0, 5, 5), NULLREGION);
}

TEST_F(GdiDraw, RestoreDcBringsBackTheSavedState) {
  CBrush red(kRed);
  CFont font;
  font.CreatePointFont(120, L"Arial");
  dc.SetTextColor(kRed);
  // SaveDC returns levels counting up from 1. RestoreDC(-1) returns to the latest save, and
  // RestoreDC(level) returns to that save and uses it up, so afterwards no saved state remains.
  const int level = dc.SaveDC();
  EXPECT_EQ(level, 1);
  // gui records the font selected before any change, to compare after the restore.
  CFont* gui = dc.GetCurrentFont();
  dc.SelectObject(&red);
  dc.SelectObject(&font);
  dc.SetTextColor(kBlue);
  dc.SetBkMode(TRANSPARENT);
  // The viewport origin and clip are part of the saved state too, so restoring level 1 brings back
  // origin (0,0) and the full 200 by 120 clip box.
  dc.SetViewportOrg(5, 5);
  dc.IntersectClipRect(0, 0, 10, 10);
  EXPECT_EQ(dc.SaveDC(), 2);
  dc.SetTextColor(kGreen);
  EXPECT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.GetTextColor(), kBlue);
  EXPECT_TRUE(dc.RestoreDC(level));
  EXPECT_EQ(dc.GetTextColor(), kRed);
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
  EXPECT_EQ(dc.GetCurrentFont()->GetSafeHandle(), gui->GetSafeHandle());
  RECT box;
  dc.GetClipBox(&box);
  EXPECT_EQ(CRect(box), CRect(0, 0, 200, 120));
  // The brush is the fresh DC's white one again.
  dc.Rectangle(0, 0, 10, 10);
  // (5,5) is inside the 10 by 10 outline, so it shows the brush and not the pen.
  EXPECT_EQ(surface.GetPixel(5, 5), RGB(255, 255, 255));
  EXPECT_FALSE(dc.RestoreDC(1)) << "nothing saved any more";
}

TEST_F(GdiDraw, ObjectDeletedWhileSelectedStaysUsable) {
  HBRUSH brush = CreateSolidBrush(kBlue);
  dc.SelectObject(ToGdiObj(brush));
  // DeleteObject reports success even while the brush is selected, and the fill that follows still
  // uses its colour.
  EXPECT_TRUE(DeleteObject(brush));
  dc.Rectangle(0, 0, 10, 10);
  EXPECT_EQ(surface.GetPixel(5, 5), kBlue);
}

TEST_F(GdiDraw, BitBltCopiesFromAMemoryDc) {
  CBitmap bitmap;
  // Each source pixel encodes its coordinates as RGB(x*30, y*40, 7), so a copied pixel shows where
  // it came from.
  bitmap.Attach(ToGdiObj(MakeBitmap(8, 6, [](int x, int y) { return RGB(x * 30, y * 40, 7); })));
  CDC memory;
  // The memory DC accepts a bitmap, unlike the surface DC. Its previous bitmap comes back from
  // SelectObject and is put back at the end.
  memory.CreateCompatibleDC(&dc);
  CBitmap* old = memory.SelectObject(&bitmap);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(dc.SelectObject(&bitmap), nullptr) << "a window DC takes no bitmap";
  EXPECT_TRUE(dc.BitBlt(20, 10, 5, 4, &memory, 2, 1, SRCCOPY));
  for (int y = 0; y < 4; ++y) {
    // The destination (20+x, 10+y) must hold the source pixel (x+2, y+1).
    for (int x = 0; x < 5; ++x) EXPECT_EQ(surface.GetPixel(20 + x, 10 + y), RGB((x + 2) * 30, (y + 1) * 40, 7));
  }
  // 5*4 = 20 pixels changed, and none outside the destination.
  EXPECT_EQ(CountChanged(), 20);
  memory.SelectObject(old);
}

TEST_F(GdiDraw, TransparentBltSkipsTheKeyColour) {
  constexpr COLORREF kKey = RGB(255, 0, 255);
  CBitmap bitmap;
  // The source is a checkerboard: pixels with odd x+y are the key colour, and those positions keep
  // the destination background.
  bitmap.Attach(ToGdiObj(MakeBitmap(4, 4, [](int x, int y) { return (x + y) % 2 ? kKey : kGreen; })));
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  memory.SelectObject(&bitmap);
  EXPECT_TRUE(dc.TransparentBlt(10, 10, 4, 4, &memory, 0, 0, 4, 4, kKey));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(surface.GetPixel(10 + x, 10 + y), (x + y) % 2 ? kBackground : kGreen) << x << "," << y;
    }
  }
  // The Win32 form, stretched twice as large.
  EXPECT_TRUE(TransparentBlt(dc.GetSafeHdc(), 50, 50, 8, 8, memory.GetSafeHdc(), 0, 0, 4, 4, kKey));
  // Stretching 4 to 8 makes each source pixel cover 2 by 2 destination pixels. (50,50) and (51,51)
  // come from green source (0,0), and (52,50) and (53,51) come from key source (1,0).
  ExpectPixels(surface, {{50, 50, kGreen}, {51, 51, kGreen}, {52, 50, kBackground}, {53, 51, kBackground}});
}

TEST_F(GdiDraw, StretchBltRepeatsPixels) {
  CBitmap bitmap;
  bitmap.Attach(ToGdiObj(MakeBitmap(2, 2, [](int x, int y) { return x == y ? kRed : kBlue; })));
  CDC memory;
  // CreateCompatibleDC also accepts no reference DC.
  memory.CreateCompatibleDC(nullptr);
  memory.SelectObject(&bitmap);
  // Scaling 2 to 6 repeats each source pixel 3 times in each direction, so destination (x,y) comes
  // from (x/3, y/3). It is red where those two are equal.
  dc.StretchBlt(0, 0, 6, 6, &memory, 0, 0, 2, 2, SRCCOPY);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(surface.GetPixel(x, y), x / 3 == y / 3 ? kRed : kBlue) << x << "," << y;
  }
}

TEST_F(GdiDraw, BitBltWithinOneSurfaceReadsTheOldPixels) {
  for (int x = 0; x < 10; ++x) surface.SetPixel(x, 0, RGB(x, 0, 0));
  // The source and destination overlap on one row, with the destination 2 pixels right. Every
  // source pixel must be read before it is overwritten, so each value lands unchanged 2 columns
  // further on.
  dc.BitBlt(2, 0, 10, 1, &dc, 0, 0, SRCCOPY);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(surface.GetPixel(x + 2, 0), RGB(x, 0, 0)) << x;
}

TEST_F(GdiDraw, PatternBrushTilesFromTheDeviceOrigin) {
  CBitmap tile;
  tile.Attach(ToGdiObj(MakeBitmap(2, 2, [](int x, int y) { return (x + y) % 2 ? kRed : kBlue; })));
  CBrush pattern;
  // The brush fills DC pixel (x,y) with tile pixel (x mod 2, y mod 2). With origin (11,7) that is
  // surface pixel (11+x, 7+y).
  ASSERT_TRUE(pattern.CreatePatternBrush(&tile));
  tile.DeleteObject();  // the brush keeps its own copy
  dc.AttachSurface(&surface, POINT{11, 7}, RECT{0, 0, 200, 120});
  const RECT r{0, 0, 9, 5};
  dc.FillRect(&r, &pattern);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 9; ++x) EXPECT_EQ(surface.GetPixel(11 + x, 7 + y), (x + y) % 2 ? kRed : kBlue) << x << "," << y;
  }
  // Only the 9*5 = 45 pixels of the rectangle change.
  EXPECT_EQ(CountChanged(), 45);
}

TEST_F(GdiDraw, RegisteredBitmapsLoadByResourceId) {
  platform::BitmapImage image;
  image.w = 3;
  image.h = 2;
  image.argb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF010203, 0xFF040506, 0xFF070809};
  // A registered image loads by id through CBitmap::LoadBitmap, LoadBitmapW and LoadImageW. After
  // UnregisterBitmap the id no longer loads.
  platform::RegisterBitmap(9001, image);
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(9001));
  BITMAP bm;
  bitmap.GetBitmap(&bm);
  EXPECT_EQ(bm.bmWidth, 3);
  EXPECT_EQ(bm.bmHeight, 2);
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  memory.SelectObject(&bitmap);
  ExpectPixels(*memory.GetSurface(), {{0, 0, RGB(255, 0, 0)}, {1, 0, RGB(0, 255, 0)}, {2, 0, RGB(0, 0, 255)},
                                       {2, 1, RGB(7, 8, 9)}});
  {
    // This wraps the loads of id 9002, which was never registered and must fail in both forms.
    platform::testing::CaptureDebugChecks unknownIds;
    CBitmap unknown;
    EXPECT_FALSE(unknown.LoadBitmap(9002));
    EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCE(9002)), nullptr);
  }

  // Type 0 is the bitmap type. Width 6 and height 4 ask for a copy at twice the registered 3 by 2.
  constexpr UINT kImageBitmap = 0;
  HANDLE scaled = LoadImageW(nullptr, MAKEINTRESOURCE(9001), kImageBitmap, 6, 4, 0);
  ASSERT_NE(scaled, nullptr);
  CBitmap* big = CBitmap::FromHandle(static_cast<HBITMAP>(scaled));
  big->GetBitmap(&bm);
  EXPECT_EQ(bm.bmWidth, 6);
  EXPECT_EQ(bm.bmHeight, 4);
  // The scaled bitmap from LoadImageW is freed here through its non-owning wrapper.
  big->DeleteObject();
  platform::UnregisterBitmap(9001);
  platform::testing::CaptureDebugChecks unregistered;
  // The bitmap loaded earlier still exists, but loading id 9001 again now fails.
  EXPECT_FALSE(bitmap.LoadBitmap(9001));
}

// A compiled-in picture is drawn from its own pixels; drawing into its
// bitmap works on a copy, so the picture (read-only memory) stays as it was.
TEST_F(GdiDraw, FixedPixelsAreDrawnAsTheyAreAndCopiedBeforeAWrite) {
  static const std::uint32_t kPixels[] = {0xFF0000, 0x00C800, 0x0000FF, 0x010203, 0x040506, 0x070809};
  // The image is registered from the static array itself. The memory DC below draws straight from
  // that memory, and Data() is compared with the array's address.
  platform::RegisterBitmapPixels(9020, 3, 2, kPixels);
  const auto image = platform::FindBitmap(9020);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 3);
  // argb[5] is pixel (2,1), the last of 3*2. The mask ignores the top byte.
  EXPECT_EQ(image->argb[5] & 0xFFFFFF, 0x070809u);

  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(9020));
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  memory.SelectObject(&bitmap);
  EXPECT_EQ(memory.GetSurface()->Data(), reinterpret_cast<const std::uint8_t*>(kPixels)) << "no copy to draw from";
  dc.BitBlt(10, 10, 3, 2, &memory, 0, 0, SRCCOPY);
  ExpectPixels(surface, {{10, 10, kRed}, {11, 10, kGreen}, {12, 11, RGB(7, 8, 9)}});

  // Both writes go to a copy, so the bitmap shows them while the array entries stay as declared.
  memory.FillSolidRect(0, 0, 1, 1, kBlue);
  memory.SetPixel(2, 1, kRed);
  ExpectPixels(*memory.GetSurface(), {{0, 0, kBlue}, {1, 0, kGreen}, {2, 1, kRed}});
  EXPECT_EQ(kPixels[0], 0xFF0000u);
  EXPECT_EQ(kPixels[5], 0x070809u);

  // A new load of the same id starts again from the array, so the writes above do not show.
  CBitmap again;
  ASSERT_TRUE(again.LoadBitmap(9020));
  CDC other;
  other.CreateCompatibleDC(&dc);
  other.SelectObject(&again);
  ExpectPixels(*other.GetSurface(), {{0, 0, kRed}, {2, 1, RGB(7, 8, 9)}});
  platform::UnregisterBitmap(9020);
}

TEST(GdiBitmaps, PngDataRoundTrips) {
  // The PNG path: a surface is written to a file, read back as bytes and registered under an id,
  // and must decode to the same size and pixels.
  platform::Surface picture(5, 4);
  picture.Fill(RGB(10, 20, 30));
  picture.SetPixel(4, 3, RGB(200, 100, 50));
  const std::string path = testing::TempDir() + "gdi_roundtrip.png";
  ASSERT_TRUE(picture.WritePng(path));
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first argument stop it from being parsed as a function
  // declaration.
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file is removed as soon as its bytes are in memory.
  std::remove(path.c_str());
  platform::RegisterBitmapPng(9010, bytes.data(), bytes.size());
  auto image = platform::FindBitmap(9010);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 5);
  EXPECT_EQ(image->h, 4);
  // argb[0] is pixel (0,0), RGB(10,20,30), or 0x0A141E. argb[19] is pixel (4,3), since 3*5+4 = 19,
  // and holds RGB(200,100,50), or 0xC86432.
  EXPECT_EQ(image->argb[0] & 0xFFFFFF, 0x0A141Eu);
  EXPECT_EQ(image->argb[19] & 0xFFFFFF, 0xC86432u);

  // A loaded PNG knows its size at once and its pixels when first drawn,
  // from the data registered when it was loaded.
  HBITMAP loaded = LoadBitmapW(nullptr, MAKEINTRESOURCE(9010));
  ASSERT_NE(loaded, nullptr);
  platform::BitmapImage other;
  other.w = 1;
  other.h = 1;
  other.argb = {0xFFFFFFFF};
  // Registering a 1 by 1 image under 9010 after the load checks that the loaded handle keeps the 5
  // by 4 PNG data it was loaded with.
  platform::RegisterBitmap(9010, other);
  BITMAP bm;
  ASSERT_NE(GetObjectW(loaded, sizeof bm, &bm), 0);
  EXPECT_EQ(bm.bmWidth, 5);
  EXPECT_EQ(bm.bmHeight, 4);
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  memory.SelectObject(CBitmap::FromHandle(loaded));
  EXPECT_EQ(memory.GetSurface()->GetPixel(0, 0), RGB(10, 20, 30));
  EXPECT_EQ(memory.GetSurface()->GetPixel(4, 3), RGB(200, 100, 50));
  // The memory DC is deleted before the bitmap it has selected.
  memory.DeleteDC();
  DeleteObject(loaded);

  const unsigned char garbage[] = {1, 2, 3, 4};
  // These four bytes are not PNG data, so registering them leaves no image under 9011.
  platform::RegisterBitmapPng(9011, garbage, sizeof garbage);
  EXPECT_EQ(platform::FindBitmap(9011), nullptr);
  platform::UnregisterBitmap(9010);
  platform::UnregisterBitmap(9011);
}

TEST(GdiSurface, ResizeFillAndPixelAccess) {
  platform::Surface s(4, 3);
  // A new surface reads black, and coordinates outside 0..w-1 and 0..h-1 give CLR_INVALID.
  EXPECT_EQ(s.GetPixel(0, 0), RGB(0, 0, 0));
  s.Fill(RGB(9, 8, 7));
  EXPECT_EQ(s.GetPixel(3, 2), RGB(9, 8, 7));
  EXPECT_EQ(s.GetPixel(4, 0), CLR_INVALID);
  EXPECT_EQ(s.GetPixel(-1, 0), CLR_INVALID);
  // Pixels are 4-byte words. In row 2, pixel 3 starts at byte 12, and byte 2 of that word is red.
  const std::uint8_t* row = s.Data() + s.Stride() * 2;
  EXPECT_EQ(row[3 * 4 + 2], 9) << "red byte of a little-endian 0x00RRGGBB word";
  s.Resize(10, 20);
  EXPECT_EQ(s.Width(), 10);
  EXPECT_EQ(s.Height(), 20);
  // After Resize the whole new area reads black.
  EXPECT_EQ(s.GetPixel(9, 19), RGB(0, 0, 0));
  EXPECT_NE(s.NativeHandle(), nullptr);
}

TEST(GdiSurface, ResizedSurfaceIsStillDrawnOn) {
  platform::Surface s(10, 10);
  CDC dc;
  // The clip is larger than the surface. After the surface is resized, the DC must draw into its
  // new pixels.
  dc.AttachSurface(&s, POINT{0, 0}, RECT{0, 0, 100, 100});
  dc.FillSolidRect(0, 0, 5, 5, kRed);
  s.Resize(50, 50);
  dc.FillSolidRect(0, 0, 5, 5, kBlue);
  EXPECT_EQ(s.GetPixel(2, 2), kBlue);
}

}  // namespace
