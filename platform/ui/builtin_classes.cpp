// Registers the standard window classes once.
#include <mutex>

#include "platform/ui/controls/registration.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

void EnsureBuiltinClasses() {
  static std::once_flag once;
  // call_once lets any thread call this: the first caller runs every registration, concurrent
  // callers wait for it to finish, and later calls return at once, so no class is registered
  // twice.
  std::call_once(once, [] {
    WindowClass plain;
    plain.name = L"Window";
    plain.proc = DefWindowProcW;
    RegisterBuiltinClass(plain);
    EnsureDialogClass();
    RegisterStaticClass();
    RegisterButtonClass();
    RegisterEditClass();
    RegisterProgressClass();
    RegisterComboBoxClass();
    RegisterListBoxClass();
    RegisterListViewClass();
    RegisterHeaderClass();
    RegisterUpDownClass();
    RegisterScrollBarClass();
    RegisterToolTipClass();
    RegisterMenuClass();
    RegisterInertClasses();
  });
}

}  // namespace platform::ui
