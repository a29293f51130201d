// The colours the wizard frame draws with. The status colours are also the
// colours of the wizard's solid brushes.
#pragma once

#include "platform/types.h"

namespace frame_colors {

inline constexpr COLORREF kBlue = RGB(0, 117, 168);        // pushed page button, strip, status line
inline constexpr COLORREF kOrange = RGB(255, 142, 0);      // status line after a warning
inline constexpr COLORREF kWhite = RGB(255, 255, 255);     // backgrounds, unpushed buttons
inline constexpr COLORREF kCream = RGB(236, 236, 216);     // pushed command button, pushed "..."
inline constexpr COLORREF kLightCream = RGB(244, 244, 234);  // disabled "..."
inline constexpr COLORREF kPale = RGB(224, 224, 214);      // ACTION face, disabled pushed "..."
inline constexpr COLORREF kGrey = RGB(161, 161, 147);      // disabled text, ACTION outline
inline constexpr COLORREF kDarkGrey = RGB(141, 141, 127);  // disabled pushed text, sub-page frame
inline constexpr COLORREF kBlack = RGB(0, 0, 0);           // text

}  // namespace frame_colors
