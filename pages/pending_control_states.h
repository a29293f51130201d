// What a refresh of a page or of the wizard's frame leaves its controls:
// shown or hidden, enabled or disabled. The refresh decides step by step, a
// later step overriding an earlier one; only the outcome reaches the windows,
// so a control hidden and shown again within one refresh is left alone: it
// is not repainted, and it keeps the focus.
#pragma once

#include <optional>
#include <vector>

#include "platform/types.h"

class PendingControlStates {
 public:
  // A null control is none.
  void Show(HWND control, bool shown);
  void Enable(HWND control, bool enabled);
  void Hide(HWND control) {
    Show(control, false);
    Enable(control, false);
  }
  // Each decided state onto its control, in the order the controls were
  // first named.
  void Apply() const;

 private:
  struct Pending {
    HWND control;
    std::optional<bool> shown;
    std::optional<bool> enabled;
  };
  Pending* At(HWND control);

  std::vector<Pending> m_pending;
};
