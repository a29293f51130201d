#include "platform/ui/controls/registration.h"

namespace platform::ui {

void RegisterListBoxClass() {}

}  // namespace platform::ui
