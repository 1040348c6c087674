// Saving the editor's board as a level file and loading a level file onto it. Names are checked
// before they become paths; a save goes to a fresh temporary file that then replaces the old one,
// so a crash mid-save never leaves half a level behind and a planted link receives nothing.
#include <filesystem>
#include <optional>
#include <string_view>

#include "board/LevelBuilder.h"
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

// Gives null both for a reference whose object is gone and for an object without that widget, so
// callers need a single test.
template <class Widget>
const Widget* WidgetIn(const eng::Ref<eng::GameObject>& object) {
  return object ? object->GetComponent<Widget>() : nullptr;
}

/// Calls add for the widget of every live object of a list, in list order.
template <class Widget, class Add>
void EachWidget(const EditorTool::ObjectList& list, Add add) {
  // Dead entries and objects lacking the widget are skipped without a record, so the records can
  // be fewer than the list's entries while their order stays the same.
  for (const auto& object : list)
    if (const Widget* widget = WidgetIn<Widget>(object)) add(*widget);
}

/// A node widget as a NODE or EMPTY_NODE record.
template <class Record>
Record NodeRecordOf(const NodeEditor& n) {
  // The values are matched to the record by position, so NODE and EMPTY_NODE records must both
  // keep this field order: own cell, red cell, blue cell.
  return {n.m_row, n.m_col, n.m_redRow, n.m_redCol, n.m_blueRow, n.m_blueCol};
}

/// The HINTS line of a level's text as it stands (the last one wins), without its line end.
std::string HintsLineOf(std::string_view text) {
  std::string found;
  size_t start = 0;
  // The bound includes the text's size: after a final line end, start equals the size, substr
  // yields an empty line, and the missing line end stops the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Drops the carriage return of files with Windows line ends, so that it does not become part
    // of the kept line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Compares the whole first field: "HINTS,0,2" matches, and so does a bare "HINTS", because
    // find returns npos and substr then takes the full line. A longer word starting with HINTS
    // does not match. Overwriting found on each match is what makes the last line win.
    if (line.substr(0, line.find(',')) == "HINTS") found = std::string(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return found;
}

/// The editor's creation operations, one per record; the batteries come last.
class EditorBuilder : public LevelBuilder {
 public:
  // Keeps a reference, so the builder must not outlive the editor; BuildBoard uses it as a local.
  explicit EditorBuilder(EditorTool& editor) : m_editor(editor) {}

  // From here on, each overload hands one record's fields to the matching creation operation,
  // whose parameter order can differ from the record's. Many parameters are plain ints, so a
  // swapped pair would still compile.
  void Build(const GridRecord& r) override { m_editor.CreateGrid(r.gridType); }
  void Build(const ChargeRecord& r) override { m_editor.CreateCharge(r.color, r.row, r.col); }
  void Build(const BulbRecord& r) override { m_editor.CreateBulb(r.row, r.col); }
  void Build(const NodeRecord& r) override {
    // Appended at the blue end, so the chain keeps the file's order.
    m_editor.CreateNodeBlue(r.row, r.col, r.redRow, r.redCol, r.blueRow, r.blueCol);
  }
  void Build(const EmptyNodeRecord& r) override {
    m_editor.CreateEmptyNode(r.row, r.col, r.redRow, r.redCol, r.blueRow, r.blueCol);
  }
  void Build(const Blocker2Record& r) override { m_editor.CreateBlocker2(r.row, r.col, r.row2, r.col2); }
  void Build(const Blocker4Record& r) override { m_editor.CreateBlocker4(r.row, r.col); }
  void Build(const CollectableColoredRecord& r) override {
    m_editor.CreateCollectableColored(r.row, r.col, r.color, r.points);
  }
  void Build(const ButtonCageRecord& r) override {
    m_editor.CreateButtonCage(r.buttonRow, r.buttonCol, r.cageRow, r.cageCol, r.chargeColor);
  }
  void Build(const CageOnlyRecord& r) override { m_editor.CreateCageOnly(r.row, r.col, r.color); }
  void Build(const LoneChargeStaticRecord& r) override {
    m_editor.CreateLoneStatic(r.row, r.col, r.color, r.fieldStrength);
  }
  // The record's target strength is the widget's end strength; DescribeLevel writes it back in the
  // same position.
  void Build(const LoneChargeVaryFieldRecord& r) override {
    m_editor.CreateLoneVary(r.row, r.col, r.color, r.fieldStrengthStart, r.fieldStrengthTarget);
  }
  void Build(const InsulatorStaticRecord& r) override { m_editor.CreateInsulatorStatic(r.row, r.col); }
  void Build(const InsulatorTwoPointRecord& r) override {
    m_editor.CreateInsulatorVary(r.row, r.col, r.targetRow, r.targetCol, r.speed, r.waitTime);
  }
  void Build(const ConductorSingleRecord& r) override { m_editor.CreateConductorSingle(r.row, r.col); }
  void Build(const ConductorBlockerRecord& r) override {
    m_editor.CreateConductorFiller(r.row, r.col, r.angle, r.type);
  }
  void Build(const ConductorTranslatorRecord& r) override {
    m_editor.CreateConductorTranslator(r.row, r.col, r.targetRow, r.targetCol, r.angle);
  }
  void Build(const ConductorBenderRecord& r) override {
    m_editor.CreateConductorBender(r.row, r.col, r.benderRow, r.benderCol, r.targetRow, r.targetCol, r.angle);
  }
  void Build(const ConductorFaceRecord& r) override { m_editor.CreateConductorFace(r.x, r.y, r.angle); }
  void Build(const SemiconductorSingleRecord& r) override { m_editor.CreateSemiconductorSingle(r.row, r.col); }
  void Build(const SemiconductorBlockerRecord& r) override { m_editor.CreateSemiconductorFiller(r.row, r.col); }
  // The direction is passed on, but CreateSemiconductorTranslator ignores it, and a later save
  // writes the one held by the widget.
  void Build(const SemiconductorTranslatorRecord& r) override {
    m_editor.CreateSemiconductorTranslator(r.row, r.col, r.targetRow, r.targetCol, r.dir);
  }
  void Build(const SemiconductorBodyRecord& r) override { m_editor.CreateSemiconductorBody(r.x, r.y, r.angle, r.type); }
  // Colours and volts come as two parallel lists, entry i of each describing battery i.
  void BuildBatteries(const std::vector<int>& colors, const std::vector<int>& volts) override {
    m_editor.CreateBatteries(colors, volts);
  }

 private:
  EditorTool& m_editor;
};

}  // namespace

// The reverse of EditorBuilder: reads the live widgets back into records. Saving, the undo history
// and the check all go through it, so a new piece value has to be added here as well as in the
// builder, or it is lost in all three.
LevelDescription EditorTool::DescribeLevel() const {
  LevelDescription level;
  level.gridType = m_gridType;
  EachWidget<ChargeEditor>(m_listCharge, [&](const ChargeEditor& c) {
    level.charges.push_back({c.m_color, c.m_row, c.m_col});
  });
  for (const auto& object : m_listBatteries)
    if (const Battery* battery = WidgetIn<Battery>(object)) {
      // Both values are pushed for the same battery, which keeps the two lists equally long and
      // their indices matched.
      level.batteryColors.push_back(battery->m_color);
      level.batteryVolts.push_back(battery->m_volts);
    }
  // Without a live bulb the description keeps its default bulb value.
  if (const Bulb* bulb = WidgetIn<Bulb>(m_bulbGO)) level.bulb = {bulb->m_row, bulb->m_col};
  EachWidget<NodeEditor>(m_listNode, [&](const NodeEditor& n) { level.nodes.push_back(NodeRecordOf<NodeRecord>(n)); });
  EachWidget<Blocker2Editor>(m_listBlockers2, [&](const Blocker2Editor& b) {
    level.blockers2.push_back({b.m_row, b.m_col, b.m_row2, b.m_col2});
  });
  EachWidget<Blocker4Editor>(m_listBlockers4, [&](const Blocker4Editor& b) {
    level.blockers4.push_back({b.m_row, b.m_col});
  });
  EachWidget<CollectableEditor>(m_listCollectable, [&](const CollectableEditor& c) {
    level.collectables.push_back({c.m_row, c.m_col, c.m_color, c.m_points});
  });
  const auto* button = WidgetIn<ButtonEditor>(m_buttonGO);
  const auto* cage = WidgetIn<CageEditor>(m_cageGO);
  // Button and cage form one record, so it is written only when both are present.
  if (button && cage) level.buttonCage = {button->m_row, button->m_col, cage->m_row, cage->m_col, cage->m_color};
  EachWidget<CageEditor>(m_listCageOnly, [&](const CageEditor& c) {
    level.cagesOnly.push_back({c.m_row, c.m_col, c.m_color});
  });
  EachWidget<NodeEditor>(m_listEmptyNode,
                         [&](const NodeEditor& n) { level.emptyNodes.push_back(NodeRecordOf<EmptyNodeRecord>(n)); });
  EachWidget<LoneStaticEditor>(m_listLoneStatic, [&](const LoneStaticEditor& l) {
    level.loneStatics.push_back({l.m_row, l.m_col, l.m_color, l.m_fieldStrength});
  });
  EachWidget<LoneVaryEditor>(m_listLoneVary, [&](const LoneVaryEditor& l) {
    level.loneVaries.push_back({l.m_row, l.m_col, l.m_color, l.m_fieldStrengthStart, l.m_fieldStrengthEnd});
  });
  EachWidget<CondSingleEditor>(m_listCondSingle, [&](const CondSingleEditor& c) {
    level.conductorSingles.push_back({c.m_row, c.m_col});
  });
  EachWidget<CondFillerEditor>(m_listCondFiller, [&](const CondFillerEditor& c) {
    level.conductorFillers.push_back({c.m_row, c.m_col, c.m_angle, c.m_type});
  });
  EachWidget<CondTransEditor>(m_listCondTrans, [&](const CondTransEditor& c) {
    level.conductorTranslators.push_back({c.m_row, c.m_col, c.m_targetRow, c.m_targetCol, c.m_angle});
  });
  EachWidget<CondBendEditor>(m_listCondBend, [&](const CondBendEditor& c) {
    level.conductorBenders.push_back(
        {c.m_row, c.m_col, c.m_benderRow, c.m_benderCol, c.m_targetRow, c.m_targetCol, c.m_angle});
  });
  // Faces carry no widget to read, so the record comes from the object's own position and
  // rotation.
  for (const auto& face : m_listCondFace)
    if (face) level.conductorFaces.push_back({face->Position().x, face->Position().y, face->Rotation()});
  EachWidget<SemiSingleEditor>(m_listSemiSingle, [&](const SemiSingleEditor& s) {
    level.semiconductorSingles.push_back({s.m_row, s.m_col});
  });
  EachWidget<SemiFillerEditor>(m_listSemiFiller, [&](const SemiFillerEditor& s) {
    level.semiconductorFillers.push_back({s.m_row, s.m_col});
  });
  EachWidget<SemiTransEditor>(m_listSemiTrans, [&](const SemiTransEditor& s) {
    level.semiconductorTranslators.push_back({s.m_row, s.m_col, s.m_targetRow, s.m_targetCol, s.m_dir});
  });
  // Written as a plain loop because a record needs the object's transform as well as the widget's
  // type, and EachWidget passes on only the widget.
  for (const auto& object : m_listSemiBody)
    if (const auto* body = WidgetIn<SemiBodyEditor>(object))
      level.semiconductorBodies.push_back(
          {object->Position().x, object->Position().y, object->Rotation(), body->m_type});
  EachWidget<InsStaticEditor>(m_listInsStatic, [&](const InsStaticEditor& i) {
    level.insulatorStatics.push_back({i.m_row, i.m_col});
  });
  EachWidget<InsVaryEditor>(m_listInsVary, [&](const InsVaryEditor& i) {
    level.insulatorVaries.push_back({i.m_row, i.m_col, i.m_targetRow, i.m_targetCol, i.m_speed, i.m_waitTime});
  });
  for (const Hints& hint : m_listHints) level.hints.emplace_back(hint.batteryIndex, hint.tapCount);
  // The file's own hints line travels beside the editor's hint list, so the level writer receives
  // both.
  level.hintsLineFromFile = m_strHIntsInFIle;
  return level;
}

// Returns true only after the file has been replaced. The name is checked before it is used in a
// path, and each refusal except the one for no loaded level shows its reason.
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
  // The error_code overload does not throw when the folder cannot be made; the message shown to
  // the designer comes from the write below.
  fs::create_directories(m_strDirLevels, ec);
  const std::string path = LevelFilePath(m_strDirLevels, m_strLevelFile);
  std::string error;
  if (!eng::ReplaceFileInFolder(m_strDirLevels, m_strLevelFile + ".txt", WriteLevelFile(DescribeLevel()), error)) {
    ShowMessage("Not saved: " + error, true);
    return false;
  }
  // Reached only after a successful replace, so a failed save does not mark the board as saved.
  MarkBoardSaved();
  ShowMessage("Saved " + path, false);
  return true;
}

// Replaces the whole board, so callers parse the file and check its error first. The text is
// passed along with the parsed file because the hints line is kept as it was written.
void EditorTool::BuildBoard(const LevelFile& file, std::string_view text) {
  DeleteAll();
  m_strHIntsInFIle = HintsLineOf(text);
  // EditorBuilder handles no hints, so the list starts empty after a load, with only the raw line
  // kept; RestoreStep fills it again itself.
  m_listHints.clear();
  EditorBuilder builder(*this);
  BuildLevel(file, builder);
  // Linking comes last because it needs both charges and every node in the lists, whatever order
  // the file has them in.
  SetAnchors();
}

// A step stores the board as level text plus the hint list and the raw hints line, since the text
// alone would not bring these two back exactly.
EditorHistory::Step EditorTool::CurrentStep() const {
  EditorHistory::Step step{WriteLevelFile(DescribeLevel()), {}, m_strHIntsInFIle};
  for (const Hints& hint : m_listHints) step.hints.emplace_back(hint.batteryIndex, hint.tapCount);
  return step;
}

bool EditorTool::RestoreStep(const EditorHistory::Step& step) {
  // Parsed before anything is deleted, so a step that cannot be read leaves the present board in
  // place.
  LevelFile file = ParseLevelFile(step.board, m_strLevelFile);
  if (!file.error.empty()) {
    ShowMessage("Cannot go back to that board: " + file.error, true);
    return false;
  }
  BuildBoard(file, step.board);
  // The hints as the editor held them then, not as the file's line reads them back.
  m_strHIntsInFIle = step.hintsLineFromFile;
  // BuildBoard has just emptied the hint list, so adding the step's hints here does not double
  // them.
  for (const auto& [battery, taps] : step.hints) HintAddToList(battery, taps);
  return true;
}

void EditorTool::UndoEdit() {
  if (std::optional<EditorHistory::Step> step = m_history.Undo()) {
    // The success message depends on the result, so that a failed restore leaves RestoreStep's
    // error as the last message.
    if (RestoreStep(*step)) ShowMessage("Undone (Ctrl+Shift+Z or Ctrl+Y: redo)", false);
  } else {
    ShowMessage("Nothing to undo", false);
  }
}

void EditorTool::RedoEdit() {
  if (std::optional<EditorHistory::Step> step = m_history.Redo()) {
    if (RestoreStep(*step)) ShowMessage("Redone", false);
  } else {
    ShowMessage("Nothing to redo", false);
  }
}

// Everything that can fail comes before BuildBoard, so a bad name, a missing file or a parse error
// leaves the current board and its name untouched.
bool EditorTool::LoadGameFromFile() {
  // A copy, so the name stays the same throughout the load; m_strLevelFile takes it only once the
  // board is built.
  const std::string name = m_strLevelFileToLoad;
  if (std::string problem = LevelNameProblem(name, LEVEL_NAME_MAX_CHARS); !problem.empty()) {
    ShowMessage(problem, true);
    return false;
  }
  // The player's levels folder first, then the levels that ship with the game.
  const std::string path = resources().FileFor("Levels/" + name);
  if (path.empty()) {
    eng::Log(MISSING_FILE_LOG);
    ShowMessage("There is no level named " + name, true);
    return false;
  }
  std::string error;
  const std::string text = ReadLevelFileText(path, name, error);
  // An empty error string means success, here as well as in the parsed file.
  if (!error.empty()) {
    ShowMessage("Not loaded: " + error, true);
    return false;
  }
  LevelFile file = ParseLevelFile(text, name);
  // Warnings are logged before the error test, so they are on record even when the load is then
  // refused.
  for (const std::string& warning : file.warnings) eng::Log(warning);
  if (!file.error.empty()) {
    ShowMessage("Not loaded: " + file.error, true);
    return false;
  }
  BuildBoard(file, text);
  m_levelLoaded = true;
  // From now on, saving writes under the name just loaded.
  m_strLevelFile = name;
  MarkBoardSaved();
  // The history starts over from the loaded board, so undo cannot lead back into the level that
  // was open before. It must follow BuildBoard, as CurrentStep reads the live pieces.
  m_history.Reset(CurrentStep());
  // A skipped line may be a misspelt record: the designer sees the first one at once.
  ShowMessage(file.warnings.empty() ? "Loaded " + name : "Loaded " + name + ", but " + file.warnings.front(), false);
  // The single conductors are asked for edge warnings only when the file gave none of its own,
  // which leaves the skipped-line message standing. The level stays loaded either way.
  if (file.warnings.empty())
    for (const auto& object : m_listCondSingle)
      if (const auto* conductor = object ? object->GetComponent<CondSingleEditor>() : nullptr)
        if (std::string warning = conductor->EdgeWarning(); !warning.empty())
          ShowMessage("Loaded " + name + ". " + warning, true);
  return true;
}

}  // namespace lk
