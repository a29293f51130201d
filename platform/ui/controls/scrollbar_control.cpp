#include "platform/ui/controls/registration.h"

namespace platform::ui {

void RegisterScrollBarClass() {}

}  // namespace platform::ui
