// The wizard window: a caption-less pop-up with a border and a system menu,
// its frame controls in z-order (the background first, painted under the rest),
// which is also the Tab order.
#include "platform/ui/common_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/messages.h"
#include "res/dialog_templates.h"
#include "res/picture_ids.h"
#include "res/resource_ids.h"

namespace res::detail {

namespace {

using platform::ui::DialogItemTemplate;

constexpr DWORD kVisible = WS_VISIBLE;
constexpr DWORD kOwnerButton = BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kPicture = SS_BITMAP;
static_assert(IDB_FLAG_ENGLISH == 203, "the language icon's template picture is the English flag");

const DialogItemTemplate kItems[] = {
    {L"Static", IDC_BACKGROUND, kVisible | kPicture, 0, 0, 417, 243},
    // Shows the English flag until the wizard sets the language's own. A Tab
    // stop, left of the "?" as it is seen. The flag stands in the middle of
    // a margin that shows its focus clear of the picture.
    {L"Static", IDC_LANGUAGE_ICON, kVisible | kPicture | SS_CENTERIMAGE | SS_NOTIFY | WS_TABSTOP, 363, 4, 13, 8,
     L"#203"},
    {L"Button", IDC_ABOUT_BUTTON, kVisible | kOwnerButton, 382, 1, 14, 13, L"?"},
    {L"Button", IDOK, kVisible | kOwnerButton, 400, 1, 14, 13, L"X"},
    {L"Static", IDC_DEVICE_NAME, kVisible | SS_LEFT, 123, 20, 249, 8, L"NO DEVICE"},
    {L"Static", IDC_DEVICE_VERSION, kVisible | SS_LEFT | SS_NOTIFY, 12, 28, 360, 8, L"RECOGNIZED"},
    {L"Static", IDC_DEVICE_PICTURE, kVisible | kPicture, 380, 18, 33, 20},
    {L"Button", IDC_PAGE_WELCOME, kVisible | kOwnerButton, 6, 38, 89, 34, L"WELCOME"},
    {L"Button", IDC_PAGE_RECOGNITION, kVisible | kOwnerButton, 6, 80, 89, 34, L"DEVICE RECOGNITION"},
    {L"Button", IDC_PAGE_UPDATE, kVisible | kOwnerButton, 6, 123, 89, 34, L"FIRMWARE UPDATE"},
    {L"Button", IDC_PAGE_RESTORE, kVisible | kOwnerButton, 6, 165, 89, 34, L"FIRMWARE RESTORE"},
    {L"Button", IDC_PAGE_SETTING, kVisible | kOwnerButton, 6, 206, 89, 34, L"DEVICE SETTING"},
    {L"Static", IDC_TAB_STRIP, kVisible, 97, 39, 317, 10},
    {L"Static", IDC_STATUS_BOX, kVisible, 97, 204, 317, 36},
    {L"Static", IDC_STATUS_LINE, kVisible | SS_LEFT, 102, 205, 311, 34},
    {L"Static", IDC_PAGE_FRAME, kVisible | kPicture, 97, 49, 317, 155},
    // The sub-page tabs overlap the frame's top edge and so lie above it: in
    // the Tab order they follow the page's own controls. The buttons under
    // the page go row by row, left to right, as they are seen.
    {L"Button", IDC_SUBPAGE_1, kOwnerButton, 259, 39, 78, 11, L""},
    {L"Button", IDC_SUBPAGE_2, kOwnerButton, 340, 39, 74, 11, L""},
    {L"msctls_progress32", IDC_PROGRESS, kVisible, 115, 156, 281, 14},
    {L"Static", IDC_PERCENT_SIGN, kVisible | SS_LEFT, 262, 172, 8, 8, L"%"},
    {L"Static", IDC_PERCENT_VALUE, kVisible | SS_RIGHT, 244, 172, 13, 8, L"0"},
    {L"Button", IDC_TO_UPDATE, kOwnerButton | WS_DISABLED, 98, 173, 114, 14, L"  <  FIRMWARE UPDATE"},
    {L"Button", IDC_TO_RESTORE, kOwnerButton | WS_DISABLED, 293, 173, 114, 14, L"FIRMWARE RESTORE  >  "},
    {L"Button", IDC_BACK, kVisible | kOwnerButton | WS_DISABLED, 98, 189, 75, 14, L"  <       BACK"},
    {L"Button", IDC_ACTION, kOwnerButton | WS_DISABLED, 210, 189, 86, 14, L"UPDATE"},
    {L"Button", IDC_NEXT, kVisible | kOwnerButton, 332, 189, 75, 14, L"NEXT        >  "},
    {L"Button", IDC_FULL_STATUS, kVisible | kOwnerButton | WS_DISABLED, 393, 231, 13, 8, L"..."},
    {L"ListBox", IDC_SUBPAGE_LIST, LBS_NOTIFY | WS_BORDER | WS_VSCROLL, 341, 49, 72, 26},
};

const platform::ui::DialogTemplate kWizard{
    IDD_UPDATER_DIALOG, WS_POPUP | WS_BORDER | WS_SYSMENU, 0, 0, 416, 242, L"Arial", 10, L"", kItems};

}  // namespace

void RegisterWizardTemplate() { platform::ui::RegisterDialogTemplate(kWizard); }

}  // namespace res::detail
