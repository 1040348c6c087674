// Saving the editor's board as a level file and loading a level file onto it. Names are checked
// before they become paths; a save goes to a fresh temporary file that then replaces the old one,
// so a crash mid-save never leaves half a level behind and a planted link receives nothing.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "board/LevelFile.h"
#include "editor/BoardPieceEditors.h"
#include "editor/ConductorEditors.h"
#include "editor/EditorTool.h"
#include "editor/EnemyEditors.h"
#include "editor/LevelName.h"
#include "editor/SemiconductorEditors.h"
#include "editor/StringEditors.h"
#include "engine/core/Log.h"
#include "engine/core/ReplaceFile.h"
#include "engine/resources/Resources.h"
#include "pieces/Battery.h"
#include "pieces/Bulb.h"

namespace lk {

namespace fs = std::filesystem;

namespace {

template <class Widget>
const Widget* WidgetIn(const eng::Ref<eng::GameObject>& object) {
  return object ? object->GetComponent<Widget>() : nullptr;
}

/// Calls add for the widget of every live object of a list, in list order.
template <class Widget, class Add>
void EachWidget(const EditorTool::ObjectList& list, Add add) {
  for (const auto& object : list)
    if (const Widget* widget = WidgetIn<Widget>(object)) add(*widget);
}

std::array<int, 6> NodeRecord(const NodeEditor& n) {
  return {n.m_row, n.m_col, n.m_redRow, n.m_redCol, n.m_blueRow, n.m_blueCol};
}

/// The HINTS line of a level's text as it stands (the last one wins), without its line end.
std::string HintsLineOf(std::string_view text) {
  std::string found;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.substr(0, line.find(',')) == "HINTS") found = std::string(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return found;
}

}  // namespace

LevelDescription EditorTool::DescribeLevel() const {
  LevelDescription level;
  level.gridType = m_gridType;
  EachWidget<ChargeEditor>(m_listCharge, [&](const ChargeEditor& c) { level.charges.push_back({c.m_color, c.m_row, c.m_col}); });
  for (const auto& object : m_listBatteries)
    if (const Battery* battery = WidgetIn<Battery>(object)) {
      level.batteryColors.push_back(battery->m_color);
      level.batteryVolts.push_back(battery->m_volts);
    }
  if (const Bulb* bulb = WidgetIn<Bulb>(m_bulbGO)) level.bulb = {bulb->m_row, bulb->m_col};
  EachWidget<NodeEditor>(m_listNode, [&](const NodeEditor& n) { level.nodes.push_back(NodeRecord(n)); });
  EachWidget<Blocker2Editor>(m_listBlockers2, [&](const Blocker2Editor& b) { level.blockers2.push_back({b.m_row, b.m_col, b.m_row2, b.m_col2}); });
  EachWidget<Blocker4Editor>(m_listBlockers4, [&](const Blocker4Editor& b) { level.blockers4.push_back({b.m_row, b.m_col}); });
  EachWidget<CollectableEditor>(m_listCollectable, [&](const CollectableEditor& c) {
    level.collectables.push_back({c.m_row, c.m_col, c.m_color, c.m_points});
  });
  const auto* button = WidgetIn<ButtonEditor>(m_buttonGO);
  const auto* cage = WidgetIn<CageEditor>(m_cageGO);
  if (button && cage) level.buttonCage = {button->m_row, button->m_col, cage->m_row, cage->m_col, cage->m_color};
  EachWidget<CageEditor>(m_listCageOnly, [&](const CageEditor& c) { level.cagesOnly.push_back({c.m_row, c.m_col, c.m_color}); });
  EachWidget<NodeEditor>(m_listEmptyNode, [&](const NodeEditor& n) { level.emptyNodes.push_back(NodeRecord(n)); });
  EachWidget<LoneStaticEditor>(m_listLoneStatic, [&](const LoneStaticEditor& l) {
    level.loneStatics.push_back({l.m_row, l.m_col, l.m_color, l.m_fieldStrength});
  });
  EachWidget<LoneVaryEditor>(m_listLoneVary, [&](const LoneVaryEditor& l) {
    level.loneVaries.push_back({l.m_row, l.m_col, l.m_color, l.m_fieldStrengthStart, l.m_fieldStrengthEnd});
  });
  EachWidget<CondSingleEditor>(m_listCondSingle, [&](const CondSingleEditor& c) { level.conductorSingles.push_back({c.m_row, c.m_col}); });
  EachWidget<CondFillerEditor>(m_listCondFiller, [&](const CondFillerEditor& c) {
    level.conductorFillers.push_back({c.m_row, c.m_col, c.m_angle, c.m_type});
  });
  EachWidget<CondTransEditor>(m_listCondTrans, [&](const CondTransEditor& c) {
    level.conductorTranslators.push_back({c.m_row, c.m_col, c.m_targetRow, c.m_targetCol, c.m_angle});
  });
  EachWidget<CondBendEditor>(m_listCondBend, [&](const CondBendEditor& c) {
    level.conductorBenders.push_back({c.m_row, c.m_col, c.m_benderRow, c.m_benderCol, c.m_targetRow, c.m_targetCol, c.m_angle});
  });
  for (const auto& face : m_listCondFace)
    if (face) level.conductorFaces.push_back({face->Position().x, face->Position().y, face->Rotation()});
  EachWidget<SemiSingleEditor>(m_listSemiSingle, [&](const SemiSingleEditor& s) { level.semiconductorSingles.push_back({s.m_row, s.m_col}); });
  EachWidget<SemiFillerEditor>(m_listSemiFiller, [&](const SemiFillerEditor& s) { level.semiconductorFillers.push_back({s.m_row, s.m_col}); });
  EachWidget<SemiTransEditor>(m_listSemiTrans, [&](const SemiTransEditor& s) {
    level.semiconductorTranslators.push_back({s.m_row, s.m_col, s.m_targetRow, s.m_targetCol, s.m_dir});
  });
  for (const auto& object : m_listSemiBody)
    if (const auto* body = WidgetIn<SemiBodyEditor>(object))
      level.semiconductorBodies.push_back({object->Position().x, object->Position().y, object->Rotation(), body->m_type});
  EachWidget<InsStaticEditor>(m_listInsStatic, [&](const InsStaticEditor& i) { level.insulatorStatics.push_back({i.m_row, i.m_col}); });
  EachWidget<InsVaryEditor>(m_listInsVary, [&](const InsVaryEditor& i) {
    level.insulatorVaries.push_back({i.m_row, i.m_col, i.m_targetRow, i.m_targetCol, i.m_speed, i.m_waitTime});
  });
  for (const Hints& hint : m_listHints) level.hints.emplace_back(hint.batteryIndex, hint.tapCount);
  level.hintsLineFromFile = m_strHIntsInFIle;
  return level;
}

bool EditorTool::SaveGameToFile() {
  if (!m_levelLoaded) return false;
  if (std::string problem = LevelNameProblem(m_strLevelFile, LEVEL_NAME_MAX_CHARS); !problem.empty()) {
    ShowMessage(problem, true);
    return false;
  }
  if (m_strDirLevels.empty()) {
    ShowMessage("No levels folder is set: nothing was saved", true);
    return false;
  }
  std::error_code ec;
  fs::create_directories(m_strDirLevels, ec);
  const std::string path = LevelFilePath(m_strDirLevels, m_strLevelFile);
  std::string error;
  if (!eng::ReplaceFileInFolder(m_strDirLevels, m_strLevelFile + ".txt", WriteLevelFile(DescribeLevel()), error)) {
    ShowMessage("Not saved: " + error, true);
    return false;
  }
  ShowMessage("Saved " + path, false);
  return true;
}

void EditorTool::ApplyRecord(const LevelRecord& r) {
  using Apply = std::function<void(EditorTool&, const LevelRecord&)>;
  static const std::map<std::string_view, Apply> kLoads = {
      {"GRID_TYPE", [](EditorTool& e, const LevelRecord& r) { e.CreateGrid(r.Int(0)); }},
      {"CHARGE", [](EditorTool& e, const LevelRecord& r) { e.CreateCharge(r.Int(0), r.Int(1), r.Int(2)); }},
      {"BULB", [](EditorTool& e, const LevelRecord& r) { e.CreateBulb(r.Int(0), r.Int(1)); }},
      {"NODE",
       [](EditorTool& e, const LevelRecord& r) { e.CreateNodeBlue(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5)); }},
      {"EMPTY_NODE",
       [](EditorTool& e, const LevelRecord& r) { e.CreateEmptyNode(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5)); }},
      {"BLOCKER_2", [](EditorTool& e, const LevelRecord& r) { e.CreateBlocker2(r.Int(0), r.Int(1), r.Int(2), r.Int(3)); }},
      {"BLOCKER_4", [](EditorTool& e, const LevelRecord& r) { e.CreateBlocker4(r.Int(0), r.Int(1)); }},
      {"COLLECTABLE_COLORED",
       [](EditorTool& e, const LevelRecord& r) { e.CreateCollectableColored(r.Int(0), r.Int(1), r.Int(2), r.Int(3)); }},
      {"BUTTON_CAGE",
       [](EditorTool& e, const LevelRecord& r) { e.CreateButtonCage(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4)); }},
      {"CAGE_ONLY", [](EditorTool& e, const LevelRecord& r) { e.CreateCageOnly(r.Int(0), r.Int(1), r.Int(2)); }},
      {"LONE_CHARGE_STATIC",
       [](EditorTool& e, const LevelRecord& r) { e.CreateLoneStatic(r.Int(0), r.Int(1), r.Int(2), r.Float(3)); }},
      {"LONE_CHARGE_VARY_FIELD",
       [](EditorTool& e, const LevelRecord& r) { e.CreateLoneVary(r.Int(0), r.Int(1), r.Int(2), r.Float(3), r.Float(4)); }},
      {"INSULATOR_STATIC", [](EditorTool& e, const LevelRecord& r) { e.CreateInsulatorStatic(r.Int(0), r.Int(1)); }},
      {"INSULATOR_TWO_POINT",
       [](EditorTool& e, const LevelRecord& r) {
         e.CreateInsulatorVary(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Float(4), r.Float(5));
       }},
      {"CONDUCTOR_SINGLE", [](EditorTool& e, const LevelRecord& r) { e.CreateConductorSingle(r.Int(0), r.Int(1)); }},
      {"CONDUCTOR_BLOCKER",
       [](EditorTool& e, const LevelRecord& r) { e.CreateConductorFiller(r.Int(0), r.Int(1), r.Int(2), r.Int(3)); }},
      {"CONDUCTOR_TRANSLATOR",
       [](EditorTool& e, const LevelRecord& r) {
         e.CreateConductorTranslator(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4));
       }},
      {"CONDUCTOR_BENDER",
       [](EditorTool& e, const LevelRecord& r) {
         e.CreateConductorBender(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5), r.Int(6));
       }},
      {"CONDUCTOR_FACE", [](EditorTool& e, const LevelRecord& r) { e.CreateConductorFace(r.Float(0), r.Float(1), r.Float(2)); }},
      {"SEMICONDUCTOR_SINGLE", [](EditorTool& e, const LevelRecord& r) { e.CreateSemiconductorSingle(r.Int(0), r.Int(1)); }},
      {"SEMICONDUCTOR_BLOCKER", [](EditorTool& e, const LevelRecord& r) { e.CreateSemiconductorFiller(r.Int(0), r.Int(1)); }},
      {"SEMICONDUCTOR_TRANSLATOR",
       [](EditorTool& e, const LevelRecord& r) {
         e.CreateSemiconductorTranslator(r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4));
       }},
      {"SEMICONDUCTOR_BODY",
       [](EditorTool& e, const LevelRecord& r) { e.CreateSemiconductorBody(r.Float(0), r.Float(1), r.Float(2), r.Int(3)); }},
  };
  if (auto it = kLoads.find(r.keyword); it != kLoads.end()) it->second(*this, r);
}

bool EditorTool::LoadGameFromFile() {
  const std::string name = m_strLevelFileToLoad;
  if (std::string problem = LevelNameProblem(name, LEVEL_NAME_MAX_CHARS); !problem.empty()) {
    ShowMessage(problem, true);
    return false;
  }
  // The player's levels folder first, then the levels that ship with the game.
  std::optional<std::string> text = resources().LoadText("Levels/" + name);
  if (!text) {
    eng::Log(MISSING_FILE_LOG);
    ShowMessage("There is no level named " + name, true);
    return false;
  }
  LevelFile file = ParseLevelFile(*text, name);
  for (const std::string& warning : file.warnings) eng::Log(warning);
  if (!file.error.empty()) {
    ShowMessage("Not loaded: " + file.error, true);
    return false;
  }
  DeleteAll();
  m_strHIntsInFIle = HintsLineOf(*text);
  m_listHints.clear();
  for (const LevelRecord& record : file.records) ApplyRecord(record);
  CreateBatteries(file.batteryColors, file.batteryVolts);
  m_levelLoaded = true;
  m_strLevelFile = name;
  SetAnchors();
  // A skipped line may be a misspelt record: the designer sees the first one at once.
  ShowMessage(file.warnings.empty() ? "Loaded " + name : "Loaded " + name + ", but " + file.warnings.front(), false);
  if (file.warnings.empty())
    for (const auto& object : m_listCondSingle)
      if (const auto* conductor = object ? object->GetComponent<CondSingleEditor>() : nullptr)
        if (std::string warning = conductor->EdgeWarning(); !warning.empty()) ShowMessage("Loaded " + name + ". " + warning, true);
  return true;
}

}  // namespace lk
