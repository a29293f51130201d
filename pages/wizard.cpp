/*
 * Finds a page's wizard two parents up. Keeps the wizard's status text for each UI language, and
 * SetStatusTexts fills them all at once.
 */
#include "pages/wizard.h"

CWizard* GetMainDialog(CWnd* page) {
  CWnd* frame = page->GetParent();
  // The result is null when the page has no parent, or when the grandparent is not a CWizard.
  return dynamic_cast<CWizard*>(frame != nullptr ? frame->GetParent() : nullptr);
}

CString CWizard::GetStatusText() const { return m_statusText[m_language]; }

void CWizard::SetStatusText(CString text, int language) {
  // An out-of-range language is ignored.
  if (language < 0 || language >= kUiLanguageCount) return;
  m_statusText[language] = text;
}

CString SetStatusTexts(CWizard& wizard, const std::function<CString(int language)>& compose) {
  for (int language = 0; language < kUiLanguageCount; ++language) wizard.SetStatusText(compose(language), language);
  return wizard.GetStatusText();
}
