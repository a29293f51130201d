// The settings grid: a list control whose cells are live controls.
#pragma once

#include "platform/ui/list_view.h"

class CConfigListCtrl : public CListCtrl {
 public:
  // Closes the active cell (an open drop-down list included); no cell stays active.
  void DeactivateActiveCell();
};
