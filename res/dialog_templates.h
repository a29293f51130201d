// The program's dialog templates and menus, registered with the platform.
#pragma once

#include "platform/cstring.h"

namespace res {

// Registers every dialog template and menu; calling it again is harmless.
void RegisterDialogTemplates();

// The string resources by id; empty for an unknown id.
CString LoadResourceString(unsigned id);

namespace detail {
void RegisterWizardTemplate();
void RegisterPageTemplates();
void RegisterBoxTemplates();
void RegisterMenus();
}  // namespace detail

}  // namespace res
