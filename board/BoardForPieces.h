// What a piece sees of the board it stands on: the board's parts through const views, and the few
// named operations by which a piece changes the board or another piece. The board controller
// implements it; building the level, its lifecycle and what the scene hands the board stay off it.
#pragma once

#include <vector>

#include "board/BoardGrid.h"
#include "board/LevelResult.h"
#include "board/PieceView.h"
#include "board/PlayState.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace lk {

class Charge;
class Node;
class GameProgress;

class BoardForPieces {
 public:
  // --- Reading the board ---
  /// Where the play of the level stands (state, hint mode, taps, the charges' last pushes).
  virtual const PlayState& Play() const = 0;
  /// The grid: its size, cells, background and tile guide.
  virtual const BoardGrid& Grid() const = 0;
  /// The pieces: charges, bulb, string, batteries and the lists of every other kind, each const.
  virtual const PieceView& Pieces() const = 0;
  /// What the attempt has earned and how it ended.
  virtual const LevelResult& Result() const = 0;
  /// The scene point of a cell's centre.
  virtual eng::Vec3 GetPosFromRowCol(int row, int col) const = 0;
  /// The engine and scene the board runs in (clock, random, resources, sounds).
  virtual eng::Engine& engine() const = 0;
  virtual eng::Scene& scene() const = 0;
  /// The progress store the scene handed the board (null when the scene has none).
  virtual GameProgress* Progress() const = 0;
  /// False once the board has been destroyed (what eng::Ref tests).
  virtual bool IsAlive() const = 0;
  /// A handle to this board: it reads null once the board is gone.
  virtual eng::Ref<BoardForPieces> BoardRef() = 0;

  // --- A charge on its way ---
  /// A charge starts or ends its glide between two cells.
  virtual void SetChargeMoving(bool moving) = 0;
  /// Lights, fades (alpha) and puts out the lane of a charge on (row, col): its row (dir 1) or column (dir 2).
  virtual void ShowLane(int dir, int row, int col) = 0;
  virtual void SetLaneAlpha(int dir, int row, int col, float alpha) = 0;
  virtual void HideLane(int dir, int row, int col) = 0;
  /// A charge reached (row, col): the string, the button cage and the win are looked at.
  virtual void CheckReconnectToNode(Charge& charge, int row, int col) = 0;
  virtual void CheckDisconnectToNode(Charge& charge, int row, int col) = 0;
  virtual void CheckButtonCagePress(Charge& charge, int row, int col) = 0;
  virtual void CheckGameWon() = 0;
  /// Plays the pass of every conductor a riding charge is passing over.
  virtual void TryAnimateCloseConductors(const Charge& charge) = 0;
  /// Puts both charges back on these cells at once, out of every ride and passage, and the string
  /// back on this chain of nodes (red charge -> nodes -> blue charge).
  virtual void RestoreString(int redRow, int redCol, int blueRow, int blueCol,
                             const std::vector<eng::Ref<eng::GameObject>>& chain) = 0;

  // --- Pieces leaving the board ---
  /// A piece takes itself off the board: it reads as gone at once, its memory goes in the flush.
  virtual void RemovePiece(InsulatorBase& piece) = 0;
  virtual void RemovePiece(LoneChargeBase& piece) = 0;
  virtual void RemovePiece(CollectableColored& piece) = 0;
  virtual void RemovePiece(ConductorBase& piece) = 0;
  virtual void RemovePiece(SemiconductorBase& piece) = 0;

  // --- Collectables ---
  /// Counts one more collectable of this level and gives its number (from 1, in creation order).
  virtual int CountCollectable() = 0;
  /// A collectable picked up adds its points.
  virtual void AddPoints(int points) = 0;
  /// A star picked up: counted, and the HUD's stars follow.
  virtual void UpdateStarsCollected() = 0;
  /// The HUD's charger display shows this many chargers.
  virtual void UpdateChargerDisplay(int chargers) = 0;

  // --- Enemies and the loss ---
  /// A charge was caught (1 red, 2 blue) by this enemy: the level is lost.
  virtual void GameLost(int charge, ScoreBoard_Enemy enemy) = 0;
  /// A lone charge starts pulling or pushing the charge onto (row, col).
  virtual void PushPullCharge(const Charge& charge, int row, int col) = 0;
  /// An insulator caught a charge (the loss shows it killing the charge).
  virtual void SetInsulatorKiller(eng::Ref<InsulatorBase> insulator) = 0;
  /// An insulator caught both charges at once.
  virtual void SetBothChargesExplode() = 0;
  /// A node whose string is breaking (it tells the board so).
  virtual void SetNodeBreaking(eng::Ref<Node> node) = 0;

 protected:
  ~BoardForPieces() = default;
};

/// The board of the engine's running game scene (null outside it).
BoardForPieces* BoardOf(const eng::Engine& engine);
/// The board of this scene, found by its name.
eng::Ref<BoardForPieces> FindBoard(eng::Scene& scene);

}  // namespace lk
