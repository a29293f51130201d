// A chain of product groups indexed by product: the groups that name a
// product, in the chain's order, found without walking the whole chain. A
// lookup runs for every context a page or the cross-check builds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "platform/types.h"

template <class Group>
class ProductIndex {
 public:
  explicit ProductIndex(std::span<const Group> chain) {
    std::vector<std::pair<WORD, std::size_t>> entries;
    for (std::size_t at = 0; at < chain.size(); ++at) {
      for (const WORD id : chain[at].products) entries.emplace_back(id, at);
    }
    // By product, then in the chain's order.
    std::sort(entries.begin(), entries.end());
    for (const auto& [id, at] : entries) {
      m_ids.push_back(id);
      m_groups.push_back(&chain[at]);
    }
  }

  // The groups that name the product, in the chain's order; none for an id
  // outside 16 bits.
  std::span<const Group* const> Groups(int productId) const {
    if (productId < 0 || productId > 0xFFFF) return {};
    const auto [first, last] = std::equal_range(m_ids.begin(), m_ids.end(), static_cast<WORD>(productId));
    return {m_groups.data() + (first - m_ids.begin()), static_cast<std::size_t>(last - first)};
  }

 private:
  std::vector<WORD> m_ids;
  std::vector<const Group*> m_groups;
};
