/*
 * Implements the job record's text mailbox and bookkeeping: CJobMessages guards its per-language
 * texts with one mutex and ignores languages out of range, while CFirmwareJobContext resets itself
 * per mode, keeps its editions in two parallel vectors grown in blocks of 50 and parses offered
 * versions into its own fields.
 */
#include "firmware/job_context.h"

#include "model/firmware_version.h"

// --- the texts ----------------------------------------------------------------------

void CJobMessages::Set(int language, const CString& text) {
  if (language < 0 || language >= kUiLanguageCount) return;
  std::lock_guard<std::mutex> hold(m_lock);
  m_texts[language] = text;
}

void CJobMessages::SetAll(const std::function<CString(int language)>& compose) {
  // Compose runs outside the lock, so it may take time or use this mailbox, and all texts are
  // swapped in together, so a reader never sees a mix of old and new.
  CString texts[kUiLanguageCount];
  for (int language = 0; language < kUiLanguageCount; ++language) texts[language] = compose(language);
  std::lock_guard<std::mutex> hold(m_lock);
  for (int language = 0; language < kUiLanguageCount; ++language) m_texts[language] = texts[language];
}

void CJobMessages::Clear() {
  std::lock_guard<std::mutex> hold(m_lock);
  for (CString& text : m_texts) text.Empty();
}

CString CJobMessages::Get(int language) const {
  if (language < 0 || language >= kUiLanguageCount) return CString();
  std::lock_guard<std::mutex> hold(m_lock);
  return m_texts[language];
}

// Read and emptied under one lock, so each text is handed out once.
CString CJobMessages::Take(int language) {
  if (language < 0 || language >= kUiLanguageCount) return CString();
  std::lock_guard<std::mutex> hold(m_lock);
  CString text = m_texts[language];
  m_texts[language].Empty();
  return text;
}

// --- the record ---------------------------------------------------------------------

CFirmwareJobContext::CFirmwareJobContext()
    : m_choicePaths(kChoiceBlock), m_choiceLanguages(kChoiceBlock) {}

CFirmwareJobContext::~CFirmwareJobContext() { CloseProgressPopup(); }

void CFirmwareJobContext::Reset(int mode) {
  // Only mode 3 clears the offered version, and only other modes set m_restoreReady.
  if (mode == 3) {
    m_state = JOB_SERVER_CHECK;
    m_offeredMajor = m_offeredMinor = m_offeredType = m_offeredNumber = 0;
  } else {
    m_state = JOB_IDLE;
    m_restoreReady = 1;
  }
  m_serverImagePath.Empty();
  m_choiceCount = 0;
  m_progress = -10;
  m_finished = 0;
  m_messages.Clear();
  CloseProgressPopup();
}

void CFirmwareJobContext::GrowChoices() {
  m_choiceCapacity += kChoiceBlock;
  m_choicePaths.resize(static_cast<std::size_t>(m_choiceCapacity));
  m_choiceLanguages.resize(static_cast<std::size_t>(m_choiceCapacity));
}

void CFirmwareJobContext::AddFileChoice(const CString& path, const CString& language) {
  // The count goes up first: with capacity 50 and 50 editions, the next call makes the count 51,
  // grows both lists to 100 and fills slot 50.
  ++m_choiceCount;
  if (m_choiceCapacity < m_choiceCount) GrowChoices();
  const auto slot = static_cast<std::size_t>(m_choiceCount - 1);
  m_choicePaths[slot] = path;
  m_choiceLanguages[slot] = language;
}

int CFirmwareJobContext::FindLanguageCode(const CString& language) const {
  for (int i = 0; i < m_choiceCount; ++i) {
    if (m_choiceLanguages[static_cast<std::size_t>(i)].CompareNoCase(language) == 0) return i;
  }
  return -1;
}

int CFirmwareJobContext::ParseVersion(const CString& text) {
  return ParseVersion2(text, &m_offeredMajor, &m_offeredMinor);
}

int CFirmwareJobContext::ParseVersion4(const CString& text) {
  const int parsed = ::ParseVersion4(text, &m_offeredType, &m_offeredNumber, &m_offeredMajor, &m_offeredMinor);
  // A failed parse leaves all four offered fields at 0.
  if (!parsed) m_offeredType = m_offeredNumber = m_offeredMajor = m_offeredMinor = 0;
  return parsed;
}

void CFirmwareJobContext::CloseProgressPopup() {
  m_progressPopup.reset();
}

void CFirmwareJobContext::SetProduct(int productId) {
  m_productId = productId;
  m_route = UpdateRouteFor(productId);
}
