// The program's dialog templates, registered with the platform at start-up.
#pragma once

namespace res {
void RegisterDialogTemplates();
}  // namespace res
