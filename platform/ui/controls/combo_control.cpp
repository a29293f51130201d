#include "platform/ui/controls/registration.h"

namespace platform::ui {

void RegisterComboBoxClass() {}

}  // namespace platform::ui
