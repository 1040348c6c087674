#include "solver/TapModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "board/Rules.h"

namespace lk::solver {

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// Frames (1/60 s) at which the charges' routines reach their steps, counted from the tap: a
// half-cell step 0.2 s, a one-cell move or bump 0.3 s, translator legs 0.22 s and bender legs
// 0.2 s, each leg of a ride a frame longer than its time. Only their order matters here.
constexpr int kSemiStepEnd = FramesOf(SEMI_STEP_SECONDS);
constexpr int kMoveEnd = FramesOf(CHARGE_MOVE_SECONDS);
constexpr int kTranslatorMid = FramesOf(TRANSLATOR_LEG_SECONDS) + 1, kTranslatorEnd = 2 * kTranslatorMid;
constexpr int kBenderFirst = 12, kBenderMid = 25, kBenderEnd = 37;
/// A star is surely picked up when a charge spends longer than this within its reach: the checks
/// run every third or fourth frame.
constexpr float kSureFrames = 4.0f;
constexpr float kForever = 1e9f;
/// How many pushes of like fields in a row the model follows before it calls the charge held.
constexpr int kMaxPushes = 8;

struct Leg {
  Point a, b;
  float t0, t1;
  bool eased;       ///< a move eased in and out (a push, a single conductor, a field's push)
  bool area;        ///< the field's push of a move cut short: the charge may be anywhere in (corner, a, b)
  bool unit;        ///< an eased move between neighbouring cells
  uint8_t endCell;  ///< the cell it ends on (a unit move)
  Point corner;
};

enum class StopKind : uint8_t { Mid, End, CutShort, BumpEnd };

/// A moment in a charge's move when the board looks at it: the cell of a ride's corner (the
/// charge takes that cell, may pick up and unhook), the end of a move, the end a field's push
/// cut short (which must not matter), or the end of a bump (the charge stayed; only the win is
/// tested).
struct Stop {
  float time;
  StopKind kind;
  uint8_t cell;
  int8_t dr, dc;  ///< Mid: the step towards the ride's target, for the unhook test
};

constexpr int kMaxLegs = 4 + kMaxPushes;
constexpr int kMaxStops = 2 + kMaxPushes;

/// A charge's move: set up by Reset before a tap resolves it (most taps never need one).
struct Plan {
  float endTime;  ///< the charge moves until then (-1: it did not move at all)
  Leg legs[kMaxLegs];
  int legCount;
  Stop stops[kMaxStops];
  int stopCount;
  bool pushed;
  void Reset() { endTime = -1, legCount = 0, stopCount = 0, pushed = false; }
  void AddLeg(Point a, Point b, float t0, float t1, bool eased, uint8_t unitEnd = kNoCell) {
    legs[legCount++] = {a, b, t0, t1, eased, false, unitEnd != kNoCell, unitEnd, {}};
  }
  void AddStop(float time, StopKind kind, uint8_t cell, int dr = 0, int dc = 0) {
    stops[stopCount++] = {time, kind, cell, static_cast<int8_t>(dr), static_cast<int8_t>(dc)};
  }
};

/// Inverse of the move's easing s = t^2 (3 - 2t).
float Unease(float s) { return 0.5f - std::sin(std::asin(std::clamp(1 - 2 * s, -1.0f, 1.0f)) / 3); }

/// The time interval a leg spends within reach of a star; false when it never comes that close.
bool StarInterval(const Leg& leg, Point star, float& from, float& to) {
  const float dx = leg.b.x - leg.a.x, dy = leg.b.y - leg.a.y, ex = leg.a.x - star.x, ey = leg.a.y - star.y;
  const float A = dx * dx + dy * dy, B = 2 * (ex * dx + ey * dy),
              C = ex * ex + ey * ey - COLLECTABLE_COLLISION_DIST * COLLECTABLE_COLLISION_DIST;
  float u0, u1;
  if (A == 0) {
    if (C >= 0) return false;
    u0 = 0, u1 = 1;
  } else {
    float disc = B * B - 4 * A * C;
    if (disc <= 0) return false;
    float root = std::sqrt(disc);
    u0 = std::max(0.0f, (-B - root) / (2 * A));
    u1 = std::min(1.0f, (-B + root) / (2 * A));
    if (u0 >= u1) return false;
  }
  if (leg.eased) u0 = Unease(u0), u1 = Unease(u1);
  from = leg.t0 + (leg.t1 - leg.t0) * u0;
  to = leg.t0 + (leg.t1 - leg.t0) * u1;
  return true;
}

class Tap {
 public:
  Tap(const LevelModel& model, BoardState& state) : m(model), s(state) {}

  TapResult Run(int slot) {
    const Slot& b = m.slots[slot];
    if (!b.tappable || s.volts[slot] == 0) return r;
    if (s.volts[slot] > 0) --s.volts[slot], r.events |= kEventSpentVolt;
    r.outcome = TapOutcome::Moved;
    const UnitStepRule* rules[2] = {&m.unitSteps[0][s.charge[0].cell][slot], &m.unitSteps[1][s.charge[1].cell][slot]};
    const UnitStep steps[2] = {rules[0]->step[s.cageOpen], rules[1]->step[s.cageOpen]};
    if (!s.charge[0].inSemi && !s.charge[1].inSemi && steps[0] != UnitStep::Other && steps[1] != UnitStep::Other) {
      PlayUnitSteps(steps, {rules[0]->to, rules[1]->to});
      return r;
    }
    m_plan[0].Reset(), m_plan[1].Reset();
    for (int c = 0; c < 2 && r.outcome == TapOutcome::Moved; ++c) Resolve(c, b);
    if (r.outcome != TapOutcome::Moved) return r;
    if (!CheckCatches() || !CheckLooseTiming()) return r;
    Play();
    return r;
  }

 private:
  /// The commonest tap: each charge bumps, makes a plain one-cell move or stays. It is what the
  /// whole tap would do with such moves: the string lets go where the charges set off (red's
  /// side first), every moment falls at the end of the moves, red's before blue's, and only the
  /// stars on the cells moved onto can be picked up.
  void PlayUnitSteps(const UnitStep (&steps)[2], const std::array<uint8_t, 2>& to) {
    for (int c = 0; c < 2; ++c) {
      if (steps[c] == UnitStep::Bump) r.events |= kEventBump;
      if (steps[c] == UnitStep::Move) Disconnect(c, s.charge[c].cell, RowOf(to[c]), ColOf(to[c]));
    }
    bool won = false;
    for (int c = 0; c < 2 && !won; ++c) {
      if (steps[c] == UnitStep::Outside) continue;
      ChargeState& x = s.charge[c];
      if (steps[c] == UnitStep::Move) {
        if (StretchedAt(c, x.cell) || StretchedAt(c, to[c])) return Lose(LossCause::String, c);
        x.cell = to[c];
        Reconnect(c, x.cell);
        if (m.hasCage && !s.cageOpen && x.cell == m.buttonCell) s.cageOpen = true, r.events |= kEventCageOpen;
      }
      // Red's move ends as blue's does: the win is tested once blue's has ended too.
      if ((c == 1 || steps[1] == UnitStep::Outside) && United(m, s)) won = true;
      if (StretchedAt(c, x.cell)) return Lose(LossCause::String, c);
    }
    if (const uint32_t waiting = m.allStars & ~s.stars) {
      uint32_t picked = 0;
      for (int c = 0; c < 2; ++c)
        if (steps[c] == UnitStep::Move) picked |= m.starsAt[to[c]] & m.starsFor[c] & waiting;
      if (picked) s.stars |= picked, r.events |= kEventStar;
    }
    if (won) r.outcome = TapOutcome::Won;
  }

  void Uncertain(const char* why) {
    if (r.outcome == TapOutcome::Moved) r.outcome = TapOutcome::Uncertain, r.why = why;
  }
  void Lose(LossCause cause, int charge) {
    if (r.outcome == TapOutcome::Moved) r.outcome = TapOutcome::Lost, r.cause = cause, r.chargeLost = charge + 1;
  }

  Point SemiPoint(const ChargeState& x, int covered) const {
    Point p = CentreOf(x.cell);
    return x.axis == 1 ? Point{p.x + covered, p.y} : Point{p.x, p.y - covered};
  }

  bool CageAllows(int c, int cell) const {
    if (!m.hasCage || s.cageOpen) return true;
    bool cage = (m.cageCells >> cell) & 1;
    return c + 1 == m.cagedColor ? cage : !cage;
  }

  /// A charge coming to rest somewhere other than by a plain push: a like field there would push
  /// it from a stale cell, which the model does not follow.
  void RestAfterRide(int c, Point p, Plan& plan) {
    for (int i = 0; i < plan.legCount; ++i)
      if (PathNearLikeField(m, c, plan.legs[i].a, plan.legs[i].b)) return Uncertain("a like field acts during a ride");
    if (RestAt(m, c, p) >= kRestPushed) Uncertain("a like field acts after a ride");
  }

  // --- The push resolution, charge by charge (red first) ---
  void Resolve(int c, const Slot& b) {
    ChargeState& x = s.charge[c];
    Plan& plan = m_plan[c];
    if (x.inSemi && b.dir != x.axis) return;  // inside a semiconductor only its own axis drives it
    if (!((b.lane >> x.cell) & 1)) return;
    const int push = b.color == c + 1 ? b.away : -b.away;
    const int dr = b.dir == 2 ? push : 0, dc = b.dir == 1 ? push : 0;
    if (x.inSemi) return SemiStep(c, push);
    const int row = RowOf(x.cell), col = ColOf(x.cell), tr = row + dr, tc = col + dc;
    const int t = m.OnBoard(tr, tc) ? CellIndex(tr, tc) : -1;
    if (t < 0 || ((m.blocked >> t) & 1) || ((m.loneCells[c + 1] >> t) & 1) || !CageAllows(c, t))
      return Bump(plan, x.cell);
    const Transport& tp = m.transport[t];
    // A single conductor whose far cell is off the board bumps the charge like the edge itself.
    if (tp.conductor == Conductor::Single && !m.OnBoard(tr + dr, tc + dc)) return Bump(plan, x.cell);
    Disconnect(c, x.cell, tr, tc);
    const Point from = CentreOf(x.cell);
    switch (tp.conductor) {
      case Conductor::Single: {
        const uint8_t far = static_cast<uint8_t>(CellIndex(tr + dr, tc + dc));
        plan.endTime = kMoveEnd;
        plan.AddLeg(from, CentreOf(far), 0, kMoveEnd, true);
        plan.AddStop(kMoveEnd, StopKind::End, far);
        r.events |= kEventConductorSingle;
        return RestAfterRide(c, CentreOf(far), plan);
      }
      case Conductor::Translator:
      case Conductor::Bender: return Ride(c, t, tp);
      case Conductor::Blocker: r.events |= kEventConductorBlocked; return Bump(plan, x.cell);
      case Conductor::None: break;
    }
    switch (tp.semiconductor) {
      case Semiconductor::Blocker: r.events |= kEventSemiconductorBlocked; return;  // the push is spent
      case Semiconductor::Translator:
        if (b.dir != tp.semiconductorDir) {
          r.events |= kEventSemiconductorBlocked;
          return;
        }
        return EnterSemiconductor(c, b.dir, push, tp.exitRow, tp.exitCol);
      case Semiconductor::Single: return EnterSemiconductor(c, b.dir, push, tr + dr, tc + dc);
      case Semiconductor::None: break;
    }
    PlainMove(c, static_cast<uint8_t>(t), dr, dc);
  }

  void Bump(Plan& plan, uint8_t cell) {
    plan.endTime = kMoveEnd;
    plan.AddStop(kMoveEnd, StopKind::BumpEnd, cell);
    r.events |= kEventBump;
  }

  void PlainMove(int c, uint8_t t, int dr, int dc) {
    Plan& plan = m_plan[c];
    const uint8_t start = s.charge[c].cell;
    plan.endTime = kMoveEnd;
    plan.AddLeg(CentreOf(start), CentreOf(t), 0, kMoveEnd, true, t);
    m_stepDir[c] = dc == 1 ? 0 : dc == -1 ? 1 : dr == 1 ? 2 : 3;
    switch (m.rest[c][t]) {
      case kRestFree:
      case kRestDeadly: plan.AddStop(kMoveEnd, StopKind::End, t); return;
      case kRestUncertain: return Uncertain("a like field may or may not push the charge");
      default: break;
    }
    // A like field catches the charge on its way in and pushes it on from the cell it was heading
    // for; whether the move got there first is a matter of frames, so that end must not matter.
    plan.pushed = true;
    plan.legs[0].unit = false;  // it may never reach its end cell
    r.events |= kEventFieldPush;
    plan.AddStop(kMoveEnd, StopKind::CutShort, t);
    uint8_t at = t;
    float time = kMoveEnd;
    for (int i = 0; i < kMaxPushes; ++i) {
      uint8_t to = m.pushedTo[c][at];
      const bool unit = i > 0 && DistanceSq(CentreOf(at), CentreOf(to)) == CELL_SPACING * CELL_SPACING;
      Leg leg{CentreOf(at), CentreOf(to), time, time + kMoveEnd, true, i == 0, unit, to, CentreOf(start)};
      plan.legs[plan.legCount++] = leg;
      time += kMoveEnd;
      plan.endTime = time;
      plan.AddStop(time, StopKind::End, to);  // a field's push: its time is only an estimate
      at = to;
      if (m.rest[c][at] == kRestPushed) continue;
      if (m.rest[c][at] == kRestUncertain) Uncertain("a like field may or may not push the charge");
      return;
    }
    Uncertain("like fields push the charge round and round");
  }

  void Ride(int c, int t, const Transport& tp) {
    Plan& plan = m_plan[c];
    ChargeState& x = s.charge[c];
    if (!m.OnBoard(tp.targetRow, tp.targetCol) ||
        (tp.conductor == Conductor::Bender && !m.OnBoard(tp.benderRow, tp.benderCol)))
      return Uncertain("a conductor ride ends off the board");
    const uint8_t target = static_cast<uint8_t>(CellIndex(tp.targetRow, tp.targetCol));
    const Point from = CentreOf(x.cell), on = CentreOf(t), to = CentreOf(target);
    if (tp.conductor == Conductor::Translator) {
      // The ride looks at the string before it sets off, and again on the translator's cell.
      const int r2 = Sign(tp.targetRow - RowOf(t)), c2 = Sign(tp.targetCol - ColOf(t));
      Reconnect(c, x.cell);
      Disconnect(c, x.cell, RowOf(t) + r2, ColOf(t) + c2);
      plan.AddLeg(from, on, 0, kTranslatorMid, false);
      plan.AddLeg(on, to, kTranslatorMid, kTranslatorEnd, false);
      plan.AddStop(kTranslatorMid, StopKind::Mid, static_cast<uint8_t>(t), r2, c2);
      plan.AddStop(kTranslatorEnd, StopKind::End, target);
      plan.endTime = kTranslatorEnd;
      r.events |= kEventTranslator;
    } else {
      const uint8_t corner = static_cast<uint8_t>(CellIndex(tp.benderRow, tp.benderCol));
      const int r2 = Sign(tp.targetRow - tp.benderRow), c2 = Sign(tp.targetCol - tp.benderCol);
      plan.AddLeg(from, on, 0, kBenderFirst, false);
      plan.AddLeg(on, CentreOf(corner), kBenderFirst, kBenderMid, false);
      plan.AddLeg(CentreOf(corner), to, kBenderMid, kBenderEnd, false);
      plan.AddStop(kBenderMid, StopKind::Mid, corner, r2, c2);
      plan.AddStop(kBenderEnd, StopKind::End, target);
      plan.endTime = kBenderEnd;
      r.events |= kEventBender;
    }
    RestAfterRide(c, to, plan);
  }

  void EnterSemiconductor(int c, int axis, int push, int exitRow, int exitCol) {
    ChargeState& x = s.charge[c];
    if (!m.OnBoard(exitRow, exitCol)) return Uncertain("a semiconductor lets the charge out off the board");
    const int row = RowOf(x.cell), col = ColOf(x.cell);
    const int toCover = axis == 1 ? 2 * (exitCol - col) : 2 * (exitRow - row);
    // Steps along the push's line only: an exit off that line, or behind the charge, would send
    // the half-cell steps astray.
    if ((axis == 1 ? exitRow != row : exitCol != col) || toCover == 0 || Sign(toCover) != push)
      return Uncertain("a semiconductor's exit is off the line of the push");
    x.inSemi = true;
    x.axis = static_cast<uint8_t>(axis);
    x.toCover = static_cast<int8_t>(toCover);
    x.exit = static_cast<uint8_t>(CellIndex(exitRow, exitCol));
    x.covered = 0;
    SemiStep(c, push);
  }

  void SemiStep(int c, int push) {
    ChargeState& x = s.charge[c];
    Plan& plan = m_plan[c];
    const Point from = SemiPoint(x, x.covered);
    x.covered = static_cast<int8_t>(x.covered + push);
    const Point to = SemiPoint(x, x.covered);
    plan.endTime = kSemiStepEnd;
    plan.AddLeg(from, to, 0, kSemiStepEnd, false);
    r.events |= kEventSemiconductorStep;
    if (x.covered == x.toCover || x.covered == 0) {
      if (x.covered == x.toCover) x.cell = x.exit;
      x = ChargeState{x.cell};  // out: nothing of the passage is left
      plan.AddStop(kSemiStepEnd, StopKind::End, x.cell);
    }
    RestAfterRide(c, to, plan);
  }

  // --- The string ---
  bool Unhooks(uint8_t n, bool red, int row, int col) const {
    DisconnectCells d;
    if (s.ref[n] == 0) {
      const NodeInfo& node = m.nodes[n];
      d.row1 = red ? node.redRow : node.blueRow;
      d.col1 = red ? node.redCol : node.blueCol;
    } else {
      d = m.towards[n][s.ref[n] - 1];
    }
    return (d.row1 == row && d.col1 == col) || (d.diagonal && d.row2 == row && d.col2 == col);
  }

  /// A charge standing on its own end node of the string steps off towards the target cell.
  void Disconnect(int c, uint8_t cell, int row, int col) {
    const uint8_t n = m.nodeAt[cell];
    if (n != kNoCell && n != m.bulbNode && n == Anchor(c) && Unhooks(n, c == 0, row, col)) Unhook(c, n);
  }
  void Unhook(int c, uint8_t n) {
    if (c == 0) {
      s.first = s.next[n];
      if (s.first == kToBlue) s.last = kToBlue;
    } else if (s.first == n) {
      s.first = s.last = kToBlue;
    } else {
      for (size_t p = 0; p < m.nodes.size(); ++p)
        if (s.next[p] == n) s.next[p] = kToBlue, s.last = static_cast<uint8_t>(p);
    }
    s.next[n] = kUnhooked;
    s.ref[n] = 0;
    r.events |= kEventUnhook;
  }

  /// A charge ending on an unhooked node's cell takes the node back on as its neighbour.
  void Reconnect(int c, uint8_t cell) {
    const uint8_t n = m.nodeAt[cell];
    if (n == kNoCell || s.next[n] != kUnhooked) return;
    if (c == 0) {
      const uint8_t old = s.first;
      s.next[n] = old;
      s.first = n;
      s.ref[n] = static_cast<uint8_t>(old < kToBlue ? old + 1 : 0);
      if (old == kToBlue) s.last = n;
    } else {
      const uint8_t last = s.last;
      if (last == kToBlue) {
        s.first = n;
        s.ref[n] = 0;
      } else {
        s.next[last] = n;
        s.ref[n] = static_cast<uint8_t>(last + 1);
      }
      s.next[n] = kToBlue;
      s.last = n;
    }
    r.events |= kEventPickUp;
  }

  /// The node the string's end on this charge's side is tied to, or kToBlue when none is.
  uint8_t Anchor(int c) const { return c == 0 ? s.first : s.last; }
  /// The string's end on this charge's side is over-stretched with the charge at `at`.
  bool Stretched(int c, Point at) const {
    const uint8_t anchor = Anchor(c);
    return anchor < kToBlue &&
           DistanceSq(at, CentreOf(m.nodes[anchor].cell)) > VIBRATION_BREAK_LENGTH * VIBRATION_BREAK_LENGTH;
  }
  /// The same with the charge on a cell's centre.
  bool StretchedAt(int c, uint8_t cell) const {
    const uint8_t anchor = Anchor(c);
    return anchor < kToBlue && ((m.beyondString[anchor] >> cell) & 1);
  }

  // --- After the resolution: what the moves meet ---
  bool CheckCatches() {
    for (int c = 0; c < 2; ++c) {
      const Plan& plan = m_plan[c];
      for (int i = 0; i < plan.legCount; ++i) {
        const Leg& leg = plan.legs[i];
        Catch caught;
        if (leg.area)
          caught = AreaCatch(m, c, leg.corner, leg.a, leg.b);
        else if (i == 0 && m_stepDir[c] >= 0)
          caught = static_cast<Catch>(m.stepCatch[c][s.charge[c].cell][m_stepDir[c]]);
        else
          caught = PathCatch(m, c, leg.a, leg.b);
        if (caught != Catch::None) {
          Lose(caught == Catch::Insulator ? LossCause::Insulator : LossCause::LoneCharge, c);
          return false;
        }
      }
    }
    return true;
  }

  /// A field's push happens at a moment the model only estimates: it must not race the other
  /// charge for a node, nor run alongside another push.
  bool CheckLooseTiming() {
    if (!m_plan[0].pushed && !m_plan[1].pushed) return true;
    if (m_plan[0].pushed && m_plan[1].pushed) {
      Uncertain("both charges are pushed by fields at once");
      return false;
    }
    const int c = m_plan[0].pushed ? 0 : 1;
    const Plan &pushed = m_plan[c], &other = m_plan[1 - c];
    for (int i = 0; i < pushed.stopCount; ++i)
      for (int j = 0; j < other.stopCount; ++j)
        if (other.stops[j].kind != StopKind::BumpEnd && pushed.stops[i].cell == other.stops[j].cell &&
            m.nodeAt[pushed.stops[i].cell] != kNoCell && m.nodeAt[pushed.stops[i].cell] != m.bulbNode) {
          Uncertain("a field's push and the other charge meet on a node");
          return false;
        }
    return true;
  }

  bool MovingAt(int c, float time, int asking) const {
    const float end = m_plan[c].endTime;
    return end > time || (end == time && c > asking);
  }

  /// Plays the moments of both moves in time order (the red charge's first at the same frame).
  void Play() {
    const Stop* order[2 * kMaxStops];
    int owner[2 * kMaxStops];
    int count = 0;
    for (int c = 0; c < 2; ++c)
      for (int i = 0; i < m_plan[c].stopCount; ++i) order[count] = &m_plan[c].stops[i], owner[count++] = c;
    for (int i = 1; i < count; ++i)  // insertion sort: a handful of stops, stable for the red-first rule
      for (int j = i; j > 0 && order[j]->time < order[j - 1]->time; --j)
        std::swap(order[j], order[j - 1]), std::swap(owner[j], owner[j - 1]);

    int legDone[2] = {0, 0};
    float winTime = -1;
    for (int i = 0; i < count && winTime < 0; ++i) {
      const Stop& stop = *order[i];
      const int c = owner[i];
      if (!StretchUpTo(c, stop.time, legDone[c])) return;
      ChargeState& x = s.charge[c];
      switch (stop.kind) {
        case StopKind::Mid:
          x.cell = stop.cell;
          Reconnect(c, stop.cell);
          Disconnect(c, stop.cell, RowOf(stop.cell) + stop.dr, ColOf(stop.cell) + stop.dc);
          break;
        case StopKind::CutShort:
          if (CutShortMatters(stop.cell)) return Uncertain("a like field cuts short a move whose end matters");
          break;
        case StopKind::End:
          x.cell = stop.cell;
          Reconnect(c, stop.cell);
          if (m.hasCage && !s.cageOpen && stop.cell == m.buttonCell) s.cageOpen = true, r.events |= kEventCageOpen;
          [[fallthrough]];
        case StopKind::BumpEnd:  // the win is tested at the end of every move, a bump's too
          if (!MovingAt(1 - c, stop.time, c) && United(m, s)) winTime = stop.time;
          break;
      }
      if (StretchedAt(c, stop.cell)) return Lose(LossCause::String, c);
    }
    for (int c = 0; c < 2; ++c)
      if (!StretchUpTo(c, kForever, legDone[c])) return;
    PickStars(winTime);
    if (winTime >= 0 && r.outcome == TapOutcome::Moved) r.outcome = TapOutcome::Won;
  }

  bool CutShortMatters(uint8_t cell) const {
    const uint8_t n = m.nodeAt[cell];
    return (n != kNoCell && s.next[n] == kUnhooked) || (m.hasCage && !s.cageOpen && cell == m.buttonCell) ||
           cell == m.bulbCell;
  }

  /// The end of the string on this charge's side against every leg that ends by `time`.
  bool StretchUpTo(int c, float time, int& done) {
    const Plan& plan = m_plan[c];
    for (; done < plan.legCount && plan.legs[done].t1 <= time; ++done) {
      const Leg& leg = plan.legs[done];
      if (Stretched(c, leg.a) || Stretched(c, leg.b) || (leg.area && Stretched(c, leg.corner))) {
        Lose(LossCause::String, c);
        return false;
      }
    }
    return true;
  }

  /// Stars along the moves: picked up when a charge of their colour surely stays within reach
  /// long enough for a check, before the win if the tap wins; a graze that may or may not be
  /// seen makes the tap uncertain.
  void PickStars(float winTime) {
    if (r.outcome != TapOutcome::Moved) return;
    uint32_t waiting = m.allStars & ~s.stars, picked = 0;
    if (waiting == 0) return;
    // One-cell moves come near no star but the one on their end cell, and arrive there slowly
    // enough to be seen (the start cell's star was picked up when the charge got there).
    bool onlyUnitMoves = true;
    for (int c = 0; c < 2; ++c)
      for (int i = 0; i < m_plan[c].legCount; ++i) {
        const Leg& leg = m_plan[c].legs[i];
        if (leg.unit) picked |= m.starsAt[leg.endCell] & m.starsFor[c] & waiting;
        onlyUnitMoves = onlyUnitMoves && leg.unit;
      }
    if (picked) s.stars |= picked, r.events |= kEventStar;
    if (onlyUnitMoves) return;
    const float until = winTime >= 0 ? winTime : kForever;
    for (size_t k = 0; k < m.stars.size(); ++k) {
      if ((s.stars >> k) & 1) continue;
      const Point star = CentreOf(m.stars[k].cell);
      bool sure = false;
      for (int c = 0; c < 2 && !sure; ++c) {
        if (!m.StarFor(static_cast<int>(k), c)) continue;
        const Plan& plan = m_plan[c];
        float runFrom = 0, runTo = -1;  // the current stretch of time within reach
        bool grazed = false;
        for (int i = 0; i < plan.legCount && !sure; ++i) {
          const Leg& leg = plan.legs[i];
          if (leg.area) {
            if (SegmentTriangleDistance(star, star, leg.corner, leg.a, leg.b) < COLLECTABLE_COLLISION_DIST)
              return Uncertain("a star lies where a field's push may or may not pass");
            continue;
          }
          float from, to;
          if (leg.unit || !StarInterval(leg, star, from, to)) continue;
          if (from > runTo + 1e-3f) runFrom = from;
          runTo = to;
          // Resting on the star after the last leg keeps the charge there.
          if (i == plan.legCount - 1 && to >= leg.t1 - 1e-3f &&
              DistanceSq(leg.b, star) < COLLECTABLE_COLLISION_DIST * COLLECTABLE_COLLISION_DIST)
            runTo = kForever;
          float seen = std::min(runTo, until) - runFrom;
          if (seen > kSureFrames)
            sure = true;
          else if (std::min(runTo, until) > runFrom)
            grazed = true;
        }
        if (!sure && grazed) return Uncertain("a charge grazes a star too briefly to be sure");
      }
      if (sure) s.stars |= 1u << k, r.events |= kEventStar;
    }
  }

  const LevelModel& m;
  BoardState& s;
  TapResult r;
  Plan m_plan[2];
  int m_stepDir[2] = {-1, -1};
};

}  // namespace

bool United(const LevelModel& m, const BoardState& s) {
  return s.charge[0].cell == m.bulbCell && s.charge[1].cell == m.bulbCell && s.first == m.bulbNode &&
         s.next[m.bulbNode] == kToBlue;
}

bool StringHolds(const LevelModel& m, const BoardState& s) {
  const float limit = VIBRATION_BREAK_LENGTH * VIBRATION_BREAK_LENGTH;
  const uint8_t last = LastNode(s);
  if (s.first < kToBlue && DistanceSq(CentreOf(s.charge[0].cell), CentreOf(m.nodes[s.first].cell)) > limit)
    return false;
  return !(last < kToBlue && DistanceSq(CentreOf(s.charge[1].cell), CentreOf(m.nodes[last].cell)) > limit);
}

TapResult ApplyTap(const LevelModel& model, BoardState& state, int slot) { return Tap(model, state).Run(slot); }

}  // namespace lk::solver
