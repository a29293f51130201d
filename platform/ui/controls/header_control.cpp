#include "platform/ui/controls/registration.h"

namespace platform::ui {

void RegisterHeaderClass() {}

}  // namespace platform::ui
