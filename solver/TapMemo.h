// Each battery's tap on a board, played once and remembered: the search of both boards at once
// meets every player's board (and every hint mode board) paired with a dozen others or more, and
// would otherwise play the same tap on it again each time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "solver/BoardState.h"
#include "solver/StateTable.h"
#include "solver/TapModel.h"

namespace lk::solver {

inline bool EveryStar(const LevelModel& m, const BoardState& s) { return (s.stars & m.allStars) == m.allStars; }

/// Packs the board a tap made from the packed board `before`: when the tap neither unhooked nor
/// picked up a node, the nodes' bits are those of before.
template <int W>
void WriteChild(const StateLayout& layout, const BoardState& s, uint32_t events, const uint64_t* before,
                uint64_t* words) {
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

/// The boards of one model (W words each) met so far, and the taps played on them. A board's
/// entry keeps together all a search asks of it (its lanes, its taps and the boards they lead
/// to), and the search asks for the memory of the boards it takes next ahead of time.
template <int W>
class TapMemo {
 public:
  TapMemo(const LevelModel& model, const StateLayout& layout) : m(model), m_layout(layout) { m_index.assign(1024, 0); }

  /// Asks the memory for where a board's entry is listed.
  void PrefetchIndex(const uint64_t* key) const { __builtin_prefetch(&m_index[StateTable<W>::Hash(key) & Mask()]); }
  /// Asks the memory for a board's entry, when it has one (its listing should be at hand).
  void PrefetchEntry(const uint64_t* key) const {
    const uint64_t hash = StateTable<W>::Hash(key);
    const uint64_t listed = m_index[hash & Mask()];
    if (listed >> 32 != hash >> 32) return;  // not there, or further on: a look-up will tell
    const Entry* entry = &m_entries[static_cast<uint32_t>(listed) - 1];
    __builtin_prefetch(entry);
    __builtin_prefetch(reinterpret_cast<const char*>(entry) + 64);
  }

  /// The board's entry, made when the board is new.
  uint32_t Find(const uint64_t* key) {
    if (2 * (m_entries.size() + 1) > m_index.size()) Grow();
    const uint64_t hash = StateTable<W>::Hash(key);
    const uint64_t tag = hash >> 32 << 32;
    for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const uint64_t listed = m_index[at];
      if (listed == 0) {
        m_index[at] = tag | (m_entries.size() + 1);
        return Add(key);
      }
      const uint32_t entry = static_cast<uint32_t>(listed) - 1;
      if ((listed & ~0xffffffffull) == tag && std::equal(key, key + W, m_entries[entry].key)) return entry;
    }
  }

  /// The battery slots with a charge of the entry's board in their lane.
  uint32_t Reaching(uint32_t entry) const { return m_entries[entry].reaching; }

  /// The tap on `slot` of the entry's board (played the first time it is asked for), and the
  /// board it leads to when play goes on.
  const RememberedTap& At(uint32_t entry, int slot, const uint64_t*& child) {
    Entry& e = m_entries[entry];
    if (e.taps[slot].kind == RememberedTap::kNotYet) Play(e, slot);
    child = e.children[slot];
    return e.taps[slot];
  }

  size_t MemoryBytes() const { return m_index.capacity() * sizeof(uint64_t) + m_entries.capacity() * sizeof(Entry); }

 private:
  struct alignas(64) Entry {
    uint64_t key[W];
    uint32_t reaching;
    RememberedTap taps[kMaxSlots];
    uint64_t children[kMaxSlots][W];
  };

  size_t Mask() const { return m_index.size() - 1; }

  uint32_t Add(const uint64_t* key) {
    Entry& e = m_entries.emplace_back();
    std::copy_n(key, W, e.key);
    const BoardState board = m_layout.Unpack(key);
    e.reaching = m.lanesOver[board.charge[0].cell] | m.lanesOver[board.charge[1].cell];
    return static_cast<uint32_t>(m_entries.size() - 1);
  }

  void Play(Entry& e, int slot) const {
    RememberedTap& tap = e.taps[slot];
    uint64_t* child = e.children[slot];
    BoardState board = m_layout.Unpack(e.key);
    const TapResult r = ApplyTap(m, board, slot);
    tap.fieldPush = r.events & kEventFieldPush;
    switch (r.outcome) {
      case TapOutcome::Uncertain: tap.kind = RememberedTap::kUncertain; return;
      case TapOutcome::Lost: tap.kind = RememberedTap::kOut; return;
      case TapOutcome::Won: tap.kind = EveryStar(m, board) ? RememberedTap::kWonAll : RememberedTap::kOut; return;
      case TapOutcome::Moved:
      case TapOutcome::Ignored:
        tap.kind = RememberedTap::kOn;
        WriteChild<W>(m_layout, board, r.events, e.key, child);
        tap.changes = r.outcome == TapOutcome::Moved && !m_layout.SameButVolts(e.key, child, slot);
        return;
    }
  }

  void Grow() {
    std::vector<uint64_t> old(2 * m_index.size(), 0);
    old.swap(m_index);
    for (const uint64_t listed : old) {
      if (listed == 0) continue;
      size_t at = StateTable<W>::Hash(m_entries[static_cast<uint32_t>(listed) - 1].key) & Mask();
      while (m_index[at] != 0) at = (at + 1) & Mask();
      m_index[at] = listed;
    }
  }

  const LevelModel& m;
  const StateLayout& m_layout;
  /// Open addressing over the entries: the high half of a board's hash, and its entry + 1.
  std::vector<uint64_t> m_index;
  std::vector<Entry> m_entries;
};

}  // namespace lk::solver
