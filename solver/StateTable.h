// The set of boards the search has seen: packed boards of W words kept right in an open-
// addressing table, so that a look-up costs one trip to memory (and the search prefetches it).
// A packed board is never all zeros (the layout sets a marker bit), so zero marks an empty slot.
// Nothing is allocated per board beyond the table's doubling.
#pragma once

#include <cstdint>
#include <cstring>

#include "solver/ZeroedWords.h"

namespace lk::solver {

template <int W>
class StateTable {
 public:
  explicit StateTable(size_t capacityHint = 1 << 16) {
    size_t capacity = 1024;
    while (capacity < 2 * capacityHint) capacity *= 2;
    m_slots = ZeroedWords(capacity * W);
    m_mask = capacity - 1;
  }

  size_t Size() const { return m_size; }
  size_t MemoryBytes() const { return m_slots.size() * sizeof(uint64_t); }

  static uint64_t Hash(const uint64_t* key) {
    uint64_t h = 0x9e3779b97f4a7c15ull;
    for (int i = 0; i < W; ++i) {
      h ^= key[i] + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
      h *= 0xbf58476d1ce4e5b9ull;
    }
    h ^= h >> 31;
    h *= 0x94d049bb133111ebull;
    return h ^ (h >> 29);
  }

  /// Asks the memory for the slot a board with this hash starts looking at.
  void Prefetch(uint64_t hash) const { __builtin_prefetch(&m_slots[(hash & m_mask) * W]); }

  /// Adds the board; false when it was there already.
  bool Insert(const uint64_t* key, uint64_t hash) {
    if (2 * (m_size + 1) > m_mask + 1) Grow();
    for (size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
      uint64_t* slot = &m_slots[at * W];
      if (slot[0] == 0) {
        std::memcpy(slot, key, W * sizeof(uint64_t));
        ++m_size;
        return true;
      }
      if (std::memcmp(slot, key, W * sizeof(uint64_t)) == 0) return false;
    }
  }

 private:
  void Grow() {
    const ZeroedWords old = std::move(m_slots);
    const size_t capacity = 2 * (m_mask + 1);
    m_slots = ZeroedWords(capacity * W);
    m_mask = capacity - 1;
    for (size_t i = 0; i < old.size(); i += W) {
      if (old[i] == 0) continue;
      size_t at = Hash(&old[i]) & m_mask;
      while (m_slots[at * W] != 0) at = (at + 1) & m_mask;
      std::memcpy(&m_slots[at * W], &old[i], W * sizeof(uint64_t));
    }
  }

  ZeroedWords m_slots;
  size_t m_mask = 0;
  size_t m_size = 0;
};

}  // namespace lk::solver
