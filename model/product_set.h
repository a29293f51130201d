// A set of 16-bit USB product ids, the product column of every per-product
// table. It is built at compile time: the ids are kept sorted, and an id out
// of range, an id written twice or a list longer than the row allows stops the
// build.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "platform/types.h"

template <std::size_t Capacity>
class ProductSet {
 public:
  static constexpr std::size_t kCapacity = Capacity;

  consteval ProductSet(std::initializer_list<int> ids) {
    for (const int id : ids) {
      if (id < 0 || id > 0xFFFF) throw "product id out of range";
      if (m_count == Capacity) throw "product list longer than its capacity";
      std::size_t at = m_count;
      while (at > 0 && m_ids[at - 1] > id) {
        m_ids[at] = m_ids[at - 1];
        --at;
      }
      if (at > 0 && m_ids[at - 1] == id) throw "product id listed twice";
      m_ids[at] = static_cast<WORD>(id);
      ++m_count;
    }
  }

  // False for any value that is not a 16-bit id, e.g. a negative number or
  // an id with bit 16 set.
  constexpr bool Contains(int id) const {
    return id >= 0 && id <= 0xFFFF && std::binary_search(begin(), end(), static_cast<WORD>(id));
  }
  constexpr std::size_t size() const { return m_count; }
  constexpr const WORD* begin() const { return m_ids; }
  constexpr const WORD* end() const { return m_ids + m_count; }

 private:
  WORD m_ids[Capacity] = {};
  std::size_t m_count = 0;
};

// True when no id appears in the product sets of two rows of a table; the
// tables use it in static_asserts so that no row shadows another. (Ids are
// unique within a row, so every id of the table appears once.)
template <class Row, std::size_t N, class Products>
consteval bool HasUniqueProducts(const Row (&rows)[N], Products Row::*products) {
  std::array<WORD, N * Products::kCapacity> ids{};
  std::size_t count = 0;
  for (const Row& row : rows) {
    for (const WORD id : row.*products) ids[count++] = id;
  }
  std::sort(ids.begin(), ids.begin() + count);
  return std::adjacent_find(ids.begin(), ids.begin() + count) == ids.begin() + count;
}
