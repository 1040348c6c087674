// The board controller's lifecycle: creation, the start of a level, the frame step, the
// countdown of timed levels, the win test and the win and loss sequences.
#include "board/Game.h"

#include <numeric>
#include <utility>

#include "board/Charge.h"
#include "board/LevelLoader.h"
#include "board/Node.h"
#include "board/TestPlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "pieces/Battery.h"
#include "pieces/Blockers.h"
#include "pieces/Bulb.h"
#include "pieces/Cages.h"
#include "pieces/Collectables.h"
#include "pieces/Conductors.h"
#include "pieces/GameRecorder.h"
#include "pieces/Insulators.h"
#include "pieces/LoneCharges.h"
#include "pieces/Semiconductors.h"
#include "progress/GameProgress.h"
#include "progress/TimerValues.h"
#include "screens/MenuIngame.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

Game* Game::Instance(const eng::Engine& engine) { return engine.Registered<Game>(); }

BoardForPieces* BoardOf(const eng::Engine& engine) { return Game::Instance(engine); }

// The lookup goes by object name, so the board's object in the scene has to be called "Game".
eng::Ref<BoardForPieces> FindBoard(eng::Scene& scene) { return scene.FindRef<Game>("Game"); }

Game::Game() = default;
Game::~Game() = default;

MenuIngame* Game::Hud() const { return m_menuIngameScript.get(); }

GameProgress* Game::Progress() const { return m_gameProgressScript.get(); }

void Game::UpdateChargerDisplay(int chargers) {
  if (m_menuIngameScript) m_menuIngameScript->UpdateChargerDisplay(chargers);
}

AudioManagerIngame* Game::Sounds() const { return AudioManagerIngame::Instance(engine()); }

void Game::Awake() {
  // Registering comes first because Instance and BoardOf find the board through the engine.
  engine().Register(*this);
  SetGameScaleUnits();
  m_menuIngameScript = scene().FindRef<MenuIngame>("MenuIngame");
  if (GameProgress* progress = GameProgress::Instance(engine())) m_gameProgressScript = progress->RefTo<GameProgress>();
}

void Game::OnDestroy() {
  // Pieces own scene objects: let them go while the scene still exists.
  m_pieces.Clear();
}

void Game::Start() {
  m_play.SetState(GameState::INITIALIZING);
  // An empty text means the level loaded; the steps below rely on the pieces it has built.
  m_loadError = LevelLoader::GetInstance().LoadLevel(*this, Shared(engine()).m_strLevelToPlay);
  if (!m_loadError.empty()) {
    eng::Log(m_loadError);
    return;  // nothing of a broken level is played; the board stays empty
  }
  SetAnchors();
  m_string.SetColors();
  CreateFillers();
  CreateProps();
  SetBGPartsColor();
  CheckTimerLevel();
  SetCageBorders();
  StartRoutine("SpawnBatteries", SpawnBatteries());
  if (Shared(engine()).m_startWithHints) {
    // The shared request outlives the scene, so it is cleared here; otherwise a restart would
    // launch the hints again.
    Shared(engine()).m_startWithHints = false;
    LaunchHints();
  }
  StartRoutine("CheckLengthForFlicker", CheckLengthForFlicker());
  // Until this fires the state stays INITIALIZING, and Update returns before it moves pieces or
  // reads taps.
  Invoke("StartGame", START_PLAY_SECONDS, [this] { StartGame(); });
  if (m_testPlay && m_testPlay->SimulatingHints()) StartRoutine("SimulateHints", SimulateHints());
  // A test play leaves the player's stored progress out of it: collected items stay on the board
  // and no replay is counted.
  if (!m_testPlay) {
    RemoveAlreadyCollectedCollectable();
    CheckReplayCountForHintsPrompt();
  }
  // The limit matches the one in Update, which colours the guide's tiles up to level 5.
  if (Shared(engine()).m_currentLevel > 5 && m_grid.TileGuide()) scene().Destroy(m_grid.TileGuide().get());
  m_chargerPlug.SetLineLayer("UI_2");
  if (m_gameRecorder) m_gameRecorder->RecordGame();  // the first snapshot of the string
}

void Game::StartGame() {
  // Only a level still starting begins play: one lost at load (a string over-stretched from the
  // start) stays lost under its scoreboard.
  if (m_play.State() == GameState::INITIALIZING) m_play.SetState(GameState::PLAYING);
}

eng::Routine Game::SpawnBatteries() {
  std::vector<int> order(m_pieces.Batteries().size());
  std::iota(order.begin(), order.end(), 0);
  int n = static_cast<int>(order.size());
  // A shuffle: place i swaps with a random place from i to the end, so each battery still appears
  // exactly once in the order.
  for (int i = 0; i < n; ++i) std::swap(order[i], order[random().Range(i, n)]);
  for (int index : order) {
    if (Battery* battery = m_pieces.Batteries()[index].get()) battery->SpawnBattery();
    // The batteries appear 0.1 s apart, so the fifth comes 0.4 s after the first.
    co_await eng::WaitSeconds(0.1f);
  }
}

void Game::CheckTimerLevel() {
  // Objective 3 is the timed one; other levels never start the countdown.
  if (Shared(engine()).m_currentObjective == 3) StartRoutine("TimerCountdown", TimerCountdown());
}

eng::Routine Game::TimerCountdown() {
  m_result.StartCountdown(TimerValues::ForLevel(Shared(engine()).m_currentLevel));
  while (m_result.TimeLeft() > 0) {
    // The clock holds at this point while the game is paused, and below while a continue is
    // offered. Both are looked at between seconds, not during one.
    while (m_menuIngameScript && m_menuIngameScript->IsAlive() && m_menuIngameScript->m_gamePaused)
      co_await eng::NextFrame();
    while (m_result.ContinueOfferShown()) co_await eng::NextFrame();
    co_await eng::WaitSeconds(1.0f);
    // The level may have been won or lost during the wait; leaving here keeps the timer's loss
    // from following it.
    if (m_play.IsOver()) co_return;
    m_result.CountSecond();
    if (m_menuIngameScript) m_menuIngameScript->UpdateTimerDisplay(m_result.TimeLeft(), m_result.TimeTotal());
    if (auto* sounds = Sounds()) sounds->PlayTimerTick();
  }
  m_play.SetState(GameState::LOST);
  if (!m_testPlay) {
    // The -1 names neither charge, so the loss sequence blows up none of them. Calling that
    // sequence directly also means that no continue is offered when time runs out.
    m_result.SetLoss(-1, ScoreBoard_Enemy::TIMER);
    GameLostVideoNoContinue();
  }
}

void Game::Update() {
  // While the charger is in use nothing else advances: neither the pieces nor the taps.
  if (m_play.State() == GameState::CHARGING) {
    HandleCharger();
    return;
  }
  // An offered continue does not change the state, so it needs its own test to freeze the board.
  if (m_play.State() != GameState::PLAYING || m_result.ContinueOfferShown()) return;
  for (auto& insulator : m_pieces.Insulators()) insulator->Update();
  for (auto& loneCharge : m_pieces.LoneCharges()) loneCharge->Update();
  // Goes by index and reads the size anew, because a collectable takes itself out of the list when
  // destroyed, which would upset a range loop.
  for (size_t i = 0; i < m_pieces.Collectables().size(); ++i) m_pieces.Collectables()[i]->Update();
  if (!m_play.Moving()) {
    // A tap kept from earlier is played before a new one is read.
    PlayKeptTap();
    CheckTap();
  }
  if (Shared(engine()).m_currentLevel <= 5 && clock().FrameCount() % 3 == 0) CheckTileColors();
}

void Game::CheckReplayCountForHintsPrompt() {
  // Levels numbered 0 or below lose the hints button and are not counted.
  if (Shared(engine()).m_currentLevel <= 0) {
    if (m_menuIngameScript) m_menuIngameScript->DestroyHintsBtn();
    return;
  }
  if (!m_gameProgressScript) return;
  GameProgress& progress = *m_gameProgressScript;
  auto event = progress.BeginEvent();  // the count and the level it counts go together
  if (Shared(engine()).m_strLevelToPlay == progress.GetLevelReplaying()) {
    int c = progress.GetLevelReplayCount() + 1;
    progress.SetLevelReplayCount(c);
    // The first start of a level stores 0, so in location 1 the prompt comes at the third start in
    // a row (c = 2), elsewhere at the fourth (c = 3).
    bool prompt = Shared(engine()).m_currentLocation == 1 ? c >= 2 : c >= 3;
    if (prompt && m_menuIngameScript) m_menuIngameScript->AnimateHintsButton("prompt");
  } else {
    progress.SetLevelReplayCount(0);
  }
  progress.SetLevelReplaying(Shared(engine()).m_strLevelToPlay);
}

void Game::CheckGameWon() {
  if (!m_pieces.RedCharge() || !m_pieces.BlueCharge() || !m_pieces.TheBulb()) return;
  // A won or lost level is over: a move that ends afterwards wins nothing (nor twice).
  if (m_play.IsOver()) return;
  // Whichever charge stops last makes the test that counts, since it runs again at the end of each
  // move.
  if (m_pieces.RedCharge()->m_moving || m_pieces.BlueCharge()->m_moving) return;
  int k = 0;
  for (const Charge* c : {m_pieces.RedCharge(), m_pieces.BlueCharge()})
    if (c->m_row == m_pieces.TheBulb()->m_row && c->m_col == m_pieces.TheBulb()->m_col) ++k;
  // Standing together on the bulb is not enough: the string must run from red to the bulb's node
  // and from there straight to blue, with no other node between.
  bool united = k == 2 && m_pieces.BulbNodeObject() && m_pieces.RedCharge()->m_anchorGO == m_pieces.BulbNodeObject() &&
                m_pieces.BulbNode() && m_pieces.BulbNode()->m_anchorGO.get() == &m_pieces.BlueCharge()->gameObject();
  if (united) GameWonSequence();
  // The bulb turns half transparent while at least one charge is on it and solid again once both
  // are off. After a win ShowBulbFinal makes it solid.
  if (auto* sprite = m_pieces.TheBulb()->Sprite()) sprite->SetAlpha(k == 0 ? 1.0f : 0.5f);
}

void Game::GameWonSequence() {
  if (auto* sounds = Sounds()) {
    sounds->StopLoopingAudioSources();
    sounds->PlayGameWon();
  }
  if (m_menuIngameScript) m_menuIngameScript->HideHUD();
  m_pieces.RedCharge()->GameEndTrigger();
  m_pieces.BlueCharge()->GameEndTrigger();
  ActivateFilament();
  StartRoutine("MakeBGPartsBrighter", MakeBGPartsBrighter());
  // From here on CheckGameWon returns early, so this sequence cannot run twice for a level.
  m_play.SetState(GameState::WON);
  if (!m_testPlay) {
    // Levels numbered 0 or below get no scoreboard; they unlock what follows and go on to the next
    // level.
    if (Shared(engine()).m_currentLevel <= 0) {
      CheckUnlockTutorialAfterGameWon();
      if (m_menuIngameScript) m_menuIngameScript->OnClickNextLeveDelayed();
    } else {
      if (m_menuIngameScript) m_menuIngameScript->ShowScoreboardWon(m_result.StarsCollected());
      CheckUnlockAfterGameWon(m_result.StarsCollected());
    }
  }
  for (auto* pulsar : {&m_pulsarRed_GO, &m_pulsarBlue_GO})
    if (*pulsar) scene().Destroy(pulsar->get());
  // The board is cleared at 0.4 s, just before the charges, which shrink for half a second, are
  // gone.
  Invoke("ShowBulbFinal", 0.4f, [this] { ShowBulbFinal(); });
  Invoke("DestroyBatteries", 0.4f, [this] { DestroyBatteries(); });
  Invoke("DestroyNodes", 0.4f, [this] { DestroyNodes(); });
  Invoke("DestroyCollectables", 0.4f, [this] { DestroyCollectables(); });
  Invoke("DestroyInsulators", 0.4f, [this] { DestroyInsulators(); });
  Invoke("DestroyConductors", 0.4f, [this] { DestroyConductors(); });
  Invoke("DestroySemiconductors", 0.4f, [this] { DestroySemiconductors(); });
  Invoke("DestroyLoneCharges", 0.4f, [this] { DestroyLoneCharges(); });
  Invoke("DestroyCage", 0.4f, [this] { DestroyCage(); });
  if (m_grid.TileGuide()) scene().Destroy(m_grid.TileGuide().get());
}

void Game::ShowBulbFinal() {
  // This runs from a delayed call, so the bulb is tested again.
  if (!m_pieces.TheBulb() || !m_pieces.TheBulb()->IsAlive()) return;
  if (auto* sprite = m_pieces.TheBulb()->Sprite()) sprite->SetAlpha(1.0f);
  m_pieces.TheBulb()->GameEndGlow();
}

void Game::RestoreBulbOpacity() {
  if (m_pieces.TheBulb() && m_pieces.TheBulb()->IsAlive())
    if (auto* sprite = m_pieces.TheBulb()->Sprite()) sprite->SetAlpha(1.0f);
}

void Game::DestroyBatteries() {
  for (auto& battery : m_pieces.Batteries())
    if (battery) battery->DestroyBattery();
}

void Game::DestroyNodes() {
  for (auto& node : m_pieces.Nodes())
    if (node) node->DestroyNode();
}

void Game::DestroyCollectables() {
  // From the last to the first; each one takes itself out of the list. Invisible coins stay.
  for (size_t i = m_pieces.Collectables().size(); i-- > 0;)
    if (m_pieces.Collectables()[i]->m_color != 4) m_pieces.Collectables()[i]->DestroyCollectable();
}

void Game::DestroyInsulators() {
  // Last to first: each one takes itself out of the list, leaving the earlier ones where they are.
  for (size_t i = m_pieces.Insulators().size(); i-- > 0;) m_pieces.Insulators()[i]->DestroyInsulator();
}

void Game::DestroyConductors() {
  // From the last to the first; each one takes itself out of the list.
  for (size_t i = m_pieces.Conductors().size(); i-- > 0;) m_pieces.Conductors()[i]->DestroyConductor();
}

void Game::DestroySemiconductors() {
  // Counting down means that a piece leaving the list as it is destroyed does not shift those
  // still to come.
  for (size_t i = m_pieces.Semiconductors().size(); i-- > 0;) m_pieces.Semiconductors()[i]->DestroySemiconductor();
}

void Game::DestroyLoneCharges() {
  for (size_t i = m_pieces.LoneCharges().size(); i-- > 0;) m_pieces.LoneCharges()[i]->DestroyLoneCharge();
}

void Game::DestroyCage() {
  if (m_pieces.TheButtonCage()) m_pieces.TheButtonCage()->DestroyCage();
}

void Game::UpdateStarsCollected() {
  m_result.CountStar();
  if (m_menuIngameScript) m_menuIngameScript->UpdateStarsHUD(m_result.StarsCollected());
}

// Start reads the level from the shared data, which this leaves alone, so the same level begins
// again.
void Game::RestartGame() { engine().LoadScene("game"); }

void Game::SetTestPlay(eng::Ref<TestPlay> testPlay) {
  m_testPlay = std::move(testPlay);
  if (m_testPlay) m_testPlay->TestPlayStarted();
}

void Game::LoadEditorScene() {
  if (m_testPlay) m_testPlay->TestPlayEnded();
  engine().LoadScene("editor");
}

void Game::GameLost(int charge, ScoreBoard_Enemy enemy) {
  // The loss is stored before the offer, because the sequence that may follow much later takes the
  // charge and the enemy from m_result, not from parameters.
  m_result.SetLoss(charge, enemy);
  // A continue offered by the HUD freezes play until the player answers; its "no" runs the loss.
  if (!m_testPlay && m_menuIngameScript && m_menuIngameScript->OffersContinue(static_cast<int>(enemy))) {
    m_result.SetContinueOfferShown(true);
    m_menuIngameScript->ShowVideoContinue(static_cast<int>(enemy));
    return;
  }
  GameLostVideoNoContinue();
}

void Game::ExplodeCharge(int color, ScoreBoard_Enemy enemy) {
  Charge* charge = color == 1 ? m_pieces.RedCharge() : m_pieces.BlueCharge();
  if (!charge || !charge->IsAlive()) return;
  // The effect becomes a child of the charge, so it follows it.
  if (eng::GameObject* fx =
          CreateAt(color == 1 ? "ChargeRedDeathFx" : "ChargeBlueDeathFx", charge->gameObject().Position()))
    fx->SetParent(&charge->gameObject());
  charge->TriggerSad();
  charge->DestroyGlowFX();
  // The red charge has a line of its own, but the segment ending at blue belongs to the string
  // element anchored to it, so that node is told to drop its lines.
  if (color == 2 && enemy == ScoreBoard_Enemy::INSULATOR)
    if (eng::GameObject* last = m_string.ElementAnchoredTo(&charge->gameObject()))
      if (Node* node = last->GetComponent<Node>()) node->DestroyLinesDelayed(1.2f);
}

void Game::GameLostVideoNoContinue() {
  // Both values come from the stored loss, so GameLost, the timer and the HUD's "no" can all end
  // up here.
  const int charge = m_result.ChargeDied();
  const ScoreBoard_Enemy enemy = m_result.Enemy();
  if (auto* sounds = Sounds()) sounds->StopLoopingAudioSources();
  m_result.SetContinueOfferShown(false);
  if (m_menuIngameScript) m_menuIngameScript->HideHUD();
  // A charge still in an eased move sees this state at its end and then skips storing its new
  // cell.
  m_play.SetState(GameState::LOST);

  // Takes the colour of the charge that did not cause the loss: it blows up as well if the result
  // says both do, otherwise it just looks sad.
  auto sadOrExplode = [this, enemy](int color) {
    Charge* other = color == 1 ? m_pieces.RedCharge() : m_pieces.BlueCharge();
    if (m_result.BothChargesExplode())
      ExplodeCharge(color, enemy);
    else if (other)
      other->TriggerSad2();
  };

  if (enemy != ScoreBoard_Enemy::TIMER) {
    if (auto* sounds = Sounds()) sounds->PlayChargeExplode(1.2f);
    if (enemy == ScoreBoard_Enemy::INSULATOR && m_result.InsulatorKiller())
      m_result.InsulatorKiller()->KillPlayer(charge);
    // A break next to the red charge is played on its own line, which the break effect removes, so
    // this case ends here. A break elsewhere is played by the node noted as breaking.
    if (enemy == ScoreBoard_Enemy::STRING && charge == 1) {
      if (m_pieces.RedCharge()) m_pieces.RedCharge()->MoveLineBreakFX();
      ExplodeCharge(1, enemy);
      sadOrExplode(2);
      StartRoutine("GameLostDelay", GameLostDelay(charge, enemy));
      return;
    }
    if (enemy == ScoreBoard_Enemy::STRING && m_nodeScriptBreaking) m_nodeScriptBreaking->MoveLineBreakFX();
  }
  if (charge == 2) {
    ExplodeCharge(2, enemy);
    sadOrExplode(1);
  } else if (charge == 1) {
    ExplodeCharge(1, enemy);
    // An insulator leaves the string whole, so red's line goes separately after 1.2 s;
    // ExplodeCharge does the same on blue's side.
    if (enemy == ScoreBoard_Enemy::INSULATOR && m_pieces.RedCharge()) m_pieces.RedCharge()->DestroyLinesDelayed(1.2f);
    sadOrExplode(2);
  }
  StartRoutine("GameLostDelay", GameLostDelay(charge, enemy));
}

eng::Routine Game::GameLostDelay(int charge, ScoreBoard_Enemy enemy) {
  if (enemy == ScoreBoard_Enemy::TIMER) {
    if (auto* sounds = Sounds()) sounds->PlayTimeUp();
    co_await eng::WaitSeconds(0);
  } else {
    // Leaves 2.2 s for the explosion before the scoreboard; when time runs out there is nothing to
    // watch and it comes almost at once.
    co_await eng::WaitSeconds(2.2f);
  }
  // The HUD is tested after the wait because it may have gone in the meantime.
  if (m_menuIngameScript && m_menuIngameScript->IsAlive())
    m_menuIngameScript->ShowScoreboardLost(charge, static_cast<int>(enemy));
}

}  // namespace lk
