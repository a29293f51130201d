#include "res/dialog_templates.h"

#include "platform/ui/dialog_template.h"
#include "platform/ui/messages.h"
#include "res/resource_ids.h"

namespace res {

namespace {

using platform::ui::DialogTemplate;

// The wizard: a caption-less pop-up with a border and a system menu.
const DialogTemplate kWizard{IDD_UPDATER_DIALOG, WS_POPUP | WS_BORDER | WS_SYSMENU | DS_CENTER,
                             0, 0, 416, 242, L"Arial", 10, L"", {}};

}  // namespace

void RegisterDialogTemplates() { platform::ui::RegisterDialogTemplate(kWizard); }

}  // namespace res
