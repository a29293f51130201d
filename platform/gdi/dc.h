// CDC: a device context drawing on a platform::Surface, MFC style.
//
// A window DC is attached to a surface with AttachSurface: logical (0,0) lands
// at the given origin and nothing outside the given clip rectangle changes.
// A memory DC (CreateCompatibleDC) draws into the bitmap selected into it.
// Coordinates are whole pixels; right and bottom edges are exclusive; fills
// and lines are not antialiased, so colours come out exactly as asked.
#pragma once

#include <memory>

#include "platform/cstring.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/surface.h"
#include "platform/types.h"

class CDC {
 public:
  CDC();
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Draw on a surface: logical (0,0) is at origin (surface coordinates) and the
  // drawing is clipped to clipInSurface. Resets the state to that of a fresh DC.
  void AttachSurface(platform::Surface* surface, POINT origin, const RECT& clipInSurface);
  void DetachSurface();
  // The surface drawn on: the attached one, or a memory DC's selected bitmap.
  platform::Surface* GetSurface() const;
  // Makes this a memory DC with a 1x1 bitmap selected; the reference is unused.
  BOOL CreateCompatibleDC(CDC* reference);
  BOOL DeleteDC();
  HDC GetSafeHdc() const;
  // The CDC behind a handle; null for an unknown one.
  static CDC* FromHandle(HDC dc);

  // The viewport origin moves logical (0,0) relative to the attach origin.
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
  CPoint OffsetViewportOrg(int dx, int dy);
  CPoint GetViewportOrg() const;

  // Selection returns the object selected before (a temporary wrapper), or
  // null when the object is unknown or, for a bitmap, the DC is no memory DC.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  CGdiObject* SelectObject(CGdiObject* object);
  HGDIOBJ SelectObject(HGDIOBJ object);
  CGdiObject* SelectStockObject(int index);
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  CFont* GetCurrentFont() const;
  CBitmap* GetCurrentBitmap() const;

  // Saves objects, colours, modes, clip, origin and pen position; returns the
  // save level (1 for the first save). RestoreDC(-1) restores the last one.
  int SaveDC();
  BOOL RestoreDC(int savedDC);

  int SetBkMode(int mode);
  int GetBkMode() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;

  // Clipping, in logical coordinates; each returns the resulting region kind.
  int IntersectClipRect(int left, int top, int right, int bottom);
  int IntersectClipRect(const RECT* rect);
  int ExcludeClipRect(int left, int top, int right, int bottom);
  int ExcludeClipRect(const RECT* rect);
  int GetClipBox(RECT* rect) const;
  BOOL RectVisible(const RECT* rect) const;
  BOOL PtVisible(int x, int y) const;

  // Fills and frames. FillSolidRect, like MFC's, leaves the colour as the
  // background colour; so does Draw3dRect.
  void FillRect(const RECT* rect, CBrush* brush);
  void FillRect(const RECT* rect, HBRUSH brush);
  void FillSolidRect(const RECT* rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FrameRect(const RECT* rect, CBrush* brush);
  void FrameRect(const RECT* rect, HBRUSH brush);
  void InvertRect(const RECT* rect);
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
  // Outline with the pen, inside with the brush. The pen line lies inside the
  // rectangle; without a pen the filled area loses its right and bottom pixel.
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(const RECT* rect);
  BOOL RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
  BOOL RoundRect(const RECT* rect, POINT ellipse);
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(const RECT* rect);
  BOOL Polygon(const POINT* points, int count);
  void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  // The classic 3-D borders; with BF_ADJUST the rectangle shrinks by them.
  BOOL DrawEdge(RECT* rect, UINT edge, UINT flags);
  // Inverts every other pixel of the rectangle's outline; drawing it twice
  // restores the picture.
  void DrawFocusRect(const RECT* rect);

  // Lines with the current pen; the end point is not drawn.
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  CPoint GetCurrentPosition() const;
  // Return the colour set, or CLR_INVALID outside the clip.
  COLORREF SetPixel(int x, int y, COLORREF color);
  COLORREF SetPixel(POINT p, COLORREF color) { return SetPixel(p.x, p.y, color); }
  BOOL SetPixelV(int x, int y, COLORREF color) { return SetPixel(x, y, color) != CLR_INVALID; }
  COLORREF GetPixel(int x, int y) const;
  COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }

  // Text in the selected font and text colour; with OPAQUE the text cells are
  // filled with the background colour. count -1 means up to the NUL. Returns
  // the text height (with DT_VCENTER or DT_BOTTOM, the offset from the top of
  // the rectangle to the bottom of the text).
  int DrawText(const wchar_t* text, int count, RECT* rect, UINT format);
  int DrawText(const CString& text, RECT* rect, UINT format);
  BOOL TextOut(int x, int y, const wchar_t* text, int count);
  BOOL TextOut(int x, int y, const CString& text);
  CSize GetTextExtent(const wchar_t* text, int count) const;
  CSize GetTextExtent(const CString& text) const;
  CSize GetOutputTextExtent(const wchar_t* text, int count) const { return GetTextExtent(text, count); }
  CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
  BOOL GetTextMetrics(TEXTMETRICW* metrics) const;

  // Block transfers. BitBlt supports SRCCOPY, SRCPAINT, SRCAND, SRCINVERT and
  // the source-less PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS;
  // StretchBlt copies with the nearest pixel.
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, DWORD rop);
  // Copies every source pixel except those of the key colour.
  BOOL TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                      int sourceWidth, int sourceHeight, UINT transparentColor);

  struct Impl;  // the layer's own (dc_impl.h)

 private:
  std::unique_ptr<Impl> m_impl;
};

// Win32 forms taking device context handles.
BOOL TransparentBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, UINT transparentColor);
BOOL TransparentBlt(CDC* dest, int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, UINT transparentColor);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format);
inline int DrawText(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format) {
  return DrawTextW(dc, text, count, rect, format);
}
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
inline HGDIOBJ SelectObject(HDC dc, HFONT object) { return SelectObject(dc, ToGdiObj(object)); }
inline HGDIOBJ SelectObject(HDC dc, HBRUSH object) { return SelectObject(dc, ToGdiObj(object)); }
inline HGDIOBJ SelectObject(HDC dc, HPEN object) { return SelectObject(dc, ToGdiObj(object)); }
inline HGDIOBJ SelectObject(HDC dc, HBITMAP object) { return SelectObject(dc, ToGdiObj(object)); }
int SetBkMode(HDC dc, int mode);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);
