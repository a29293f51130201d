#include "platform/ui/controls/registration.h"

namespace platform::ui {

void RegisterToolTipClass() {}

}  // namespace platform::ui
