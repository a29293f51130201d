// GDI objects behind opaque handles: brushes, pens, fonts and bitmaps live in a
// table of the layer; a handle is a number that names one of them. Handles are
// never reused, so a stale handle is simply unknown. Stock objects are shared
// and DeleteObject leaves them alone.
#pragma once

#include "platform/gdi/gdi_defs.h"
#include "platform/types.h"

// Every specific handle converts to the general one and back.
inline HGDIOBJ ToGdiObj(HBRUSH h) { return reinterpret_cast<HGDIOBJ>(h); }
inline HGDIOBJ ToGdiObj(HPEN h) { return reinterpret_cast<HGDIOBJ>(h); }
inline HGDIOBJ ToGdiObj(HFONT h) { return reinterpret_cast<HGDIOBJ>(h); }
inline HGDIOBJ ToGdiObj(HBITMAP h) { return reinterpret_cast<HGDIOBJ>(h); }
inline HGDIOBJ ToGdiObj(HGDIOBJ h) { return h; }
inline HBRUSH ToBrush(HGDIOBJ h) { return reinterpret_cast<HBRUSH>(h); }
inline HPEN ToPen(HGDIOBJ h) { return reinterpret_cast<HPEN>(h); }
inline HFONT ToFont(HGDIOBJ h) { return reinterpret_cast<HFONT>(h); }
inline HBITMAP ToBitmap(HGDIOBJ h) { return reinterpret_cast<HBITMAP>(h); }

HBRUSH CreateSolidBrush(COLORREF color);
// The brush keeps its own copy of the bitmap; the bitmap may be deleted after.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HPEN CreatePen(int style, int width, COLORREF color);
HFONT CreateFontIndirectW(const LOGFONTW* font);
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight,
                  DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                  DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCWSTR faceName);
inline HFONT CreateFontIndirect(const LOGFONTW* font) { return CreateFontIndirectW(font); }
// A black bitmap of the given size; bits, when given, are 32-bit rows of
// 0x00RRGGBB values, top row first (planes and bitsPerPixel must be 1 and 32).
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

HGDIOBJ GetStockObject(int index);
DWORD GetObjectType(HGDIOBJ object);

// Deletes a created object. Null, unknown and stock handles are ignored
// (FALSE). An object still selected into a device context stays usable there
// until it is replaced.
BOOL DeleteObject(HGDIOBJ object);
inline BOOL DeleteObject(HBRUSH h) { return DeleteObject(ToGdiObj(h)); }
inline BOOL DeleteObject(HPEN h) { return DeleteObject(ToGdiObj(h)); }
inline BOOL DeleteObject(HFONT h) { return DeleteObject(ToGdiObj(h)); }
inline BOOL DeleteObject(HBITMAP h) { return DeleteObject(ToGdiObj(h)); }

// Copies the object's record: LOGFONTW for fonts, BITMAP for bitmaps, LOGBRUSH
// for brushes, LOGPEN for pens. With a null buffer returns the size needed;
// otherwise the number of bytes written, 0 on failure.
int GetObjectW(HGDIOBJ object, int bufferSize, void* buffer);
inline int GetObjectW(HFONT h, int size, void* buffer) { return GetObjectW(ToGdiObj(h), size, buffer); }
inline int GetObjectW(HBITMAP h, int size, void* buffer) { return GetObjectW(ToGdiObj(h), size, buffer); }
inline int GetObjectW(HBRUSH h, int size, void* buffer) { return GetObjectW(ToGdiObj(h), size, buffer); }
inline int GetObjectW(HPEN h, int size, void* buffer) { return GetObjectW(ToGdiObj(h), size, buffer); }
template <class Handle>
int GetObject(Handle h, int size, void* buffer) { return GetObjectW(h, size, buffer); }
