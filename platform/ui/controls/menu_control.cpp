#include "platform/ui/controls/registration.h"

namespace platform::ui {

void RegisterMenuClass() {}

}  // namespace platform::ui
