// The record of one firmware job: its state, the offered image and the texts
// it leaves for the status line.
#pragma once

#include "platform/cstring.h"
#include "text/text_scheme.h"

class CFirmwareJobContext {
 public:
  int m_state = 0;
  CString m_serverImagePath;
  int m_choiceCount = 0;
  CString m_dfuImagePath;
  int m_offeredMajor = 0;
  int m_offeredMinor = 0;
  int m_offeredType = 0;
  int m_offeredNumber = 0;
  // The restore panel's readiness: on the restore page ACTION is enabled only while it is 1.
  int m_restoreReady = 1;
  int m_progress = -10;
  int m_finished = 0;
  int m_failed = 0;
  CString m_messages[kUiLanguageCount];

  // Mode 3 starts a new job on the update page; any other mode (the restore
  // panel passes 4) makes the record idle and ready for a restore.
  void Reset(int mode);
};
