// The handle table, object creation and the stock objects.
#include "platform/gdi/gdi_objects.h"

#include <array>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/sys_colors.h"

namespace platform::gdi {
namespace {

// Maps handle values to objects. Every handle is a fresh counter value, so a deleted handle never
// comes back and never names a newer object.
struct HandleTable {
  std::mutex mutex;
  std::unordered_map<std::uintptr_t, std::shared_ptr<GdiObject>> objects;
  std::uintptr_t next = 0x10000;  // small values are system colour brushes
};

// Never destroyed: objects may be released by other static destructors.
HandleTable& Table() {
  static HandleTable* table = new HandleTable;
  return *table;
}

std::uintptr_t Key(HGDIOBJ h) { return reinterpret_cast<std::uintptr_t>(h); }

}  // namespace

// Stores the handle in the object before the table takes it, so object->handle and the returned
// value always agree. The counter advances under the lock, so two threads never get the same
// handle.
HGDIOBJ RegisterObject(std::shared_ptr<GdiObject> object) {
  HandleTable& table = Table();
  std::lock_guard lock(table.mutex);
  const std::uintptr_t key = table.next++;
  object->handle = reinterpret_cast<HGDIOBJ>(key);
  table.objects.emplace(key, std::move(object));
  return reinterpret_cast<HGDIOBJ>(key);
}

// Returns a shared reference, so the caller keeps the object alive even if DeleteObject removes
// its entry in the meantime.
std::shared_ptr<GdiObject> LookupObject(HGDIOBJ handle) {
  if (!handle) return nullptr;
  HandleTable& table = Table();
  std::lock_guard lock(table.mutex);
  auto it = table.objects.find(Key(handle));
  return it == table.objects.end() ? nullptr : it->second;
}

// FromHandle's sweeps use this to find wrappers of deleted handles.
bool IsLiveObject(HGDIOBJ handle) { return LookupObject(handle) != nullptr; }

std::shared_ptr<BrushObject> LookupBrush(HBRUSH handle) {
  const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(handle);
  // Values 1 to 31 are system colour indexes plus one: 6 becomes GetSysColorBrush(5),
  // COLOR_WINDOW. Any other value is looked up as it is, and a handle of another kind gives null.
  if (key >= 1 && key <= static_cast<std::uintptr_t>(COLOR_MENUBAR) + 1) {
    handle = GetSysColorBrush(static_cast<int>(key) - 1);
  }
  return Lookup<BrushObject>(ToGdiObj(handle));
}

namespace {

std::shared_ptr<BrushObject> MakeBrush(UINT style, COLORREF color) {
  auto brush = std::make_shared<BrushObject>();
  brush->style = style;
  brush->color = color;
  return brush;
}

std::shared_ptr<PenObject> MakePen(int style, int width, COLORREF color) {
  auto pen = std::make_shared<PenObject>();
  // Only the low four style bits are kept. The width is raised to at least 1, so 0 or -3 becomes
  // 1.
  pen->style = style & PS_STYLE_MASK;
  pen->width = width < 1 ? 1 : width;
  pen->color = color;
  return pen;
}

LOGFONTW StockLogFont(LONG height, LONG weight, BYTE pitchAndFamily, const wchar_t* face) {
  LOGFONTW lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfPitchAndFamily = pitchAndFamily;
  std::wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

struct StockFontEntry {
  int index;
  LONG height;
  LONG weight;
  BYTE pitchAndFamily;
  const wchar_t* face;
};

// Heights go into lfHeight as written: negative for most entries, positive for the two System
// entries, which are also the only bold ones.
constexpr StockFontEntry kStockFonts[] = {
    {OEM_FIXED_FONT, -13, FW_NORMAL, FIXED_PITCH | FF_MODERN, L"Courier New"},
    {ANSI_FIXED_FONT, -13, FW_NORMAL, FIXED_PITCH | FF_MODERN, L"Courier New"},
    {ANSI_VAR_FONT, -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, L"MS Sans Serif"},
    {SYSTEM_FONT, 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, L"System"},
    {DEVICE_DEFAULT_FONT, 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, L"System"},
    {SYSTEM_FIXED_FONT, -13, FW_NORMAL, FIXED_PITCH | FF_MODERN, L"Courier New"},
    {DEFAULT_GUI_FONT, -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, L"MS Shell Dlg"},
};

struct StockBrushEntry {
  int index;
  UINT style;
  COLORREF color;
};

constexpr StockBrushEntry kStockBrushes[] = {
    {WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255)}, {LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192)},
    {GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128)},  {DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64)},
    {BLACK_BRUSH, BS_SOLID, RGB(0, 0, 0)},       {NULL_BRUSH, BS_NULL, RGB(0, 0, 0)},
};

struct StockPenEntry {
  int index;
  int style;
  COLORREF color;
};

constexpr StockPenEntry kStockPens[] = {
    {WHITE_PEN, PS_SOLID, RGB(255, 255, 255)},
    {BLACK_PEN, PS_SOLID, RGB(0, 0, 0)},
    {NULL_PEN, PS_NULL, RGB(0, 0, 0)},
};

// Gives 18 slots, indexes 0 to 17. No table lists 9 or 15, so those slots stay null.
constexpr int kStockSlots = DEFAULT_GUI_FONT + 1;

struct StockObjects {
  std::array<std::shared_ptr<GdiObject>, kStockSlots> objects;
  std::shared_ptr<BitmapObject> defaultBitmap;
};

// Marked as stock before registration, so DeleteObject refuses the object from the moment it has a
// handle.
void AddStock(StockObjects& stock, int index, std::shared_ptr<GdiObject> object) {
  object->stock = true;
  RegisterObject(object);
  stock.objects[static_cast<std::size_t>(index)] = std::move(object);
}

const StockObjects& Stock() {
  // Built only on the first call, by C++ once-only static initialization, and never freed.
  static const StockObjects* stock = [] {
    auto* s = new StockObjects;
    for (const StockBrushEntry& e : kStockBrushes) AddStock(*s, e.index, MakeBrush(e.style, e.color));
    for (const StockPenEntry& e : kStockPens) AddStock(*s, e.index, MakePen(e.style, 1, e.color));
    for (const StockFontEntry& e : kStockFonts) {
      AddStock(*s, e.index, std::make_shared<FontObject>(StockLogFont(e.height, e.weight, e.pitchAndFamily, e.face)));
    }
    // Registered like the others but kept outside the indexed slots, so only DefaultBitmap reaches
    // it and GetStockObject never returns it.
    s->defaultBitmap = std::make_shared<BitmapObject>(1, 1);
    s->defaultBitmap->stock = true;
    RegisterObject(s->defaultBitmap);
    return s;
  }();
  return *stock;
}

}  // namespace

std::shared_ptr<GdiObject> StockObject(int index) {
  // A negative or too large index gives null instead of reading past the array.
  if (index < 0 || index >= kStockSlots) return nullptr;
  return Stock().objects[static_cast<std::size_t>(index)];
}

std::shared_ptr<BitmapObject> DefaultBitmap() { return Stock().defaultBitmap; }

Surface& BitmapObject::Pixels() {
  // Runs once even when several threads draw at the same time; later calls only return the
  // surface.
  std::call_once(m_made, [this] {
    if (m_make) {
      Surface made = m_make();
      // Cleared after its one call so that whatever it captured is released.
      m_make = nullptr;
      // An image of the wrong size is dropped. For a bitmap declared 16 by 16, a 32 by 32 result
      // falls through to a new surface of the declared size, the same one the constructor without
      // make leads to.
      if (made.Width() == m_width && made.Height() == m_height) {
        m_surface = std::make_unique<Surface>(std::move(made));
        return;
      }
    }
    m_surface = std::make_unique<Surface>(m_width, m_height);
  });
  return *m_surface;
}

HBITMAP CreateBitmapMadeOnFirstUse(int width, int height, std::function<Surface()> make) {
  // Zero sizes are accepted; only negative ones are refused.
  if (width < 0 || height < 0) return nullptr;
  return ToBitmap(RegisterObject(std::make_shared<BitmapObject>(width, height, std::move(make))));
}

}  // namespace platform::gdi

using namespace platform::gdi;

// The mask keeps the low three bytes, so 0x01FF0000 is stored as 0x00FF0000 and GetObjectW never
// reports a top byte.
HBRUSH CreateSolidBrush(COLORREF color) { return ToBrush(RegisterObject(MakeBrush(BS_SOLID, color & 0xFFFFFF))); }

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  auto source = Lookup<BitmapObject>(ToGdiObj(bitmap));
  // A missing, non-bitmap or zero-sized bitmap gives null. Pixels() makes the bitmap's image if it
  // has not been made yet. The clone means that later drawing into the bitmap, or deleting it,
  // leaves the brush unchanged.
  if (!source || source->Width() == 0 || source->Height() == 0) return nullptr;
  auto brush = MakeBrush(BS_PATTERN, 0);
  brush->pattern = std::make_shared<const platform::Surface>(source->Pixels().Clone());
  return ToBrush(RegisterObject(std::move(brush)));
}

HPEN CreatePen(int style, int width, COLORREF color) {
  return ToPen(RegisterObject(MakePen(style, width, color & 0xFFFFFF)));
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) return nullptr;
  return ToFont(RegisterObject(std::make_shared<FontObject>(*font)));
}

// Each DWORD is narrowed to a byte, so an italic value of 0x101 is stored as 1.
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName) {
  LOGFONTW lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic);
  lf.lfUnderline = static_cast<BYTE>(underline);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  if (faceName) std::wcsncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&lf);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  // Only one plane at 32 bits per pixel is accepted.
  if (width < 0 || height < 0 || planes != 1 || bitsPerPixel != 32) return nullptr;
  auto bitmap = std::make_shared<BitmapObject>(width, height);
  // bits is read as height rows of width * 4 bytes with no padding, so 40 bytes per row for width
  // 10. Each row is copied to a surface row that starts every Stride() bytes, so the caller must
  // supply width * 4 * height bytes.
  if (bits && width > 0 && height > 0) {
    platform::Surface& s = bitmap->Pixels();
    std::uint8_t* data = s.MutableData();
    const auto* from = static_cast<const std::uint8_t*>(bits);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
      std::memcpy(data + static_cast<std::ptrdiff_t>(y) * s.Stride(), from + y * rowBytes, rowBytes);
    }
    s.MarkDirty();
  }
  return ToBitmap(RegisterObject(std::move(bitmap)));
}

// The DC is ignored; the result is a new bitmap of the given size.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (width < 0 || height < 0) return nullptr;
  return ToBitmap(RegisterObject(std::make_shared<BitmapObject>(width, height)));
}

HGDIOBJ GetStockObject(int index) {
  auto object = StockObject(index);
  // Stock objects are registered on the first call, so the returned handle is valid from then on.
  // An unknown index gives null.
  return object ? object->handle : nullptr;
}

DWORD GetObjectType(HGDIOBJ object) {
  auto found = LookupObject(object);
  if (!found) return 0;
  switch (found->kind) {
    case ObjectKind::Brush: return OBJ_BRUSH;
    case ObjectKind::Pen: return OBJ_PEN;
    case ObjectKind::Font: return OBJ_FONT;
    case ObjectKind::Bitmap: return OBJ_BITMAP;
  }
  // Reached only if kind holds a value outside the four enumerators.
  return 0;
}

BOOL DeleteObject(HGDIOBJ object) {
  if (!object) return FALSE;
  // Declared before lock, so it is destroyed after the lock_guard unlocks and the object's
  // destructor never runs with the table mutex held. An object still selected into a DC lives on
  // through the DC's reference.
  std::shared_ptr<GdiObject> released;  // destroyed outside the lock
  HandleTable& table = Table();
  std::lock_guard lock(table.mutex);
  auto it = table.objects.find(Key(object));
  // An unknown handle or a stock object gives FALSE and stays in the table.
  if (it == table.objects.end() || it->second->stock) return FALSE;
  released = std::move(it->second);
  table.objects.erase(it);
  return TRUE;
}

namespace {

template <class Record>
int CopyRecord(const Record& record, int bufferSize, void* buffer) {
  constexpr int size = static_cast<int>(sizeof(Record));
  if (!buffer) return size;
  if (bufferSize < size) return 0;
  std::memcpy(buffer, &record, sizeof(Record));
  return size;
}

}  // namespace

int GetObjectW(HGDIOBJ object, int bufferSize, void* buffer) {
  auto found = LookupObject(object);
  if (!found) return 0;
  // The record copied depends on the kind: a font's own LOGFONTW, or a BITMAP, LOGBRUSH or LOGPEN
  // built from the object's fields.
  switch (found->kind) {
    case ObjectKind::Font:
      return CopyRecord(static_cast<const FontObject&>(*found).logFont, bufferSize, buffer);
    case ObjectKind::Bitmap: {
      const auto& bitmap = static_cast<const BitmapObject&>(*found);
      BITMAP bm;
      bm.bmWidth = bitmap.Width();
      bm.bmHeight = bitmap.Height();
      bm.bmWidthBytes = bitmap.Width() * 4;
      bm.bmPlanes = 1;
      bm.bmBitsPixel = 32;
      return CopyRecord(bm, bufferSize, buffer);
    }
    case ObjectKind::Brush: {
      const auto& brush = static_cast<const BrushObject&>(*found);
      LOGBRUSH lb;
      lb.lbStyle = brush.style;
      lb.lbColor = brush.color;
      return CopyRecord(lb, bufferSize, buffer);
    }
    case ObjectKind::Pen: {
      const auto& pen = static_cast<const PenObject&>(*found);
      LOGPEN lp;
      lp.lopnStyle = static_cast<UINT>(pen.style);
      lp.lopnWidth.x = pen.width;
      lp.lopnColor = pen.color;
      return CopyRecord(lp, bufferSize, buffer);
    }
  }
  return 0;
}
