#include "board/LevelLoader.h"

#include <fstream>
#include <sstream>

#include "board/Game.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace lk {

LevelLoader& LevelLoader::GetInstance() {
  static LevelLoader instance;
  return instance;
}

std::string LevelLoader::ReadLevelText(Game& gameScript, const std::string& name, std::string& error) {
  if (name.ends_with(".txt")) {
    std::ifstream in(name, std::ios::binary);
    if (!in) {
      error = name + ": the level file cannot be read";
      return "";
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  auto text = gameScript.resources().LoadText("Levels/" + name);
  if (!text) error = "Level '" + name + "' does not exist";
  return text.value_or("");
}

std::string LevelLoader::LoadLevel(Game& gameScript, const std::string& strLevelFilename) {
  m_GameScript = &gameScript;
  std::string error;
  std::string text = ReadLevelText(gameScript, strLevelFilename, error);
  if (!error.empty()) return error;
  LevelFile level = ParseLevelFile(text, strLevelFilename);
  if (!level.error.empty()) return level.error;
  for (const std::string& warning : level.warnings) eng::Log(warning);
  BuildLevel(gameScript, level);
  return "";
}

void LevelLoader::BuildLevel(Game& game, const LevelFile& level) {
  m_GameScript = &game;
  for (const LevelRecord& r : level.records) {
    const std::string& k = r.keyword;
    if (k == "GRID_TYPE") game.CreateGrid(r.Int(0));
    else if (k == "CHARGE") game.CreateCharge(r.Int(0), r.Int(1), r.Int(2));
    else if (k == "BULB") game.CreateBulb(r.Int(0), r.Int(1));
    else if (k == "NODE") game.CreateNode(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5));
    else if (k == "EMPTY_NODE") game.CreateEmptyNode(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5));
    else if (k == "BLOCKER_2") game.CreateBlocker2(r.Int(0), r.Int(1), r.Int(2), r.Int(3));
    else if (k == "BLOCKER_4") game.CreateBlocker4(r.Int(0), r.Int(1));
    else if (k == "COLLECTABLE_COLORED") {
      // Invisible coins and volts are not laid out from level files.
      if (r.Int(2) != 4 && r.Int(2) != 5) game.CreateCollectableColored(r.Int(0), r.Int(1), r.Int(2), r.Int(3));
    } else if (k == "BUTTON_CAGE") game.CreateButtonCage(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4));
    else if (k == "CAGE_ONLY") game.CreateCageOnly(r.Int(0), r.Int(1), r.Int(2));
    else if (k == "LONE_CHARGE_STATIC") game.CreateLoneChargeStatic(r.Int(0), r.Int(1), r.Int(2), r.Float(3));
    else if (k == "LONE_CHARGE_VARY_FIELD") game.CreateLoneChargeVaryField(r.Int(0), r.Int(1), r.Int(2), r.Float(3), r.Float(4));
    else if (k == "INSULATOR_STATIC") game.CreateInsulatorStatic(r.Int(0), r.Int(1));
    else if (k == "INSULATOR_TWO_POINT") game.CreateInsulatorTwoPoint(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Float(4), r.Float(5));
    else if (k == "CONDUCTOR_SINGLE") game.CreateConductorSingle(r.Int(0), r.Int(1));
    else if (k == "CONDUCTOR_BLOCKER") game.CreateConductorBlocker(r.Int(0), r.Int(1), r.Int(2), r.Int(3));
    else if (k == "CONDUCTOR_TRANSLATOR") game.CreateConductorTranslator(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4));
    else if (k == "CONDUCTOR_BENDER")
      game.CreateConductorBender(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5), r.Int(6));
    else if (k == "CONDUCTOR_FACE") game.CreateConductorFace(r.Float(0), r.Float(1), r.Float(2));
    else if (k == "SEMICONDUCTOR_SINGLE") game.CreateSemiconductorSingle(r.Int(0), r.Int(1));
    else if (k == "SEMICONDUCTOR_BLOCKER") game.CreateSemiconductorBlocker(r.Int(0), r.Int(1));
    else if (k == "SEMICONDUCTOR_TRANSLATOR") game.CreateSemiconductorTranslator(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4));
    else if (k == "SEMICONDUCTOR_BODY") game.CreateSemiconductorBody(r.Float(0), r.Float(1), r.Float(2), r.Int(3));
  }
  if (level.hasHints) game.SetHints(level.hints, level.gridType);
  game.CreateBatteries(level.batteryColors, level.batteryVolts);
}

}  // namespace lk
