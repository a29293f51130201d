#include "platform/ui/controls/registration.h"

namespace platform::ui {

void RegisterListViewClass() {}

}  // namespace platform::ui
