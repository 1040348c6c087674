// The board controller: one per game scene. It builds the level from its file and runs its rules
// and lifecycle (start, play, countdown, win, loss); its state lives in parts with private fields
// (play state, grid, piece lists, result) that others read through const views and change through
// the board's named operations.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardForPieces.h"
#include "board/BoardGrid.h"
#include "board/ChargerPlug.h"
#include "board/LevelResult.h"
#include "board/PieceLists.h"
#include "board/PlayState.h"
#include "board/Rules.h"
#include "board/StringChain.h"
#include "board/Transport.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class SpriteRenderer;
class LineRenderer;
}  // namespace eng

namespace lk {

class Charge;
class Node;
class Battery;
class TestPlay;
class Bulb;
class MenuIngame;
class GameProgress;
class AudioManagerIngame;
class InsulatorBase;
class LoneChargeBase;
class CollectableBase;
class CollectableColored;
class ConductorBase;
class SemiconductorBase;
class BlockerBase;
class ButtonCage;
class CageOnly;
class Hints;
class GameRecorder;

class Game : public eng::Component, public BoardForPieces {
 public:
  using GameState = lk::GameState;
  using ScoreBoard_Enemy = lk::ScoreBoard_Enemy;

  /// The controller of the engine's running game scene (null outside it).
  static Game* Instance(const eng::Engine& engine);

  Game();
  ~Game() override;

  // The board as its pieces see it (board/BoardForPieces.h).
  eng::Engine& engine() const override { return Component::engine(); }
  eng::Scene& scene() const override { return Component::scene(); }
  bool IsAlive() const override { return Component::IsAlive(); }
  eng::Ref<BoardForPieces> BoardRef() override { return RefTo<Game>(); }
  void UpdateChargerDisplay(int chargers) override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // --- Board geometry ---
  eng::Vec3 GetPosFromRowCol(int row, int col) const override;
  /// The pieces: charges, bulb, string, batteries and the lists of every other kind.
  const PieceLists& Pieces() const override { return m_pieces; }
  /// A piece takes itself off the board: it reads as gone at once, its memory goes in the flush.
  void RemovePiece(InsulatorBase& piece) override { m_pieces.Remove(piece); }
  void RemovePiece(LoneChargeBase& piece) override { m_pieces.Remove(piece); }
  void RemovePiece(CollectableColored& piece) override { m_pieces.Remove(piece); }
  void RemovePiece(ConductorBase& piece) override { m_pieces.Remove(piece); }
  void RemovePiece(SemiconductorBase& piece) override { m_pieces.Remove(piece); }
  /// The grid: its size, cells, background and tile guide.
  const BoardGrid& Grid() const override { return m_grid; }
  /// Lights, fades (alpha) and puts out the lane of a charge on (row, col): its row (dir 1) or column (dir 2).
  void ShowLane(int dir, int row, int col) override { m_grid.ShowLane(dir, row, col); }
  void SetLaneAlpha(int dir, int row, int col, float alpha) override { m_grid.SetLaneAlpha(dir, row, col, alpha); }
  void HideLane(int dir, int row, int col) override { m_grid.HideLane(dir, row, col); }
  /// The tile guide of the first levels (six tiles "tile_0".."tile_5" under this parent).
  void SetTileGuide(eng::GameObject& parent) { m_grid.SetTileGuide(parent); }
  void CreateGrid(int gridType);
  void SetGameScaleUnits();
  /// True when the small board is lowered by half a cell (outside location 1).
  bool HasHalfCellShift() const;

  // --- Creation operations, one per level record ---
  void CreateCharge(int color, int row, int col);
  void CreateBulb(int row, int col);
  void CreateNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol);
  void CreateEmptyNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol);
  void CreateBatteries(const std::vector<int>& colors, const std::vector<int>& volts);
  void CreateInsulatorStatic(int row, int col);
  void CreateInsulatorTwoPoint(int row, int col, int targetRow, int targetCol, float speed, float waitTime);
  void CreateLoneChargeStatic(int row, int col, int color, float fieldStrength);
  void CreateLoneChargeVaryField(int row, int col, int color, float fieldStrengthStart, float fieldStrengthTarget);
  void CreateButtonCage(int buttonRow, int buttonCol, int cageRow, int cageCol, int chargeColor);
  void CreateCageOnly(int row, int col, int color);
  void CreateConductorSingle(int row, int col);
  void CreateConductorTranslator(int row, int col, int targetRow, int targetCol, int angle);
  void CreateConductorBlocker(int row, int col, int angle, int type);
  void CreateConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol, int angle);
  void CreateConductorFace(float x, float y, float angle);
  void CreateSemiconductorSingle(int row, int col);
  void CreateSemiconductorBlocker(int row, int col);
  void CreateSemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir);
  void CreateSemiconductorBody(float x, float y, float angle, int type);
  void CreateCollectableColored(int row, int col, int color, int points);
  void CreateBlocker2(int row, int col, int row2, int col2);
  void CreateBlocker4(int row, int col);
  /// The hint list of the level file (battery slot, tap count, ...), with the loader's grid type.
  void SetHints(std::vector<int> hints, int gridType);
  void SetAnchors();

  // --- Taps and pushes ---
  bool AnyChargeBlending() const;
  /// True while a battery tap waits for a charge's animation blend to end.
  bool HasKeptTap() const { return m_play.HasKeptTap(); }
  void PushPullCharge(const Charge& charge, int row, int col) override;
  bool IsChargeBlocked(int targetRow, int targetCol) const { return m_pieces.IsChargeBlocked(targetRow, targetCol); }
  /// The push direction last given to a charge: (±1, 0) along rows, (0, ±1) along columns.
  eng::Vec2 PushDirection(int color) const { return m_play.PushDirection(color); }

  // --- Conductor and semiconductor transport (board/Transport.h) ---
  /// Plays the pass of every conductor a riding charge is passing over (closer than one unit).
  void TryAnimateCloseConductors(const Charge& charge) override { m_transport.TryAnimateCloseConductors(charge); }
  /// Wobbles the semiconductor body nearest to the charge.
  void WobbleClosestSemiBody(const Charge& charge) { m_transport.WobbleClosestSemiBody(charge); }
  /// The single semiconductor most recently entered (null before the first, or once it is gone).
  SemiconductorBase* EngagedSemiconductor() const { return m_transport.EngagedSemiconductor(); }

  // --- Battery charger ---
  void OnChargerBtnClick();

  // --- String (board/StringChain.h) ---
  void RestoreString(int redRow, int redCol, int blueRow, int blueCol,
                     const std::vector<eng::Ref<eng::GameObject>>& chain) override {
    m_string.Restore(redRow, redCol, blueRow, blueCol, chain);
  }
  void CheckDisconnectToNode(Charge& charge, int targetRow, int targetCol) override;
  void CheckReconnectToNode(Charge& charge, int targetRow, int targetCol) override {
    m_string.Reconnect(charge, targetRow, targetCol);
  }

  // --- Cages ---
  void CheckButtonCagePress(Charge& chargeScript, int row, int col) override;

  // --- Lifecycle ---
  /// Where the play of the level stands (state, taps of this attempt, a charge on its way).
  const PlayState& Play() const override { return m_play; }
  GameState GetGameState() const { return m_play.State(); }
  /// A charge starts or ends its glide between two cells.
  void SetChargeMoving(bool moving) override { m_play.SetMoving(moving); }
  /// Forgets that a tap was taken (the level checker asks of each of its taps).
  void ClearTapTaken() { m_play.ClearTapTaken(); }
  void CheckGameWon() override;
  void GameLost(int charge, ScoreBoard_Enemy enemy) override;
  void GameLostVideoNoContinue();
  void RestoreBulbOpacity();
  void UpdateStarsCollected() override;
  void LoadEditorScene();
  /// A test play from the level editor: the game scene hands the editor's side of it to the board
  /// right after creating it (null, the default, for a real game; it reads null once the editor is gone).
  void SetTestPlay(eng::Ref<TestPlay> testPlay);
  void DestroyLoneCharges();
  void CheckUnlockAfterGameWon(int starsCollected);
  void CheckUnlockTutorialAfterGameWon();
  /// Counts one more collectable of this level and gives its number (from 1, in creation order).
  int CountCollectable() override { return m_result.CountCollectable(); }
  /// What the attempt has earned and how it ended (points, stars, countdown, the loss).
  const LevelResult& Result() const override { return m_result; }
  /// A collectable picked up adds its points.
  void AddPoints(int points) override { m_result.AddPoints(points); }
  /// An insulator caught a charge (the loss shows it killing the charge).
  void SetInsulatorKiller(eng::Ref<InsulatorBase> insulator) override {
    m_result.SetInsulatorKiller(std::move(insulator));
  }
  /// An insulator caught both charges at once.
  void SetBothChargesExplode() override { m_result.SetBothChargesExplode(); }
  /// The HUD shows or takes away the offer to continue after a video; play waits while it shows.
  void SetContinueOfferShown(bool shown) { m_result.SetContinueOfferShown(shown); }
  /// The message of a level file that could not be loaded ("" when the level loaded).
  const std::string& LoadError() const { return m_loadError; }

  // --- Collectables, hints and the string recorder (board/GameCollectables.cpp, board/GameHints.cpp) ---
  /// Takes out the coins, volts and mementos already collected in this level (stars always stay).
  void RemoveAlreadyCollectedCollectable();
  /// The hint button: hint mode now, or, after a tap in this attempt, the level again in hint mode.
  void OnHintsBtnClick();
  void LaunchHints();
  /// The hints of the level file (battery slot, tap count, ...).
  const std::vector<int>& LevelHints() const { return m_listHints; }
  /// The string recorder (set up with the scene; null without one).
  GameRecorder* Recorder() const;
  void SetRecorder(eng::Ref<GameRecorder> recorder) { m_gameRecorder = std::move(recorder); }

  // --- What the scene builds around the board and hands it ---
  /// The progress store (null when the scene has none).
  GameProgress* Progress() const override;
  /// The progress keeper of a board run outside a game scene (the scene's own is found in Awake).
  void SetProgress(eng::Ref<GameProgress> progress) { m_gameProgressScript = std::move(progress); }
  /// The charger's plug, with the line that follows its drag.
  void SetChargerPlug(eng::GameObject& plug) { m_chargerPlug.SetPlug(plug); }
  /// The pulse that runs along the string from each charge in hint mode.
  const eng::Ref<eng::GameObject>& Pulsar(bool red) const { return red ? m_pulsarRed_GO : m_pulsarBlue_GO; }
  void SetPulsar(bool red, eng::GameObject& holder) { (red ? m_pulsarRed_GO : m_pulsarBlue_GO) = holder.Self(); }
  /// The editor's test play shows this dot while it records hints.
  const eng::Ref<eng::GameObject>& RecordingDot() const { return m_redDot_GO; }
  void SetRecordingDot(eng::GameObject& dot) { m_redDot_GO = dot.Self(); }
  /// A node whose string is breaking (it tells the board so).
  void SetNodeBreaking(eng::Ref<Node> node) override { m_nodeScriptBreaking = std::move(node); }

 private:
  // The board's own steps, called from its files only.
  // Grid and background (board/GameGrid.cpp).
  void CreateFillers();
  void CreateProps();
  void SetBGPartsColor();
  void CheckTileColors();
  /// The location whose art the board uses (the editor's test play uses 1, or 2 for the tall board).
  int ArtLocation() const;
  // Taps and pushes (board/GameTaps.cpp).
  void CheckTap();
  /// Plays the kept tap once no charge blends any more; drops it when it has waited too long.
  void PlayKeptTap();
  void TapAction(eng::GameObject* collider_GO);
  void OnClickBattery(eng::GameObject* batteryGO);
  void SetChargePushDirection(int color, int dir, int push);
  bool IsLoneChargePresent(const Charge& charge, int row, int col) const {
    return m_pieces.IsLoneChargePresent(charge, row, col);
  }
  bool IsChargeCageMoveAllowed(const Charge& charge, int row, int col) const {
    return m_pieces.IsChargeCageMoveAllowed(charge, row, col);
  }
  // The charger's drag (board/GameCharger.cpp).
  void HandleCharger();
  eng::Vec3 GetWorldPos() const;
  void CheckChargeBattery(eng::GameObject* batteryGO);
  void StopCharger();
  // The string and the cages.
  void ActivateFilament();
  /// Location 4 only: neighbouring cage cells lose the walls between them (board/GameCages.cpp).
  void SetCageBorders();
  // Lifecycle (board/Game.cpp).
  void RestartGame();
  void StartGame();
  void ShowBulbFinal();
  void DestroyBatteries();
  void DestroyNodes();
  void DestroyCollectables();
  void DestroyInsulators();
  void DestroyConductors();
  void DestroySemiconductors();
  void DestroyCage();
  /// The in-game HUD (null when the scene has none).
  MenuIngame* Hud() const;
  eng::Routine SpawnBatteries();
  eng::Routine TimerCountdown();
  eng::Routine MakeBGPartsBrighter();
  eng::Routine GameLostDelay(int charge, ScoreBoard_Enemy enemy);
  eng::Routine CheckLengthForFlicker();
  eng::Routine FilamentAnimate(float maxAlpha);
  /// The effects of a node taken off the string.
  void ShowUnhook(const Node& node);
  /// Takes the string recorder's snapshot once per tap, never during a semiconductor passage.
  void RecordOncePerTap();
  void CheckTimerLevel();
  void GameWonSequence();
  void ExplodeCharge(int color, ScoreBoard_Enemy enemy);
  void SetBGPartsGrey(float value);
  void CheckReplayCountForHintsPrompt();
  void CreateBatteriesLess(const std::vector<int>& colors, const std::vector<int>& volts);
  void CreateBatteriesMore(const std::vector<int>& colors, const std::vector<int>& volts);
  void PlaceBattery(int slot, eng::Vec3 position, float angle, int left, int right, int top, int bottom, int dir,
                    const std::vector<int>& colors, const std::vector<int>& volts);
  eng::GameObject* CreateAt(const std::string& templatePath, eng::Vec3 position, float rotation = 0);
  AudioManagerIngame* Sounds() const;
  // Hint mode (board/GameHints.cpp).
  /// Step 3 of a tap in hint mode: false when the hint player expects another battery.
  bool AcceptHintTap(eng::GameObject* batteryGO);
  /// The hint player, looked up by name the first time.
  Hints* HintsPlayer();
  /// The editor's test play of the hints: the expected battery is tapped once a second.
  eng::Routine SimulateHints();

  BoardGrid m_grid;
  PieceLists m_pieces;
  LevelResult m_result;
  PlayState m_play;
  Transport m_transport{*this, m_pieces};
  StringChain m_string{m_pieces, m_play};
  // What the scene hands the board, and the board's own effects (the charger's drag, the filament).
  /// The hint player (object "Hints"), found when first needed.
  eng::Ref<Hints> m_hintsScript;
  /// The string recorder, set up with the scene.
  eng::Ref<GameRecorder> m_gameRecorder;
  std::vector<int> m_listHints;

  eng::Ref<MenuIngame> m_menuIngameScript;
  eng::Ref<GameProgress> m_gameProgressScript;
  eng::Ref<Node> m_nodeScriptBreaking;
  eng::Ref<eng::GameObject> m_redDot_GO;
  eng::Ref<TestPlay> m_testPlay;
  eng::Ref<eng::GameObject> m_pulsarRed_GO, m_pulsarBlue_GO;
  bool m_gameJustRecorded = false;
  ChargerPlug m_chargerPlug;
  eng::Ref<eng::GameObject> m_filamentGO;
  eng::Ref<eng::SpriteRenderer> m_filamentRenderer;
  std::string m_loadError;
};

}  // namespace lk
