/*
 * Finds the shortest winning tap sequence by a breadth-first search over packed boards, and
 * replays or rewrites such sequences. Solve checks the starting board, then runs the search
 * compiled for the number of words a board needs. Search and replay both start from the same
 * canonical board and play each tap through ApplyTap, so a found sequence can be replayed tap by
 * tap. The hint functions convert between a plain list of taps and pairs of slot and count.
 */
#include "tools/solver/Solver.h"

#include <algorithm>
#include <chrono>

#include "tools/solver/StateTable.h"

namespace lk::solver {

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kNoParent = 0xffffffffu;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// A tap that only spends a volt leaves a board no better than before: never worth a tap.
bool OnlySpentAVolt(const BoardState& before, BoardState after, int slot) {
  // The copy gets its volt back, so the comparison covers everything but this slot's count.
  after.volts[slot] = before.volts[slot];
  return after == before;
}

// Boards are taken in order of taps spent, so the first win met is a shortest one. Board i takes W
// words of the queue from i * W, and entry i of parent and via.
template <int W>
SolveResult Search(const LevelModel& m, const StateLayout& layout, const BoardState& start, const SolveOptions& o) {
  const Clock::time_point began = Clock::now();
  SolveResult result;
  StateTable<W> seen;
  // The boards in the order found: the breadth-first queue, and how each was reached.
  std::vector<uint64_t> queue;
  std::vector<uint32_t> parent;
  std::vector<uint8_t> via;
  int slots[kMaxSlots], slotCount = 0;
  for (int i = 0; i < m.slotCount; ++i)
    if (m.slots[i].tappable && m.slots[i].volts != 0) slots[slotCount++] = i;

  auto finish = [&](const char* failure) {
    result.states = parent.size();
    result.bytes = seen.MemoryBytes() + queue.capacity() * sizeof(uint64_t) + parent.capacity() * sizeof(uint32_t) +
                   via.capacity();
    result.seconds = SecondsSince(began);
    if (failure) result.failure = failure;
    return result;
  };
  auto add = [&](const PackedState& key, uint64_t hash, uint32_t from, int slot) {
    // A board met before was reached in no more taps, so the newcomer is dropped.
    if (!seen.Insert(key.data(), hash)) return;
    queue.insert(queue.end(), key.begin(), key.begin() + W);
    parent.push_back(from);
    via.push_back(static_cast<uint8_t>(slot));
  };

  const PackedState first = layout.Pack(start);
  // The root's slot 0 is a filler: the walk back stops at kNoParent before reading it.
  add(first, StateTable<W>::Hash(first.data()), kNoParent, 0);
  PackedState children[kMaxSlots];
  uint64_t hashes[kMaxSlots];
  int childSlot[kMaxSlots];
  // The bound is read afresh each round because add lengthens the list; the loop ends when every
  // board found has been expanded.
  for (size_t head = 0; head < parent.size(); ++head) {
    PackedState key{};
    std::copy_n(&queue[head * W], W, key.begin());
    const BoardState board = layout.Unpack(key);
    int count = 0;
    for (int i = 0; i < slotCount; ++i) {
      // A battery with neither charge in its lane only spends a volt.
      const uint64_t lane = m.slots[slots[i]].lane;
      if (!((lane >> board.charge[0].cell) & 1) && !((lane >> board.charge[1].cell) & 1)) continue;
      BoardState next = board;
      const TapResult r = ApplyTap(m, next, slots[i]);
      ++result.tried;
      if (r.outcome == TapOutcome::Uncertain) ++result.uncertain;
      // A win with stars missing does not count, and the test below drops it, as it does uncertain
      // taps. The answer thus rests on sure outcomes alone.
      if (r.outcome == TapOutcome::Won && (next.stars & m.allStars) == m.allStars) {
        result.solved = true;
        // Taps are gathered from the last to the first: the sequence 3, 0, 5 is collected as 5, 0,
        // 3 and then reversed.
        result.taps.push_back(slots[i]);
        for (uint32_t at = static_cast<uint32_t>(head); parent[at] != kNoParent; at = parent[at])
          result.taps.push_back(via[at]);
        std::reverse(result.taps.begin(), result.taps.end());
        return finish(nullptr);
      }
      if (r.outcome != TapOutcome::Moved || OnlySpentAVolt(board, next, slots[i])) continue;
      layout.Write(next, children[count]);
      hashes[count] = StateTable<W>::Hash(children[count].data());
      // All children are hashed and prefetched before the first is inserted, so that the table's
      // memory can load meanwhile.
      seen.Prefetch(hashes[count]);
      childSlot[count++] = slots[i];
    }
    for (int c = 0; c < count; ++c) add(children[c], hashes[c], static_cast<uint32_t>(head), childSlot[c]);
    // Looking only every 4096 boards keeps the clock cheap. With ten slots, up to 40960 boards may
    // be added between two looks, so the cap can be overshot. A time limit of zero or less means
    // none.
    if ((head & 4095) == 0) {
      if (parent.size() > o.maxStates) return finish("too many boards for the search's limit");
      if (o.maxSeconds > 0 && SecondsSince(began) > o.maxSeconds) return finish("the search ran out of time");
    }
  }
  return finish("no tap sequence wins with every star");
}

}  // namespace

SolveResult Solve(const LevelModel& m, const SolveOptions& o) {
  const StateLayout layout(m);
  if (!layout.Fits()) {
    SolveResult r;
    r.failure = "the board needs more than " + std::to_string(64 * kMaxWords) + " bits";
    return r;
  }
  BoardState start = InitialState(m);
  // The search recognises repeated boards by their packed words, so equal boards must look equal
  // from the start.
  Canonicalize(m, start);
  if (!StringHolds(m, start)) {
    SolveResult r;
    r.failure = "the string is broken from the start";
    return r;
  }
  switch (layout.Words()) {
    case 1: return Search<1>(m, layout, start, o);
    case 2: return Search<2>(m, layout, start, o);
    case 3: return Search<3>(m, layout, start, o);
    default: return Search<4>(m, layout, start, o);
  }
}

// Stops after the first tap that wins or fails, or before a slot number that does not exist.
Replay ReplayTaps(const LevelModel& m, const std::vector<int>& taps) {
  Replay replay;
  replay.state = InitialState(m);
  Canonicalize(m, replay.state);
  for (int slot : taps) {
    if (slot < 0 || slot >= m.slotCount) break;
    replay.last = ApplyTap(m, replay.state, slot);
    replay.events |= replay.last.events;
    ++replay.played;
    // An ignored tap counts as played and the replay goes on; last still shows that it was
    // ignored.
    replay.outcome = replay.last.outcome == TapOutcome::Ignored ? TapOutcome::Moved : replay.last.outcome;
    if (replay.outcome != TapOutcome::Moved) break;
  }
  return replay;
}

// Taps one battery up to maxTaps times and returns the lowest slot that wins with every star, or
// -1.
int SingleBatteryWin(const LevelModel& m, int maxTaps) {
  for (int slot = 0; slot < m.slotCount; ++slot) {
    if (!m.slots[slot].tappable) continue;
    Replay replay = ReplayTaps(m, std::vector<int>(maxTaps, slot));
    if (replay.outcome == TapOutcome::Won && (replay.state.stars & m.allStars) == m.allStars) return slot;
  }
  return -1;
}

std::vector<int> HintPairs(const std::vector<int>& taps) {
  std::vector<int> pairs;
  for (int slot : taps) {
    // The last pair's slot stands second from the end, so a repeated tap only raises its count: 3,
    // 3, 5 becomes 3, 2, 5, 1.
    if (!pairs.empty() && pairs[pairs.size() - 2] == slot) {
      ++pairs.back();
    } else {
      pairs.push_back(slot);
      pairs.push_back(1);
    }
  }
  return pairs;
}

std::vector<int> TapsFromHints(const std::vector<int>& hints) {
  std::vector<int> taps;
  // The reverse: 3, 2, 5, 1 becomes 3, 3, 5. A slot without a count at the end is left out, and a
  // negative count adds nothing.
  for (size_t i = 0; i + 1 < hints.size(); i += 2) taps.insert(taps.end(), std::max(0, hints[i + 1]), hints[i]);
  return taps;
}

}  // namespace lk::solver
