#include "solver/BoardState.h"

#include <algorithm>
#include <cstring>

namespace lk::solver {

BoardState InitialState(const LevelModel& m) {
  BoardState s;
  s.charge[0].cell = m.redStart;
  s.charge[1].cell = m.blueStart;
  const int n = static_cast<int>(m.nodes.size());
  s.first = n > 0 ? 0 : kToBlue;
  s.next.fill(kUnhooked);
  for (int i = 0; i < n; ++i) s.next[i] = static_cast<uint8_t>(i + 1 < n ? i + 1 : kToBlue);
  s.last = n > 0 ? static_cast<uint8_t>(n - 1) : kToBlue;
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

/// Writes the fields one after the other into a register, after a marker bit so that no packed
/// board is all zeros, and each word out as it fills. A field holds up to 64 bits.
class BitWriter {
 public:
  explicit BitWriter(uint64_t* p) : m_p(p) {}
  void Put(uint64_t value, int bits) {
    m_acc |= value << m_used;
    m_used += bits;
    if (m_used >= 64) {
      *m_p++ = m_acc;
      m_used -= 64;
      m_acc = m_used ? value >> (bits - m_used) : 0;
    }
  }
  /// Writes the last word begun.
  void Finish() {
    if (m_used) *m_p = m_acc;
  }

 private:
  uint64_t* m_p;
  uint64_t m_acc = 1;
  int m_used = 1;
};

class BitReader {
 public:
  explicit BitReader(const uint64_t* p) : m_p(p) {}
  uint64_t Get(int bits) {
    uint64_t v = *m_p >> m_used;
    if (m_used + bits > 64) v |= m_p[1] << (64 - m_used);
    m_used += bits;
    if (m_used >= 64) m_used -= 64, ++m_p;
    return bits == 64 ? v : v & ((1ull << bits) - 1);
  }

 private:
  const uint64_t* m_p;
  int m_used = 1;
};

/// The string's nodes as one byte each, eight to a word: its anchor in the low four bits, how
/// it is unhooked in the high four.
constexpr uint64_t kLowNibbles = 0x0f0f0f0f0f0f0f0full;

/// Byte by byte: a tap has just written the chain's bytes one at a time, and reading them back
/// a word at a time would wait for those writes to land.
void NodeBytesOf(const BoardState& s, int count, uint64_t (&bytes)[2]) {
  static_assert(kMaxNodes > 8 && kMaxNodes <= 16);
  bytes[0] = bytes[1] = 0;
  for (int i = 0; i < count; ++i) bytes[i >> 3] |= static_cast<uint64_t>(s.next[i] | s.ref[i] << 4) << 8 * (i & 7);
}

/// a * b, or the largest value when it does not fit.
uint64_t TimesSaturated(uint64_t a, uint64_t b) {
  uint64_t product;
  return __builtin_mul_overflow(a, b, &product) ? ~0ull : product;
}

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
  m_nodeBits = nodeBits;
  if (m_bulbNode >= 0) m_belowBulb = (1ull << (8 * (m_bulbNode % 8) + 4)) - 1;
  for (int i = m_nodeCount; i < kMaxNodes; ++i) m_offString[i / 8] |= static_cast<uint64_t>(kUnhooked) << (8 * (i % 8));
  m_chargeBits = m_cellBits + (m_semi ? kSemiBits : 0);
  m_headBits = 2 * m_chargeBits + 4;
  const int voltsAt = 1 + m_headBits + nodeBits;
  m_restAt = voltsAt;
  m_restBits = 3 * m_limitedCount + m_starCount + (m_cage ? 1 : 0);
  m_bits = voltsAt + m_restBits;
  m_words = (m_bits + 63) / 64;
  for (int i = 0; i < m_limitedCount; ++i)
    for (int bit = voltsAt + 3 * i; bit < voltsAt + 3 * i + 3; ++bit)
      m_voltsMask[m_limitedSlots[i]][bit / 64] |= 1ull << (bit % 64);
  // Each field's count of values: two charges, the red charge's anchor (a node or the blue
  // charge), each node's anchor (a node, the blue charge, unhooked) and how it is unhooked,
  // the volts left, the stars, the cage.
  const uint64_t nodes = static_cast<uint64_t>(m_nodeCount);
  uint64_t bound = TimesSaturated(m.cellCount, m.cellCount);
  if (m_semi) bound = TimesSaturated(bound, 1ull << (2 * kSemiBits));
  bound = TimesSaturated(bound, nodes + 1);
  for (int i = 0; i < m_nodeCount; ++i)
    bound = TimesSaturated(bound, i == m_bulbNode ? nodes + 2 : (nodes + 2) * (nodes + 1));
  for (int i = 0; i < m_limitedCount; ++i) bound = TimesSaturated(bound, m.slots[m_limitedSlots[i]].volts + 1);
  for (int i = 0; i < m_starCount + (m_cage ? 1 : 0); ++i) bound = TimesSaturated(bound, 2);
  m_bound = bound;
}

PackedState StateLayout::Pack(const BoardState& s) const {
  PackedState p{};
  Write(s, p.data());
  return p;
}

inline uint64_t StateLayout::ChargeBits(const ChargeState& c) const {
  if (!m_semi) return c.cell;
  const uint64_t passage = static_cast<uint64_t>(c.inSemi) | static_cast<uint64_t>(c.axis == 2) << 1 |
                           (static_cast<uint8_t>(c.covered) & 31ull) << 2 |
                           (static_cast<uint8_t>(c.toCover) & 31ull) << 7 | static_cast<uint64_t>(c.exit) << 12;
  return c.cell | passage << m_cellBits;
}

inline ChargeState StateLayout::ChargeOf(uint64_t bits) const {
  ChargeState c;
  c.cell = static_cast<uint8_t>(bits & ((1u << m_cellBits) - 1));
  // Outside a semiconductor every field of the passage is zero.
  if (m_semi && bits >> m_cellBits) {
    auto signed5 = [](uint64_t v) {
      return static_cast<int8_t>(v & 16 ? static_cast<int>(v) - 32 : static_cast<int>(v));
    };
    const uint64_t passage = bits >> m_cellBits;
    c.inSemi = passage & 1;
    c.axis = c.inSemi ? (passage & 2 ? 2 : 1) : 0;
    c.covered = signed5(passage >> 2 & 31);
    c.toCover = signed5(passage >> 7 & 31);
    c.exit = static_cast<uint8_t>(passage >> 12 & 63);
  }
  return c;
}

inline uint64_t StateLayout::HeadOf(const BoardState& s) const {
  return ChargeBits(s.charge[0]) | ChargeBits(s.charge[1]) << m_chargeBits |
         static_cast<uint64_t>(s.first) << 2 * m_chargeBits;
}

inline uint64_t StateLayout::RestOf(const BoardState& s) const {
  uint64_t rest = 0;
  int at = 0;
  for (int i = 0; i < m_limitedCount; ++i, at += 3) rest |= static_cast<uint64_t>(s.volts[m_limitedSlots[i]]) << at;
  rest |= static_cast<uint64_t>(s.stars) << at;
  if (m_cage) rest |= static_cast<uint64_t>(s.cageOpen) << (at + m_starCount);
  return rest;
}

// The fields go in three runs of at most 64 bits: the charges and the red charge's anchor, the
// nodes (one or two runs), and the volts, stars and cage.
void StateLayout::Write(const BoardState& s, uint64_t* words) const {
  BitWriter w(words);
  w.Put(HeadOf(s), m_headBits);
  uint64_t nodes[2];
  NodeBytesOf(s, m_nodeCount, nodes);
  // The bulb node is never unhooked: the four bits of how are left out.
  if (m_bulbNode >= 8) {
    nodes[1] = (nodes[1] & m_belowBulb) | (nodes[1] >> 4 & ~m_belowBulb);
  } else if (m_bulbNode >= 0) {
    nodes[0] = (nodes[0] & m_belowBulb) | (nodes[0] >> 4 & ~m_belowBulb) | nodes[1] << 60;
    nodes[1] >>= 4;
  }
  w.Put(nodes[0], std::min(m_nodeBits, 64));
  if (m_nodeBits > 64) w.Put(nodes[1], m_nodeBits - 64);
  if (m_restBits) w.Put(RestOf(s), m_restBits);
  w.Finish();
}

void StateLayout::WriteOver(const BoardState& s, uint64_t* words) const {
  const uint64_t headMask = ((1ull << m_headBits) - 1) << 1;
  words[0] = (words[0] & ~headMask) | HeadOf(s) << 1;
  if (m_restBits == 0) return;
  const uint64_t rest = RestOf(s), mask = (1ull << m_restBits) - 1;
  const int word = m_restAt >> 6, shift = m_restAt & 63;
  words[word] = (words[word] & ~(mask << shift)) | rest << shift;
  if (shift + m_restBits > 64) words[word + 1] = (words[word + 1] & ~(mask >> (64 - shift))) | rest >> (64 - shift);
}

BoardState StateLayout::Unpack(const uint64_t* words) const {
  BoardState s;
  BitReader r(words);
  const int chargeBits = m_chargeBits;
  const uint64_t chargeMask = (1ull << chargeBits) - 1;
  const uint64_t head = r.Get(m_headBits);
  if (m_semi) {
    s.charge[0] = ChargeOf(head & chargeMask);
    s.charge[1] = ChargeOf(head >> chargeBits & chargeMask);
  } else {
    s.charge[0].cell = static_cast<uint8_t>(head & chargeMask);
    s.charge[1].cell = static_cast<uint8_t>(head >> chargeBits & chargeMask);
  }
  s.first = static_cast<uint8_t>(head >> 2 * chargeBits);
  uint64_t bytes[2] = {r.Get(std::min(m_nodeBits, 64)), m_nodeBits > 64 ? r.Get(m_nodeBits - 64) : 0};
  if (m_bulbNode >= 8) {
    bytes[1] = (bytes[1] & m_belowBulb) | (bytes[1] & ~m_belowBulb) << 4;
  } else if (m_bulbNode >= 0) {
    bytes[1] = bytes[1] << 4 | bytes[0] >> 60;
    bytes[0] = (bytes[0] & m_belowBulb) | (bytes[0] & ~m_belowBulb) << 4;
  }
  uint64_t next[2], ref[2];
  for (int k = 0; k < 2; ++k) {
    next[k] = (bytes[k] & kLowNibbles) | m_offString[k];
    ref[k] = bytes[k] >> 4 & kLowNibbles;
  }
  std::memcpy(s.next.data(), next, kMaxNodes);
  std::memcpy(s.ref.data(), ref, kMaxNodes);
  s.last = LastNode(s);
  s.volts = m_fixedVolts;
  if (m_restBits == 0) return s;
  uint64_t rest = r.Get(m_restBits);
  for (int i = 0; i < m_limitedCount; ++i, rest >>= 3) s.volts[m_limitedSlots[i]] = static_cast<int8_t>(rest & 7);
  s.stars = static_cast<uint32_t>(rest & ((1u << m_starCount) - 1));
  s.cageOpen = m_cage && (rest >> m_starCount & 1);
  return s;
}

}  // namespace lk::solver
