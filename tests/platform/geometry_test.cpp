// MulDiv and the CRect set operations.
#include <gtest/gtest.h>

#include <climits>

#include "platform/types.h"

namespace {

// Each case rounds the exact quotient half away from zero: 5*1/2 is 2.5 and gives 3, -5*1/2 gives
// -3, 7/3 is about 2.33 and gives 2, and 8/3 is about 2.67 and gives 3. 12*96/72 is 1152/72,
// exactly 16. A zero denominator gives -1.
TEST(GeometryTest, MulDivRoundsHalfAwayFromZero) {
  struct Case {
    int number, numerator, denominator, expected;
  };
  const Case cases[] = {
      {10, 3, 2, 15},   {5, 1, 2, 3},       {-5, 1, 2, -3},  {5, -1, 2, -3},  {5, 1, -2, -3},  {-5, -1, -2, -3},
      {7, 1, 3, 2},     {8, 1, 3, 3},       {-7, 1, 3, -2},  {4, 1, 3, 1},    {0, 5, 7, 0},    {12, 96, 72, 16},
      {9, 96, 72, 12},  {10, 1, 0, -1},     {0, 0, 0, -1},
      // The product is taken in 64 bits.
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  {INT_MIN, 2, 4, INT_MIN / 2},  {100000, 100000, 10, 1000000000},
      // A result that does not fit an int is -1.
      {INT_MAX, 2, 1, -1},
  };
  for (const Case& c : cases) {
    // INT_MAX*INT_MAX overflows an int but divides back to INT_MAX. INT_MAX*2 is 4294967294, past
    // INT_MAX, so that case yields -1.
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
  }
}

TEST(GeometryTest, IntersectRect) {
  struct Case {
    CRect a, b, expected;
    BOOL overlaps;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, TRUE},
      {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, TRUE},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, {}, FALSE},  // touching edges do not overlap
      {{0, 0, 10, 10}, {20, 20, 30, 30}, {}, FALSE},
      {{0, 0, 10, 10}, {5, 5, 5, 8}, {}, FALSE},     // empty source
      {{10, 10, 0, 0}, {0, 0, 10, 10}, {}, FALSE},   // inverted source counts as empty
  };
  for (const Case& c : cases) {
    // r starts as a stale non-empty rect, so each case shows that IntersectRect overwrites it,
    // with the expected empty rect when nothing overlaps.
    CRect r(1, 2, 3, 4);
    EXPECT_EQ(r.IntersectRect(c.a, c.b), c.overlaps);
    EXPECT_EQ(r, c.expected);
  }
  // The result may be one of the sources.
  CRect r(0, 0, 10, 10);
  // r is both destination and first source: (0,0,10,10) with (5,-5,20,5) keeps left 5, top 0,
  // right 10 and bottom 5.
  EXPECT_TRUE(r.IntersectRect(r, CRect(5, -5, 20, 5)));
  EXPECT_EQ(r, CRect(5, 0, 10, 5));
}

TEST(GeometryTest, UnionRectIgnoresEmptyRects) {
  struct Case {
    CRect a, b, expected;
    BOOL nonEmpty;
  };
  // An empty or inverted source is skipped, so the union is the other rect alone, as
  // (100,100,50,200) leaves (3,4,6,8). With both empty the result is FALSE and the empty rect.
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 15, 20}, {0, 0, 15, 20}, TRUE},
      {{0, 0, 1, 1}, {-5, 8, -2, 9}, {-5, 0, 1, 9}, TRUE},
      {{0, 0, 0, 0}, {5, 5, 15, 20}, {5, 5, 15, 20}, TRUE},
      {{3, 4, 6, 8}, {100, 100, 50, 200}, {3, 4, 6, 8}, TRUE},
      {{0, 0, 0, 10}, {7, 7, 7, 7}, {}, FALSE},
  };
  for (const Case& c : cases) {
    CRect r(1, 2, 3, 4);
    EXPECT_EQ(r.UnionRect(c.a, c.b), c.nonEmpty);
    EXPECT_EQ(r, c.expected);
  }
  CRect r(0, 0, 10, 10);
  // r as the second source: (-1,-1,1,1) moves its left and top to -1.
  EXPECT_TRUE(r.UnionRect(CRect(-1, -1, 1, 1), r));
  EXPECT_EQ(r, CRect(-1, -1, 10, 10));
}

TEST(GeometryTest, NormalizeRect) {
  CRect r(10, 20, 0, 5);
  r.NormalizeRect();
  EXPECT_EQ(r, CRect(0, 5, 10, 20));
  // Only top and bottom are out of order here, and only they are swapped. An ordered rect is left
  // as it is.
  CRect half(0, 20, 10, 5);
  half.NormalizeRect();
  EXPECT_EQ(half, CRect(0, 5, 10, 20));
  CRect ok(1, 2, 3, 4);
  ok.NormalizeRect();
  EXPECT_EQ(ok, CRect(1, 2, 3, 4));
}

}  // namespace
