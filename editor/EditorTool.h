// The level editor's controller. It survives scene changes: while it exists, the game scene runs
// as the editor's test play. It draws its own board (no half-cell shift), lays pieces out with the
// mouse and keys, writes and reads level files, and records a level's hints in a test play.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/LevelWriter.h"
#include "board/Rules.h"
#include "board/TestPlay.h"
#include "editor/BoardCheckRun.h"
#include "editor/EditorHistory.h"
#include "editor/LevelList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Camera;
class DebugUi;
class Engine;
}  // namespace eng

namespace lk {

class Battery;
struct LevelRecord;
struct LevelFile;

class EditorTool : public eng::Component, public TestPlay {
 public:
  /// One run of taps on one battery, as the HINTS record lists it.
  struct Hints {
    int batteryIndex;
    int tapCount;
  };

  /// The engine's editor, or null when the game runs without one.
  static EditorTool* Instance(const eng::Engine& engine);
  /// The line written to the log when a level to load does not exist.
  static constexpr const char* MISSING_FILE_LOG = "LEVEL EDITOR :  Could not load file !";
  /// Longest level name that can be typed for save or load.
  static constexpr int LEVEL_NAME_MAX_CHARS = 8;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // --- Board (editor/EditorBoard.cpp) ---
  void CreateLevel_6x6();
  void CreateLevel_9x6();
  void CreateGrid(int gridType);
  void SetGridParams();
  eng::Vec3 GetPosFromRowCol(int row, int col) const;
  bool IsValidCell(int row, int col) const;
  void SetGameScaleUnits();
  void DeleteAll();
  void CreateBatteries(const std::vector<int>& colors, const std::vector<int>& volts);
  void CreateBatteries_6x6(const std::vector<int>& colors, const std::vector<int>& volts);
  void CreateBatteries_9x6(const std::vector<int>& colors, const std::vector<int>& volts);
  eng::GameObject* GetBatteryByColor(int color, eng::Vec3 pos);

  // --- Pieces (editor/EditorCreate.cpp) ---
  void CreateCharge(int color, int row, int col);
  void CreateCharges();
  void CreateBulb(int row, int col);
  void CreateNodeBlue(int row, int col, int redRow, int redCol, int blueRow, int blueCol);
  void CreateNodeRed(int row, int col, int redRow, int redCol, int blueRow, int blueCol);
  void CreateEmptyNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol);
  void CreateBlocker2(int row, int col, int row2, int col2);
  void CreateBlocker4(int row, int col);
  void CreateCollectableColored(int row, int col, int color, int points);
  void CreateButtonCage(int btnRow, int btnCol, int cageRow, int cageCol, int color);
  void CreateCageOnly(int cageRow, int cageCol, int color);
  void CreateLoneStatic(int row, int col, int color, float fieldStrength);
  void CreateLoneVary(int row, int col, int color, float fieldStrengthStart, float fieldStrengthEnd);
  void CreateInsulatorStatic(int row, int col);
  void CreateInsulatorVary(int row, int col, int targetRow, int targetCol, float speed, float waitTime);
  void CreateConductorSingle(int row, int col);
  void CreateConductorFiller(int row, int col, int angle, int type);
  void CreateConductorTranslator(int row, int col, int targetRow, int targetCol, int angle);
  void CreateConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol, int angle);
  void CreateConductorFace(float x, float y, float angle);
  void CreateSemiconductorSingle(int row, int col);
  void CreateSemiconductorFiller(int row, int col);
  void CreateSemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir);
  void CreateSemiconductorBody(float x, float y, float angle, int type);
  /// Links the string: red charge, the nodes in chain order, blue charge.
  void SetAnchors();
  // Looks that follow a piece's values.
  void SetCollectableSprite(eng::GameObject& collectable, int color);
  void SetCageColor(eng::GameObject& cage, int color);
  void SetLoneStaticSprite(eng::GameObject& lone, int color);
  void SetLoneVarySprite(eng::GameObject& lone, int color);
  void SetCondFillerSprite(eng::GameObject& filler, int type);
  void SetSemiBodySprite(eng::GameObject& body, int type);
  void SetBatterySprite(Battery& battery);

  // --- Editing (editor/EditorTool.cpp, editor/EditorPalette.cpp, editor/EditorKeys.cpp) ---
  void CheckInput(const eng::DebugUi& ui);
  /// A palette button was clicked: creates its piece (recorded as m_newlyCreated_GO).
  void CheckTapButtons(eng::GameObject& collider);
  void MoveSelectedObject(int pushX, int pushY);
  /// A piece off the cells (a conductor face, a semiconductor body): a move is half a cell.
  static bool MovesByHalfCells(const eng::GameObject& object);
  void Handle_F1_Key();
  void Handle_F2_Key();
  void Handle_F3_Key();
  void Handle_F4_Key();
  void Handle_F5_Key();
  void Handle_F6_Key();
  void Handle_F7_Key();
  void Handle_F8_Key();
  void Handle_F11_Key();
  void Handle_F12_Key();
  void Handle_Delete_Key();
  /// The selection's pulse (or a lone charge's grey tint).
  void ScaleSelectedGO();
  void DeselectSelectedGO();
  void SelectGO(eng::GameObject* object);
  /// A finger that went down at one scene point lifted at another: the piece it dragged (from
  /// the board or the palette) moves to that cell, or says why it cannot.
  void DropSelectedAt(eng::Vec2 from, eng::Vec2 to);
  /// The cells (column delta, row delta) a drop at `to` of a drag begun at `from` moves the
  /// selection by: as far as the finger went, or for a palette piece to the cell it lifts over.
  std::pair<int, int> DropShift(eng::Vec2 from, eng::Vec2 to) const;
  /// Where the dragged piece would land if let go now: every cell it would take, outlined, and
  /// whether the board refuses it there (a cell of it off the board). Empty when not shown.
  struct DropOutline {
    std::vector<std::pair<int, int>> cells;
    bool refused = false;
  };
  DropOutline DropOutlineAt(eng::Vec2 world) const;
  /// The outline drawn in the last frame.
  DropOutline m_dropOutline;
  /// While the finger that selected a piece moves, the piece follows it (the board's values
  /// change only when it is dropped); it goes back to its place when the drag ends.
  void StartDragging(bool fromPalette);
  void DragSelectedTo(eng::Vec2 world);
  void StopDragging();
  /// A piece follows the finger now.
  bool Dragging() const { return m_dragging; }
  /// The board cell (row, column) nearest a scene point, on the board or not.
  std::pair<int, int> CellAt(eng::Vec2 world) const;
  /// The piece or palette button a click at a scene point selects (null for none).
  eng::GameObject* PieceToSelectAt(eng::Vec2 world);

  // --- Test play and hints (editor/EditorTestPlay.cpp) ---
  /// Plays the board as it stands in the game scene (edits not yet saved included).
  void PlayLevel();
  void ParentAllGOs();
  void HIntsRecordingStart();
  void HintsRecordingStop();
  void HintAddToList(int batteryIndex, int tapCount);
  /// One accepted battery tap of the test play, by the battery's index in the game's list.
  void HintUpdateTapCount(int batteryIndex);
  // The editor's side of a test play, as the board sees it.
  void TestPlayStarted() override;
  bool RecordingHints() const override { return m_hintsRecording; }
  bool SimulatingHints() const override { return m_simulation; }
  void RecordHintTap(int batteryIndex) override { HintUpdateTapCount(batteryIndex); }
  void TestPlayEnded() override;
  bool IsAlive() const override { return Component::IsAlive(); }

  // --- Files (editor/EditorFiles.cpp) ---
  /// Writes the board as the level named m_strLevelFile; false (with a message) when refused.
  bool SaveGameToFile();
  /// Reads the level named m_strLevelFileToLoad onto the board; false (with a message) when refused.
  bool LoadGameFromFile();
  /// The board as the records of its level file.
  LevelDescription DescribeLevel() const;
  /// Puts a level file's board on the editor's board (its name stays).
  void BuildBoard(const LevelFile& file, std::string_view text);
  /// The board and its hints as they stand: one step of undo and redo.
  EditorHistory::Step CurrentStep() const;
  /// Puts a step's board and hints back; false (with a message) when its text does not read.
  bool RestoreStep(const EditorHistory::Step& step);

  // --- The list of levels to load (editor/EditorLoadList.cpp) ---
  /// The levels the load field can open, read when it opens.
  std::vector<LevelListEntry> m_levelList;
  /// The row chosen with Up and Down among those the typed text picks out (-1: none).
  int m_levelListHighlight = -1;
  /// The typed text the highlight belongs to.
  std::string m_levelListFilter;
  /// The list under the load field: a click loads a level, Up and Down choose one for Return.
  void DrawLoadList(eng::DebugUi& ui);
  /// The level chosen in the list, or "" for none (Return then loads the typed name).
  std::string ChosenLevel() const;

  // --- Check (editor/EditorCheck.cpp; the Check button or F9) ---
  /// Asks the solver about the board as it stands, off the drawing thread; then (when given)
  /// runs with the verdict once it is there, at once when the board was checked already.
  void CheckBoard(std::function<void(const CheckVerdict&)> then = nullptr);
  /// Picks up the verdict of a check that finished.
  void PollCheck();
  bool CheckRunning() const { return m_checkRun.Running(); }
  /// The verdict on the board as it stands; null before a check, or when the board changed since.
  const CheckVerdict* CurrentVerdict() const;
  /// The verdict's shortest win that also wins in hint mode becomes the level's hints.
  void UseVerdictAsHints();
  /// The verdict under the tool bar (and, with the tool bar, the Check and Use as hints buttons).
  void DrawCheck(eng::DebugUi& ui, bool withButtons);
  /// The board's level text without its hints: what a verdict is about.
  std::string BoardToCheck() const;
  BoardCheckRun m_checkRun;
  std::optional<CheckVerdict> m_verdict;
  std::string m_verdictBoard;
  std::function<void(const CheckVerdict&)> m_afterCheck;
  /// Check was asked for while a check of an earlier board ran: this board is checked next.
  bool m_checkAgain = false;
  double m_checkStartedAt = 0;

  // --- Undo and redo (Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y) ---
  void UndoEdit();
  void RedoEdit();
  EditorHistory m_history;

  // --- On-screen controls (editor/EditorGui.cpp) ---
  void OnGUI(eng::DebugUi& ui);
  /// A palette button's piece, or the board cell and piece under the pointer.
  void ShowPointerTooltip(eng::DebugUi& ui, const eng::Camera& camera);
  /// The line under the level's name that counts the recorded hints ("" when there are none).
  std::string HintsLabel() const;
  /// Shows a one-line message on screen (a refusal, a saved file).
  void ShowMessage(std::string text, bool isError);

  // --- Questions (editor/EditorQuestions.cpp) ---
  /// A question on screen, answered with its button (or Return) or with Cancel (or Escape).
  struct Question {
    std::string text;
    std::string yes;
    std::function<void()> onYes;
    int64_t askedInFrame = 0;
  };
  void Ask(std::string text, std::string yes, std::function<void()> onYes);
  /// The board differs from the file it was last loaded from or saved to (or from a new board).
  bool HasUnsavedChanges() const;
  /// Remembers the board as saved: what later edits are measured against.
  void MarkBoardSaved();
  /// Runs then at once, or after the designer agrees to lose the changes not yet saved.
  void UnlessChangesAreLost(const std::string& action, std::function<void()> then);
  /// The window is about to close: true when nothing would be lost, else asks first.
  bool MayCloseWindow();
  bool IsShippedLevel(const std::string& name) const;
  /// Saves under the typed name, asking first when the board cannot be won (after a check), when
  /// the name hides a shipped level or when it replaces another level of the player's.
  void SaveAfterAsking();
  /// The questions about the name, then the save.
  void SaveAfterAskingAboutTheName();
  void DrawQuestion(eng::DebugUi& ui);
  std::optional<Question> m_question;
  /// The level file's text of the board as last saved or loaded.
  std::string m_savedBoard;

  // --- Fields ---
  /// The folder level files are written to: the first of the game's own level folders ("" for none).
  std::string m_strDirLevels;
  // The pictures that show a piece's values.
  std::string m_batteryRed = "Sprites/Battery/battery_red";
  std::string m_batteryBlue = "Sprites/Battery/battery_blue";
  std::string m_batteryProp = "Sprites/Battery/battery_prop";
  std::string m_collectableBlue = "Sprites/Collectable/star_blue";
  std::string m_collectableRed = "Sprites/Collectable/star_red";
  std::string m_collectableGeneral = "Sprites/Collectable/star_general";
  std::string m_collectableCoin = "Sprites/Editor/coin";
  std::string m_collectableVolt = "Sprites/Collectable/volts";
  std::array<std::string, 10> m_collectableMemento;
  int COLLECTABLE_COLORED_POINTS = 5;
  std::string m_loneStaticRed = "Sprites/LoneCharge/lone_red";
  std::string m_loneStaticBlue = "Sprites/LoneCharge/lone_blue";
  std::string m_loneVaryRed = "Sprites/LoneCharge/lone_red";
  std::string m_loneVaryBlue = "Sprites/LoneCharge/lone_blue";
  std::string m_conductorAngle = "Sprites/Conductor/joint";
  std::string m_conductorLine = "Sprites/Conductor/rail";
  std::string m_semiBody_2 = "Sprites/Semiconductor/semi_body_2";
  std::string m_semiBody_3 = "Sprites/Semiconductor/semi_body_3";
  std::string m_semiBody_4 = "Sprites/Semiconductor/semi_body_4";

  /// The board: 1 = 6 rows by 6 columns, otherwise 9 rows by 6 columns.
  int m_gridType = 1;
  int MAX_COLUMNS = 6;
  int MAX_ROWS = 6;
  float TOP_LEFT_X = -5;
  float TOP_LEFT_Y = 5;

  /// The pieces by kind, each list in creation order (the nodes in chain order, red end first).
  using ObjectList = std::vector<eng::Ref<eng::GameObject>>;
  ObjectList m_listCells, m_listBatteries, m_listCharge;
  eng::Ref<eng::GameObject> m_bulbGO;
  ObjectList m_listNode;
  ObjectList m_listBlockers2, m_listBlockers4, m_listCollectable;
  eng::Ref<eng::GameObject> m_cageGO, m_buttonGO;
  ObjectList m_listCageOnly, m_listEmptyNode;
  ObjectList m_listLoneStatic, m_listLoneVary, m_listInsStatic, m_listInsVary;
  ObjectList m_listCondSingle, m_listCondFiller, m_listCondTrans, m_listCondBend, m_listCondBendPoint, m_listCondFace;
  ObjectList m_listSemiSingle, m_listSemiFiller, m_listSemiTrans, m_listSemiBody;
  eng::Ref<eng::GameObject> m_gridGO;
  eng::Ref<eng::GameObject> m_selectedGO;
  bool m_levelLoaded = false;
  std::string m_strLevelFile = "?";
  bool m_acceptingLevelNameForSave = false;
  bool m_acceptingLevelNameForLoad = false;
  std::string m_strLevelFileToLoad = "?";
  eng::Ref<eng::GameObject> m_newlyCreated_GO;
  std::string m_strHIntsInFIle;
  int m_hintsLastBatteryTappedIndex = -1;
  int m_hintsTotalTapCount = 0;
  int m_hintsCurrentTapCount = 0;
  bool m_hintsRecording = false;
  bool m_simulation = false;
  std::vector<Hints> m_listHints;

  /// The message on screen and whether it reports a refusal.
  std::string m_strMessage;
  bool m_messageIsError = false;
  double m_messageUntil = 0;

 private:
  /// This one is the engine's editor (a second one removes itself at once).
  bool m_inCharge = false;
  /// Creates a piece from its editor template (a bare object of that name when the template is
  /// missing), records it as the newest piece and adds it to its list.
  eng::GameObject* CreatePiece(const std::string& templatePath, ObjectList* list, bool isNewest = true);
  /// The object's widget of a kind (from its template, or added now).
  template <class Widget>
  static Widget& WidgetOf(eng::GameObject& object) {
    if (auto* widget = object.GetComponent<Widget>()) return *widget;
    return *object.AddComponent<Widget>();
  }
  /// Removes the object from every list and destroys it (with the bender's handles).
  void DestroyPiece(eng::GameObject& object);
  void StartNameEntry(bool forSave);
  void ConfirmNameEntry();
  /// Closes the name field; the name goes back to what it was before the field opened.
  void CancelNameEntry();
  /// Writes the board to the test play's file; its path, or "" with the reason in error.
  std::string WriteTestPlayFile(std::string& error);
  void RemoveTestPlayFile();
  std::string m_testPlayDir;
  /// The hints before a recording started, kept when it ends without a tap.
  std::vector<Hints> m_hintsBeforeRecording;
  eng::Vec2 m_touchStart;
  bool m_touchStarted = false;
  eng::Ref<eng::GameObject> m_dragObject;
  eng::Vec3 m_dragObjectStart;
  eng::Vec2 m_dragGrab;  ///< from the finger to the dragged piece's centre
  bool m_dragging = false;
  bool m_focusNameField = false;
  std::string m_strNameBeforeEntry;
};

}  // namespace lk
