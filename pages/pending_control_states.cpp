#include "pages/pending_control_states.h"

#include <algorithm>

#include "platform/ui/window.h"

PendingControlStates::Pending* PendingControlStates::At(HWND control) {
  if (control == nullptr) return nullptr;
  const auto it =
      std::find_if(m_pending.begin(), m_pending.end(), [control](const Pending& p) { return p.control == control; });
  if (it != m_pending.end()) return &*it;
  return &m_pending.emplace_back(Pending{control, std::nullopt, std::nullopt});
}

void PendingControlStates::Show(HWND control, bool shown) {
  if (Pending* pending = At(control)) pending->shown = shown;
}

void PendingControlStates::Enable(HWND control, bool enabled) {
  if (Pending* pending = At(control)) pending->enabled = enabled;
}

// Showing, hiding, enabling or disabling a window to the state it has
// changes nothing, so an unchanged control is not repainted.
void PendingControlStates::Apply() const {
  for (const Pending& pending : m_pending) {
    if (pending.shown) ::ShowWindow(pending.control, *pending.shown ? SW_SHOW : SW_HIDE);
    if (pending.enabled) ::EnableWindow(pending.control, *pending.enabled ? TRUE : FALSE);
  }
}
