/*
 * Turns the solver's board and the game's report into the same plain strings and compares them one
 * by one. Each mismatch is added to one line of text, so an empty result means that everything
 * compared agreed. The state comes first, then the cause of a loss; a loss in the model ends the
 * comparison there. Otherwise the charges, string, volts and stars follow, even when the states
 * already differ.
 */
#include "tools/checker/BoardCompare.h"

namespace lk::check {

namespace {

std::string Cell(int row, int col) { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; }

std::string ChainText(const std::vector<std::pair<int, int>>& chain) {
  std::string text;
  for (auto [row, col] : chain) text += Cell(row, col);
  return text.empty() ? "-" : text;
}

// Any outcome other than a win or a loss counts as still playing.
const char* StateOf(solver::TapOutcome outcome) {
  switch (outcome) {
    case solver::TapOutcome::Won: return "WON";
    case solver::TapOutcome::Lost: return "LOST";
    default: return "PLAYING";
  }
}

const char* EnemyOf(solver::LossCause cause) {
  switch (cause) {
    case solver::LossCause::String: return "STRING";
    case solver::LossCause::Insulator: return "INSULATOR";
    case solver::LossCause::LoneCharge: return "LONE_CHARGE";
    default: return "";
  }
}

}  // namespace

std::string Differences(const solver::LevelModel& m, const solver::BoardState& s, solver::TapOutcome outcome,
                        const solver::TapResult& last, const SimResult& game) {
  std::string diff;
  auto compare = [&](const std::string& what, const std::string& model, const std::string& real) {
    if (model != real) diff += what + ": model " + model + ", game " + real + "; ";
  };
  compare("state", StateOf(outcome), game.state);
  // The cause and the lost charge are joined into one value, so a difference in either shows both.
  if (outcome == solver::TapOutcome::Lost)
    compare("loss", std::string(EnemyOf(last.cause)) + " charge " + std::to_string(last.chargeLost),
            game.enemy + " charge " + std::to_string(game.chargeDied));
  if (outcome == solver::TapOutcome::Lost) return diff;  // the moves of a lost tap stop where they are
  const solver::ChargeState &red = s.charge[0], &blue = s.charge[1];
  compare("red", Cell(solver::RowOf(red.cell), solver::ColOf(red.cell)), Cell(game.red[0], game.red[1]));
  compare("blue", Cell(solver::RowOf(blue.cell), solver::ColOf(blue.cell)), Cell(game.blue[0], game.blue[1]));
  std::vector<std::pair<int, int>> chain;
  // The links are followed from the first node until a value of kToBlue or above. The size bound
  // ends the walk if the links form a loop: with 4 nodes it stops after 5 entries.
  for (uint8_t e = s.first; e < solver::kToBlue && chain.size() <= m.nodes.size(); e = s.next[e])
    chain.emplace_back(solver::RowOf(m.nodes[e].cell), solver::ColOf(m.nodes[e].cell));
  compare("string", ChainText(chain), ChainText(game.chain));
  std::string volts, gameVolts;
  // The model gives its first slotCount values and the game its whole list, so a different number
  // of volts shows as a difference too.
  for (int i = 0; i < m.slotCount; ++i) volts += std::to_string(s.volts[i]) + " ";
  for (int v : game.volts) gameVolts += std::to_string(v) + " ";
  compare("volts", volts, gameVolts);
  int stars = 0;
  // Each collected star is one bit. Only their number is compared, so bits 0 and 2 set count as 2,
  // whichever stars the game collected.
  for (size_t k = 0; k < m.stars.size(); ++k) stars += (s.stars >> k) & 1;
  compare("stars", std::to_string(stars), std::to_string(game.stars));
  return diff;
}

}  // namespace lk::check
