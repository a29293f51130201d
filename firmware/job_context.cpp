#include "firmware/job_context.h"

void CFirmwareJobContext::Reset(int mode) {
  if (mode == 3) {
    m_state = 1;
    m_offeredMajor = m_offeredMinor = m_offeredType = m_offeredNumber = 0;
  } else {
    m_state = 0;
    m_restoreReady = 1;
  }
  m_serverImagePath.Empty();
  m_choiceCount = 0;
  m_progress = -10;
  m_finished = 0;
  for (CString& text : m_messages) text.Empty();
}
