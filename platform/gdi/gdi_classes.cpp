/*
 * Wraps the drawing layer's flat GDI calls in MFC-style classes. Each Create method asks that
 * layer for a new handle and passes it to AttachCreated, which drops the wrapper's previous object
 * only after creation has succeeded. Deletion goes through Detach, so a wrapper is empty
 * afterwards whatever ::DeleteObject returns. FromHandle gives non-owning wrappers from a
 * per-class table keyed by handle, and a handle keeps the same wrapper until a sweep finds that
 * handle deleted.
 */
#include "platform/gdi/gdi_classes.h"

#include <cwchar>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/sys_colors.h"

namespace {

// The temporary wrappers FromHandle hands out, one table per wrapper class.
// Handles are never reused, so a wrapper stays valid while its handle lives;
// wrappers of deleted handles are dropped when the table has grown.
template <class Wrapper>
Wrapper* TemporaryWrapper(HGDIOBJ handle) {
  if (!handle) return nullptr;
  static std::mutex mutex;
  // Allocated and never freed, so the wrappers are never destroyed at exit and their destructors
  // never delete handles they do not own.
  static auto* wrappers = new std::unordered_map<HGDIOBJ, std::unique_ptr<Wrapper>>;
  // Sweep threshold. If a sweep leaves 10 live wrappers, the next sweep runs at 10 * 2 + 64 = 84
  // entries, so the cost of sweeping grows with the table.
  static std::size_t sweepAt = 64;
  std::lock_guard lock(mutex);
  auto it = wrappers->find(handle);
  if (it != wrappers->end()) return it->second.get();
  if (wrappers->size() >= sweepAt) {
    for (auto entry = wrappers->begin(); entry != wrappers->end();) {
      if (platform::gdi::IsLiveObject(entry->first)) {
        ++entry;
      } else {
        // Emptied before erase, so destroying the wrapper makes no ::DeleteObject call.
        entry->second->Detach();
        entry = wrappers->erase(entry);
      }
    }
    sweepAt = wrappers->size() * 2 + 64;
  }
  auto wrapper = std::make_unique<Wrapper>();
  wrapper->m_hObject = handle;
  return wrappers->emplace(handle, std::move(wrapper)).first->second.get();
}

int PointSizeToPixels(int tenthsOfPoint) {
  // Tenths of a point at 96 dpi, rounded to the nearest pixel.
  const int magnitude = tenthsOfPoint < 0 ? -tenthsOfPoint : tenthsOfPoint;
  // For 90 (9 pt) this gives (8640 + 360) / 720 = 12, and for 100 it gives 9960 / 720 = 13. The
  // sign is dropped, so the result is never negative.
  return (magnitude * 96 + 360) / 720;
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ object) {
  // A null handle is refused as well, so a successful Attach never leaves the wrapper holding
  // null.
  if (m_hObject || !object) return FALSE;
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  m_hObject = nullptr;
  return object;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detach runs first, so the wrapper lets go of the handle even when deletion fails, as it does
  // for stock objects.
  return ::DeleteObject(Detach());
}

// The wrapper holds the stock handle like an owned one. When it later deletes it, the layer
// refuses, so the stock object survives.
BOOL CGdiObject::CreateStockObject(int index) { return AttachCreated(GetStockObject(index)); }

BOOL CGdiObject::AttachCreated(HGDIOBJ created) {
  // On failure the object held before is kept untouched.
  if (!created) return FALSE;
  DeleteObject();
  m_hObject = created;
  return TRUE;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) { return TemporaryWrapper<CGdiObject>(object); }

BOOL CBrush::CreateSolidBrush(COLORREF color) { return AttachCreated(ToGdiObj(::CreateSolidBrush(color))); }

BOOL CBrush::CreatePatternBrush(CBitmap* pattern) {
  if (!pattern) return FALSE;
  // *pattern converts to its HBITMAP. The brush gets its own copy of the pixels, so the bitmap may
  // be changed or deleted afterwards.
  return AttachCreated(ToGdiObj(::CreatePatternBrush(*pattern)));
}

BOOL CBrush::CreateSysColorBrush(int index) {
  // Finds the brush object behind the system colour index and creates a fresh solid brush of its
  // colour, so the wrapper owns a brush it may delete. Returns FALSE when no brush object answers
  // to the index.
  auto known = platform::gdi::LookupBrush(GetSysColorBrush(index));
  if (!known) return FALSE;
  return AttachCreated(ToGdiObj(::CreateSolidBrush(known->color)));
}

CBrush* CBrush::FromHandle(HBRUSH brush) { return TemporaryWrapper<CBrush>(ToGdiObj(brush)); }

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  return AttachCreated(ToGdiObj(::CreatePen(style, width, color)));
}

CPen* CPen::FromHandle(HPEN pen) { return TemporaryWrapper<CPen>(ToGdiObj(pen)); }

BOOL CFont::CreateFontIndirect(const LOGFONTW* logFont) {
  return AttachCreated(ToGdiObj(::CreateFontIndirectW(logFont)));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName) {
  return AttachCreated(ToGdiObj(::CreateFontW(height, width, escapement, orientation, weight, italic, underline,
                                              strikeOut, charSet, outPrecision, clipPrecision, quality,
                                              pitchAndFamily, faceName)));
}

BOOL CFont::CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc) {
  // Every field starts at zero from LOGFONTW's initializers. lfHeight carries tenths of a point
  // until CreatePointFontIndirect converts it.
  LOGFONTW lf;
  lf.lfHeight = pointSize;
  lf.lfCharSet = DEFAULT_CHARSET;
  // At most 31 characters are copied and the last array element stays zero, so the name is always
  // terminated.
  if (faceName) std::wcsncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreatePointFontIndirect(&lf, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTW* logFont, CDC*) {
  if (!logFont) return FALSE;
  LOGFONTW lf = *logFont;
  // A negative lfHeight asks for a character height in pixels. For example, 120 tenths becomes
  // (11520 + 360) / 720 = 16, stored as -16. The DC argument is not used.
  lf.lfHeight = -PointSizeToPixels(lf.lfHeight);
  return CreateFontIndirect(&lf);
}

CFont* CFont::FromHandle(HFONT font) { return TemporaryWrapper<CFont>(ToGdiObj(font)); }

BOOL CBitmap::LoadBitmap(UINT resourceId) { return LoadBitmap(MAKEINTRESOURCEW(resourceId)); }

BOOL CBitmap::LoadBitmap(LPCWSTR resourceName) {
  // Loaded with no module instance. An integer id arrives here through MAKEINTRESOURCEW.
  return AttachCreated(ToGdiObj(::LoadBitmapW(nullptr, resourceName)));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  return AttachCreated(ToGdiObj(::CreateBitmap(width, height, planes, bitsPerPixel, bits)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
  // The DC is not consulted, so the bitmap is made the same way whatever DC is passed.
  return AttachCreated(ToGdiObj(::CreateCompatibleBitmap(nullptr, width, height)));
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return TemporaryWrapper<CBitmap>(ToGdiObj(bitmap)); }
