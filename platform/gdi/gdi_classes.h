// MFC-style wrappers of GDI objects. A wrapper owns its handle and deletes it
// when destroyed, unless it came from FromHandle: those are temporary,
// non-owning wrappers kept by the layer for as long as the handle lives.
#pragma once

#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/types.h"

class CDC;

class CGdiObject {
 public:
  CGdiObject() = default;
  virtual ~CGdiObject();
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  operator HGDIOBJ() const { return m_hObject; }
  // Takes ownership of a handle; FALSE if this wrapper already holds one.
  BOOL Attach(HGDIOBJ object);
  HGDIOBJ Detach();
  // Deletes the object held (stock objects are only let go).
  BOOL DeleteObject();
  BOOL CreateStockObject(int index);
  int GetObject(int bufferSize, void* buffer) const { return GetObjectW(m_hObject, bufferSize, buffer); }
  UINT GetObjectType() const { return ::GetObjectType(m_hObject); }

  static CGdiObject* FromHandle(HGDIOBJ object);

  HGDIOBJ m_hObject = nullptr;

 protected:
  // Replaces the held object by a newly created one; FALSE when creation failed.
  BOOL AttachCreated(HGDIOBJ created);
};

class CBitmap;

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  explicit CBrush(CBitmap* pattern) { CreatePatternBrush(pattern); }

  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreatePatternBrush(CBitmap* pattern);
  // An owned solid brush of a system colour.
  BOOL CreateSysColorBrush(int index);
  int GetLogBrush(LOGBRUSH* logBrush) const { return GetObject(sizeof(LOGBRUSH), logBrush); }
  operator HBRUSH() const { return ToBrush(m_hObject); }

  static CBrush* FromHandle(HBRUSH brush);
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

  BOOL CreatePen(int style, int width, COLORREF color);
  int GetLogPen(LOGPEN* logPen) const { return GetObject(sizeof(LOGPEN), logPen); }
  operator HPEN() const { return ToPen(m_hObject); }

  static CPen* FromHandle(HPEN pen);
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONTW* logFont);
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                  BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName);
  // pointSize is in tenths of a point; the size is taken at 96 dpi.
  BOOL CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc = nullptr);
  // As CreatePointFont: lfHeight holds tenths of a point.
  BOOL CreatePointFontIndirect(const LOGFONTW* logFont, CDC* dc = nullptr);
  int GetLogFont(LOGFONTW* logFont) const { return GetObject(sizeof(LOGFONTW), logFont); }
  operator HFONT() const { return ToFont(m_hObject); }

  static CFont* FromHandle(HFONT font);
};

class CBitmap : public CGdiObject {
 public:
  // From the bitmap registry (platform/gdi/bitmaps.h); FALSE for an unknown id.
  BOOL LoadBitmap(UINT resourceId);
  BOOL LoadBitmap(LPCWSTR resourceName);
  BOOL CreateBitmap(int width, int height, UINT planes = 1, UINT bitsPerPixel = 32, const void* bits = nullptr);
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  BOOL CreateCompatibleBitmap(int width, int height) { return CreateCompatibleBitmap(nullptr, width, height); }
  int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
  operator HBITMAP() const { return ToBitmap(m_hObject); }

  static CBitmap* FromHandle(HBITMAP bitmap);
};
