// Font services beyond the handle functions: how a LOGFONTW maps onto the
// installed fonts, and the character cell measure dialog layout is based on.
//
// Faces of the Windows desktop map onto metric-compatible Liberation fonts;
// other faces are asked for by name. Text falls back to WenQuanYi Micro Hei for
// Chinese, Japanese and Korean characters. Sizes are pixels at 96 dpi:
// lfHeight < 0 is the character (em) height, lfHeight > 0 the cell height
// (ascent + descent), 0 means 13 px em.
#pragma once

#include <string>

#include "platform/gdi/gdi_defs.h"
#include "platform/types.h"

namespace platform {

// The font's average character width and height the way Windows computes
// dialog base units: cx = (width of "A..Za..z" / 26 + 1) / 2, cy = tmHeight.
// Measured once per font without any window. {0,0} for an unknown handle.
SIZE GetFontCharDimensions(HFONT font);

// Starts the calling thread's font engine: it reads the system's font
// configuration in the background, so a display can open meanwhile and the
// first text measured need not wait for all of it.
void StartFontEngine();

// The installed family (UTF-8) the LOGFONTW's face name resolves to.
std::string ResolveFontFamily(const LOGFONTW& font);

// The character (em) height in pixels the LOGFONTW asks for.
int FontEmPixels(const LOGFONTW& font);

}  // namespace platform
