/*
 * Registers the wizard, page, box and menu templates in that order, and returns the one string
 * resource this file holds.
 */
#include "res/dialog_templates.h"

#include "res/resource_ids.h"

namespace res {

void RegisterDialogTemplates() {
  detail::RegisterWizardTemplate();
  detail::RegisterPageTemplates();
  detail::RegisterBoxTemplates();
  detail::RegisterMenus();
}

CString LoadResourceString(unsigned id) { return id == IDS_ABOUTBOX ? CString(L"&About Updater...") : CString(); }

}  // namespace res
