// The wizard's context menu: one pop-up whose texts are replaced in the
// interface language each time it opens.
#include "platform/ui/menu.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"

namespace res::detail {

namespace {

using platform::ui::MenuItemTemplate;

const MenuItemTemplate kContextItems[] = {
    {MF_STRING, ID_MENU_ABOUT, L"About..."},
    {MF_SEPARATOR},
    {MF_STRING, ID_MENU_LANGUAGE, L"Manager Software Language"},
    {MF_STRING, ID_MENU_DIAGNOSTIC_LOG, L"Diagnostic Log"},
    {MF_SEPARATOR},
    {MF_STRING, ID_MENU_CLOSE, L"Close"},
};

const MenuItemTemplate kContextMenu[] = {
    {MF_POPUP, 0, L"Menu", kContextItems},
};

}  // namespace

void RegisterMenus() { platform::ui::RegisterMenuTemplate({IDR_CONTEXT_MENU, kContextMenu}); }

}  // namespace res::detail
