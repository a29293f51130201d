#include "pages/settings/common_row_placement.h"

#include "platform/ui/wnd.h"

namespace {
// Callers that ask for fewer rows (6.5 among them) still get rows this tall.
constexpr float kMinimumRows = 8.0f;
}  // namespace

void PlaceControlInRow(const RECT& band, float rows, int margin, float rowIndex, CWnd* control) {
  if (!control) return;
  const float r = rows < kMinimumRows ? kMinimumRows : rows;
  const float pitch = static_cast<float>(band.bottom - band.top - 2 * margin) / r;

  RECT w{};
  control->GetWindowRect(&w);
  const int height = w.bottom - w.top;
  float slack = pitch - static_cast<float>(height);
  if (slack < 0.0f) slack = 0.0f;

  // Centred in its row when the row is taller than the control, else at the
  // row's top.
  const int y = static_cast<int>(static_cast<float>(band.top + margin) + pitch * rowIndex + slack / 2.0);
  control->MoveWindow(w.left - band.left, y - band.top, w.right - w.left, height, TRUE);
}
