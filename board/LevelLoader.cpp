/*
 * Turns a level name or path into calls on a Game. LoadLevel fetches the text, has it parsed and
 * checked, and only then hands the records to a GameBuilder, which forwards each one to the
 * matching Create call. Errors travel back as strings, with "" meaning success, and both error
 * checks come before the first call that changes the board.
 */
#include "board/LevelLoader.h"

#include "board/Game.h"
#include "board/LevelBuilder.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace lk {

// The function-local static is constructed on the first call, and C++ makes that construction
// thread-safe.
const LevelLoader& LevelLoader::GetInstance() {
  static const LevelLoader instance;
  return instance;
}

// A name ending in ".txt" is opened as a path exactly as given; anything else is looked up in the
// game's resources, so "abc" is sought as "Levels/abc". The suffix test is case-sensitive.
std::string LevelLoader::ReadLevelText(Game& gameScript, const std::string& name, std::string& error) {
  if (name.ends_with(".txt")) return ReadLevelFileText(name, name, error);
  std::string file = gameScript.resources().FileFor("Levels/" + name);
  if (file.empty()) {
    error = "Level '" + name + "' does not exist";
    return "";
  }
  // The short name is passed along with the resolved file, so messages begin with the level's name
  // and not its path on disk.
  return ReadLevelFileText(file, name, error);
}

std::string LevelLoader::LoadLevel(Game& gameScript, const std::string& strLevelFilename) const {
  std::string error;
  std::string text = ReadLevelText(gameScript, strLevelFilename, error);
  // The test is on error and not on text, because text alone does not tell why it is empty.
  if (!error.empty()) return error;
  LevelFile level = ParseLevelFile(text, strLevelFilename);
  if (!level.error.empty()) return level.error;
  // Unknown keywords are only logged; the records that were understood are still built.
  for (const std::string& warning : level.warnings) eng::Log(warning);
  BuildLevel(gameScript, level);
  return "";
}

namespace {

/// The board controller's creation operations, one per record.
class GameBuilder : public LevelBuilder {
 public:
  explicit GameBuilder(Game& game) : m_game(game) {}

  // The grid type is also kept here because BuildHints needs it later, so the grid record has to
  // be built before the hints.
  void Build(const GridRecord& r) override {
    m_gridType = r.gridType;
    m_game.CreateGrid(r.gridType);
  }
  void Build(const ChargeRecord& r) override { m_game.CreateCharge(r.color, r.row, r.col); }
  void Build(const BulbRecord& r) override { m_game.CreateBulb(r.row, r.col); }
  void Build(const NodeRecord& r) override {
    m_game.CreateNode(r.row, r.col, r.redRow, r.redCol, r.blueRow, r.blueCol);
  }
  void Build(const EmptyNodeRecord& r) override {
    m_game.CreateEmptyNode(r.row, r.col, r.redRow, r.redCol, r.blueRow, r.blueCol);
  }
  void Build(const Blocker2Record& r) override { m_game.CreateBlocker2(r.row, r.col, r.row2, r.col2); }
  void Build(const Blocker4Record& r) override { m_game.CreateBlocker4(r.row, r.col); }
  // A record skipped here gives no error or warning, and the level still loads.
  void Build(const CollectableColoredRecord& r) override {
    // Invisible coins and volts are not laid out from level files.
    if (r.color != 4 && r.color != 5) m_game.CreateCollectableColored(r.row, r.col, r.color, r.points);
  }
  void Build(const ButtonCageRecord& r) override {
    m_game.CreateButtonCage(r.buttonRow, r.buttonCol, r.cageRow, r.cageCol, r.chargeColor);
  }
  void Build(const CageOnlyRecord& r) override { m_game.CreateCageOnly(r.row, r.col, r.color); }
  void Build(const LoneChargeStaticRecord& r) override {
    m_game.CreateLoneChargeStatic(r.row, r.col, r.color, r.fieldStrength);
  }
  void Build(const LoneChargeVaryFieldRecord& r) override {
    m_game.CreateLoneChargeVaryField(r.row, r.col, r.color, r.fieldStrengthStart, r.fieldStrengthTarget);
  }
  void Build(const InsulatorStaticRecord& r) override { m_game.CreateInsulatorStatic(r.row, r.col); }
  void Build(const InsulatorTwoPointRecord& r) override {
    m_game.CreateInsulatorTwoPoint(r.row, r.col, r.targetRow, r.targetCol, r.speed, r.waitTime);
  }
  void Build(const ConductorSingleRecord& r) override { m_game.CreateConductorSingle(r.row, r.col); }
  void Build(const ConductorBlockerRecord& r) override { m_game.CreateConductorBlocker(r.row, r.col, r.angle, r.type); }
  void Build(const ConductorTranslatorRecord& r) override {
    m_game.CreateConductorTranslator(r.row, r.col, r.targetRow, r.targetCol, r.angle);
  }
  void Build(const ConductorBenderRecord& r) override {
    m_game.CreateConductorBender(r.row, r.col, r.benderRow, r.benderCol, r.targetRow, r.targetCol, r.angle);
  }
  // Placed by a float position and not by row and column, as is the semiconductor body below.
  void Build(const ConductorFaceRecord& r) override { m_game.CreateConductorFace(r.x, r.y, r.angle); }
  void Build(const SemiconductorSingleRecord& r) override { m_game.CreateSemiconductorSingle(r.row, r.col); }
  void Build(const SemiconductorBlockerRecord& r) override { m_game.CreateSemiconductorBlocker(r.row, r.col); }
  void Build(const SemiconductorTranslatorRecord& r) override {
    m_game.CreateSemiconductorTranslator(r.row, r.col, r.targetRow, r.targetCol, r.dir);
  }
  void Build(const SemiconductorBodyRecord& r) override { m_game.CreateSemiconductorBody(r.x, r.y, r.angle, r.type); }
  void BuildHints(const std::vector<int>& hints) override { m_game.SetHints(hints, m_gridType); }
  void BuildBatteries(const std::vector<int>& colors, const std::vector<int>& volts) override {
    m_game.CreateBatteries(colors, volts);
  }

 private:
  Game& m_game;
  // Stays -1 until a GridRecord is built.
  int m_gridType = -1;
};

}  // namespace

// A fresh builder for each level keeps the grid type of one load from reaching the next. The lk::
// is needed: inside this member the plain name finds LevelLoader::BuildLevel, which hides the free
// function and takes other arguments.
void LevelLoader::BuildLevel(Game& game, const LevelFile& level) const {
  GameBuilder builder(game);
  lk::BuildLevel(level, builder);
}

}  // namespace lk
