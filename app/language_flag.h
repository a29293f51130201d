// The language flag in the frame's header: a picture that opens the language
// chooser when clicked and, from the keyboard, a Tab stop that shows its
// focus as a dotted rectangle on the white margin round the flag and is
// pressed by Enter or Space, as a button is.
#pragma once

#include "platform/ui/controls.h"

class CLanguageFlag : public CStatic {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;

 private:
  // Tells the parent of a press, as a click does (STN_CLICKED).
  void Press();
  // Space presses when it is let go, as on a button: a held key presses once.
  bool m_spaceDown = false;
};
