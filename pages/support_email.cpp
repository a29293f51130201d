/*
 * Opens a mailto: link to the support address through the shell, for the desktop's default mail
 * handler.
 */
#include "pages/support_email.h"

#include "platform/cstring.h"
#include "platform/system/shell.h"
#include "platform/ui/wnd.h"
#include "text/support_contact.h"

void OpenSupportEmail(CWnd& owner) {
  const CString link = CString(L"mailto:") + kSupportEmailAddress;
  ShellExecuteW(owner.GetSafeHwnd(), nullptr, link, nullptr, nullptr, SW_SHOWNORMAL);
}
