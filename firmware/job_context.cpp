#include "firmware/job_context.h"

void CFirmwareJobContext::Reset(int mode) {
  if (mode == 3) {
    m_state = 1;
  } else {
    m_state = 0;
    m_resetFlag = 1;
  }
  m_dfuImagePath.Empty();
  m_choiceCount = 0;
  for (CString& text : m_messages) text.Empty();
  m_progress = -10;
}
