// The record of one firmware job: its state, the offered image and the texts
// it leaves for the status line.
#pragma once

#include "platform/cstring.h"
#include "text/text_scheme.h"

class CFirmwareJobContext {
 public:
  int m_state = 0;
  int m_resetFlag = 0;
  CString m_dfuImagePath;
  int m_choiceCount = 0;
  int m_progress = -10;
  int m_offerAvailable = 0;
  int m_finished = 0;
  CString m_messages[kUiLanguageCount];

  // Mode 3 starts a new job; any other mode makes the record idle.
  void Reset(int mode);
};
