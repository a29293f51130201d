#include "platform/ui/controls/registration.h"

namespace platform::ui {

void RegisterUpDownClass() {}

}  // namespace platform::ui
