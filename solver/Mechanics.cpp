/*
 * Turns a compiled level and a set of event bits into readable names for reports. LevelMechanics
 * reads the finished model and lists which kinds of pieces it holds, EventNames translates a bit
 * mask, and JoinNames makes one line of either list. None of them changes its input.
 */
#include "solver/Mechanics.h"

#include "solver/TapModel.h"

namespace lk::solver {

// Gathers flags over the pieces first and adds names afterwards, so each mechanic appears at most
// once and in a fixed order. For a hint mode model no insulator or lone charge is named, because
// those lists are empty there.
std::vector<std::string> LevelMechanics(const LevelModel& m) {
  std::vector<std::string> names;
  auto add = [&](bool present, const char* name) {
    if (present) names.emplace_back(name);
  };
  bool limited = false, props = false;
  for (int i = 0; i < m.slotCount; ++i) {
    // Volts of 0 or more count as a limit and a negative number as none; a prop's volts are
    // ignored.
    limited = limited || (m.slots[i].tappable && m.slots[i].volts >= 0);
    props = props || !m.slots[i].tappable;
  }
  bool colouredStars = false, generalStars = false;
  // The conditional picks which of the two flags is set, so a level with both sorts of star sets
  // both. The two loops below work the same way.
  for (const Star& star : m.stars) (star.color == 3 ? generalStars : colouredStars) = true;
  bool staticInsulator = false, patrol = false;
  for (const InsulatorLane& lane : m.insulators) (lane.from == lane.to ? staticInsulator : patrol) = true;
  bool staticField = false, swinging = false;
  for (const LoneCharge& lone : m.lones) (lone.minReach == lone.maxReach ? staticField : swinging) = true;
  // The sizes match the number of values in each enum and must grow with them. Index 0 stands for
  // None and is set by empty cells, so it is not reported.
  bool conductor[5] = {}, semiconductor[4] = {};
  for (const Transport& t : m.transport) {
    conductor[static_cast<int>(t.conductor)] = true;
    semiconductor[static_cast<int>(t.semiconductor)] = true;
  }
  // A lone node is not worth naming, as a level that compiles has at least the one on the bulb.
  add(m.nodes.size() > 1, "nodes");
  add(props, "props");
  add(generalStars, "stars");
  add(colouredStars, "coloured stars");
  add(m.blocked != 0, "blockers");
  add(staticInsulator, "insulator");
  add(patrol, "patrolling insulator");
  add(limited, "limited volts");
  add(conductor[static_cast<int>(Conductor::Single)], "conductor");
  add(conductor[static_cast<int>(Conductor::Translator)], "translator");
  add(conductor[static_cast<int>(Conductor::Bender)], "bender");
  add(conductor[static_cast<int>(Conductor::Blocker)], "conductor blocker");
  add(semiconductor[static_cast<int>(Semiconductor::Single)], "semiconductor");
  add(semiconductor[static_cast<int>(Semiconductor::Translator)], "semiconductor translator");
  add(semiconductor[static_cast<int>(Semiconductor::Blocker)], "semiconductor blocker");
  add(staticField, "lone charge");
  add(swinging, "swinging field");
  add(m.hasCage, "button cage");
  return names;
}

// Names come out in the order of the table, not in the order the events happened, and a bit
// without an entry is skipped.
std::vector<std::string> EventNames(uint32_t events) {
  static const std::pair<uint32_t, const char*> kNames[] = {
      {kEventUnhook, "unhook"},
      {kEventPickUp, "pick-up"},
      {kEventBump, "bump"},
      {kEventConductorSingle, "conductor pass"},
      {kEventTranslator, "translator ride"},
      {kEventBender, "bender ride"},
      {kEventConductorBlocked, "conductor bump"},
      {kEventSemiconductorStep, "semiconductor step"},
      {kEventSemiconductorBlocked, "semiconductor stop"},
      {kEventFieldPush, "field push"},
      {kEventCageOpen, "cage opened"},
  };
  std::vector<std::string> names;
  for (const auto& [bit, name] : kNames)
    if (events & bit) names.emplace_back(name);
  return names;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  // The separator goes before each name once there is text, so "bump" and "pick-up" give "bump,
  // pick-up" and an empty list gives an empty string.
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace lk::solver
