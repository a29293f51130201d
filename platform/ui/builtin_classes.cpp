// Registers the standard window classes once.
#include <mutex>

#include "platform/ui/controls.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

void EnsureBuiltinClasses() {
  static std::once_flag once;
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
  });
}

}  // namespace platform::ui
