// What changes on a board between two taps, and its packing into a few machine words: the two
// charges (with a semiconductor passage in progress), the string's chain and how each node would
// be unhooked, the batteries' volts, the stars picked up and the cage.
#pragma once

#include <array>
#include <cstdint>

#include "solver/LevelModel.h"

namespace lk::solver {

/// Anchors in the chain: a node index, the blue charge, or none (the node is unhooked).
constexpr uint8_t kToBlue = 14;
constexpr uint8_t kUnhooked = 15;

struct ChargeState {
  uint8_t cell = 0;  ///< the cell it stands on (inside a semiconductor: the cell it entered from)
  bool inSemi = false;
  uint8_t axis = 0;    ///< passage axis: 1 along a row, 2 along a column
  int8_t covered = 0;  ///< signed half-cell steps covered
  int8_t toCover = 0;  ///< signed half-cell steps from entry to exit
  uint8_t exit = 0;    ///< the exit cell
  constexpr bool operator==(const ChargeState&) const = default;
};

struct BoardState {
  std::array<ChargeState, 2> charge{};  ///< 0 red, 1 blue
  uint8_t first = kToBlue;              ///< the red charge's anchor
  uint8_t last = kToBlue;               ///< the last node of the string (kept with the chain, never packed)
  std::array<uint8_t, kMaxNodes> next{};
  /// How a node on the string is unhooked: 0 by the level file's cells, k + 1 by the cells
  /// towards node k, where it was last picked up from.
  std::array<uint8_t, kMaxNodes> ref{};
  std::array<int8_t, kMaxSlots> volts{};
  uint32_t stars = 0;
  bool cageOpen = false;
  constexpr bool operator==(const BoardState&) const = default;
};

/// The board as the level starts: the string in file order, every node as the file unhooks it.
BoardState InitialState(const LevelModel& model);

/// The last node of the string (the one anchored to the blue charge), or kToBlue when none,
/// found by following the chain.
uint8_t LastNode(const BoardState& s);

/// Clears what no longer matters (a finished passage, the unhook cells of nodes off the string),
/// so that boards that play alike pack alike.
void Canonicalize(const LevelModel& model, BoardState& s);

constexpr int kMaxWords = 4;
using PackedState = std::array<uint64_t, kMaxWords>;

/// The bit fields of one level's boards, only as wide as that level needs.
class StateLayout {
 public:
  explicit StateLayout(const LevelModel& model);
  int Words() const { return m_words; }
  int Bits() const { return m_bits; }
  bool Fits() const { return m_bits <= 64 * kMaxWords; }
  PackedState Pack(const BoardState& s) const;
  /// Writes the board into exactly Words() words.
  void Write(const BoardState& s, uint64_t* words) const;
  /// The same over the packed board in `words` of a board with the same string (no node was
  /// unhooked or picked up since): the nodes' bits stay, the rest is written.
  void WriteOver(const BoardState& s, uint64_t* words) const;
  BoardState Unpack(const PackedState& p) const { return Unpack(p.data()); }
  /// Reads a board from Words() words.
  BoardState Unpack(const uint64_t* words) const;
  /// The packed boards differ at most in the volts of battery slot `slot`: a tap that only
  /// spent a volt (packing is one to one, so this is the boards' own equality but for that field).
  bool SameButVolts(const uint64_t* a, const uint64_t* b, int slot) const {
    for (int i = 0; i < m_words; ++i)
      if ((a[i] ^ b[i]) & ~m_voltsMask[slot][i]) return false;
    return true;
  }
  /// How many distinct boards the fields can hold at most (saturating), a bound for the search.
  uint64_t BoardBound() const { return m_bound; }

 private:
  /// One charge's field: its cell, then its passage through a semiconductor on a board with any.
  uint64_t ChargeBits(const ChargeState& c) const;
  ChargeState ChargeOf(uint64_t bits) const;
  /// The first run of fields (the charges and the red charge's anchor) and the last (the volts
  /// of the limited batteries, the stars, the cage).
  uint64_t HeadOf(const BoardState& s) const;
  uint64_t RestOf(const BoardState& s) const;

  int m_bits = 0, m_words = 1;
  int m_chargeBits = 6, m_headBits = 16, m_restAt = 0, m_restBits = 0;
  uint64_t m_bound = 1;
  /// Per battery slot, the bits of its volts in the packed board (none for a slot of fixed volts).
  std::array<PackedState, kMaxSlots> m_voltsMask{};
  int m_cellBits = 6;
  bool m_semi = false;
  int m_nodeCount = 0;
  int m_bulbNode = -1;
  int m_nodeBits = 0;
  uint64_t m_belowBulb = 0;               ///< in the bulb node's word, the bits up to how it is unhooked
  std::array<uint64_t, 2> m_offString{};  ///< the anchors of the nodes the level has not got
  std::array<int, kMaxSlots> m_limitedSlots{};
  int m_limitedCount = 0;
  int m_starCount = 0;
  bool m_cage = false;
  std::array<int8_t, kMaxSlots> m_fixedVolts{};
};

}  // namespace lk::solver
