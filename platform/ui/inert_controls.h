// Stand-ins for controls the program creates but never really uses: the rich
// edit box and the hosted web browser. They keep their text and paint a plain
// box; everything else they ignore.
#pragma once

#include "platform/ui/wnd.h"

class CRichEditCtrl : public CWnd {
 public:
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
};
