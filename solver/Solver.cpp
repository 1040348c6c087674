#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>

#include "solver/StateTable.h"
#include "solver/TapMemo.h"

namespace lk::solver {

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kNoParent = 0xffffffffu;
/// Boards a search makes room for at once when its level may have that many.
constexpr uint64_t kFirstReserve = 1 << 16;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// What one tap on a board of the search leads to.
enum class Step : uint8_t { Skip, Child, Win };

/// The boards of one model: a search key is one packed board of W words.
template <int W>
class PlainBoards {
 public:
  static constexpr int kKeyWords = W;
  using Node = BoardState;

  PlainBoards(const LevelModel& model, const StateLayout& layout) : m(model), m_layout(layout) {}
  void Start(const BoardState& start, uint64_t* key) const { m_layout.Write(start, key); }
  uint64_t BoardBound() const { return m_layout.BoardBound(); }
  Node Read(const uint64_t* key) const { return m_layout.Unpack(key); }
  /// The battery slots with a charge in their lane (any other tap only spends a volt).
  uint32_t SlotsReaching(const Node& board) const {
    return m.lanesOver[board.charge[0].cell] | m.lanesOver[board.charge[1].cell];
  }
  Step Tap(const Node& board, const uint64_t* key, int slot, uint64_t* child, SolveResult& result) const {
    BoardState next = board;
    const TapResult r = ApplyTap(m, next, slot);
    ++result.tried;
    if (r.outcome == TapOutcome::Uncertain) ++result.uncertain;
    if (r.outcome == TapOutcome::Won && EveryStar(m, next)) return Step::Win;
    if (r.outcome != TapOutcome::Moved) return Step::Skip;
    // A tap that only spends a volt leaves a board no better than before: never worth a tap.
    WriteChild<W>(m_layout, next, r.events, key, child);
    return m_layout.SameButVolts(key, child, slot) ? Step::Skip : Step::Child;
  }
  size_t MemoryBytes() const { return 0; }
  void AskAhead(const uint64_t*, const uint64_t*) const {}

  const LevelModel& m;

 private:
  const StateLayout& m_layout;
};

/// The boards of the same taps played twice, by a player and in hint mode: a search key is the
/// player's board (W words) followed by hint mode's. A side that has won with every star is done
/// (its words hold kWonMark, which no packed board is: they all have their lowest bit set). Each
/// side's boards come back paired with many others: their taps are played once and remembered.
template <int W>
class HintBoards {
 public:
  static constexpr int kKeyWords = 2 * W;
  static constexpr uint64_t kWonMark = 2;
  struct Node {
    std::array<uint32_t, 2> entry{};  ///< each side's board among those remembered
    std::array<bool, 2> won{};
  };

  HintBoards(const LevelModel& player, const LevelModel& hint, const StateLayout& layout)
      : m(player), m_layout(layout), m_memo{TapMemo<W>(player, layout), TapMemo<W>(hint, layout)} {}
  void Start(const BoardState& start, uint64_t* key) const {
    m_layout.Write(start, key);
    m_layout.Write(start, key + W);
  }
  /// Each side's board, or its win.
  uint64_t BoardBound() const {
    const uint64_t side = m_layout.BoardBound() + 1;
    return side >= (1ull << 32) ? ~0ull : side * side;
  }
  Node Read(const uint64_t* key) {
    Node node;
    for (int side = 0; side < 2; ++side) {
      node.won[side] = key[side * W] == kWonMark;
      if (!node.won[side]) node.entry[side] = m_memo[side].Find(key + side * W);
    }
    return node;
  }
  uint32_t SlotsReaching(const Node& node) const {
    uint32_t slots = 0;
    for (int side = 0; side < 2; ++side)
      if (!node.won[side]) slots |= m_memo[side].Reaching(node.entry[side]);
    return slots;
  }
  /// Both sides must stay in play, or win with every star; the tap is worth taking when either
  /// side's board changes by more than a volt.
  Step Tap(const Node& node, const uint64_t* key, int slot, uint64_t* child, SolveResult& result) {
    std::array<bool, 2> won = node.won;
    bool changed = false;
    // Alike boards stay alike through a tap that no field pushes on and nothing catches: hint
    // mode then plays the very moves the player's tap made.
    const bool alike = !won[0] && !won[1] && std::equal(key, key + W, key + W);
    bool playerFieldPush = false;
    for (int side = 0; side < 2; ++side) {
      uint64_t* words = child + side * W;
      if (won[side]) {
        std::fill_n(words, W, 0);
        words[0] = kWonMark;
        continue;
      }
      if (side == 1 && alike && !playerFieldPush) {
        std::copy_n(child, W, words);
        won[1] = won[0];
        break;
      }
      const uint64_t* next = nullptr;
      const RememberedTap& tap = m_memo[side].At(node.entry[side], slot, next);
      ++result.tried;
      if (side == 0) playerFieldPush = tap.fieldPush;
      switch (tap.kind) {
        case RememberedTap::kUncertain: ++result.uncertain; return Step::Skip;
        case RememberedTap::kNotYet:
        case RememberedTap::kOut: return Step::Skip;
        case RememberedTap::kWonAll:
          won[side] = changed = true;
          std::fill_n(words, W, 0);
          words[0] = kWonMark;
          break;
        case RememberedTap::kOn:
          std::copy_n(next, W, words);
          changed = changed || tap.changes;
          break;
      }
    }
    if (won[0] && won[1]) return Step::Win;
    return changed ? Step::Child : Step::Skip;
  }
  size_t MemoryBytes() const { return m_memo[0].MemoryBytes() + m_memo[1].MemoryBytes(); }
  /// Asks the memory for what the boards two ahead are listed under, and for the entries of the
  /// boards one ahead (whose listings were asked for a board earlier); either may be null.
  void AskAhead(const uint64_t* soon, const uint64_t* next) const {
    for (int side = 0; side < 2; ++side) {
      if (soon && soon[side * W] != kWonMark) m_memo[side].PrefetchIndex(soon + side * W);
      if (next && next[side * W] != kWonMark) m_memo[side].PrefetchEntry(next + side * W);
    }
  }

  const LevelModel& m;

 private:
  const StateLayout& m_layout;
  std::array<TapMemo<W>, 2> m_memo;
};

/// Breadth-first over the keys of `Boards`, so that the first win found is a shortest one.
template <class Boards>
SolveResult Search(Boards& boards, const BoardState& start, const SolveOptions& o) {
  constexpr int K = Boards::kKeyWords;
  const LevelModel& m = boards.m;
  const Clock::time_point began = Clock::now();
  SolveResult result;
  // Room for the boards this level can have, up to the search's limit and a first share of it
  // (beyond which the table and lists double as they fill).
  const size_t reserve = static_cast<size_t>(std::min<uint64_t>({boards.BoardBound(), o.maxStates + 1, kFirstReserve}));
  StateTable<K> seen(reserve);
  // The boards in the order found: the breadth-first queue, and how each was reached.
  std::vector<uint64_t> queue;
  std::vector<uint32_t> parent;
  std::vector<uint8_t> via;
  queue.reserve(reserve * K);
  parent.reserve(reserve);
  via.reserve(reserve);
  uint32_t tappable = 0;  // the batteries that take taps, in slot order
  for (int i = 0; i < m.slotCount; ++i)
    if (m.slots[i].tappable && m.slots[i].volts != 0) tappable |= 1u << i;

  auto finish = [&](const char* failure) {
    result.states = parent.size();
    result.bytes = seen.MemoryBytes() + queue.capacity() * sizeof(uint64_t) + parent.capacity() * sizeof(uint32_t) +
                   via.capacity() + boards.MemoryBytes();
    result.seconds = SecondsSince(began);
    if (failure) result.failure = failure;
    return result;
  };
  auto add = [&](const uint64_t* key, uint64_t hash, uint32_t from, int slot) {
    if (!seen.Insert(key, hash)) return;
    for (int k = 0; k < K; ++k) queue.push_back(key[k]);
    parent.push_back(from);
    via.push_back(static_cast<uint8_t>(slot));
  };

  std::array<uint64_t, K> first{};
  boards.Start(start, first.data());
  add(first.data(), StateTable<K>::Hash(first.data()), kNoParent, 0);
  // A board's children wait until the next board's are made before they are looked up, so the
  // table's memory for them has been asked for a whole board earlier; they still go in in the
  // order found, and all of them before the search looks at the count of boards or ends.
  struct Children {
    std::array<uint64_t, K> keys[kMaxSlots];
    uint64_t hashes[kMaxSlots];
    int slots[kMaxSlots];
    int count = 0;
    uint32_t from = 0;
  } made[2];
  auto addChildren = [&](Children& children) {
    for (int c = 0; c < children.count; ++c)
      add(children.keys[c].data(), children.hashes[c], children.from, children.slots[c]);
    children.count = 0;
  };
  for (size_t head = 0;; ++head) {
    Children& children = made[head & 1];
    Children& waiting = made[(head + 1) & 1];
    if (head == parent.size()) addChildren(waiting);
    if (head == parent.size()) break;
    boards.AskAhead(head + 2 < parent.size() ? &queue[(head + 2) * K] : nullptr,
                    head + 1 < parent.size() ? &queue[(head + 1) * K] : nullptr);
    const typename Boards::Node node = boards.Read(&queue[head * K]);
    children.from = static_cast<uint32_t>(head);
    for (uint32_t left = boards.SlotsReaching(node) & tappable; left; left &= left - 1) {
      const int slot = std::countr_zero(left);
      const int at = children.count;
      const Step step = boards.Tap(node, &queue[head * K], slot, children.keys[at].data(), result);
      if (step == Step::Win) {
        addChildren(waiting);
        result.solved = true;
        result.taps.push_back(slot);
        for (uint32_t up = static_cast<uint32_t>(head); parent[up] != kNoParent; up = parent[up])
          result.taps.push_back(via[up]);
        std::reverse(result.taps.begin(), result.taps.end());
        return finish(nullptr);
      }
      if (step == Step::Skip) continue;
      children.hashes[at] = StateTable<K>::Hash(children.keys[at].data());
      seen.Prefetch(children.hashes[at]);
      children.slots[at] = slot;
      ++children.count;
    }
    addChildren(waiting);
    if ((head & 4095) == 0) {
      addChildren(children);
      if (parent.size() > o.maxStates) return finish("too many boards for the search's limit");
      if (o.maxSeconds > 0 && SecondsSince(began) > o.maxSeconds) return finish("the search ran out of time");
    }
  }
  return finish("no tap sequence wins with every star");
}

/// The board the search starts from, or the reason there is nothing to search.
std::string StartProblem(const LevelModel& m, const StateLayout& layout, BoardState& start) {
  if (!layout.Fits()) return "the board needs more than " + std::to_string(64 * kMaxWords) + " bits";
  start = InitialState(m);
  Canonicalize(m, start);
  if (!StringHolds(m, start)) return "the string is broken from the start";
  return "";
}

/// Runs the search with the key width the level's boards need.
template <template <int> class Boards, class... Models>
SolveResult SearchAtWidth(const StateLayout& layout, const BoardState& start, const SolveOptions& o,
                          const Models&... models) {
  auto at = [&]<int W>() {
    Boards<W> boards(models..., layout);
    return Search(boards, start, o);
  };
  switch (layout.Words()) {
    case 1: return at.template operator()<1>();
    case 2: return at.template operator()<2>();
    case 3: return at.template operator()<3>();
    default: return at.template operator()<4>();
  }
}

SolveResult Refused(const std::string& failure) {
  SolveResult r;
  r.failure = failure;
  return r;
}

}  // namespace

SolveResult Solve(const LevelModel& m, const SolveOptions& o) {
  const StateLayout layout(m);
  BoardState start;
  if (std::string problem = StartProblem(m, layout, start); !problem.empty()) return Refused(problem);
  return SearchAtWidth<PlainBoards>(layout, start, o, m);
}

SolveResult SolveHints(const LevelModel& m, const SolveResult& player, const SolveOptions& o) {
  if (!player.solved) return player;  // what a player cannot win, hint mode cannot either
  const LevelModel hint = HintModeModel(m);
  const Replay replay = ReplayTaps(hint, player.taps);
  if (replay.outcome == TapOutcome::Won && EveryStar(hint, replay.state)) return player;
  // The player's shortest win leans on what hint mode switches off: search the taps both ways.
  const StateLayout layout(m);
  BoardState start;
  StartProblem(m, layout, start);
  SolveOptions rest = o;
  if (o.maxSeconds > 0) rest.maxSeconds = std::max(o.maxSeconds - player.seconds, 0.1);
  SolveResult hints = SearchAtWidth<HintBoards>(layout, start, rest, m, hint);
  hints.states += player.states;
  hints.tried += player.tried;
  hints.uncertain += player.uncertain;
  hints.bytes = std::max(hints.bytes, player.bytes);
  hints.seconds += player.seconds;
  return hints;
}

HintSolve SolveForHints(const LevelModel& m, const SolveOptions& o) {
  HintSolve r;
  r.player = Solve(m, o);
  r.hints = SolveHints(m, r.player, o);
  return r;
}

Replay ReplayTaps(const LevelModel& m, const std::vector<int>& taps) {
  Replay replay;
  replay.state = InitialState(m);
  Canonicalize(m, replay.state);
  for (int slot : taps) {
    if (slot < 0 || slot >= m.slotCount) break;
    replay.last = ApplyTap(m, replay.state, slot);
    replay.events |= replay.last.events;
    ++replay.played;
    replay.outcome = replay.last.outcome == TapOutcome::Ignored ? TapOutcome::Moved : replay.last.outcome;
    if (replay.outcome != TapOutcome::Moved) break;
  }
  return replay;
}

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
  for (size_t i = 0; i + 1 < hints.size(); i += 2) taps.insert(taps.end(), std::max(0, hints[i + 1]), hints[i]);
  return taps;
}

}  // namespace lk::solver
