// Each battery's tap on a board, played once and remembered: the search of both boards at once
// meets every player's board (and every hint mode board) paired with a dozen others or more, and
// would otherwise play the same tap on it again each time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tools/solver/BoardState.h"
#include "tools/solver/StateTable.h"
#include "tools/solver/TapModel.h"

namespace lk::solver {

inline bool EveryStar(const LevelModel& m, const BoardState& s) { return (s.stars & m.allStars) == m.allStars; }

/// Packs the board a tap made from the packed board `before`: when the tap neither unhooked nor
/// picked up a node, the nodes' bits are those of before.
template <int W>
void WriteChild(const StateLayout& layout, const BoardState& s, uint32_t events, const uint64_t* before, uint64_t* words) {
  if (events & (kEventUnhook | kEventPickUp)) return layout.Write(s, words);
  std::copy_n(before, W, words);
  layout.WriteOver(s, words);
}

/// What one tap did to a board, as far as a search needs it.
struct RememberedTap {
  enum Kind : uint8_t {
    kNotYet,     ///< not played yet
    kUncertain,  ///< the model cannot tell
    kOut,        ///< lost, or won without every star
    kWonAll,     ///< won with every star
    kOn,         ///< the board is at rest and play goes on (the tap may have been ignored)
  };
  Kind kind = kNotYet;
  bool fieldPush = false;  ///< a like field pushed a charge
  bool changes = false;    ///< kOn: the board changed by more than a volt
};

/// The boards of one model (W words each) met so far, and the taps played on them.
template <int W>
class TapMemo {
 public:
  TapMemo(const LevelModel& model, const StateLayout& layout)
      : m(model), m_layout(layout), m_slotCount(model.slotCount), m_stride(W * (1 + model.slotCount)) {
    m_index.assign(1024, kEmpty);
  }

  /// The board's entry, made when the board is new.
  uint32_t Find(const uint64_t* key) {
    if (2 * (m_count + 1) > m_index.size()) Grow();
    const size_t mask = m_index.size() - 1;
    for (size_t at = StateTable<W>::Hash(key) & mask;; at = (at + 1) & mask) {
      const uint32_t entry = m_index[at];
      if (entry == kEmpty) return m_index[at] = Add(key);
      if (std::memcmp(&m_words[entry * m_stride], key, W * sizeof(uint64_t)) == 0) return entry;
    }
  }

  /// The battery slots with a charge of the entry's board in their lane.
  uint32_t Reaching(uint32_t entry) const { return m_reaching[entry]; }

  /// The tap on `slot` of the entry's board (played the first time it is asked for), and the
  /// board it leads to when play goes on.
  const RememberedTap& At(uint32_t entry, int slot, const uint64_t*& child) {
    RememberedTap& tap = m_taps[entry * m_slotCount + slot];
    uint64_t* words = &m_words[entry * m_stride + W * (1 + slot)];
    if (tap.kind == RememberedTap::kNotYet) Play(&m_words[entry * m_stride], slot, tap, words);
    child = words;
    return tap;
  }

  size_t MemoryBytes() const {
    return m_index.capacity() * sizeof(uint32_t) + m_words.capacity() * sizeof(uint64_t) +
           m_taps.capacity() * sizeof(RememberedTap) + m_reaching.capacity() * sizeof(uint32_t);
  }

 private:
  static constexpr uint32_t kEmpty = 0xffffffffu;

  uint32_t Add(const uint64_t* key) {
    const uint32_t entry = static_cast<uint32_t>(m_count++);
    m_words.resize(m_words.size() + m_stride, 0);
    std::copy_n(key, W, &m_words[entry * m_stride]);
    m_taps.resize(m_taps.size() + m_slotCount);
    const BoardState board = m_layout.Unpack(key);
    m_reaching.push_back(m.lanesOver[board.charge[0].cell] | m.lanesOver[board.charge[1].cell]);
    return entry;
  }

  void Play(const uint64_t* key, int slot, RememberedTap& tap, uint64_t* child) const {
    BoardState board = m_layout.Unpack(key);
    const TapResult r = ApplyTap(m, board, slot);
    tap.fieldPush = r.events & kEventFieldPush;
    switch (r.outcome) {
      case TapOutcome::Uncertain: tap.kind = RememberedTap::kUncertain; return;
      case TapOutcome::Lost: tap.kind = RememberedTap::kOut; return;
      case TapOutcome::Won: tap.kind = EveryStar(m, board) ? RememberedTap::kWonAll : RememberedTap::kOut; return;
      case TapOutcome::Moved:
      case TapOutcome::Ignored:
        tap.kind = RememberedTap::kOn;
        WriteChild<W>(m_layout, board, r.events, key, child);
        tap.changes = r.outcome == TapOutcome::Moved && !m_layout.SameButVolts(key, child, slot);
        return;
    }
  }

  void Grow() {
    m_index.assign(2 * m_index.size(), kEmpty);
    const size_t mask = m_index.size() - 1;
    for (uint32_t entry = 0; entry < m_count; ++entry) {
      size_t at = StateTable<W>::Hash(&m_words[entry * m_stride]) & mask;
      while (m_index[at] != kEmpty) at = (at + 1) & mask;
      m_index[at] = entry;
    }
  }

  const LevelModel& m;
  const StateLayout& m_layout;
  int m_slotCount;
  size_t m_stride;  ///< words per entry: the board, then the board each slot's tap leads to
  size_t m_count = 0;
  std::vector<uint32_t> m_index;  ///< open addressing over the entries' boards
  std::vector<uint64_t> m_words;
  std::vector<RememberedTap> m_taps;
  std::vector<uint32_t> m_reaching;
};

}  // namespace lk::solver
