#include "platform/ui/controls/registration.h"

namespace platform::ui {

void RegisterInertClasses() {}

}  // namespace platform::ui
