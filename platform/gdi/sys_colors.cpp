/*
 * Colours come from the fixed kSysColors table by linear search. GetSysColorBrush creates at most
 * one stock brush per COLOR_ index on its first request and caches the handle, so later calls
 * return the same brush. The cache and its mutex are function-local statics, so concurrent first
 * calls still register only one brush per index.
 */
#include "platform/gdi/sys_colors.h"

#include <array>
#include <memory>
#include <mutex>

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/gdi_objects.h"

namespace {

struct SysColor {
  int index;
  COLORREF color;
};

// The classic default scheme.
constexpr SysColor kSysColors[] = {
    {COLOR_SCROLLBAR, RGB(200, 200, 200)},
    {COLOR_BACKGROUND, RGB(0, 0, 0)},
    {COLOR_ACTIVECAPTION, RGB(153, 180, 209)},
    {COLOR_INACTIVECAPTION, RGB(191, 205, 219)},
    {COLOR_MENU, RGB(240, 240, 240)},
    {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWFRAME, RGB(100, 100, 100)},
    {COLOR_MENUTEXT, RGB(0, 0, 0)},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
    {COLOR_CAPTIONTEXT, RGB(0, 0, 0)},
    {COLOR_ACTIVEBORDER, RGB(180, 180, 180)},
    {COLOR_INACTIVEBORDER, RGB(244, 247, 252)},
    {COLOR_APPWORKSPACE, RGB(171, 171, 171)},
    {COLOR_HIGHLIGHT, RGB(0, 120, 215)},
    {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
    {COLOR_BTNFACE, RGB(240, 240, 240)},
    {COLOR_BTNSHADOW, RGB(160, 160, 160)},
    {COLOR_GRAYTEXT, RGB(109, 109, 109)},
    {COLOR_BTNTEXT, RGB(0, 0, 0)},
    {COLOR_INACTIVECAPTIONTEXT, RGB(0, 0, 0)},
    {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, RGB(105, 105, 105)},
    {COLOR_3DLIGHT, RGB(227, 227, 227)},
    {COLOR_INFOTEXT, RGB(0, 0, 0)},
    {COLOR_INFOBK, RGB(255, 255, 225)},
    {COLOR_HOTLIGHT, RGB(0, 102, 204)},
    {COLOR_GRADIENTACTIVECAPTION, RGB(185, 209, 234)},
    {COLOR_GRADIENTINACTIVECAPTION, RGB(215, 228, 242)},
    {COLOR_MENUHILIGHT, RGB(0, 120, 215)},
    {COLOR_MENUBAR, RGB(240, 240, 240)},
};

// One cache slot per index from 0 through COLOR_MENUBAR; the brush cache is indexed by the COLOR_
// value itself.
constexpr int kSlots = COLOR_MENUBAR + 1;

// A linear scan returns the first entry with the index, or null when the table has none.
const SysColor* FindSysColor(int index) {
  for (const SysColor& entry : kSysColors) {
    if (entry.index == index) return &entry;
  }
  return nullptr;
}

}  // namespace

DWORD GetSysColor(int index) {
  const SysColor* entry = FindSysColor(index);
  return entry ? entry->color : 0;
}

HBRUSH GetSysColorBrush(int index) {
  const SysColor* entry = FindSysColor(index);
  // An unknown index returns before the cache is touched, so only indices from the table reach the
  // array.
  if (!entry) return nullptr;
  static std::mutex mutex;
  static std::array<HBRUSH, kSlots> brushes{};
  // The lock covers both the empty-slot check and the registration, so two threads cannot create
  // two brushes for one slot.
  std::lock_guard lock(mutex);
  HBRUSH& slot = brushes[static_cast<std::size_t>(index)];
  if (!slot) {
    auto brush = std::make_shared<platform::gdi::BrushObject>();
    brush->color = entry->color;
    // Marked stock so DeleteObject leaves the shared brush alone and the cached handle stays
    // valid.
    brush->stock = true;
    slot = ToBrush(platform::gdi::RegisterObject(std::move(brush)));
  }
  return slot;
}
