// Arithmetic and rectangle helpers declared in types.h.
#include "platform/types.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  // Both fit comfortably: |product| <= 2^62 and |denominator| <= 2^31.
  const auto magnitude = static_cast<std::uint64_t>(std::llabs(product));
  const auto divisor = static_cast<std::uint64_t>(std::llabs(static_cast<std::int64_t>(denominator)));
  std::uint64_t quotient = magnitude / divisor;
  // Halves round away from zero.
  if (2 * (magnitude % divisor) >= divisor) ++quotient;
  const std::int64_t result = negative ? -static_cast<std::int64_t>(quotient) : static_cast<std::int64_t>(quotient);
  // A result that does not fit an int is reported as -1, as Windows does.
  if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) return -1;
  return static_cast<int>(result);
}

BOOL CRect::IntersectRect(const RECT& a, const RECT& b) {
  const CRect result(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom));
  if (result.IsRectEmpty()) {
    SetRectEmpty();
    return FALSE;
  }
  *this = result;
  return TRUE;
}

BOOL CRect::UnionRect(const RECT& a, const RECT& b) {
  const CRect first(a);
  const CRect second(b);
  // An empty rectangle adds nothing to a union.
  if (first.IsRectEmpty() && second.IsRectEmpty()) {
    SetRectEmpty();
    return FALSE;
  }
  if (first.IsRectEmpty()) {
    *this = second;
  } else if (second.IsRectEmpty()) {
    *this = first;
  } else {
    SetRect(std::min(first.left, second.left), std::min(first.top, second.top), std::max(first.right, second.right),
            std::max(first.bottom, second.bottom));
  }
  return TRUE;
}

void CRect::NormalizeRect() {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}
