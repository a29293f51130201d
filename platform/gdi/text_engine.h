// Inside the drawing layer: the text engine shared by font measuring and text
// drawing. Each thread has its own pango context with fixed settings (96 dpi,
// greyscale antialiasing, full hinting, metrics rounded to whole pixels), so
// text comes out the same whatever the desktop configuration.
#pragma once

#include <string>
#include <string_view>

struct _PangoContext;

namespace platform::gdi {

_PangoContext* ThreadPangoContext();

// Appends the UTF-8 form of a wide character; invalid code points become
// U+FFFD.
void AppendUtf8(std::string& out, wchar_t c);
std::string ToUtf8(std::wstring_view text);

}  // namespace platform::gdi
