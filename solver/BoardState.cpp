#include "tools/solver/BoardState.h"

#include <algorithm>

namespace lk::solver {

BoardState InitialState(const LevelModel& m) {
  BoardState s;
  s.charge[0].cell = m.redStart;
  s.charge[1].cell = m.blueStart;
  const int n = static_cast<int>(m.nodes.size());
  s.first = n > 0 ? 0 : kToBlue;
  s.next.fill(kUnhooked);
  for (int i = 0; i < n; ++i) s.next[i] = static_cast<uint8_t>(i + 1 < n ? i + 1 : kToBlue);
  for (int i = 0; i < m.slotCount; ++i) s.volts[i] = m.slots[i].volts;
  // Stars lying under a charge at the start are picked up at once.
  for (size_t k = 0; k < m.stars.size(); ++k)
    for (int c = 0; c < 2; ++c)
      if (m.stars[k].cell == s.charge[c].cell && m.StarFor(static_cast<int>(k), c)) s.stars |= 1u << k;
  return s;
}

uint8_t LastNode(const BoardState& s) {
  uint8_t last = kToBlue;
  for (uint8_t e = s.first, guard = 0; e < kToBlue && guard <= kMaxNodes; e = s.next[e], ++guard) last = e;
  return last;
}

void Canonicalize(const LevelModel& m, BoardState& s) {
  for (ChargeState& c : s.charge)
    if (!c.inSemi) c.axis = 0, c.covered = 0, c.toCover = 0, c.exit = 0;
  for (size_t i = 0; i < m.nodes.size(); ++i)
    if (s.next[i] == kUnhooked || static_cast<int>(i) == m.bulbNode) s.ref[i] = 0;
}

namespace {

/// Writes the fields one after the other, after a marker bit, so that no packed board is all zeros.
class BitWriter {
 public:
  BitWriter(uint64_t* p, int words) : m_p(p) { std::fill_n(m_p, words, 0); }
  void Put(uint64_t value, int bits) {
    m_acc |= value << m_used;
    m_used += bits;
    if (m_used >= 64) {
      m_p[m_word++] = m_acc;
      m_used -= 64;
      m_acc = m_used ? value >> (bits - m_used) : 0;
    }
  }
  ~BitWriter() {
    if (m_used) m_p[m_word] = m_acc;
  }

 private:
  uint64_t* m_p;
  uint64_t m_acc = 1;
  int m_used = 1, m_word = 0;
};

class BitReader {
 public:
  explicit BitReader(const uint64_t* p) : m_p(p) {}
  uint64_t Get(int bits) {
    uint64_t v = m_p[m_word] >> m_used;
    if (m_used + bits > 64) v |= m_p[m_word + 1] << (64 - m_used);
    m_used += bits;
    if (m_used >= 64) m_used -= 64, ++m_word;
    return v & ((1ull << bits) - 1);
  }

 private:
  const uint64_t* m_p;
  int m_used = 1, m_word = 0;
};

constexpr int kSemiBits = 1 + 1 + 5 + 5 + 6;  // in, axis, covered, to cover, exit

}  // namespace

StateLayout::StateLayout(const LevelModel& m) {
  m_semi = m.hasSemiconductors;
  m_nodeCount = static_cast<int>(m.nodes.size());
  m_bulbNode = m.bulbNode;
  for (int i = 0; i < m.slotCount; ++i) {
    m_fixedVolts[i] = m.slots[i].volts;
    if (m.slots[i].tappable && m.slots[i].volts > 0) m_limitedSlots[m_limitedCount++] = i;
  }
  m_starCount = static_cast<int>(m.stars.size());
  m_cage = m.hasCage;
  // Each node's anchor, and how it is unhooked (never asked of the bulb node).
  const int nodeBits = 8 * m_nodeCount - (m_bulbNode >= 0 ? 4 : 0);
  m_bits = 1 + 2 * m_cellBits + (m_semi ? 2 * kSemiBits : 0) + 4 + nodeBits + 3 * m_limitedCount + m_starCount +
           (m_cage ? 1 : 0);
  m_words = (m_bits + 63) / 64;
}

PackedState StateLayout::Pack(const BoardState& s) const {
  PackedState p{};
  Write(s, p.data());
  return p;
}

void StateLayout::Write(const BoardState& s, uint64_t* words) const {
  BitWriter w(words, m_words);
  for (const ChargeState& c : s.charge) {
    w.Put(c.cell, m_cellBits);
    if (m_semi) {
      w.Put(c.inSemi, 1);
      w.Put(c.axis == 2, 1);
      w.Put(static_cast<uint8_t>(c.covered) & 31u, 5);
      w.Put(static_cast<uint8_t>(c.toCover) & 31u, 5);
      w.Put(c.exit, 6);
    }
  }
  w.Put(s.first, 4);
  for (int i = 0; i < m_nodeCount; ++i) {
    if (i == m_bulbNode) w.Put(s.next[i], 4);
    else w.Put(s.next[i] | s.ref[i] << 4, 8);
  }
  for (int i = 0; i < m_limitedCount; ++i) w.Put(static_cast<uint64_t>(s.volts[m_limitedSlots[i]]), 3);
  if (m_starCount) w.Put(s.stars, m_starCount);
  if (m_cage) w.Put(s.cageOpen, 1);
}

BoardState StateLayout::Unpack(const uint64_t* words) const {
  BoardState s;
  BitReader r(words);
  auto signed5 = [](uint64_t v) { return static_cast<int8_t>(v & 16 ? static_cast<int>(v) - 32 : static_cast<int>(v)); };
  for (ChargeState& c : s.charge) {
    c.cell = static_cast<uint8_t>(r.Get(m_cellBits));
    if (m_semi) {
      c.inSemi = r.Get(1);
      c.axis = r.Get(1) ? 2 : 1;
      c.covered = signed5(r.Get(5));
      c.toCover = signed5(r.Get(5));
      c.exit = static_cast<uint8_t>(r.Get(6));
      if (!c.inSemi) c.axis = 0;
    }
  }
  s.first = static_cast<uint8_t>(r.Get(4));
  s.next.fill(kUnhooked);
  for (int i = 0; i < m_nodeCount; ++i) {
    uint64_t v = r.Get(i == m_bulbNode ? 4 : 8);
    s.next[i] = static_cast<uint8_t>(v & 15);
    s.ref[i] = static_cast<uint8_t>(v >> 4);
  }
  s.volts = m_fixedVolts;
  for (int i = 0; i < m_limitedCount; ++i) s.volts[m_limitedSlots[i]] = static_cast<int8_t>(r.Get(3));
  if (m_starCount) s.stars = static_cast<uint32_t>(r.Get(m_starCount));
  if (m_cage) s.cageOpen = r.Get(1);
  return s;
}

}  // namespace lk::solver
