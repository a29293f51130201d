// DrawFrameControl: the system's own control faces, drawn into a DC. Only
// the scroll-arrow buttons exist (the drop button of a combo box among them).
#pragma once

#include "platform/gdi/dc.h"

constexpr UINT DFC_SCROLL = 3;

constexpr UINT DFCS_SCROLLUP = 0x0000;
constexpr UINT DFCS_SCROLLDOWN = 0x0001;
constexpr UINT DFCS_SCROLLLEFT = 0x0002;
constexpr UINT DFCS_SCROLLRIGHT = 0x0003;
constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005;
constexpr UINT DFCS_INACTIVE = 0x0100;
constexpr UINT DFCS_PUSHED = 0x0200;
constexpr UINT DFCS_FLAT = 0x4000;

// A raised face with its arrow; pushed (or flat) draws it pressed, inactive
// greys the arrow. FALSE for a kind of control that is not drawn.
BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state);
