#include "grid/config_list_ctrl.h"

void CConfigListCtrl::DeactivateActiveCell() {}
