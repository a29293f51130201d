// Product ids (16-bit USB product ids) and the sets of them that per-product
// decisions test. A set is a fixed-capacity list built at compile time, so the
// per-product tables read like the lists they come from and a typo (an id out
// of range, a list longer than its row allows) stops the build.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "platform/types.h"

template <std::size_t Capacity>
class ProductIdSet {
 public:
  consteval ProductIdSet(std::initializer_list<int> ids) {
    for (const int id : ids) {
      if (id < 0 || id > 0xFFFF || m_count == Capacity) throw "product id out of range or list too long";
      m_ids[m_count++] = static_cast<WORD>(id);
    }
  }

  // False for any value that is not a 16-bit id, e.g. a negative number.
  constexpr bool Contains(int id) const {
    for (std::size_t i = 0; i < m_count; ++i) {
      if (m_ids[i] == id) return true;
    }
    return false;
  }
  constexpr std::size_t size() const { return m_count; }
  constexpr const WORD* begin() const { return m_ids; }
  constexpr const WORD* end() const { return m_ids + m_count; }

 private:
  WORD m_ids[Capacity] = {};
  std::size_t m_count = 0;
};

template <std::size_t Capacity>
constexpr bool Contains(const ProductIdSet<Capacity>& set, int id) {
  return set.Contains(id);
}

// True when no id appears twice across the product lists of a table's rows;
// the tables use it in static_asserts so that no row shadows another.
template <class Row, std::size_t N, class Products>
consteval bool HasUniqueProducts(const Row (&rows)[N], Products Row::*products) {
  for (std::size_t r = 0; r < N; ++r) {
    for (const WORD id : rows[r].*products) {
      int seen = 0;
      for (std::size_t s = 0; s < N; ++s) seen += (rows[s].*products).Contains(id) ? 1 : 0;
      if (seen != 1) return false;
      int inRow = 0;
      for (const WORD other : rows[r].*products) inRow += other == id ? 1 : 0;
      if (inRow != 1) return false;
    }
  }
  return true;
}

// The product whose four-part version reads type.number.major.minor, so its
// versions compare (type, number) first.
inline constexpr int kProductTypeFirstVersion = 0x3020;

// The product whose FM radio starts in region 1 (Americas) from firmware 1.1.
inline constexpr int kProductFmRegionByFirmware = 0x4210;

// The product that has the auto-start recording switch (w19).
inline constexpr int kProductAutoStartRecording = 0x5576;

// Voice-prompt language lists without code 6 (remap A) on the w3 field ...
inline constexpr ProductIdSet<7> kLanguageRemapAW3Products{0x3310, 0x3320, 0x3330, 0x3340,
                                                           0x3341, 0x3420, 0x3430};
// ... and on the w1 and w2 fields.
inline constexpr ProductIdSet<4> kLanguageRemapAProducts{0x3340, 0x3341, 0x3420, 0x3430};

// Voice-prompt language lists whose last two entries are codes 11 and 12
// (remap B, w3 field).
inline constexpr ProductIdSet<3> kLanguageRemapBProducts{0x3170, 0x3217, 0x321D};
