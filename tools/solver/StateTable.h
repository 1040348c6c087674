// The set of boards the search has seen: packed boards of W words in one flat array, found
// through an open-addressing table of 32-bit hash tags and indices. Nothing is allocated per
// board beyond the arrays' amortised growth.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace lk::solver {

template <int W>
class StateTable {
 public:
  static constexpr uint32_t kNone = 0xffffffffu;

  explicit StateTable(size_t capacityHint = 1 << 16) {
    size_t capacity = 1024;
    while (capacity < 2 * capacityHint) capacity *= 2;
    m_slots.assign(capacity, 0);
    m_mask = capacity - 1;
    m_keys.reserve(capacityHint * W);
  }

  size_t Size() const { return m_keys.size() / W; }
  const uint64_t* Key(uint32_t index) const { return &m_keys[static_cast<size_t>(index) * W]; }
  size_t MemoryBytes() const { return m_keys.capacity() * sizeof(uint64_t) + m_slots.size() * sizeof(uint64_t); }

  /// The index of the board, adding it when new; `added` tells which.
  uint32_t Insert(const uint64_t* key, bool& added) {
    if (2 * (Size() + 1) > m_slots.size()) Grow();
    const uint32_t tag = Hash(key);
    for (size_t at = tag & m_mask;; at = (at + 1) & m_mask) {
      uint64_t slot = m_slots[at];
      if (slot == 0) {
        const uint32_t index = static_cast<uint32_t>(Size());
        m_keys.insert(m_keys.end(), key, key + W);
        m_slots[at] = (static_cast<uint64_t>(tag) << 32) | (static_cast<uint64_t>(index) + 1);
        added = true;
        return index;
      }
      if (static_cast<uint32_t>(slot >> 32) == tag) {
        const uint32_t index = static_cast<uint32_t>(slot & 0xffffffffu) - 1;
        if (std::memcmp(Key(index), key, W * sizeof(uint64_t)) == 0) {
          added = false;
          return index;
        }
      }
    }
  }

 private:
  static uint32_t Hash(const uint64_t* key) {
    uint64_t h = 0x9e3779b97f4a7c15ull;
    for (int i = 0; i < W; ++i) {
      h ^= key[i] + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
      h *= 0xbf58476d1ce4e5b9ull;
    }
    h ^= h >> 31;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 29;
    return static_cast<uint32_t>(h >> 32);
  }

  void Grow() {
    std::vector<uint64_t> old;
    old.swap(m_slots);
    m_slots.assign(old.size() * 2, 0);
    m_mask = m_slots.size() - 1;
    for (uint64_t slot : old) {
      if (slot == 0) continue;
      size_t at = static_cast<uint32_t>(slot >> 32) & m_mask;
      while (m_slots[at] != 0) at = (at + 1) & m_mask;
      m_slots[at] = slot;
    }
  }

  std::vector<uint64_t> m_keys;
  std::vector<uint64_t> m_slots;  ///< tag << 32 | index + 1; 0 = empty
  size_t m_mask = 0;
};

}  // namespace lk::solver
