// Basic value types of the platform layer: integer aliases, handles, colours
// and the geometry records (POINT, SIZE, RECT with their C++ wrappers).
#pragma once

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using LONG_PTR = std::intptr_t;
using ULONGLONG = std::uint64_t;
using LONGLONG = std::int64_t;
using SHORT = std::int16_t;
using ULONG = std::uint32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using ULONG_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;
using WCHAR = wchar_t;
using LPCWSTR = const wchar_t*;
using LPWSTR = wchar_t*;
using LPCTSTR = const wchar_t*;
using TCHAR = wchar_t;

#ifndef TRUE
// Defined only when no earlier header supplied TRUE, so they may be macros from elsewhere.
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
#endif

// Opaque handles. Windows and GDI objects are looked up in tables of the layer;
// a handle never points at memory the caller may touch.
struct HWND__;
// Each handle kind points to its own incomplete type, so passing an HPEN where an HBRUSH is
// expected does not compile.
struct HBRUSH__;
struct HPEN__;
struct HFONT__;
struct HBITMAP__;
struct HICON__;
struct HCURSOR__;
struct HMENU__;
struct HGDIOBJ__;
struct HDC__;
using HWND = HWND__*;
using HBRUSH = HBRUSH__*;
using HPEN = HPEN__*;
using HFONT = HFONT__*;
using HBITMAP = HBITMAP__*;
using HICON = HICON__*;
using HCURSOR = HCURSOR__*;
using HMENU = HMENU__*;
using HGDIOBJ = HGDIOBJ__*;
using HDC = HDC__*;  // carries a CDC* of the layer
using HANDLE = void*;
using HINSTANCE = void*;

// Red is the low byte and blue the third: RGB(255, 128, 0) gives 0x000080FF. Each part is masked
// to 8 bits, so RGB(256, 0, 0) gives 0.
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// Only the low 32 bits of the argument count: HIWORD takes bits 16..31.
constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr DWORD MAKELONG(WORD lo, WORD hi) { return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16); }
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return MAKELONG(lo, hi); }
// The DWORD widens without sign: where LPARAM is 64 bits, MAKELPARAM(0xFFFF, 0xFFFF) is
// 0xFFFFFFFF, not -1.
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return static_cast<LPARAM>(MAKELONG(lo, hi)); }
// Signed coordinates packed in an LPARAM, as mouse messages carry them.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp))); }
// In both getters the cast to short restores the sign: a word of 0xFFFF yields -1, so points left
// of or above the origin survive the packing.
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lp))); }

// Computes number * numerator / denominator in 64 bits and rounds halves away from zero: MulDiv(3,
// 1, 2) is 2 and MulDiv(-3, 1, 2) is -2. Returns -1 for a zero denominator or a result outside
// int.
int MulDiv(int number, int numerator, int denominator);

struct POINT {
  LONG x = 0;
  LONG y = 0;
};
struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};
// right and bottom lie outside the rectangle: PtInRect accepts x from left up to right - 1.
struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};

class CPoint : public POINT {
 public:
  CPoint() = default;
  CPoint(int ax, int ay) { x = ax; y = ay; }
  CPoint(POINT p) : POINT(p) {}
  bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
};

class CSize : public SIZE {
 public:
  CSize() = default;
  CSize(int w, int h) { cx = w; cy = h; }
  CSize(SIZE s) : SIZE(s) {}
  bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

class CRect : public RECT {
 public:
  CRect() = default;
  CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  CRect(const RECT& r) : RECT(r) {}
  // The size is added to the corner, so a negative size gives an inverted rectangle, which
  // IsRectEmpty treats as empty.
  CRect(POINT topLeft, SIZE size) {
    left = topLeft.x; top = topLeft.y; right = left + size.cx; bottom = top + size.cy;
  }

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Integer division truncates toward zero: with left -3 and right 0, x is -1.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  // A zero or negative width or height counts as empty. IsRectNull is stricter and is true only
  // when all four edges are 0, so CRect(5, 5, 5, 5) is empty but not null.
  BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
  // Moves the top-left corner to (x, y) and keeps the size.
  void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
  // Moves every side outward, so the width grows by 2 * dx: CRect(10, 10, 20, 20) inflated by 2, 2
  // becomes 8, 8, 22, 22.
  void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  void DeflateRect(int l, int t, int r, int b) { left += l; top += t; right -= r; bottom -= b; }
  // An empty overlap sets this rectangle to all zeros and returns FALSE. this may be a or b
  // itself, since the result is built before it is assigned.
  BOOL IntersectRect(const RECT& a, const RECT& b);
  // Empty inputs add nothing: with one empty, the result is the other; with both empty, all zeros
  // and FALSE.
  BOOL UnionRect(const RECT& a, const RECT& b);
  // Swaps reversed edges: CRect(20, 5, 10, 1) becomes 10, 1, 20, 5.
  void NormalizeRect();
  bool operator==(const CRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  bool operator!=(const CRect& o) const { return !(*this == o); }
};
